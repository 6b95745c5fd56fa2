/*
 * Defines the main-group code table and its registration hook. The columns are a fixed, upper-case
 * key `HG` that must be filled, a required designation, and one optional attribute column per
 * `Thgfile::CMerkmale`. The constructor passes these columns, the captions and a usage check on
 * `Twgnfile`'s `HG` field to `TXKCodeTabConfigurator`. The check's message says a main group still
 * used by goods groups cannot be deleted.
 */
#include "TXKHGConfigurator.h"

#include "host/records/Twgnfile.h"
#include "registry/Triveltaclass.h"

namespace {
QList<TXKSpalte> Spalten() {
    QList<TXKSpalte> s{TXKSpalte::Text("HG", "Hauptgruppe", 1, 2)
                           .Gross()
                           .Schluessel()
                           .Fest()
                           .Pflicht("Bitte geben Sie eine Bezeichnung ein."),
                       TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 1, 30).Pflicht("Bitte geben Sie eine Bezeichnung ein.")};
    // Adds one attribute column for each i from 1 to `Thgfile::CMerkmale`, for example `MM1`
    // captioned "Merkmal 1", then `MM2` and so on.
    for (int i = 1; i <= Thgfile::CMerkmale; ++i)
        s << TXKSpalte::Text(QStringLiteral("MM%1").arg(i), QStringLiteral("Merkmal %1").arg(i), 0, 8);
    return s;
}
}  // namespace

TXKHGConfigurator::TXKHGConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "HG",
           .Caption = "Hauptgruppen",
           .Spalten = Spalten(),
           .Ersetzend = true,
           .TextVorhanden = "Diese Hauptgruppe existiert bereits",
           .Verwendungen = {TXKVerwendung::In<Twgnfile>(
               {"HG"}, "Warengruppen nach Hauptgruppe durchsuchen...", "gelesene Warengruppen",
               "Die Hauptgruppe, die Sie löschen möchten, wird noch benutzt (Warengruppen)!")}}) {}

void InitUnit_XKHG() {
    static int zaehler = 0;
    // Only the first call registers the configurator; every later call returns at once.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKHGConfigurator>(), QStringLiteral("HAUPTGR"), QStringLiteral("Hauptgruppen"),
                           QStringLiteral("Hauptgruppen fassen Warengruppen zu großen Sortimentsbereichen zusammen, zum "
                                          "Beispiel Damenschuhe, Herrenschuhe oder Accessoires. Legen Sie hier die "
                                          "Hauptgruppen und bis zu sechs Merkmale je Hauptgruppe an. Eine Hauptgruppe, "
                                          "der noch Warengruppen zugeordnet sind, kann nicht gelöscht werden."),
                           QStringLiteral("Hauptgruppe, Warengruppe, Sortiment, Merkmal, Artikel, Artikelverwaltung"));
}
