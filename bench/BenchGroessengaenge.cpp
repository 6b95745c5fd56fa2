// The size-run window on a large installation: 3,000 size runs and 2,000,000
// articles. Times the window until its data are ready (name lists filled and
// a run loaded) and the in-use test of "Löschen" (articles and open size-run
// changes), against a plain indexed SELECT of the same question in the same run.
//   bench_groessengaenge [runs] [articles] [database file]
// A database file that holds the articles already is used as it is.

#include "BenchDatenbank.h"
#include "articles/TfrmXKGGEing.h"
#include "host/QLNBuchung.h"
#include "host/db/TQLNDatenbank.h"
#include "host/managers/TZEV_GGTab.h"
#include "host/records/TAAFile.h"
#include "host/records/TDBSchema.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <cstdio>

namespace {
QString GGName(int i) {
    // 000 is reserved; names run 001, 002, ... through 0-9 and A-Z.
    static const QString zeichen = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const int n = i + 1;
    return QString(zeichen[n / 1296 % 36]) + zeichen[n / 36 % 36] + zeichen[n % 36];
}

// Bulk fill through the program's connection: prepared statements, one posting.
void Generiere(int laeufe, int artikel) {
    Connection& c = TQLNDatenbank::Verbindung();
    const double start = BenchDatenbank::Ms();
    // The article indices are built once after the load (the schema update adds what is missing).
    for (const TIndexDeklaration& i : TAAFile().Deklaration().Indices) c.Exec(QStringLiteral("DROP INDEX ") + i.Name);
    QLNBuchung b(1, QStringLiteral("BenchGroessengaenge.Generiere"));
    Statement& kopf = c.Cached(QStringLiteral("INSERT INTO gg (gg, bezeichnung, aktiv, minindex, maxindex) VALUES (?, ?, 1, 0, ?)"));
    Statement& gr = c.Cached(QStringLiteral("INSERT INTO gggr (gg, idx, langbez, kurzbez, kassengr) VALUES (?, ?, ?, ?, ?)"));
    for (int l = 0; l < laeufe; ++l) {
        const int groessen = 6 + l % 20;
        kopf.BindText(1, GGName(l));
        kopf.BindText(2, QStringLiteral("Größengang %1").arg(l + 1));
        kopf.BindInt(3, groessen - 1);
        kopf.Step();
        kopf.Reset();
        for (int i = 0; i < groessen; ++i) {
            gr.BindText(1, GGName(l));
            gr.BindInt(2, i);
            gr.BindText(3, QStringLiteral("G%1").arg(30 + i));
            gr.BindText(4, QString::number(30 + i));
            gr.BindInt(5, 30 + i);
            gr.Step();
            gr.Reset();
        }
    }
    // Articles use every run but the last ten.
    Statement& aa = c.Cached(QStringLiteral("INSERT INTO aa (artnr, bezeichnung, gg, vkpreis) VALUES (?, ?, ?, ?)"));
    for (int i = 1; i <= artikel; ++i) {
        aa.BindText(1, QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')));
        aa.BindText(2, QStringLiteral("Artikel %1").arg(i));
        aa.BindText(3, GGName(i % (laeufe - 10)));
        aa.BindDouble(4, 19.95 + i % 200);
        aa.Step();
        aa.Reset();
    }
    b.Ende(QStringLiteral("BenchGroessengaenge.Generiere"));
    TDBSchema::Aktualisiere(c);
    std::printf("generated %d size runs and %d articles in %.0f ms\n", laeufe, artikel, BenchDatenbank::Ms() - start);
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int laeufe = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    const int artikel = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000000;
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    const QString datei = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.path() + QStringLiteral("/bench.db");
    try {
        TQLNDatenbank::Oeffne(BenchDatenbank::SQLite(datei));
        {
            TAAFile a;
            a.OpenNew(-1);
            if (a.GetCount() == 0) Generiere(laeufe, artikel);
        }

        const QString frei = GGName(laeufe - 1);  // in no article: the test reads to the end of its key
        const QString benutzt = GGName(7);
        std::vector<double> zeiten;
        for (int lauf = 0; lauf < 5; ++lauf) {
            const double t = BenchDatenbank::Ms();
            TfrmXKGGEing frm;
            frm.cmbName->setEditText(benutzt);
            frm.GGChanged(true);
            zeiten.push_back(BenchDatenbank::Ms() - t);
            if (frm.cmbName->count() != laeufe || frm.AnlageFelder()[0].LangBez != QStringLiteral("G30")) {
                std::fprintf(stderr, "the window shows %d size runs instead of %d\n", int(frm.cmbName->count()), laeufe);
                return 1;
            }
        }
        const double bereit = BenchDatenbank::Median(zeiten);

        TDataContainer daten;
        Statement& select = TQLNDatenbank::Verbindung().Cached(QStringLiteral("SELECT artnr FROM aa WHERE gg = ? LIMIT 1"));
        bool ergebnis = true;
        const auto inUse = [&](const QString& name) {
            return [&, name] { ergebnis = daten.GGinUse(name) || daten.GGAendOffen(name); };
        };
        const auto plain = [&](const QString& name) {
            return [&, name] {
                select.BindText(1, name);
                ergebnis = select.Step();
                select.Reset();
            };
        };
        const BenchDatenbank::TMediane m1 = BenchDatenbank::Abwechselnd(201, inUse(frei), plain(frei));
        const BenchDatenbank::TMediane m2 = BenchDatenbank::Abwechselnd(201, inUse(benutzt), plain(benutzt));
        const BenchDatenbank::TMediane m3 =
            BenchDatenbank::Abwechselnd(201, [&] { ergebnis = daten.GGinUse(frei); }, plain(frei));
        if (daten.GGinUse(frei) || !daten.GGinUse(benutzt)) {
            std::fprintf(stderr, "the in-use test answers wrongly\n");
            return 1;
        }
        std::printf("size runs: %d, articles: %d\n", laeufe, artikel);
        std::printf("window data ready (name lists and one run): %.1f ms (must be < 1000)\n", bereit);
        std::printf("in-use test, run in no article:   %.3f ms (must be < 50), plain indexed SELECT %.3f ms, ratio %.1f\n",
                    m1.A, m1.B, m1.A / m1.B);
        std::printf("in-use test, run used by articles: %.3f ms (must be < 50), plain indexed SELECT %.3f ms, ratio %.1f\n",
                    m2.A, m2.B, m2.A / m2.B);
        std::printf("articles part alone, run in no article: %.3f ms, plain indexed SELECT %.3f ms, ratio %.1f\n", m3.A,
                    m3.B, m3.A / m3.B);
        return bereit < 1000 && m1.A < 50 && m2.A < 50 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
