/*
 * Tests the employee-group window Txkmgfrm with its manager TMitaGrpMani, and the purchase-area
 * window TfrmXKMieb with its posting class TMiebBuchung. Each click in the group window posts at
 * once. Purchase-area rows instead collect insert, update and delete marks in the CWrdon column.
 * Buchen writes them all together, or none of them when any is refused. The Einkauf fixture stores
 * one purchase area before each of its tests, so stored counts start at one.
 */
#include "StammTestHilfe.h"
#include "host/ui/TVTQLNVRList.h"
#include "stamm/TfrmXKMieb.h"
#include "stamm/Txkmgfrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
QStringList Gruppen(Txkmgfrm& frm) {
    QStringList l;
    // Reads the group names from column 0, in grid order.
    for (int i = 0; i < frm.vriGruppen->Rows().Count(); ++i) l << frm.vriGruppen->Rows().Row(i).Text(0);
    return l;
}

class Einkauf : public StammTest {
protected:
    // Creates two employees, one supplier and two branches. One area (goods group 110, branch 1,
    // the supplier) is posted for the first employee, and Buchen reports the one record it wrote.
    void SetUp() override {
        StammTest::SetUp();
        huber = Mitarbeiter(101, "Huber", "Anna");
        berger = Mitarbeiter(102, "Berger", "Tom");
        lief = Partner(201, Tgpfile::CArtLieferant, 70001, "Lederwaren Huber KG");
        Filiale(1, "Karlsruhe");
        Filiale(2, "Offenburg");
        TZEV_MIEBSatz s;
        s.MA = huber;
        s.WG = "110";
        s.Fil = 1;
        s.Lief = lief;
        s.Wrdon = wrdonInsert;
        ASSERT_EQ(TMiebBuchung::Buchen({s}), 1);
    }
    // Reads back every stored area in employee key order, which the tests rely on.
    static QList<TZEV_MIEBSatz> Gespeichert() { return TMiebBuchung::Lesen(); }
    TIntPair huber, berger, lief;
};
}  // namespace

TEST_F(StammTest, EmployeeGroupsAreCreatedRenamedAndDeletedWithTheButtonRules) {
    Txkmgfrm frm;
    EXPECT_EQ(frm.windowTitle(), "Mitarbeitergruppen verwalten - Testgruppe");
    // Posting needs a non-empty name, and each post clears the input for the next group.
    EXPECT_FALSE(frm.btnBuchen->isEnabled());
    frm.edtBezeichnung->setText("Einkauf");
    EXPECT_TRUE(frm.btnBuchen->isEnabled());
    frm.btnBuchenClick();
    frm.edtBezeichnung->setText("Verkauf");
    frm.btnBuchenClick();
    EXPECT_EQ(Gruppen(frm), (QStringList{"Einkauf", "Verkauf"}));
    EXPECT_EQ(frm.edtBezeichnung->text(), "");
    // choosing a group: its name unchanged keeps "Buchen" off
    frm.vriGruppen->SelectRow(&frm.vriGruppen->Rows().Row(1));
    EXPECT_EQ(frm.edtBezeichnung->text(), "Verkauf");
    EXPECT_FALSE(frm.btnBuchen->isEnabled());
    // another group's name is refused (case ignored) and the input stays
    frm.edtBezeichnung->setText("EINKAUF");
    // The check ignores case, and the message quotes the existing group's spelling. The refused
    // input stays for correction.
    TestMeldungen::Erwarte("Die Mitarbeitergruppe „Einkauf“ existiert bereits.");
    frm.btnBuchenClick();
    EXPECT_EQ(frm.edtBezeichnung->text(), "EINKAUF");
    // With a group selected, posting renames that group instead of adding one.
    frm.edtBezeichnung->setText("Verkauf Filialen");
    frm.btnBuchenClick();
    EXPECT_EQ(Gruppen(frm), (QStringList{"Einkauf", "Verkauf Filialen"}));
    // "Neuanlage" empties the current group: the same name makes a new group
    frm.btnNeuanlageClick();
    // After Neuanlage no group is current, as the empty id shows.
    EXPECT_EQ(frm.Controller().Aktuell().Id, TIntTrio{});
    // delete after the question; No keeps it
    frm.vriGruppen->SelectRow(&frm.vriGruppen->Rows().Row(0));
    TestMeldungen::Erwarte("Möchten Sie die Mitarbeitergruppe „Einkauf“ wirklich löschen?", mrNein);
    // Answered No, so both groups remain.
    frm.btnLoeschenClick();
    EXPECT_EQ(Gruppen(frm).size(), 2);
    TestMeldungen::Erwarte("Möchten Sie die Mitarbeitergruppe „Einkauf“ wirklich löschen?", mrJa);
    frm.btnLoeschenClick();
    EXPECT_EQ(Gruppen(frm), QStringList{"Verkauf Filialen"});
}

