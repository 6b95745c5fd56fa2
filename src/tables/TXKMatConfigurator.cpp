/*
 * Builds the material code table from the generic code-table base, with a fixed key of one to four
 * digits and a description of up to 20 characters. The key must be a number from 0 to INT_MAX, and
 * both columns are required. InitUnit_XKMat registers the configurator under the id "MATERIAL"
 * with its caption, help text and search words.
 */
#include "TXKMatConfigurator.h"

#include "registry/Triveltaclass.h"

// The key is the number as entered: "12" and "0012" are two materials.
TXKMatConfigurator::TXKMatConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "Mat",
           .Caption = "Material",
           .Spalten = {TXKSpalte::Text("NUMMER", "Nummer", 1, 4, "0123456789")
                           .Schluessel()
                           .Fest()
                           .PflichtZahl(0, INT_MAX, "Bitte geben Sie eine Nummer für das Material ein."),
                       TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 1, 20)
                           .Pflicht("Bitte geben Sie eine Beschreibung für das Material ein.")},
           .TextVorhanden = "Das Material, die Sie anlegen möchten, existiert bereits!"}) {}

void InitUnit_XKMat() {
    // The static counter lets only the first call register. Every later call returns at once, so
    // the id is never registered twice.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKMatConfigurator>(), QStringLiteral("MATERIAL"), QStringLiteral("Material"),
                           QStringLiteral("Das Material ist für viele Kunden ein wichtiges Kaufkriterium. Legen Sie "
                                          "hier die Materialien an, aus denen Ihre Artikel bestehen können, zum "
                                          "Beispiel Glattleder, Textil oder Baumwolle."),
                           QStringLiteral("Material, Leder, Stoff, Merkmal, Artikel, Artikelverwaltung"));
}
