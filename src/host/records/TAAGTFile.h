#pragma once
// The alternative size texts of a rule for alternative size runs (TAAGGFile):
// one record per size slot that holds a text.

#include "TZEV_DBFile.h"

class TAAGTFile : public TZEV_DBFile {
public:
    TAAGTFile()
        : TZEV_DBFile(QStringLiteral("aagt")),
          GgTyp(AddString(QStringLiteral("GGTYP"), 4)),
          Gg(AddString(QStringLiteral("GG"), 3)),
          Lnr(AddInteger(QStringLiteral("LNR"))),
          Idx(AddInteger(QStringLiteral("IDX"))),
          Text(AddString(QStringLiteral("TEXT"), 30)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&GgTyp, &Gg, &Lnr, &Idx})) {}
    TDatenfeld_String& GgTyp;
    TDatenfeld_String& Gg;
    TDatenfeld_Integer& Lnr;
    TDatenfeld_Integer& Idx;  // size slot 0..99 of the assigned size run
    TDatenfeld_String& Text;
    int IndexPrimaer;
};
