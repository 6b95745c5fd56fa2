#pragma once
// The installation's users and roles as one stock: read whole, checked whole
// and posted whole, so a change of the user administration never leaves the
// installation without an administrator. The session, the user window and
// trivelta-cli read the rights of a user from it.
//
//   TQLNBenutzerBestand b = TQLNBenutzerBestand::Lade();
//   b.Benutzer.append({...});
//   b.Buche();   // throws with a German sentence when b.Pruefe() finds a fault

#include "TQLNProgramm.h"

#include <QList>
#include <QStringList>

struct TQLNBenutzerSatz {
    QString Login;
    QString Name;
    bool Aktiv = true;
    QString PwHash;  // empty: no start password
    QStringList Rollen;
};

struct TQLNRolleSatz {
    QString Rolle;
    QString Bezeichnung;
    bool Admin = false;
    QSet<int> Nummern;
    QSet<QString> Codes;
};

class TQLNBenutzerBestand {
public:
    QList<TQLNBenutzerSatz> Benutzer;  // by login
    QList<TQLNRolleSatz> Rollen;       // by role id

    static TQLNBenutzerBestand Lade();
    // Replaces the stored users and roles in one posting; on PostgreSQL the
    // server roles of the logins follow (TQLNServerRollen) unless told not to.
    // Returns the logins the server does not know (they get no server role).
    QStringList Buche(bool serverRollen = true) const;
    // The first fault as a German sentence, empty when there is none.
    QString Pruefe() const;

    const TQLNBenutzerSatz* BenutzerVon(const QString& login) const;
    const TQLNRolleSatz* RolleVon(const QString& rolle) const;
    // Empty and bekannt false for a login that is unknown or not active.
    TQLNRechte RechteVon(const QString& login, bool* bekannt = nullptr) const;
    bool IstAktiverAdministrator(const QString& login) const;
    int AktiveAdministratoren() const;

    // A new installation: when no user is stored, the given login becomes its
    // administrator (with the role "ADMIN"). Returns whether it did so.
    static bool ErstenAdministratorAnlegen(const QString& login);

    // The user the session runs for: the database login on PostgreSQL, the
    // operating-system account on SQLite.
    static QString SitzungsBenutzer();

    // The installation asks for user and password at start: SQLite with the
    // parameter ANMELDPW set to J (on PostgreSQL the server's login decides).
    static bool PasswortAnmeldung();

    // Start passwords: PBKDF2-HMAC-SHA256 with a random salt,
    // "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
    static QString PasswortHash(const QString& passwort);
    static bool PasswortPasst(const QString& passwort, const QString& hash);
};
