#pragma once
// Inventory devaluation rules per fiscal year: the rule (Tiabmfile), its
// detail rows key -> devaluation code (Tiafile) and its assignment to goods
// groups and clients (Tiazfile). A rule without goods-group rows is for all
// goods groups, one without client rows for all clients.

#include "TZEV_DBFile.h"

class Tiabmfile : public TZEV_DBFile {
public:
    Tiabmfile()
        : TZEV_DBFile(QStringLiteral("iabm")),
          Id(AddIntTrio(QStringLiteral("ID"))),
          WJahr(AddDateTime(QStringLiteral("WJAHR"))),
          Art(AddInteger(QStringLiteral("ART"))),
          Merkmal(AddIntTrio(QStringLiteral("MERKMAL"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Id})),
          IndexWJahr(AddIndex(QStringLiteral("wjahr"), {&WJahr}, false)) {}
    TDatenfeld_IntTrio& Id;
    TDatenfeld_DateTime& WJahr;  // first day of the fiscal year
    TDatenfeld_Integer& Art;     // 1..6
    TDatenfeld_IntTrio& Merkmal; // the article attribute of kind 6
    int IndexPrimaer;
    int IndexWJahr;
};

class Tiafile : public TZEV_DBFile {
public:
    Tiafile()
        : TZEV_DBFile(QStringLiteral("ia")),
          Id(AddIntTrio(QStringLiteral("ID"))),
          Lfd(AddInteger(QStringLiteral("LFD"))),
          WJahr(AddDateTime(QStringLiteral("WJAHR"))),
          Schluessel(AddString(QStringLiteral("SCHLUESSEL"), 40)),
          Bezeichnung(AddString(QStringLiteral("BEZEICHNUNG"), 60)),
          AbwKz(AddInteger(QStringLiteral("ABWKZ"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Id, &Lfd})),
          IndexWJahr(AddIndex(QStringLiteral("wjahr"), {&WJahr}, false)) {}
    TDatenfeld_IntTrio& Id;
    TDatenfeld_Integer& Lfd;
    TDatenfeld_DateTime& WJahr;
    TDatenfeld_String& Schluessel;
    TDatenfeld_String& Bezeichnung;
    TDatenfeld_Integer& AbwKz;  // 0..9
    int IndexPrimaer;
    int IndexWJahr;
};

class Tiazfile : public TZEV_DBFile {
public:
    Tiazfile()
        : TZEV_DBFile(QStringLiteral("iaz")),
          Id(AddIntTrio(QStringLiteral("ID"))),
          Lfd(AddInteger(QStringLiteral("LFD"))),
          Wgn(AddString(QStringLiteral("WGN"), 12)),
          Mandant(AddIntPair(QStringLiteral("MANDANT"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Id, &Lfd})) {}
    TDatenfeld_IntTrio& Id;
    TDatenfeld_Integer& Lfd;
    TDatenfeld_String& Wgn;       // a goods group, or empty on a client row
    TDatenfeld_IntPair& Mandant;  // a client, or null on a goods-group row
    int IndexPrimaer;
};