TEST_F(StammTest, AGroupEmployeesBelongToIsNotDeleted) {
    TMitaGrpMani mani;
    // bucheNeueMitarbeitergruppe fills in the id of the record it was given.
    TMitaGrpRecord r{{}, "Kasse"};
    ASSERT_TRUE(mani.bucheNeueMitarbeitergruppe(r));
    ASSERT_FALSE(r.Id.IsEmpty());
    Tmitafile m;
    m.OpenNew(-1);
    m.ClearBuffer();
    // An employee record whose group field holds the new id puts the group in use.
    m.GepId.SetWert({1, 5});
    m.Nachname.SetWert("Huber");
    m.Gruppe.SetWert(r.Id);
    m.Write(wrdonInsert);
    m.Close();
    Txkmgfrm frm;
    frm.vriGruppen->SelectRow(&frm.vriGruppen->Rows().Row(0));
    // The user confirms, and then the refusal follows because an employee is assigned. The group
    // stays listed.
    TestMeldungen::Erwarte("wirklich löschen", mrJa);
    TestMeldungen::Erwarte("ihr sind noch Mitarbeiter zugeordnet");
    frm.btnLoeschenClick();
    EXPECT_EQ(Gruppen(frm), QStringList{"Kasse"});
    // the manager refuses on its own too, and says so only as a failure
    EXPECT_FALSE(mani.loescheMitarbeitergruppe(r));
    TMitaGrpRecord zweite{{}, "KASSE"};
    EXPECT_FALSE(mani.bucheNeueMitarbeitergruppe(zweite));  // the name exists
}

