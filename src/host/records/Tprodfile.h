#pragma once
// Products and projects of a client, told apart by the kind letter; both are
// units that can be assigned to a business area.

#include "TZEV_DBFile.h"

class Tprodfile : public TZEV_DBFile {
public:
    Tprodfile()
        : TZEV_DBFile(QStringLiteral("prod")),
          ProdId(AddIntTrio(QStringLiteral("PRODID"))),
          Art(AddString(QStringLiteral("ART"), 1)),
          Mandant(AddIntPair(QStringLiteral("MANDANT"))),
          Kurzname(AddString(QStringLiteral("KURZNAME"), 12)),
          Name(AddString(QStringLiteral("NAME"), 40)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&ProdId})),
          IndexMandant(AddIndex(QStringLiteral("mandant"), {&Art, &Mandant, &Kurzname}, false)) {}
    TDatenfeld_IntTrio& ProdId;
    TDatenfeld_String& Art;
    TDatenfeld_IntPair& Mandant;  // the client's business-partner id
    TDatenfeld_String& Kurzname;
    TDatenfeld_String& Name;
    int IndexPrimaer;
    int IndexMandant;

    static inline const QString CArtProdukt = QStringLiteral("P");
    static inline const QString CArtProjekt = QStringLiteral("J");
};
