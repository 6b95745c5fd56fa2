/*
 * Tests the branch and client selection pieces. TZEV_FilialListe converts between sets of branch
 * numbers and compact range text, and the fixture loads it from the demo database. That same
 * loaded list feeds the tree frame TZEV_KaeKaeViewFrame, the view TZEV_FilialAuswahlView with its
 * system-wide option, and the client list TZEV_MandantAuswahlView. Setters that take numbers
 * return the ones they could not select. An empty list shows a hint label instead of its list
 * widget.
 */
#include "host/managers/TZEV_FilialListe.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TZEV_FilialAuswahlView.h"
#include "host/ui/TZEV_KaeKaeViewFrame.h"
#include "host/ui/TZEV_MandantAuswahlView.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using L = QList<int>;

// The stored text is strict: a damaged text is refused as a whole.
TEST(FilialListeText, RoundTripAndMalformedTexts) {
    // The numbers are sorted, duplicates are dropped and runs are joined: {10, 3, 1, 2, 2} becomes
    // 1, 2, 3, 10, which is written "1-3,10".
    EXPECT_EQ(TZEV_FilialListe::FilialListeText({10, 3, 1, 2, 2}), "1-3,10");
    EXPECT_EQ(TZEV_FilialListe::FilialListeText({}), "");
    // f starts as {99}, so a successful parse is shown to replace the old content rather than
    // append to it.
    L f{99};
    ASSERT_TRUE(TZEV_FilialListe::FilialListeAusText("1-3,10", f));
    EXPECT_EQ(f, L({1, 2, 3, 10}));
    ASSERT_TRUE(TZEV_FilialListe::FilialListeAusText("  ", f));
    EXPECT_TRUE(f.isEmpty());
    // Each of these texts is refused: a non-number, zero, a descending range, 40000, an empty
    // item, and a negative number. Each one leaves the list empty and fills the message.
    for (const char* kaputt : {"1-3,x", "0", "5-3", "40000", "2,,3", "-1"}) {
        QString fehler;
        f = {7};
        EXPECT_FALSE(TZEV_FilialListe::FilialListeAusText(QString::fromLatin1(kaputt), f, &fehler)) << kaputt;
        EXPECT_TRUE(f.isEmpty()) << kaputt;
        EXPECT_FALSE(fehler.isEmpty()) << kaputt;
    }
}

class FilialAuswahl : public ::testing::Test {
protected:
    // Each test opens the test database, fills it with demo data and loads the list.
    void SetUp() override {
        TestDatenbank::Oeffne();
        TDemoDatenbank::Fuelle();
        liste.Laden();
    }
    TZEV_FilialListe liste;
};

TEST_F(FilialAuswahl, ListeKenntMandantenUndFilialen) {
    EXPECT_EQ(liste.Mandanten().size(), 2);
    EXPECT_EQ(liste.FilialenVonMandant(1), L({1, 2, 3}));
    EXPECT_EQ(liste.FilialenVonMandant(2), L({10}));
    EXPECT_EQ(liste.FilialText(2), "2 - Filiale Karlsruhe");
    // A branch that is not loaded is shown as its bare number.
    EXPECT_EQ(liste.FilialText(77), "77");
}

