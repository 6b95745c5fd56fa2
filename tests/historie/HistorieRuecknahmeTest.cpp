// Reverting a history entry through its configurator, and the completeness of
// the history: every table configurator's posting, an ACfg object stored
// through the real store and a parameter change leave their entry; no secret
// value reaches any stored row.

#include "app/TXKHistorieRuecknahme.h"
#include "host/QLNBuchung.h"
#include "host/TParameter.h"
#include "host/TQLNProgramm.h"
#include "host/TZEV_WPF_Rechte.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/acfg/TZEV_ACfg_Verk_ZVT_Config.h"
#include "host/acfg/TZEV_Glob_ACfg_Controller.h"
#include "host/db/TQLNDatenbank.h"
#include "host/db/TQLNHistorie.h"
#include "host/records/Tbenutzerfile.h"
#include "host/records/Tfarbfile.h"
#include "host/records/Tinetfile.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TAllgTabCsv.h"
#include "host/ui/TAllgTabProtokoll.h"
#include "host/ui/TfrmHistorie.h"
#include "registry/TXKAllgTabConfigurator.h"
#include "registry/Triveltaclass.h"
#include "tables/TXKCodeTabConfigurator.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestProgramm.h"
#include "testkit/TestUmgebung.h"

#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
QList<THistorieEintrag> Historie(const QString& tabelle, const QString& schluessel = {}) {
    THistorieFilter f;
    f.Tabelle = tabelle;
    f.Schluessel = schluessel;
    return THistorie::Lesen(TQLNDatenbank::Verbindung(), f);
}

bool LiesFarbe(Tfarbfile& f, const QString& nr) {
    f.OpenNew(-1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Nummer.SetKeyWert(nr);
    return f.Get_eq();
}

QString Bezeichnung(const QString& nr) {
    Tfarbfile f;
    return LiesFarbe(f, nr) ? f.Bezeichnung.GetWert() : QStringLiteral("(fehlt)");
}

// The program's configurators (the test's end puts the registry back).
void Programm() { XKRegistryEintraege() = ProgrammKatalog().Eintraege; }

class HistorieRuecknahme : public TestDatenbank::BeideBackends {
protected:
    void SetUp() override {
        BeideBackends::SetUp();
        if (IsSkipped()) return;
        Programm();
        THistorie::SetzeKonfigurator(QStringLiteral("FARBEN"));
        Tfarbfile f;
        f.OpenNew(-1);
        QLNBuchung b(1, "farbe");
        f.ClearBuffer();
        f.Nummer.SetWert("0012");
        f.Bezeichnung.SetWert("Rot");
        f.Write(wrdonInsert);
        b.Ende("farbe");
    }
    void TearDown() override {
        THistorie::SetzeKonfigurator({});
        BeideBackends::TearDown();
    }
    static void Aendere(const QString& bez) {
        Tfarbfile f;
        ASSERT_TRUE(LiesFarbe(f, "0012"));
        f.Bezeichnung.SetWert(bez);
        f.Write(wrdonUpdate);
    }
};
}  // namespace

TEST_P(HistorieRuecknahme, ARevertPostsTheOldValuesAndIsAnEntryOfItsOwn) {
    Aendere("Dunkelrot");
    THistorie::SetzeKonfigurator({});  // the revert names the configurator of the change, not the session's
    auto h = Historie("farb", "0012");
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(TXKHistorieRuecknahme::Zuruecknehmen(h[0]).toStdString(), "");
    EXPECT_EQ(Bezeichnung("0012"), "Rot");
    h = Historie("farb", "0012");
    ASSERT_EQ(h.size(), 3);
    EXPECT_EQ(h[0].Aktion, "UP");
    EXPECT_EQ(h[0].Konfigurator, "FARBEN");
    ASSERT_EQ(h[0].Felder.size(), 1);
    EXPECT_EQ(h[0].Felder[0].Alt, "Dunkelrot");
    EXPECT_EQ(h[0].Felder[0].Neu, "Rot");

    // the revert of the revert
    EXPECT_EQ(TXKHistorieRuecknahme::Zuruecknehmen(h[0]).toStdString(), "");
    EXPECT_EQ(Bezeichnung("0012"), "Dunkelrot");
    THistorie::SetzeKonfigurator(QStringLiteral("FARBEN"));
    // a deleted colour comes back with its values
    Tfarbfile f;
    ASSERT_TRUE(LiesFarbe(f, "0012"));
    f.Write(wrdonDelete);
    h = Historie("farb", "0012");
    ASSERT_EQ(h[0].Aktion, "DL");
    EXPECT_EQ(TXKHistorieRuecknahme::Zuruecknehmen(h[0]).toStdString(), "");
    EXPECT_EQ(Bezeichnung("0012"), "Dunkelrot");
    // and the revert of an insert deletes the record
    h = Historie("farb", "0012");
    ASSERT_EQ(h[0].Aktion, "IN");
    EXPECT_EQ(TXKHistorieRuecknahme::Zuruecknehmen(h[0]).toStdString(), "");
    EXPECT_EQ(Bezeichnung("0012"), "(fehlt)");
}

