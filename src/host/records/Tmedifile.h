#pragma once
// Media of the customer display: pictures (PNG) and media sequences. The id's
// first number is the computer that created the medium. A sequence's items are
// in Tmedafile.

#include "TZEV_DBFile.h"

class Tmedifile : public TZEV_DBFile {
public:
    Tmedifile()
        : TZEV_DBFile(QStringLiteral("medi")),
          MedId(AddIntPair(QStringLiteral("MEDID"))),
          Typ(AddInteger(QStringLiteral("TYP"))),
          Name(AddString(QStringLiteral("NAME"), 255)),
          Datum(AddDateTime(QStringLiteral("DATUM"))),
          Anzeigedauer(AddInteger(QStringLiteral("ANZEIGEDAUER"))),
          Inhalt(AddBlob(QStringLiteral("INHALT"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&MedId})) {}
    TDatenfeld_IntPair& MedId;
    TDatenfeld_Integer& Typ;
    TDatenfeld_String& Name;
    TDatenfeld_DateTime& Datum;
    TDatenfeld_Integer& Anzeigedauer;  // seconds; 0: the sequence's default
    TDatenfeld_Blob& Inhalt;
    int IndexPrimaer;
};

class Tmedafile : public TZEV_DBFile {
public:
    Tmedafile()
        : TZEV_DBFile(QStringLiteral("meda")),
          MedId(AddIntPair(QStringLiteral("MEDID"))),
          Pos(AddInteger(QStringLiteral("POS"))),
          Element(AddIntPair(QStringLiteral("ELEMENT"))),
          Dauer(AddInteger(QStringLiteral("DAUER"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&MedId, &Pos})) {}
    TDatenfeld_IntPair& MedId;    // the sequence
    TDatenfeld_Integer& Pos;      // from 1, in showing order
    TDatenfeld_IntPair& Element;  // the medium shown
    TDatenfeld_Integer& Dauer;    // seconds
    int IndexPrimaer;
};
