/*
 * Loads, checks and posts the users, roles, role rights and user-role links as one stock, and
 * derives a login's rights from it. Lade walks four record files and joins them in memory. Buche
 * checks with Pruefe, empties all four files and writes the stock back inside one QLNBuchung,
 * optionally aligning the server roles in the same posting. RechteVon unites the rights of an
 * active user's roles, and AktiveAdministratoren counts through it so Pruefe can refuse a stock
 * without an active administrator. Start passwords are PBKDF2 hashes in a self-describing text
 * that PasswortPasst parses back.
 */
#include "TQLNBenutzer.h"

#include "Exception.h"
#include "QLNBuchung.h"
#include "db/TQLNDatenbank.h"
#include "db/TQLNServerRollen.h"
#include "records/Tbenutzerfile.h"
#include "TParameter.h"
#include "TZEV_WPF_Rechte.h"
#include "db/Connection.h"

#include <QRandomGenerator>
#include <openssl/evp.h>

namespace {
// Only new hashes use this count; PasswortPasst reads the count from the stored hash, so older
// hashes stay checkable when it changes.
constexpr int CIterationen = 200000;
const QString CAdminRolle = QStringLiteral("ADMIN");

QByteArray Pbkdf2(const QString& passwort, const QByteArray& salz, int iterationen) {
    const QByteArray pw = passwort.toUtf8();
    // 32 bytes, the SHA-256 output size, which PasswortPasst also demands of the stored hash.
    QByteArray out(32, '\0');
    // OpenSSL returns 1 on success; any other result throws rather than returning the zero buffer
    // as if it were a hash.
    if (PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()), reinterpret_cast<const unsigned char*>(salz.constData()),
                          int(salz.size()), iterationen, EVP_sha256(), int(out.size()),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw Exception(QStringLiteral("Das Passwort konnte nicht verschlüsselt werden."));
    return out;
}

// Every row of a record file, walked in key order.
template <class F, class Fn>
void Jeder(F& f, Fn fn) {
    // fn reads the current row through f's fields, so it must not move f itself.
    f.ClearBuffer();
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) fn();
}

template <class F>
void AllesLoeschen(F& f) {
    // from the start each time: deleting under a running walk would move it
    f.ClearBuffer();
    // Each pass deletes whatever row is first, so the loop ends only when the file is empty.
    while (f.Get_first()) {
        f.Write(wrdonDelete);
        f.ClearBuffer();
    }
}
}  // namespace

TQLNBenutzerBestand TQLNBenutzerBestand::Lade() {
    TQLNBenutzerBestand b;
    Tbenutzerfile ben;
    ben.OpenNew(-1);
    Jeder(ben, [&] {
        // Rollen stays empty here; the link file fills it below.
        b.Benutzer.append({ben.Login.GetWert(), ben.Name.GetWert(), ben.Aktiv.GetWert(), ben.PwHash.GetWert(), {}});
    });
    Trollefile rol;
    rol.OpenNew(-1);
    Jeder(rol, [&] { b.Rollen.append({rol.Rolle.GetWert(), rol.Bezeichnung.GetWert(), rol.Admin.GetWert(), {}, {}}); });
    Trolrechtfile recht;
    recht.OpenNew(-1);
    // A rights row with an empty Code is a numbered right, otherwise a coded one; it goes to every
    // role entry with that id.
    Jeder(recht, [&] {
        for (TQLNRolleSatz& r : b.Rollen) {
            if (r.Rolle != recht.Rolle.GetWert()) continue;
            if (recht.Code.GetWert().isEmpty())
                r.Nummern.insert(recht.Nummer.GetWert());
            else
                r.Codes.insert(recht.Code.GetWert());
        }
    });
    Tbenrolfile zu;
    zu.OpenNew(-1);
    Jeder(zu, [&] {
        // Links naming a login that has no user row are dropped here.
        for (TQLNBenutzerSatz& u : b.Benutzer)
            if (u.Login == zu.Login.GetWert()) u.Rollen << zu.Rolle.GetWert();
    });
    return b;
}

