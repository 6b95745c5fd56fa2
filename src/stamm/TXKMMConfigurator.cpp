/*
 * Maps each attribute id to a mask mode and an attribute type, and opens the attribute window with
 * them. Groups and ModusVon compare ids without regard to case. InitUnit_XKMM registers the five
 * ids with caption, description and keywords, once per process.
 */
#include "TXKMMConfigurator.h"

#include "TfrmXKMerkmale.h"
#include "host/TQLNInfo.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "registry/Triveltaclass.h"

namespace {
// Ignores case, so "artmm" matches "ARTMM".
bool Ist(const QString& id, const char* kennung) { return id.compare(QLatin1String(kennung), Qt::CaseInsensitive) == 0; }
}  // namespace

QString TXKMMConfigurator::Groups(const QString& id, const TXKConfiguratorClass&) {
    // Ids not named here, BearbVerf among them, get no group.
    if (Ist(id, "ARTMM") || Ist(id, "ARTBEWMM") || Ist(id, "WAGRMM")) return QStringLiteral("ARTV,PRODUKTE");
    if (Ist(id, "BELMM")) return QStringLiteral("OLSHOP");
    return {};
}

bool TXKMMConfigurator::ModusVon(const QString& id, int& maskenModus, int& merkmalstyp) {
    struct Eintrag {
        const char* Id;
        int Modus, Typ;
    };
    // Article, movement and goods-group attributes share mode 1. BELMM uses mode 2 and BearbVerf
    // mode 4, both without an attribute type.
    static const Eintrag tabelle[] = {
        {"ARTMM", 1, CQLN_MerkmalTyp_Artikel},   {"WAGRMM", 1, CQLN_MerkmalTyp_Warengruppe},
        {"ARTBEWMM", 1, CQLN_MerkmalTyp_ArtBew}, {"BELMM", 2, CQLN_MerkmalTyp_Keiner},
        {"BearbVerf", 4, CQLN_MerkmalTyp_Keiner},
    };
    // The first matching entry wins. An unknown id leaves both outputs untouched.
    for (const Eintrag& e : tabelle)
        if (Ist(id, e.Id)) {
            maskenModus = e.Modus;
            merkmalstyp = e.Typ;
            return true;
        }
    return false;
}

bool TXKMMConfigurator::Execute(const QString& id) {
    try {
        int modus = 0, typ = CQLN_MerkmalTyp_Keiner;
        if (!ModusVon(id, modus, typ)) {
            // An unknown id shows host message 52 of STANDARD with the id and opens nothing.
            TQLNInfo::ShowMeldung(mkHinweis, {id}, QStringLiteral("STANDARD"), 52);
            return false;
        }
        TfrmXKMerkmale frm(modus, typ);
        // A failed preparation opens no window. Once shown, the result is true however the window
        // is closed.
        if (!frm.Vorbereiten()) return false;
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMMConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKMM() {
    // Only the first call registers. The counter goes 0 to 1, and every later call returns at
    // once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    // The literals are read as UTF-8, so umlauts in captions and keywords survive.
    const auto reg = [](const char* id, const char* caption, const char* beschreibung, const char* stichworte) {
        RegisterXKConfigurator(XKClass<TXKMMConfigurator>(), QString::fromUtf8(id), QString::fromUtf8(caption),
                               QString::fromUtf8(beschreibung), QString::fromUtf8(stichworte));
    };
    reg("ARTMM", "Artikelmerkmale",
        "Sie können Artikeln beliebig viele Artikelmerkmale zuweisen. Diese Merkmale können einen Wertevorrat besitzen. "
        "Ein wichtiger Anwendungszweck von Artikelmerkmalen ist die Steuerung von Online-Shops.",
        "Artikel, Merkmal, Wertevorrat, Online, Shop");
    reg("ARTBEWMM", "Artikelbewegungsmerkmale",
        "Artikelbewegungen wie Wareneingängen und Lieferantenbestellungen können beliebige Merkmale zugewiesen werden. "
        "Hier können Sie diese Merkmale samt Wertevorrat definieren. ",
        "Artikel, Merkmal, Bewegung, Wertevorrat, Wareneingang, Bestellung");
    reg("WAGRMM", "Warengruppenmerkmale",
        "Sie können Warengruppen beliebige Merkmale zuweisen. Derartige Merkmale können auch einen Wertevorrat besitzen. ",
        "Warengruppe, Artikel, Wertevorrat, Online, Shop");
    reg("BELMM", "Belegmerkmale",
        "Jeder Order-Cockpit-Beleg kann mit beliebigen frei definierbaren Merkmalen versehen werden. Insbesondere können "
        "über diese Merkmale auch eigene Lampen im Order-Cockpit verwaltet werden.",
        "Beleg, Order-Cockpit, Online, Shop, Lampe");
    reg("BearbVerf", "Bearbeitungsverfahren",
        "Hier können Bearbeitungsverfahren, mit denen Ware z.B. im Teamsport-Bereich veredelt oderim Orthopädie-Bereich "
        "zugerichtet wird, angelegt und bearbeitet werden.Ein Bearbeitungsverfahren besteht i.d.R. aus mehreren "
        "Bearbeitungsschritten, die nacheinanderdurchgeführt werden.",
        "Artikel, Bearbeitung, Bearbeitungsverfahren, Bearbeitungsschritt, Teamsport, Team-Sport, Orthopädie, "
        "Veredelung, Zurichtung, Werkstatt");
}
