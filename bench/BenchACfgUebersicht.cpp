// The overview of all computers in the configuration tree (view 3): 500
// computers and 40 per-computer types, five different values per type (or as
// many as asked), so every type is broken down into that many groups.
// Baseline: a plain SELECT of every stored object in the same run.
//   bench_acfguebersicht [computers] [types] [values per type]

#include "BenchDatenbank.h"
#include "acfg/TZEV_ACfg_TreeView.h"
#include "host/QLNBuchung.h"
#include "host/TQLNProgramm.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/acfg/TZEV_Glob_ACfg_Controller.h"
#include "host/db/TQLNDatenbank.h"
#include "host/records/Trechnerfile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

namespace {
// Data class that the benchmark binds to each chosen type. Its scope is CACfg_Gueltig_JeRechner
// for all computer types. WertText returns Text, so the objects of one type carry distinct values,
// one per variant.
class TBenchKonfig : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TBenchKonfig";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return C_RTypen_Alle; }
    explicit TBenchKonfig(TZEV_ACfgType_Erw typ) : TZEV_ACfgData_Base(ACfgDataClass<TBenchKonfig>(), typ) {}
    int Stufe = 0;
    QString Text;
    QString WertText() const override { return Text; }

protected:
    // The keys written here are the ones WerteLesen reads back. Renaming one side alone would lose
    // that value when the object is read again.
    void WerteSchreiben(TZEV_ACfgWerte& w) const override {
        w.SetInt("Stufe", Stufe);
        w.SetString("Text", Text);
    }
    void WerteLesen(const TZEV_ACfgWerte& w, int) override {
        Stufe = int(w.GetInt("Stufe"));
        Text = w.GetString("Text");
    }
};

// Edit frame that does nothing. It exists because RegisterACfgClass takes a frame class alongside
// the data class. Frame_2_Konfig always reports success without touching the object.
class TBenchFrame : public QWidget, public IZEV_KonfigEditFrame {
public:
    static constexpr const char* KlassenName = "TBenchFrame";
    explicit TBenchFrame(QWidget* owner) : QWidget(owner) {}
    void Konfig_2_Frame(TZEV_ACfgData_Base&) override {}
    bool Frame_2_Konfig(TZEV_ACfgData_Base&) override { return true; }
};
}  // namespace

