// The demo installation as a new user meets it: every registered table
// configurator lists its demo records and saves each of them unchanged through
// its windows, and every registered configurator starts on one of the demo
// computers at least. Configurators registered later are covered by finding
// them through the registries.

#include "host/TQLNDBSitzungsQuelle.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/records/Trechnerfile.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TfrmAllgTab.h"
#include "host/ui/TfrmAllgTabEinzel.h"
#include "registry/TXKAllgTabConfigurator.h"
#include "registry/Triveltaclass.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"
#include "testkit/TestUmgebung.h"
#include "testkit/TestProgramm.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
struct Start {
    const TXKConfiguratorClass* Klasse;
    QString Id;
};

// The program's catalogue entries and the configurators of its settings tree,
// once per process (the units register once); the registries are left as
// they were.
const QList<Start>& ProgrammStarts() {
    static const QList<Start> starts = [] {
        QList<Start> l;
        for (const TXKKatalogEintrag& e : ProgrammKatalog().Eintraege) l.append({e.Klasse, e.Id});
        for (const TZEV_ACfGType_RegData& r : ProgrammKatalog().ACfg.Typen) {
            if (r.Art != acfgArtKonfigurator || !r.XKClass) continue;
            bool schon = false;
            for (const Start& s : l) schon = schon || (s.Klasse == r.XKClass && s.Id == r.XKId);
            if (!schon) l.append({r.XKClass, r.XKId});
        }
        return l;
    }();
    return starts;
}

// Records every box and says Yes to every question: the walk confirms what a
// user confirms, and a notice or an error box is what it looks for.
class Aufzeichnung : public TQLNInfoDienst {
public:
    static QList<TestMeldung>& Boxen() {
        static QList<TestMeldung> b;
        return b;
    }
    int ZeigeMeldung(int art, const QString& text, const QString& kategorie, int nummer) override {
        Boxen().append({art, text, kategorie, nummer});
        return art == mkJaNein || art == mkJaNeinAbbruch ? mrJa : mrOk;
    }
};

QStringList KeineFragenSeit(qsizetype marke) {
    QStringList t;
    for (qsizetype i = marke; i < Aufzeichnung::Boxen().size(); ++i)
        if (Aufzeichnung::Boxen()[i].Art != mkJaNein && Aufzeichnung::Boxen()[i].Art != mkJaNeinAbbruch)
            t << Aufzeichnung::Boxen()[i].Text;
    return t;
}

class DemoInstallation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ProgrammStarts().isEmpty());
        TestDatenbank::Oeffne();
        TDemoDatenbank::Fuelle();
        Aufzeichnung::Boxen().clear();
        TQLNInfo::Install(std::make_unique<Aufzeichnung>());
        Trechnerfile r;
        r.OpenNew(-1);
        r.ClearBuffer();
        for (bool ok = r.Get_first(); ok; ok = r.Get_next()) FRechner << r.Rnr.GetWert();
    }
    // The session of a demo computer as the program opens it.
    static TQLNSitzungsDaten SitzungVon(int rnr) {
        const QString ini = TestUmgebung::Verzeichnis() + QStringLiteral("/rechner%1.ini").arg(rnr);
        QFile f(ini);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[SYSTEM]\nRNR=%1\n").arg(rnr).toUtf8());
        f.close();
        return TQLNDBSitzungsQuelle(ini).Lade();
    }
    // The demo computers on which the entry is listed and may be started.
    QList<int> AktivAuf(const Start& s) {
        QList<int> l;
        for (const int rnr : std::as_const(FRechner)) {
            TestUmgebung::SetzeSitzung(SitzungVon(rnr));
            if (s.Klasse->Active(s.Id) && s.Klasse->RechtFuerKonfigVorhanden()) l << rnr;
        }
        return l;
    }
    QList<int> FRechner;
};

std::string Name(const Start& s) {
    return QString(s.Klasse->ClassName() + QStringLiteral(" \"") + s.Id + QLatin1Char('"')).toStdString();
}

