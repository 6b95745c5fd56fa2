// Program start and the database configuration ("DBCONFIG", switch E).

#include "TestConfs.h"
#include "app/TXKDatenbankConfigConfigurator.h"
#include "app/TriveltaStart.h"
#include "host/HostPaths.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/db/TQLNDatenbank.h"
#include "host/db/TZEV_DB_Config.h"
#include "host/records/Trechnerfile.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TfrmDatenbankConfig.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"
#include "testkit/TestUmgebung.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <future>
#include <thread>
#include <QPushButton>

namespace {

// Returns the whole file, or an empty array when it cannot be opened. A missing file and an empty
// file therefore compare equal, which is enough for the before-and-after checks of db.ini below.
QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The user enters a file and presses OK.
void DialogMitDatei(const QString& datei) {
    // Only queues a reply for the next modal TfrmDatenbankConfig, so it must be called before the
    // ExecuteDo that shows the dialog. The reply enters the file and clicks OK, then returns the
    // dialog's own result. Whatever OK decided after its checks (and any question it asked) is
    // what ExecuteDo sees.
    TestModal::Dann([datei](TQLNForm& f) {
        auto& dlg = static_cast<TfrmDatenbankConfig&>(f);
        dlg.edtDatei->setText(datei);
        dlg.findChild<QPushButton*>("btnOK")->click();
        return dlg.result();
    }, "TfrmDatenbankConfig");
}

// TriveltaMain needs a QApplication; the cast relies on the test runner having created one as the
// core instance.
QApplication& App() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

// An SQLite database of this program in the test's folder, closed again;
// mitDemo: the demo installation in it.
QString Datenbank(const QString& name, bool mitDemo = false) {
    // Opening creates the SQLite file under the test folder. Closing again before returning leaves
    // it as an existing database that the code under test opens on its own, as at a real start.
    TZEV_DB_Config c;
    c.Datei = TestUmgebung::Verzeichnis() + QLatin1Char('/') + name;
    TQLNDatenbank::Oeffne(c);
    if (mitDemo) TDemoDatenbank::Fuelle();
    TQLNDatenbank::Schliesse();
    return c.Datei;
}

void SchreibeDbIni(const QByteArray& inhalt) {
    // A fresh test environment may lack the config folder, so it is made first. The section header
    // is prepended, so callers pass only key=value lines, each ending in "\n".
    QDir().mkpath(QFileInfo(HostPaths::DbIniFile()).absolutePath());
    QFile f(HostPaths::DbIniFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[DATENBANK]\n" + inhalt);
}

class Start : public AppTest {
protected:
    // A start as the user makes it: no session yet.
    int Starte(const QStringList& args = {}) {
        // Ends any session left by SetUp or an earlier Starte, so each call begins like a fresh
        // start by the user. TriveltaMain's return value is the exit code these tests compare, 0
        // or 1.
        TQLNProgramm::Beenden();
        return TriveltaMain(App(), args);
    }
};

}  // namespace

TEST_F(Start, DbConfigWritesWhatTheUserConfirmedAndNothingOnCancel) {
    const QString ini = HostPaths::DbIniFile();
    // A rejected dialog must leave no db.ini behind at all, not even an empty one.
    TestModal::Dann([](TQLNForm&) { return int(QDialog::Rejected); }, "TfrmDatenbankConfig");
    TXKDatenbankConfigConfigurator::ExecuteDo();
    EXPECT_FALSE(QFile::exists(ini));

    const QString filiale = Datenbank("filiale.db");
    DialogMitDatei(filiale);
    TXKDatenbankConfigConfigurator::ExecuteDo();
    TZEV_DB_Config c;
    // Reads the saved setting back, so the check covers the whole path: dialog, then file, then
    // loader.
    EXPECT_TRUE(c.Load(false, {}));
    EXPECT_EQ(c.Datei, filiale);
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
}

// Saving a path whose folder is missing asks first. Ja keeps the working db.ini byte for byte,
// while Nein saves the missing path anyway and still creates no folder.
TEST_F(Start, DbConfigKeepsAWorkingSettingUnlessTheUserInsistsOnOneThatFails) {
    const QString filiale = Datenbank("filiale.db");
    DialogMitDatei(filiale);
    TXKDatenbankConfigConfigurator::ExecuteDo();
    const QByteArray vorher = Inhalt(HostPaths::DbIniFile());

    const QString fehlt = TestUmgebung::Verzeichnis() + QStringLiteral("/weg/filiale.db");
    DialogMitDatei(fehlt);
    TestMeldungen::Erwarte("gibt es nicht", mrJa);
    TXKDatenbankConfigConfigurator::ExecuteDo();
    EXPECT_EQ(Inhalt(HostPaths::DbIniFile()), vorher);

    DialogMitDatei(fehlt);
    TestMeldungen::Erwarte("gibt es nicht", mrNein);
    TXKDatenbankConfigConfigurator::ExecuteDo();
    TZEV_DB_Config c;
    c.Load(false, {});
    EXPECT_EQ(c.Datei, fehlt);
    EXPECT_FALSE(QDir(TestUmgebung::Verzeichnis() + QStringLiteral("/weg")).exists());
}

// The unknown Art is named by exactly one message before the dialog opens, and the dialog then
// offers entry 0 instead of the unknown one.
TEST_F(Start, DbConfigNamesAnUnknownArtOfTheIniBeforeTheDialog) {
    SchreibeDbIni("Art=Oracle\n");
    TestModal::Dann([](TQLNForm& f) {
        EXPECT_EQ(static_cast<TfrmDatenbankConfig&>(f).cmbArt->currentIndex(), 0);  // SQLite offered
        return int(QDialog::Rejected);
    }, "TfrmDatenbankConfig");
    TXKDatenbankConfigConfigurator::ExecuteDo();
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    EXPECT_EQ(TestMeldungen::Gezeigt()[0].Text,
              QStringLiteral("In der Datei %1 steht die Datenbankart \"Oracle\", die dieses Programm nicht unterstützt. "
                             "Bitte wählen Sie SQLite oder PostgreSQL.")
                  .arg(HostPaths::DbIniFile()));
}

TEST_F(Start, WriteProtectedDbIniGivesTheMessageAndStaysAsItWas) {
    const QString ini = HostPaths::DbIniFile();
    DialogMitDatei(Datenbank("alt.db"));
    TXKDatenbankConfigConfigurator::ExecuteDo();
    const QByteArray vorher = Inhalt(ini);
    ASSERT_FALSE(vorher.isEmpty());
    // Owner may only read, so writing the new setting fails and the message below must appear.
    ASSERT_TRUE(QFile::setPermissions(ini, QFileDevice::ReadOwner));  // 0400

    DialogMitDatei(Datenbank("neu.db"));
    TXKDatenbankConfigConfigurator::ExecuteDo();
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    EXPECT_EQ(TestMeldungen::Gezeigt()[0].Art, int(mkHinweis));
    EXPECT_EQ(TestMeldungen::Gezeigt()[0].Text,
              "Datenbankkonfiguration konnte nicht gespeichert werden!\r\nGgf. muss erst der Schreibschutz der "
              "Datei\r\n" + ini + "\r\nentfernt werden.");
    EXPECT_EQ(Inhalt(ini), vorher);
    // The mask keeps Qt's owner, group and other bits and drops the user bits (0x0700), which
    // describe the current user. Only the owner-read bit set above may remain: the failed save
    // must not have touched the rights.
    EXPECT_EQ(QFile::permissions(ini) & 0x7077, QFileDevice::ReadOwner);
}

// With /e only the database dialog runs. There is exactly one modal, no session is opened, and the
// configurator named in -CONFLIST is never executed.
TEST_F(Start, SwitchEShowsOnlyTheDatabaseDialogWithoutASession) {
    RegistriereTest("TESTEINS", "Test eins");
    TQLNProgramm::Beenden();
    QCoreApplication::setApplicationName(QStringLiteral("trivelta"));  // as the executable names it
    TestModal::Dann([](TQLNForm&) {
        // the boxes of the dialog bear the program's title
        EXPECT_EQ(TQLNInfoDialogDienst::Titel(), QStringLiteral("Konfigurations-Center"));
        return int(QDialog::Rejected);
    }, "TfrmDatenbankConfig");
    EXPECT_EQ(TriveltaMain(App(), {"-CONFLIST:TESTEINS", "/e"}), 0);
    EXPECT_EQ(TestModal::Anzahl(), 1);
    EXPECT_FALSE(TQLNProgramm::Initialisiert());
    EXPECT_TRUE(TestConfZustand::Z().Protokoll.isEmpty());
}

// The session state is captured inside Execute, because that is the moment the configurator
// depends on it. After TriveltaMain returns, the state may already differ.
TEST_F(Start, WithoutSwitchESessionOpensAndTheOnlyListedConfiguratorRuns) {
    RegistriereTest("TESTEINS", "Test eins");
    RegistriereTest("TESTZWEI", "Test zwei");
    TQLNProgramm::Beenden();
    bool sitzungOffen = false;
    TestConfZustand::Z().BeimExecute = [&](const QString&) {
        sitzungOffen = TQLNProgramm::Initialisiert() && TQLNProgramm::GetProgrammId() == "TRIVELTA";
    };
    EXPECT_EQ(TriveltaMain(App(), {"-Export", "-CONFLIST:TESTEINS"}), 0);
    EXPECT_EQ(TestConfZustand::Z().Protokoll, QStringList({"Execute TESTEINS"}));
    EXPECT_TRUE(sitzungOffen);
    EXPECT_EQ(TestModal::Anzahl(), 0);
}

// An impossible setting ends the start with exit code 1 and one message carrying the -E hint. It
// neither creates the folder nor the demo file, and the log records the sentence.
TEST_F(Start, ASettingThatCannotWorkEndsTheStartWithItsSentenceAndCreatesNothing) {
    const QString ordner = TestUmgebung::Verzeichnis() + QStringLiteral("/weg");
    SchreibeDbIni("Art=SQLite\nDatei=" + ordner.toUtf8() + "/filiale.db\n");
    TestMeldungen::Erwarte("gibt es nicht");
    EXPECT_EQ(Starte(), 1);
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    EXPECT_EQ(TestMeldungen::Gezeigt()[0].Text,
              QStringLiteral("Das Verzeichnis %1 der Datenbankdatei filiale.db gibt es nicht.\n\nStarten Sie das "
                             "Programm mit dem Schalter -E, um die Datenbank einzustellen.")
                  .arg(ordner));
    EXPECT_FALSE(QDir(ordner).exists());
    EXPECT_FALSE(QFile::exists(HostPaths::DemoDatabaseFile()));
    EXPECT_TRUE(QString::fromUtf8(Inhalt(TQLNInfo::LogFile())).contains("TQLNProgramm.ShowException: Das Verzeichnis"));

    // an Art the program does not know is no SQLite, not even on the demo's own place
    SchreibeDbIni("Art=Oracle\nDatei=" + HostPaths::DemoDatabaseFile().toUtf8() + "\n");
    TestMeldungen::Erwarte("\"Oracle\" wird von diesem Programm nicht unterstützt");
    EXPECT_EQ(Starte(), 1);
    EXPECT_TRUE(TestMeldungen::Texte().last().endsWith("um die Datenbank einzustellen."));
    EXPECT_FALSE(QFile::exists(HostPaths::DemoDatabaseFile()));
}

// A different SQLite file that already holds demo content opens as it is, and no demo file is
// created at the demo's own place.
TEST_F(Start, AnotherSQLiteFileOpensAsItIsAndOnlyTheDemosOwnPlaceGetsTheDemo) {
    RegistriereTest("TESTEINS", "Test eins");
    SchreibeDbIni("Art=SQLite\nDatei=" + Datenbank("filiale.db", true).toUtf8() + "\n");
    EXPECT_EQ(Starte({"-CONFLIST:TESTEINS"}), 0);
    EXPECT_EQ(TestConfZustand::Z().Protokoll, QStringList({"Execute TESTEINS"}));
    EXPECT_FALSE(QFile::exists(HostPaths::DemoDatabaseFile()));

    // an empty database of its own is not offered the demo
    const QString leer = Datenbank("leer.db");
    SchreibeDbIni("Art=SQLite\nDatei=" + leer.toUtf8() + "\n");
    // An empty database of its own fails the start on the missing computer 1 rather than being
    // filled with the demo. The check below confirms it stayed empty.
    TestMeldungen::Erwarte("Der Rechner mit der Nummer 1 ist in der Datenbank nicht eingetragen");
    EXPECT_EQ(Starte({"-CONFLIST:TESTEINS"}), 1);
    TZEV_DB_Config c;
    c.Datei = leer;
    TQLNDatenbank::Oeffne(c, TSQLiteOeffnen::Vorhanden);
    EXPECT_TRUE(TDemoDatenbank::Leer());
}

TEST_F(Start, TheDemoIsNotFilledAgainWhenAnotherFirstStartFilledItWhileThisOneWaited) {
    TZEV_DB_Config c;
    c.Datei = HostPaths::DemoDatabaseFile();
    QDir().mkpath(QFileInfo(c.Datei).absolutePath());
    TQLNDatenbank::Oeffne(c);
    // the other start is filling it, not yet committed, when this one looks
    std::promise<void> schreibt;
    // The other start writes one computer record inside an uncommitted posting. It signals after
    // the write, then keeps the posting open for 300 ms so that Fuelle runs while the record is
    // still pending.
    std::thread andere([&] {
        QLNBuchung b(1, QStringLiteral("Andere"));
        Trechnerfile r;
        r.OpenNew(-1);
        r.ClearBuffer();
        r.Rnr.SetWert(1);
        r.Name.SetWert(QStringLiteral("Zentrale der anderen"));
        r.Write(wrdonInsert);
        schreibt.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        b.Ende(QStringLiteral("Andere"));
    });
    schreibt.get_future().wait();
    // Fuelle must neither throw nor fill again. The count of 1 below is the other start's record
    // alone.
    EXPECT_NO_THROW(TDemoDatenbank::Fuelle());
    andere.join();
    Trechnerfile r;
    r.OpenNew(-1);
    EXPECT_EQ(r.GetCount(), 1);
}
