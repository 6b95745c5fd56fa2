#pragma once
// Turnover planning: the booked turnover per branch and month, the turnover
// scale (levels with the staff hours a month at that level; branch 0 holds
// the scale of every branch without one of its own) and the plan per branch
// and month (expected turnover, planned hours).

#include "TZEV_DBFile.h"

class Tumsfile : public TZEV_DBFile {
public:
    Tumsfile()
        : TZEV_DBFile(QStringLiteral("ums")),
          Filiale(AddInteger(QStringLiteral("FILIALE"))),
          Jahr(AddInteger(QStringLiteral("JAHR"))),
          Monat(AddInteger(QStringLiteral("MONAT"))),
          Umsatz(AddFloat(QStringLiteral("UMSATZ"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Filiale, &Jahr, &Monat})) {}
    TDatenfeld_Integer& Filiale;
    TDatenfeld_Integer& Jahr;
    TDatenfeld_Integer& Monat;  // 1 to 12
    TDatenfeld_Float& Umsatz;   // gross turnover in the house currency
    int IndexPrimaer;
};

class Tumsstfile : public TZEV_DBFile {
public:
    Tumsstfile()
        : TZEV_DBFile(QStringLiteral("umsst")),
          Filiale(AddInteger(QStringLiteral("FILIALE"))),
          Stufe(AddInteger(QStringLiteral("STUFE"))),
          AbUmsatz(AddFloat(QStringLiteral("ABUMSATZ"))),
          Stunden(AddFloat(QStringLiteral("STUNDEN"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Filiale, &Stufe})) {}
    TDatenfeld_Integer& Filiale;  // 0: every branch without a scale of its own
    TDatenfeld_Integer& Stufe;    // 1, 2, ...
    TDatenfeld_Float& AbUmsatz;   // monthly turnover from which the level holds
    TDatenfeld_Float& Stunden;    // staff hours a month at this level
    int IndexPrimaer;
};

class Tumsplfile : public TZEV_DBFile {
public:
    Tumsplfile()
        : TZEV_DBFile(QStringLiteral("umspl")),
          Filiale(AddInteger(QStringLiteral("FILIALE"))),
          Jahr(AddInteger(QStringLiteral("JAHR"))),
          Monat(AddInteger(QStringLiteral("MONAT"))),
          Erwartet(AddFloat(QStringLiteral("ERWARTET"))),
          Stunden(AddFloat(QStringLiteral("STUNDEN"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Filiale, &Jahr, &Monat})) {}
    TDatenfeld_Integer& Filiale;
    TDatenfeld_Integer& Jahr;
    TDatenfeld_Integer& Monat;
    TDatenfeld_Float& Erwartet;  // expected turnover entered by the user
    TDatenfeld_Float& Stunden;   // planned staff hours
    int IndexPrimaer;
};
