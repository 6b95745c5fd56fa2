/*
 * Shows goods groups as a two-level check tree: one top node per main group, with the goods groups
 * as checkable leaves, and auto-tristate parents that follow their leaves. Laden rebuilds the tree
 * for a given set. SelWG_Set ticks leaves by goods-group key and adds a separate node for keys it
 * cannot find, and SelWG_Get returns the ticked keys in load order. Item data roles carry the keys
 * and the order. AuswahlGeaendert fires on check changes in column 0, while Laden and SelWG_Set
 * block signals during their bulk changes.
 */
#include "TZEV_WGAuswahlView.h"

#include "host/managers/TWGNMani.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {
// Item data: the goods-group key of a leaf, its position in number order.
constexpr int CRolleWGN = Qt::UserRole;
// The leaf's position in the list that TWGNMani::Warengruppen returned; SelWG_Get sorts by it.
constexpr int CRolleOrdnung = Qt::UserRole + 1;
// The main-group key of a top node, left empty for the two nodes that have none.
constexpr int CRolleHG = Qt::UserRole + 2;
// Hash key for the node that collects goods groups whose main group is not among the listed ones;
// it is never shown as item text.
const QString COhneHG = QStringLiteral("\x01ohne");  // no main-group key looks like this
}  // namespace

TZEV_WGAuswahlView::TZEV_WGAuswahlView(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    FBaum = new QTreeWidget(this);
    FBaum->setObjectName(QStringLiteral("tvWarengruppen"));
    FBaum->setHeaderLabels({QStringLiteral("Warengruppe"), QStringLiteral("Bezeichnung")});
    FBaum->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FBaum->setRootIsDecorated(true);
    lay->addWidget(FBaum, 1);
    FLeer = new QLabel(QStringLiteral("Es sind keine Warengruppen angelegt."), this);
    FLeer->setVisible(false);
    lay->addWidget(FLeer);
    // Check changes arrive as itemChanged on column 0; changes in other columns are ignored.
    connect(FBaum, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int spalte) {
        if (spalte == 0) Q_EMIT AuswahlGeaendert();
    });
}

