#pragma once
// Price-point levels: for a currency and a valid-from date, the price points
// (Tepkfile) to which prices of an interval are rounded.

#include "TZEV_DBFile.h"

class Teplfile : public TZEV_DBFile {
public:
    Teplfile()
        : TZEV_DBFile(QStringLiteral("epl")),
          Id(AddIntPair(QStringLiteral("ID"))),
          Waehrung(AddString(QStringLiteral("WAEHRUNG"), 3)),
          AbDatum(AddDateTime(QStringLiteral("ABDATUM"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Id})),
          IndexWaehrungDatum(AddIndex(QStringLiteral("waehrungdatum"), {&Waehrung, &AbDatum})) {}
    TDatenfeld_IntPair& Id;  // computer and protocol id of the posting that created it
    TDatenfeld_String& Waehrung;
    TDatenfeld_DateTime& AbDatum;  // whole days
    int IndexPrimaer;
    int IndexWaehrungDatum;  // one level per currency and day
};
