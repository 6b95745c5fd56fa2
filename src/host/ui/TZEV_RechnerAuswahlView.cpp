/*
 * Shows the register's computers as a checkable list under an "Alle Rechner" box. Laden reads the
 * register into FRechner, sorted by number. Fuellen rebuilds the list from FRechner, leaves out
 * FIgnoreRnr and keeps the checks of numbers that were checked before. The box and the items keep
 * each other in step: a click on the box sets every item while the list's signals are blocked, and
 * an item change recomputes the box while the box's signals are blocked, so neither handler sets
 * off the other.
 */
#include "TZEV_RechnerAuswahlView.h"

#include "host/TQLNInfo.h"
#include "host/TRVRTab.h"

#include <QCheckBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

TZEV_RechnerAuswahlView::TZEV_RechnerAuswahlView(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FAlle = new QCheckBox(QStringLiteral("Alle Rechner"), this);
    FAlle->setTristate(false);
    FListe = new QListWidget(this);
    l->addWidget(FAlle);
    l->addWidget(FListe);
    // clicked comes only from user clicks, not from setChecked, so the item handler's updates of
    // the box never reach AlleGeaendert.
    connect(FAlle, &QCheckBox::clicked, this, [this] { AlleGeaendert(); });
    connect(FListe, &QListWidget::itemChanged, this, [this] {
        const QList<int> sel = SelRNr_Get();
        const QSignalBlocker b(FAlle);
        // The box is checked only when the list has items and every one of them is checked; for
        // example, 3 checked of 4 offered leaves it clear, and an empty list also leaves it clear.
        FAlle->setChecked(!sel.isEmpty() && sel.size() == FListe->count());
    });
}

void TZEV_RechnerAuswahlView::Laden() {
    // Cleared before the read, so a failing read leaves only the entries read before the failure,
    // never those of an earlier load.
    FRechner.clear();
    try {
        const TRVRTab tab;
        for (int i = 0; i < tab.GetUmfangCount(); ++i) {
            const TRVRInfoUmfang& u = tab.GetUmfang(i);
            FRechner.append({u.RNr, TRVRTab::RechnerText(u.RNr, u.Name, u.RTyp)});
        }
        // Sorting by number makes the list order ascending, which SelRNr_Get and Angeboten rely on
        // for their ascending results.
        std::sort(FRechner.begin(), FRechner.end(), [](const TEintrag& a, const TEintrag& b) { return a.RNr < b.RNr; });
    } catch (const std::exception& e) {
        // The failure is registered and Fuellen still runs, so the list shows whatever was read.
        TQLNInfo::RegisterException(QStringLiteral("TZEV_RechnerAuswahlView.Laden"), e, true);
    }
    Fuellen();
}

void TZEV_RechnerAuswahlView::Fuellen() {
    // The checks are read before clearing, so a reload keeps them; a number that is now missing or
    // ignored drops out of the selection.
    const QList<int> vorher = SelRNr_Get();
    // Blocks itemChanged while the list is rebuilt, so the all-box handler does not run once for
    // each item added.
    const QSignalBlocker b(FListe);
    FListe->clear();
    for (const TEintrag& e : FRechner) {
        // FIgnoreRnr starts at 0, so no entry is skipped unless it has number 0 or a number was
        // set through IgnoreRnr_Set.
        if (e.RNr == FIgnoreRnr) continue;
        auto* item = new QListWidgetItem(e.Text, FListe);
        // The number kept in UserRole is what SelRNr_Get, Angeboten and SelRNr_Set read back.
        item->setData(Qt::UserRole, e.RNr);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(vorher.contains(e.RNr) ? Qt::Checked : Qt::Unchecked);
    }
}

// Rebuilding drops the ignored computer's item, and its check is lost with it.
void TZEV_RechnerAuswahlView::IgnoreRnr_Set(int rnr) {
    FIgnoreRnr = rnr;
    Fuellen();
}

QList<int> TZEV_RechnerAuswahlView::SelRNr_Get() const {
    QList<int> out;
    for (int i = 0; i < FListe->count(); ++i)
        if (FListe->item(i)->checkState() == Qt::Checked) out.append(FListe->item(i)->data(Qt::UserRole).toInt());
    return out;
}

QList<int> TZEV_RechnerAuswahlView::Angeboten() const {
    QList<int> out;
    for (int i = 0; i < FListe->count(); ++i) out.append(FListe->item(i)->data(Qt::UserRole).toInt());
    return out;
}

// Not blocked: each item emits itemChanged, so the all-box follows. Numbers that are not offered
// are ignored, and offered numbers missing from rnrs are unchecked.
void TZEV_RechnerAuswahlView::SelRNr_Set(const QList<int>& rnrs) {
    for (int i = 0; i < FListe->count(); ++i)
        FListe->item(i)->setCheckState(rnrs.contains(FListe->item(i)->data(Qt::UserRole).toInt()) ? Qt::Checked
                                                                                                  : Qt::Unchecked);
}

void TZEV_RechnerAuswahlView::AlleGeaendert() {
    const bool an = FAlle->isChecked();
    const QSignalBlocker b(FListe);
    for (int i = 0; i < FListe->count(); ++i) FListe->item(i)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
}
