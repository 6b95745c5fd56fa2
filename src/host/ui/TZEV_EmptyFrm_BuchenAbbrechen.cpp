/*
 * Builds an empty dialog with the "Buchen" and "Abbrechen" buttons; the caller places a single
 * content view above them with SetInhalt and runs it like a QDialog.
 */
#include "TZEV_EmptyFrm_BuchenAbbrechen.h"
#include "TQLNFensterTeile.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TZEV_EmptyFrm_BuchenAbbrechen::TZEV_EmptyFrm_BuchenAbbrechen(const QString& caption, const QString& name,
                                                             QWidget* parent)
    : TQLNForm(parent) {
    SetQLNFormPosStoreMode(2);
    setWindowTitle(CaptionMitUnternehmensgruppe(caption));
    FLayout = new QVBoxLayout(this);
    TQLNFensterTeile::BuchenAbbrechen(*FLayout, this, btnBuchen, btnAbbrechen);
    connect(btnBuchen, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 520);
    // Runs last, once the layout, buttons and default size exist, under the caller's settings
    // name.
    QLNFormInit(name, true);
}

void TZEV_EmptyFrm_BuchenAbbrechen::SetInhalt(QWidget* inhalt) {
    // Setting the same view again returns early, so it is not deleted. A different earlier view is
    // removed and destroyed.
    if (FInhalt == inhalt) return;
    if (FInhalt) {
        FLayout->removeWidget(FInhalt);
        delete FInhalt;
    }
    FInhalt = inhalt;
    if (inhalt) {
        inhalt->setParent(this);
        // Index 0 puts the view before what TQLNFensterTeile::BuchenAbbrechen added, and stretch 1
        // gives it all spare height.
        FLayout->insertWidget(0, inhalt, 1);
    }
}

void TZEV_EmptyFrm_BuchenAbbrechen::keyPressEvent(QKeyEvent* e) {
    // F5 closes with OK like the Buchen button; other keys go on to TQLNForm.
    if (e->key() == Qt::Key_F5) {
        accept();
        return;
    }
    TQLNForm::keyPressEvent(e);
}