TEST_P(HistorieRuecknahme, ARevertIsRefusedOnceTheRecordChangedAgain) {
    Aendere("Dunkelrot");
    Aendere("Hellrot");
    const auto h = Historie("farb", "0012");
    ASSERT_EQ(h.size(), 3);
    const QString spaeter = TXKHistorieRuecknahme::Zuruecknehmen(h[1]);
    EXPECT_TRUE(spaeter.contains("danach noch einmal geändert")) << spaeter.toStdString();
    EXPECT_EQ(Bezeichnung("0012"), "Hellrot");
    // changed behind the history's back (another program): the values no longer match
    ExecParams(TQLNDatenbank::Verbindung(), "UPDATE farb SET bezeichnung = ? WHERE nummer = ?", {"Blau", "0012"});
    const QString anders = TXKHistorieRuecknahme::Zuruecknehmen(h[0]);
    EXPECT_TRUE(anders.contains("„Blau“ statt „Hellrot“")) << anders.toStdString();
    EXPECT_EQ(Bezeichnung("0012"), "Blau");
    EXPECT_EQ(Historie("farb", "0012").size(), 3);
    // the configurator's own rules still apply: an old value it no longer accepts is refused with its message
    ExecParams(TQLNDatenbank::Verbindung(), "UPDATE farb SET bezeichnung = ? WHERE nummer = ?", {"Hellrot", "0012"});
    THistorieEintrag leer = h[0];
    leer.Felder[0].Alt = "";
    const QString regel = TXKHistorieRuecknahme::Zuruecknehmen(leer);
    EXPECT_TRUE(regel.contains("Beschreibung")) << regel.toStdString();
    EXPECT_EQ(Bezeichnung("0012"), "Hellrot");
    // a user who may write but not open the colours cannot take their changes back either
    auto sitzung = TestUmgebung::StandardSitzung();
    sitzung.Rechte = {.Codes = {TZEV_WPF_Rechte::CDatenAendern, QStringLiteral("konf:HISTORIE")}};
    TestUmgebung::SetzeSitzung(sitzung);
    Aendere("Rot");
    const QString recht = TXKHistorieRuecknahme::Zuruecknehmen(Historie("farb", "0012")[0]);
    TestUmgebung::SetzeSitzung(TestUmgebung::StandardSitzung());
    EXPECT_TRUE(recht.contains("nicht das Recht")) << recht.toStdString();
    EXPECT_EQ(Bezeichnung("0012"), "Rot");
}

TEST_P(HistorieRuecknahme, TheWindowRevertsTheSelectedChangeAfterAsking) {
    Aendere("Dunkelrot");
    TfrmHistorie::Ruecknahme() = &TXKHistorieRuecknahme::Zuruecknehmen;
    TfrmHistorie frm;
    frm.SetzeVorauswahl("FARBEN", "0012");
    frm.Suchen();
    ASSERT_EQ(frm.tblHistorie->rowCount(), 3);  // the change's field, then the insert's two
    EXPECT_EQ(frm.tblHistorie->item(0, 9)->text(), "Dunkelrot");
    frm.tblHistorie->setCurrentCell(0, 0);
    TestMeldungen::Erwarte("zurückgenommen werden?", mrNein);
    frm.Zuruecknehmen();
    EXPECT_EQ(Bezeichnung("0012"), "Dunkelrot");
    TestMeldungen::Erwarte("zurückgenommen werden?", mrJa);
    TestMeldungen::Erwarte("Die Änderung wurde zurückgenommen.", mrOk);
    frm.Zuruecknehmen();
    EXPECT_EQ(Bezeichnung("0012"), "Rot");
    ASSERT_EQ(frm.tblHistorie->rowCount(), 4);  // shown again with the revert on top
    // the insert is no longer the newest change of the colour: refused with the reason
    frm.tblHistorie->setCurrentCell(3, 0);
    TestMeldungen::Erwarte("zurückgenommen werden?", mrJa);
    TestMeldungen::Erwarte("danach noch einmal geändert", mrOk);
    frm.Zuruecknehmen();
    EXPECT_EQ(Bezeichnung("0012"), "Rot");
    TfrmHistorie::Ruecknahme() = {};
    // pruning (the test's session administers) empties the list shown
    ASSERT_TRUE(TQLNProgramm::IstAdministrator());
    frm.edtBereinigenBis->setText(QDate::currentDate().addDays(1).toString("dd.MM.yyyy"));
    TestMeldungen::Erwarte("endgültig entfernt werden?", mrJa);
    TestMeldungen::Erwarte("Es wurden 3 Einträge entfernt.", mrOk);
    frm.Bereinigen();
    EXPECT_EQ(frm.tblHistorie->rowCount(), 0);
}

