// The windows of the devaluation rules on the demo installation: the catalogue
// entries, the wizard, editing from a column, deleting, copying, printing and
// the rights.

#include "RegelnTestHilfe.h"
#include "app/TfrmTriveltaMain.h"
#include "host/QLNBuchung.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TQLNDruckerWahl.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_MandantAuswahlView.h"
#include "rules/TZEV_InvArtAbw_CopyVorjahrFrm.h"
#include "rules/TZEV_InvArtAbwert_RegelEditFrm.h"
#include "rules/TZEV_InvArtabw_MainFrm.h"
#include "rules/TfrmXKOCSuchStrats.h"
#include "testkit/TestFenster.h"
#include "testkit/TestProgramm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using Haupt = TZEV_InvArtabw_MainFrm;
using Editor = TZEV_InvArtAbwert_RegelEditFrm;

namespace {
// Fixture on top of RegelnTest that fills the demo database before each test, so every window here
// opens on the demo rules, clients and fiscal years.
class RegelFenster : public RegelnTest {
protected:
    void SetUp() override {
        // The base SetUp runs before the demo fill, so the demo entries are written into the state
        // the base fixture prepares.
        RegelnTest::SetUp();
        TDemoDatenbank::Fuelle();
    }
    // Collects one column's text over the rows VisibleRows returns, in that order; rows the list
    // does not show are left out, so the result follows the view and its filters.
    static QStringList Spalte(TVTQLNVRList& l, int spalte) {
        QStringList t;
        for (const TVRRow* r : l.VisibleRows()) t << r->Text(spalte);
        return t;
    }
    // Returns the first visible row whose text in the column equals the given text exactly, or
    // nullptr when none does; callers assert or rely on the demo data having that row.
    static TVRRow* Zeile(TVTQLNVRList& l, int spalte, const QString& text) {
        for (TVRRow* r : l.VisibleRows())
            if (r->Text(spalte) == text) return r;
        return nullptr;
    }
    // Types a row into the detail grid of kinds 2 to 4.
    static void TippeZeile(Editor& e, const QString& schluessel, const QString& kz) {
        // Appends an empty row to the detail grid and fails the test if the editor refuses; the
        // new row is the last one, hence index Count() - 1 below.
        ASSERT_TRUE(e.ZeileHinzufuegen());
        TVRRow& r = e.vtDetails->Rows().Row(e.vtDetails->Rows().Count() - 1);
        ASSERT_TRUE(e.vtDetails->SetzeZelle(&r, Editor::CSpBez, schluessel));
        // Events queued by setting the key are processed before the code is set, as they would be
        // between two inputs of a user.
        QCoreApplication::processEvents();
        ASSERT_TRUE(e.vtDetails->SetzeZelle(&r, Editor::CSpAbwKz, kz));
    }
    // Reads the stored rules of the current fiscal year through a fresh manager, so it counts what
    // the windows have posted, not what a list shows; the bool comparison adds 1 per match.
    static int Anzahl(int art) {
        int n = 0;
        for (const auto& r : TZEV_InvArtAbw_Mani(TZEV_InvArtAbw_Mani::AktWirtschaftsjahr()).GetRegeln()) n += r.Art() == art;
        return n;
    }
};
}  // namespace

// The seven ids must appear in this relative order, with other catalogue entries allowed between
// them; the last check shows the group lookup is case sensitive, since "ocs" gives an empty
// string.
TEST(RegelnRegistrierung, EntriesAtTheirPlacesInTheCatalogueOrder) {
    const QStringList reihenfolge{"aagb", "DBCONFIG", "InvArtAbw", "Merkmalbezzuordnung", "AutoFehler", "OCS", "FIBUACFG"};
    QStringList gefunden;
    for (const TXKKatalogEintrag& e : ProgrammKatalog().Eintraege)
        if (reihenfolge.contains(e.Id)) gefunden << e.Id;
    EXPECT_EQ(gefunden, reihenfolge);
    const TXKKatalogEintrag* inv = ProgrammEintrag("InvArtAbw");
    ASSERT_TRUE(inv);
    EXPECT_EQ(inv->Caption, "Abwertungsregeln");
    EXPECT_EQ(inv->Klasse->ActiveOnTypes(), 150);
    EXPECT_EQ(inv->Klasse->Groups("InvArtAbw"), "INVT");
    const TXKKatalogEintrag* ocs = ProgrammEintrag("OCS");
    ASSERT_TRUE(ocs);
    EXPECT_EQ(ocs->Caption, "Suchstrategien Order-Cockpit");
    EXPECT_EQ(ocs->Klasse->ActiveOnTypes(), 134);
    EXPECT_EQ(ocs->Klasse->Groups("OCS"), "ARTV");
    EXPECT_EQ(ocs->Klasse->Groups("ocs"), "");
}

