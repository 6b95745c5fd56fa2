#pragma once
// Article number formats: the format (identifier in upper case, description,
// active state), its segments in order, and the number ranges of its running
// number per computer. Numbers of a range are kept as digit strings because a
// running number may have up to 18 digits.

#include "TZEV_DBFile.h"

class Tafmtfile : public TZEV_DBFile {
public:
    Tafmtfile()
        : TZEV_DBFile(QStringLiteral("afmt")),
          Kennung(AddString(QStringLiteral("KENNUNG"), 8)),
          Beschreibung(AddString(QStringLiteral("BESCHREIBUNG"), 40)),
          AktivKz(AddInteger(QStringLiteral("AKTIVKZ"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Kennung})) {}
    TDatenfeld_String& Kennung;  // upper case
    TDatenfeld_String& Beschreibung;
    TDatenfeld_Integer& AktivKz;  // 0 inactive, 1 active, 2 standard format
    int IndexPrimaer;
};

class Tafsegfile : public TZEV_DBFile {
public:
    Tafsegfile()
        : TZEV_DBFile(QStringLiteral("afseg")),
          Kennung(AddString(QStringLiteral("KENNUNG"), 8)),
          Nr(AddInteger(QStringLiteral("NR"))),
          Typ(AddInteger(QStringLiteral("TYP"))),
          Laenge(AddInteger(QStringLiteral("LAENGE"))),
          StartPos(AddInteger(QStringLiteral("STARTPOS"))),
          TrennerTyp(AddInteger(QStringLiteral("TRENNERTYP"))),
          TrennerPos(AddString(QStringLiteral("TRENNERPOS"), 60)),
          MerkmalId(AddIntTrio(QStringLiteral("MERKMALID"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Kennung, &Nr})) {}
    TDatenfeld_String& Kennung;
    TDatenfeld_Integer& Nr;  // 0-based position in the format
    TDatenfeld_Integer& Typ;
    TDatenfeld_Integer& Laenge;
    TDatenfeld_Integer& StartPos;
    TDatenfeld_Integer& TrennerTyp;
    TDatenfeld_String& TrennerPos;  // "2, 4": after these places of the segment
    TDatenfeld_IntTrio& MerkmalId;  // attribute segments only
    int IndexPrimaer;
};

// Number ranges per computer, by kind (1: article numbers) and format.
class Trnkrfile : public TZEV_DBFile {
public:
    Trnkrfile()
        : TZEV_DBFile(QStringLiteral("rnkr")),
          Rnr(AddInteger(QStringLiteral("RNR"))),
          NkArt(AddInteger(QStringLiteral("NKART"))),
          Kennung(AddString(QStringLiteral("KENNUNG"), 8)),
          Aktiv(AddString(QStringLiteral("AKTIV"), 1)),
          Von(AddString(QStringLiteral("VON"), 18)),
          Bis(AddString(QStringLiteral("BIS"), 18)),
          Naechste(AddString(QStringLiteral("NAECHSTE"), 18)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Rnr, &NkArt, &Kennung})),
          IndexKennung(AddIndex(QStringLiteral("kennung"), {&NkArt, &Kennung}, false)) {}
    TDatenfeld_Integer& Rnr;
    TDatenfeld_Integer& NkArt;
    TDatenfeld_String& Kennung;
    TDatenfeld_String& Aktiv;  // "J" or "N"
    TDatenfeld_String& Von;
    TDatenfeld_String& Bis;
    TDatenfeld_String& Naechste;
    int IndexPrimaer;
    int IndexKennung;

    static constexpr int CNkArtArtikelNr = 1;
};
