/*
 * Tests the stock-display frame of type 44, which shows switches as ticked rows and keeps the
 * branch choice per workstation in a local mask instead of in the configuration object. The
 * fixture makes till 11 of type 3 the editing session, so editing object 11 reads and writes the
 * own choice while another till's object leaves it alone. Switch 4 governs switch 5: off hides 5
 * and stores it off. Switch 0 means all branches, hides the branch panel and empties the stored
 * choice.
 */
#include "ACfgVerkTest.h"
#include "acfg/verk/TZEV_ACfg_EditFrame_Bestandsanzeige.h"
#include "host/TSimpleMask.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"
#include "host/ui/TZEV_KaeKaeViewFrame.h"
#include "testkit/TestUmgebung.h"

#include <QGroupBox>
#include <QLabel>

namespace {
using F = TZEV_ACfg_EditFrame_Bestandsanzeige;

QString Auswahl(const QString& schluessel) {
    // Returns the choice stored under the given workstation key, or "(nichts)" when none is
    // stored, so an absent entry and an empty one stay apart.
    TSimpleMask m(QString::fromLatin1(F::CMaske1), QString::fromLatin1(F::CMaske2));
    m.SetLocalKey(schluessel);
    return m.ReadLocalDef(QString::fromLatin1(F::CWertName), QStringLiteral("(nichts)"));
}
// Toggles the hook in column 1 of the row for the switch index; a refusal fails the test and
// prints the index.
void Schalte(F& f, int index) { ASSERT_TRUE(f.vtList->SchalteHaken(f.ZeileVon(index), 1)) << index; }

// The editing workstation is till 11.
class BestandsanzeigeTest : public ACfgVerkTest {
protected:
    void SetUp() override {
        ACfgVerkTest::SetUp();
        auto s = TestUmgebung::StandardSitzung();
        // With this session, object 11 counts as this workstation's own and object 12 as another
        // till's.
        s.RId = 11;
        s.RTyp = 3;
        TestUmgebung::SetzeSitzung(s);
    }
};
}  // namespace

TEST_F(BestandsanzeigeTest, SwitchFourOffClearsAndHidesFiveAndSwitchZeroHidesTheBranches) {
    ASSERT_TRUE(Bearbeite<F>(44, 11, [](F& f) {
        EXPECT_EQ(f.vtList->Columns()[0].Header, "Bestandsanzeige");
        EXPECT_EQ(f.vtList->Rows().Count(), 6);
        EXPECT_TRUE(f.AuswahlHier());
        EXPECT_FALSE(f.lblNurAnDerKasse->isVisible());
        // Switch 0 (all branches) is on by default: no branch panel.
        EXPECT_FALSE(f.pnlFilialen->isVisible());
        EXPECT_FALSE(f.Sichtbar(5));  // switch 4 is off
        Schalte(f, 4);
        EXPECT_TRUE(f.Sichtbar(5));
        Schalte(f, 5);
        // Turning 4 off while 5 is on clears 5 too.
        Schalte(f, 4);
        EXPECT_FALSE(f.Schalter(5));
        EXPECT_FALSE(f.Sichtbar(5));
        Schalte(f, 4);
        Schalte(f, 5);
        Schalte(f, 0);
        EXPECT_TRUE(f.pnlFilialen->isVisible());
        f.FilialBaum->SelFils_Set({2, 10});
    }));
    auto k = Lade<TZEV_ACfg_Verk_Bestandsanzeige>(44, 11);
    EXPECT_FALSE(k->Schalter(0));
    EXPECT_TRUE(k->Schalter(4) && k->Schalter(5));
    // The branches chosen are written to the local mask as a comma-separated list.
    EXPECT_EQ(Auswahl(TSimpleMask::EigenerLokalerSchluessel()), "2,10");

    // Switching 4 off stores 5 off, and "all branches" empties the till's choice.
    ASSERT_TRUE(Bearbeite<F>(44, 11, [](F& f) {
        EXPECT_EQ(f.FilialBaum->SelFils_Get(), QList<int>({2, 10}));
        Schalte(f, 4);
        Schalte(f, 0);
    }));
    k = Lade<TZEV_ACfg_Verk_Bestandsanzeige>(44, 11);
    EXPECT_FALSE(k->Schalter(4) || k->Schalter(5));
    EXPECT_EQ(Auswahl(TSimpleMask::EigenerLokalerSchluessel()), "");
}

TEST_F(BestandsanzeigeTest, NoBranchChosenIsRefusedAndNothingChanges) {
    TestMeldungen::Zuruecksetzen();
    // Turning switch 0 off without choosing a branch is refused, so Bearbeite returns false.
    ASSERT_FALSE(Bearbeite<F>(44, 11, [](F& f) { Schalte(f, 0); }));
    EXPECT_TRUE(TestMeldungen::Texte().join("\n").contains("Bitte wählen Sie mindestens eine Filiale aus"));
    // "(nichts)" means no choice was written at all.
    EXPECT_EQ(Auswahl(TSimpleMask::EigenerLokalerSchluessel()), "(nichts)");
    EXPECT_TRUE(Lade<TZEV_ACfg_Verk_Bestandsanzeige>(44, 11)->Schalter(0));
}

TEST_F(BestandsanzeigeTest, AnotherTillsChoiceIsNeitherShownNorWritten) {
    TSimpleMask m(QString::fromLatin1(F::CMaske1), QString::fromLatin1(F::CMaske2));
    // A choice stored for this workstation beforehand, to show that editing another till leaves it
    // untouched.
    m.WriteLocal(QString::fromLatin1(F::CWertName), QStringLiteral("3"));
    ASSERT_TRUE(Bearbeite<F>(44, 12, [](F& f) {
        EXPECT_FALSE(f.AuswahlHier());
        Schalte(f, 0);
        EXPECT_TRUE(f.pnlFilialen->isVisible());
        EXPECT_TRUE(f.lblNurAnDerKasse->isVisible());
        // Another till's branches can only be chosen at that till, so the tree is disabled and
        // shows none.
        EXPECT_FALSE(f.FilialBaum->isEnabled());
        EXPECT_TRUE(f.FilialBaum->SelFils_Get().isEmpty());
    }));
    EXPECT_FALSE(Lade<TZEV_ACfg_Verk_Bestandsanzeige>(44, 12)->Schalter(0));
    // The editing workstation's own choice is untouched.
    EXPECT_EQ(Auswahl(TSimpleMask::EigenerLokalerSchluessel()), "3");
}