TEST_F(RegelFenster, EachIdOpensAloneWithTheDemoEntries) {
    // The registry gets the program catalogue so the main window can resolve the id passed on its
    // command line.
    XKRegistryEintraege() = ProgrammKatalog().Eintraege;
    // Each tuple holds the id, the class of the window expected to open modally, and the object
    // name of its list.
    for (const auto& [id, klasse, liste] : {std::tuple{"InvArtAbw", "TZEV_InvArtabw_MainFrm", "vtFlach"},
                                            std::tuple{"OCS", "TfrmXKOCSuchStrats", "vtStrats"}}) {
        TfrmTriveltaMain frm({QStringLiteral("-CONFLIST:") + QString::fromLatin1(id)});
        ASSERT_EQ(frm.SingleConf(), QString::fromLatin1(id));
        int zeilen = -1;
        // The handler is registered for the window class before StartSingleConfig opens it; it
        // reads the row count and closes the window as rejected. zeilen starts at -1, so a handler
        // that never ran fails the check below.
        TestModal::Dann([&, l = liste](TQLNForm& w) {
            zeilen = TestFenster::Kind<TVTQLNVRList>(w, l)->Rows().Count();
            return int(QDialog::Rejected);
        }, klasse);
        frm.StartSingleConfig();
        EXPECT_GE(zeilen, 2) << id;
    }
    // One modal window per id, two in total, so each id opened only its own window.
    EXPECT_EQ(TestModal::Anzahl(), 2);
}

TEST_F(RegelFenster, ListsShowTheRulesOfTheChosenClientsAndYear) {
    Haupt frm;
    EXPECT_EQ(frm.cbWirtsJahr->currentText(), "01.01.2026 - 31.12.2026");
    // The combo lists the current fiscal year and, because it holds a rule, last year.
    EXPECT_EQ(frm.cbWirtsJahr->count(), 2);  // last year has a rule too
    EXPECT_EQ(Spalte(*frm.vtFlach, Haupt::CSpTyp),
              (QStringList{"Alter in Monaten", "Alter in Monaten", "Merkmal Obermaterial", "Saison"}));
    // With one client selected the client column is hidden; it appears once two clients are
    // chosen.
    EXPECT_FALSE(frm.vtFlach->IsColumnVisible(Haupt::CSpMand));
    // the second client: only the rules for all clients
    frm.mandAuswahl->SelMand_Set({2});
    // Client 2 has no rules of its own, so only the two rules for all clients remain.
    EXPECT_EQ(Spalte(*frm.vtFlach, Haupt::CSpWG), (QStringList{"Alle WG", "400, 410"}));
    frm.mandAuswahl->SelMand_Set({1, 2});
    EXPECT_TRUE(frm.vtFlach->IsColumnVisible(Haupt::CSpMand));
    EXPECT_EQ(Zeile(*frm.vtFlach, Haupt::CSpWG, "110")->Text(Haupt::CSpMand), "Modehaus Brenner GmbH");
    // A rule for all clients shows "Alle Mandanten" in the client column, a client rule the
    // client's name.
    EXPECT_EQ(Zeile(*frm.vtFlach, Haupt::CSpWG, "Alle WG")->Text(Haupt::CSpMand), "Alle Mandanten");
    // no client: nothing
    frm.mandAuswahl->SelMand_Set({});
    EXPECT_TRUE(frm.vtFlach->Rows().IsEmpty());
    // last year
    frm.mandAuswahl->SelMand_Set({1});
    // Index 0 is last year here, which holds exactly one rule for client 1.
    frm.cbWirtsJahr->setCurrentIndex(0);
    EXPECT_EQ(frm.vtFlach->Rows().Count(), 1);
}

