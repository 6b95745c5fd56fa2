#pragma once
// The password of a protected layout: the dialog that asks it, and the rule
// that asks it once per loaded layout. Service mode needs no password; a
// wrong password or Cancel refuses and changes nothing.

#include "host/ui/TQLNForm.h"

class QLineEdit;
class TEtikLayMani;

class TfrmEtikPasswort : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmEtikPasswort(QWidget* parent = nullptr);
    QLineEdit* edtPasswort;

    // True when the user entered the loaded layout's password; a wrong one is told.
    static bool Execute_Passwort(const TEtikLayMani& mani, QWidget* parent = nullptr);
};

class TEtikLaySchutz {
public:
    explicit TEtikLaySchutz(bool serviceModus) : FServiceModus(serviceModus) {}
    bool ServiceModus() const { return FServiceModus; }
    // Whether the loaded layout may be changed: always in service mode and for
    // an unprotected layout; otherwise after the password, asked only once
    // while the same layout stays loaded.
    bool SpeichernErlaubt(const TEtikLayMani& mani, QWidget* parent = nullptr);
    // A new layout is loaded: the password is asked again.
    void Vergessen() { FFreigegeben = 0; }

private:
    bool FServiceModus;
    int FFreigegeben = 0;  // number of the layout whose password was given
};
