// Bulk creation of collective articles: 100 goods groups x 100 price levels =
// 10,000 articles through the collective-article run (next free number,
// checks, one posting per article), against raw inserts of the same rows
// (article and collective-article entry, one posting per article) in the
// same database in the same run. Then an abort after 500 articles: the run
// must stop with exactly 500.
//   bench_sammelartikel [--postgres]
// --postgres uses the server of libpq's environment (its schema "public" gets the tables).

#include "BenchDatenbank.h"
#include "articles/TPS56Anlage.h"
#include "host/QLNBuchung.h"
#include "host/TQLNProgramm.h"
#include "host/db/TQLNDatenbank.h"
#include "host/managers/TArtFmtMani.h"
#include "host/records/TAAFile.h"
#include "host/records/Tps56file.h"
#include "host/records/Twgnfile.h"
#include "host/resources/TDemoDatenbank.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// CGruppen goods groups times CPreise price levels give the 10,000 articles that one run is meant
// to create; Vorbereiten makes the groups and Vorgaben asks for the price levels.
constexpr int CGruppen = 100;
constexpr int CPreise = 100;

// Prepares the database for a run: it sets a session, fills the demo data only when the database
// is empty, stores the format SAMMEL01 (3-wide goods group, separator, 4-wide running number) and
// inserts the CGruppen goods groups in one posting.
void Vorbereiten() {
    TQLNSitzungsDaten sitzung;
    TQLNProgramm::SetSitzung(sitzung);
    if (TDemoDatenbank::Leer()) TDemoDatenbank::Fuelle();
    TArtFmtSingleFmt f;
    f.Kennung = QStringLiteral("SAMMEL01");
    f.Beschreibung = QStringLiteral("Warengruppe - laufende Nummer");
    f.AktivKz = CAktivKzStandard;
    f.Segmente << TAFSegmentProps{AFS_Warengruppe, 3, 1, 0, {}, {}, {}}
               << TAFSegmentProps{AFS_Trenner, 1, 1, 5, {}, {}, {}}
               << TAFSegmentProps{AFS_LaufendeNummer, 4, 1, 0, {}, {}, {}};
    TArtFmtMani::Speichern(f, QStringLiteral("STANDARD"), false);
    // The posting opened here and closed by Ende spans all CGruppen inserts.
    QLNBuchung b(1, QStringLiteral("BenchSammelartikel.Gruppen"));
    Twgnfile wgn;
    wgn.Open(254, -1);
    for (int i = 0; i < CGruppen; ++i) {
        wgn.ClearBuffer();
        wgn.Wgs.SetWert(QStringLiteral("STD"));
        // The groups get numbers 600 to 699; Markiert marks and Abholen reads back by the same
        // bound of 600.
        wgn.Wgn.SetWert(QString::number(600 + i));
        wgn.Bezeichnung.SetWert(QStringLiteral("Restposten %1").arg(i));
        wgn.Hg.SetWert(QStringLiteral("AC"));
        wgn.Write(wrdonInsert);
    }
    b.Ende(QStringLiteral("BenchSammelartikel.Gruppen"));
}

// Vorgaben(10) passes 10, 1 and 109 to the price grid, so that Vorgaben(1000) asks for 1000 to
// 1099 and no price meets one of the first run; each price p gets p / 2 as its second value, in
// EUR.
TPS56Vorgaben Vorgaben(double ab) {
    TPS56Vorgaben v;
    for (double p : TPS56Anlage::Preisraster(ab, 1, ab + CPreise - 1)) v.Preise << TfrmPreise_Preise{p, p / 2, QStringLiteral("EUR")};
    v.Saison = QStringLiteral("ALT");
    v.MwSt = QStringLiteral("VOLL");
    return v;
}

// Loads the goods groups and marks those numbered 600 or more; a number that is not an integer
// reads as 0 and stays unmarked.
TPS56Anlage Markiert() {
    TPS56Anlage a;
    a.WarengruppenFuellen();
    for (TPS56Warengruppe& g : a.Gruppen) g.Markiert = g.Wgn.toInt() >= 600;
    return a;
}

// One created article: the field values of its article row and of its collective-article entry,
// each in the order of the file's Felder().
struct TZeile {
    QVariantList Aa, Ps56;
};

QVariantList Werte(const TZEV_DBFile& f) {
    QVariantList w;
    for (const TDatenfeld* d : f.Felder()) w << d->AlsVariant();
    return w;
}

// Writes values back by position, so w must come from Werte of the same file type and be no longer
// than its field list.
void Setze(TZEV_DBFile& f, const QVariantList& w) {
    for (int i = 0; i < w.size(); ++i) f.Felder()[i]->SetzeVariant(w[i]);
}

