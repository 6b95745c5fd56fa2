/*
 * Configures the sales marks of Tvkzfile, one digit from 0 to 9 per record, as a generic code
 * table with three columns in the order of the field enum.
 */
#include "TXKVKKZConfigurator.h"

#include "registry/Triveltaclass.h"

// The key column accepts one digit and offers the choices 0 to 9. The second column carries the
// changeability flag as "1" or "0", with the text shown when a fixed mark is touched.
// TextVorhanden is the message for a mark that already exists.
TXKVKKZConfigurator::TXKVKKZConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "VKKZ",
           .Caption = "Verkaufskennzeichen",
           .LabelBreite = 140,
           .Spalten = {TXKSpalte::Text("VKKZ", "Verkaufskennzeichen", 1, 1, "0123456789")
                           .Werte(TXKSpalte::Zahlen(0, 9))
                           .Schluessel(),
                       TXKSpalte::Aenderbar("1", "0", "Dieses Verkaufskennzeichen darf nicht geändert werden."),
                       TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 2, 22).Pflicht("Bitte geben Sie eine Bezeichnung ein.")},
           .Ersetzend = true,
           .TextVorhanden = "Das Verkaufskennzeichen existiert bereits"}) {}

void InitUnit_XKVKKZ() {
    static int zaehler = 0;
    // The static counter lets only the first call register the configurator.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKVKKZConfigurator>(), QStringLiteral("VKKZ"), QStringLiteral("Verkaufskennzeichen"),
                           QStringLiteral("Mit Verkaufskennzeichen steuern Sie, wie ein Artikel an der Kasse behandelt "
                                          "wird, zum Beispiel ob er rabattfähig ist oder nicht mehr verkauft werden "
                                          "darf. Legen Sie hier die Kennzeichen 0 bis 9 mit ihrer Bedeutung an. Vom "
                                          "System vorgegebene Kennzeichen können nicht geändert werden."),
                           QStringLiteral("Verkauf, Kennzeichen, Verkaufskennzeichen, Kasse, Artikel, Sperre"));
}
