/*
 * Builds a dialog that asks for one name in a field capped at maxLaenge, prefilled with the
 * proposal and fully selected. OK passes the trimmed name to the optional Pruefen hook and closes
 * only when the hook returns an empty text. Abbrechen closes at once, with no check.
 */
#include "TQLNNamenDlg.h"

#include "TQLNFensterTeile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TQLNNamenDlg::TQLNNamenDlg(const QString& ueberschrift, const QString& erklaerung, const QString& vorschlag,
                           int maxLaenge, QWidget* parent)
    : TQLNForm(parent) {
    setObjectName(QStringLiteral("TQLNNamenDlg"));
    setWindowTitle(CaptionMitUnternehmensgruppe(ueberschrift));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QLabel(ueberschrift, this);
    TQLNFensterTeile::Ueberschrift(*kopf);
    layout->addWidget(kopf);
    auto* text = new QLabel(erklaerung, this);
    text->setWordWrap(true);
    layout->addWidget(text);
    edtName = new QLineEdit(this);
    edtName->setMaxLength(maxLaenge);
    // The proposal is cut to the limit before it is shown, so a 40-character proposal under a
    // limit of 30 keeps its first 30 characters.
    edtName->setText(vorschlag.left(maxLaenge));
    edtName->selectAll();
    layout->addWidget(edtName);
    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnOk->setDefault(true);
    reihe->addWidget(btnOk);
    reihe->addWidget(btnAbbrechen);
    layout->addLayout(reihe);
    connect(btnOk, &QPushButton::clicked, this, &TQLNNamenDlg::btnOkClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 160);
}

QString TQLNNamenDlg::Name() const { return edtName->text().trimmed(); }

bool TQLNNamenDlg::btnOkClick() {
    // Without a Pruefen hook every name is accepted. With one, a non-empty result is shown as an
    // error, focus goes back to the field, the dialog stays open and the method returns false.
    const QString fehler = Pruefen ? Pruefen(Name()) : QString();
    if (!fehler.isEmpty()) {
        TQLNInfo::QLNFehlerBox(fehler);
        edtName->setFocus();
        return false;
    }
    accept();
    return true;
}
