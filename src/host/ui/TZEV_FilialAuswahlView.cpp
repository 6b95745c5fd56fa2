/*
 * Wraps the branch tree in a widget with an optional "Systemweit" check box above it. Checking the
 * box disables the tree without clearing its checks, and SelectedFils_Get then reports an empty
 * list. Changes from the box and from the tree both reach the single AuswahlGeaendert signal.
 */
#include "TZEV_FilialAuswahlView.h"

#include "TZEV_KaeKaeViewFrame.h"

#include <QCheckBox>
#include <QVBoxLayout>

TZEV_FilialAuswahlView::TZEV_FilialAuswahlView(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FSystemweit = new QCheckBox(QStringLiteral("&Systemweit (alle Filialen)"), this);
    FSystemweit->setVisible(false);
    FBaum = new TZEV_KaeKaeViewFrame(this);
    l->addWidget(FSystemweit);
    l->addWidget(FBaum);
    setFocusProxy(FBaum);
    connect(FSystemweit, &QCheckBox::toggled, this, [this](bool an) {
        FBaum->setEnabled(!an);
        Q_EMIT AuswahlGeaendert();
    });
    connect(FBaum, &TZEV_KaeKaeViewFrame::AuswahlGeaendert, this, &TZEV_FilialAuswahlView::AuswahlGeaendert);
}

void TZEV_FilialAuswahlView::Laden(const TZEV_FilialListe& liste, int nurMandant) { FBaum->Laden(liste, nurMandant); }

void TZEV_FilialAuswahlView::SystemweitAnbieten(bool an) {
    FSystemweitAngeboten = an;
    FSystemweit->setVisible(an);
    // When the box is offered it takes the focus first. Withdrawing it unchecks it, and the
    // toggled handler then enables the tree again.
    setFocusProxy(an ? static_cast<QWidget*>(FSystemweit) : FBaum);
    if (!an) FSystemweit->setChecked(false);
}

bool TZEV_FilialAuswahlView::Systemweit() const { return FSystemweitAngeboten && FSystemweit->isChecked(); }

void TZEV_FilialAuswahlView::Systemweit_Set(bool an) { FSystemweit->setChecked(FSystemweitAngeboten && an); }

QList<int> TZEV_FilialAuswahlView::SelFilList_Set(const QList<int>& filialen) {
    // An empty list checks Systemweit only where it is offered; a non-empty list always clears it,
    // and the tree is set either way.
    Systemweit_Set(filialen.isEmpty());
    return FBaum->SelFils_Set(filialen);
}

QList<int> TZEV_FilialAuswahlView::SelectedFils_Get() const {
    if (Systemweit()) return {};
    return FBaum->SelFils_Get();
}
