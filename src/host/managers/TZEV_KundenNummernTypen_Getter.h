#pragma once
// The customer-number types of the installation, sorted by name, with the
// host's main types:
//   1 Kundennummer, 2 Kundenkarte, 3 Bonuskarte, 4 Mitarbeiterausweis,
//   5 CRM-Kundenkarte, 6 Kundenkonto im Online-Shop.
// The till has functions of their own for main types 5 and 6; they name the
// first type of that main type. Loaded once on construction.

#include "common/TIntPair.h"

#include <QList>
#include <QString>

class TZEV_KundenNummernTypen_Getter {
public:
    struct Typ {
        TIntPair Id;
        QString Name;
        int Haupttyp = 0;
    };
    static constexpr int CHaupttypen = 6;

    TZEV_KundenNummernTypen_Getter();
    const QList<Typ>& Typen() const { return FTypen; }
    QString Bezeichnung(const TIntPair& id) const;  // empty when there is no such type
    // The id of the first type (by name) of the main type; the empty pair when none.
    TIntPair GetKundennummernTypID_4_MainType(int haupttyp) const;
    static QString GetBezeichnung_4_KNrMainType(int haupttyp);  // empty outside 1 to 6

private:
    QList<Typ> FTypen;
};
