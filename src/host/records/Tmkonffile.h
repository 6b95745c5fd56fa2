#pragma once
// Per-client settings lists of the accounting side, one table for all: the
// list name says which (export computer, OC revenue split, cross-billing
// pairs, invoice-control client pairs and addresses). A list is rewritten as
// a whole; Lfd keeps its order.

#include "TZEV_DBFile.h"

class Tmkonffile : public TZEV_DBFile {
public:
    Tmkonffile()
        : TZEV_DBFile(QStringLiteral("mkonf")),
          Liste(AddString(QStringLiteral("LISTE"), 12)),
          Lfd(AddInteger(QStringLiteral("LFD"))),
          Mandant(AddIntPair(QStringLiteral("MANDANT"))),
          Partner(AddIntPair(QStringLiteral("PARTNER"))),
          Zahl(AddInteger(QStringLiteral("ZAHL"))),
          Text(AddString(QStringLiteral("TEXT"), 60)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Liste, &Lfd})) {}
    TDatenfeld_String& Liste;
    TDatenfeld_Integer& Lfd;
    TDatenfeld_IntPair& Mandant;
    TDatenfeld_IntPair& Partner;  // second client or address, by list
    TDatenfeld_Integer& Zahl;     // computer number
    TDatenfeld_String& Text;      // revenue-split code, address description
    int IndexPrimaer;
};

// Pick-up options per branch: whether the branch takes part in picking up
// online orders, how many days an order waits and the branch's pick-up note.
class Taccfile : public TZEV_DBFile {
public:
    Taccfile()
        : TZEV_DBFile(QStringLiteral("acc")),
          Filiale(AddInteger(QStringLiteral("FILIALE"))),
          Aktiv(AddBool(QStringLiteral("AKTIV"))),
          Abholtage(AddInteger(QStringLiteral("ABHOLTAGE"))),
          Hinweis(AddString(QStringLiteral("HINWEIS"), 60)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Filiale})) {}
    TDatenfeld_Integer& Filiale;
    TDatenfeld_Bool& Aktiv;
    TDatenfeld_Integer& Abholtage;
    TDatenfeld_String& Hinweis;
    int IndexPrimaer;
};