TEST_F(RegelFenster, TreeHidesInheritedRulesUntilAskedAndGroupsWithoutOwnRulesOnRequest) {
    Haupt frm;
    // Switching to the tree fills vtBaum; everything below reads that list, not vtFlach.
    frm.rbBaum->setChecked(true);
    // 110 has its own age rule for client 1; the parent's season rule is inherited and hidden
    TVRRow* g110 = Zeile(*frm.vtBaum, Haupt::CSpWGKey, "110");
    ASSERT_TRUE(g110);
    QStringList regeln;
    // Among a group's children Tag 1 marks rule rows; other children are sub-groups and are
    // skipped.
    for (int i = 0; i < g110->Children->Count(); ++i)
        if (g110->Children->Row(i).Tag == 1) regeln << g110->Children->Row(i).Text(Haupt::CSpTyp);
    EXPECT_EQ(regeln, (QStringList{"Alter in Monaten", "Saison"}));  // own before inherited
    EXPECT_FALSE(Zeile(*frm.vtBaum, Haupt::CSpTyp, "Saison")->Disabled);  // the one of 100 is its own
    const int vorher = int(frm.vtBaum->VisibleRows().size());
    // Checking cbVererbt shows the inherited rule rows too, so more rows become visible.
    frm.cbVererbt->setChecked(true);
    EXPECT_GT(int(frm.vtBaum->VisibleRows().size()), vorher);
    frm.cbVererbt->setChecked(false);
    // cbVererbt is unchecked first so only the effect of cbOhneEigene is seen: 110 is listed, 300
    // and 120 are not.
    frm.cbOhneEigene->setChecked(true);
    const QStringList gruppen = Spalte(*frm.vtBaum, Haupt::CSpWGKey);
    EXPECT_TRUE(gruppen.contains("110"));
    EXPECT_FALSE(gruppen.contains("300"));  // Kinderschuhe: nothing of its own
    EXPECT_FALSE(gruppen.contains("120"));
}

