/*
 * Declares the table of GS1 company-prefix lengths per GTIN number range for
 * TXKCodeTabConfigurator, and registers it under "GCPL". The range is a required key of one to
 * twenty digits. The prefix length is a required number between 0 and 13 and defaults to "0".
 */
#include "TXKGCPLConfigurator.h"

#include "registry/Triveltaclass.h"

TXKGCPLConfigurator::TXKGCPLConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "GCPL",
           .Caption = "GS1 GTIN Company Prefix Längen",
           .LabelBreite = 140,
           .Spalten = {TXKSpalte::Text("GTINNK", "GTIN Nummernkreis", 1, 20, "0123456789")
                           .Schluessel()
                           .Pflicht("Bitte geben Sie einen GTIN-Nummernkreis ein."),
                       TXKSpalte::Text("PREFLEN", "Länge Unt. Präfix", 1, 1)
                           .Werte(TXKSpalte::Zahlen(0, 13))
                           .Vorgabe("0")
                           .PflichtZahl(0, 13, "Bitte geben Sie eine Präfixlänge zwischen 0 und 13 ein.")},
           .Ersetzend = true,
           .TextVorhanden = "Es existiert bereits ein DatensatzDas mit diesem Nummernkreis"}) {}

void InitUnit_XKGCPL() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    // Only the first call registers; the id, caption and keywords given here are what the
    // configurator is listed under.
    RegisterXKConfigurator(XKClass<TXKGCPLConfigurator>(), QStringLiteral("GCPL"),
                           QStringLiteral("GS1 GTIN Company Prefix Längen"),
                           QStringLiteral("Eine GTIN beginnt mit dem Company Prefix des Herstellers, dessen Länge vom "
                                          "Nummernkreis abhängt. Hinterlegen Sie hier je GTIN-Nummernkreis die Länge "
                                          "des untergeordneten Präfixes, damit das System Hersteller an der GTIN "
                                          "erkennt. Die gültigen Längen veröffentlicht GS1 in der Prefix-Längentabelle "
                                          "unter https://www.gs1.org/standards/bc-epc-interop."),
                           QStringLiteral("GS1, GTIN, EAN, Company Prefix, Präfix, Präfixlänge, Nummernkreis, Hersteller"));
}
