#pragma once
// Read access to the service types (Tlarfile) for lists that offer them.

#include <QList>
#include <QString>

struct TLeistungsart {
    int Nummer = 0;
    QString Bezeichnung;
    bool Aktiv = true;
};

class TZEV_LarMani_Simple {
public:
    // Every service type in number order, inactive ones included (callers decide).
    static QList<TLeistungsart> GetAllLeistungsarten();
};
