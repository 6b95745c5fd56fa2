/*
 * Reads, writes and describes two till settings: a list of additional articles stored as a count
 * plus per-entry keys, and a single repair-cost product id. Each WerteLesen builds its result
 * locally and assigns it only after every entry has been read and checked, so a thrown Exception
 * leaves the previous list in place. WertText for the repair setting turns the stored product id
 * back into an article number through the article service.
 */
#include "TZEV_ACfg_Verk_Artikel.h"

#include "host/Exception.h"
#include "host/managers/TZEV_ArtikelDienst.h"

namespace {
// Per-entry key with a zero-based index, e.g. the price of entry 0 is "Nebenartikel.0.IstVK";
// WerteSchreiben and WerteLesen must build the same keys.
QString Schluessel(int i, const char* feld) { return QStringLiteral("Nebenartikel.%1.%2").arg(i).arg(QLatin1String(feld)); }
}  // namespace

// ---- 33 -------------------------------------------------------------------

QString TZEV_ACfg_Verk_Nebenartikel::WertText() const {
    QStringList t;
    for (const TZEV_Nebenartikel& n : FListe) t << n.Beschreibung;
    // An empty list reads as "keine"; otherwise the descriptions are joined with commas in list
    // order.
    return t.isEmpty() ? QStringLiteral("keine") : t.join(QStringLiteral(", "));
}

void TZEV_ACfg_Verk_Nebenartikel::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetInt(QStringLiteral("Anzahl"), FListe.size());
    for (int i = 0; i < FListe.size(); ++i) {
        const TZEV_Nebenartikel& n = FListe[i];
        w.SetIntTrio(Schluessel(i, "ProduktId"), n.ProduktId);
        w.SetInt(Schluessel(i, "GGIndex"), n.GGIndex);
        w.SetDouble(Schluessel(i, "IstVK"), n.IstVK);
        w.SetString(Schluessel(i, "Beschreibung"), n.Beschreibung);
        w.SetBool(Schluessel(i, "StdPreis"), n.StdPreis);
        w.SetBool(Schluessel(i, "Rueckgabe"), n.Rueckgabe);
    }
}

void TZEV_ACfg_Verk_Nebenartikel::WerteLesen(const TZEV_ACfgWerte& w, int) {
    const int anzahl = w.GetAnzahl(QStringLiteral("Anzahl"), 1000);
    QList<TZEV_Nebenartikel> neu;
    for (int i = 0; i < anzahl; ++i) {
        TZEV_Nebenartikel n;
        n.ProduktId = w.GetIntTrio(Schluessel(i, "ProduktId"));
        // The size index is read within 0 to 255, so the cast to quint8 cannot wrap.
        n.GGIndex = quint8(w.GetInt(Schluessel(i, "GGIndex"), 0, 0, 255));
        n.IstVK = w.GetDouble(Schluessel(i, "IstVK"));
        n.Beschreibung = w.GetString(Schluessel(i, "Beschreibung"));
        if (n.Beschreibung.size() > TZEV_Nebenartikel::CBeschreibungLaenge)
            throw Exception(QStringLiteral("Die Beschreibung des Nebenartikels %1 ist länger als %2 Zeichen.")
                                .arg(i + 1)
                                .arg(TZEV_Nebenartikel::CBeschreibungLaenge));
        // StdPreis falls back to true, matching the struct's default, when its key is absent.
        n.StdPreis = w.GetBool(Schluessel(i, "StdPreis"), true);
        n.Rueckgabe = w.GetBool(Schluessel(i, "Rueckgabe"));
        neu << n;
    }
    // Assigning only here means a description that is too long in, say, entry 3 keeps the whole
    // old list.
    FListe = neu;
}

// ---- 18 -------------------------------------------------------------------

QString TZEV_ACfg_Verk_ReklamationsAblauf::WertText() const {
    if (ReparaturArtikel.IsEmpty()) return QStringLiteral("kein Artikel");
    // An empty article number means the product id no longer resolves, so the raw A/B/C parts are
    // shown instead, e.g. "Artikel 3/17/2 (nicht mehr vorhanden)".
    const QString nr = TZEV_ArtikelDienst::ArtNr_4_ProdId(ReparaturArtikel);
    if (nr.isEmpty())
        return QStringLiteral("Artikel %1/%2/%3 (nicht mehr vorhanden)")
            .arg(ReparaturArtikel.A)
            .arg(ReparaturArtikel.B)
            .arg(ReparaturArtikel.C);
    return QStringLiteral("Artikel ") + nr;
}

void TZEV_ACfg_Verk_ReklamationsAblauf::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetIntTrio(QStringLiteral("ReparaturArtikel"), ReparaturArtikel);
}

void TZEV_ACfg_Verk_ReklamationsAblauf::WerteLesen(const TZEV_ACfgWerte& w, int) {
    ReparaturArtikel = w.GetIntTrio(QStringLiteral("ReparaturArtikel"));
}
