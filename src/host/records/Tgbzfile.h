#pragma once
// Business-area assignments: a unit (customer, employee, product, project,
// organisational unit) belongs to a business area of a client from a date on,
// until the unit's next assignment of the same kind. One assignment per unit
// and date.

#include "TZEV_DBFile.h"

class Tgbzfile : public TZEV_DBFile {
public:
    Tgbzfile()
        : TZEV_DBFile(QStringLiteral("gbz")),
          ZuordId(AddIntPair(QStringLiteral("ZUORDID"))),
          Typ(AddInteger(QStringLiteral("TYP"))),
          Mandant(AddIntPair(QStringLiteral("MANDANT"))),
          Bereich(AddIntPair(QStringLiteral("BEREICH"))),
          Einheit(AddIntTrio(QStringLiteral("EINHEIT"))),
          Verknuepft(AddIntPair(QStringLiteral("VERKNUEPFT"))),
          AbDatum(AddDateTime(QStringLiteral("ABDATUM"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&ZuordId})),
          IndexEinheit(AddIndex(QStringLiteral("einheit"), {&Typ, &Einheit, &AbDatum})) {}
    TDatenfeld_IntPair& ZuordId;
    TDatenfeld_Integer& Typ;         // TZEV_GBZuordnungsTyp
    TDatenfeld_IntPair& Mandant;
    TDatenfeld_IntPair& Bereich;     // the business area (Torgefile id)
    TDatenfeld_IntTrio& Einheit;     // the unit; pairs are stored with C = 0
    TDatenfeld_IntPair& Verknuepft;  // customers: their organisational unit; organisational units: the client
    TDatenfeld_DateTime& AbDatum;
    int IndexPrimaer;
    int IndexEinheit;
};
