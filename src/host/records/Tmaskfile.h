#pragma once
// Settings masks: one value per mask (up to three identifiers), place and
// name. The place is empty for the installation's global value and the local
// key ("<computer>-<terminal>") for a terminal's own value.

#include "TZEV_DBFile.h"

class Tmaskfile : public TZEV_DBFile {
public:
    static constexpr int CKennungLaenge = 20;
    static constexpr int COrtLaenge = 80;
    static constexpr int CNameLaenge = 40;
    Tmaskfile()
        : TZEV_DBFile(QStringLiteral("mask")),
          Kennung1(AddString(QStringLiteral("KENNUNG1"), CKennungLaenge)),
          Kennung2(AddString(QStringLiteral("KENNUNG2"), CKennungLaenge)),
          Kennung3(AddString(QStringLiteral("KENNUNG3"), CKennungLaenge)),
          Ort(AddString(QStringLiteral("ORT"), COrtLaenge)),
          Name(AddString(QStringLiteral("NAME"), CNameLaenge)),
          Wert(AddString(QStringLiteral("WERT"), 0)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Kennung1, &Kennung2, &Kennung3, &Ort, &Name})) {}
    TDatenfeld_String& Kennung1;
    TDatenfeld_String& Kennung2;
    TDatenfeld_String& Kennung3;
    TDatenfeld_String& Ort;
    TDatenfeld_String& Name;
    TDatenfeld_String& Wert;
    int IndexPrimaer;
};