TEST_F(Einkauf, ListedRowsShowNamesAndANewLineFollows) {
    TfrmXKMieb frm("MIEB");
    EXPECT_EQ(frm.windowTitle(), "Einkaufsbereiche der Mitarbeiter - Testgruppe");
    // The form name is the class name joined with the catalogue id.
    EXPECT_EQ(frm.QLNFormName(), "frmXKMiebMIEB");
    // The one stored area gives one row. The blank line for new entries exists but sits outside
    // Rows().
    ASSERT_EQ(frm.vriMieb->Rows().Count(), 1);
    const TVRRow& r = frm.vriMieb->Rows().Row(0);
    // Rows show the employee as surname, first name, the branch as number - name and the supplier
    // by name. An unchanged row has an empty mark.
    EXPECT_EQ(r.Text(TfrmXKMieb::CMitarbeiter), "Huber, Anna");
    EXPECT_EQ(r.Text(TfrmXKMieb::CFiliale), "1 - Karlsruhe");
    EXPECT_EQ(r.Text(TfrmXKMieb::CLieferant), "Lederwaren Huber KG");
    EXPECT_EQ(r.Text(TfrmXKMieb::CWrdon), "");
    ASSERT_TRUE(frm.vriMieb->Leerzeile());
    // only the employee can be typed into the new line
    EXPECT_FALSE(frm.vriMieb->SetzeZelle(frm.vriMieb->Leerzeile(), TfrmXKMieb::CWarengruppe, "120"));
    TestMeldungen::Erwarte("„Niemand“ ist für „Mitarbeiter“ nicht vorgesehen");
    EXPECT_FALSE(frm.vriMieb->SetzeZelle(frm.vriMieb->Leerzeile(), TfrmXKMieb::CMitarbeiter, "Niemand"));
    EXPECT_EQ(frm.vriMieb->Rows().Count(), 1);
    // a listed row keeps an employee
    TestMeldungen::Erwarte("Mitarbeiter");
    // Clearing the employee of a listed row is refused, and the old text stays.
    EXPECT_FALSE(frm.vriMieb->SetzeZelle(&frm.vriMieb->Rows().Row(0), TfrmXKMieb::CMitarbeiter, ""));
    EXPECT_EQ(frm.vriMieb->Rows().Row(0).Text(TfrmXKMieb::CMitarbeiter), "Huber, Anna");
    // a click on the add glyph opens the employee's editor
    frm.show();
    const QModelIndex bild = frm.vriMieb->IndexOfRow(frm.vriMieb->Leerzeile(), TfrmXKMieb::CBild);
    EXPECT_FALSE(frm.vriMieb->Model().data(bild, Qt::DecorationRole).isNull());
    // Counts the open editors as direct child widgets of the viewport.
    const auto editoren = [&] {
        return frm.vriMieb->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    const auto vorher = editoren();
    // A click on the glyph in the blank line's picture column moves to the employee column and
    // opens its editor.
    QTest::mouseClick(frm.vriMieb->viewport(), Qt::LeftButton, {}, frm.vriMieb->visualRect(bild).center());
    EXPECT_EQ(frm.vriMieb->currentIndex().column(), int(TfrmXKMieb::CMitarbeiter));
    EXPECT_GT(editoren(), vorher);  // the editor is open
}

TEST_F(Einkauf, NewAndChangedRowsArePostedTogetherOnBuchen) {
    TfrmXKMieb frm("MIEB");
    TVTQLNVRList& g = *frm.vriMieb;
    // Choosing an employee on the blank line creates row 1, marked as an insert.
    ASSERT_TRUE(g.SetzeZelle(g.Leerzeile(), TfrmXKMieb::CMitarbeiter, "Berger, Tom"));
    TVRRow& neu = g.Rows().Row(1);
    EXPECT_EQ(neu.Text(TfrmXKMieb::CWrdon), wrdonInsert);
    EXPECT_TRUE(g.SetzeZelle(&neu, TfrmXKMieb::CWarengruppe, "120"));
    // Choosing a branch by its display text also fills the branch number column.
    EXPECT_TRUE(g.SetzeZelle(&neu, TfrmXKMieb::CFiliale, "2 - Offenburg"));
    EXPECT_EQ(neu.Text(TfrmXKMieb::CFilNr), "2");
    // a listed row's goods group changes it in place
    EXPECT_TRUE(g.SetzeZelle(&g.Rows().Row(0), TfrmXKMieb::CWarengruppe, "111"));
    EXPECT_EQ(g.Rows().Row(0).Text(TfrmXKMieb::CWrdon), wrdonUpdate);
    EXPECT_EQ(Gespeichert().size(), 1);  // nothing written before "Buchen"
    frm.btnBuchenClick();
    const auto s = Gespeichert();
    // One update and one insert were written. The listed area now has goods group 111, and the new
    // area has branch 2 and no supplier.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].MA, huber);
    EXPECT_EQ(s[0].WG, "111");
    EXPECT_EQ(s[1].MA, berger);
    EXPECT_EQ(s[1].Fil, 2);
    EXPECT_TRUE(s[1].Lief.IsNull());
    // After posting, the grid lists both areas with their marks cleared.
    EXPECT_EQ(g.Rows().Count(), 2);
    EXPECT_EQ(g.Rows().Row(1).Text(TfrmXKMieb::CWrdon), "");  // listed again
}

TEST_F(Einkauf, ChangingTheEmployeeOfAListedRowAddsAnAreaAndKeepsTheOld) {
    TfrmXKMieb frm("MIEB");
    TVTQLNVRList& g = *frm.vriMieb;
    // The hint says the old area remains when the employee of a listed row is changed.
    EXPECT_TRUE(frm.lblHinweis->text().contains("bleibt bestehen"));
    ASSERT_TRUE(g.SetzeZelle(&g.Rows().Row(0), TfrmXKMieb::CMitarbeiter, "Berger, Tom"));
    // Changing the employee turns the listed row into an insert of a new area rather than an
    // update, and later edits keep it an insert.
    EXPECT_EQ(g.Rows().Row(0).Text(TfrmXKMieb::CWrdon), wrdonInsert);
    EXPECT_TRUE(g.SetzeZelle(&g.Rows().Row(0), TfrmXKMieb::CFiliale, "2 - Offenburg"));
    EXPECT_EQ(g.Rows().Row(0).Text(TfrmXKMieb::CWrdon), wrdonInsert);  // stays an addition
    frm.btnBuchenClick();
    const auto s = Gespeichert();
    // The first employee's original area is still stored, beside the new area for the second
    // employee.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].MA, huber);
    EXPECT_EQ(s[1].MA, berger);
    EXPECT_EQ(s[1].Fil, 2);
}

TEST_F(Einkauf, ADeleteMarkIsPaintedAndRemovesTheRecordOnlyOnBuchen) {
    {
        TfrmXKMieb frm("MIEB");
        frm.vriMieb->SelectRow(&frm.vriMieb->Rows().Row(0));
        // Delete on the selected row only marks it. The row gets the delete mark and a red colour,
        // and its cells get the same background.
        frm.btnLoeschenClick();
        const TVRRow& r = frm.vriMieb->Rows().Row(0);
        EXPECT_EQ(r.Text(TfrmXKMieb::CWrdon), wrdonDelete);
        EXPECT_EQ(r.Farbe, QColor(255, 64, 64));
        EXPECT_EQ(frm.vriMieb->Model().data(frm.vriMieb->IndexOfRow(&r, 1), Qt::BackgroundRole).value<QColor>(),
                  QColor(255, 64, 64));
        // a row marked for deletion takes no edits
        EXPECT_FALSE(frm.vriMieb->SetzeZelle(&frm.vriMieb->Rows().Row(0), TfrmXKMieb::CWarengruppe, "999"));
        // "Beenden" discards the mark
    }
    // The first window was destroyed without posting, so the area is still stored.
    EXPECT_EQ(Gespeichert().size(), 1);
    TfrmXKMieb frm("MIEB");
    frm.vriMieb->SelectRow(&frm.vriMieb->Rows().Row(0));
    frm.btnLoeschenClick();
    // Posting the mark removes the record, and the grid then has no rows.
    frm.btnBuchenClick();
    EXPECT_TRUE(Gespeichert().isEmpty());
    EXPECT_EQ(frm.vriMieb->Rows().Count(), 0);
}

TEST_F(Einkauf, AnAreaThatExistsAlreadyIsRefusedAndNothingOfThePostingStays) {
    TfrmXKMieb frm("MIEB");
    TVTQLNVRList& g = *frm.vriMieb;
    // first a valid change, then a duplicate of the listed area
    ASSERT_TRUE(g.SetzeZelle(g.Leerzeile(), TfrmXKMieb::CMitarbeiter, "Berger, Tom"));
    // A second blank-line entry becomes row 2. It is then given the same goods group, branch and
    // supplier as the stored area.
    ASSERT_TRUE(g.SetzeZelle(g.Leerzeile(), TfrmXKMieb::CMitarbeiter, "Huber, Anna"));
    TVRRow& dup = g.Rows().Row(2);
    ASSERT_TRUE(g.SetzeZelle(&dup, TfrmXKMieb::CWarengruppe, "110"));
    ASSERT_TRUE(g.SetzeZelle(&dup, TfrmXKMieb::CFiliale, "1 - Karlsruhe"));
    ASSERT_TRUE(g.SetzeZelle(&dup, TfrmXKMieb::CLieferant, "Lederwaren Huber KG"));
    // The duplicate refuses the whole posting, including the valid new row before it.
    TestMeldungen::Erwarte("Dieser Einkaufsbereich ist schon vergeben");
    frm.btnBuchenClick();
    EXPECT_EQ(Gespeichert().size(), 1);
    EXPECT_EQ(g.Rows().Count(), 3);  // the input stays for correction
    // Row 1 still carries its insert mark, ready for another attempt.
    EXPECT_EQ(g.Rows().Row(1).Text(TfrmXKMieb::CWrdon), wrdonInsert);
}

TEST_F(Einkauf, TwoAreasMaySwapTheirKeysInOnePosting) {
    TZEV_MIEBSatz a;
    a.MA = berger;
    a.WG = "120";
    a.Wrdon = wrdonInsert;
    // Posts a second area directly through TMiebBuchung, for the other employee with goods group
    // 120.
    ASSERT_EQ(TMiebBuchung::Buchen({a}), 1);
    auto s = Gespeichert();
    ASSERT_EQ(s.size(), 2);
    // Huber takes Berger's goods group and Berger Huber's
    s[0].WG = "120";
    s[0].Wrdon = wrdonUpdate;
    s[1].WG = "110";
    s[1].Wrdon = wrdonUpdate;
    // the listed rows are in key order: Berger ({1,102}) is after Huber ({1,101})
    EXPECT_EQ(TMiebBuchung::Buchen(s), 2);
    const auto n = Gespeichert();
    EXPECT_EQ(n[0].WG, "120");
    EXPECT_EQ(n[1].WG, "110");
}
