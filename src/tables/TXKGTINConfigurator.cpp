/*
 * Keeps the GTIN company prefixes as number-range records, each with a start number, an internal
 * or external use, and an end number that is hidden. Every record gets the same fixed kind and
 * code from Tnkfile, the lines are sorted by start number, and PruefeWerte accepts only start
 * numbers of valid length. FuelleWerte completes each record before it is written.
 */
#include "TXKGTINConfigurator.h"

#include "registry/Triveltaclass.h"

TXKGTINConfigurator::TXKGTINConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "GTIN",
           .Caption = "GTIN-Bereiche",
           .LabelBreite = 150,
           .Spalten = {TXKSpalte::Text("BLOCKSTART", "Startnummer", 3, 9, "0123456789").Schluessel(),
                       TXKSpalte::Text("EXTINT", "Gebrauch intern/extern", 3, 30)
                           .Datenfeld("VERWENDUNG")
                           .Codes({"INT", "EXT"}, {"intern", "extern"})
                           .Vorgabe("extern")
                           .Schluessel(),
                       TXKSpalte::Text("BLOCKENDE", "Endnummer", 3, 9, "0123456789").Verborgen().Schluessel()},
           .Ersetzend = true,
           .Feste = {{"NKART", Tnkfile::CArtGTIN}, {"CODE", Tnkfile::CCodeGTIN}},
           .SortSpalte = FFieldIndBlockStart}) {}

bool TXKGTINConfigurator::StartnummerGueltig(const QString& start) {
    // Digits are counted on the number's value: "0400" gives 400, that is 3 digits, and is
    // accepted; an empty or unreadable text gives 0, one digit, and is refused.
    const int n = QString::number(AlsZahl(start, 0)).size();
    return n == 3 || n == 7 || n == 8 || n == 9;
}

QString TXKGTINConfigurator::PruefeWerte(const QString&, const QStringList&, const QStringList& neu) {
    if (!StartnummerGueltig(neu.value(FFieldIndBlockStart)))
        return QStringLiteral("Die Startnummer muss eine Länge von 3, 7, 8 oder 9 Ziffern haben");
    return {};
}

void TXKGTINConfigurator::FuelleWerte(const QStringList&, bool) {
    // a prefix is a range of one, not yet taken up by the numbering service
    FFile->BlockEnde.SetWert(FFile->BlockStart.GetWert());
    FFile->Kennzeichen.SetWert(QStringLiteral("N"));
}

void InitUnit_XKGTIN() {
    // Only the first call registers the "GTINBER" entry.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKGTINConfigurator>(), QStringLiteral("GTINBER"), QStringLiteral("GTIN-Bereiche"),
                           QStringLiteral("Hinterlegen Sie hier die GTIN-Basisnummern (Company Prefix), aus denen das "
                                          "System GTINs für Ihre Artikel bildet. Geben Sie an, ob ein Bereich für den "
                                          "internen Gebrauch oder für Artikel bestimmt ist, die Sie nach außen "
                                          "weitergeben."),
                           QStringLiteral("GTIN, EAN, Barcode, Strichcode, Nummernkreis, Basisnummer, GS1"));
}
