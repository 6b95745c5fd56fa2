#pragma once
// Mask settings files: the keys of one file (language, mask id, group) by
// section and name. The program or title the file was opened with is kept
// beside each value for whoever reads the table; it does not name the file.

#include "TZEV_DBFile.h"

class Tmaskinifile : public TZEV_DBFile {
public:
    static constexpr int CNameLaenge = 80;
    Tmaskinifile()
        : TZEV_DBFile(QStringLiteral("maskini")),
          Sprache(AddString(QStringLiteral("SPRACHE"), CNameLaenge)),
          Maske(AddString(QStringLiteral("MASKE"), CNameLaenge)),
          Gruppe(AddString(QStringLiteral("GRUPPE"), CNameLaenge)),
          Sektion(AddString(QStringLiteral("SEKTION"), CNameLaenge)),
          Name(AddString(QStringLiteral("NAME"), CNameLaenge)),
          Wert(AddString(QStringLiteral("WERT"), 0)),
          Programm(AddString(QStringLiteral("PROGRAMM"), CNameLaenge)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Sprache, &Maske, &Gruppe, &Sektion, &Name})) {}
    TDatenfeld_String& Sprache;
    TDatenfeld_String& Maske;
    TDatenfeld_String& Gruppe;
    TDatenfeld_String& Sektion;
    TDatenfeld_String& Name;
    TDatenfeld_String& Wert;
    TDatenfeld_String& Programm;
    int IndexPrimaer;
};