// Clients with their branches; a client toggles all of its branches.
TEST_F(FilialAuswahl, BaumMandantSchaltetSeineFilialen) {
    TZEV_KaeKaeViewFrame baum;
    baum.Laden(liste);
    ASSERT_EQ(baum.Baum()->topLevelItemCount(), 2);
    EXPECT_EQ(baum.AnzahlFilialen(), 4);
    EXPECT_EQ(baum.MandantEintrag(1)->childCount(), 3);
    // Checking a client checks all three of its branches. Unchecking branch 2 afterwards leaves
    // the client partially checked and the text "1,3".
    baum.MandantEintrag(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(baum.SelFils_Get(), L({1, 2, 3}));
    EXPECT_EQ(baum.SelFilText_Get(), "1-3");
    baum.FilialEintrag(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(baum.MandantEintrag(1)->checkState(0), Qt::PartiallyChecked);
    EXPECT_EQ(baum.SelFilText_Get(), "1,3");

    TZEV_KaeKaeViewFrame nurBasel;
    // The second argument loads only client 2, so a single branch is counted and branch 2 has no
    // item.
    nurBasel.Laden(liste, 2);
    EXPECT_EQ(nurBasel.AnzahlFilialen(), 1);
    EXPECT_EQ(nurBasel.FilialEintrag(2), nullptr);
}

TEST_F(FilialAuswahl, BaumTextUndUnbekannteFilialen) {
    TZEV_KaeKaeViewFrame baum;
    baum.Laden(liste);
    ASSERT_TRUE(baum.SelFilText_Set("2,10"));
    EXPECT_EQ(baum.SelFils_Get(), L({2, 10}));
    // Client 2's only branch is 10, so the text "2,10" checks client 2 completely.
    EXPECT_EQ(baum.MandantEintrag(2)->checkState(0), Qt::Checked);
    // A branch that no longer exists is not selected, and the caller hears of it.
    EXPECT_EQ(baum.SelFils_Set({3, 77}), L({77}));
    // Setting a selection replaces the previous one: 2 and 10 are cleared.
    EXPECT_EQ(baum.SelFils_Get(), L({3}));
    // A damaged text selects nothing and tells the user.
    TestMeldungen::Zuruecksetzen();
    EXPECT_FALSE(baum.SelFilText_Set("2,x"));
    // A refused text also clears the earlier selection and shows exactly one message.
    EXPECT_TRUE(baum.SelFils_Get().isEmpty());
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    EXPECT_TRUE(TestMeldungen::Gezeigt()[0].Text.contains("fehlerhaft"));
}

TEST_F(FilialAuswahl, BaumMitTastaturUndLeererZustand) {
    TZEV_KaeKaeViewFrame baum;
    baum.Laden(liste);
    baum.show();
    baum.Baum()->setCurrentItem(baum.FilialEintrag(3));
    // Space on the current branch item toggles its check.
    QTest::keyClick(baum.Baum(), Qt::Key_Space);
    EXPECT_EQ(baum.SelFils_Get(), L({3}));

    TZEV_KaeKaeViewFrame leer;
    // A default-constructed list has no entries, so the hint label is shown and the tree is
    // hidden.
    leer.Laden(TZEV_FilialListe());
    leer.show();
    EXPECT_TRUE(leer.LeerHinweis()->isVisible());
    EXPECT_FALSE(leer.Baum()->isVisible());
    EXPECT_TRUE(leer.SelFils_Get().isEmpty());
}

// Empty means system-wide; the branches chosen before come back when it is cleared.
TEST_F(FilialAuswahl, SystemweitUndListe) {
    TZEV_FilialAuswahlView view;
    // The option is turned on before loading. After that, an empty list means system-wide and
    // disables the tree.
    view.SystemweitAnbieten(true);
    view.Laden(liste);
    view.SelFilList_Set({});
    EXPECT_TRUE(view.Systemweit());
    EXPECT_FALSE(view.Baum()->isEnabled());
    view.SelFilList_Set({1, 3});
    EXPECT_FALSE(view.Systemweit());
    EXPECT_EQ(view.SelectedFils_Get(), L({1, 3}));
    // The first click turns system-wide on and the selection reads empty. The second click brings
    // back {1, 3}.
    view.SystemweitBox()->click();
    EXPECT_TRUE(view.SelectedFils_Get().isEmpty());
    view.SystemweitBox()->click();
    EXPECT_EQ(view.SelectedFils_Get(), L({1, 3}));

    // Without the choice an empty list is simply no branch.
    TZEV_FilialAuswahlView ohne;
    ohne.Laden(liste);
    ohne.SelFilList_Set({});
    EXPECT_FALSE(ohne.Systemweit());
    EXPECT_TRUE(ohne.Baum()->isEnabled());
}

TEST_F(FilialAuswahl, MandantenAlleUndEinzeln) {
    TZEV_MandantAuswahlView view;
    view.Laden(liste.Mandanten());
    ASSERT_EQ(view.Liste()->count(), 2);
    view.AlleBox()->click();
    EXPECT_EQ(view.SelMand_Get(), L({1, 2}));
    // Client 5 is unknown and comes back to the caller. With only one of the two clients checked,
    // the all box is cleared, and checking item 0 sets it again.
    EXPECT_EQ(view.SelMand_Set({2, 5}), L({5}));
    EXPECT_EQ(view.SelMand_Get(), L({2}));
    EXPECT_FALSE(view.AlleBox()->isChecked());
    view.Liste()->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(view.AlleBox()->isChecked());

    // By business-partner id, as other tables store clients.
    TMandantEintrag a, b;
    a.Nummer = 1;
    a.Id = {5, 1};
    b.Nummer = 2;
    b.Id = {5, 2};
    // The clients are loaded in the order b, a. The ids are pairs, and the unknown pair {9, 9} is
    // returned.
    view.Laden({b, a});
    EXPECT_EQ(view.SelMandIds_Set({{5, 2}, {9, 9}}), QList<TIntPair>({{9, 9}}));
    EXPECT_EQ(view.SelMandIds_Get(), QList<TIntPair>({{5, 2}}));

    TZEV_MandantAuswahlView leer;
    leer.Laden({});
    leer.show();
    EXPECT_TRUE(leer.LeerHinweis()->isVisible());
    EXPECT_FALSE(leer.Liste()->isVisible());
}
