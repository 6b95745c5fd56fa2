// The real program started as a process of its own, beside another
// workstation that works on the same database. A start that got through ends
// on SIGTERM with 143; a start that failed ends with 1 once its message is
// closed (the signal closes it), and the error log says why.

#include "host/HostPaths.h"
#include "host/db/TQLNDatenbank.h"
#include "host/records/Trechnerfile.h"
#include "host/resources/TDemoDatenbank.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestUmgebung.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <future>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr uid_t CNiemand = 65534;

// One workstation: the program with config, data and state folders below basis.
class Programm {
public:
    explicit Programm(QString basis) : FBasis(std::move(basis)) {
        for (const char* d : {"/config/trivelta", "/data/trivelta", "/state/trivelta"}) QDir().mkpath(FBasis + d);
    }
    ~Programm() {
        if (FProzess.state() != QProcess::NotRunning) {
            FProzess.kill();
            FProzess.waitForFinished(5000);
        }
    }
    QString Daten() const { return FBasis + QStringLiteral("/data/trivelta"); }
    QString DemoDatei() const { return Daten() + QStringLiteral("/demo.db"); }
    void DbIni(const QByteArray& inhalt) {
        QFile f(FBasis + QStringLiteral("/config/trivelta/db.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[DATENBANK]\n" + inhalt);
    }
    // A user without rights to the files root made (root would write a
    // write-protected file regardless).
    void AlsAndererBenutzer() {
        FAndererBenutzer = true;
        for (QString d = FBasis; d.startsWith(TestUmgebung::Verzeichnis()) && d.size() > 1; d = QFileInfo(d).path())
            QFile::setPermissions(d, QFile::permissions(d) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        for (const char* d : {"/config/trivelta", "/data/trivelta", "/state/trivelta", "/config", "/data", "/state"})
            QFile::setPermissions(FBasis + d, QFileDevice::Permissions(0x7777));
    }

    void Starte() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", FBasis + QStringLiteral("/config"));
        env.insert("XDG_DATA_HOME", FBasis + QStringLiteral("/data"));
        env.insert("XDG_STATE_HOME", FBasis + QStringLiteral("/state"));
        env.insert("HOME", FBasis);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        FProzess.setProcessEnvironment(env);
        FProzess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (FAndererBenutzer)
            FProzess.setChildProcessModifier([] {
                if (::setgid(CNiemand) != 0 || ::setuid(CNiemand) != 0) ::_exit(99);
            });
        FProzess.start(QStringLiteral(TRIVELTA_PROGRAMM), {});
        ASSERT_TRUE(FProzess.waitForStarted(10000)) << FProzess.errorString().toStdString();
    }

    // SIGTERM once the program handles it; the exit code (-1: did not end).
    int Beende() {
        const QDeadlineTimer frist(20000);
        while (!FaengtSigterm() && !frist.hasExpired() && FProzess.state() == QProcess::Running) QThread::msleep(20);
        if (FProzess.state() == QProcess::Running) ::kill(pid_t(FProzess.processId()), SIGTERM);
        if (!FProzess.waitForFinished(30000) || FProzess.exitStatus() != QProcess::NormalExit) return -1;
        return FProzess.exitCode();
    }

    QString Log() const {
        QFile f(FBasis + QStringLiteral("/state/trivelta/fehler.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    bool FaengtSigterm() {
        QFile f(QStringLiteral("/proc/%1/status").arg(FProzess.processId()));
        if (!f.open(QIODevice::ReadOnly)) return false;
        for (const QByteArray& zeile : f.readAll().split('\n'))
            if (zeile.startsWith("SigCgt:")) return (zeile.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
        return false;
    }
    QString FBasis;
    QProcess FProzess;
    bool FAndererBenutzer = false;
};

// The demo installation of that workstation, made as its first start would.
void Demo(const Programm& p) {
    TZEV_DB_Config c;
    c.Datei = p.DemoDatei();
    TQLNDatenbank::Oeffne(c);
    TDemoDatenbank::Fuelle();
    TQLNDatenbank::Schliesse();
}

int Rechner(const QString& datei) {
    TZEV_DB_Config c;
    c.Datei = datei;
    TQLNDatenbank::Oeffne(c, TSQLiteOeffnen::Vorhanden);
    Trechnerfile r;
    r.OpenNew(-1);
    const int n = int(r.GetCount());
    r.Close();
    TQLNDatenbank::Schliesse();
    return n;
}

// Another program holds the write lock of a new file in the rollback journal,
// as a first start of an older version would: for ms, or (0) while the object lives.
class FremdeSperre {
public:
    FremdeSperre(const QString& datei, int ms) {
        std::promise<void> bereit;
        auto gesperrt = bereit.get_future();
        FThread = std::thread([datei, ms, &bereit, ende = FEnde.get_future()] {
            sqlite3* db = nullptr;
            sqlite3_open(datei.toUtf8().constData(), &db);
            sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; CREATE TABLE fremd (a)", nullptr, nullptr,
                         nullptr);
            bereit.set_value();
            if (ms > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            else
                ende.wait();
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        gesperrt.wait();
    }
    ~FremdeSperre() {
        FEnde.set_value();
        FThread.join();
    }

private:
    std::promise<void> FEnde;
    std::thread FThread;
};

QString Ordner(const QString& name) { return TestUmgebung::Verzeichnis() + QLatin1Char('/') + name; }
}  // namespace

TEST(StartProzess, AStartWhileAnotherWorkstationPostsDoesNotWaitForIt) {
    Programm p(Ordner("a"));
    Demo(p);
    p.DbIni("Datei=" + p.DemoDatei().toUtf8() + "\nSperrwartezeit=200\n");
    TZEV_DB_Config c;
    c.Datei = p.DemoDatei();
    // the other workstation is in the middle of a posting for the whole start
    const std::unique_ptr<Connection> andere = TQLNDatenbank::NeueVerbindung(c);
    andere->Begin();
    ExecParams(*andere, "INSERT INTO farb (nummer, bezeichnung) VALUES (?, ?)", {"4711", "Gelb"});
    p.Starte();
    EXPECT_EQ(p.Beende(), 128 + SIGTERM);
    andere->Commit();
    EXPECT_EQ(p.Log(), QString());
}

TEST(StartProzess, TwoFirstStartsAtOnceBothOpenAndTheDemoIsMadeOnce) {
    Programm leer(Ordner("vergleich"));
    Demo(leer);
    const int rechner = Rechner(leer.DemoDatei());
    ASSERT_GT(rechner, 0);
    for (int runde = 0; runde < 3; ++runde) {
        // two workstations that share one folder, as two users on one terminal server
        const QString basis = Ordner(QStringLiteral("runde%1").arg(runde));
        Programm a(basis);
        Programm b(basis);
        a.DbIni("Datei=" + a.DemoDatei().toUtf8() + "\nSperrwartezeit=200\n");
        {
            // both wait at the file's first lock, then race from the same moment
            const FremdeSperre sperre(a.DemoDatei(), 400);
            a.Starte();
            b.Starte();
        }
        EXPECT_EQ(a.Beende(), 128 + SIGTERM) << "round " << runde;
        EXPECT_EQ(b.Beende(), 128 + SIGTERM) << "round " << runde;
        EXPECT_EQ(a.Log(), QString()) << "round " << runde;
        EXPECT_EQ(Rechner(a.DemoDatei()), rechner);
    }
}

TEST(StartProzess, AFirstStartWaitsForAnotherProgramsLockAndGivesUpWithTheLockSentenceOnly) {
    // released within the bounded wait: the start gets through
    {
        Programm p(Ordner("kurz"));
        p.DbIni("Datei=" + p.DemoDatei().toUtf8() + "\nSperrwartezeit=200\n");
        const FremdeSperre sperre(p.DemoDatei(), 700);
        p.Starte();
        EXPECT_EQ(p.Beende(), 128 + SIGTERM);
        EXPECT_EQ(p.Log(), QString());
    }
    // held until the start gave up: it ends with the lock's sentence, not with a hint to -E
    Programm p(Ordner("lang"));
    p.DbIni("Datei=" + p.DemoDatei().toUtf8() + "\nSperrwartezeit=200\n");
    const FremdeSperre sperre(p.DemoDatei(), 0);
    p.Starte();
    EXPECT_EQ(p.Beende(), 1);
    const QString log = p.Log();
    EXPECT_TRUE(log.contains("TQLNProgramm.ShowException: Die Datenbank ist gerade gesperrt")) << log.toStdString();
    EXPECT_FALSE(log.contains("-E")) << log.toStdString();
}

TEST(StartProzess, AWriteProtectedDatabaseOpensForViewing) {
    Programm p(Ordner("nurlesen"));
    Demo(p);
    ASSERT_TRUE(QFile::setPermissions(p.DemoDatei(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    if (::geteuid() == 0) p.AlsAndererBenutzer();
    const QByteArray vorher = [&] {
        QFile f(p.DemoDatei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    p.Starte();
    EXPECT_EQ(p.Beende(), 128 + SIGTERM);
    EXPECT_EQ(p.Log(), QString());
    QFile f(p.DemoDatei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
}

TEST(StartProzess, AStartOnTheServerWhileAnotherSessionHoldsItsLocksDoesNotWaitForThem) {
    TestDatenbank::PostgresSchema schema;
    TRIVELTA_POSTGRES_ODER_SKIP(schema);
    TZEV_DB_Config c = schema.Oeffne();
    TDemoDatenbank::Fuelle();
    TQLNDatenbank::Schliesse();
    // another workstation changes the schema and a colour, and keeps its transaction open
    const std::unique_ptr<Connection> andere = TQLNDatenbank::NeueVerbindung(c);
    andere->Begin();
    andere->Exec("SELECT pg_advisory_xact_lock(4711)");
    ExecParams(*andere, "UPDATE schema_info SET wert = wert WHERE name = ?", {"version"});
    ExecParams(*andere, "UPDATE rechner SET name = name", {});
    Programm p(Ordner("server"));
    p.DbIni("Art=PostgreSQL\nHost=" + c.Host.toUtf8() + "\nPort=" + QByteArray::number(c.Port) +
            "\nDatenbank=" + c.Datenbank.toUtf8() + "\nBenutzer=" + c.Benutzer.toUtf8() + "\nSperrwartezeit=300\n");
    p.Starte();
    EXPECT_EQ(p.Beende(), 128 + SIGTERM);
    andere->Rollback();
    EXPECT_EQ(p.Log(), QString());
}