TEST_P(HistorieRuecknahme, ChangesOutsideATableConfiguratorAreNotReverted) {
    TParameter::StringParamWrite("ZWEIWAEH", "J", 11);
    const auto h = Historie("parm");
    ASSERT_EQ(h.size(), 1);
    const QString grund = TXKHistorieRuecknahme::Zuruecknehmen(h[0]);
    EXPECT_TRUE(grund.startsWith("Die Änderung kann nicht zurückgenommen werden")) << grund.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, HistorieRuecknahme, TestDatenbank::Backends(), TestDatenbank::BackendName);

namespace {
// Every value a secret may hold in the demo and below: none may be found in a history row.
void KeinGeheimnis(const QStringList& geheim) {
    const auto s = TQLNDatenbank::Verbindung().Prepare("SELECT schluessel, felder FROM historie");
    while (s->Step())
        for (const QString& g : geheim)
            EXPECT_FALSE(s->ColumnText(0).contains(g) || s->ColumnText(1).contains(g)) << g.toStdString();
}
QStringList Geheim() {
    QStringList out;
    for (const char* sql : {"SELECT pwhash FROM benutzer", "SELECT passwort FROM inet"}) {
        const auto s = TQLNDatenbank::Verbindung().Prepare(sql);
        while (s->Step())
            if (s->ColumnText(0).size() > 3) out << s->ColumnText(0);
    }
    return out;
}
// One text field of the line shortened (or lengthened), or else the line
// deleted and typed in again; empty when posted, else the last refusal.
QString Aendere(TXKAllgTabConfigurator& tab, const QStringList& zeile) {
    QString grund = QStringLiteral("kein Feld zu ändern");
    const TXKEFModes& modi = tab.AllowedModes();
    for (int i = 0; i < tab.Felder().size() && !grund.isEmpty() && modi.contains(xkefEdit); ++i) {
        const TXKFeld& f = tab.Felder()[i];
        if (f.Art != TXKFeldArt::String || f.Wertevorrat || f.Schluessel || !f.Visible ||
            !tab.SwitchControlEnabled_4_Mode_Edit(i))
            continue;
        QStringList neu = zeile;
        const QString w = zeile[i];
        neu[i] = w.size() > 1 ? w.left(w.size() - 1) : (f.Erlaubt.isEmpty() ? w + "X" : w);
        if (neu[i] == w) continue;
        grund = TAllgTabCsv::BucheZeile(tab, wrdonUpdate, zeile, neu);
    }
    if (!grund.isEmpty() && modi.contains(xkefDelete) && modi.contains(xkefNew)) {
        grund = TAllgTabCsv::BucheZeile(tab, wrdonDelete, zeile, zeile);
        if (grund.isEmpty()) grund = TAllgTabCsv::BucheZeile(tab, wrdonInsert, {}, zeile);
    }
    return grund;
}
}  // namespace

