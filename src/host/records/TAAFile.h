#pragma once
// The article master: each article references colour, material, up to three
// variants, a VAT rate and a brand by their codes, and carries its size run,
// the format its number was built with, its product id, goods group, kind,
// season and prices.

#include "TZEV_DBFile.h"

class TAAFile : public TZEV_DBFile {
public:
    // The longest article number a number format can build.
    static constexpr int CArtNrLaenge = 35;

    TAAFile()
        : TZEV_DBFile(QStringLiteral("aa")),
          ArtNr(AddString(QStringLiteral("ARTNR"), CArtNrLaenge)),
          Bezeichnung(AddString(QStringLiteral("BEZEICHNUNG"), 40)),
          Farbe(AddString(QStringLiteral("FARBE"), 4)),
          Material(AddString(QStringLiteral("MATERIAL"), 4)),
          Variante1(AddString(QStringLiteral("VARIANTE1"), 5)),
          Variante2(AddString(QStringLiteral("VARIANTE2"), 5)),
          Variante3(AddString(QStringLiteral("VARIANTE3"), 5)),
          MwSt(AddString(QStringLiteral("MWST"), 8)),
          VkPreis(AddFloat(QStringLiteral("VKPREIS"))),
          Marke(AddString(QStringLiteral("MARKE"), 10)),
          Gg(AddString(QStringLiteral("GG"), 3)),
          ArtNrFormat(AddString(QStringLiteral("ARTNRFORMAT"), 10)),
          ProduktId(AddIntTrio(QStringLiteral("PRODUKTID"))),
          Wgs(AddString(QStringLiteral("WGS"), 6)),
          Wgn(AddString(QStringLiteral("WGN"), 12)),
          Art(AddInteger(QStringLiteral("ART"))),
          Saison(AddString(QStringLiteral("SAISON"), 3)),
          SaisonJahr(AddInteger(QStringLiteral("SAISONJAHR"))),
          EkPreis(AddFloat(QStringLiteral("EKPREIS"))),
          Pruefschaerfe(AddInteger(QStringLiteral("PRUEFSCHAERFE"))),
          Waehrung(AddString(QStringLiteral("WAEHRUNG"), 3)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&ArtNr})),
          IndexGg(AddIndex(QStringLiteral("gg"), {&Gg}, false)),
          IndexArtNrFormat(AddIndex(QStringLiteral("artnrformat"), {&ArtNrFormat}, false)),
          IndexProduktId(AddIndex(QStringLiteral("produktid"), {&ProduktId}, false)) {}
    TDatenfeld_String& ArtNr;
    TDatenfeld_String& Bezeichnung;
    TDatenfeld_String& Farbe;
    TDatenfeld_String& Material;
    TDatenfeld_String& Variante1;
    TDatenfeld_String& Variante2;
    TDatenfeld_String& Variante3;
    TDatenfeld_String& MwSt;  // short designation of the VAT rate
    TDatenfeld_Float& VkPreis;
    TDatenfeld_String& Marke;        // brand code (Tmarkfile)
    TDatenfeld_String& Gg;           // size run (Tggfile); stock and sales are kept per slot of it
    TDatenfeld_String& ArtNrFormat;  // identifier of the number format, upper case
    TDatenfeld_IntTrio& ProduktId;   // the article's id in postings; 0/0/0 until it has one
    TDatenfeld_String& Wgs;          // goods-group system and goods group (Twgnfile)
    TDatenfeld_String& Wgn;
    TDatenfeld_Integer& Art;  // kind of article: 0 normal, others as the article management defines
    TDatenfeld_String& Saison;  // season code and year (TStfile)
    TDatenfeld_Integer& SaisonJahr;
    TDatenfeld_Float& EkPreis;  // purchase price
    // How strictly the till checks a sale: 0 a normal article (size, stock),
    // 1 a service article (no size or stock, e.g. repair costs), 5 and 6 a
    // collective article standing for its goods group at its sale price (Tps56file).
    TDatenfeld_Integer& Pruefschaerfe;
    TDatenfeld_String& Waehrung;  // currency of the prices; empty: the system currency
    int IndexPrimaer;
    int IndexGg;
    int IndexArtNrFormat;
    int IndexProduktId;
};
