/*
 * Builds an in-memory index of configurators, ACfg types and parameters, and searches it. Each
 * entry is stored together with its folded word lists, one list per text with the caption first,
 * so a search only has to fold its own text. Suche keeps an entry only when every query word turns
 * up in one of its texts, ranks it by its worst word, and sorts the hits by group, then rank, then
 * caption. TXKSuchQuelle turns the hits into dialog proposals whose data points into the index, so
 * the index must stay alive while the proposals are in use.
 */
#include "TXKSuchIndex.h"

#include "host/TQLNProgramm.h"
#include "host/TQLN_Parm_Katalog.h"
#include "host/acfg/TZEV_ACfg_Registry.h"

#include <algorithm>

namespace {
// Every character that is not a letter or digit ends a word, and runs of separators yield no empty
// words: "a--b " gives "a" and "b".
QStringList Woerter(const QString& gefaltet) {
    QStringList w;
    QString wort;
    for (const QChar c : gefaltet) {
        if (c.isLetterOrNumber()) {
            wort += c;
        } else if (!wort.isEmpty()) {
            w << wort;
            wort.clear();
        }
    }
    if (!wort.isEmpty()) w << wort;
    return w;
}

// 0 a whole word, 1 a word's beginning, 2 inside a word; -1 nowhere.
int WortRang(const QStringList& woerter, const QString& gesucht) {
    int best = -1;
    for (const QString& w : woerter) {
        // Searching "gro" ranks "gro" 0, "groesse" 1 and "vergroessern" 2.
        const int r = w == gesucht ? 0 : w.startsWith(gesucht) ? 1 : w.contains(gesucht) ? 2 : -1;
        if (r >= 0 && (best < 0 || r < best)) best = r;
        // Nothing beats a whole word, so the remaining words need not be checked.
        if (best == 0) break;
    }
    return best;
}
}  // namespace

QString TXKSuchIndex::Falte(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    // Lowering comes first so that "Ä" also lands on the 'ä' case and becomes "ae".
    for (const QChar c : text.toLower()) {
        switch (c.unicode()) {
            case u'ä':
                out += QStringLiteral("ae");
                break;
            case u'ö':
                out += QStringLiteral("oe");
                break;
            case u'ü':
                out += QStringLiteral("ue");
                break;
            case u'ß':
                out += QStringLiteral("ss");
                break;
            default:
                if (c.unicode() < 128) {
                    out += c;
                } else {
                    // "é" -> "e": the base letter without its marks
                    for (const QChar d : QString(c).normalized(QString::NormalizationForm_D))
                        if (d.category() != QChar::Mark_NonSpacing) out += d;
                }
        }
    }
    return out;
}

QString TXKSuchIndex::GruppenText(TXKSuchGruppe gruppe) {
    switch (gruppe) {
        case TXKSuchGruppe::ACfgTyp:
            return QStringLiteral("Einstellung je Rechner");
        case TXKSuchGruppe::Parameter:
            return QStringLiteral("Programmparameter");
        case TXKSuchGruppe::Konfigurator:
            break;
    }
    return QStringLiteral("Konfigurator");
}

void TXKSuchIndex::Hinzufuegen(const TXKSuchEintrag& eintrag) {
    FEintraege << eintrag;
    QList<QStringList> w;
    // The caption's list is always pushed first, so FWoerter[i][0] is the caption; Suche relies on
    // this when it weights t == 0.
    w << Woerter(Falte(eintrag.Caption));
    for (const QString& t : eintrag.Texte) w << Woerter(Falte(t));
    FWoerter << w;
}

void TXKSuchIndex::Konfiguratoren(const QList<TXKKatalogEintrag>& eintraege) {
    for (const TXKKatalogEintrag& e : eintraege)
        Hinzufuegen({TXKSuchGruppe::Konfigurator, e.Id, e.Caption, {e.Beschreibung, e.Schlagworte, e.Id}});
}

void TXKSuchIndex::ACfgTypen(const TZEV_ACfg_TypKatalog& katalog) {
    const auto& registriert = TZEV_ACfg_Registry::Registrierungen().Typen;
    for (const TZEV_ACfgType_Erw typ : katalog.Typen()) {
        const TZEV_ACfg_TypEintrag* e = katalog.Eintrag(typ);
        // Entries missing from the catalogue, blank captions and types absent from the registry
        // are left out of the index.
        if (!e || e->Caption.trimmed().isEmpty() || !registriert.contains(typ)) continue;
        Hinzufuegen({TXKSuchGruppe::ACfgTyp, QString::number(typ), e->Caption, {e->Beschreibung, e->Schlagworte}});
    }
}

