/*
 * Declares the "DIKZ" table, whose only keyed column is the mark, with one lock column and a
 * required designation, and registers it once with the configurator registry.
 */
#include "TXKDIKZConfigurator.h"

#include "registry/Triveltaclass.h"

// Ersetzend makes a change delete the old record and insert the new one, so a mark may be renamed.
// TextVorhanden refuses a mark that already exists.
TXKDIKZConfigurator::TXKDIKZConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "DIKZ",
           .Caption = "Dispokennzeichen",
           .LabelBreite = 140,
           .Spalten = {TXKSpalte::Text("DIKZ", "Dispokennzeichen", 1, 8).Gross().Schluessel(),
                       TXKSpalte::Aenderbar("A", "F", "Dieses Dispokennzeichen darf nicht geändert werden."),
                       TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 1, 20).Pflicht("Bitte geben Sie eine Bezeichnung ein.")},
           .Ersetzend = true,
           .TextVorhanden = "Das Dispokennzeichen existiert bereits"}) {}

void InitUnit_XKDIKZ() {
    static int zaehler = 0;
    // The static counter lets only the first call register; any later call returns at once.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKDIKZConfigurator>(), QStringLiteral("DIKZ"), QStringLiteral("Dispokennzeichen"),
                           QStringLiteral("Dispokennzeichen steuern, wie ein Artikel bei Disposition und Nachbestellung "
                                          "behandelt wird, zum Beispiel als Nachlieferartikel oder als Auslaufartikel. "
                                          "Legen Sie hier Ihre Kennzeichen an. Vom System vorgegebene Kennzeichen "
                                          "können nicht geändert werden."),
                           QStringLiteral("Disposition, Dispokennzeichen, Kennzeichen, Bestellung, Nachbestellung, Einkauf"));
}
