#pragma once
// The sizes of a size run, one record per used slot (0..99): long size, short
// size and the till size the tills type.

#include "TZEV_DBFile.h"

class Tgggrfile : public TZEV_DBFile {
public:
    Tgggrfile()
        : TZEV_DBFile(QStringLiteral("gggr")),
          Gg(AddString(QStringLiteral("GG"), 3)),
          Idx(AddInteger(QStringLiteral("IDX"))),
          LangBez(AddString(QStringLiteral("LANGBEZ"), 7)),
          KurzBez(AddString(QStringLiteral("KURZBEZ"), 3)),
          KassenGr(AddInteger(QStringLiteral("KASSENGR"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Gg, &Idx})) {}
    TDatenfeld_String& Gg;
    TDatenfeld_Integer& Idx;
    TDatenfeld_String& LangBez;
    TDatenfeld_String& KurzBez;
    TDatenfeld_Integer& KassenGr;
    int IndexPrimaer;
};
