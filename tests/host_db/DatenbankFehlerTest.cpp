// What the user reads when the database refuses: a key that exists already, a
// lock another workstation holds, a damaged or write-protected file. The same
// sentence on both backends; the raw text of the server only in the log.

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/db/EDatenbankFehler.h"
#include "host/db/PostgresConnection.h"
#include "host/db/SQLiteConnection.h"
#include "host/db/TQLNDatenbank.h"
#include "host/records/TDBSchema.h"
#include "host/records/Tabellen.h"
#include "host/records/Tfarbfile.h"
#include "host/records/Tmwfile.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestUmgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {
// Reads the whole log, or returns empty text if the file cannot be opened.
QString Log() {
    QFile f(TQLNInfo::LogFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Inserts a VAT record for country D with a fixed valid-from date and rate. The key is land,
// kurzbez and abdatum, so a second call with the same short name collides.
void Mwst(Tmwfile& mw, const QString& kurz, const QString& bez) {
    mw.ClearBuffer();
    mw.Land.SetWert(QStringLiteral("D"));
    mw.KurzBez.SetWert(kurz);
    mw.LangBez.SetWert(bez);
    mw.AbDatum.SetDatum(QDate(2027, 1, 1));
    mw.Prozent.SetWert(19.0);
    mw.Write(wrdonInsert);
}

// Looks up the colour numbered nr through the primary index and returns whether it exists.
bool LiesFarbe(Tfarbfile& f, const QString& nr) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Nummer.SetKeyWert(nr);
    return f.Get_eq();
}

// Runs f and returns the database failure it raised.
template <class F>
std::optional<EDatenbankFehler> Fehler(F f) {
    // Only EDatenbankFehler is caught. Any other exception passes on and fails the test.
    try {
        f();
    } catch (const EDatenbankFehler& e) {
        return e;
    }
    // When nothing was thrown the result is empty, which the callers' ASSERT_TRUE reports.
    return std::nullopt;
}

class DatenbankFehler : public TestDatenbank::BeideBackends {
protected:
    // The program's database again, waiting at most ms for another's lock.
    static TZEV_DB_Config MitSperrwartezeit(int ms) {
        // Reopens with the same configuration except the lock wait. Closing first makes the new
        // wait take effect.
        TZEV_DB_Config c = TQLNDatenbank::Config();
        c.Sperrwartezeit = ms;
        TQLNDatenbank::Schliesse();
        TQLNDatenbank::Oeffne(c);
        return c;
    }
    // Another workstation: a connection of its own.
    static std::unique_ptr<Connection> Andere(const TZEV_DB_Config& c) { return TQLNDatenbank::NeueVerbindung(c); }
};
}  // namespace

TEST_P(DatenbankFehler, ADuplicateKeyIsASentenceNamingTableAndKeyShownWithoutTheOrigin) {
    Tmwfile mw;
    mw.OpenNew(-1);
    // The first insert succeeds and creates the key that the next insert repeats.
    Mwst(mw, "TEST", "Testsatz");
    const QString satz =
        QStringLiteral("In der Tabelle mw gibt es bereits einen Datensatz mit diesem Schlüssel (land, kurzbez, abdatum).");
    auto e = Fehler([&] { Mwst(mw, "TEST", "noch einmal"); });
    ASSERT_TRUE(e);
    // Doppelt marks a key conflict. It counts as a user error, with a fixed sentence naming the
    // table and its key columns.
    EXPECT_EQ(e->Art(), TDBFehlerArt::Doppelt);
    EXPECT_TRUE(e->IstBenutzerFehler());
    EXPECT_EQ(e->Message(), satz);
    // The raw text depends on the backend, the server's error code or SQLite's constraint text,
    // and it is kept in Technisch rather than in Message.
    EXPECT_TRUE(e->Technisch().contains(AufPostgres() ? "23505" : "UNIQUE constraint failed: mw.land"))
        << e->Technisch().toStdString();

    // a change that moves a key onto an existing one
    Mwst(mw, "ANDERS", "Anderer Satz");
    mw.ClearBuffer();
    mw.SetIndex(mw.IndexPrimaer);
    mw.Land.SetKeyWert(QStringLiteral("D"));
    mw.KurzBez.SetKeyWert(QStringLiteral("ANDERS"));
    mw.AbDatum.SetDatum(QDate(2027, 1, 1));
    // Reads the ANDERS record by its full primary key.
    ASSERT_TRUE(mw.Get_eq());
    // Changing the short name to TEST moves the key onto the first record.
    mw.KurzBez.SetWert(QStringLiteral("TEST"));
    e = Fehler([&] { mw.Write(wrdonUpdate); });
    ASSERT_TRUE(e);
    // The conflicting update gives the same sentence as the duplicate insert.
    EXPECT_EQ(e->Message(), satz);

    // the window shows the sentence alone; the log keeps origin and raw text
    TestMeldungen::Erwarte(satz);
    TQLNInfo::RegisterException(QStringLiteral("TfrmAllgTab.Buchen"), *e, true);
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    EXPECT_EQ(TestMeldungen::Gezeigt()[0].Text, satz);
    // The message is shown as an error, and Art is mkFehler.
    EXPECT_EQ(TestMeldungen::Gezeigt()[0].Art, int(mkFehler));
    const QString log = Log();
    EXPECT_TRUE(log.contains(QStringLiteral("TfrmAllgTab.Buchen: ") + satz)) << log.toStdString();
    // The raw text of the database reaches the log although the window leaves it out.
    EXPECT_TRUE(log.contains(e->Technisch())) << log.toStdString();
}

