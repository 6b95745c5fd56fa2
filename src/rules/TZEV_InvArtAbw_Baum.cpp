/*
 * Builds a tree of groups and works out which rules take effect at each node. Laden hangs each
 * group under the nearest existing group that its number reduces to at a level boundary of the
 * hierarchy text. WirksameRegeln walks the tree from the root and passes each node's per-client
 * rule choice down to its children. It returns, per group number, the rules in effect with the
 * client positions they cover and whether they are inherited. InvArtAbwBaumVorrang orders list
 * rows by tag and inherited flag.
 */
#include "TZEV_InvArtAbw_Baum.h"

#include "host/ui/TVRList.h"

#include <QMap>
#include <QSet>
#include <algorithm>

void TZEV_InvArtAbw_WGBaum::Laden() {
    const QString wgs = TWGNMani::GetPrimWGSKennung();
    // Without an id the tree gets an empty hierarchy and no groups, leaving only the root.
    Laden(wgs.isEmpty() ? QString() : TWGNMani::GetWGSHierarchie(wgs),
          wgs.isEmpty() ? QList<TWGNEintrag>() : TWGNMani::Warengruppen(wgs));
}

QString TZEV_InvArtAbw_WGBaum::ElternNummer(const QString& wgn, const QString& hierarchie,
                                            const QSet<QString>& vorhanden) {
    // Level boundaries: positions where the hierarchy's level digit changes.
    QList<int> grenzen;
    // E.g. hierarchy "112333" gives the boundaries 2 and 3.
    for (int i = 1; i < hierarchie.size(); ++i)
        if (hierarchie[i] != hierarchie[i - 1]) grenzen << i;
    // The deepest boundary is tried first to find the nearest ancestor: with that hierarchy, wgn
    // "123456" tries "123000" and then "120000", and the first one present wins.
    for (int g = int(grenzen.size()) - 1; g >= 0; --g) {
        const int ab = grenzen[g];
        if (ab >= wgn.size()) continue;
        const QString kandidat = wgn.left(ab) + QString(wgn.size() - ab, QLatin1Char('0'));
        // A number that already ends in zeros equals its candidate and is skipped there; an empty
        // result puts the group under the root.
        if (kandidat != wgn && vorhanden.contains(kandidat)) return kandidat;
    }
    return {};
}

void TZEV_InvArtAbw_WGBaum::Laden(const QString& hierarchie, const QList<TWGNEintrag>& gruppen) {
    // Each Laden replaces the whole tree and the texts; the root carries an empty number.
    FBaum = std::make_unique<TZEV_Tree<QString>>(QString());
    FTexte.clear();
    QList<TWGNEintrag> sortiert = gruppen;
    std::sort(sortiert.begin(), sortiert.end(), [](const auto& a, const auto& b) { return a.Wgn < b.Wgn; });
    QSet<QString> vorhanden;
    // All numbers are collected before building, so ElternNummer only returns groups that will get
    // a node.
    for (const TWGNEintrag& g : sortiert)
        if (!g.Wgn.isEmpty()) vorhanden.insert(g.Wgn);
    QHash<QString, TZEV_TreeNode<QString>*> knoten;
    for (const TWGNEintrag& g : sortiert) {
        // Duplicate numbers get a text and a node only once, from the first entry after sorting;
        // empty numbers are skipped.
        if (g.Wgn.isEmpty() || knoten.contains(g.Wgn)) continue;
        FTexte.insert(g.Wgn, g.Wgn + QStringLiteral(" - ") + g.Bezeichnung);
        // parents sort before their children, so theirs is already there
        TZEV_TreeNode<QString>* eltern = knoten.value(ElternNummer(g.Wgn, hierarchie, vorhanden), FBaum->Root());
        knoten.insert(g.Wgn, eltern->AppendChild(g.Wgn));
    }
}

QString TZEV_InvArtAbw_WGBaum::Text(const QString& wgn) const {
    // The empty number is the root; an unknown number is shown as itself.
    return wgn.isEmpty() ? QStringLiteral("Alle Warengruppen") : FTexte.value(wgn, wgn);
}