int main(int argc, char** argv) {
    // Keeps a QT_QPA_PLATFORM already set, otherwise uses offscreen, so the tree widget can be
    // built without a display. It must be set before QApplication is constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Positional arguments: computers, types, values per type; defaults are 500, 40 and 5.
    const int anzahlRechner = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    const int anzahlTypen = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 40;
    const int varianten = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 5;
    constexpr int CRunden = 5;
    QTemporaryDir dir;
    // Settings and data of this run go into the temporary directory, which is removed with `dir`
    // at the end of main.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    try {
        TQLNDatenbank::Oeffne(BenchDatenbank::SQLite(dir.path() + QStringLiteral("/bench.db")));
        TQLNProgramm::SetSitzung(TQLNSitzungsDaten{});
        {
            // All computers are written in one posting, from the QLNBuchung to Ende. Computer 1
            // gets RTyp 1; the others get 2 + rnr % 4, so 2 to 5. For example, 2 gives 4, 3 gives
            // 5 and 4 gives 2.
            Trechnerfile f;
            f.OpenNew(-1);
            QLNBuchung b(1, "rechner");
            for (int rnr = 1; rnr <= anzahlRechner; ++rnr) {
                f.ClearBuffer();
                f.Rnr.SetWert(rnr);
                f.RTyp.SetWert(rnr == 1 ? 1 : 2 + rnr % 4);
                f.Name.SetWert(QStringLiteral("Kasse %1").arg(rnr));
                f.Write(wrdonInsert);
            }
            b.Ende("rechner");
            f.Close();
        }
        // The first leaf types of the host's catalogue, each per computer.
        const TZEV_ACfg_TypKatalog& katalog = TZEV_ACfg_TypKatalog::Standard();
        QList<TZEV_ACfgType_Erw> typen;
        // Leaf types are those without children, taken in catalogue order until anzahlTypen are
        // collected.
        for (const TZEV_ACfgType_Erw t : katalog.Typen())
            if (katalog.Kinder(t).isEmpty() && typen.size() < anzahlTypen) typen.append(t);
        if (typen.size() < anzahlTypen) {
            std::fprintf(stderr, "the catalogue has only %lld leaf types\n", static_cast<long long>(typen.size()));
            return 1;
        }
        for (const TZEV_ACfgType_Erw t : typen)
            TZEV_ACfg_Registry::RegisterACfgClass(t, ACfgFrameClass<TBenchFrame>(), ACfgDataClass<TBenchKonfig>());
        QList<TZEV_Glob_ACfg_Controller::TSpeicherAuftrag> auftraege;
        // `objekte` owns the configurations while `auftraege` holds raw pointers to them. So the
        // owners must stay alive until SetKonfigs has run; they live to the end of the try block.
        std::vector<std::unique_ptr<TBenchKonfig>> objekte;
        for (const TZEV_ACfgType_Erw t : typen)
            for (int v = 0; v < varianten; ++v) {
                auto k = std::make_unique<TBenchKonfig>(t);
                k->Stufe = v;
                k->Text = QStringLiteral("Stufe %1").arg(v);
                // A computer gets variant v when rnr % varianten == v, so each computer holds
                // exactly one object per type. With 500 computers and 5 variants, each variant
                // covers 100 computers: v = 1 gets 1, 6, 11, and v = 0 gets 5, 10, 15.
                QList<int> rnrs;
                for (int rnr = 1; rnr <= anzahlRechner; ++rnr)
                    if (rnr % varianten == v) rnrs.append(rnr);
                auftraege.append({k.get(), rnrs});
                objekte.push_back(std::move(k));
            }
        // Every type-and-variant object is stored in one call; a refusal ends the benchmark with
        // exit code 1.
        if (!TZEV_Glob_ACfg_Controller::SetKonfigs(auftraege)) return 1;

        std::vector<double> selects, uebersichten;
        TZEV_ACfg_TreeView tree;
        tree.resize(900, 600);
        tree.SelRnr_Set(1);
        tree.ACfgTyp_Set(0);
        for (int lauf = 0; lauf < CRunden; ++lauf) {
            double t0 = BenchDatenbank::Ms();
            // The baseline reads every stored object and sums the lengths of `daten`, so the
            // column text is really fetched. The statement is cached across rounds, so the Reset
            // after the loop lets the next round start from the first row again.
            Statement& s = TQLNDatenbank::Verbindung().Cached("SELECT typ, rnr, daten FROM acfg ORDER BY typ, rnr");
            qint64 summe = 0;
            while (s.Step()) summe += s.ColumnText(2).size();
            s.Reset();
            selects.push_back(BenchDatenbank::Ms() - t0);

            // Switching the overview off first makes each timed call on the next line go from off
            // to on.
            tree.UebersichtAlleRechnerEinblenden_Set(false);
            t0 = BenchDatenbank::Ms();
            tree.UebersichtAlleRechnerEinblenden_Set(true);
            uebersichten.push_back(BenchDatenbank::Ms() - t0);
            // Correctness check: the child rows under each type's row must total anzahlTypen *
            // varianten, 200 with the defaults. A summe of 0 means the baseline read nothing.
            int gruppen = 0;
            for (const TZEV_ACfgType_Erw t : typen) {
                const TVRRow* r = tree.RowOfTyp(t);
                gruppen += r && r->HasChildren() ? r->Children->Count() : 0;
            }
            if (gruppen != anzahlTypen * varianten || summe == 0) {
                std::fprintf(stderr, "the overview shows %d groups instead of %d\n", gruppen, anzahlTypen * varianten);
                return 1;
            }
        }
        const double select = BenchDatenbank::Median(selects);
        const double uebersicht = BenchDatenbank::Median(uebersichten);
        std::printf("computers: %d, per-computer types: %d, groups per type: %d\nplain SELECT of all objects: %.1f ms\n"
                    "overview of all computers built: %.1f ms (must be < 250)\nratio overview/select: %.1f\n"
                    "(medians of %d rounds)\n",
                    anzahlRechner, anzahlTypen, varianten, select, uebersicht, uebersicht / select, CRunden);
        // Only the overview has a limit. The SELECT is reported, and the ratio against it, but it
        // never fails the run.
        return uebersicht < 250 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