QString TQLNBenutzerBestand::Pruefe() const {
    QSet<QString> logins, rollen;
    // Roles are checked first so the user loop can refuse a user naming a role id that is not in
    // the set.
    for (const TQLNRolleSatz& r : Rollen) {
        if (r.Rolle.trimmed().isEmpty()) return QStringLiteral("Eine Rolle hat keine Kennung.");
        // Ids are compared untrimmed, so " ADMIN" and "ADMIN" count as two distinct roles; an id
        // of 31 characters is refused.
        if (r.Rolle.size() > 30) return QStringLiteral("Die Kennung der Rolle %1 ist länger als 30 Zeichen.").arg(r.Rolle);
        if (rollen.contains(r.Rolle)) return QStringLiteral("Die Rolle %1 gibt es zweimal.").arg(r.Rolle);
        rollen.insert(r.Rolle);
    }
    for (const TQLNBenutzerSatz& u : Benutzer) {
        if (u.Login.trimmed().isEmpty()) return QStringLiteral("Ein Benutzer hat keinen Anmeldenamen.");
        if (u.Login.size() > 63) return QStringLiteral("Der Anmeldename %1 ist länger als 63 Zeichen.").arg(u.Login);
        if (logins.contains(u.Login)) return QStringLiteral("Den Benutzer %1 gibt es zweimal.").arg(u.Login);
        logins.insert(u.Login);
        for (const QString& r : u.Rollen)
            if (!rollen.contains(r))
                return QStringLiteral("Der Benutzer %1 hat die Rolle %2, die es nicht gibt.").arg(u.Login, r);
    }
    // Counts through RechteVon, so an administrator role counts only for an active user; setting
    // the only admin user inactive is refused.
    if (AktiveAdministratoren() == 0)
        return QStringLiteral("Mindestens ein aktiver Benutzer muss Administrator bleiben; sonst könnte niemand mehr "
                              "Benutzer und Rechte verwalten.");
    return {};
}

QStringList TQLNBenutzerBestand::Buche(bool serverRollen) const {
    // Pruefe runs before the posting opens, so a faulty stock leaves the stored files untouched.
    if (const QString fehler = Pruefe(); !fehler.isEmpty()) throw Exception::BenutzerFehler(fehler);
    QLNBuchung buchung(1, QStringLiteral("TQLNBenutzerBestand.Buche"));
    Tbenutzerfile ben;
    ben.OpenNew(-1);
    Trollefile rol;
    rol.OpenNew(-1);
    Trolrechtfile recht;
    recht.OpenNew(-1);
    Tbenrolfile zu;
    zu.OpenNew(-1);
    // Links and rights are deleted before the roles and users they name; writing runs the other
    // way, roles with their rights first, then users with their links.
    AllesLoeschen(zu);
    AllesLoeschen(recht);
    AllesLoeschen(rol);
    AllesLoeschen(ben);
    for (const TQLNRolleSatz& r : Rollen) {
        rol.ClearBuffer();
        rol.Rolle.SetWert(r.Rolle);
        rol.Bezeichnung.SetWert(r.Bezeichnung);
        rol.Admin.SetWert(r.Admin);
        rol.Write(wrdonInsert);
        for (const int n : r.Nummern) {
            recht.ClearBuffer();
            recht.Rolle.SetWert(r.Rolle);
            recht.Nummer.SetWert(n);
            recht.Write(wrdonInsert);
        }
        for (const QString& c : r.Codes) {
            recht.ClearBuffer();
            recht.Rolle.SetWert(r.Rolle);
            recht.Code.SetWert(c);
            recht.Write(wrdonInsert);
        }
    }
    QList<TServerLogin> server;
    for (const TQLNBenutzerSatz& u : Benutzer) {
        ben.ClearBuffer();
        ben.Login.SetWert(u.Login);
        ben.Name.SetWert(u.Name);
        ben.Aktiv.SetWert(u.Aktiv);
        ben.PwHash.SetWert(u.PwHash);
        ben.Write(wrdonInsert);
        for (const QString& r : u.Rollen) {
            zu.ClearBuffer();
            zu.Login.SetWert(u.Login);
            zu.Rolle.SetWert(r);
            zu.Write(wrdonInsert);
        }
        // RechteVon reads this in-memory stock, so the server level follows the rights just
        // written.
        const TQLNRechte rechte = RechteVon(u.Login);
        // An administrator owns, a holder of CDatenAendern writes, any other active user reads; an
        // inactive user gets Keine, since RechteVon gives him empty rights.
        server.append({u.Login, rechte.Administrator                           ? TServerStufe::Eigner
                                : rechte.Hat(TZEV_WPF_Rechte::CDatenAendern) ? TServerStufe::Schreiben
                                : u.Aktiv                                     ? TServerStufe::Lesen
                                                                              : TServerStufe::Keine});
    }
    // In the same transaction: stored rights and server roles change together.
    const QStringList unbekannt =
        serverRollen ? TQLNServerRollen::Abgleichen(TQLNDatenbank::Verbindung(), server) : QStringList();
    // Reached only when every write and the server alignment completed without throwing.
    buchung.Ende(QStringLiteral("TQLNBenutzerBestand.Buche"));
    return unbekannt;
}

const TQLNBenutzerSatz* TQLNBenutzerBestand::BenutzerVon(const QString& login) const {
    for (const TQLNBenutzerSatz& u : Benutzer)
        if (u.Login == login) return &u;
    return nullptr;
}