// The rows the run made, read back and deleted, to be inserted raw.
QList<TZeile> Abholen() {
    QList<TZeile> zeilen;
    TAAFile aa;
    aa.Open(254, -1);
    Tps56file ps;
    ps.Open(254, -1);
    ps.ClearBuffer();
    ps.SetIndex(ps.IndexPrimaer);
    QLNBuchung b(1, QStringLiteral("BenchSammelartikel.Abholen"));
    for (bool ok = ps.Get_first(); ok; ok = ps.Get_next()) {
        // Only entries of the benchmark's groups are taken; the demo data stay.
        if (ps.Wgn.GetWert().toInt() < 600) continue;
        aa.ClearBuffer();
        aa.SetIndex(aa.IndexProduktId);
        aa.ProduktId.SetWert(ps.ProduktId.GetWert());
        // An entry without an article row under its product id is skipped and kept, so the raw
        // pass gets only complete pairs.
        if (!aa.Get_eq()) continue;
        zeilen << TZeile{Werte(aa), Werte(ps)};
        // Both rows are deleted so that the timed raw inserts in Messen write the same keys again
        // instead of meeting existing rows.
        aa.Write(wrdonDelete);
        ps.Write(wrdonDelete);
    }
    b.Ende(QStringLiteral("BenchSammelartikel.Abholen"));
    return zeilen;
}

// Order matters: open, prepare, time the run, read back and delete its rows, time their raw
// reinsertion, run again with the abort, print, close.
void Messen(const TZEV_DB_Config& config) {
    TQLNDatenbank::Oeffne(config);
    Vorbereiten();
    TPS56Anlage a = Markiert();
    int gefragt = 0;
    // Counts the progress calls of the first run and always lets it go on; the count is printed
    // beside the result.
    a.Fortschritt = [&](const QString&, double) {
        ++gefragt;
        return true;
    };
    // Only Anlegen is timed, not the marking or the price grid.
    const double t0 = BenchDatenbank::Ms();
    const int angelegt = a.Anlegen(Vorgaben(10));
    const double lauf = BenchDatenbank::Ms() - t0;

    const QList<TZeile> zeilen = Abholen();
    TAAFile aa;
    aa.Open(254, -1);
    Tps56file ps;
    ps.Open(254, -1);
    const double t1 = BenchDatenbank::Ms();
    for (const TZeile& z : zeilen) {
        // One posting per row, as the run makes one per article, so both timings pay the same
        // posting cost.
        QLNBuchung b(1, QStringLiteral("BenchSammelartikel.Roh"));
        aa.ClearBuffer();
        Setze(aa, z.Aa);
        aa.Write(wrdonInsert);
        ps.ClearBuffer();
        Setze(ps, z.Ps56);
        ps.Write(wrdonInsert);
        b.Ende(QStringLiteral("BenchSammelartikel.Roh"));
    }
    const double roh = BenchDatenbank::Ms() - t1;

    // Abort after 500 articles of a new run (other prices, so nothing is skipped).
    TPS56Anlage b = Markiert();
    int n = 0;
    // True for calls 1 to 500, false from call 501 on; the third line printed shows how many
    // articles the run made before stopping and whether it set Abbruch.
    b.Fortschritt = [&](const QString&, double) { return ++n <= 500; };
    const int bisAbbruch = b.Anlegen(Vorgaben(1000));

    std::printf("%s: %d collective articles in %.0f ms = %.0f per second (%d progress calls)\n",
                qPrintable(config.Beschreibung()), angelegt, lauf, angelegt / lauf * 1000, gefragt);
    std::printf("%s: raw inserts of the same %d rows in %.0f ms = %.0f per second; run / raw = %.2f\n",
                qPrintable(config.Beschreibung()), int(zeilen.size()), roh, zeilen.size() / roh * 1000, lauf / roh);
    std::printf("%s: abort after 500 progress calls: %d articles created, aborted %s\n",
                qPrintable(config.Beschreibung()), bisAbbruch, b.Abbruch ? "yes" : "no");
    TQLNDatenbank::Schliesse();
}
}  // namespace

// Any std::exception from opening, running or closing is printed to stderr and ends the program
// with 1.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        if (app.arguments().contains(QStringLiteral("--postgres"))) {
            Messen(BenchDatenbank::PostgresAusUmgebung());
        } else {
            // The temporary directory and its database are removed when dir goes out of scope,
            // after Messen has closed the database.
            QTemporaryDir dir;
            Messen(BenchDatenbank::SQLite(dir.filePath(QStringLiteral("sammel.db"))));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