TEST_F(RegelFenster, WizardCreatesRulesOfKindsOneTwoAndSix) {
    Haupt frm;
    // Season key of kind 1 built from the current year, e.g. "F 2026" in 2026.
    const QString saison = QStringLiteral("F %1").arg(QDate::currentDate().year());
    // Each Dann handles the next modal editor; it must be registered before btnNeuanlageClick
    // opens it.
    TestModal::Dann([&](TQLNForm& f) {
        auto& e = static_cast<Editor&>(f);
        EXPECT_TRUE(e.pcSeiten->isTabVisible(Editor::CSeiteArt));
        EXPECT_FALSE(e.pcSeiten->isTabVisible(Editor::CSeiteDetails));
        EXPECT_EQ(e.windowTitle(), "Neuanlage Abwertungsregel - Testgruppe");
        // Choosing a kind hides the kind page and moves straight to the goods group page.
        e.ArtKnoepfe[1]->click();  // kind 2
        EXPECT_EQ(e.pcSeiten->currentIndex(), Editor::CSeiteWG);
        EXPECT_FALSE(e.pcSeiten->isTabVisible(Editor::CSeiteArt));
        EXPECT_TRUE(e.btnWeiter->isEnabled());
        e.btnWeiterClick();
        // The client page follows the group page because the demo has two clients.
        EXPECT_EQ(e.pcSeiten->currentIndex(), Editor::CSeiteMand);  // two clients in the demo
        e.btnWeiterClick();
        TippeZeile(e, "18", "4");
        TippeZeile(e, "9", "2");
        // Row 0 is the first typed row: key 18 shows as "ab 18 Monaten" and code 4 shows 40 in the
        // percent column.
        EXPECT_EQ(e.vtDetails->Rows().Row(0).Text(Editor::CSpBez), "ab 18 Monaten");
        EXPECT_EQ(e.vtDetails->Rows().Row(0).Cells.value(Editor::CSpProzent).toInt(), 40);
        EXPECT_TRUE(e.btnBuchenClick());
        // The dialog result is handed back so the main window sees the acceptance and reloads.
        return e.result();
    }, "TZEV_InvArtAbwert_RegelEditFrm");
    frm.btnNeuanlageClick();
    TestModal::Dann([&](TQLNForm& f) {
        auto& e = static_cast<Editor&>(f);
        e.ArtKnoepfe[0]->click();  // kind 1
        EXPECT_TRUE(e.SaisonHinzufuegen(saison));
        // The expected message is announced before the call that shows it: the same season twice
        // is refused.
        TestMeldungen::Erwarte("ist bereits erfasst");
        EXPECT_FALSE(e.SaisonHinzufuegen(saison));
        // The season added above is row 0 and gets code 6 before posting.
        EXPECT_TRUE(e.vtDetails->SetzeZelle(&e.vtDetails->Rows().Row(0), Editor::CSpAbwKz, "6"));
        EXPECT_TRUE(e.btnBuchenClick());
        return e.result();
    }, "TZEV_InvArtAbwert_RegelEditFrm");
    frm.btnNeuanlageClick();
    TestModal::Dann([&](TQLNForm& f) {
        auto& e = static_cast<Editor&>(f);
        QPushButton* material = nullptr;
        for (QPushButton* b : e.ArtKnoepfe)
            if (b->text() == "Merkmal Obermaterial") material = b;
        EXPECT_TRUE(material);
        // Returning early lets a missing button fail the test without a null dereference.
        if (!material) return int(QDialog::Rejected);
        material->click();
        // Rows of the attribute kind come from its values and are fixed: the add button is hidden
        // and ZeileHinzufuegen fails.
        EXPECT_EQ(e.vtDetails->Rows().Count(), 4);  // the attribute's values, fixed
        EXPECT_FALSE(e.btnZeileNeu->isVisibleTo(&e));
        EXPECT_FALSE(e.ZeileHinzufuegen());
        EXPECT_TRUE(e.vtDetails->SetzeZelle(&e.vtDetails->Rows().Row(2), Editor::CSpAbwKz, "7"));
        EXPECT_TRUE(e.btnBuchenClick());
        return e.result();
    }, "TZEV_InvArtAbwert_RegelEditFrm");
    frm.btnNeuanlageClick();
    // Counts include the demo rules: three age rules, two of kind 1 and two attribute rules now
    // exist.
    EXPECT_EQ(Anzahl(2), 3);
    EXPECT_EQ(Anzahl(1), 2);
    EXPECT_EQ(Anzahl(6), 2);
    TZEV_Inv_ArtAbwert_Regel_Base neu = TZEV_InvArtAbw_Mani(QDate(2026, 1, 1)).GetRegeln().last();
    // the newest is focused after the reload
    EXPECT_EQ(frm.vtFlach->FocusedRow()->Text(Haupt::CSpTyp), "Merkmal Obermaterial");
}

TEST_F(RegelFenster, RulesWithoutRowsOrWithAWrongRowAreNotPosted) {
    Editor e;
    // The editor is prepared directly, without the main window, for client {1, 1}.
    e.Vorbereiten({{1, 1}}, nullptr, esUndefined, {});
    e.ArtKnoepfe[1]->click();
    // A rule with no rows is refused with message INVARTAB 1003.
    EXPECT_FALSE(e.btnBuchenClick());
    ASSERT_FALSE(TestMeldungen::Gezeigt().isEmpty());
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Kategorie, "INVARTAB");
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1003);
    TippeZeile(e, "12", "3");
    // A row with an empty key makes posting fail with message 1004, whose text contains "2".
    e.vtDetails->Rows().AddRow({QString(), QString(), 2, 20});  // a row without key
    EXPECT_FALSE(e.btnBuchenClick());
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1004);
    EXPECT_TRUE(TestMeldungen::Gezeigt().last().Text.contains("2"));
    // no client chosen would mean all clients: refused
    e.vtDetails->Rows().RemoveAt(1);
    e.mandAuswahl->SelMand_Set({});
    TestMeldungen::Erwarte("mindestens einen Mandanten");
    EXPECT_FALSE(e.btnBuchenClick());
    e.mandAuswahl->SelMand_Set({1});
    EXPECT_TRUE(e.btnBuchenClick());
    // Posting with client 1 chosen stores exactly one client pair.
    EXPECT_EQ(e.Regel()->Zuordnung.MandantenArray(), (QList<TIntPair>{e.Regel()->Zuordnung.MandantenArray().value(0)}));
}

