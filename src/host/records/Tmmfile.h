#pragma once
// Freely defined attributes (Merkmale) of articles, goods groups, article
// movements, documents and business partners: the definitions, their value
// sets, and the values objects carry. The attribute id is a number trio made
// from the posting that created it.

#include "TZEV_DBFile.h"

class Tmmfile : public TZEV_DBFile {
public:
    Tmmfile()
        : TZEV_DBFile(QStringLiteral("mm")),
          MmId(AddIntTrio(QStringLiteral("MMID"))),
          Typ(AddInteger(QStringLiteral("TYP"))),
          Name(AddString(QStringLiteral("NAME"), 40)),
          Datenart(AddInteger(QStringLiteral("DATENART"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&MmId})),
          IndexTypName(AddIndex(QStringLiteral("typname"), {&Typ, &Name}, false)) {}
    TDatenfeld_IntTrio& MmId;
    TDatenfeld_Integer& Typ;  // CQLN_MerkmalTyp_...
    TDatenfeld_String& Name;
    TDatenfeld_Integer& Datenart;  // TZEV_MerkmalDatenart
    int IndexPrimaer;
    int IndexTypName;
};

// One entry of an attribute's value set: a short name (what articles store and
// numbers show) and a long name for displays.
class Tmmwvfile : public TZEV_DBFile {
public:
    Tmmwvfile()
        : TZEV_DBFile(QStringLiteral("mmwv")),
          MmId(AddIntTrio(QStringLiteral("MMID"))),
          Lnr(AddInteger(QStringLiteral("LNR"))),
          Kurz(AddString(QStringLiteral("KURZ"), 20)),
          Bezeichnung(AddString(QStringLiteral("BEZEICHNUNG"), 40)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&MmId, &Lnr})) {}
    TDatenfeld_IntTrio& MmId;
    TDatenfeld_Integer& Lnr;  // order of the entries
    TDatenfeld_String& Kurz;
    TDatenfeld_String& Bezeichnung;
    int IndexPrimaer;
};

// The value an object (an article number, a goods group, ...) has for an attribute.
class Tmmwertfile : public TZEV_DBFile {
public:
    Tmmwertfile()
        : TZEV_DBFile(QStringLiteral("mmwert")),
          MmId(AddIntTrio(QStringLiteral("MMID"))),
          Objekt(AddString(QStringLiteral("OBJEKT"), 40)),
          Wert(AddString(QStringLiteral("WERT"), 40)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&MmId, &Objekt})),
          IndexObjekt(AddIndex(QStringLiteral("objekt"), {&Objekt}, false)) {}
    TDatenfeld_IntTrio& MmId;
    TDatenfeld_String& Objekt;
    TDatenfeld_String& Wert;
    int IndexPrimaer;
    int IndexObjekt;
};

// Processing methods for the refinement of goods: an id and a description
// (unique as typed).
class Tbavffile : public TZEV_DBFile {
public:
    Tbavffile()
        : TZEV_DBFile(QStringLiteral("bavf")),
          VerfahrenId(AddIntTrio(QStringLiteral("VERFAHRENID"))),
          Bezeichnung(AddString(QStringLiteral("BEZEICHNUNG"), 40)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&VerfahrenId})),
          IndexBezeichnung(AddIndex(QStringLiteral("bezeichnung"), {&Bezeichnung})) {}
    TDatenfeld_IntTrio& VerfahrenId;
    TDatenfeld_String& Bezeichnung;
    int IndexPrimaer;
    int IndexBezeichnung;
};

// A processing method as the windows hand it around.
struct TbavfSatz {
    TIntTrio Id;
    QString Bezeichnung;
    bool operator==(const TbavfSatz&) const = default;
};
