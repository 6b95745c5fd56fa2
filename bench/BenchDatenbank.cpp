/*
 * Shared helpers for the benchmarks: a millisecond clock and CPU clock, a median, and an A/B timer
 * that alternates which side runs first. It also builds database configurations for SQLite or for
 * a PostgreSQL server taken from the environment. Two fillers open a database and top it up with
 * generated articles or customer discount types through the program's record files, each in one
 * posting. The fillers count what is already stored and add only the rest, so a database file kept
 * between runs is reused as it is.
 */
#include "BenchDatenbank.h"

#include "host/QLNBuchung.h"
#include "host/db/TQLNDatenbank.h"
#include "host/records/TAAFile.h"
#include "host/records/Trabfile.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace BenchDatenbank {
double Ms() {
    // The function-local static is started once, on the first call, so later values are
    // milliseconds since then. Only differences between two calls are meaningful.
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.nsecsElapsed() / 1e6;
}

// Takes the vector by value, so sorting leaves the caller's data untouched. An even count averages
// the two middle values: {1, 3, 5, 9} gives (3 + 5) / 2 = 4. An empty vector gives 0.
double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n == 0 ? 0.0 : (n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2);
}

double CpuMs() {
    timespec t{};
    // CLOCK_PROCESS_CPUTIME_ID counts CPU time of all threads of this process, not wall time.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

TMediane Abwechselnd(int runden, const std::function<void()>& a, const std::function<void()>& b) {
    std::vector<double> ta, tb, ca, cb;
    // The wall clock is read before and after the CPU clock, so each wall time encloses its CPU
    // time.
    const auto miss = [](const std::function<void()>& f, std::vector<double>& zeiten, std::vector<double>& cpu) {
        const double t = Ms();
        const double c = CpuMs();
        f();
        cpu.push_back(CpuMs() - c);
        zeiten.push_back(Ms() - t);
    };
    // Even rounds run a first, odd rounds b first. With an odd count a leads once more: 201 rounds
    // give 101 against 100.
    for (int i = 0; i < runden; ++i) {
        if (i % 2 == 0) {
            miss(a, ta, ca);
            miss(b, tb, cb);
        } else {
            miss(b, tb, cb);
            miss(a, ta, ca);
        }
    }
    return {Median(ta), Median(tb), Median(ca), Median(cb)};
}

TZEV_DB_Config SQLite(const QString& datei) {
    TZEV_DB_Config c;
    c.Art = TZEV_DBArt::dbaSQLite;
    c.Datei = datei;
    return c;
}

TZEV_DB_Config PostgresAusUmgebung() {
    TZEV_DB_Config c;
    c.Art = TZEV_DBArt::dbaPostgreSQL;
    c.Host = qEnvironmentVariable("PGHOST");
    c.Port = qEnvironmentVariableIntValue("PGPORT");
    c.Datenbank = qEnvironmentVariable("PGDATABASE");
    c.Benutzer = qEnvironmentVariable("PGUSER");
    return c;
}

void OeffneMitArtikeln(const TZEV_DB_Config& config, int artikel) {
    TQLNDatenbank::Oeffne(config);
    TAAFile aa;
    aa.OpenNew(-1);
    // Numbering of new articles continues after the count already stored.
    const int vorhanden = int(aa.GetCount());
    if (vorhanden >= artikel) return;
    const double start = Ms();
    static const char* arten[] = {"Pumps", "Schnürer", "Sneaker", "Stiefelette", "Sandale", "Ballerina", "Loafer",
                                  "Bluse", "Hemd", "Pullover", "Jeans", "Kleid", "Jacke", "Mantel"};
    static const char* farben[] = {"Schwarz", "Weiß", "Rot", "Blau", "Grün", "Braun", "Grau", "Beige"};
    QLNBuchung b(1, QStringLiteral("BenchDatenbank.Fuelle"));
    for (int i = vorhanden + 1; i <= artikel; ++i) {
        aa.ClearBuffer();
        // Nine digits with leading zeros: 42 becomes "000000042", so text order of ArtNr matches
        // numeric order.
        aa.ArtNr.SetWert(QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')));
        // For i = 42: arten[0], farben[2] and 42 % 977 = 42 fill the three places in turn.
        aa.Bezeichnung.SetWert(QStringLiteral("%1 %2 Modell %3")
                                   .arg(QString::fromUtf8(arten[i % 14]), QString::fromUtf8(farben[i % 8]))
                                   .arg(i % 977));
        aa.Farbe.SetWert(QString::number(1 + i % 16));
        aa.Material.SetWert(QString::number(1 + i % 10));
        if (i % 5 == 0) aa.Variante1.SetWert(QStringLiteral("WEIT"));
        aa.MwSt.SetWert(QStringLiteral("VOLL"));
        // For i = 42 the price is 19.95 + 42 * 5.0 = 229.95.
        aa.VkPreis.SetWert(19.95 + (i % 200) * 5.0);
        aa.Write(wrdonInsert);
    }
    b.Ende(QStringLiteral("BenchDatenbank.Fuelle"));
    std::printf("%s: %d articles added in %.0f ms\n", qPrintable(config.Beschreibung()), artikel - vorhanden,
                Ms() - start);
}
void OeffneMitRabattarten(const TZEV_DB_Config& config, int anzahl) {
    TQLNDatenbank::Oeffne(config);
    Trabfile rab;
    rab.OpenNew(-1);
    rab.ClearBuffer();
    rab.ExtendedFilterClear();
    rab.SetIndex(rab.IndexPrimaer);
    rab.Typ.SetFilter(QStringLiteral("K"));
    rab.Rnr.SetFilter(1);
    // The Lnr of the last record under the filter Typ "K", Rnr 1 is taken as the count already
    // there, and 0 when there is none. The filter is cleared again before the inserts.
    const int vorhanden = rab.Get_last_extMode() ? rab.Lnr.GetWert() : 0;
    rab.ExtendedFilterClear();
    if (vorhanden >= anzahl) return;
    const double start = Ms();
    static const char* relevanz[] = {"B", "W", "R"};
    QLNBuchung b(1, QStringLiteral("BenchDatenbank.Rabattarten"));
    for (int i = vorhanden + 1; i <= anzahl; ++i) {
        rab.ClearBuffer();
        rab.Typ.SetWert(QStringLiteral("K"));
        rab.Rnr.SetWert(1);
        rab.Lnr.SetWert(i);
        // The space after "Kundenrabatt" is part of the text that the CSV benchmark replaces.
        rab.Name.SetWert(QStringLiteral("Kundenrabatt %1; Größe \"%2\"").arg(i).arg(i % 50));
        rab.Relevanz.SetWert(QString::fromLatin1(relevanz[i % 3]));
        rab.ReklRab.SetWert(i % 7 == 0);
        rab.Write(wrdonInsert);
    }
    b.Ende(QStringLiteral("BenchDatenbank.Rabattarten"));
    std::printf("%s: %d discount types added in %.0f ms\n", qPrintable(config.Beschreibung()), anzahl - vorhanden,
                Ms() - start);
}
}  // namespace BenchDatenbank
