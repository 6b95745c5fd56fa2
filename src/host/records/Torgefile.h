#pragma once
// Organisational units: the parts a client (or a customer) is divided into.
// Those marked as business areas are what units are assigned to (Tgbzfile).
// The owner is the business-partner id of the client or customer.

#include "TZEV_DBFile.h"

class Torgefile : public TZEV_DBFile {
public:
    Torgefile()
        : TZEV_DBFile(QStringLiteral("orge")),
          OrgeId(AddIntPair(QStringLiteral("ORGEID"))),
          Besitzer(AddIntPair(QStringLiteral("BESITZER"))),
          Name(AddString(QStringLiteral("NAME"), 40)),
          Geschaeftsbereich(AddBool(QStringLiteral("GESCHAEFTSBEREICH"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&OrgeId})),
          IndexBesitzer(AddIndex(QStringLiteral("besitzer"), {&Besitzer, &Name}, false)) {}
    TDatenfeld_IntPair& OrgeId;
    TDatenfeld_IntPair& Besitzer;
    TDatenfeld_String& Name;
    TDatenfeld_Bool& Geschaeftsbereich;
    int IndexPrimaer;
    int IndexBesitzer;
};
