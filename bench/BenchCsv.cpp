// CSV export and import of a table configurator's table of 100,000 rows (the
// customer discount types the generator fills), against a plain record scan of
// the same table in the same run:
//  1. export: every row read through the configurator and written as CSV;
//  2. import of the unchanged file: the plan finds every row unchanged;
//  3. import of the file with every designation changed: plan and posting,
//     each row through BuchenTesten and Buchen, all in one posting.
//   bench_csv [rows]

#include "BenchDatenbank.h"
#include "host/TQLNProgramm.h"
#include "host/records/Trabfile.h"
#include "host/ui/TAllgTabCsv.h"
#include "tables/TXKRabtypConfigurator.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
qint64 Scan() {
    Trabfile rab;
    rab.OpenNew(-1);
    rab.ClearBuffer();
    rab.ExtendedFilterClear();
    rab.SetIndex(rab.IndexPrimaer);
    rab.Typ.SetFilter(QStringLiteral("K"));
    qint64 summe = 0;
    for (bool ok = rab.Get_first_extMode(); ok; ok = rab.Get_next_extMode())
        summe += rab.Lnr.GetWert() + rab.Name.GetWert().size() + rab.Relevanz.GetWert().size();
    rab.Close();
    return summe;
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    try {
        TQLNProgramm::SetSitzung(TQLNSitzungsDaten{});
        BenchDatenbank::OeffneMitRabattarten(BenchDatenbank::SQLite(dir.filePath("bench.db")), n);
        TXKConfiguratorPtr conf = XKClass<TXKRabtypConfigurator>().Create();
        auto& rabtyp = static_cast<TXKRabtypConfigurator&>(*conf);
        rabtyp.SetKurzName(QStringLiteral("KUNDRAB"));
        conf->Init();

        const auto cpuMs = [] { return std::clock() * 1000.0 / CLOCKS_PER_SEC; };
        double scan = 1e18, exportMs = 1e18, planMs = 1e18, scanCpu = 1e18, exportCpu = 1e18;
        QByteArray datei;
        for (int lauf = 0; lauf < 3; ++lauf) {
            double t = BenchDatenbank::Ms(), c = cpuMs();
            if (Scan() == 0) return 1;
            scan = std::min(scan, BenchDatenbank::Ms() - t);
            scanCpu = std::min(scanCpu, cpuMs() - c);
            t = BenchDatenbank::Ms();
            c = cpuMs();
            datei = TAllgTabCsv::Exportieren(rabtyp);
            exportMs = std::min(exportMs, BenchDatenbank::Ms() - t);
            exportCpu = std::min(exportCpu, cpuMs() - c);
            t = BenchDatenbank::Ms();
            const TCsvImportPlan plan = TAllgTabCsv::Planen(rabtyp, datei);
            planMs = std::min(planMs, BenchDatenbank::Ms() - t);
            if (plan.Anzahl(TCsvStatus::Unveraendert) != n) {
                std::fprintf(stderr, "unchanged rows: %d of %d (%s)\n", plan.Anzahl(TCsvStatus::Unveraendert), n,
                             qPrintable(plan.Fehler));
                return 1;
            }
        }
        // every designation changed: "Kundenrabatt" becomes "Kundennachlass"
        QByteArray geaendert = datei;
        geaendert.replace("Kundenrabatt ", "Kundennachlass ");
        double t = BenchDatenbank::Ms(), c = cpuMs();
        const TCsvImportPlan plan = TAllgTabCsv::Planen(rabtyp, geaendert);
        const double planGeaendert = BenchDatenbank::Ms() - t, planCpu = cpuMs() - c;
        t = BenchDatenbank::Ms();
        c = cpuMs();
        QString fehler;
        const bool ok = TAllgTabCsv::Buchen(rabtyp, plan, true, fehler);
        const double buchen = BenchDatenbank::Ms() - t, buchenCpu = cpuMs() - c;
        if (!ok || plan.Anzahl(TCsvStatus::Geaendert) != n) {
            std::fprintf(stderr, "changed rows: %d of %d, refused %d: %s\n", plan.Anzahl(TCsvStatus::Geaendert), n,
                         plan.Anzahl(TCsvStatus::Abgelehnt), qPrintable(fehler));
            return 1;
        }
        conf->Done();
        // The machine may be shared: besides the wall time, the CPU time of this process.
        QFile last(QStringLiteral("/proc/loadavg"));
        const QByteArray load = last.open(QIODevice::ReadOnly) ? last.readLine().trimmed() : QByteArray("?");
        std::printf("rows: %d, file: %.1f MB, load average: %s\n", n, datei.size() / 1e6, load.constData());
        std::printf("                               wall ms    CPU ms   CPU x scan\n");
        const auto zeile = [&](const char* was, double wand, double cpu) {
            std::printf("%-30s %8.0f  %8.0f  %8.1f\n", was, wand, cpu, cpu / scanCpu);
        };
        zeile("record scan (baseline)", scan, scanCpu);
        zeile("export", exportMs, exportCpu);
        std::printf("%-30s %8.0f\n", "import unchanged (plan)", planMs);
        zeile("import changed, plan", planGeaendert, planCpu);
        zeile("import changed, posting", buchen, buchenCpu);
        zeile("import changed, total", planGeaendert + buchen, planCpu + buchenCpu);
        const bool schnell = exportCpu < 5000 && planCpu + buchenCpu < 5000;
        std::printf("%s\n", schnell ? "export and import each under 5 s of CPU time"
                                     : "NOT under 5 s of CPU time");
        return schnell ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
