#pragma once
// Collective articles: one article per goods group, sale price and currency,
// standing for the group at that price at the till. The sale price is kept
// rounded to cents so that the key compares exactly.

#include "TZEV_DBFile.h"

class Tps56file : public TZEV_DBFile {
public:
    Tps56file()
        : TZEV_DBFile(QStringLiteral("ps56")),
          Wgs(AddString(QStringLiteral("WGS"), 6)),
          Wgn(AddString(QStringLiteral("WGN"), 12)),
          Waehrung(AddString(QStringLiteral("WAEHRUNG"), 3)),
          Svk(AddFloat(QStringLiteral("SVK"))),
          ProduktId(AddIntTrio(QStringLiteral("PRODUKTID"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Wgs, &Wgn, &Waehrung, &Svk})) {}
    TDatenfeld_String& Wgs;  // goods-group system and goods group (Twgnfile)
    TDatenfeld_String& Wgn;
    TDatenfeld_String& Waehrung;
    TDatenfeld_Float& Svk;           // sale price, rounded to cents
    TDatenfeld_IntTrio& ProduktId;   // the collective article (TAAFile::ProduktId)
    int IndexPrimaer;
};