QTreeWidgetItem* TZEV_WGAuswahlView::Knoten(const QString& text, const QString& hg) {
    auto* k = new QTreeWidgetItem(FBaum, {text});
    // Auto-tristate lets the node show checked, unchecked or partial from its leaves, and ticking
    // the node ticks all its leaves.
    k->setFlags(k->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    k->setData(0, CRolleHG, hg);
    return k;
}

void TZEV_WGAuswahlView::Laden(const QString& wgs) {
    // Signals are blocked during the rebuild so that the many check changes do not each emit;
    // Laden itself emits nothing.
    const QSignalBlocker blocker(FBaum);
    FWgs = wgs;
    FBaum->clear();
    // clear() deleted the unknown-groups node along with everything else, so the pointer is reset.
    FUnbekannt = nullptr;
    const QList<TWGNEintrag> gruppen = TWGNMani::Warengruppen(wgs);
    QHash<QString, QTreeWidgetItem*> knoten;
    // Every main group gets a node first, in the order returned; empty nodes are dropped further
    // down.
    for (const auto& [hg, bez] : TWGNMani::GetHGKennungUndBezeichnung()) {
        auto* k = Knoten(hg, hg);
        k->setText(1, bez);
        knoten.insert(hg, k);
    }
    for (int i = 0; i < gruppen.size(); ++i) {
        const TWGNEintrag& g = gruppen[i];
        QTreeWidgetItem* k = knoten.value(g.Hg);
        // A goods group whose main group is not listed goes under a single "Ohne Hauptgruppe"
        // node, created when first needed.
        if (!k) {
            k = knoten.value(COhneHG);
            if (!k) knoten.insert(COhneHG, k = Knoten(QStringLiteral("Ohne Hauptgruppe"), QString()));
        }
        auto* blatt = new QTreeWidgetItem(k, {g.Wgn, g.Bezeichnung});
        blatt->setFlags(blatt->flags() | Qt::ItemIsUserCheckable);
        blatt->setCheckState(0, Qt::Unchecked);
        blatt->setData(0, CRolleWGN, g.Wgn);
        blatt->setData(0, CRolleOrdnung, i);
    }
    // Main groups without goods groups offer nothing to choose.
    for (int i = FBaum->topLevelItemCount() - 1; i >= 0; --i)
        if (FBaum->topLevelItem(i)->childCount() == 0) delete FBaum->takeTopLevelItem(i);
    // The top nodes get a check state only now so that their check box is shown; the leaves are
    // already unchecked, so nothing changes below them.
    for (int i = 0; i < FBaum->topLevelItemCount(); ++i) FBaum->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    FBaum->expandAll();
    // The empty notice shows only when the set has no goods groups at all.
    FLeer->setVisible(gruppen.isEmpty());
}

QTreeWidgetItem* TZEV_WGAuswahlView::WGEintrag(const QString& wgn) const {
    for (int i = 0; i < FBaum->topLevelItemCount(); ++i) {
        QTreeWidgetItem* k = FBaum->topLevelItem(i);
        for (int j = 0; j < k->childCount(); ++j)
            if (k->child(j)->data(0, CRolleWGN).toString() == wgn) return k->child(j);
    }
    return nullptr;
}

QTreeWidgetItem* TZEV_WGAuswahlView::HGEintrag(const QString& hg) const {
    for (int i = 0; i < FBaum->topLevelItemCount(); ++i)
        if (FBaum->topLevelItem(i) != FUnbekannt && FBaum->topLevelItem(i)->data(0, CRolleHG).toString() == hg)
            return FBaum->topLevelItem(i);
    return nullptr;
}

void TZEV_WGAuswahlView::UnbekannteEntfernen() {
    if (!FUnbekannt) return;
    delete FUnbekannt;
    FUnbekannt = nullptr;
}

QStringList TZEV_WGAuswahlView::SelWG_Set(const QStringList& wgs) {
    QStringList unbekannt;
    {
        const QSignalBlocker blocker(FBaum);
        // The previous unknown node is dropped first, so unknown keys from an earlier call do not
        // remain.
        UnbekannteEntfernen();
        for (int i = 0; i < FBaum->topLevelItemCount(); ++i) {
            QTreeWidgetItem* k = FBaum->topLevelItem(i);
            for (int j = 0; j < k->childCount(); ++j)
                k->child(j)->setCheckState(0, wgs.contains(k->child(j)->data(0, CRolleWGN).toString())
                                                  ? Qt::Checked
                                                  : Qt::Unchecked);
        }
        for (const QString& w : wgs)
            if (!w.isEmpty() && !WGEintrag(w) && !unbekannt.contains(w)) unbekannt << w;
        if (!unbekannt.isEmpty()) {
            FUnbekannt = Knoten(QStringLiteral("Nicht mehr vorhandene Warengruppen"), QString());
            for (const QString& w : unbekannt) {
                auto* blatt = new QTreeWidgetItem(FUnbekannt, {w});
                blatt->setFlags(blatt->flags() | Qt::ItemIsUserCheckable);
                blatt->setCheckState(0, Qt::Checked);
                blatt->setData(0, CRolleWGN, w);
                // Unknown entries sort after all loaded ones in SelWG_Get, and the stable sort
                // keeps them in their input order.
                blatt->setData(0, CRolleOrdnung, std::numeric_limits<int>::max());
            }
            FUnbekannt->setExpanded(true);
        }
    }
    // One emit covers the whole change and happens after the blocker has gone out of scope.
    Q_EMIT AuswahlGeaendert();
    return unbekannt;
}

QStringList TZEV_WGAuswahlView::SelWG_Get() const {
    QList<std::pair<int, QString>> gewaehlt;
    for (int i = 0; i < FBaum->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* k = FBaum->topLevelItem(i);
        for (int j = 0; j < k->childCount(); ++j)
            if (k->child(j)->checkState(0) == Qt::Checked)
                gewaehlt.append({k->child(j)->data(0, CRolleOrdnung).toInt(), k->child(j)->data(0, CRolleWGN).toString()});
    }
    // The stable sort on load position returns keys in tree order, whatever order the caller
    // passed them in.
    std::stable_sort(gewaehlt.begin(), gewaehlt.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    for (const auto& g : gewaehlt) out << g.second;
    return out;
}
