#pragma once
// Logos printed on receipts and forms: one picture (PNG) per identification
// (two ids, a logo name) and branch-or-computer (0: for all), with the
// computer and the posting that stored it last.

#include "TZEV_DBFile.h"

class Tlogofile : public TZEV_DBFile {
public:
    Tlogofile()
        : TZEV_DBFile(QStringLiteral("logo")),
          Kennung1(AddString(QStringLiteral("KENNUNG1"), 20)),
          Kennung2(AddString(QStringLiteral("KENNUNG2"), 20)),
          LogoName(AddString(QStringLiteral("LOGONAME"), 40)),
          FilRech(AddInteger(QStringLiteral("FILRECH"))),
          RNr(AddInteger(QStringLiteral("RNR"))),
          LfdNr(AddFloat(QStringLiteral("LFDNR"))),
          Bild(AddBlob(QStringLiteral("BILD"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Kennung1, &Kennung2, &LogoName, &FilRech})) {}
    TDatenfeld_String& Kennung1;
    TDatenfeld_String& Kennung2;
    TDatenfeld_String& LogoName;
    TDatenfeld_Integer& FilRech;
    TDatenfeld_Integer& RNr;
    TDatenfeld_Float& LfdNr;  // the protocol id of the posting (beyond 32 bits)
    TDatenfeld_Blob& Bild;
    int IndexPrimaer;
};