TEST_P(DatenbankFehler, APostingMeetingAnotherWorkstationsLockEndsInBoundedTimeWithTheLockSentence) {
    // From here on, the program's connection waits at most 300 ms for another's lock.
    const TZEV_DB_Config c = MitSperrwartezeit(300);
    Tfarbfile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.Nummer.SetWert(QStringLiteral("1"));
    f.Bezeichnung.SetWert(QStringLiteral("Rot"));
    f.Write(wrdonInsert);

    // The other workstation is in the middle of its posting on the same row.
    const std::unique_ptr<Connection> andere = Andere(c);
    // The open transaction with an uncommitted update holds the row on the server, or the write
    // lock of the SQLite file.
    andere->Begin();
    ExecParams(*andere, QStringLiteral("UPDATE farb SET bezeichnung = ? WHERE nummer = ?"),
               {QStringLiteral("Blau"), QStringLiteral("1")});

    // The read happens before the posting begins, and the write inside the posting is what meets
    // the other lock.
    const auto aendern = [&] {
        ASSERT_TRUE(LiesFarbe(f, QStringLiteral("1")));
        QLNBuchung b(1, QStringLiteral("Test.Buchen"));
        f.Bezeichnung.SetWert(QStringLiteral("Weinrot"));
        f.Write(wrdonUpdate);
        b.Ende(QStringLiteral("Test.Buchen"));
    };
    QElapsedTimer uhr;
    uhr.start();
    const auto e = Fehler(aendern);
    const qint64 ms = uhr.elapsed();
    ASSERT_TRUE(e) << "the posting did not meet the lock";
    EXPECT_EQ(e->Art(), TDBFehlerArt::Gesperrt);
    EXPECT_TRUE(e->Message().startsWith(QStringLiteral("Die Datenbank ist gerade gesperrt"))) << e->Message().toStdString();
    // The sentence leaves out raw statement text such as BEGIN.
    EXPECT_FALSE(e->Message().contains(QStringLiteral("BEGIN")));
    // At least 250 ms shows that the 300 ms wait was used, with 50 ms of leeway. Less than 3000 ms
    // shows that the wait had a bound.
    EXPECT_GE(ms, 250);
    EXPECT_LT(ms, 3000) << "waited on the other workstation without bound";

    // When the other one is done, the same change goes through.
    andere->Rollback();
    // The closure reads again first, so it can simply be repeated.
    aendern();
    ASSERT_TRUE(LiesFarbe(f, QStringLiteral("1")));
    EXPECT_EQ(f.Bezeichnung.GetWert(), QStringLiteral("Weinrot"));
}