TEST_F(RegelFenster, DoubleClickOnADetailCodeOpensTheEditorOnThatRow) {
    Haupt frm;
    TVRRow* alle = Zeile(*frm.vtFlach, Haupt::CSpWG, "Alle WG");
    ASSERT_TRUE(alle);
    TestModal::Dann([&](TQLNForm& f) {
        auto& e = static_cast<Editor&>(f);
        EXPECT_EQ(e.pcSeiten->currentIndex(), Editor::CSeiteDetails);
        EXPECT_FALSE(e.pcSeiten->isTabVisible(Editor::CSeiteArt));
        TVRRow* r = e.vtDetails->FocusedRow();
        EXPECT_TRUE(r && r->Text(Editor::CSpSchluessel) == "36");
        EXPECT_EQ(e.vtDetails->currentIndex().column(), Editor::CSpAbwKz);
        return int(QDialog::Rejected);
    }, "TZEV_InvArtAbwert_RegelEditFrm");
    // This column lies among the repeated detail columns after CSpDetail; the editor opens on the
    // details page with the row of key 36 focused on its code column.
    frm.RegelBearbeiten(alle, Haupt::CSpDetail + 2 * Haupt::FAnzahlRepetitiveColumns + 2);
    TestModal::Dann([&](TQLNForm& f) {
        EXPECT_EQ(static_cast<Editor&>(f).pcSeiten->currentIndex(), Editor::CSeiteWG);
        return int(QDialog::Rejected);
    }, "TZEV_InvArtAbwert_RegelEditFrm");
    // A double click on the group column opens the editor on the group page instead.
    frm.RegelBearbeiten(alle, Haupt::CSpWG);
    // nothing focused: told, nothing opens
    frm.RegelBearbeiten(nullptr, 0);
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1111);
    EXPECT_EQ(TestModal::Anzahl(), 2);
}

TEST_F(RegelFenster, ChangingOrDeletingARuleOfSeveralGroupsInTheTreeAsksFirst) {
    Haupt frm;
    frm.rbBaum->setChecked(true);
    TVRRow* material = Zeile(*frm.vtBaum, Haupt::CSpTyp, "Merkmal Obermaterial");
    ASSERT_TRUE(material);
    // The attribute rule belongs to several groups, so editing asks first; answering no opens no
    // editor.
    TestMeldungen::Erwarte("mehrere Warengruppen", mrNein);
    frm.RegelBearbeiten(material, Haupt::CSpTyp);
    EXPECT_EQ(TestModal::Anzahl(), 0);
    frm.vtBaum->SelectRow(material);
    // Answering yes deletes the one rule for all its groups, so no kind-6 rule is left.
    TestMeldungen::Erwarte("wird für alle diese Warengruppen gelöscht", mrJa);
    frm.btnLoeschenClick();
    EXPECT_EQ(Anzahl(6), 0);
    // in the flat list the plain question
    frm.rbFlach->setChecked(true);
    frm.vtFlach->SelectRow(Zeile(*frm.vtFlach, Haupt::CSpWG, "110"));
    // The flat list asks the plain question; answering no keeps both age rules.
    TestMeldungen::Erwarte("Möchten Sie die Regel wirklich löschen?", mrNein);
    frm.btnLoeschenClick();
    EXPECT_EQ(Anzahl(2), 2);
}

TEST_F(RegelFenster, RightsDecideWhatTheUserMayDo) {
    // Denying "pqr" before the window opens disables new, edit and delete while printing stays
    // enabled.
    VerweigereTextRecht("pqr");
    Haupt frm;
    TestFenster::Aktiviere(frm);
    EXPECT_FALSE(frm.btnNeuanlage->isEnabled());
    EXPECT_FALSE(frm.btnBearbeiten->isEnabled());
    EXPECT_FALSE(frm.btnLoeschen->isEnabled());
    EXPECT_TRUE(frm.btnDrucken->isEnabled());
    // Copying a year needs the same right, so no dialog opens.
    frm.btnUebernehmenClick();  // copying a year needs "pqr" too
    EXPECT_EQ(TestModal::Anzahl(), 0);
    frm.close();
    VerweigereTextRecht("pq");
    // Without "pq" the catalogue class reports no right to open the configuration.
    EXPECT_FALSE(ProgrammEintrag("InvArtAbw")->Klasse->RechtFuerKonfigVorhanden());
    // a client the user may not work on keeps its rules closed
    VerweigereTextRecht("mand1");
    Haupt zwei;
    zwei.RegelBearbeiten(Zeile(*zwei.vtFlach, Haupt::CSpWG, "110"), Haupt::CSpTyp);
    // With "mand1" denied, editing the rule of group 110 is refused with message 1005 and no
    // editor opens.
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1005);
    EXPECT_EQ(TestModal::Anzahl(), 0);
}

