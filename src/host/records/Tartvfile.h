#pragma once
// Article management settings: the mandatory fields (one row per field and
// posting transaction in which the user made the field mandatory) and the
// formula fields (own key figures; the identifier is the key).

#include "TZEV_DBFile.h"

class Tartvpffile : public TZEV_DBFile {
public:
    Tartvpffile()
        : TZEV_DBFile(QStringLiteral("artvpf")),
          FKId(AddInteger(QStringLiteral("FKID"))),
          GVId(AddInteger(QStringLiteral("GVID"))),
          Kategorie(AddInteger(QStringLiteral("KATEGORIE"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&FKId, &GVId})) {}
    TDatenfeld_Integer& FKId;       // field-catalogue id
    TDatenfeld_Integer& GVId;       // posting transaction
    TDatenfeld_Integer& Kategorie;  // 1 article master data, 2 dispositions and goods receipts
    int IndexPrimaer;
};

class Tartvfffile : public TZEV_DBFile {
public:
    static constexpr int CKennungLaenge = 20;
    static constexpr int CLangLaenge = 40;
    static constexpr int CKurzLaenge = 20;
    static constexpr int CFormelLaenge = 2000;

    Tartvfffile()
        : TZEV_DBFile(QStringLiteral("artvff")),
          Kennung(AddString(QStringLiteral("KENNUNG"), CKennungLaenge)),
          BezLang(AddString(QStringLiteral("BEZLANG"), CLangLaenge)),
          BezKurz(AddString(QStringLiteral("BEZKURZ"), CKurzLaenge)),
          Formel(AddString(QStringLiteral("FORMEL"), CFormelLaenge)),
          Summierung(AddInteger(QStringLiteral("SUMMIERUNG"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Kennung})) {}
    TDatenfeld_String& Kennung;  // upper case
    TDatenfeld_String& BezLang;
    TDatenfeld_String& BezKurz;
    TDatenfeld_String& Formel;
    TDatenfeld_Integer& Summierung;  // TQLN_FeldKatalog_ZG
    int IndexPrimaer;
};
