#pragma once
// Pictograms of the workshop job sheet: a header per pictogram (name and
// description) and its components in drawing order. Positions and sizes are
// hundredths of a millimetre, so a pictogram looks the same on every screen;
// a picture component carries its PNG file content.

#include "TZEV_DBFile.h"

class Tpiktfile : public TZEV_DBFile {
public:
    static constexpr int CNameLaenge = 10;
    static constexpr int CBeschreibungLaenge = 80;
    Tpiktfile()
        : TZEV_DBFile(QStringLiteral("pikt")),
          Id(AddIntPair(QStringLiteral("ID"))),
          Name(AddString(QStringLiteral("NAME"), CNameLaenge)),
          Beschreibung(AddString(QStringLiteral("BESCHREIBUNG"), CBeschreibungLaenge)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Id})) {}
    TDatenfeld_IntPair& Id;
    TDatenfeld_String& Name;  // upper case
    TDatenfeld_String& Beschreibung;
    int IndexPrimaer;
};

class Tpikkfile : public TZEV_DBFile {
public:
    static constexpr int CNameLaenge = 100;
    Tpikkfile()
        : TZEV_DBFile(QStringLiteral("pikk")),
          Pikto(AddIntPair(QStringLiteral("PIKTO"))),
          Lfnr(AddInteger(QStringLiteral("LFNR"))),
          Id(AddIntTrio(QStringLiteral("ID"))),
          KompType(AddInteger(QStringLiteral("KOMPTYPE"))),
          Name(AddString(QStringLiteral("NAME"), CNameLaenge)),
          Kuerzel(AddString(QStringLiteral("KUERZEL"), 4)),
          Links(AddInteger(QStringLiteral("LINKS"))),
          Oben(AddInteger(QStringLiteral("OBEN"))),
          Breite(AddInteger(QStringLiteral("BREITE"))),
          Hoehe(AddInteger(QStringLiteral("HOEHE"))),
          Kopplung(AddIntTrio(QStringLiteral("KOPPLUNG"))),
          Bild(AddBlob(QStringLiteral("BILD"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Pikto, &Lfnr})),
          IndexKomponente(AddIndex(QStringLiteral("komponente"), {&Id}, false)) {}
    TDatenfeld_IntPair& Pikto;
    TDatenfeld_Integer& Lfnr;  // drawing order within the pictogram, from 1
    TDatenfeld_IntTrio& Id;    // a processing position's component has the position's id
    TDatenfeld_Integer& KompType;
    TDatenfeld_String& Name;
    TDatenfeld_String& Kuerzel;
    TDatenfeld_Integer& Links;  // 0.01 mm
    TDatenfeld_Integer& Oben;
    TDatenfeld_Integer& Breite;
    TDatenfeld_Integer& Hoehe;
    TDatenfeld_IntTrio& Kopplung;  // empty: not coupled
    TDatenfeld_Blob& Bild;         // PNG; pictures only
    int IndexPrimaer;
    int IndexKomponente;  // is a processing position still drawn somewhere?
};
