// The size-run window as the user drives it: its buttons, the size grid and
// the two strips of the assignment page, on a fresh database.

#include "articles/TGGAnlage.h"
#include "articles/TGGDruck.h"
#include "articles/TfrmXKGGEing.h"
#include "host/TParameter.h"
#include "host/managers/TZEV_GGTab.h"
#include "host/records/TAAFile.h"
#include "host/ui/TQLNDruckerWahl.h"
#include "host/ui/TVTQLNVRList.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestFenster.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestUmgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QFileInfo>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {
// Builds a run with anzahl consecutive sizes starting at basis. Slot i gets the number basis + i
// as text, L plus that number as LangBez, and the number as till size, so Lauf("D01", 8) holds 35
// to 42.
TZEV_Intv100_Sortiment_ZEV_GG Lauf(const QString& name, int anzahl, int basis = 35) {
    TZEV_Intv100_Sortiment_ZEV_GG gg;
    gg.Init();
    gg.Name = name;
    for (int i = 0; i < anzahl; ++i)
        gg.Slots[size_t(i)] = {QString::number(basis + i), QStringLiteral("L%1").arg(basis + i), basis + i};
    return gg;
}

class GGFenster : public ::testing::Test {
protected:
    // Every test starts from a fresh database with SORTBREI at 20 and two active runs: D01 with
    // sizes 35 to 42 and H01 with sizes 39 to 47.
    void SetUp() override {
        TestDatenbank::Oeffne();
        TParameter::SetIntegerValueByName(QStringLiteral("SORTBREI"), 20);
        GGTab_Glob().Buchen_ZEV_GG(Lauf("D01", 8), "Damenschuhe", true);
        GGTab_Glob().Buchen_ZEV_GG(Lauf("H01", 9, 39), "Herrenschuhe", true);
        // The window is built after the runs are posted, so its lists already contain them.
        frm = std::make_unique<TfrmXKGGEing>();
        frm->show();
    }
    void TearDown() override { frm.reset(); }

    // Types a name into the box without picking it from the list.
    void Name(QComboBox* box, const QString& text) { box->setEditText(text); }
    // Also emits activated, as picking from the list would, which makes the window load the chosen
    // run.
    void Waehle(QComboBox* box, const QString& text) {
        box->setEditText(text);
        Q_EMIT box->activated(box->currentIndex());
    }
    // Zelle maps a slot and a kind to a grid row and column. The test fails if there is no row or
    // if the grid refuses the text.
    void Setze(int slot, TGridKind kind, const QString& text) {
        const auto [row, column] = frm->Zelle(slot, kind);
        ASSERT_TRUE(row);
        ASSERT_TRUE(frm->vtGG->SetzeZelle(row, column, text)) << slot << " " << text.toStdString();
    }
    // Fills the long name, short name and till size of one slot, in that order.
    void Groesse(int slot, const QString& lang, const QString& kurz, const QString& kasse) {
        Setze(slot, TGridKind::gkLang, lang);
        Setze(slot, TGridKind::gkKurz, kurz);
        Setze(slot, TGridKind::gkKasse, kasse);
    }
    static int LetzteNummer() {
        const auto& g = TestMeldungen::Gezeigt();
        return g.isEmpty() ? 0 : g.last().Nummer;
    }
    // The editor's cell: the grid's current cell as (slot, kind).
    QPair<int, TGridKind> AktuelleZelle() const {
        const QModelIndex i = frm->vtGG->currentIndex();
        const TVRRow* r = frm->vtGG->Model().RowOf(i);
        // Inverts Zelle. Each block of ten slots spans four rows, so Tag / 4 is the block and Tag
        // % 4 the kind, and the first column holds no slot. Tag 5 in column 3 gives slot 12 and
        // kind 1.
        return {int(r->Tag / 4) * 10 + i.column() - 1, TGridKind(r->Tag % 4)};
    }
    std::unique_ptr<TfrmXKGGEing> frm;
};
}  // namespace