// One posting through each registered table configurator: a stored line
// changed in one text field, or deleted and typed in again when its rules
// refuse the change; either leaves an entry naming the table and the key.
TEST(HistorieVollstaendig, EveryTableConfiguratorACfgObjectAndParameterLeavesItsEntry) {
    TestDatenbank::Oeffne();
    Programm();
    const TZEV_ACfg_Registrierungen alt = TZEV_ACfg_Registry::Registrierungen();
    TZEV_ACfg_Registry::Registrierungen() = {};
    {
        QLNBuchung b(1, "demo");
        TDemoDatenbank::Fuelle();
        // secrets of their own kind: a user's password hash, an access password
        Tbenutzerfile u;
        u.OpenNew(-1);
        u.ClearBuffer();
        u.Login.SetWert("geheimtest");
        u.PwHash.SetWert("hash-geheim-4711");
        u.Write(wrdonInsert);
        Tinetfile i;
        i.OpenNew(-1);
        i.ClearBuffer();
        i.Art.SetWert(9);
        i.Name.SetWert("geheimtest");
        i.Passwort.SetWert("inet-geheim-4712");
        i.Write(wrdonInsert);
        b.Ende("demo");
    }
    TZEV_ACfg_Registry::Registrierungen() = ProgrammKatalog().ACfg;
    Connection& c = TQLNDatenbank::Verbindung();
    ASSERT_GE(Geheim().size(), 2);
    KeinGeheimnis(Geheim());  // the demo's own posting
    int geprueft = 0;
    QStringList ohne;
    for (const TXKKatalogEintrag& k : XKRegistryEintraege()) {
        TXKConfiguratorPtr conf = k.Klasse->Create();
        auto* tab = dynamic_cast<TXKAllgTabConfigurator*>(conf.get());
        if (!tab) continue;
        if (auto* code = dynamic_cast<TXKCodeTabBasis*>(tab)) code->SetKurzName(k.Id);
        THistorie::SetzeKonfigurator(k.Id);
        conf->Init();
        QList<QStringList> zeilen;
        QStringList zeile;
        for (bool ok = tab->GetFirst(zeile); ok && zeilen.size() < 30; ok = tab->GetNext(zeile)) zeilen << zeile;
        if (zeilen.isEmpty()) {
            conf->Done();
            continue;  // nothing stored to change in the demo
        }
        ExecParams(c, "DELETE FROM historie", {});
        // Preset rows refuse every change: the first row that takes one.
        QString grund;
        for (const QStringList& z : std::as_const(zeilen)) {
            grund = Aendere(*tab, z);
            if (grund.isEmpty()) break;
        }
        conf->Done();
        if (!grund.isEmpty()) {
            ohne << k.Id + ": " + grund;
            continue;
        }
        ++geprueft;
        THistorieFilter f;
        f.Konfigurator = k.Id;
        const auto h = THistorie::Lesen(c, f);
        EXPECT_FALSE(h.isEmpty()) << k.Id.toStdString() << " left no history entry";
        for (const THistorieEintrag& e : h) {
            EXPECT_FALSE(e.Tabelle.isEmpty()) << k.Id.toStdString();
            EXPECT_FALSE(e.Schluessel.isEmpty()) << k.Id.toStdString();
        }
    }
    THistorie::SetzeKonfigurator({});
    // every configurator with demo rows posts one way or the other
    EXPECT_TRUE(ohne.isEmpty()) << ohne.join("\n").toStdString();
    EXPECT_GT(geprueft, 20);

    // an ACfg object through the store: its values one by one, the terminal's password only as changed
    const auto* klasse = TZEV_ACfg_Registry::GetDataClass(38);
    ASSERT_NE(klasse, nullptr);
    std::unique_ptr<TZEV_ACfgData_Base> basis = klasse->Create(38);
    auto* zvt = dynamic_cast<TZEV_ACfg_Verk_ZVT_Config*>(basis.get());
    ASSERT_NE(zvt, nullptr);
    zvt->Config.Port = 20007;
    zvt->Config.Passwort = 987123;
    ASSERT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(*zvt, {11}));
    zvt->Config.Passwort = 456789;
    ASSERT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(*zvt, {11}));
    const auto acfg = Historie("acfg");
    ASSERT_GE(acfg.size(), 2);
    QStringList namen;
    for (const THistorieFeld& f : acfg[0].Felder) namen << f.Name + (f.Geheim ? "!" : "");
    EXPECT_TRUE(namen.contains("DATEN.Passwort!")) << namen.join(", ").toStdString();
    EXPECT_TRUE(acfg[0].Schluessel.contains("11")) << acfg[0].Schluessel.toStdString();

    TParameter::StringParamWrite("ZWEIWAEH", "J", 11);
    EXPECT_FALSE(Historie("parm", "ZWEIWAEH | 11").isEmpty());

    // no secret of the demo users nor the terminal in any row
    KeinGeheimnis(Geheim() + QStringList{"987123", "456789"});
    TZEV_ACfg_Registry::Registrierungen() = alt;
}
