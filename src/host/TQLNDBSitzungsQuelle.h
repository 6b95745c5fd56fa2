#pragma once
// The session from the product database: the program ini names the own
// computer number; the computer register gives its name, type, branch and
// client; the client register the client's name, country and currencies; the
// company-group table the installation's own group; the user table the
// session's user and his rights.

#include "TQLNProgramm.h"

#include <functional>

class TQLNBenutzerBestand;

// Asks for login and password (login comes in as proposed); false: cancelled.
using TQLNAnmeldung = std::function<bool(QString& login, QString& passwort, const QString& hinweis)>;

class TQLNDBSitzungsQuelle : public TQLNSitzungsQuelle {
public:
    // rnr: the session's computer; 0 takes the own computer of the program ini
    // (tools that act for another computer of the installation name it).
    // anmeldung: asked on SQLite when the parameter ANMELDPW is J; without it
    // the user then stays unknown (no rights).
    explicit TQLNDBSitzungsQuelle(QString programmIni = {}, int rnr = 0, TQLNAnmeldung anmeldung = {});
    TQLNSitzungsDaten Lade() override;  // throws Exception when the computer is not registered

    // The session's login: the database's or the operating system's, or the
    // one the password start admits; empty when nobody signed on.
    static QString SitzungsLogin(const TQLNBenutzerBestand& bestand, const TQLNAnmeldung& anmeldung);
    // The login that the password start admits, empty when none: at most three
    // tries; a user without a password only as his own operating-system account
    // (also the only one admitted without anmeldung).
    static QString Anmelden(const TQLNBenutzerBestand& bestand, const TQLNAnmeldung& anmeldung);

private:
    QString FProgrammIni;
    int FRnr;
    TQLNAnmeldung FAnmeldung;
};
