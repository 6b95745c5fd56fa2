#pragma once
// The start login of an installation that asks for a password: user name and
// password; the caller checks them and shows the dialog again with the reason
// when they do not fit.

#include "TQLNForm.h"

class QLabel;
class QLineEdit;

class TfrmAnmeldung : public TQLNForm {
public:
    TfrmAnmeldung(const QString& login, const QString& hinweis, QWidget* parent = nullptr);
    QString Login() const;
    QString Passwort() const;

    // Runs the dialog; false when the user cancelled. Fits TQLNDBSitzungsQuelle's login callback.
    static bool Frage(QString& login, QString& passwort, const QString& hinweis);

    QLineEdit* edtBenutzer = nullptr;
    QLineEdit* edtPasswort = nullptr;
    QLabel* lblHinweis = nullptr;
};
