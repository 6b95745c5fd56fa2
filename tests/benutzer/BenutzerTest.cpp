// Users, roles and rights: the stock, the session that reads it, postings
// without the right, the user window and the server roles on PostgreSQL.

#include "benutzer/TfrmBenutzer.h"
#include "benutzer/TXKBenutzerConfigurator.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNBenutzer.h"
#include "host/TQLNDBSitzungsQuelle.h"
#include "host/TZEV_WPF_Rechte.h"
#include "host/db/PostgresConnection.h"
#include "host/db/TQLNDatenbank.h"
#include "host/db/TQLNServerRollen.h"
#include "host/records/Tbenutzerfile.h"
#include "host/records/Tfarbfile.h"
#include "host/records/Trechnerfile.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TfrmAnmeldung.h"
#include "registry/Triveltaclass.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"
#include "testkit/TestUmgebung.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {
// Builds the sample stock that several tests post. It has three roles: ADMIN with the
// administrator flag and no listed rights, KASSE with number 180 and two codes, and PFLEGE with
// number 182 and the data-change code. It has three users: "chefin" holds ADMIN, "kasse" holds
// KASSE, and "alt" is inactive and holds KASSE and PFLEGE. The tests rely on this order, for
// example Benutzer[1] is "kasse".
TQLNBenutzerBestand Beispiel() {
    TQLNBenutzerBestand b;
    b.Rollen.append({"ADMIN", "Administrator", true, {}, {}});
    b.Rollen.append({"KASSE", "Kasse", false, {180}, {"konf:DRUCKCFG", "pq"}});
    b.Rollen.append({"PFLEGE", "Pflege", false, {182}, {TZEV_WPF_Rechte::CDatenAendern}});
    b.Benutzer.append({"chefin", "Chefin", true, {}, {"ADMIN"}});
    b.Benutzer.append({"kasse", "Kasse 1", true, {}, {"KASSE"}});
    b.Benutzer.append({"alt", "Ausgeschieden", false, {}, {"KASSE", "PFLEGE"}});
    return b;
}

// Returns a reference into the stock, so a caller's change lands in that record. An unknown login
// throws std::runtime_error, which fails the test instead of changing some other user.
TQLNBenutzerSatz& Satz(TQLNBenutzerBestand& b, const QString& login) {
    for (TQLNBenutzerSatz& u : b.Benutzer)
        if (u.Login == login) return u;
    throw std::runtime_error("kein Benutzer " + login.toStdString());
}

// Counts the colour rows outside any posting. After a refused write it must still show 0.
qint64 Farben() {
    Tfarbfile f;
    f.OpenNew(-1);
    return f.GetCount();
}

// Writes one colour inside a QLNBuchung and closes the posting with Ende after the write. The
// tests expect an Exception out of this function when the session lacks the right.
void NeueFarbe(const QString& k) {
    QLNBuchung b(1, QStringLiteral("Test"));
    Tfarbfile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.Nummer.SetWert(k);
    f.Bezeichnung.SetWert(QStringLiteral("Farbe ") + k);
    f.Write(wrdonInsert);
    b.Ende(QStringLiteral("Test"));
}

// Each test starts on the test database opened by TestDatenbank::Oeffne. Sitzung swaps only the
// rights of the standard session, so the user and the rest of the session stay those of
// TestUmgebung.
class Benutzer : public ::testing::Test {
protected:
    void SetUp() override { TestDatenbank::Oeffne(); }
    void Sitzung(const TQLNRechte& r) {
        auto d = TestUmgebung::StandardSitzung();
        d.Rechte = r;
        TestUmgebung::SetzeSitzung(d);
    }
};
}  // namespace

