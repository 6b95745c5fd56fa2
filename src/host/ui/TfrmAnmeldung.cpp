/*
 * A login dialog with the user name preset and a masked password. Frage runs it modally and writes
 * the trimmed user name and the password exactly as typed back to its arguments, but only when the
 * dialog is accepted.
 */
#include "TfrmAnmeldung.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAnmeldung::TfrmAnmeldung(const QString& login, const QString& hinweis, QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(QStringLiteral("Anmeldung"));
    auto* haupt = new QVBoxLayout(this);
    // Without a hint the dialog shows a general request to log in.
    lblHinweis = new QLabel(hinweis.isEmpty() ? QStringLiteral("Bitte melden Sie sich an.") : hinweis, this);
    lblHinweis->setWordWrap(true);
    haupt->addWidget(lblHinweis);
    auto* form = new QFormLayout;
    edtBenutzer = new QLineEdit(login, this);
    edtBenutzer->setMaxLength(63);
    edtPasswort = new QLineEdit(this);
    edtPasswort->setEchoMode(QLineEdit::Password);
    edtPasswort->setMaxLength(200);
    form->addRow(QStringLiteral("&Benutzer"), edtBenutzer);
    form->addRow(QStringLiteral("&Passwort"), edtPasswort);
    haupt->addLayout(form);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Anmelden"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    haupt->addWidget(knoepfe);
    (login.isEmpty() ? edtBenutzer : edtPasswort)->setFocus();
    setMinimumWidth(360);
    QLNFormInit(QStringLiteral("frmAnmeldung"));
}

QString TfrmAnmeldung::Login() const { return edtBenutzer->text().trimmed(); }
// The password is returned untrimmed, spaces included, unlike the user name.
QString TfrmAnmeldung::Passwort() const { return edtPasswort->text(); }

bool TfrmAnmeldung::Frage(QString& login, QString& passwort, const QString& hinweis) {
    TfrmAnmeldung frm(login, hinweis);
    // On cancel, login and passwort keep their old values.
    if (frm.ShowModal() != QDialog::Accepted) return false;
    login = frm.Login();
    passwort = frm.Passwort();
    return true;
}