TEST_F(GGFenster, ChecksBeforePostingComeInTheirOrderAndOpenTheFaultyCell) {
    Name(frm->cmbName, "N01");
    frm->btnNeuanlage->click();
    ASSERT_EQ(frm->AnlageMode(), TGGMode::gmNeuanlage);
    // A new run starts active.
    EXPECT_TRUE(frm->chbAktiv->isChecked());
    frm->edtDescription->setText("Neu");

    // An empty grid is the first fault reported.
    EXPECT_FALSE(frm->GGTestOk());
    EXPECT_EQ(LetzteNummer(), 1022);

    // A long name without a short name gives 1010 and moves the editor to that slot's short-name
    // cell.
    Setze(0, TGridKind::gkLang, "36");
    EXPECT_FALSE(frm->GGTestOk());
    EXPECT_EQ(LetzteNummer(), 1010);
    EXPECT_EQ(AktuelleZelle(), qMakePair(0, TGridKind::gkKurz));

    Groesse(0, "36", "36", "5");
    Groesse(1, "37", "37", "05");
    EXPECT_FALSE(frm->GGTestOk());
    EXPECT_EQ(LetzteNummer(), 1011);  // "5" and "05" are the same till size
    EXPECT_EQ(AktuelleZelle(), qMakePair(1, TGridKind::gkKasse));

    Setze(1, TGridKind::gkKasse, "6");
    Groesse(3, "39", "39", "8");  // slots 1, 2 and 4 hold sizes, slot 3 not
    EXPECT_FALSE(frm->GGTestOk());
    // The gap at slot 2 is reported with 1004, and the editor opens that slot's long-name cell.
    EXPECT_EQ(LetzteNummer(), 1004);
    EXPECT_EQ(AktuelleZelle(), qMakePair(2, TGridKind::gkLang));

    Groesse(2, "38", "38", "7");
    // An inactive run asks before posting. Answered no, the check fails; answered yes, the post
    // goes through and the window returns to viewing.
    frm->chbAktiv->setChecked(false);
    TestMeldungen::Erwarte("nicht aktiv", mrNein);
    EXPECT_FALSE(frm->GGTestOk());
    TestMeldungen::Erwarte("nicht aktiv", mrJa);
    frm->btnBuchen->click();
    EXPECT_EQ(frm->AnlageMode(), TGGMode::gmAnsicht);

    QString bez;
    bool aktiv = true;
    TZEV_Intv100_Sortiment_ZEV_GG gg;
    ASSERT_TRUE(GGTab_Glob().GetZEV_GG("N01", bez, aktiv, gg));
    EXPECT_FALSE(aktiv);
    EXPECT_EQ(gg.Max, 3);  // exactly the four sizes
    // The till size typed as 6 is stored as a number.
    EXPECT_EQ(gg.Slots[1], (TZEV_GG_Slot{"37", "37", 6}));

    // A run taking part in assignments is changed only when the user says so.
    GGTab_Glob().Buchen_GGZ("N01", "D01", true, TZEV_Intv100_Sortiment_GGZ());
    frm->btnAendern->click();
    ASSERT_EQ(frm->AnlageMode(), TGGMode::gmAendern);
    frm->chbAktiv->setChecked(true);
    // The question names the assignment N01 > D01, and answering no stops the change.
    TestMeldungen::Erwarte("N01 > D01", mrNein);
    EXPECT_FALSE(frm->GGTestOk());
}

