#pragma once
// Size-run changes: articles that are to move from one size run to another.
// A change is open until it is done (ERLEDIGT). The names are stored as size-run
// keys (trimmed, upper case), so the open changes of a size run are found
// through the two indices without reading the others.

#include "TZEV_DBFile.h"

class TGGAEFile : public TZEV_DBFile {
public:
    TGGAEFile()
        : TZEV_DBFile(QStringLiteral("ggae")),
          Nummer(AddInteger(QStringLiteral("NUMMER"))),
          Erledigt(AddBool(QStringLiteral("ERLEDIGT"))),
          GgAlt(AddString(QStringLiteral("GGALT"), 3)),
          GgNeu(AddString(QStringLiteral("GGNEU"), 3)),
          Angelegt(AddDateTime(QStringLiteral("ANGELEGT"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Nummer})),
          IndexOffenAlt(AddIndex(QStringLiteral("offenalt"), {&Erledigt, &GgAlt}, false)),
          IndexOffenNeu(AddIndex(QStringLiteral("offenneu"), {&Erledigt, &GgNeu}, false)) {}
    TDatenfeld_Integer& Nummer;
    TDatenfeld_Bool& Erledigt;
    TDatenfeld_String& GgAlt;  // the size run the articles leave
    TDatenfeld_String& GgNeu;  // the size run they get
    TDatenfeld_DateTime& Angelegt;
    int IndexPrimaer;
    int IndexOffenAlt;
    int IndexOffenNeu;
};