namespace {
using TRegelMap = QMap<TZEV_InvArtAbwert_RegelArt_PlusZusatz, QVector<int>>;

bool AddRules(TZEV_TreeNode<QString>& knoten, const TRegelMap& eltern, const QList<TZEV_Inv_ArtAbwert_Regel_Base>& regeln,
              const QList<TIntPair>& mandanten, QHash<QString, TZEV_InvArtAbw_WGErgebnis>& ergebnis) {
    const QString& w = knoten.Data();
    const int n = int(mandanten.size());
    // Starting from the parent's map inherits its choices: per rule kind, one slot per client
    // position holds a rule index, or -1 for none.
    TRegelMap m = eltern;
    QSet<int> eigene;
    bool hatEigene = false;
    auto feld = [&](const TZEV_Inv_ArtAbwert_Regel_Base& r) -> QVector<int>& {
        QVector<int>& a = m[r.ArtPlusZusatz()];
        if (a.isEmpty()) a = QVector<int>(n, -1);
        return a;
    };
    auto vonW = [&](const TZEV_Inv_ArtAbwert_Regel_Base& r) {
        // At the root only rules without any group count; elsewhere, rules whose groups contain
        // this one.
        return w.isEmpty() ? r.Zuordnung.WGCount() == 0 : r.Zuordnung.ContainsWG(w);
    };
    // all-client rules first, so that a client rule of the same group beats them
    for (int i = 0; i < regeln.size(); ++i) {
        const auto& r = regeln[i];
        if (!vonW(r) || r.Zuordnung.MandCount() != 0) continue;
        hatEigene = true;
        eigene.insert(i);
        QVector<int>& a = feld(r);
        // A rule for all clients fills every slot and overwrites inherited choices; a later one of
        // the same kind overwrites an earlier one.
        std::fill(a.begin(), a.end(), i);
    }
    for (int i = 0; i < regeln.size(); ++i) {
        const auto& r = regeln[i];
        if (!vonW(r) || r.Zuordnung.MandCount() == 0) continue;
        for (int p = 0; p < n; ++p)
            if (r.IstZugeordnet(w, mandanten[p])) {
                hatEigene = true;
                eigene.insert(i);
                // A client rule overwrites only the slot of each client it is assigned to.
                feld(r)[p] = i;
            }
    }
    bool unten = false;
    for (TZEV_TreeNode<QString>* kind : knoten.Children())
        unten = AddRules(*kind, m, regeln, mandanten, ergebnis) || unten;
    TZEV_InvArtAbw_WGErgebnis& e = ergebnis[w];
    e.EigeneRegeln = hatEigene || unten;
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        QList<int> reihenfolge;  // rules in first-seen order
        QHash<int, QList<int>> positionen;
        // E.g. slots {3,-1,3,5} give rule 3 with positions 0 and 2, then rule 5 with position 3.
        for (int p = 0; p < it.value().size(); ++p) {
            const int r = it.value()[p];
            if (r < 0) continue;
            if (!positionen.contains(r)) reihenfolge << r;
            positionen[r] << p;
        }
        for (const int r : reihenfolge) e.Regeln << TZEV_InvArtAbw_WirksameRegel{r, positionen[r], !eigene.contains(r)};
    }
    return e.EigeneRegeln;
}
}  // namespace

QHash<QString, TZEV_InvArtAbw_WGErgebnis> WirksameRegeln(TZEV_TreeNode<QString>& wurzel,
                                                         const QList<TZEV_Inv_ArtAbwert_Regel_Base>& regeln,
                                                         const QList<TIntPair>& mandanten) {
    QHash<QString, TZEV_InvArtAbw_WGErgebnis> ergebnis;
    // Without clients the result is empty.
    if (!mandanten.isEmpty()) AddRules(wurzel, {}, regeln, mandanten, ergebnis);
    return ergebnis;
}

int InvArtAbwBaumVorrang(const TVRRow& a, const TVRRow& b, int spalteVererbt) {
    // A higher Tag sorts first, rows with Tag 0 are equal, and otherwise a row that is not
    // inherited comes before an inherited one.
    if (a.Tag != b.Tag) return a.Tag > b.Tag ? -1 : 1;
    if (a.Tag == 0) return 0;
    const bool va = a.Cells.value(spalteVererbt).toBool(), vb = b.Cells.value(spalteVererbt).toBool();
    return va == vb ? 0 : (va ? 1 : -1);
}
