/*
 * Shows one check box per client, sorted by number, with an "Alle Mandanten" box above the list.
 * FMandanten holds the entries in the same order as the rows, so row i is FMandanten[i]; every
 * getter and setter relies on that. FLaedt stops itemChanged from acting during bulk changes, and
 * AlleAbgleichen keeps the "Alle" box matching the rows.
 */
#include "TZEV_MandantAuswahlView.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

TZEV_MandantAuswahlView::TZEV_MandantAuswahlView(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FAlle = new QCheckBox(QStringLiteral("&Alle Mandanten"), this);
    FListe = new QListWidget(this);
    FLeer = new QLabel(QStringLiteral("Es sind keine Mandanten angelegt."), this);
    FLeer->setVisible(false);
    l->addWidget(FAlle);
    l->addWidget(FListe);
    l->addWidget(FLeer);
    setFocusProxy(FListe);
    // Bound to clicked, so only a user click on the box checks or clears every row, followed by
    // one change signal.
    connect(FAlle, &QCheckBox::clicked, this, [this](bool an) {
        FLaedt = true;
        for (int i = 0; i < FListe->count(); ++i) FListe->item(i)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
        FLaedt = false;
        Q_EMIT AuswahlGeaendert();
    });
    connect(FListe, &QListWidget::itemChanged, this, [this] {
        if (FLaedt) return;
        AlleAbgleichen();
        Q_EMIT AuswahlGeaendert();
    });
}

void TZEV_MandantAuswahlView::Laden(const QList<TMandantEintrag>& mandanten) {
    FLaedt = true;
    FMandanten = mandanten;
    // Sorting before filling keeps row order and FMandanten order the same.
    std::sort(FMandanten.begin(), FMandanten.end(),
              [](const TMandantEintrag& a, const TMandantEintrag& b) { return a.Nummer < b.Nummer; });
    FListe->clear();
    for (const TMandantEintrag& m : FMandanten) {
        auto* it = new QListWidgetItem(QStringLiteral("%1 - %2").arg(m.Nummer).arg(m.Name), FListe);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    if (FListe->count() > 0) FListe->setCurrentRow(0);
    const bool leer = FMandanten.isEmpty();
    FListe->setVisible(!leer);
    FAlle->setVisible(!leer);
    FLeer->setVisible(leer);
    AlleAbgleichen();
    FLaedt = false;
}

QList<int> TZEV_MandantAuswahlView::SelMand_Get() const {
    QList<int> out;
    for (int i = 0; i < FListe->count(); ++i)
        if (FListe->item(i)->checkState() == Qt::Checked) out.append(FMandanten[i].Nummer);
    return out;
}

QList<int> TZEV_MandantAuswahlView::SelMand_Set(const QList<int>& nummern) {
    // Starts with every given number and drops each shown one; removeAll also drops repeats. Given
    // {2, 9, 2} with clients 1 and 2 shown, the result is {9}.
    QList<int> fehlend = nummern;
    FLaedt = true;
    for (int i = 0; i < FListe->count(); ++i) {
        const bool an = nummern.contains(FMandanten[i].Nummer);
        fehlend.removeAll(FMandanten[i].Nummer);
        FListe->item(i)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    }
    FLaedt = false;
    AlleAbgleichen();
    Q_EMIT AuswahlGeaendert();
    return fehlend;
}

QList<TIntPair> TZEV_MandantAuswahlView::SelMandIds_Get() const {
    QList<TIntPair> out;
    for (int i = 0; i < FListe->count(); ++i)
        if (FListe->item(i)->checkState() == Qt::Checked) out.append(FMandanten[i].Id);
    return out;
}

// Each id is turned into its client number; ids with no shown client are returned, and the rest go
// through SelMand_Set.
QList<TIntPair> TZEV_MandantAuswahlView::SelMandIds_Set(const QList<TIntPair>& ids) {
    QList<int> nummern;
    QList<TIntPair> fehlend;
    for (const TIntPair& id : ids) {
        const auto it = std::find_if(FMandanten.cbegin(), FMandanten.cend(),
                                     [&](const TMandantEintrag& m) { return m.Id == id; });
        if (it == FMandanten.cend()) fehlend.append(id);
        else nummern.append(it->Nummer);
    }
    SelMand_Set(nummern);
    return fehlend;
}

bool TZEV_MandantAuswahlView::AlleGewaehlt() const {
    // An empty list never counts as all chosen, so the box stays unchecked.
    return FListe->count() > 0 && SelMand_Get().size() == FListe->count();
}

void TZEV_MandantAuswahlView::AlleAbgleichen() {
    // The box's signals are blocked while it is set to match the rows, so that setting it does not
    // count as a user choice.
    const QSignalBlocker b(FAlle);
    FAlle->setChecked(AlleGewaehlt());
}
