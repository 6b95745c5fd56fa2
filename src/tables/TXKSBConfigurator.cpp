/*
 * Builds the season designation table over Tsbfile. It has a fixed upper-case key of one to three
 * characters, an active/passive code that defaults to "aktiv", a flag column that decides whether
 * a row may be changed, and a required description. Before a delete, the base searches Tstfile
 * field SAISABK for the code and refuses with the given message when it finds it. InitUnit_XKSB
 * registers the table once under "SAIBEZ".
 */
#include "TXKSBConfigurator.h"

#include "host/records/TStfile.h"
#include "registry/Triveltaclass.h"

// The key column is both key and fixed, so an existing code cannot be edited. The Aenderbar column
// takes "1" or "0" and carries the message shown when a row may not be changed.
TXKSBConfigurator::TXKSBConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "SB",
           .Caption = "Saisonbezeichnungen",
           .LabelBreite = 130,
           // seasons reference the code: it stays as it is
           .Spalten = {TXKSpalte::Text("KUERZEL", "Kurzbezeichnung", 1, 3)
                           .Gross()
                           .Schluessel()
                           .Fest()
                           .Pflicht("Bitte geben Sie eine Kurzbezeichnung ein!"),
                       TXKSpalte::Text("AKTPAS", "aktiv/passiv", 1, 1).Codes({"a", "p"}, {"aktiv", "passiv"}).Vorgabe("aktiv"),
                       TXKSpalte::Aenderbar("1", "0", "Diese Saisonbezeichnung darf nicht geändert werden."),
                       TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 1, 50).Pflicht("Bitte geben Sie eine Bezeichnung ein.")},
           .Ersetzend = true,
           .TextVorhanden = "Diese Saisonbezeichnung existiert bereits",
           .Verwendungen = {TXKVerwendung::In<TStfile>({"SAISABK"}, "Saisons durchsuchen...", "gelesene Saisons",
                                                       "Die Saisonbezeichnung, die Sie löschen möchten, wird noch benutzt!")}}) {}

void InitUnit_XKSB() {
    // Only the first call registers. Every later call returns at once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKSBConfigurator>(), QStringLiteral("SAIBEZ"), QStringLiteral("Saisonbezeichnungen"),
                           QStringLiteral("Saisonbezeichnungen sind die Kürzel, mit denen Sie Saisons benennen, zum "
                                          "Beispiel F für Frühjahr/Sommer und H für Herbst/Winter. Legen Sie hier die "
                                          "Kürzel an und bestimmen Sie, welche aktiv sind. Eine Bezeichnung, die von "
                                          "einer Saison verwendet wird, kann nicht gelöscht werden."),
                           QStringLiteral("Saison, Saisonbezeichnung, Kürzel, Frühjahr, Sommer, Herbst, Winter"));
}
