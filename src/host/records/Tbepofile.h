#pragma once
// Workshop processing: the places on an article where a processing step is
// done (processing positions, referred to by their short name on pictograms),
// the sales prices of the service articles per processing method, and the
// workshop jobs' uses of those prices.

#include "TZEV_DBFile.h"

class Tbepofile : public TZEV_DBFile {
public:
    static constexpr int CNameLaenge = 100;
    static constexpr int CKurzLaenge = 4;
    Tbepofile()
        : TZEV_DBFile(QStringLiteral("bepo")),
          Id(AddIntTrio(QStringLiteral("ID"))),
          Name(AddString(QStringLiteral("NAME"), CNameLaenge)),
          Kurzbezeichnung(AddString(QStringLiteral("KURZBEZEICHNUNG"), CKurzLaenge)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Id})),
          IndexKurz(AddIndex(QStringLiteral("kurz"), {&Kurzbezeichnung})) {}
    TDatenfeld_IntTrio& Id;
    TDatenfeld_String& Name;
    TDatenfeld_String& Kurzbezeichnung;  // upper case, unique: pictograms refer to it
    int IndexPrimaer;
    int IndexKurz;
};

// Price of a service article within a processing method; the running number
// counts the method's prices from 1.
class Tbavafile : public TZEV_DBFile {
public:
    Tbavafile()
        : TZEV_DBFile(QStringLiteral("bava")),
          Verfahren(AddIntTrio(QStringLiteral("VERFAHREN"))),
          Lfnr(AddInteger(QStringLiteral("LFNR"))),
          Artikel(AddIntTrio(QStringLiteral("ARTIKEL"))),
          IstVK(AddFloat(QStringLiteral("ISTVK"))),
          Frei(AddInteger(QStringLiteral("FREI"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Verfahren, &Lfnr})),
          IndexArtikel(AddIndex(QStringLiteral("artikel"), {&Verfahren, &Artikel})) {}
    TDatenfeld_IntTrio& Verfahren;
    TDatenfeld_Integer& Lfnr;
    TDatenfeld_IntTrio& Artikel;  // ProduktId of the service article
    TDatenfeld_Float& IstVK;
    TDatenfeld_Integer& Frei;  // written as 0
    int IndexPrimaer;
    int IndexArtikel;  // one price per service article and method
};

struct TbavaSatz {
    TIntTrio Verfahren;
    qint32 Lfnr = 0;
    TIntTrio Artikel;
    double IstVK = 0;
    qint32 Frei = 0;
};

// A workshop job's use of a price: while one exists, the price stays.
class Tbaubfile : public TZEV_DBFile {
public:
    Tbaubfile()
        : TZEV_DBFile(QStringLiteral("baub")),
          Auftrag(AddIntTrio(QStringLiteral("AUFTRAG"))),
          Verfahren(AddIntTrio(QStringLiteral("VERFAHREN"))),
          Lfnr(AddInteger(QStringLiteral("LFNR"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Auftrag, &Verfahren, &Lfnr})),
          IndexPreis(AddIndex(QStringLiteral("preis"), {&Verfahren, &Lfnr}, false)) {}
    TDatenfeld_IntTrio& Auftrag;
    TDatenfeld_IntTrio& Verfahren;
    TDatenfeld_Integer& Lfnr;
    int IndexPrimaer;
    int IndexPreis;
};
