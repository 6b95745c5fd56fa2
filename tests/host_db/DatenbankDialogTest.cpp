// The database dialog's connection test, by its button and on OK.

#include "host/HostPaths.h"
#include "host/db/TQLNDatenbank.h"
#include "host/ui/TfrmDatenbankConfig.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestUmgebung.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Binds a socket to port 0 on the loopback address, so the system picks a free port. It reads that
// port back and closes the socket, so nothing listens there afterwards.
int FreierPort() {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    ::bind(sock, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&adresse), &laenge);
    ::close(sock);
    return ntohs(adresse.sin_port);
}

// A server nobody listens on.
TZEV_DB_Config UnerreichbarerServer() {
    TZEV_DB_Config c;
    c.Art = TZEV_DBArt::dbaPostgreSQL;
    c.Host = QStringLiteral("127.0.0.1");
    // A port that was free a moment ago, so the connection attempt fails.
    c.Port = FreierPort();
    c.Datenbank = QStringLiteral("trivelta");
    c.Benutzer = QStringLiteral("kasse");
    return c;
}

// Clicks the connection test button, expects exactly one new message, and returns it.
TestMeldung Klick(TfrmDatenbankConfig& dlg) {
    const qsizetype vorher = TestMeldungen::Gezeigt().size();
    dlg.btnVerbindungTesten->click();
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), vorher + 1);
    // QList::value returns a default TestMeldung when nothing was shown, so a missing message
    // fails the expectation above instead of crashing.
    return TestMeldungen::Gezeigt().value(TestMeldungen::Gezeigt().size() - 1);
}
}  // namespace

TEST(PostgresDialog, ConnectionTestShowsWhyTheServerCannotBeReached) {
    TZEV_DB_Config c = UnerreichbarerServer();
    // The password is set so that the test can check the message does not contain it.
    c.Passwort = QStringLiteral("Kassen-Passwort-7");
    TfrmDatenbankConfig dlg;
    dlg.Anzeigen(c);
    const TestMeldung m = Klick(dlg);
    EXPECT_EQ(m.Kategorie, "STANDARD");
    // The failure is shown as catalogue entry STANDARD 994.
    EXPECT_EQ(m.Nummer, 994);
    EXPECT_TRUE(m.Text.startsWith(QStringLiteral("Der Datenbankserver 127.0.0.1:%1 ist nicht erreichbar").arg(c.Port)))
        << m.Text.toStdString();
    EXPECT_FALSE(m.Text.contains(c.Passwort));
    // incomplete input is refused before any attempt
    dlg.edtHost->clear();
    // With the host cleared the message is the text of Pruefe, so the input check runs before any
    // connection.
    EXPECT_EQ(Klick(dlg).Text, dlg.Pruefe());
}

TEST(PostgresDialog, ConnectionTestWithTheEnteredValuesSucceeds) {
    TestDatenbank::PostgresSchema schema;
    TRIVELTA_POSTGRES_ODER_SKIP(schema);
    TZEV_DB_Config c = schema.Config();
    // Unset values take the usual defaults: localhost, port 5432, the login user, and a database
    // named after that user.
    if (c.Host.isEmpty()) c.Host = QStringLiteral("localhost");
    if (c.Port == 0) c.Port = 5432;
    if (c.Benutzer.isEmpty()) c.Benutzer = QString::fromLocal8Bit(qgetenv("USER"));
    if (c.Datenbank.isEmpty()) c.Datenbank = c.Benutzer;
    c.Passwort = qEnvironmentVariable("PGPASSWORD");  // as the administrator would type it
    TfrmDatenbankConfig dlg;
    dlg.Anzeigen(c);
    const TestMeldung m = Klick(dlg);
    EXPECT_TRUE(m.Text.startsWith(QStringLiteral("Die Verbindung zur Datenbank ist in Ordnung"))) << m.Text.toStdString();
    EXPECT_TRUE(m.Text.contains(c.Datenbank));
    // A wrong password can only be tried when a password was given. The message must not show the
    // typed password.
    if (!c.Passwort.isEmpty()) {
        dlg.edtPasswort->setText(c.Passwort + QStringLiteral("-falsch"));
        const QString text = Klick(dlg).Text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Die Anmeldung am Datenbankserver"))) << text.toStdString();
        EXPECT_FALSE(text.contains(dlg.edtPasswort->text()));
    }
}