const TQLNRolleSatz* TQLNBenutzerBestand::RolleVon(const QString& rolle) const {
    for (const TQLNRolleSatz& r : Rollen)
        if (r.Rolle == rolle) return &r;
    return nullptr;
}

TQLNRechte TQLNBenutzerBestand::RechteVon(const QString& login, bool* bekannt) const {
    const TQLNBenutzerSatz* u = BenutzerVon(login);
    // bekannt is true only for a stored, active login; an unknown or inactive one gets the empty
    // rights below.
    if (bekannt) *bekannt = u && u->Aktiv;
    TQLNRechte rechte;
    if (!u || !u->Aktiv) return rechte;
    for (const QString& name : u->Rollen) {
        const TQLNRolleSatz* r = RolleVon(name);
        // A role name with no stored role adds nothing.
        if (!r) continue;
        rechte.Administrator = rechte.Administrator || r->Admin;
        rechte.Nummern.unite(r->Nummern);
        rechte.Codes.unite(r->Codes);
    }
    return rechte;
}

bool TQLNBenutzerBestand::IstAktiverAdministrator(const QString& login) const {
    return RechteVon(login).Administrator;
}

int TQLNBenutzerBestand::AktiveAdministratoren() const {
    int n = 0;
    for (const TQLNBenutzerSatz& u : Benutzer) n += IstAktiverAdministrator(u.Login) ? 1 : 0;
    return n;
}

bool TQLNBenutzerBestand::ErstenAdministratorAnlegen(const QString& login) {
    // A first check outside the posting saves opening one on every start of an installation that
    // already has users.
    if (!Lade().Benutzer.isEmpty()) return false;
    QLNBuchung buchung(1, QStringLiteral("TQLNBenutzerBestand.ErstenAdministratorAnlegen"));
    // another workstation's first start may have come first
    TQLNBenutzerBestand b = Lade();
    if (!b.Benutzer.isEmpty()) return false;
    // A stored ADMIN role is replaced, so the new one surely has Admin set and Pruefe sees no
    // duplicate id.
    b.Rollen.removeIf([](const TQLNRolleSatz& r) { return r.Rolle == CAdminRolle; });
    b.Rollen.append({CAdminRolle, QStringLiteral("Administrator"), true, {}, {}});
    b.Benutzer.append({login, login, true, {}, {CAdminRolle}});
    // no server roles yet: the installing login owns the tables it created
    b.Buche(false);
    buchung.Ende(QStringLiteral("TQLNBenutzerBestand.ErstenAdministratorAnlegen"));
    return true;
}

QString TQLNBenutzerBestand::SitzungsBenutzer() {
    const QString login = TQLNServerRollen::AngemeldeterBenutzer(TQLNDatenbank::Verbindung());
    // An empty database login falls back to the operating-system account.
    return login.isEmpty() ? TQLNProgramm::BetriebssystemBenutzer() : login;
}

bool TQLNBenutzerBestand::PasswortAnmeldung() {
    if (TQLNDatenbank::Verbindung().Backend() == TDBBackend::PostgreSQL) return false;
    // Read with default 0, so an installation without the parameter starts without passwords.
    return TParameter::BooleanParamRead(QStringLiteral("ANMELDPW"), 0);
}

QString TQLNBenutzerBestand::PasswortHash(const QString& passwort) {
    QByteArray salz(16, '\0');
    // 16 bytes from the system generator; bounded(256) gives 0 to 255 per byte.
    for (char& c : salz) c = char(QRandomGenerator::system()->bounded(256));
    // E.g. "pbkdf2-sha256$200000$" followed by 32 hex digits of salt, "$" and 64 hex digits of
    // hash.
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(CIterationen)
        .arg(QString::fromLatin1(salz.toHex()), QString::fromLatin1(Pbkdf2(passwort, salz, CIterationen).toHex()));
}

bool TQLNBenutzerBestand::PasswortPasst(const QString& passwort, const QString& hash) {
    const QStringList t = hash.split(QLatin1Char('$'));
    // Exactly four parts: a trailing "$" makes a fifth, empty part and is refused.
    if (t.size() != 4 || t[0] != QLatin1String("pbkdf2-sha256")) return false;
    bool ok = false;
    const int it = t[1].toInt(&ok);
    // The range bounds the work one stored hash can demand of a check.
    if (!ok || it < 1000 || it > 10000000) return false;
    const QByteArray soll = QByteArray::fromHex(t[3].toLatin1());
    if (soll.size() != 32) return false;
    const QByteArray ist = Pbkdf2(passwort, QByteArray::fromHex(t[2].toLatin1()), it);
    // compared in constant time: the time must not tell how much matched
    unsigned char diff = 0;
    // diff gathers every differing bit over all 32 bytes and is zero only when all bytes match.
    for (int i = 0; i < 32; ++i) diff |= static_cast<unsigned char>(ist[i] ^ soll[i]);
    return diff == 0;
}
