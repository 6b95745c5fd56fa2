#pragma once
// Employees (business partners of kind "I") with their name parts, their
// groups, and the purchasing areas they buy for.

#include "TZEV_DBFile.h"

class Tmitafile : public TZEV_DBFile {
public:
    Tmitafile()
        : TZEV_DBFile(QStringLiteral("mita")),
          GepId(AddIntPair(QStringLiteral("GEPID"))),
          Nachname(AddString(QStringLiteral("NACHNAME"), 30)),
          Vorname(AddString(QStringLiteral("VORNAME"), 30)),
          Gruppe(AddIntTrio(QStringLiteral("GRUPPE"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&GepId})) {}
    TDatenfeld_IntPair& GepId;
    TDatenfeld_String& Nachname;
    TDatenfeld_String& Vorname;
    TDatenfeld_IntTrio& Gruppe;  // employee group; empty: none
    int IndexPrimaer;
};

class Tmitagrpfile : public TZEV_DBFile {
public:
    Tmitagrpfile()
        : TZEV_DBFile(QStringLiteral("mitagrp")),
          GrpId(AddIntTrio(QStringLiteral("GRPID"))),
          Name(AddString(QStringLiteral("NAME"), 30)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&GrpId})) {}
    TDatenfeld_IntTrio& GrpId;
    TDatenfeld_String& Name;
    int IndexPrimaer;
};

// Which employee buys which goods group for which branch and supplier.
class TMIEBFile : public TZEV_DBFile {
public:
    TMIEBFile()
        : TZEV_DBFile(QStringLiteral("mieb")),
          Ma(AddIntPair(QStringLiteral("MA"))),
          Wg(AddString(QStringLiteral("WG"), 10)),
          Fil(AddInteger(QStringLiteral("FIL"))),
          Lief(AddIntPair(QStringLiteral("LIEF"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Ma, &Wg, &Fil, &Lief})) {}
    TDatenfeld_IntPair& Ma;
    TDatenfeld_String& Wg;
    TDatenfeld_Integer& Fil;
    TDatenfeld_IntPair& Lief;  // null: every supplier
    int IndexPrimaer;
};