namespace {
// Clicks OK; the dialog's result afterwards: Accepted, Rejected, or -1 while it stays open.
int Ok(TfrmDatenbankConfig& dlg) {
    // The result keeps its last value, so setting -1 first reveals whether the click accepted,
    // rejected or neither.
    dlg.setResult(-1);
    // The OK button is found by its object name.
    dlg.findChild<QPushButton*>("btnOK")->click();
    return dlg.result();
}

QString Verzeichnis() { return TestUmgebung::Verzeichnis(); }

// An SQLite database of this program, closed again.
TZEV_DB_Config VorhandeneDatenbank(const QString& name) {
    TZEV_DB_Config c;
    c.Datei = Verzeichnis() + QLatin1Char('/') + name;
    // Opening in the default mode creates the file and its schema, and closing leaves a usable
    // database for the dialog to test.
    TQLNDatenbank::Oeffne(c);
    TQLNDatenbank::Schliesse();
    return c;
}
}  // namespace

TEST(DatenbankDialog, OkTestsTheSettingAndKeepsTheOldOneUnlessTheUserInsists) {
    const TZEV_DB_Config bisher = VorhandeneDatenbank("bisher.db");
    TfrmDatenbankConfig dlg;
    dlg.Anzeigen(bisher);
    const QString ordner = Verzeichnis() + QStringLiteral("/gibtsnicht");
    // The folder does not exist, so OK tests the setting and asks before storing it.
    dlg.edtDatei->setText(ordner + QStringLiteral("/neu.db"));
    // the default answer keeps the old setting
    TestMeldungen::Erwarte(QStringLiteral("Das Verzeichnis %1 der Datenbankdatei neu.db gibt es nicht.").arg(ordner), mrJa);
    // Rejected means the previous setting stays. The question names the old file and offers yes,
    // no and cancel.
    EXPECT_EQ(Ok(dlg), int(QDialog::Rejected));
    EXPECT_TRUE(TestMeldungen::Texte().last().contains(bisher.Datei)) << TestMeldungen::Texte().last().toStdString();
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Art, int(mkJaNeinAbbruch));
    // Cancel goes back to the input, which stays as typed
    TestMeldungen::Erwarte(QStringLiteral("gibt es nicht"), mrAbbruch);
    EXPECT_EQ(Ok(dlg), -1);
    EXPECT_EQ(dlg.edtDatei->text(), ordner + QStringLiteral("/neu.db"));
    // No stores it anyway
    TestMeldungen::Erwarte(QStringLiteral("gibt es nicht"), mrNein);
    // Answering no accepts the new path without further checks.
    EXPECT_EQ(Ok(dlg), int(QDialog::Accepted));
    EXPECT_EQ(dlg.Eingabe().Datei, ordner + QStringLiteral("/neu.db"));
    // Storing the setting creates no folder.
    EXPECT_FALSE(QDir(ordner).exists());

    // a database that works, and the demo installation that the next start makes: no question
    const qsizetype gezeigt = TestMeldungen::Gezeigt().size();
    dlg.edtDatei->setText(VorhandeneDatenbank("andere.db").Datei);
    EXPECT_EQ(Ok(dlg), int(QDialog::Accepted));
    dlg.edtDatei->setText(HostPaths::DemoDatabaseFile());
    EXPECT_EQ(Ok(dlg), int(QDialog::Accepted));
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), gezeigt);
    // Accepting the demo path does not create the demo file.
    EXPECT_FALSE(QFile::exists(HostPaths::DemoDatabaseFile()));
}

TEST(DatenbankDialog, OkOnAServerThatCannotBeReachedSaysWhy) {
    TfrmDatenbankConfig dlg;
    const TZEV_DB_Config c = UnerreichbarerServer();
    dlg.Anzeigen(c);
    TestMeldungen::Erwarte(QStringLiteral("Der Datenbankserver 127.0.0.1:%1 ist nicht erreichbar").arg(c.Port), mrJa);
    // Answering mrJa to the unreachable server keeps the old setting and rejects the dialog.
    EXPECT_EQ(Ok(dlg), int(QDialog::Rejected));
    // the same test behind the button, on the SQLite page too
    dlg.cmbArt->setCurrentIndex(0);
    dlg.edtDatei->setText(Verzeichnis() + QStringLiteral("/fehlt.db"));
    EXPECT_EQ(Klick(dlg).Text, QStringLiteral("Die Datenbankdatei %1/fehlt.db gibt es nicht.").arg(Verzeichnis()));
    // The test button creates no file.
    EXPECT_FALSE(QFile::exists(Verzeichnis() + QStringLiteral("/fehlt.db")));
}
