/*
 * Declares the label formats kept under type "E" of the general file: a required designation and a
 * required format. New records are numbered per computer by the table's own running-number rule,
 * and the table is registered once.
 */
#include "TXKFEConfigurator.h"

#include "registry/Triveltaclass.h"

// The format column passes "c0" as the character rule the single form applies, with a length of 3
// to 30.
TXKFEConfigurator::TXKFEConfigurator()
    : TXKGmerConfigurator(
          KlassenName,
          {.Kurz = "FE",
           .Caption = "Etikettenformate",
           .Spalten = Kopf(false) << TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 3, 40)
                                         .Pflicht("Bitte geben Sie eine Bezeichnung für das Etikettenformat ein.")
                                  << TXKSpalte::Text("FORMAT", "Etikettenformat", 3, 30, "c0")
                                         .Pflicht("Bitte geben Sie ein Format für das Etikett ein."),
           .Typ = "E"}) {}

// The static counter keeps a second call from registering the table again.
void InitUnit_XKFE() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKFEConfigurator>(), QStringLiteral("ETIKFORM"), QStringLiteral("Etikettenformate"),
                           QStringLiteral("Legen Sie hier die Formate der Etiketten fest, die Sie an Ihren "
                                          "Etikettendruckern verwenden, zum Beispiel 38x23 für kleine Preisetiketten. "
                                          "Die Formate stehen anschließend bei der Etikettengestaltung und beim "
                                          "Etikettendruck zur Auswahl."),
                           QStringLiteral("Etikett, Etikettenformat, Format, Preisetikett, Etikettendruck, Drucker"));
}
