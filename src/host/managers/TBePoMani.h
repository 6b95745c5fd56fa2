#pragma once
// The host's processing positions (places on an article where a workshop step
// is done). Speichern and Loeschen are one posting each and raise a German
// refusal (empty name, short name taken, position gone) instead of writing.

#include "common/TIntPair.h"

#include <QList>
#include <QString>

struct TZEV_WV_Element {
    QString Name;             // at most 100 characters
    QString Kurzbezeichnung;  // at most 4 characters, upper case, unique
    TIntTrio Id;              // empty: not stored yet
};

class TBePoMani {
public:
    // All stored positions, by name.
    QList<TZEV_WV_Element> GetPositionen() const;
    // Stores a new position when the id is empty (and sets it), else the one with that id.
    void Speichern(TZEV_WV_Element& element);
    void Loeschen(const TIntTrio& id);

    // The refusal of the element as it would be stored; empty when fine.
    static QString Pruefe(const TZEV_WV_Element& element);
};