TEST_F(GGFenster, NamesThatCannotBeCreated) {
    Name(frm->cmbName, "000");
    frm->btnNeuanlage->click();
    EXPECT_EQ(LetzteNummer(), 1020);
    // Typed letters become capitals; a name that comes otherwise is checked.
    frm->cmbName->lineEdit()->clear();
    QTest::keyClicks(frm->cmbName->lineEdit(), "x9");
    EXPECT_EQ(frm->cmbName->currentText(), "X9");
    // Each of these names is refused with 1001 and leaves the window in view mode.
    for (const char* name : {"ab", "d0l", "A-1", "Ä12"}) {
        Name(frm->cmbName, name);
        frm->btnNeuanlage->click();
        EXPECT_EQ(LetzteNummer(), 1001) << name;
        EXPECT_EQ(frm->AnlageMode(), TGGMode::gmAnsicht) << name;
    }
    // Leaving the box fills a short name up in front.
    Name(frm->cmbName, "5");
    // The focus-out event is sent directly, so the box sees itself being left without another
    // widget taking focus; "5" becomes "005".
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(frm->cmbName->lineEdit(), &weg);
    EXPECT_EQ(frm->cmbName->currentText(), "005");
}

TEST_F(GGFenster, ChangeModeWorksOnTheTypedRunNotOnTheOneShown) {
    Waehle(frm->cmbName, "D01");
    ASSERT_EQ(frm->AnlageFelder()[0].LangBez, "L35");
    Name(frm->cmbName, "H01");  // typed, not picked: the page still shows D01
    // Change loads H01 from the typed name, replacing D01 on the page with L39 and H01's
    // description.
    frm->btnAendern->click();
    ASSERT_EQ(frm->AnlageMode(), TGGMode::gmAendern);
    EXPECT_EQ(frm->AnlageFelder()[0].LangBez, "L39");
    EXPECT_EQ(frm->edtDescription->text(), "Herrenschuhe");
    // Till sizes of the posted run stay; the next free slot takes a new one.
    EXPECT_FALSE(frm->vtGG->IstEditierbar(frm->Zelle(0, TGridKind::gkKasse).first, frm->Zelle(0, TGridKind::gkKasse).second));
    EXPECT_TRUE(frm->vtGG->IstEditierbar(frm->Zelle(0, TGridKind::gkLang).first, frm->Zelle(0, TGridKind::gkLang).second));
    // H01 uses slots 0 to 8, so slot 9 is the next free one. After posting, H01's Max is 9 and D01
    // stays at 7.
    Groesse(9, "48", "48", "48");
    frm->btnBuchen->click();
    QString bez;
    TZEV_Intv100_Sortiment_ZEV_GG h, d;
    GGTab_Glob().GetZEV_GG("H01", bez, h);
    GGTab_Glob().GetZEV_GG("D01", bez, d);
    EXPECT_EQ(h.Max, 9);
    EXPECT_EQ(h.Slots[0].LangBez, "L39");
    EXPECT_EQ(d.Max, 7);
    EXPECT_EQ(d.Slots[0].LangBez, "L35");

    // "Neu" on an existing name changes that run, loaded first.
    Name(frm->cmbName, "D01");
    frm->btnNeuanlage->click();
    // The window switches to change mode and loads D01 instead of starting an empty run.
    EXPECT_EQ(frm->AnlageMode(), TGGMode::gmAendern);
    EXPECT_EQ(frm->AnlageFelder()[0].LangBez, "L35");
    // Cancel asks its question containing "geändert"; with the answer no, the window still returns
    // to viewing.
    TestMeldungen::Erwarte("geändert", mrNein);
    frm->btnAbbrechen->click();
    EXPECT_EQ(frm->AnlageMode(), TGGMode::gmAnsicht);
}

TEST_F(GGFenster, ARunLongerThanSortbreiLosesNoSize) {
    GGTab_Glob().Buchen_ZEV_GG(Lauf("L40", 40, 10), "Vierzig", true);
    // MaxGGCount clamps the size count: 0 gives 1 and 500 gives 100.
    EXPECT_EQ(TGGAnlage::MaxGGCount(0), 1);
    EXPECT_EQ(TGGAnlage::MaxGGCount(500), 100);
    Waehle(frm->cmbName, "L40");
    // The shown run's 40 sizes win over SORTBREI 20, giving four blocks of four rows each.
    EXPECT_EQ(frm->MaxGGCount(), 40);
    EXPECT_EQ(frm->vtGG->Rows().Count(), 16);  // four blocks of ten
    frm->btnAendern->click();
    frm->btnBuchen->click();
    QString bez;
    TZEV_Intv100_Sortiment_ZEV_GG gg;
    GGTab_Glob().GetZEV_GG("L40", bez, gg);
    // Changing and posting without edits keeps all 40 sizes: Max is 39, and the last till size is
    // 10 + 39 = 49.
    EXPECT_EQ(gg.Max, 39);
    EXPECT_EQ(gg.Slots[39].KassenGr, 49);
}