TEST_P(DatenbankFehler, OpeningACurrentSchemaWritesNothingAndAnOutdatedOneWaitsForTheLock) {
    const TZEV_DB_Config c = MitSperrwartezeit(300);
    // The database is closed so that the next Oeffne runs its schema check while another
    // connection holds the locks.
    TQLNDatenbank::Schliesse();
    // Another workstation holds what a schema change needs: the write lock of
    // the file, on the server the schema lock and the version row.
    const auto halte = [&] {
        std::unique_ptr<Connection> andere = Andere(c);
        andere->Begin();
        // pg_advisory_xact_lock holds its lock until this transaction ends.
        if (AufPostgres()) andere->Exec(QStringLiteral("SELECT pg_advisory_xact_lock(4711)"));
        // An update that changes nothing still locks the version row, and on SQLite it takes the
        // file's write lock.
        ExecParams(*andere, QStringLiteral("UPDATE schema_info SET wert = wert WHERE name = ?"), {QStringLiteral("version")});
        // Returning the connection keeps its transaction, and so its locks, open for the caller's
        // block.
        return andere;
    };
    {
        const std::unique_ptr<Connection> andere = halte();
        // A current schema needs no write, so opening succeeds despite the held locks.
        EXPECT_NO_THROW(TQLNDatenbank::Oeffne(c, TSQLiteOeffnen::Vorhanden));
        Tfarbfile f;
        f.OpenNew(-1);
        EXPECT_EQ(f.GetCount(), 0);  // and it reads
    }
    // A program of a newer version misses an index: now the start must write.
    QString index;
    // The loop keeps overwriting the name, so the result is the first index of the last declared
    // table that has any.
    for (const TTabellenDeklaration& t : Tabellen::Deklarationen())
        if (!t.Indices.isEmpty()) index = t.Indices.first().Name;
    ASSERT_FALSE(index.isEmpty());
    // Dropping the index makes the schema outdated, so the next open has to write to restore it.
    TQLNDatenbank::Verbindung().Exec(QStringLiteral("DROP INDEX ") + index);
    TQLNDatenbank::Schliesse();
    {
        const std::unique_ptr<Connection> andere = halte();
        const auto e = Fehler([&] { TQLNDatenbank::Oeffne(c, TSQLiteOeffnen::Vorhanden); });
        ASSERT_TRUE(e);
        // With the locks held the repair cannot write, and the open fails as Gesperrt.
        EXPECT_EQ(e->Art(), TDBFehlerArt::Gesperrt) << e->Message().toStdString();
    }
    // Once the other connection is gone, opening recreates the index and the schema counts as
    // current again.
    TQLNDatenbank::Oeffne(c, TSQLiteOeffnen::Vorhanden);
    EXPECT_TRUE(TQLNDatenbank::Verbindung().Indices().contains(index));
    EXPECT_TRUE(TDBSchema::Aktuell(TQLNDatenbank::Verbindung(), Tabellen::Deklarationen()));
}

// Each TEST_P of the fixture runs once per backend, named through BackendName.
INSTANTIATE_TEST_SUITE_P(, DatenbankFehler, TestDatenbank::Backends(), TestDatenbank::BackendName);

namespace {
// Path of a file in the test directory.
QString Datei(const QString& name) { return TestUmgebung::Verzeichnis() + QLatin1Char('/') + name; }

// An SQLite setting with a 200 ms lock wait.
TZEV_DB_Config SQLite(const QString& datei) {
    TZEV_DB_Config c;
    c.Art = TZEV_DBArt::dbaSQLite;
    c.Datei = datei;
    c.Sperrwartezeit = 200;
    return c;
}

// A database with a few colours, closed again.
TZEV_DB_Config MitFarben(const QString& name, int anzahl) {
    const TZEV_DB_Config c = SQLite(Datei(name));
    TQLNDatenbank::Oeffne(c);
    Tfarbfile f;
    f.OpenNew(-1);
    // One posting surrounds all the inserts.
    QLNBuchung b(1, QStringLiteral("Test"));
    for (int i = 0; i < anzahl; ++i) {
        f.ClearBuffer();
        f.Nummer.SetWert(QString::number(1000 + i));
        f.Bezeichnung.SetWert(QStringLiteral("Farbe Nr. %1").arg(i));
        f.Write(wrdonInsert);
    }
    b.Ende(QStringLiteral("Test"));
    // Closing the file and then the database leaves the file free for the test to alter or reopen.
    f.Close();
    TQLNDatenbank::Schliesse();
    return c;
}

// Reads a table's root page number straight from sqlite_master through the SQLite C API, on a
// read-only connection. It returns 0 when no row is found.
int Rootpage(const QString& datei, const char* tabelle) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, tabelle, -1, SQLITE_STATIC);
    const int seite = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return seite;
}
}  // namespace