void TXKSuchIndex::Parameter(int rtyp) {
    const auto& parms = TQLN_Parm_Katalog::Daten().Parms;
    QList<const TQLN_Parm_Def*> liste;
    for (const TQLN_Parm_Def& d : parms)
        if (TQLNProgramm::RTypInSet(TRTyp_Erw(rtyp), d.RTypen)) liste << &d;
    // the catalogue's hash has no order: by id, so that equal ranks list alike every time
    std::sort(liste.begin(), liste.end(), [](const auto* a, const auto* b) { return a->Kennung < b->Kennung; });
    for (const TQLN_Parm_Def* d : liste) Hinzufuegen({TXKSuchGruppe::Parameter, d->Kennung, d->Bezeichnung, {d->Kennung, d->Hilfe}});
}

QList<TXKSuchTreffer> TXKSuchIndex::Suche(const QString& text) const {
    // The query is split and folded the same way as the indexed texts, so "Größe" and "groesse"
    // compare equal.
    const QStringList gesucht = Woerter(Falte(text));
    QList<TXKSuchTreffer> treffer;
    if (gesucht.isEmpty()) return treffer;
    for (int i = 0; i < FEintraege.size(); ++i) {
        int rang = 0;
        for (const QString& g : gesucht) {
            int best = -1;
            for (int t = 0; t < FWoerter[i].size(); ++t) {
                const int r = WortRang(FWoerter[i][t], g);
                if (r < 0) continue;
                // The weights run: whole word in the caption 0, in another text 1, word beginning
                // in the caption 2, elsewhere 3, inside a word in the caption 4, elsewhere 5.
                const int gewichtet = r * 2 + (t == 0 ? 0 : 1);  // the caption first
                if (best < 0 || gewichtet < best) best = gewichtet;
            }
            // A single query word found nowhere drops the whole entry.
            if (best < 0) {
                rang = -1;
                break;
            }
            // For the query "gro farb", a caption beginning "gro…" (2) plus the whole word "farb"
            // in the description (1) gives the entry rank 2.
            rang = std::max(rang, best);  // an entry is as good as its worst word
        }
        if (rang >= 0) treffer.append({i, rang});
    }
    // The comparison ranks first by the group's enum value (configurators, then ACfg types, then
    // parameters), then by rank, then by caption ignoring case; equal hits keep the order in which
    // they were added.
    std::stable_sort(treffer.begin(), treffer.end(), [this](const TXKSuchTreffer& a, const TXKSuchTreffer& b) {
        const TXKSuchEintrag& ea = FEintraege[a.Eintrag];
        const TXKSuchEintrag& eb = FEintraege[b.Eintrag];
        if (ea.Gruppe != eb.Gruppe) return ea.Gruppe < eb.Gruppe;
        if (a.Rang != b.Rang) return a.Rang < b.Rang;
        return ea.Caption.compare(eb.Caption, Qt::CaseInsensitive) < 0;
    });
    return treffer;
}

QList<TACVorschlag> TXKSuchQuelle::Vorschlaege(const QString& text) const {
    QList<TACVorschlag> out;
    for (const TXKSuchTreffer& t : FIndex.Suche(text)) {
        const TXKSuchEintrag& e = FIndex.Eintrag(t.Eintrag);
        // configurators come first and need no word; the others say what they are
        QString hinweis;
        // Configurators get no hint, ACfg types get their group's text, and parameters get the
        // group's text followed by their id.
        if (e.Gruppe == TXKSuchGruppe::ACfgTyp) hinweis = TXKSuchIndex::GruppenText(e.Gruppe);
        if (e.Gruppe == TXKSuchGruppe::Parameter)
            hinweis = TXKSuchIndex::GruppenText(e.Gruppe) + QLatin1Char(' ') + e.Schluessel;
        // the data pointer is only read while the index lives (the dialog's run)
        out.append({e.Caption, hinweis, const_cast<TXKSuchEintrag*>(&e)});
    }
    return out;
}
