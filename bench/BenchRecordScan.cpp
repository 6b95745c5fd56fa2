// On each backend, against its raw C API in the same run:
//  1. scanning 1,000,000 articles through the record file (first/next, three
//     text fields) — both sides turn the texts into QStrings, as any caller must;
//  2. a posting of 10,000 records in one transaction;
//  3. the same posting with the change history off and on (on must reach 0.8 of off).
// The PostgreSQL part runs when libpq's environment names a reachable server.
//   bench_recordscan [sqlite file] [articles]

#include "BenchDatenbank.h"
#include "host/QLNBuchung.h"
#include "host/db/TQLNDatenbank.h"
#include "host/db/TQLNHistorie.h"
#include "host/records/TAAFile.h"
#include "host/records/Tgmerfile.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace {
// Odd round counts give each side a single middle value as its median.
constexpr int CPosting = 10000;
constexpr int CRundenScan = 3;
constexpr int CRundenPosting = 11;

// Only the three fields marked as used are read. The sum of their QString lengths must equal the
// raw side's sum, which Vergleiche checks.
qint64 ScanUnsere() {
    TAAFile aa;
    aa.OpenNew(-1);
    aa.ClearBuffer();
    aa.SetIndex(aa.IndexPrimaer);
    aa.ArtNr.SetUsedField();
    aa.Bezeichnung.SetUsedField();
    aa.Farbe.SetUsedField();
    qint64 summe = 0;
    for (bool ok = aa.Get_first_extMode(); ok; ok = aa.Get_next_extMode())
        summe += aa.ArtNr.GetWert().size() + aa.Bezeichnung.GetWert().size() + aa.Farbe.GetWert().size();
    return summe;
}

// The posting: 10,000 records of the general file, removed again afterwards.
void PostingUnsere(int lauf) {
    // Using `lauf` as Rnr keeps each round's keys apart from earlier rounds, since the rows stay
    // until Aufraeumen.
    Tgmerfile g;
    g.OpenNew(-1);
    QLNBuchung b(1, QStringLiteral("Bench"));
    for (int i = 1; i <= CPosting; ++i) {
        g.ClearBuffer();
        g.Typ.SetWert(QStringLiteral("B"));
        g.Rnr.SetWert(lauf);
        g.Lnr.SetWert(i);
        g.Bezeichnung.SetWert(QStringLiteral("Eintrag %1").arg(i));
        g.Write(wrdonInsert);
    }
    b.Ende(QStringLiteral("Bench"));
}

// Both raw sides insert the same columns as PostingUnsere writes, with `format` left empty.
const char* CScanSql = "SELECT artnr, bezeichnung, farbe FROM aa ORDER BY artnr";
const char* CInsertSql = "INSERT INTO gmer (typ, rnr, lnr, bezeichnung, format) VALUES (?, ?, ?, ?, '')";

