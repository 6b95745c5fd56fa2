#include "TZEV_EmptyFrm_BuchenAbbrechen.h"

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
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    btnBuchen = new QPushButton(QStringLiteral("&Buchen (F5)"), this);
    btnBuchen->setObjectName(QStringLiteral("btnBuchen"));
    btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen (Esc)"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    for (auto* b : {btnBuchen, btnAbbrechen}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    FLayout->addLayout(knoepfe);
    connect(btnBuchen, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 520);
    QLNFormInit(name, true);
}

void TZEV_EmptyFrm_BuchenAbbrechen::SetInhalt(QWidget* inhalt) {
    if (FInhalt == inhalt) return;
    if (FInhalt) {
        FLayout->removeWidget(FInhalt);
        delete FInhalt;
    }
    FInhalt = inhalt;
    if (inhalt) {
        inhalt->setParent(this);
        FLayout->insertWidget(0, inhalt, 1);
    }
}

void TZEV_EmptyFrm_BuchenAbbrechen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) {
        accept();
        return;
    }
    TQLNForm::keyPressEvent(e);
}
