#pragma once
// Search strategies of the order cockpit: the strategy (Tocsfile), its rules
// in priority order (Tocsrfile) and its mapping stock branch -> dispatch
// branch (Tocsvfile). A strategy is rewritten as a whole.

#include "TZEV_DBFile.h"

class Tocsfile : public TZEV_DBFile {
public:
    Tocsfile()
        : TZEV_DBFile(QStringLiteral("ocs")),
          Name(AddString(QStringLiteral("NAME"), 20)),
          Beschreibung(AddString(QStringLiteral("BESCHREIBUNG"), 50)),
          Aktiv(AddBool(QStringLiteral("AKTIV"))),
          FreieDispos(AddBool(QStringLiteral("FREIEDISPOS"))),
          OffenVersFil(AddInteger(QStringLiteral("OFFENVERSFIL"))),
          MinUmlag(AddBool(QStringLiteral("MINUMLAG"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Name})) {}
    TDatenfeld_String& Name;  // upper case, no blanks
    TDatenfeld_String& Beschreibung;
    TDatenfeld_Bool& Aktiv;
    TDatenfeld_Bool& FreieDispos;      // consider free dispositions
    TDatenfeld_Integer& OffenVersFil;  // dispatch branch of open demand, 0 none
    TDatenfeld_Bool& MinUmlag;         // prefer stock of the dispatch branch
    int IndexPrimaer;
};

class Tocsrfile : public TZEV_DBFile {
public:
    Tocsrfile()
        : TZEV_DBFile(QStringLiteral("ocsr")),
          Name(AddString(QStringLiteral("NAME"), 20)),
          Lfd(AddInteger(QStringLiteral("LFD"))),
          Typ(AddInteger(QStringLiteral("TYP"))),
          Filialen(AddString(QStringLiteral("FILIALEN"), 400)),
          Aktiv(AddBool(QStringLiteral("AKTIV"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Name, &Lfd})) {}
    TDatenfeld_String& Name;
    TDatenfeld_Integer& Lfd;       // priority - 1
    TDatenfeld_Integer& Typ;       // 1..4
    TDatenfeld_String& Filialen;   // branch numbers in the order they are tried, "," between; empty: all
    TDatenfeld_Bool& Aktiv;
    int IndexPrimaer;
};

class Tocsvfile : public TZEV_DBFile {
public:
    Tocsvfile()
        : TZEV_DBFile(QStringLiteral("ocsv")),
          Name(AddString(QStringLiteral("NAME"), 20)),
          Filiale(AddInteger(QStringLiteral("FILIALE"))),
          VersFil(AddInteger(QStringLiteral("VERSFIL"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Name, &Filiale})) {}
    TDatenfeld_String& Name;
    TDatenfeld_Integer& Filiale;  // stock branch
    TDatenfeld_Integer& VersFil;  // its dispatch branch
    int IndexPrimaer;
};