// Opens every row of the overview with "Ändern" and saves it with F5 as it is.
// Returns the rows walked; what went wrong is added to fehler.
int Durchlaufe(const Start& s, TfrmAllgTab& ueb, QStringList& fehler) {
    TVTQLNVRList& liste = *ueb.Liste();
    QList<QStringList> zeilen;
    for (int i = 0; i < liste.Rows().Count(); ++i) zeilen << ueb.ZeileVon(&liste.Rows().Row(i));
    const auto finde = [&](const QStringList& z) -> TVRRow* {
        for (int i = 0; i < liste.Rows().Count(); ++i)
            if (ueb.ZeileVon(&liste.Rows().Row(i)) == z) return &liste.Rows().Row(i);
        return nullptr;
    };
    for (const QStringList& z : std::as_const(zeilen)) {
        const QString wo = QStringLiteral("%1 [%2]: ").arg(s.Id, z.join(QLatin1Char('|')));
        TVRRow* row = finde(z);
        if (!row) {
            fehler << wo + QStringLiteral("the row is gone after saving another one unchanged");
            continue;
        }
        liste.SelectRow(row);
        const qsizetype marke = Aufzeichnung::Boxen().size();
        bool gespeichert = false;
        bool gesperrt = true;
        TestModal::Dann([&](TQLNForm& f) -> int {
            auto& einzel = static_cast<TfrmAllgTabEinzel&>(f);
            for (int i = 0; i < einzel.Werte().size(); ++i)
                if (QWidget* w = einzel.Editor(i); w && w->isEnabled()) gesperrt = false;
            // a record the table protects opens with every field locked: nothing to save
            if (gesperrt) return int(QDialog::Rejected);
            einzel.Speichern();
            gespeichert = einzel.result() == QDialog::Accepted;
            return einzel.result();
        }, "TfrmAllgTabEinzel");
        ueb.Aendern();
        const QStringList boxen = KeineFragenSeit(marke);
        if (!gespeichert && !gesperrt) fehler << wo + QStringLiteral("not saved: ") + boxen.join(QStringLiteral(" / "));
        else if (!boxen.isEmpty()) fehler << wo + boxen.join(QStringLiteral(" / "));
        else if (!finde(z)) fehler << wo + QStringLiteral("the row reads differently after an unchanged save");
    }
    return int(zeilen.size());
}

// Refusals the printer types make on purpose: the reserved types cannot be
// changed, and a change that keeps the designation (its only field) is no
// change. Each must still occur, so that a mended rule leaves the list.
const QStringList CBekannteAblehnungen{
    QStringLiteral("DRUCKTYP [D|1|1|Bondrucker]: not saved: Bondrucker, Etikettendrucker und Listendrucker sind "
                   "Vorgabewerte und können nicht geändert werden."),
    QStringLiteral("DRUCKTYP [D|1|2|Etikettendrucker]: not saved: Bondrucker, Etikettendrucker und Listendrucker "
                   "sind Vorgabewerte und können nicht geändert werden."),
    QStringLiteral("DRUCKTYP [D|1|3|Listendrucker]: not saved: Bondrucker, Etikettendrucker und Listendrucker sind "
                   "Vorgabewerte und können nicht geändert werden."),
    QStringLiteral("DRUCKTYP [D|1|4|Packtischdrucker]: not saved: Bitte geben Sie eine neue Bezeichnung ein oder "
                   "brechen Sie den Vorgang ab."),
};
}  // namespace

TEST_F(DemoInstallation, EveryDemoRecordOfEveryTableOpensAndSavesUnchanged) {
    int tabellen = 0;
    int zeilen = 0;
    QStringList fehler;
    for (const Start& s : ProgrammStarts()) {
        TXKConfiguratorPtr p = s.Klasse->Create();
        auto* tab = dynamic_cast<TXKAllgTabConfigurator*>(p.get());
        if (!tab) continue;
        const QList<int> rechner = AktivAuf(s);
        if (rechner.isEmpty()) continue;  // the next test names it
        TestUmgebung::SetzeSitzung(SitzungVon(rechner.first()));
        p->Init();
        if (tab->AllowedModes().contains(xkefEdit)) {
            ++tabellen;
            int hier = 0;
            TestModal::Dann([&](TQLNForm& f) -> int {
                hier = Durchlaufe(s, static_cast<TfrmAllgTab&>(f), fehler);
                return QDialog::Rejected;
            }, "TfrmAllgTab");
            p->Execute(s.Id);
            EXPECT_GT(hier, 0) << Name(s) << ": the demo has no records for it";
            zeilen += hier;
        }
        p->Done();
    }
    for (const QString& f : std::as_const(fehler))
        EXPECT_TRUE(CBekannteAblehnungen.contains(f)) << f.toStdString();
    for (const QString& b : CBekannteAblehnungen)
        EXPECT_TRUE(fehler.contains(b)) << "no longer refused, take it off the list: " << b.toStdString();
    EXPECT_GE(tabellen, 40);
    EXPECT_GE(zeilen, 250);
}

TEST_F(DemoInstallation, EveryConfiguratorStartsOnOneOfTheDemoComputersAtLeast) {
    for (const Start& s : ProgrammStarts()) EXPECT_FALSE(AktivAuf(s).isEmpty()) << Name(s);
}

TEST_F(DemoInstallation, EveryTableConfiguratorDeclaresItsKey) {
    TestUmgebung::SetzeSitzung(SitzungVon(1));
    for (const Start& s : ProgrammStarts()) {
        TXKConfiguratorPtr p = s.Klasse->Create();
        auto* tab = dynamic_cast<TXKAllgTabConfigurator*>(p.get());
        if (!tab) continue;
        p->Init();
        bool schluessel = false;
        for (const TXKFeld& f : tab->Felder()) schluessel = schluessel || f.Schluessel;
        EXPECT_TRUE(schluessel) << Name(s) << " declares no key field";
        p->Done();
    }
}
