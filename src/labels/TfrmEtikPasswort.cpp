/*
 * Builds the password dialog and applies the rule that decides whether a protected layout may be
 * saved. TEtikLaySchutz::SpeichernErlaubt lets the change through at once in service mode, for an
 * empty or unprotected layout, or when the loaded layout's number is the one already unlocked.
 * Otherwise it runs Execute_Passwort and records the layout number only after the right password,
 * so the dialog appears once per loaded layout until Vergessen clears the record.
 */
#include "TfrmEtikPasswort.h"

#include "TEtikLayMani.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEtikPasswort::TfrmEtikPasswort(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Passwort")));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Dieses Layout ist geschützt. Bitte geben Sie das Passwort ein."), this));
    auto* form = new QFormLayout;
    edtPasswort = new QLineEdit(this);
    edtPasswort->setObjectName(QStringLiteral("edtPasswort"));
    edtPasswort->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Passwort:"), edtPasswort);
    l->addLayout(form);
    auto* k = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    k->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    k->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(k, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(k, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(k);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmEtikPasswort"));
}

bool TfrmEtikPasswort::Execute_Passwort(const TEtikLayMani& mani, QWidget* parent) {
    TfrmEtikPasswort frm(parent);
    // Cancel returns before the manager checks anything, so the password is compared only after
    // OK.
    if (frm.ShowModal() != QDialog::Accepted) return false;
    if (mani.PasswortPruefen(frm.edtPasswort->text())) return true;
    TQLNInfo::QLNHinweisBox(QStringLiteral("Das Passwort ist falsch."));
    return false;
}

bool TEtikLaySchutz::SpeichernErlaubt(const TEtikLayMani& mani, QWidget* parent) {
    if (FServiceModus || mani.GetLayoutEmpty() || !mani.GetLayoutGeschuetzt()) return true;
    // Example: after layout 7 is unlocked, FFreigegeben is 7 and a second save of layout 7 passes
    // here without a dialog; a layout numbered 8 differs and is asked again.
    if (FFreigegeben == mani.GetLayoutNummer()) return true;
    if (!TfrmEtikPasswort::Execute_Passwort(mani, parent)) return false;
    FFreigegeben = mani.GetLayoutNummer();
    return true;
}
