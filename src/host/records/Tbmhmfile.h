#pragma once
// The central master-data pool's mappings: a client's own manufacturer and
// attribute designations and what they stand for in the pool.

#include "TZEV_DBFile.h"

// Manufacturer designation of a client -> manufacturer (business partner) of the pool.
class Tbmhmfile : public TZEV_DBFile {
public:
    Tbmhmfile()
        : TZEV_DBFile(QStringLiteral("bmhm")),
          Mandant(AddIntPair(QStringLiteral("MANDANT"))),
          HerstellerBez(AddString(QStringLiteral("HERSTELLERBEZ"), 40)),
          Hersteller(AddIntPair(QStringLiteral("HERSTELLER"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Mandant, &HerstellerBez})) {}
    TDatenfeld_IntPair& Mandant;
    TDatenfeld_String& HerstellerBez;
    TDatenfeld_IntPair& Hersteller;  // null: not assigned yet
    int IndexPrimaer;
};

// Attribute designation of a client -> article attribute, with the overwrite rule.
class Tbmmmfile : public TZEV_DBFile {
public:
    Tbmmmfile()
        : TZEV_DBFile(QStringLiteral("bmmm")),
          Mandant(AddIntPair(QStringLiteral("MANDANT"))),
          MerkmalBez(AddString(QStringLiteral("MERKMALBEZ"), 40)),
          Text2(AddString(QStringLiteral("TEXT2"), 40)),
          MmId(AddIntTrio(QStringLiteral("MMID"))),
          Ueberschreiben(AddString(QStringLiteral("UEBERSCHREIBEN"), 1)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Mandant, &MerkmalBez})) {}
    TDatenfeld_IntPair& Mandant;
    TDatenfeld_String& MerkmalBez;
    TDatenfeld_String& Text2;
    TDatenfeld_IntTrio& MmId;            // empty: not assigned
    TDatenfeld_String& Ueberschreiben;  // code of the overwrite type; blank: none chosen
    int IndexPrimaer;
};