TEST_F(Benutzer, StockIsStoredWholeAndGivesEachUserTheRightsOfHisRoles) {
    Beispiel().Buche();
    // The stock is read back after the posting, so the checks see what was stored, not the copy in
    // memory.
    const TQLNBenutzerBestand b = TQLNBenutzerBestand::Lade();
    // The inactive user is stored and loaded too. Only the rights lookup ignores it.
    ASSERT_EQ(b.Benutzer.size(), 3);
    bool bekannt = false;
    // The second argument is set to whether the login is a known active user: "alt" exists but is
    // inactive and still comes back false.
    const TQLNRechte kasse = b.RechteVon("kasse", &bekannt);
    EXPECT_TRUE(bekannt);
    // KASSE grants its own number 180 and code but neither of PFLEGE's rights: rights come only
    // from the roles a user holds.
    EXPECT_TRUE(kasse.Hat(180));
    EXPECT_FALSE(kasse.Hat(182));
    EXPECT_TRUE(kasse.Hat(QStringLiteral("konf:DRUCKCFG")));
    EXPECT_FALSE(kasse.Hat(TZEV_WPF_Rechte::CDatenAendern));
    // No role lists 4711, so only the ADMIN role's administrator flag can make this true.
    EXPECT_TRUE(b.RechteVon("chefin").Hat(4711));  // the administrator holds every right
    // inactive and unknown users get nothing
    EXPECT_FALSE(b.RechteVon("alt", &bekannt).Hat(180));
    EXPECT_FALSE(bekannt);
    EXPECT_FALSE(b.RechteVon("fremd", &bekannt).Hat(180));
    EXPECT_FALSE(bekannt);
    // posting again replaces: a role taken away is gone
    TQLNBenutzerBestand c = b;
    // Satz hands back a reference into the copy c, so b keeps its roles while c is posted without
    // KASSE.
    Satz(c, "kasse").Rollen.clear();
    c.Buche();
    EXPECT_FALSE(TQLNBenutzerBestand::Lade().RechteVon("kasse").Hat(180));
}

TEST_F(Benutzer, TheLastAdministratorStaysAndABadStockWritesNothing) {
    Beispiel().Buche();
    // ohne applies one change to a freshly loaded stock. Pruefe must report at least one problem
    // and Buche must throw. Reloading must still show "chefin" as active administrator, which
    // proves the refused posting wrote nothing.
    const auto ohne = [](auto aendern) {
        TQLNBenutzerBestand b = TQLNBenutzerBestand::Lade();
        aendern(b);
        EXPECT_FALSE(b.Pruefe().isEmpty());
        EXPECT_THROW(b.Buche(), Exception);
        EXPECT_TRUE(TQLNBenutzerBestand::Lade().IstAktiverAdministrator("chefin"));
    };
    // The first five changes each leave no active administrator: the user is removed, deactivated
    // or given another role, or the ADMIN role or every role's flag is gone.
    ohne([](TQLNBenutzerBestand& b) { b.Benutzer.removeIf([](auto& u) { return u.Login == "chefin"; }); });
    ohne([](TQLNBenutzerBestand& b) { Satz(b, "chefin").Aktiv = false; });
    ohne([](TQLNBenutzerBestand& b) { Satz(b, "chefin").Rollen = {"KASSE"}; });
    ohne([](TQLNBenutzerBestand& b) { b.Rollen.removeIf([](auto& r) { return r.Rolle == "ADMIN"; }); });
    ohne([](TQLNBenutzerBestand& b) {
        for (auto& r : b.Rollen) r.Admin = false;
    });
    // Appending a copy of "kasse" puts the same login in the stock twice.
    ohne([](TQLNBenutzerBestand& b) { b.Benutzer.append(Satz(b, "kasse")); });     // twice
    ohne([](TQLNBenutzerBestand& b) { Satz(b, "kasse").Rollen << "GIBTSNICHT"; });  // unknown role
    // After all seven refused postings the stored stock is still the three sample users.
    EXPECT_EQ(TQLNBenutzerBestand::Lade().Benutzer.size(), 3);
}

