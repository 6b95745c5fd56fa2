/*
 * Converts between a size-run record and the editable slot rows of the first page, checks the rows
 * and builds the record to post. Rows hold long, short and till size as text. KassenGroesse is the
 * one rule for a valid till size and is used by the check, the duplicate test and the builder
 * alike, so a row counts as filled only up to the first one without a positive till size.
 */
#include "TGGAnlage.h"

namespace TGGAnlage {

int MaxGGCount(int sortbrei, const TZEV_Intv100_Sortiment_ZEV_GG* gg) {
    // SORTBREI 0 gives 1, and a run whose last used slot index is 11 (Max 11) still offers 12
    // slots even when SORTBREI is smaller.
    const int n = qBound(1, sortbrei, CGGMaxSlots);
    return gg && gg->Max >= 0 ? qMax(n, gg->Max + 1) : n;
}

TAnlageFelder Leer(int anzahl) {
    TAnlageFelder f(anzahl);
    for (int i = 0; i < anzahl; ++i) f[i].Index = i;
    return f;
}

TAnlageFelder AusSatz(const TZEV_Intv100_Sortiment_ZEV_GG& gg, int anzahl) {
    TAnlageFelder f = Leer(anzahl);
    for (int i = 0; i < anzahl && i < CGGMaxSlots; ++i) {
        const TZEV_GG_Slot& s = gg.Slots[size_t(i)];
        f[i].LangBez = s.LangBez;
        f[i].KurzBez = s.KurzBez;
        f[i].KassenBez = s.KassenGr != 0 ? QString::number(s.KassenGr) : QString();
    }
    return f;
}

std::optional<int> KassenGroesse(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n > 0 ? std::optional<int>(n) : std::nullopt;
}

namespace {
bool Etwas(const TAnlageFeld& f) {
    return !f.LangBez.trimmed().isEmpty() || !f.KurzBez.trimmed().isEmpty() || !f.KassenBez.trimmed().isEmpty();
}
// The first cell of the slot that lacks its value.
TGridKind ErsteLuecke(const TAnlageFeld& f) {
    if (f.LangBez.trimmed().isEmpty()) return TGridKind::gkLang;
    if (f.KurzBez.trimmed().isEmpty()) return TGridKind::gkKurz;
    return TGridKind::gkKasse;
}
}  // namespace

std::optional<TGGPruefFehler> PruefeGroessen(const TAnlageFelder& felder) {
    const int n = int(felder.size());
    bool irgendwas = false;
    for (const TAnlageFeld& f : felder) irgendwas = irgendwas || Etwas(f);
    if (!irgendwas) return TGGPruefFehler{1022, {}, -1, TGridKind::gkLang};
    for (int i = 0; i < n; ++i) {
        const TAnlageFeld& f = felder[i];
        if (Etwas(f) && (f.LangBez.trimmed().isEmpty() || f.KurzBez.trimmed().isEmpty() || !KassenGroesse(f.KassenBez)))
            return TGGPruefFehler{1010, {QString::number(i + 1)}, i, ErsteLuecke(f)};
    }
    // Both loops stop at the first slot without a valid till size, so only the leading filled
    // slots are compared; "5" and "05" both yield 5 and the later slot is reported.
    for (int i = 0; i < n && KassenGroesse(felder[i].KassenBez); ++i)
        for (int j = i + 1; j < n && KassenGroesse(felder[j].KassenBez); ++j)
            if (*KassenGroesse(felder[i].KassenBez) == *KassenGroesse(felder[j].KassenBez))
                return TGGPruefFehler{1011, {felder[j].KassenBez.trimmed()}, j, TGridKind::gkKasse};
    bool gesehen = false;
    // Walking from the end, a slot without a till size that lies above a later slot with one is a
    // gap: with till sizes in slots 1 and 3 only, slot 2 is reported.
    for (int i = n - 1; i >= 0; --i) {
        const bool hat = KassenGroesse(felder[i].KassenBez).has_value();
        if (hat) gesehen = true;
        else if (gesehen) return TGGPruefFehler{1004, {QString::number(i + 1)}, i, ErsteLuecke(felder[i])};
    }
    return std::nullopt;
}

TZEV_Intv100_Sortiment_ZEV_GG BaueSatz(const QString& name, const TAnlageFelder& felder) {
    TZEV_Intv100_Sortiment_ZEV_GG gg;
    gg.Init();
    gg.Name = name;
    for (int i = 0; i < felder.size() && i < CGGMaxSlots; ++i) {
        const std::optional<int> kasse = KassenGroesse(felder[i].KassenBez);
        // Slots after the first one without a valid till size are not copied into the record.
        if (!kasse) break;
        gg.Slots[size_t(i)] = {felder[i].KurzBez.trimmed(), felder[i].LangBez.trimmed(), *kasse};
    }
    gg.MinMax_Bestimmen();
    return gg;
}

QString LinksAuffuellen(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? t : t.rightJustified(3, QLatin1Char('0'));
}

QString RechtsAuffuellen(const QString& text) { return text.leftJustified(3, QLatin1Char(' ')); }

}  // namespace TGGAnlage
