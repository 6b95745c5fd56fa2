#pragma once
// Label layouts: number, name and paper type for the lists, whether the layout
// is one of the installation's own (exported automatically), and the whole
// layout with its pictures in the text of the layout file.

#include "TZEV_DBFile.h"

class Tetiklayfile : public TZEV_DBFile {
public:
    Tetiklayfile()
        : TZEV_DBFile(QStringLiteral("etiklay")),
          Nr(AddInteger(QStringLiteral("NR"))),
          Name(AddString(QStringLiteral("NAME"), 40)),
          Papiertyp(AddInteger(QStringLiteral("PAPIERTYP"))),
          Eigen(AddBool(QStringLiteral("EIGEN"))),
          Daten(AddBlob(QStringLiteral("DATEN"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Nr})) {}
    TDatenfeld_Integer& Nr;
    TDatenfeld_String& Name;
    TDatenfeld_Integer& Papiertyp;
    TDatenfeld_Bool& Eigen;
    TDatenfeld_Blob& Daten;
    int IndexPrimaer;
};

// Which printer stands behind a printer type (the pair of its record in the
// general file) on a computer, or in a named template of the extended printer
// configuration (Rnr 0).
class Tdruckzuofile : public TZEV_DBFile {
public:
    Tdruckzuofile()
        : TZEV_DBFile(QStringLiteral("druckzuo")),
          Vorlage(AddString(QStringLiteral("VORLAGE"), 30)),
          Rnr(AddInteger(QStringLiteral("RNR"))),
          DruckerTyp(AddIntPair(QStringLiteral("DRUCKERTYP"))),
          Drucker(AddString(QStringLiteral("DRUCKER"), 200)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Vorlage, &Rnr, &DruckerTyp})) {}
    TDatenfeld_String& Vorlage;  // empty: the computer's own assignment
    TDatenfeld_Integer& Rnr;
    TDatenfeld_IntPair& DruckerTyp;
    TDatenfeld_String& Drucker;  // a printer's name, or the PDF printer
    int IndexPrimaer;
};
