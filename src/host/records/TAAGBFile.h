#pragma once
// Conditions of the rules for alternative size runs (TAAGGFile): one record per
// condition of a rule, under the rule's key and the condition's position.

#include "TZEV_DBFile.h"

class TAAGBFile : public TZEV_DBFile {
public:
    TAAGBFile()
        : TZEV_DBFile(QStringLiteral("aagb")),
          GgTyp(AddString(QStringLiteral("GGTYP"), 4)),
          Gg(AddString(QStringLiteral("GG"), 3)),
          Lnr(AddInteger(QStringLiteral("LNR"))),
          Pos(AddInteger(QStringLiteral("POS"))),
          Typ(AddInteger(QStringLiteral("TYP"))),
          Wert(AddString(QStringLiteral("WERT"), 40)),
          Wert2(AddString(QStringLiteral("WERT2"), 35)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&GgTyp, &Gg, &Lnr, &Pos})) {}
    TDatenfeld_String& GgTyp;
    TDatenfeld_String& Gg;
    TDatenfeld_Integer& Lnr;
    TDatenfeld_Integer& Pos;   // order of the conditions within the rule
    TDatenfeld_Integer& Typ;   // 1 none, 2 manufacturer, 3 supplier, 4 article attribute
    TDatenfeld_String& Wert;   // partner id or attribute id in text form
    TDatenfeld_String& Wert2;  // the attribute value (wildcards * and ?)
    int IndexPrimaer;
};
