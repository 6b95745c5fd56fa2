#pragma once
// Customer-number types: the kinds of numbers and cards by which the till
// finds a customer (customer number, customer card, bonus card, ...). Each
// belongs to one of the host's main types; other tables store a type by its id.

#include "TZEV_DBFile.h"

class Tknrtypfile : public TZEV_DBFile {
public:
    Tknrtypfile()
        : TZEV_DBFile(QStringLiteral("knrtyp")),
          Id(AddIntPair(QStringLiteral("ID"))),
          Name(AddString(QStringLiteral("NAME"), 40)),
          Haupttyp(AddInteger(QStringLiteral("HAUPTTYP"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Id})) {}
    TDatenfeld_IntPair& Id;
    TDatenfeld_String& Name;
    TDatenfeld_Integer& Haupttyp;  // 1 to 6, see TZEV_KundenNummernTypen_Getter
    int IndexPrimaer;
};