// The raw sides keep their connection and prepared statements over the whole
// run, as the record file does: the rounds time reading and writing, not
// connecting (a login to the server alone takes milliseconds).
class TRohSQLite {
public:
    // The file is opened without SQLITE_OPEN_CREATE, so it must already exist; main fills it
    // through OeffneMitArtikeln first. The busy timeout waits up to 5 s for locks held by the
    // program's own connection. Both statements are prepared once for the whole run.
    explicit TRohSQLite(const QString& datei) {
        sqlite3_open_v2(datei.toUtf8().constData(), &FDb, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(FDb, 5000);
        sqlite3_prepare_v2(FDb, CScanSql, -1, &FScan, nullptr);
        sqlite3_prepare_v2(FDb, CInsertSql, -1, &FInsert, nullptr);
    }
    ~TRohSQLite() {
        sqlite3_finalize(FScan);
        sqlite3_finalize(FInsert);
        sqlite3_close(FDb);
    }
    qint64 Scan() {
        qint64 summe = 0;
        while (sqlite3_step(FScan) == SQLITE_ROW)
            for (int c = 0; c < 3; ++c)
                summe += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(FScan, c)),
                                           sqlite3_column_bytes(FScan, c))
                             .size();
        // The reset lets the next round run the scan again from the first row.
        sqlite3_reset(FScan);
        return summe;
    }
    void Posting(int lauf) {
        // BEGIN IMMEDIATE takes the write lock at the start of the transaction rather than at the
        // first insert.
        sqlite3_exec(FDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 1; i <= CPosting; ++i) {
            const QString bez = QStringLiteral("Eintrag %1").arg(i);
            // u"B" is one UTF-16 unit, so 2 bytes, and the literal outlives the statement, so
            // SQLITE_STATIC suffices. `bez` dies each iteration, hence SQLITE_TRANSIENT, and its
            // byte length is units times 2.
            sqlite3_bind_text16(FInsert, 1, u"B", 2, SQLITE_STATIC);
            sqlite3_bind_int(FInsert, 2, lauf);
            sqlite3_bind_int(FInsert, 3, i);
            sqlite3_bind_text16(FInsert, 4, bez.utf16(), int(bez.size() * 2), SQLITE_TRANSIENT);
            sqlite3_step(FInsert);
            sqlite3_reset(FInsert);
        }
        sqlite3_exec(FDb, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* FDb = nullptr;
    sqlite3_stmt* FScan = nullptr;
    sqlite3_stmt* FInsert = nullptr;
};

class TRohPostgres {
public:
    // An empty connection string makes libpq take everything from its environment and defaults.
    // The insert is prepared once, under the name "ins".
    TRohPostgres() : FConn(PQconnectdb("")) {
        PQclear(PQprepare(FConn, "ins", "INSERT INTO gmer (typ, rnr, lnr, bezeichnung, format) VALUES ($1, $2, $3, $4, '')",
                          4, nullptr));
    }
    ~TRohPostgres() { PQfinish(FConn); }
    qint64 Scan() {
        PQsendQuery(FConn, CScanSql);
        // In single-row mode each row arrives as its own PGRES_SINGLE_TUPLE result, then a final
        // empty result, then null, which ends the loop.
        PQsetSingleRowMode(FConn);
        qint64 summe = 0;
        while (PGresult* r = PQgetResult(FConn)) {
            if (PQresultStatus(r) == PGRES_SINGLE_TUPLE)
                for (int k = 0; k < 3; ++k) summe += QString::fromUtf8(PQgetvalue(r, 0, k), PQgetlength(r, 0, k)).size();
            PQclear(r);
        }
        return summe;
    }
    void Posting(int lauf) {
        PQclear(PQexec(FConn, "BEGIN"));
        const QByteArray rnr = QByteArray::number(lauf);
        for (int i = 1; i <= CPosting; ++i) {
            const QByteArray lnr = QByteArray::number(i);
            const QByteArray bez = QStringLiteral("Eintrag %1").arg(i).toUtf8();
            // All four parameters go as text; the array points into byte arrays that live through
            // the call.
            const char* werte[] = {"B", rnr.constData(), lnr.constData(), bez.constData()};
            PQclear(PQexecPrepared(FConn, "ins", 4, werte, nullptr, nullptr, 0));
        }
        PQclear(PQexec(FConn, "COMMIT"));
    }

private:
    PGconn* FConn;
};

void Aufraeumen() {
    // Removes the rows of every posting, from both sides, since all write typ "B".
    ExecParams(TQLNDatenbank::Verbindung(), QStringLiteral("DELETE FROM gmer WHERE typ = ?"), {QStringLiteral("B")});
}

bool Vergleiche(const char* name, int n, const std::function<qint64()>& roh, const std::function<qint64()>& unsere,
                const std::function<void(int)>& postRoh) {
    qint64 a = 0, b = 0;
    const BenchDatenbank::TMediane scan = BenchDatenbank::Abwechselnd(CRundenScan, [&] { a = roh(); }, [&] { b = unsere(); });
    if (a != b) {
        std::fprintf(stderr, "%s: the two scans read different data (%lld / %lld)\n", name, (long long)a, (long long)b);
        return false;
    }
    // Each posting call takes the next number: the raw and ours rounds use 101 to 122, and the
    // history rounds 123 to 144.
    int lauf = 100;
    const BenchDatenbank::TMediane post =
        BenchDatenbank::Abwechselnd(CRundenPosting, [&] { postRoh(++lauf); }, [&] { PostingUnsere(++lauf); });
    Aufraeumen();
    // Side A runs with the history switched off and on again afterwards, and side B with it on.
    // The ratio off/on of at least 0.8 means the on side takes at most 1.25 times as long: 80 ms
    // off and 100 ms on passes.
    const BenchDatenbank::TMediane hist = BenchDatenbank::Abwechselnd(
        CRundenPosting,
        [&] {
            THistorie::SetzeAktiv(false);
            PostingUnsere(++lauf);
            THistorie::SetzeAktiv(true);
        },
        [&] { PostingUnsere(++lauf); });
    Aufraeumen();
    // Removes the history entries that the rounds with history on wrote for gmer.
    ExecParams(TQLNDatenbank::Verbindung(), QStringLiteral("DELETE FROM historie WHERE tabelle = ?"),
               {QStringLiteral("gmer")});
    std::printf("%s, %d articles (medians of %d / %d alternating rounds)\n"
                "  scan    raw %.1f ms, record file %.1f ms, ratio raw/ours %.2f (must be >= 0.5)\n"
                "  posting of %d records in one transaction: raw %.1f ms, record file %.1f ms, ratio raw/ours %.2f\n"
                "  CPU time of this program: scan raw %.1f ms, ours %.1f ms; posting raw %.1f ms, ours %.1f ms\n"
                "  posting with change history: off %.1f ms, on %.1f ms, ratio off/on %.2f (must be >= 0.8)\n",
                name, n, CRundenScan, CRundenPosting, scan.A, scan.B, scan.A / scan.B, CPosting, post.A, post.B,
                post.A / post.B, scan.CpuA, scan.CpuB, post.CpuA, post.CpuB, hist.A, hist.B, hist.A / hist.B);
    // A raw/ours scan ratio of 0.5 allows ours twice the raw time: 300 ms raw against 600 ms ours
    // just passes. The posting ratio is only reported.
    return scan.A / scan.B >= 0.5 && hist.A / hist.B >= 0.8;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The default file is kept in the temp directory, so the articles are generated only when it
    // holds fewer than asked.
    const QString datei = args.size() > 1 ? args[1] : QDir::tempPath() + QStringLiteral("/trivelta-bench-1m.db");
    const int n = args.size() > 2 ? args[2].toInt() : 1000000;
    bool ok = true;
    try {
        BenchDatenbank::OeffneMitArtikeln(BenchDatenbank::SQLite(datei), n);
        // Clears typ "B" rows left by an earlier run before the postings write theirs.
        Aufraeumen();
        TRohSQLite roh(datei);
        // Vergleiche comes first in the expression, so it runs whatever `ok` already is.
        ok = Vergleiche("SQLite", n, [&] { return roh.Scan(); }, ScanUnsere, [&](int l) { roh.Posting(l); }) && ok;
        // The program's connection is closed before it is opened again on PostgreSQL.
        TQLNDatenbank::Schliesse();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "SQLite: %s\n", e.what());
        return 1;
    }
    // A throwaway connection only tests whether a server is reachable. TRohPostgres later opens
    // its own.
    PGconn* probe = PQconnectdb("");
    const bool server = PQstatus(probe) == CONNECTION_OK;
    PQfinish(probe);
    if (!server) {
        std::printf("PostgreSQL: no server in libpq's environment, skipped\n");
        return ok ? 0 : 1;
    }
    try {
        BenchDatenbank::OeffneMitArtikeln(BenchDatenbank::PostgresAusUmgebung(), n);
        Aufraeumen();
        TRohPostgres roh;
        ok = Vergleiche("PostgreSQL", n, [&] { return roh.Scan(); }, ScanUnsere, [&](int l) { roh.Posting(l); }) && ok;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "PostgreSQL: %s\n", e.what());
        return 1;
    }
    return ok ? 0 : 1;
}
