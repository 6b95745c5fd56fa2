#pragma once
// The price points of a level (Teplfile): each row is the upper bound of an
// interval and the price point its prices are rounded to (0: not rounded).
// The lower bound is the upper bound of the row before. Amounts are kept
// rounded to cents so that the key compares exactly.

#include "TZEV_DBFile.h"

class Tepkfile : public TZEV_DBFile {
public:
    Tepkfile()
        : TZEV_DBFile(QStringLiteral("epk")),
          Id(AddIntPair(QStringLiteral("ID"))),
          Bis(AddFloat(QStringLiteral("BIS"))),
          Eckpreis(AddFloat(QStringLiteral("ECKPREIS"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Id, &Bis})) {}
    TDatenfeld_IntPair& Id;  // the level
    TDatenfeld_Float& Bis;
    TDatenfeld_Float& Eckpreis;
    int IndexPrimaer;
};
