#pragma once
// Size runs: the three-character name, its description and whether it is
// active, with the used slot range. The sizes themselves are in Tgggrfile.
// Read and written only through the size-run manager (TZEV_GGTab).

#include "TZEV_DBFile.h"

class Tggfile : public TZEV_DBFile {
public:
    Tggfile()
        : TZEV_DBFile(QStringLiteral("gg")),
          Gg(AddString(QStringLiteral("GG"), 3)),
          Bezeichnung(AddString(QStringLiteral("BEZEICHNUNG"), 40)),
          Aktiv(AddBool(QStringLiteral("AKTIV"))),
          MinIndex(AddInteger(QStringLiteral("MININDEX"))),
          MaxIndex(AddInteger(QStringLiteral("MAXINDEX"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Gg})) {}
    TDatenfeld_String& Gg;
    TDatenfeld_String& Bezeichnung;
    TDatenfeld_Bool& Aktiv;
    TDatenfeld_Integer& MinIndex;  // lowest used slot, -1 when none
    TDatenfeld_Integer& MaxIndex;  // highest used slot, -1 when none
    int IndexPrimaer;
};
