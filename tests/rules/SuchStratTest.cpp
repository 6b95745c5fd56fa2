// Search strategies: names, copies, the checks before posting, the dispatch
// mapping, storage, and the editor and overview windows.

#include "RegelnTestHilfe.h"
#include "host/db/Connection.h"
#include "host/db/TQLNDatenbank.h"
#include "host/managers/TZEV_FilialListe.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TQLNNamenDlg.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_FilialReihenfolgeView.h"
#include "rules/TZEV_SuchStrat.h"
#include "rules/TZEV_XKOCSuchStrats_RegelEdtFrm.h"
#include "rules/TfrmXKOCSuchStrats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace TZEV_SuchStratLogik;

namespace {
// Builds the rule through Fill rather than by setting fields, so whatever Fill derives from type
// and branch list is in place. The tests read AlleFilialen and FilialText from it. Rules are
// active unless a test says otherwise.
TZEV_SuchStratRegel Regel(int typ, QList<int> fil, bool aktiv = true) {
    TZEV_SuchStratRegel r;
    r.Fill(typ, fil, aktiv);
    return r;
}
// Assembles a strategy from a name, rules in priority order and dispatch rows of (stock branch,
// dispatch branch). All other fields, such as OffenVersFil and FreieDispos, keep their defaults
// unless a test sets them.
TZEV_SuchStrat Strat(const QString& name, QList<TZEV_SuchStratRegel> regeln, QList<QPair<int, int>> versand) {
    TZEV_SuchStrat s;
    s.Name = name;
    s.Regeln = regeln;
    s.Versand = versand;
    return s;
}
}  // namespace

