#pragma once
// The media store of the customer display (Tmedifile, Tmedafile): pictures,
// kept as PNG, and media sequences, each a list of media with a display time.
// A medium's id is (creating computer, protocol id of its posting).

#include "common/QLNDatum.h"
#include "common/TIntPair.h"

#include <QByteArray>
#include <QList>
#include <QString>

constexpr int CMedienTypAbfolge = 1;
constexpr int CMedienTypBild = 2;
// "Medienabfolge", "Bild"; empty for an unknown type.
QString MedienTyp_2_TypenBezeichnung(int typ);
// The extension under which a picture's content is kept and opened.
inline const QString CBildErweiterung = QStringLiteral(".png");

struct TZEV_MediumElement {
    TIntPair Id;
    qint32 Dauer = 0;  // seconds
};

struct TZEV_Medium {
    int Typ = CMedienTypBild;
    QString Name;
    QByteArray Inhalt;  // loaded on demand (Medium_Inhalt)
    TIntPair Id;
    TDateTime Datum = 0;
    qint32 Anzeigedauer = 0;
    qint32 getAnzeigedauer() const { return Anzeigedauer; }
};

class TZEV_MediMani {
public:
    // Every medium without its content, newest first.
    QList<TZEV_Medium> Medium_AlleLaden() const;
    QByteArray Medium_Inhalt(const TIntPair& id) const;
    // A picture: gets its id and date here.
    void Medium_Speichern(TZEV_Medium& medium);
    // A new sequence of the items under the name, in one posting; true when it
    // was stored (neu then holds it).
    bool Medium_Speichern(const QList<TZEV_MediumElement>& elemente, const QString& name, TZEV_Medium* neu = nullptr);
    QList<TZEV_MediumElement> Medium_Laden(const TIntPair& id) const;
    // The medium, its own items and every sequence item that shows it.
    void Medium_Loeschen(const TIntPair& id);
};
