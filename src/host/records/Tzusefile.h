#pragma once
// The print condition of additional labels: one record with the selection
// kind, and the branches it names in their order.

#include "TZEV_DBFile.h"

class Tzusefile : public TZEV_DBFile {
public:
    Tzusefile()
        : TZEV_DBFile(QStringLiteral("zuse")),
          Nr(AddInteger(QStringLiteral("NR"))),
          AuswahlArt(AddInteger(QStringLiteral("AUSWAHLART"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Nr})) {}
    TDatenfeld_Integer& Nr;  // always 1: the installation has one condition
    TDatenfeld_Integer& AuswahlArt;
    int IndexPrimaer;
};

class Tzusffile : public TZEV_DBFile {
public:
    Tzusffile()
        : TZEV_DBFile(QStringLiteral("zusf")),
          Lfnr(AddInteger(QStringLiteral("LFNR"))),
          Filiale(AddInteger(QStringLiteral("FILIALE"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Lfnr})) {}
    TDatenfeld_Integer& Lfnr;  // the branch's place in the list, from 1
    TDatenfeld_Integer& Filiale;
    int IndexPrimaer;
};