TEST(SQLiteDatenbank, DamagedFilesAndFilesThatAreNoDatabaseGetASentence) {
    // not a database at all
    const QString fremd = Datei("brief.db");
    {
        QFile f(fremd);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text is 31 bytes, so 200 repetitions give 6200 bytes of data with no SQLite header.
        f.write(QByteArray("Sehr geehrte Damen und Herren, ").repeated(200));
    }
    auto e = Fehler([&] { TQLNDatenbank::Oeffne(SQLite(fremd), TSQLiteOeffnen::Vorhanden); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Art(), TDBFehlerArt::KeineDatenbank);
    EXPECT_TRUE(e->Message().startsWith(QStringLiteral("Die Datei %1 ist keine Datenbank").arg(fremd)))
        << e->Message().toStdString();
    EXPECT_TRUE(e->Technisch().contains(QStringLiteral("file is not a database")));
    // After the refusal the program's database counts as closed.
    EXPECT_FALSE(TQLNDatenbank::Offen());

    // a database whose colour table was damaged on disk
    const TZEV_DB_Config c = MitFarben("kaputt.db", 300);
    const int seite = Rootpage(c.Datei, "farb");
    // Page 1 holds the schema itself. The root must lie beyond it so that the schema stays
    // readable after the damage.
    ASSERT_GT(seite, 1);
    {
        QFile f(c.Datei);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Pages are numbered from 1, so with 4096-byte pages, root page 3 would start at byte
        // 8192.
        ASSERT_TRUE(f.seek(qint64(seite - 1) * 4096));
        f.write(QByteArray(16, '\xff'));  // the page header: no b-tree page any more
    }
    TQLNDatenbank::Oeffne(c, TSQLiteOeffnen::Vorhanden);  // the schema itself is intact
    Tfarbfile f;
    f.OpenNew(-1);
    e = Fehler([&] {
        f.ClearBuffer();
        // Reading the first colour reaches the damaged page and fails.
        f.Get_first();
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Art(), TDBFehlerArt::Beschaedigt);
    EXPECT_TRUE(e->Message().startsWith(QStringLiteral("Die Datenbank (%1) ist beschädigt.").arg(c.Datei)))
        << e->Message().toStdString();
    EXPECT_TRUE(e->Technisch().contains(QStringLiteral("malformed"))) << e->Technisch().toStdString();
}

TEST(SQLiteDatenbank, TheJournalSwitchOfALockedFileWaitsAndEndsWithTheLockSentence) {
    const QString datei = Datei("alt.db");
    sqlite3* halter = nullptr;
    // A plain SQLite connection outside the program acts as the other program.
    ASSERT_EQ(sqlite3_open(datei.toUtf8().constData(), &halter), SQLITE_OK);
    // an old file in the rollback journal, in the middle of another program's write
    ASSERT_EQ(sqlite3_exec(halter, "PRAGMA journal_mode=DELETE; CREATE TABLE t (a); BEGIN EXCLUSIVE; "
                                   "INSERT INTO t VALUES (1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    QElapsedTimer uhr;
    uhr.start();
    const auto e = Fehler([&] { SQLiteConnection c(datei, TSQLiteOeffnen::Vorhanden, 200); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Art(), TDBFehlerArt::Gesperrt);
    EXPECT_TRUE(e->Message().startsWith(QStringLiteral("Die Datenbank ist gerade gesperrt")));
    EXPECT_TRUE(e->Technisch().contains(QStringLiteral("PRAGMA"))) << e->Technisch().toStdString();
    EXPECT_LT(uhr.elapsed(), 3000);
    // Committing releases the lock, after which the same open succeeds.
    sqlite3_exec(halter, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(halter);
    EXPECT_NO_THROW(SQLiteConnection(datei, TSQLiteOeffnen::Vorhanden, 200));
}

TEST(SQLiteDatenbank, NoFolderAndNoMissingFileIsCreatedUnasked) {
    const QString ordner = Datei("gibtsnicht/unten");
    // Default opening does not create a missing folder. The missing folder is reported as an
    // Einstellung error.
    auto e = Fehler([&] { TQLNDatenbank::Oeffne(SQLite(ordner + QStringLiteral("/neu.db"))); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Art(), TDBFehlerArt::Einstellung);
    EXPECT_EQ(e->Message(), QStringLiteral("Das Verzeichnis %1 der Datenbankdatei neu.db gibt es nicht.").arg(ordner));
    // Not even the upper folder was created.
    EXPECT_FALSE(QDir(Datei("gibtsnicht")).exists());
    // an existing folder: a missing file is made only where that was asked for
    e = Fehler([&] { TQLNDatenbank::Oeffne(SQLite(Datei("neu.db")), TSQLiteOeffnen::Vorhanden); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), QStringLiteral("Die Datenbankdatei %1 gibt es nicht.").arg(Datei("neu.db")));
    EXPECT_FALSE(QFile::exists(Datei("neu.db")));
    // and a check of the setting leaves an existing file as it is
    const TZEV_DB_Config c = MitFarben("da.db", 1);
    QFile f(c.Datei);
    const QByteArray vorher = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.close();
    // For a working SQLite setting Pruefe returns the kind followed by the file path.
    EXPECT_EQ(TQLNDatenbank::Pruefe(c), QStringLiteral("SQLite %1").arg(c.Datei));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
}

TEST(SQLiteDatenbank, AWriteProtectedFileOpensForViewingAndRefusesChangesWithASentence) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes every file; the program's start test covers this as another user";
    const TZEV_DB_Config c = MitFarben("nurlesen.db", 3);
    // Removes every write bit and leaves read access for owner, group and others.
    ASSERT_TRUE(QFile::setPermissions(c.Datei, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    TQLNDatenbank::Oeffne(c, TSQLiteOeffnen::Vorhanden);
    Tfarbfile f;
    f.OpenNew(-1);
    // Reading still works: all three colours are counted.
    EXPECT_EQ(f.GetCount(), 3);
    ASSERT_TRUE(LiesFarbe(f, QStringLiteral("1001")));
    const auto e = Fehler([&] {
        QLNBuchung b(1, QStringLiteral("Test"));
        f.Bezeichnung.SetWert(QStringLiteral("Neu"));
        f.Write(wrdonUpdate);
        b.Ende(QStringLiteral("Test"));
    });
    ASSERT_TRUE(e);
    // Schreibgeschuetzt is the kind for a read-only file, and its sentence says so.
    EXPECT_EQ(e->Art(), TDBFehlerArt::Schreibgeschuetzt);
    EXPECT_TRUE(e->Message().contains(QStringLiteral("schreibgeschützt"))) << e->Message().toStdString();
}

TEST(DatenbankEinstellung, AnUnknownKindOfDatabaseIsRefusedNotTakenForSQLite) {
    const QString ini = Datei("db.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An unsupported Art, together with a file and a lock wait that are read all the same.
        f.write("[DATENBANK]\nArt=Oracle\nDatei=" + Datei("x.db").toUtf8() + "\nSperrwartezeit=250\n");
    }
    TZEV_DB_Config c;
    // Load accepts the file and keeps the unknown kind in UnbekannteArt instead of treating it as
    // SQLite.
    ASSERT_TRUE(c.Load(true, ini));
    EXPECT_EQ(c.UnbekannteArt, QStringLiteral("Oracle"));
    EXPECT_EQ(c.Sperrwartezeit, 250);
    // Opening refuses the unknown kind before anything is created at the named path.
    const auto e = Fehler([&] { TQLNDatenbank::Oeffne(c); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Art(), TDBFehlerArt::Einstellung);
    EXPECT_TRUE(e->Message().contains(QStringLiteral("\"Oracle\" wird von diesem Programm nicht unterstützt")))
        << e->Message().toStdString();
    EXPECT_FALSE(QFile::exists(Datei("x.db")));
    // the known kinds in any case, and none at all for SQLite
    for (const char* art : {"sqlite", "SQLite", ""}) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[DATENBANK]\nArt=") + art + "\n");
        f.close();
        ASSERT_TRUE(c.Load(true, ini));
        EXPECT_TRUE(c.UnbekannteArt.isEmpty()) << art;
        EXPECT_EQ(c.Art, TZEV_DBArt::dbaSQLite);
        // Without an entry the lock wait falls back to CSperrwartezeit, replacing the 250 from the
        // earlier Load of the same object.
        EXPECT_EQ(c.Sperrwartezeit, TZEV_DB_Config::CSperrwartezeit);
    }
}
