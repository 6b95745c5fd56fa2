/*
 * Configures the variant value lists as a code table with an uppercase key of up to five
 * characters and a required description. The default constructor supplies the usage in the article
 * file. The second constructor takes class name, short name, caption and usage, so other tables
 * can share this column layout with their own usage.
 */
#include "TXKVRConfigurator.h"

#include "host/records/TAAFile.h"
#include "registry/Triveltaclass.h"

// A variant counts as used when any of the article fields VARIANTE1 to VARIANTE3 holds it. The
// first two texts label the scan, and the last one is the message for deleting a variant that is
// still used.
TXKVRConfigurator::TXKVRConfigurator()
    : TXKVRConfigurator(KlassenName, "VR", "Varianten",
                        TXKVerwendung::In<TAAFile>({"VARIANTE1", "VARIANTE2", "VARIANTE3"},
                                                   "Artikelstamm nach Variante durchsuchen...", "gelesene Artikel",
                                                   "Die Variante, die Sie löschen möchten, wird noch benutzt!")) {}

TXKVRConfigurator::TXKVRConfigurator(const char* klasse, const QString& kurz, const QString& caption,
                                     TXKVerwendung verwendung)
    : TXKCodeTabConfigurator(
          klasse,
          {.Kurz = kurz,
           .Caption = caption,
           .Spalten = {TXKSpalte::Text("VARIANTE", "Variante", 1, 5)
                           .Gross()
                           .Schluessel()
                           .Fest()
                           .Pflicht("Bitte geben Sie ein Kürzel für die Variante ein."),
                       TXKSpalte::Text("BESCHREIBUNG", "Beschreibung", 3, 30)
                           .Pflicht("Bitte geben Sie eine Beschreibung für die Variante ein.")},
           .TextVorhanden = "Die Variante, die Sie anlegen möchten, existiert bereits!",
           .Verwendungen = {std::move(verwendung)}}) {}

void InitUnit_XKVR() {
    static int zaehler = 0;
    // The static counter lets only the first call register the configurator.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKVRConfigurator>(), QStringLiteral("VARIANTEN"), QStringLiteral("Varianten"),
                           QStringLiteral("Varianten sind benutzerdefinierte Artikelmerkmale. Sie können einem Artikel "
                                          "bis zu drei Varianten zuweisen. Um die Zuweisung zu ermöglichen, müssen Sie "
                                          "hier einen Wertevorrat definieren."),
                           QStringLiteral("Merkmal, Artikel, Artikelverwaltung"));
}