TEST_F(Benutzer, APostingWithoutTheRightIsRefusedAndWritesNothing) {
    // The session holds only the colour configurator's code and lacks CDatenAendern.
    Sitzung({.Codes = {QStringLiteral("konf:FARBEN")}});
    EXPECT_THROW(NeueFarbe("01"), Exception);
    EXPECT_EQ(Farben(), 0);
    {  // nor a write outside a posting
        Tfarbfile f;
        f.OpenNew(-1);
        f.ClearBuffer();
        f.Nummer.SetWert(QStringLiteral("02"));
        EXPECT_THROW(f.Write(wrdonInsert), Exception);
    }
    EXPECT_EQ(Farben(), 0);
    // The data-change code alone makes the same posting succeed. So writing needs that code, not
    // the configurator's code.
    Sitzung({.Codes = {TZEV_WPF_Rechte::CDatenAendern}});
    NeueFarbe("01");
    EXPECT_EQ(Farben(), 1);
}

TEST_F(Benutzer, TheSessionTakesTheUserAndHisRightsFromTheDatabaseNotFromTheIni) {
    // Computer 1 is stored so that the ini's RNR=1 names an existing computer.
    Trechnerfile r;
    r.OpenNew(-1);
    r.ClearBuffer();
    r.Rnr.SetWert(1);
    r.RTyp.SetWert(1);
    r.Write(wrdonInsert);
    QFile ini(TestUmgebung::Verzeichnis() + "/trivelta.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The ini names "chefin", but no stock has been posted in this test.
    ini.write("[SYSTEM]\nRNR=1\nBENUTZER=chefin\n");
    ini.close();
    const QString ich = TQLNProgramm::BetriebssystemBenutzer();
    // unknown: no rights at all, and the start says so
    TQLNSitzungsDaten d = TQLNDBSitzungsQuelle(ini.fileName()).Lade();
    EXPECT_EQ(d.Benutzer, ich);  // the ini's BENUTZER names nobody
    EXPECT_FALSE(d.BenutzerBekannt);
    EXPECT_FALSE(d.Rechte.Hat(TZEV_WPF_Rechte::CDatenAendern));
    TestUmgebung::SetzeSitzung(d);
    // Once the unknown session is set, the start-up warning text must name that user.
    EXPECT_TRUE(TQLNProgramm::UnbekannterBenutzerText().contains(ich));
    // a new installation: the starting user becomes its administrator, once
    // (the start does it before the session opens)
    TestUmgebung::SetzeSitzung(TestUmgebung::StandardSitzung());
    // The first call on an empty stock creates the administrator and returns true. The second call
    // finds one already there and returns false.
    EXPECT_TRUE(TQLNBenutzerBestand::ErstenAdministratorAnlegen(ich));
    EXPECT_FALSE(TQLNBenutzerBestand::ErstenAdministratorAnlegen("zweiter"));
    // Loading again from the same ini now finds the operating-system user known, with the
    // administrator flag set.
    d = TQLNDBSitzungsQuelle(ini.fileName()).Lade();
    EXPECT_TRUE(d.BenutzerBekannt);
    EXPECT_TRUE(d.Rechte.Administrator);
}

TEST_F(Benutzer, StartPasswordsAreSaltedAndCheckedExactly) {
    const QString a = TQLNBenutzerBestand::PasswortHash("geheim"), b = TQLNBenutzerBestand::PasswortHash("geheim");
    // Two hashes of the same password differ, so each carries its own salt.
    EXPECT_NE(a, b);  // own salt each
    EXPECT_FALSE(a.contains("geheim"));
    EXPECT_TRUE(TQLNBenutzerBestand::PasswortPasst("geheim", a));
    // The comparison is exact: a different letter case fails and so does an empty password.
    EXPECT_FALSE(TQLNBenutzerBestand::PasswortPasst("Geheim", a));
    EXPECT_FALSE(TQLNBenutzerBestand::PasswortPasst("", a));
    // Each of these stored strings is malformed or of another kind, and PasswortPasst must refuse
    // it rather than match or throw.
    for (const char* kaputt : {"", "geheim", "pbkdf2-sha256$1$00$00", "md5$200000$00$00", "pbkdf2-sha256$x$$"})
        EXPECT_FALSE(TQLNBenutzerBestand::PasswortPasst("geheim", kaputt)) << kaputt;
}

TEST_F(Benutzer, DemoHasAnAdministratorABranchManagerAndACashier) {
    // Fills the demo installation, then reads its stock like any other.
    TDemoDatenbank::Fuelle();
    const TQLNBenutzerBestand b = TQLNBenutzerBestand::Lade();
    EXPECT_TRUE(b.IstAktiverAdministrator(TQLNProgramm::BetriebssystemBenutzer()));
    const TQLNRechte fl = b.RechteVon("filialleitung"), ka = b.RechteVon("kasse");
    EXPECT_TRUE(fl.Hat(TZEV_WPF_Rechte::CDatenAendern));
    // KonfiguratorCode builds a configurator's right code from its name, so each configurator's
    // right is checked with the same helper.
    EXPECT_TRUE(fl.Hat(TZEV_WPF_Rechte::KonfiguratorCode("FARBEN")));
    EXPECT_FALSE(fl.Hat(TZEV_WPF_Rechte::KonfiguratorCode("BENUTZER")));
    EXPECT_FALSE(ka.Hat(TZEV_WPF_Rechte::CDatenAendern));
    EXPECT_TRUE(ka.Hat(TZEV_WPF_Rechte::KonfiguratorCode("TSE")));
    EXPECT_FALSE(ka.Hat(TZEV_WPF_Rechte::KonfiguratorCode("FARBEN")));
}

TEST_F(Benutzer, OnlyAnAdministratorOpensTheUserWindow) {
    InitUnit_XKBenutzer();
    Sitzung({.Codes = {TZEV_WPF_Rechte::KonfiguratorCode("BENUTZER"), TZEV_WPF_Rechte::CDatenAendern}});
    // Erwarte queues the message expected next, containing "Administrator", and answers it with
    // mrOk. It must be called before the check that shows the message.
    TestMeldungen::Erwarte("Administrator", mrOk);
    // The user configurator's own code plus the data-change code are still not enough to open the
    // user window.
    EXPECT_FALSE(XKClass<TXKBenutzerConfigurator>().RechtFuerKonfigVorhanden());
    // Only a session with every right opens it.
    Sitzung(TQLNRechte::Alle());
    EXPECT_TRUE(XKClass<TXKBenutzerConfigurator>().RechtFuerKonfigVorhanden());
}

TEST_F(Benutzer, WindowEditsRolesAndAssignmentsAndKeepsTheLastAdministrator) {
    // Two configurators are registered, so the rights tree has one group for each besides the
    // installation's group.
    RegisterXKConfigurator(XKClass<TXKBenutzerConfigurator>(), "BENUTZER", "Benutzer und Rollen", "", "");
    RegisterXKConfigurator(XKClass<TXKBenutzerConfigurator>(), "LARVERW", "Leistungsarten", "", "");
    Beispiel().Buche();
    TfrmBenutzer frm;
    // the rights tree: the installation's group first, then a group per configurator
    ASSERT_EQ(frm.treRechte->topLevelItemCount(), 3);
    EXPECT_EQ(frm.treRechte->topLevelItem(0)->text(0), QStringLiteral("Installation"));
    EXPECT_EQ(frm.treRechte->topLevelItem(1)->text(0), QStringLiteral("Benutzer und Rollen"));  // by caption
    QTreeWidgetItem* lar = frm.treRechte->topLevelItem(2);
    ASSERT_EQ(lar->childCount(), 3);  // open, and the two rights the service types ask for
    EXPECT_EQ(lar->child(0)->text(0), QStringLiteral("Öffnen"));
    EXPECT_TRUE(lar->child(1)->text(0).contains("180"));
    // the cashier's role shows its rights ticked
    frm.lstRollen->setCurrentRow(1);  // ADMIN, KASSE, PFLEGE
    // Child 1 carries KASSE's number 180, so it shows ticked. Child 2 is not among KASSE's rights.
    EXPECT_EQ(lar->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(lar->child(2)->checkState(0), Qt::Unchecked);
    // administrator shows every right; taking it back shows the role's own again, not all
    frm.chkRolleAdmin->setChecked(true);
    EXPECT_EQ(lar->child(2)->checkState(0), Qt::Checked);
    EXPECT_FALSE(frm.treRechte->isEnabled());
    // Unticking brings back the role's own stored rights and not the all-ticked view.
    frm.chkRolleAdmin->setChecked(false);
    EXPECT_EQ(lar->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(lar->child(2)->checkState(0), Qt::Unchecked);
    TestMeldungen::Erwarte("letzte aktive Administrator", mrOk);
    // The user table is sorted by login (alt, chefin, kasse), so row 1 is "chefin", the only
    // active administrator. Deleting it is refused with the queued message.
    EXPECT_FALSE(frm.BenutzerLoeschen(1));  // "chefin"
    TestMeldungen::Erwarte("kein aktiver Administrator", mrOk);
    // Deleting the only administrator role is refused too.
    EXPECT_FALSE(frm.RolleLoeschen("ADMIN"));
    EXPECT_EQ(frm.tblBenutzer->item(0, 0)->text(), QStringLiteral("alt"));  // by login
    // Row 0 is "alt", which can go.
    EXPECT_TRUE(frm.BenutzerLoeschen(0));
    frm.NeuerBenutzer("neu");
    frm.NeueRolle("LAGER", "Lager");
    // tick "Daten ändern" for the new role, and give it to the new user
    frm.treRechte->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    // The new user is the last row. The last column is the assignment column of the newest role,
    // LAGER.
    const int zeile = frm.tblBenutzer->rowCount() - 1;
    frm.tblBenutzer->item(zeile, frm.tblBenutzer->columnCount() - 1)->setCheckState(Qt::Checked);
    frm.PasswortSetzen(zeile, "Sommer2026");
    TestMeldungen::Erwarte("gespeichert", mrOk);
    // Buchen writes users, roles and the password in one go and confirms with a message containing
    // "gespeichert".
    ASSERT_TRUE(frm.Buchen());
    const TQLNBenutzerBestand b = TQLNBenutzerBestand::Lade();
    EXPECT_FALSE(b.BenutzerVon("alt"));
    ASSERT_TRUE(b.BenutzerVon("neu"));
    EXPECT_EQ(b.BenutzerVon("neu")->Rollen, QStringList({"LAGER"}));
    EXPECT_TRUE(TQLNBenutzerBestand::PasswortPasst("Sommer2026", b.BenutzerVon("neu")->PwHash));
    EXPECT_TRUE(b.RechteVon("neu").Hat(TZEV_WPF_Rechte::CDatenAendern));
    // KASSE was never selected for editing after the admin toggle, and it keeps exactly its one
    // number.
    EXPECT_EQ(b.RolleVon("KASSE")->Nummern, (QSet<int>{180}));  // untouched roles keep their rights
}

// On the server a login without the right to change data can only read, also
// with a client of its own.
TEST(BenutzerPostgres, AReadOnlyLoginCannotWriteWithAnotherClient) {
    TestDatenbank::PostgresSchema schema;
    // Skips the test when no PostgreSQL server is configured.
    TRIVELTA_POSTGRES_ODER_SKIP(schema);
    schema.Oeffne();
    const QString leser = schema.Name() + QStringLiteral("_kasse");
    const QString schreiber = schema.Name() + QStringLiteral("_pflege");
    // The two server logins get the schema's name as prefix, so their names differ per test
    // schema. They get passwords so that libpq can log in as them below.
    schema.Admin().Exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'kasse-pw'").arg(leser));
    schema.Admin().Exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'pflege-pw'").arg(schreiber));
    NeueFarbe("01");
    TQLNBenutzerBestand b = Beispiel();
    // "kasse" is renamed to the reader login. The third user is replaced by the writer with
    // PFLEGE. A fourth user has no server login at all.
    b.Benutzer[1].Login = leser;
    b.Benutzer[2] = {schreiber, "Pflege", true, {}, {"PFLEGE"}};
    b.Benutzer.append({"ohne_anmeldung", "Fehlt auf dem Server", true, {}, {"KASSE"}});
    // Buche returns the logins it found no server role for. "chefin" is one of them because it was
    // never created on the server.
    EXPECT_EQ(b.Buche(), QStringList({"chefin", "ohne_anmeldung"}));  // no login on the server
    Connection& c = TQLNDatenbank::Verbindung();
    // The server role names are taken before the connection closes, so they can be dropped at the
    // end.
    const QStringList rollen{TQLNServerRollen::Rollenname(c, TServerStufe::Eigner),
                             TQLNServerRollen::Rollenname(c, TServerStufe::Lesen),
                             TQLNServerRollen::Rollenname(c, TServerStufe::Schreiben)};

    // Opens a separate libpq connection as the given login, so the check covers any client and not
    // only the program's connection. Host, port and database come from the PG environment
    // variables. The options set search_path to the test schema. The caller must PQfinish the
    // returned connection.
    const auto anmelden = [&](const QString& login, const char* pw) {
        const QByteArray host = qgetenv("PGHOST"), port = qgetenv("PGPORT"), db = qgetenv("PGDATABASE"),
                         user = login.toUtf8(), opt = "-c search_path=" + schema.Name().toUtf8();
        const char* k[] = {"host", "port", "dbname", "user", "password", "options", nullptr};
        const char* v[] = {host.constData(), port.constData(), db.constData(), user.constData(), pw, opt.constData(),
                           nullptr};
        return PQconnectdbParams(k, v, 0);
    };
    // Returns "ok" for a command or query that succeeded, otherwise the SQLSTATE. The field is
    // copied into a QString before PQclear frees the result.
    const auto ausfuehren = [](PGconn* p, const char* sql) {
        PGresult* r = PQexec(p, sql);
        const ExecStatusType st = PQresultStatus(r);
        const QString fehler = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        PQclear(r);
        return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK ? QStringLiteral("ok") : fehler;
    };
    PGconn* k = anmelden(leser, "kasse-pw");
    ASSERT_EQ(PQstatus(k), CONNECTION_OK) << PQerrorMessage(k);
    // The reader may still read.
    EXPECT_EQ(ausfuehren(k, "SELECT count(*) FROM farb"), "ok");
    EXPECT_EQ(ausfuehren(k, "UPDATE farb SET bezeichnung = 'gehackt'"), "42501");  // insufficient privilege
    EXPECT_EQ(ausfuehren(k, "DELETE FROM benutzer"), "42501");
    PQfinish(k);
    PGconn* p = anmelden(schreiber, "pflege-pw");
    ASSERT_EQ(PQstatus(p), CONNECTION_OK) << PQerrorMessage(p);
    // The writer may change rows.
    EXPECT_EQ(ausfuehren(p, "UPDATE farb SET bezeichnung = 'Rot'"), "ok");
    EXPECT_EQ(ausfuehren(p, "DROP TABLE farb"), "42501");  // writing is not owning
    // the change history takes new entries but keeps the old ones
    EXPECT_EQ(ausfuehren(p, "INSERT INTO historie (zeit, benutzer, rnr, konfigurator, tabelle, schluessel, aktion, "
                            "felder) VALUES (1, 'pflege', 1, '', 'farb', '01', 'UP', '')"),
              "ok");
    EXPECT_EQ(ausfuehren(p, "UPDATE historie SET felder = 'verwischt'"), "42501");
    EXPECT_EQ(ausfuehren(p, "DELETE FROM historie"), "42501");
    EXPECT_EQ(ausfuehren(p, "TRUNCATE historie"), "42501");
    PQfinish(p);
    // the server roles are cluster-wide: they go with the test
    TQLNDatenbank::Schliesse();
    for (const QString& r : rollen + QStringList{leser, schreiber})
        schema.Admin().Exec(QStringLiteral("DROP OWNED BY \"%1\" CASCADE").arg(r));
    for (const QString& r : rollen + QStringList{leser, schreiber})
        schema.Admin().Exec(QStringLiteral("DROP ROLE \"%1\"").arg(r));
}

TEST_F(Benutzer, PasswordStartAdmitsOnlyAFittingPasswordOrTheOwnAccount) {
    const QString ich = TQLNProgramm::BetriebssystemBenutzer();
    TQLNBenutzerBestand b = Beispiel();
    // Benutzer[1] is "kasse", which now needs this password.
    b.Benutzer[1].PwHash = TQLNBenutzerBestand::PasswortHash("kasse-pw");  // "kasse"
    // The operating-system user is added without a password hash.
    b.Benutzer.append({ich, "Ich", true, {}, {"KASSE"}});
    // scripted answers: login, password; an empty login cancels
    QList<QPair<QString, QString>> antworten;
    QStringList hinweise;
    // Each prompt's hint is recorded. An empty answer list or an empty login returns false, which
    // cancels. Otherwise the next login and password are handed out and consumed.
    const TQLNAnmeldung frage = [&](QString& login, QString& pw, const QString& hinweis) {
        hinweise << hinweis;
        if (antworten.isEmpty() || antworten.first().first.isEmpty()) return false;
        login = antworten.first().first;
        pw = antworten.takeFirst().second;
        return true;
    };
    // The first wrong password makes the next prompt's hint mention it. The second answer is
    // accepted.
    antworten = {{"kasse", "falsch"}, {"kasse", "kasse-pw"}};
    EXPECT_EQ(TQLNDBSitzungsQuelle::Anmelden(b, frage), QStringLiteral("kasse"));
    EXPECT_TRUE(hinweise.last().contains("falsch"));
    // After three wrong tries the result is empty, and the fourth, correct answer is never asked
    // for.
    antworten = {{"kasse", "x"}, {"kasse", "y"}, {"kasse", "z"}, {"kasse", "kasse-pw"}};
    EXPECT_EQ(TQLNDBSitzungsQuelle::Anmelden(b, frage), QString());  // three tries only
    // Users without a hash, inactive users and unknown users are all refused with an empty
    // password. Three such tries also end the login.
    antworten = {{"chefin", ""}, {"alt", ""}, {"fremd", ""}};  // no password: not as another account
    EXPECT_EQ(TQLNDBSitzungsQuelle::Anmelden(b, frage), QString());
    // Only the operating-system user's own account may log in without a password.
    antworten = {{ich, ""}};
    EXPECT_EQ(TQLNDBSitzungsQuelle::Anmelden(b, frage), ich);
    antworten = {{"", ""}};
    EXPECT_EQ(TQLNDBSitzungsQuelle::Anmelden(b, frage), QString());
    // nobody to ask: the own account without a password, nobody else
    EXPECT_EQ(TQLNDBSitzungsQuelle::Anmelden(b, {}), ich);
    // Once the own account has a password, the start without a dialog admits nobody.
    b.Benutzer.last().PwHash = TQLNBenutzerBestand::PasswortHash("p");
    EXPECT_EQ(TQLNDBSitzungsQuelle::Anmelden(b, {}), QString());
}

TEST_F(Benutzer, LoginDialogHandsBackWhatWasTyped) {
    // TestModal::Dann answers the next modal form in place of a person and returns its result as
    // the dialog's outcome.
    TestModal::Dann([](TQLNForm& f) {
        auto& d = dynamic_cast<TfrmAnmeldung&>(f);
        EXPECT_EQ(d.edtBenutzer->text(), QStringLiteral("vorschlag"));
        EXPECT_EQ(d.lblHinweis->text(), QStringLiteral("falsch"));
        EXPECT_EQ(d.edtPasswort->echoMode(), QLineEdit::Password);
        // The login is typed with surrounding blanks to check that they are trimmed.
        d.edtBenutzer->setText(QStringLiteral(" kasse "));
        d.edtPasswort->setText(QStringLiteral("geheim"));
        d.accept();
        return d.result();
    });
    QString login = QStringLiteral("vorschlag"), pw;
    ASSERT_TRUE(TfrmAnmeldung::Frage(login, pw, QStringLiteral("falsch")));
    // Frage hands back the trimmed login and the password through its reference arguments.
    EXPECT_EQ(login, QStringLiteral("kasse"));
    EXPECT_EQ(pw, QStringLiteral("geheim"));
    // A rejected dialog makes Frage return false.
    TestModal::Dann([](TQLNForm& f) {
        f.reject();
        return f.result();
    });
    EXPECT_FALSE(TfrmAnmeldung::Frage(login, pw, {}));
}
