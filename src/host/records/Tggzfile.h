#pragma once
// Size-run assignments: every slot of the assigned size run mapped onto a
// slot of the main size run. ZUORD holds 100 signed bytes, byte i the main
// slot of assigned slot i or -1 when it is not mapped; a blob keeps the -1.

#include "TZEV_DBFile.h"

class Tggzfile : public TZEV_DBFile {
public:
    Tggzfile()
        : TZEV_DBFile(QStringLiteral("ggz")),
          Gg(AddString(QStringLiteral("GG"), 3)),
          GgMain(AddString(QStringLiteral("GGMAIN"), 3)),
          MinIndex(AddInteger(QStringLiteral("MININDEX"))),
          MaxIndex(AddInteger(QStringLiteral("MAXINDEX"))),
          Zuord(AddBlob(QStringLiteral("ZUORD"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Gg, &GgMain})),
          IndexMain(AddIndex(QStringLiteral("main"), {&GgMain, &Gg})) {}
    TDatenfeld_String& Gg;      // the assigned size run
    TDatenfeld_String& GgMain;  // the size run it is mapped onto
    TDatenfeld_Integer& MinIndex;
    TDatenfeld_Integer& MaxIndex;
    TDatenfeld_Blob& Zuord;
    int IndexPrimaer;
    int IndexMain;
};
