/*
 * Looks up articles in TAAFile by number or product id. It also maps between a size-run slot index
 * and a till size through the size-run table, and searches articles for a completion dialog. Every
 * function opens its own TAAFile, and numbers typed by the user go through ArtNrNormiert first.
 * ArtikelSuchen runs the dialog with TArtikelQuelle, whose proposals point into the hit list it
 * keeps, and returns the chosen number.
 */
#include "TZEV_ArtikelDienst.h"

#include "TZEV_GGTab.h"
#include "host/records/TAAFile.h"
#include "host/ui/TAutoCompleteDlg.h"

namespace {
TZEV_Artikel AusPuffer(const TAAFile& aa) {
    return {aa.ArtNr.GetWert(), aa.Bezeichnung.GetWert(), aa.ProduktId.GetWert(), aa.Gg.GetWert(),
            aa.Pruefschaerfe.GetWert()};
}

// The article's size run; false when the article or its run is unknown.
bool Groessengang(const TIntTrio& prodId, TZEV_Artikel& artikel, TZEV_Intv100_Sortiment_ZEV_GG& gg) {
    if (!TZEV_ArtikelDienst::Artikel_4_ProdId(prodId, artikel)) return false;
    // An article without a size run counts as found, and gg stays as initialised.
    if (artikel.Gg.trimmed().isEmpty()) return true;
    QString bezeichnung;
    return GGTab_Glob().GetZEV_GG(artikel.Gg, bezeichnung, gg);
}

// Proposals of the search dialog; the data of a proposal is its article.
class TArtikelQuelle : public TACSource {
public:
    QList<TACVorschlag> Vorschlaege(const QString& text) const override {
        // The hits are kept in a member because each proposal carries a pointer to its article.
        // Every new search replaces them.
        FTreffer = TZEV_ArtikelDienst::Suchen(text);
        QList<TACVorschlag> v;
        for (TZEV_Artikel& a : FTreffer) v.append({a.ArtNr, a.Bezeichnung, &a});
        return v;
    }

private:
    mutable QList<TZEV_Artikel> FTreffer;
};
}  // namespace

bool TZEV_ArtikelDienst::Artikel_4_ArtNr(const QString& eingabe, TZEV_Artikel& artikel) {
    const QString nr = ArtNrNormiert(eingabe);
    // An empty or overlong number fails before any file is opened.
    if (nr.isEmpty() || nr.size() > TAAFile::CArtNrLaenge) return false;
    TAAFile aa;
    aa.Open(254);
    aa.ClearBuffer();
    aa.SetIndex(aa.IndexPrimaer);
    aa.ArtNr.SetKeyWert(nr);
    if (!aa.Get_eq()) return false;
    artikel = AusPuffer(aa);
    return true;
}

bool TZEV_ArtikelDienst::Artikel_4_ProdId(const TIntTrio& prodId, TZEV_Artikel& artikel) {
    if (prodId.IsEmpty()) return false;
    TAAFile aa;
    aa.Open(254);
    aa.ClearBuffer();
    aa.SetIndex(aa.IndexProduktId);
    aa.ProduktId.SetKeyWert(prodId);
    if (!aa.Get_eq()) return false;
    artikel = AusPuffer(aa);
    return true;
}

QString TZEV_ArtikelDienst::ArtNr_4_ProdId(const TIntTrio& prodId) {
    TZEV_Artikel a;
    return Artikel_4_ProdId(prodId, a) ? a.ArtNr : QString();
}

int TZEV_ArtikelDienst::GetGGIndex4ProdIdKassenGroesse(const TIntTrio& prodId, qint32 kassenGr) {
    TZEV_Artikel a;
    TZEV_Intv100_Sortiment_ZEV_GG gg;
    gg.Init();
    if (!Groessengang(prodId, a, gg)) return -1;
    // Without a size run, only till size 0 maps to an index, index 0; any other size gives -1.
    if (a.Gg.trimmed().isEmpty()) return kassenGr == 0 ? 0 : -1;
    return gg.Index4KassenGroesse(kassenGr);
}

bool TZEV_ArtikelDienst::GetKassenGroesse4ProdIdGGIndex(const TIntTrio& prodId, int index, qint32& kassenGr) {
    TZEV_Artikel a;
    TZEV_Intv100_Sortiment_ZEV_GG gg;
    gg.Init();
    if (!Groessengang(prodId, a, gg)) return false;
    if (a.Gg.trimmed().isEmpty()) {
        kassenGr = 0;
        return index == 0;
    }
    // The index must lie within the slots and point to a slot whose till size is not 0.
    if (index < 0 || index >= CGGMaxSlots || gg.Slots[size_t(index)].KassenGr == 0) return false;
    kassenGr = gg.Slots[size_t(index)].KassenGr;
    return true;
}

qint32 TZEV_ArtikelDienst::Pruefschaerfe_4_Prodid(const TIntTrio& prodId) {
    TZEV_Artikel a;
    // -1 marks an unknown product.
    return Artikel_4_ProdId(prodId, a) ? a.Pruefschaerfe : -1;
}

QList<TZEV_Artikel> TZEV_ArtikelDienst::Suchen(const QString& text, int max) {
    QList<TZEV_Artikel> treffer;
    const QString nr = ArtNrNormiert(text);
    if (nr.isEmpty() || max <= 0) return treffer;
    TAAFile aa;
    aa.Open(254);
    aa.ClearBuffer();
    aa.SetIndex(aa.IndexPrimaer);
    aa.ArtNr.SetKeyWert(nr);
    // A prefix scan from the typed number: "12" finds "12", "120" and "1234" and stops at the
    // first number without that prefix or at max.
    for (bool ok = aa.Get_ge(); ok && treffer.size() < max && aa.ArtNr.GetWert().startsWith(nr); ok = aa.Get_next())
        treffer << AusPuffer(aa);
    // A designation is searched only for a text with letters or blanks: a
    // number typed in full never scans the whole table.
    bool nurZiffern = true;
    for (QChar c : nr) nurZiffern = nurZiffern && c.isDigit();
    if (nurZiffern) return treffer;
    const QString gesucht = text.trimmed();
    aa.ClearBuffer();
    // A full scan by designation, ignoring case. Hits already found by number prefix are skipped,
    // so no article appears twice.
    for (bool ok = aa.Get_first(); ok && treffer.size() < max; ok = aa.Get_next()) {
        if (!aa.Bezeichnung.GetWert().contains(gesucht, Qt::CaseInsensitive)) continue;
        if (aa.ArtNr.GetWert().startsWith(nr)) continue;  // already found by its number
        treffer << AusPuffer(aa);
    }
    return treffer;
}

bool TZEV_ArtikelDienst::ArtikelSuchen(QWidget* parent, const QString& startText, QString& artNr) {
    TArtikelQuelle quelle;
    TAutoCompleteDlg dlg(quelle, startText, 128, -1, -1, 420, 400, 0, parent);
    dlg.setWindowTitle(QStringLiteral("Artikelsuche"));
    bool gewaehlt = false;
    dlg.ACDlg_CompleteSelected = [&](const QList<void*>& daten) {
        // A choice without data leaves artNr unchanged, and the result stays false.
        if (daten.isEmpty() || !daten.first()) return;
        artNr = static_cast<const TZEV_Artikel*>(daten.first())->ArtNr;
        gewaehlt = true;
    };
    dlg.ShowModal();
    return gewaehlt;
}