// NameEingabe uppercases, drops blanks and reports through the flag whether a blank was dropped.
// KopieVorschlag appends _C. KopieNamePruefen returns an empty string for an accepted name,
// otherwise the message for the first problem found.
TEST(SuchStratLogik, NamesAreUpperCaseWithoutBlanksAndCopiesGetAProposalWithinTwentyCharacters) {
    bool blank = false;
    EXPECT_EQ(NameEingabe("web shop", &blank), "WEBSHOP");
    EXPECT_TRUE(blank);
    // Fifteen letters come back as eleven, so typed names are cut to eleven characters here, not
    // to the twenty used for copies.
    EXPECT_EQ(NameEingabe("abcdefghijklmno", &blank), "ABCDEFGHIJK");
    EXPECT_FALSE(blank);
    EXPECT_EQ(KopieVorschlag("ABCDE"), "ABCDE_C");
    // Twenty letters plus _C would be too long, so the name is cut to 18 first:
    // ABCDEFGHIJKLMNOPQR_C is again exactly CSuchStratNameLaenge long.
    EXPECT_EQ(KopieVorschlag("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOPQR_C");
    EXPECT_EQ(KopieVorschlag("ABCDEFGHIJKLMNOPQRST").size(), CSuchStratNameLaenge);
    const QList<TZEV_SuchStrat> alle{Strat("STANDARD", {}, {}), Strat("ABCDE", {}, {})};
    EXPECT_EQ(KopieNamePruefen("ABC DE", alle), "Leerzeichen innerhalb des Namens sind nicht erlaubt.");
    // The lowercase input shows that the STANDARD prefix check ignores case.
    EXPECT_EQ(KopieNamePruefen("standard2", alle), "Der Name darf nicht mit \" STANDARD \" starten.");
    EXPECT_EQ(KopieNamePruefen("abcde", alle), "Eine Suchstrategie mit diesem Namen existiert bereits.");
    // A name made only of blanks counts as no name at all, not as blanks inside the name.
    EXPECT_EQ(KopieNamePruefen("  ", alle), "Bitte tragen Sie einen Namen für die Suchstrategie ein.");
    EXPECT_EQ(KopieNamePruefen("ABCDEFGHIJKLMNOPQRSTU", alle), "Der Name der Suchstrategie darf höchstens 20 Zeichen haben.");
    EXPECT_EQ(KopieNamePruefen("ABCDE_C", alle), "");
}

// RegelPruefen takes the type, the branch list and the all-branches flag, where type 0 means no
// type was chosen. An empty list passes only with the flag set, and for type 3 the flag does not
// help.
TEST(SuchStratLogik, RulesNeedATypeAndBranchesAndTypeThreeAnExplicitList) {
    EXPECT_EQ(RegelPruefen(0, {1}, false), "Bitte wählen Sie den Typ der Suchstrategie.");
    EXPECT_EQ(RegelPruefen(1, {}, false), "Bitte wählen Sie mindestens eine Filiale aus.");
    EXPECT_EQ(RegelPruefen(1, {}, true), "");
    EXPECT_EQ(RegelPruefen(3, {}, true), "Bitte wählen Sie mindestens eine Filiale aus.");
    EXPECT_EQ(RegelPruefen(3, {2, 1}, false), "");
    const TZEV_SuchStratRegel drei = Regel(3, {});
    EXPECT_FALSE(drei.AlleFilialen);  // type 3 never means all branches
    // An empty list under type 1 becomes all branches through Fill, so the text reads ALLE.
    EXPECT_EQ(Regel(1, {}).FilialText(), "ALLE");
    EXPECT_EQ(Regel(2, {3, 1, 2}).FilialText(), "3, 1, 2");  // the order they are tried in
}

// PruefeStrategie returns the first error together with the field to focus. The second argument
// marks a new strategy, and only a new one is refused for reusing an existing name.
TEST(SuchStratLogik, ChecksBeforePosting) {
    const QList<TZEV_SuchStrat> alle{Strat("STANDARD", {}, {})};
    const QList<QPair<int, int>> versand{{1, 1}, {2, 1}};
    EXPECT_EQ(PruefeStrategie(Strat(" ", {Regel(1, {})}, versand), true, alle).Fehler,
              "Bitte tragen Sie einen Namen für die Suchstrategie ein.");
    // "standard" matches the stored STANDARD regardless of case, and the focus goes to the name
    // field.
    TPruefung p = PruefeStrategie(Strat("standard", {Regel(1, {})}, versand), true, alle);
    EXPECT_EQ(p.Fehler, "Eine Suchstrategie mit diesem Namen existiert bereits.");
    EXPECT_EQ(p.Fokus, TFokus::Name);
    EXPECT_EQ(PruefeStrategie(Strat("STANDARD", {Regel(1, {})}, versand), false, alle).Fehler, "");  // changing it
    // the only rule inactive: refused; a valid first rule and an active second: fine
    p = PruefeStrategie(Strat("WEB", {Regel(1, {}, false)}, versand), true, alle);
    EXPECT_EQ(p.Fehler, "Suchstrategieregel fehlt oder ungültig.");
    EXPECT_EQ(p.Fokus, TFokus::Regeln);
    EXPECT_EQ(PruefeStrategie(Strat("WEB", {Regel(1, {1}, false), Regel(2, {2})}, versand), true, alle).Fehler, "");
    EXPECT_EQ(PruefeStrategie(Strat("WEB", {}, versand), true, alle).Fehler, "Suchstrategieregel fehlt oder ungültig.");
    // Dispatch branch 0 counts as unset, so the single row {2, 0} is enough to refuse. An empty
    // mapping is refused on the same field.
    p = PruefeStrategie(Strat("WEB", {Regel(1, {})}, {{1, 1}, {2, 0}}), true, alle);
    EXPECT_EQ(p.Fehler, "Bitte Ordnen Sie Ihren Filialen eine Versandfiliale zu.");
    EXPECT_EQ(p.Fokus, TFokus::Versand);
    EXPECT_EQ(PruefeStrategie(Strat("WEB", {Regel(1, {})}, {}), true, alle).Fokus, TFokus::Versand);
}

// VersandAbgleich lines up the strategy's rows with the given stock branches. When every row names
// the same dispatch branch, that branch becomes FesteVersFil and the open-demand branch is set to
// it and locked. FesteVersandfiliale fills every row with one branch and locks.
// FilialweiseVersenden maps each branch to itself and clears the lock.
TEST(SuchStratLogik, OneDispatchBranchForAllLocksTheOpenDemandBranch) {
    TZEV_SuchStrat s = Strat("WEB", {Regel(1, {1, 2, 3})}, {{1, 5}, {2, 5}, {3, 5}});
    TVersandStand v = VersandAbgleich(s, {1, 2, 3});
    EXPECT_EQ(v.FesteVersFil, 5);
    EXPECT_EQ(v.OffenVersFil, 5);
    EXPECT_TRUE(v.OffenGesperrt);
    // rows that differ: nothing fixed, the open-demand branch stays the strategy's
    s.OffenVersFil = 2;
    s.Versand = {{1, 1}, {2, 2}, {3, 2}};
    v = VersandAbgleich(s, {1, 2, 3});
    EXPECT_EQ(v.FesteVersFil, 0);
    EXPECT_EQ(v.OffenVersFil, 2);
    EXPECT_FALSE(v.OffenGesperrt);
    // an unset row is never fixed, even with one stock branch
    s.Versand = {};
    v = VersandAbgleich(s, {4});
    // Stock branch 4 has no row in the strategy, so it gets 0 as its dispatch branch.
    EXPECT_EQ(v.Zeilen, (QList<QPair<int, int>>{{4, 0}}));
    EXPECT_FALSE(v.OffenGesperrt);
    FesteVersandfiliale(v, 1);
    EXPECT_EQ(v.Zeilen, (QList<QPair<int, int>>{{4, 1}}));
    EXPECT_TRUE(v.OffenGesperrt);
    // Both rows name branch 1, so the state starts fixed to 1. After FilialweiseVersenden each
    // stock branch dispatches from itself, and nothing is fixed or locked.
    v = VersandAbgleich(Strat("WEB", {}, {{1, 1}, {2, 1}}), {1, 2});
    FilialweiseVersenden(v);
    EXPECT_EQ(v.Zeilen, (QList<QPair<int, int>>{{1, 1}, {2, 2}}));
    EXPECT_EQ(v.FesteVersFil, 0);
    EXPECT_FALSE(v.OffenGesperrt);
}

// SaveOCSuchStrat stores the strategy with an uppercased name, and loading by Express finds it, so
// the lookup ignores case. Saving under a name that already exists replaces the stored strategy.
// Invalid names throw. Deleting STANDARD throws whatever the case of the name.
TEST_F(RegelnTest, StrategiesAreStoredAsAWholeInUpperCaseAndStandardOnesCannotBeDeleted) {
    TZEV_SuchStratMani mani;
    TZEV_SuchStrat s = Strat("express", {Regel(4, {1}), Regel(3, {3, 2}, false)}, {{1, 1}, {2, 2}, {3, 2}});
    s.OffenVersFil = 1;
    s.FreieDispos = true;
    mani.SaveOCSuchStrat(s);
    TZEV_SuchStrat gelesen;
    ASSERT_TRUE(mani.LoadOCSuchStrat_4_Profilname("Express", gelesen));
    EXPECT_EQ(gelesen.Name, "EXPRESS");
    s.Name = "EXPRESS";
    // The whole strategy is compared after aligning the name, so everything operator== covers,
    // including the inactive second rule and the branch order, came back from storage.
    EXPECT_EQ(gelesen, s);
    // saved again: replaced, not doubled
    s.Regeln.removeLast();
    mani.SaveOCSuchStrat(s);
    ASSERT_EQ(mani.AllLoadedSuchStrats(true).size(), 1);
    EXPECT_EQ(mani.AllLoadedSuchStrats(true).first().Regeln.size(), 1);
    // An empty name, a name with a blank and a 21-character name each throw. The count below shows
    // that none of them was stored.
    for (const char* falsch : {"", "MIT BLANK", "ABCDEFGHIJKLMNOPQRSTU"}) {
        s.Name = QString::fromUtf8(falsch);
        EXPECT_THROW(mani.SaveOCSuchStrat(s), std::exception) << falsch;
    }
    EXPECT_EQ(mani.AllLoadedSuchStrats(true).size(), 1);
    s.Name = "STANDARD";
    // A standard strategy is stored here so that the deletion refusal has something to protect.
    mani.SaveOCSuchStrat(s);
    EXPECT_THROW(mani.DeleteOCSuchStrat_4_Name("standard"), std::exception);
    // The lowercase name still deletes EXPRESS, leaving STANDARD as the only strategy.
    // StandardSuchStrat_Exits finds it in the loaded list.
    mani.DeleteOCSuchStrat_4_Name("express");
    ASSERT_EQ(mani.AllLoadedSuchStrats(true).size(), 1);
    EXPECT_TRUE(TZEV_SuchStrat::StandardSuchStrat_Exits(mani.AllLoadedSuchStrats(true)));
}

namespace {
// The demo's clients and branches (1, 2, 3 of client 1; 10 of client 2).
class SuchStratFenster : public RegelnTest {
protected:
    // The demo data goes into the fresh database that RegelnTest::SetUp opens, so it must be
    // filled after the base SetUp has run.
    void SetUp() override {
        RegelnTest::SetUp();
        TDemoDatenbank::Fuelle();
    }
};

// Adds one rule as a user would: start a new rule, pick the type by its item data, set the
// all-branches box, choose the branches in order and post. The order of the Waehle calls is the
// order the rule keeps. An ASSERT in this helper ends only the helper, not the calling test.
void RegelDazu(TZEV_XKOCSuchStrats_RegelEdtFrm& e, int typ, QList<int> filialen, bool alle = false) {
    e.NeueRegelVorbereiten();
    e.cbTyp->setCurrentIndex(e.cbTyp->findData(typ));
    e.cbAlleFilialen->setChecked(alle);
    for (const int f : filialen) ASSERT_TRUE(e.filAuswahl->Waehle(f));
    ASSERT_TRUE(e.RegelBuchen());
}
}  // namespace

// With the second flag false, the editor proposes STANDARD as a read-only name. With it true, the
// name field is empty and editable.
TEST_F(RegelnTest, TheFirstStrategyOfAnEmptySystemIsNamedStandard) {
    TZEV_XKOCSuchStrats_RegelEdtFrm e;
    e.Vorbereiten(true, false, {});
    EXPECT_EQ(e.edtName->text(), "STANDARD");
    EXPECT_TRUE(e.edtName->isReadOnly());
    EXPECT_EQ(e.lblHeader->text(), "Neuanlage Suchstrategie");
    EXPECT_TRUE(e.cbAktiv->isChecked());
    e.Vorbereiten(true, true, {});
    EXPECT_EQ(e.edtName->text(), "");
    EXPECT_FALSE(e.edtName->isReadOnly());
    // a blank typed is dropped and told
    TestMeldungen::Erwarte("Leerzeichen sind nicht erlaubt.");
    e.edtName->setFocus();
    // keyClicks types one character at a time, so the blank is removed and the letters are
    // uppercased while the text is entered.
    QTest::keyClicks(e.edtName, "web shop");
    EXPECT_EQ(e.edtName->text(), "WEBSHOP");
}

TEST_F(SuchStratFenster, EditorBuildsTheStrategyFromItsRulesAndMapping) {
    TZEV_XKOCSuchStrats_RegelEdtFrm e;
    e.Vorbereiten(true, true, {});
    e.edtName->setText("WEB");
    // a rule needs its type and branches
    e.NeueRegelVorbereiten();
    EXPECT_EQ(e.btnBuchen->text(), "Regel buchen");
    // isVisibleTo checks the button relative to the editor, which works although the editor window
    // itself is never shown.
    EXPECT_FALSE(e.btnWeiter->isVisible() && e.btnWeiter->isVisibleTo(&e));
    TestMeldungen::Erwarte("Bitte wählen Sie den Typ der Suchstrategie.");
    EXPECT_FALSE(e.RegelBuchen());
    // Once type 1 is chosen the type error is gone, and the same call now fails on the empty
    // branch list.
    e.cbTyp->setCurrentIndex(e.cbTyp->findData(1));
    TestMeldungen::Erwarte("Bitte wählen Sie mindestens eine Filiale aus.");
    EXPECT_FALSE(e.RegelBuchen());
    RegelDazu(e, 1, {3, 1});
    RegelDazu(e, 2, {}, true);
    // type 3 cannot take all branches
    e.NeueRegelVorbereiten();
    e.cbTyp->setCurrentIndex(e.cbTyp->findData(3));
    EXPECT_FALSE(e.cbAlleFilialen->isEnabled());
    EXPECT_EQ(e.btnBuchen->text(), "Regel buchen");
    ASSERT_TRUE(e.filAuswahl->Waehle(2));
    ASSERT_TRUE(e.RegelBuchen());
    // After posting, no rule is under edit (rsNeutral), and the button changes to posting the
    // whole strategy.
    EXPECT_EQ(e.RegelStatus(), TZEV_XKOCSuchStrats_RegelEdtFrm::rsNeutral);
    EXPECT_EQ(e.btnBuchen->text(), "Strategie buchen");
    ASSERT_EQ(e.vtRegeln->Rows().Count(), 3);
    // Branches keep the order they were picked in, so 3 stays before 1.
    EXPECT_EQ(e.vtRegeln->Rows().Row(0).Text(TZEV_XKOCSuchStrats_RegelEdtFrm::CSpFilialen), "3, 1");
    EXPECT_EQ(e.vtRegeln->Rows().Row(1).Text(TZEV_XKOCSuchStrats_RegelEdtFrm::CSpFilialen), "ALLE");
    // the last rule goes first: priorities follow the grid
    EXPECT_TRUE(e.Verschieben(2, -1));
    EXPECT_TRUE(e.Verschieben(1, -1));
    EXPECT_FALSE(e.Verschieben(0, -1));
    EXPECT_EQ(e.Strategie().Regeln.first().Typ, 3);
    // Priorities are numbered from the grid position, so the top row now carries priority 1.
    EXPECT_EQ(e.vtRegeln->Rows().Row(0).Cells.value(TZEV_XKOCSuchStrats_RegelEdtFrm::CSpPrio).toInt(), 1);
    // changing a rule keeps its place and its active flag
    e.AktivUmschalten(1);
    e.RegelWaehlen(1);
    EXPECT_EQ(e.btnBuchen->text(), "Regel ändern");
    ASSERT_TRUE(e.filAuswahl->Entferne(3));
    ASSERT_TRUE(e.RegelBuchen());
    EXPECT_EQ(e.Strategie().Regeln[1].Filialen, QList<int>{1});
    EXPECT_FALSE(e.Strategie().Regeln[1].Aktiv);
    // the mapping holds every stock branch the rules can use
    ASSERT_TRUE(e.SeiteWechseln());
    EXPECT_EQ(e.btnWeiter->text(), "&Zurück");
    QList<int> lager;
    for (const auto& z : e.Versand().Zeilen) lager << z.first;
    // The order follows the rules by priority and first appearance: 2 from the top rule, then 1
    // and 3, then 10. Branch 10 is added by the all-branches rule as the only demo branch not yet
    // named.
    EXPECT_EQ(lager, (QList<int>{2, 1, 3, 10}));
    TestMeldungen::Erwarte("Bitte Ordnen Sie Ihren Filialen eine Versandfiliale zu.");
    // Every row still has dispatch branch 0, so posting is refused.
    EXPECT_FALSE(e.btnBuchenClick());
    // dispatch from branch 1 for all: the open-demand branch follows and is locked
    e.FesteVersandfilialeGewaehlt(1);
    EXPECT_EQ(e.cbOffenVersFil->currentData().toInt(), 1);
    EXPECT_FALSE(e.cbOffenVersFil->isEnabled());
    // Dispatching branch by branch maps each stock branch to itself, frees the open-demand box and
    // resets the fixed choice to 0.
    e.FilialweiseClick();
    EXPECT_TRUE(e.cbOffenVersFil->isEnabled());
    EXPECT_EQ(e.cbFesteVersFil->currentData().toInt(), 0);
    TestMeldungen::Erwarte("Möchten Sie die Suchstrategie so buchen?", mrJa);
    EXPECT_TRUE(e.btnBuchenClick());
    // The rows keep the mapping page order, and each branch dispatches from itself.
    EXPECT_EQ(e.Strategie().Versand, (QList<QPair<int, int>>{{2, 2}, {1, 1}, {3, 3}, {10, 10}}));
    EXPECT_EQ(e.Strategie().Name, "WEB");
}

// The overview lists the demo strategies by name. A strategy with several rules shows them as
// child rows, and one with a single rule shows it in its own row. Copying is offered only once a
// row is selected. It runs through TQLNNamenDlg with the proposal and the same refusals as
// KopieNamePruefen. Deleting refuses standard strategies and asks before deleting any other.
TEST_F(SuchStratFenster, OverviewShowsStrategiesAndCopiesUnderACheckedName) {
    TfrmXKOCSuchStrats frm;
    using F = TfrmXKOCSuchStrats;
    ASSERT_EQ(frm.vtStrats->Rows().Count(), 2);
    const TVRRow& express = frm.vtStrats->Rows().Row(0);  // by name
    EXPECT_EQ(express.Text(F::CSpName), "EXPRESS");
    ASSERT_TRUE(express.HasChildren());
    // Child row 1 is the second rule, and its text joins the type number with the type's
    // description.
    EXPECT_EQ(express.Children->Row(1).Text(F::CSpRegel), "2 - Filiale mit dem größten Bestand");
    EXPECT_EQ(express.Children->Row(1).Text(F::CSpFilialen), "2, 3");
    const TVRRow& standard = frm.vtStrats->Rows().Row(1);
    EXPECT_FALSE(standard.HasChildren());  // one rule: in its own row
    EXPECT_EQ(standard.Text(F::CSpFilialen), "ALLE");
    // Nothing is selected yet, so copying is not offered.
    EXPECT_FALSE(frm.btnKopieren->isEnabled());

    // copy a strategy with two rules: the proposal, refusals, then the copy focused
    frm.vtStrats->SelectRow(&frm.vtStrats->Rows().Row(0).Children->Row(0));  // a rule row: its strategy
    EXPECT_EQ(frm.FokusName(), "EXPRESS");
    // The handler is registered before btnKopierenClick opens the dialog, and its return value
    // becomes the dialog's result.
    TestModal::Dann([](TQLNForm& f) {
        auto& d = static_cast<TQLNNamenDlg&>(f);
        EXPECT_EQ(d.windowTitle(), "Strategie \"EXPRESS\" kopieren - Testgruppe");
        EXPECT_EQ(d.edtName->text(), "EXPRESS_C");
        // The proposal EXPRESS_C fits within the 20-character limit the field enforces, the same
        // limit as CSuchStratNameLaenge.
        EXPECT_EQ(d.edtName->maxLength(), 20);
        d.edtName->setText("STANDARD_2");
        TestMeldungen::Erwarte("Der Name darf nicht mit \" STANDARD \" starten.");
        EXPECT_FALSE(d.btnOkClick());
        d.edtName->setText("express");
        TestMeldungen::Erwarte("Eine Suchstrategie mit diesem Namen existiert bereits.");
        EXPECT_FALSE(d.btnOkClick());
        // Lowercase input is accepted here and stored as EXPRESS2, as the load below shows.
        d.edtName->setText("express2");
        EXPECT_TRUE(d.btnOkClick());
        return d.result();
    }, "TQLNNamenDlg");
    frm.btnKopierenClick();
    TZEV_SuchStrat kopie, original;
    TZEV_SuchStratMani mani;
    ASSERT_TRUE(mani.LoadOCSuchStrat_4_Profilname("EXPRESS2", kopie));
    ASSERT_TRUE(mani.LoadOCSuchStrat_4_Profilname("EXPRESS", original));
    EXPECT_EQ(kopie.Name, "EXPRESS2");
    // Only the name should differ, so it is aligned before the whole strategies are compared.
    kopie.Name = original.Name;
    EXPECT_EQ(kopie, original);
    EXPECT_EQ(frm.FokusName(), "EXPRESS2");

    // standard strategies stay
    frm.vtStrats->SelectRow(&frm.vtStrats->Rows().Row(2));
    ASSERT_EQ(frm.FokusName(), "STANDARD");
    TestMeldungen::Erwarte("Standardprofile können nicht gelöscht werden.");
    frm.btnLoeschenClick();
    frm.vtStrats->SelectRow(&frm.vtStrats->Rows().Row(1));
    TestMeldungen::Erwarte("Wollen Sie die ausgewählte Suchstrategie \"EXPRESS2\" wirklich löschen?", mrJa);
    frm.btnLoeschenClick();
    // EXPRESS2 is deleted, leaving EXPRESS and STANDARD.
    EXPECT_EQ(mani.AllLoadedSuchStrats(true).size(), 2);
}

// Editing from the overview opens the editor modally, with the name panel hidden for an existing
// strategy. Three passes follow. A confirmed post stores the new description. Answering No and
// then confirming the close leaves the stored strategy unchanged. A database failure while saving,
// after the editor has returned, shows an error naming the table.
TEST_F(SuchStratFenster, AnEditedStrategyIsSavedAndAFailedSaveIsReported) {
    TfrmXKOCSuchStrats frm;
    frm.vtStrats->SelectRow(&frm.vtStrats->Rows().Row(1));
    TestModal::Dann([](TQLNForm& f) {
        auto& e = static_cast<TZEV_XKOCSuchStrats_RegelEdtFrm&>(f);
        EXPECT_FALSE(e.pnlName->isVisibleTo(&e));
        EXPECT_EQ(e.lblHeader->text(), "Bearbeitung Suchstrategie: \"STANDARD\"");
        e.edtBeschreibung->setText("Neu beschrieben");
        EXPECT_TRUE(e.Versand().OffenGesperrt);  // all from branch 1
        TestMeldungen::Erwarte("Möchten Sie die Suchstrategie so buchen?", mrJa);
        EXPECT_TRUE(e.btnBuchenClick());
        return e.result();
    }, "TZEV_XKOCSuchStrats_RegelEdtFrm");
    frm.btnBearbeitenClick();
    TZEV_SuchStrat s;
    // A new manager object reads the strategy back from storage.
    ASSERT_TRUE(TZEV_SuchStratMani().LoadOCSuchStrat_4_Profilname("STANDARD", s));
    EXPECT_EQ(s.Beschreibung, "Neu beschrieben");
    // "No" to posting closes as cancelled, after the closing question
    TestModal::Dann([](TQLNForm& f) {
        auto& e = static_cast<TZEV_XKOCSuchStrats_RegelEdtFrm&>(f);
        e.edtBeschreibung->setText("verworfen");
        TestMeldungen::Erwarte("Möchten Sie die Suchstrategie so buchen?", mrNein);
        TestMeldungen::Erwarte("Wollen Sie das Fenster wirklich schließen?", mrJa);
        // The No answer makes btnBuchenClick return false, and the check below still finds the
        // first description.
        EXPECT_FALSE(e.btnBuchenClick());
        return e.result();
    }, "TZEV_XKOCSuchStrats_RegelEdtFrm");
    frm.btnBearbeitenClick();
    ASSERT_TRUE(TZEV_SuchStratMani().LoadOCSuchStrat_4_Profilname("STANDARD", s));
    EXPECT_EQ(s.Beschreibung, "Neu beschrieben");
    // the database refuses after the editor has closed: the user is told, the old strategy stays
    TestModal::Dann([](TQLNForm& f) {
        auto& e = static_cast<TZEV_XKOCSuchStrats_RegelEdtFrm&>(f);
        e.edtBeschreibung->setText("geht nicht");
        TestMeldungen::Erwarte("Möchten Sie die Suchstrategie so buchen?", mrJa);
        EXPECT_TRUE(e.btnBuchenClick());
        // The table is dropped before the handler returns, so the save that follows the editor's
        // close fails and the message naming ocsv is expected.
        TQLNDatenbank::Verbindung().Exec("DROP TABLE ocsv");
        return e.result();
    }, "TZEV_XKOCSuchStrats_RegelEdtFrm");
    TestMeldungen::Erwarte("ocsv");
    frm.btnBearbeitenClick();
    TQLNDatenbank::Verbindung().Exec("CREATE TABLE ocsv (x INTEGER)");  // so that the test's end finds the table
}

// The view keeps two lists, the branches still available and the chosen ones in order.
// SelFilList_Set keeps the first occurrence of each branch and drops repeats. Waehle appends a
// branch and returns false if it is already chosen.
TEST_F(SuchStratFenster, OrderedBranchSelectionKeepsTheChosenOrder) {
    TZEV_FilialListe liste;
    liste.Laden();
    TZEV_FilialReihenfolgeView v;
    v.Laden(liste);
    EXPECT_EQ(v.Verfuegbar()->count(), 4);
    v.SelFilList_Set({3, 1, 3, 77});
    EXPECT_EQ(v.SelectedFils_Get(), (QList<int>{3, 1, 77}));  // an unknown branch is kept, repeats dropped
    EXPECT_EQ(v.Gewaehlt()->item(2)->text(), "77");
    // Four branches offered minus the chosen 3 and 1 leaves two. Branch 77 was never offered, so
    // it takes nothing away.
    EXPECT_EQ(v.Verfuegbar()->count(), 2);
    EXPECT_TRUE(v.Verschiebe(1, -1));
    // Verschiebe takes a branch number, not a position. Branch 1 moves to the top, and a second
    // move up is refused because it is already first.
    EXPECT_FALSE(v.Verschiebe(1, -1));
    EXPECT_EQ(v.SelectedFils_Get(), (QList<int>{1, 3, 77}));
    EXPECT_TRUE(v.Waehle(10));
    EXPECT_FALSE(v.Waehle(10));
    EXPECT_TRUE(v.Entferne(3));
    EXPECT_EQ(v.SelectedFils_Get(), (QList<int>{1, 77, 10}));
    // back to its place among the offered ones
    QStringList verfuegbar;
    for (int i = 0; i < v.Verfuegbar()->count(); ++i) verfuegbar << v.Verfuegbar()->item(i)->data(Qt::UserRole).toString();
    // Branch 3 goes back after 2, at its place in the loaded order rather than at the end. The
    // item data holds the branch number as text.
    EXPECT_EQ(verfuegbar, (QStringList{"2", "3"}));
    EXPECT_TRUE(v.Entferne(77));
    EXPECT_EQ(v.Verfuegbar()->count(), 2);  // an unknown branch simply goes
}

// Calling Vorbereiten again must replace the mapping left over from A, which FilialweiseClick had
// changed, with B's rows. B maps both branches to 3, so the open-demand branch becomes 3 and is
// locked.
TEST_F(SuchStratFenster, TheReusedEditorStartsEachStrategyWithItsOwnMapping) {
    TZEV_XKOCSuchStrats_RegelEdtFrm e;
    e.Vorbereiten(false, true, Strat("A", {Regel(1, {1, 2})}, {{1, 1}, {2, 1}}));
    e.FilialweiseClick();
    const TZEV_SuchStrat b = Strat("B", {Regel(1, {2, 3})}, {{2, 3}, {3, 3}});
    e.Vorbereiten(false, true, b);
    EXPECT_EQ(e.Strategie().Versand, b.Versand);
    EXPECT_TRUE(e.Versand().OffenGesperrt);
    EXPECT_EQ(e.cbOffenVersFil->currentData().toInt(), 3);
}