TEST_F(GGFenster, DeletingARunInUseKeepsIt) {
    TAAFile aa;
    aa.OpenNew(-1);
    // Writes one article using D01, so D01 counts as in use.
    aa.ClearBuffer();
    aa.ArtNr.SetWert("4711");
    aa.Gg.SetWert("D01");
    aa.Write(wrdonInsert);
    // A change record naming h01 in lower case is enough to keep H01 from being deleted.
    TZEV_GGTab::GGAenderungAnlegen("h01", "X01");

    for (const char* name : {"D01", "H01"}) {
        Waehle(frm->cmbName, name);
        TestMeldungen::Erwarte("wirklich löschen", mrJa);
        frm->btnLoeschen->click();
        // Each deletion is refused after the confirmation: 10019 for the article that uses D01,
        // 10024 for the change record on H01.
        EXPECT_EQ(LetzteNummer(), QString(name) == "D01" ? 10019 : 10024);
    }
    EXPECT_EQ(GGTab_Glob().ZEVGG_List_Get(), QStringList({"D01", "H01"}));

    GGTab_Glob().Buchen_ZEV_GG(Lauf("F01", 2), "Frei", true);
    // F01 is posted outside the window, so the window's data are reread before F01 can be picked.
    frm->Daten().ReadGGTab();
    Waehle(frm->cmbName, "F01");
    TestMeldungen::Erwarte("wirklich löschen", mrJa);
    frm->btnLoeschen->click();
    EXPECT_EQ(GGTab_Glob().ZEVGG_List_Get(), QStringList({"D01", "H01"}));
    // A deleted run disappears from the list and clears the name box.
    EXPECT_TRUE(frm->cmbName->currentText().isEmpty());
}