TEST_F(RegelFenster, CopyDialogOffersEarlierYearsOnlyAndCopiesAfterTheQuestion) {
    // A 2025 rule for group 500 gives the copy something that is not yet in 2026.
    TZEV_InvArtAbw_Mani(QDate(2025, 1, 1)).BucheRegelNeuanlage(Alter({{60, 9}}, {"500"}));
    Haupt frm;
    TestModal::Dann([&](TQLNForm& f) {
        auto& d = static_cast<TZEV_InvArtAbw_CopyVorjahrFrm&>(f);
        // Only years before the current one are offered, here just 2025, and it is preselected.
        EXPECT_EQ(d.cbWirtsJahr->count(), 1);
        EXPECT_EQ(d.Gewaehlt(), QDate(2025, 1, 1));
        EXPECT_TRUE(d.btnBuchenClick());
        return d.result();
    }, "TZEV_InvArtAbw_CopyVorjahrFrm");
    // The confirmation names the target year; yes lets the copy run.
    TestMeldungen::Erwarte("in das Wirtschaftsjahr 01.01.2026 - 31.12.2026 übernommen", mrJa);
    frm.btnUebernehmenClick();
    // Only the group-500 age rule is new, and the list shows it after the reload.
    EXPECT_EQ(Anzahl(2), 3);  // the age rule of all groups was there already
    EXPECT_TRUE(Zeile(*frm.vtFlach, Haupt::CSpWG, "500"));
    // from the earliest year there is nothing to copy: no dialog
    frm.cbWirtsJahr->setCurrentIndex(0);
    // From the earliest year the message replaces the dialog.
    TestMeldungen::Erwarte("kein früheres Wirtschaftsjahr");
    frm.btnUebernehmenClick();
    TZEV_InvArtAbw_CopyVorjahrFrm leer;
    // With only the target year itself there is nothing to offer: Fuellen fails, Buchen is
    // disabled and clicking it posts nothing.
    EXPECT_FALSE(leer.Fuellen({QDate(2026, 1, 1)}, QDate(2026, 1, 1)));
    EXPECT_FALSE(leer.btnBuchen->isEnabled());
    EXPECT_FALSE(leer.btnBuchenClick());
    // Only the first copy opened a dialog.
    EXPECT_EQ(TestModal::Anzahl(), 1);
}

TEST_F(RegelFenster, PrintsTheTreeToAPdfWithTypeAsFirstColumn) {
    const QString pdf = TestUmgebung::Verzeichnis() + "/regeln.pdf";
    QString kopfBeimDruck;
    Haupt frm;
    frm.rbBaum->setChecked(true);
    // The printer hook writes a PDF into the test folder without asking and records the CSpWG
    // header while printing runs.
    TQLNDruckerWahl::Installiere([&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        kopfBeimDruck = frm.vtBaum->Columns()[Haupt::CSpWG].Header;
        return true;
    });
    EXPECT_TRUE(frm.btnDruckenClick());
    // The empty hook restores the normal printer choice for later tests.
    TQLNDruckerWahl::Installiere({});
    // While printing, the first column is headed "Typ"; afterwards "Warengruppe" is back.
    EXPECT_EQ(kopfBeimDruck, "Typ");
    EXPECT_EQ(frm.vtBaum->Columns()[Haupt::CSpWG].Header, "Warengruppe");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

TEST_F(RegelnTest, ABadStartMonthKeepsTheWindowClosedAndSaysWhy) {
    // Start month 0 lies outside 1 to 12; the configurator refuses to open and names STARTMON in
    // its message.
    TParameter::SetIntegerValueByName("STARTMON", 0);
    TInvArtAbwConfigurator c;
    TestMeldungen::Erwarte("STARTMON");
    EXPECT_FALSE(c.Execute("InvArtAbw"));
    EXPECT_EQ(TestModal::Anzahl(), 0);
}
