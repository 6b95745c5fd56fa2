#pragma once
// Texts printed on receipts: one record per text name ("QUITKOPF",
// "ZAHLENDE", ...) and computer, its text kept as a stream (UTF-8).

#include "TZEV_DBFile.h"

class Tbondrfile : public TZEV_DBFile {
public:
    Tbondrfile()
        : TZEV_DBFile(QStringLiteral("bondr")),
          Name(AddString(QStringLiteral("NAME"), 8)),
          RNr(AddInteger(QStringLiteral("RNR"))),
          Text(AddBlob(QStringLiteral("TEXT"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Name, &RNr})) {}
    TDatenfeld_String& Name;
    TDatenfeld_Integer& RNr;
    TDatenfeld_Blob& Text;
    int IndexPrimaer;
};