TEST_F(GGFenster, PrintRangeDefaultsAndOrder) {
    const QString pdf = TestUmgebung::Verzeichnis() + "/gg.pdf";
    QString name;
    // Installs a printer hook that records the proposed file name and sends the output to a PDF in
    // the test directory; returning true lets printing go on.
    TQLNDruckerWahl::Installiere([&](QPrinter& p, QWidget*) {
        name = QFileInfo(p.outputFileName()).fileName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    Waehle(frm->cmbName, "D01");
    frm->btnDrucken->click();  // to the print page with the shown run as the range
    ASSERT_EQ(frm->pcMain->currentWidget(), frm->tshDrucken);
    EXPECT_EQ(frm->cmbVonGG->currentText(), "D01");
    // With both bounds cleared, printing fills in 000 and ZZZ as the full range.
    Name(frm->cmbVonGG, "");
    Name(frm->cmbBisGG, "");
    frm->btnDrucken->click();
    EXPECT_EQ(frm->cmbVonGG->currentText(), "000");
    EXPECT_EQ(frm->cmbBisGG->currentText(), "ZZZ");
    // The proposed file name is built from the current date, in the form checked on the next line.
    EXPECT_EQ(name, TGGDruck::ExportDateiName(QDate::currentDate()));
    EXPECT_EQ(TGGDruck::ExportDateiName(QDate(2026, 3, 7)), "Größengänge-20260307.pdf");
    EXPECT_TRUE(QFile::exists(pdf));

    QFile::remove(pdf);
    // A range whose start sorts after its end is refused with 1007, and no file is written.
    Name(frm->cmbVonGG, "H01");
    Name(frm->cmbBisGG, "D01");
    frm->btnDrucken->click();
    EXPECT_EQ(LetzteNummer(), 1007);
    EXPECT_FALSE(QFile::exists(pdf));
    // Clears the hook again.
    TQLNDruckerWahl::Installiere({});
}

TEST_F(GGFenster, AssignmentIsDrawnChangedPostedAndDeleted) {
    frm->pcMain->setCurrentWidget(frm->tshZuordnung);
    // A run cannot be assigned to itself: the window shows 1015 and the page stays in view mode.
    Waehle(frm->cmbZuordGG, "D01");
    Waehle(frm->cmbMainGG, "D01");
    frm->btnAendern->click();
    EXPECT_EQ(LetzteNummer(), 1015);
    EXPECT_EQ(frm->ZuordMode(), TGGMode::gmAnsicht);

    Waehle(frm->cmbMainGG, "H01");
    // The assigned run D01 has eight sizes, so only its first eight buttons show.
    EXPECT_TRUE(frm->ZuordFelder()[7].GGBtn->isVisible());
    EXPECT_FALSE(frm->ZuordFelder()[8].GGBtn->isVisible());
    frm->btnAendern->click();
    ASSERT_EQ(frm->ZuordMode(), TGGMode::gmAendern);
    // While an assignment is being changed, the first page's tab is hidden.
    EXPECT_FALSE(frm->pcMain->isTabVisible(0));

    frm->MainFelder()[0].GGBtn->click();  // no size of D01 chosen: nothing happens
    EXPECT_FALSE(frm->PaintLines()[0].Visible);
    EXPECT_EQ(frm->MainFelder()[0].Connect->count(), 0);

    // Slot 4 of D01 holds size 39, as does slot 0 of H01. The chosen button stays checked and
    // disabled until a main size completes the pair.
    frm->ZuordFelder()[4].GGBtn->click();  // 39 of D01 ...
    EXPECT_TRUE(frm->ZuordFelder()[4].GGBtn->isChecked());
    EXPECT_FALSE(frm->ZuordFelder()[4].GGBtn->isEnabled());
    frm->MainFelder()[0].GGBtn->click();  // ... onto 39 of H01
    // The connection line for slot 4 ends at main slot 0, and H01's first slot lists 39 as
    // connected to it.
    EXPECT_TRUE(frm->PaintLines()[4].Visible);
    EXPECT_EQ(frm->PaintLines()[4].EndX, 0);
    EXPECT_EQ(frm->MainFelder()[0].Connect->item(0)->text(), "39");
    EXPECT_TRUE(frm->ZuordFelder()[4].GGBtn->isEnabled());
    // Pairs 40 of D01 with 40 of H01, slot 5 with slot 1, then removes the pair again with its
    // delete button.
    frm->ZuordFelder()[5].GGBtn->click();
    frm->MainFelder()[1].GGBtn->click();
    frm->ZuordFelder()[5].DelBtn->click();  // and 40 taken back
    EXPECT_FALSE(frm->PaintLines()[5].Visible);
    frm->btnBuchen->click();
    EXPECT_EQ(frm->ZuordMode(), TGGMode::gmAnsicht);

    TZEV_Intv100_Sortiment_GGZ z;
    ASSERT_TRUE(GGTab_Glob().Get_GGZ("D01", "H01", z));
    // The stored mapping holds main slot 0 for slot 4 and -1, meaning unassigned, for slot 5.
    EXPECT_EQ(z.Zuord[4], 0);
    EXPECT_EQ(z.Zuord[5], -1);
    EXPECT_TRUE(frm->PaintLines()[4].Visible);  // shown again from the database

    TestMeldungen::Erwarte("wirklich löschen", mrJa);
    // Deleting removes the assignment from the store and its lines from the page.
    frm->btnLoeschen->click();
    EXPECT_FALSE(GGTab_Glob().Get_GGZ("D01", "H01", z));
    EXPECT_FALSE(frm->PaintLines()[4].Visible);
}
