/*
 * Serialises the till's function pages as a page count, a button count per page and one key per
 * set button field, with one-based page and button numbers in the keys. WerteSchreiben skips
 * fields that are 0 or empty, and WerteLesen reads skipped fields back as 0 or empty, so a page
 * round-trips unchanged. The new pages are collected locally and assigned only after every page
 * was read.
 */
#include "TZEV_ACfg_Verk_FnktView.h"

namespace {
// Page 0 is stored as "Seite.1", and its button count lives under "Seite.1.Knoepfe".
QString Seite(int s) { return QStringLiteral("Seite.%1").arg(s + 1); }
QString Knopf(int s, int k, const char* feld) {
    return QStringLiteral("Seite.%1.Knopf.%2.%3").arg(s + 1).arg(k + 1).arg(QLatin1String(feld));
}
}  // namespace

// Only FnktTyp is set; ZM and all parameter fields keep their empty defaults.
TZEV_Verk_Fnkt_ZM TZEV_Verk_Fnkt_ZM::CreateForFnkt(int fnktTyp) {
    TZEV_Verk_Fnkt_ZM z;
    z.FnktTyp = quint8(fnktTyp);
    return z;
}

TZEV_Verk_Fnkt_ZM TZEV_Verk_Fnkt_ZM::CreateForZM(int zm) {
    TZEV_Verk_Fnkt_ZM z;
    z.ZM = quint8(zm);
    return z;
}

QString TZEV_ACfg_Verk_FnktView::WertText() const {
    if (FSeiten.isEmpty()) return QStringLiteral("keine Seiten");
    int belegt = 0;
    for (const auto& seite : FSeiten)
        for (const auto& k : seite) belegt += k.Defined() ? 1 : 0;
    const QString seiten = FSeiten.size() == 1 ? QStringLiteral("1 Seite") : QStringLiteral("%1 Seiten").arg(FSeiten.size());
    const QString knoepfe = belegt == 1 ? QStringLiteral("1 Knopf belegt") : QStringLiteral("%1 Knöpfe belegt").arg(belegt);
    return seiten + QStringLiteral(", ") + knoepfe;
}

void TZEV_ACfg_Verk_FnktView::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetInt(QStringLiteral("Seiten"), FSeiten.size());
    for (int s = 0; s < FSeiten.size(); ++s) {
        const TZEV_Verk_FnktSeite& seite = FSeiten[s];
        w.SetInt(Seite(s) + QStringLiteral(".Knoepfe"), seite.size());
        for (int k = 0; k < seite.size(); ++k) {
            const TZEV_Verk_Fnkt_ZM& z = seite[k];
            // The button count is written for every page, so a button with nothing set still keeps
            // its slot even though it gets no field keys.
            if (z.FnktTyp) w.SetInt(Knopf(s, k, "Fnkt"), z.FnktTyp);
            if (z.ZM) w.SetInt(Knopf(s, k, "ZM"), z.ZM);
            if (!z.Warengruppe.isEmpty()) w.SetString(Knopf(s, k, "Wgn"), z.Warengruppe);
            if (!z.KNrTyp.IsNull()) w.SetIntPair(Knopf(s, k, "KNrTyp"), z.KNrTyp);
            if (!z.Leistungsart.IsEmpty()) w.SetIntTrio(Knopf(s, k, "Lar"), z.Leistungsart);
            if (z.Filiale) w.SetInt(Knopf(s, k, "Fil"), z.Filiale);
            if (z.BelTyp) w.SetInt(Knopf(s, k, "BelTyp"), z.BelTyp);
        }
    }
}

void TZEV_ACfg_Verk_FnktView::WerteLesen(const TZEV_ACfgWerte& w, int) {
    const int seiten = w.GetAnzahl(QStringLiteral("Seiten"), 100);
    QList<TZEV_Verk_FnktSeite> neu;
    for (int s = 0; s < seiten; ++s) {
        const int knoepfe = w.GetAnzahl(Seite(s) + QStringLiteral(".Knoepfe"), 1000);
        TZEV_Verk_FnktSeite seite;
        for (int k = 0; k < knoepfe; ++k) {
            TZEV_Verk_Fnkt_ZM z;
            // FnktTyp, ZM and BelTyp are read within 0 to 255 and Filiale within 0 to 32767,
            // matching the widths of their fields, with 0 standing for a skipped key.
            z.FnktTyp = quint8(w.GetInt(Knopf(s, k, "Fnkt"), 0, 0, 255));
            z.ZM = quint8(w.GetInt(Knopf(s, k, "ZM"), 0, 0, 255));
            z.Warengruppe = w.GetString(Knopf(s, k, "Wgn"));
            z.KNrTyp = w.GetIntPair(Knopf(s, k, "KNrTyp"));
            z.Leistungsart = w.GetIntTrio(Knopf(s, k, "Lar"));
            z.Filiale = qint16(w.GetInt(Knopf(s, k, "Fil"), 0, 0, 32767));
            z.BelTyp = quint8(w.GetInt(Knopf(s, k, "BelTyp"), 0, 0, 255));
            seite << z;
        }
        neu << seite;
    }
    FSeiten = neu;
}
