#include "ACfgVerkTest.h"

#include "acfg/verk/TZEV_ACfg_EditFrame_RechnerUndFil.h"
#include "acfg/verk/TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen.h"
#include "host/acfg/TZEV_ACfg_Verk_Ebs_Zielfilialen.h"
#include "host/acfg/TZEV_ACfg_Verk_RechnerUndFil.h"
#include "host/records/Trechnerfile.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_FilialAuswahlView.h"
#include "host/ui/TZEV_KaeKaeViewFrame.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using RuF = TZEV_ACfg_Verk_RechnerUndFil;
using Frame101 = TZEV_ACfg_EditFrame_RechnerUndFil;
using Ziel = TZEV_ACfg_Verk_Ebs_Zielfilialen;
using Frame96 = TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen;

QList<TZEV_Fil_Auto> F(std::initializer_list<TZEV_Fil_Auto> l) { return l; }

class FilialFrames : public ACfgVerkTest {
protected:
    // Stores the branches for the computer through the store.
    void Speichere101(int rnr, const QList<TZEV_Fil_Auto>& filialen) {
        auto k = NeuesObjekt<RuF>(101);
        for (const TZEV_Fil_Auto& f : filialen) k->Add(f);
        ASSERT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(*k, {rnr}));
    }
    // Loads the computer's object into a frame, as the editing dialog does.
    std::unique_ptr<Frame101> Oeffne101(int rnr) {
        auto frame = NeuerFrame<Frame101>(101);
        auto k = Lade<RuF>(101, rnr);
        EXPECT_NE(k, nullptr);
        if (frame && k) frame->Konfig_2_Frame(*k);
        return frame;
    }
    // Writes the frame into a freshly loaded object and stores it; the stored list.
    QList<TZEV_Fil_Auto> Sichere101(Frame101& frame, int rnr) {
        auto k = Lade<RuF>(101, rnr);
        EXPECT_TRUE(frame.Frame_2_Konfig(*k));
        EXPECT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(*k, {rnr}));
        return Lade<RuF>(101, rnr)->Filialen();
    }
    static QStringList Zeilen(const Frame101& f) {
        QStringList out;
        const TVRList& rows = f.Grid()->Rows();
        for (int i = 0; i < rows.Count(); ++i) out << rows.Row(i).Text(1) + " " + rows.Row(i).Text(3);
        return out;
    }
};

}  // namespace

TEST_F(FilialFrames, DatenklasseWertTextUndSpeicherform) {
    auto k = NeuesObjekt<RuF>(101);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->WertText(), "Eigene Filiale (Automatik)");
    k->Add({2, true});
    k->Add({3, false});
    EXPECT_EQ(k->WertText(), "2 (Automatik), 3");
    auto zurueck = k->Klasse().AusText(101, k->Serialisieren());
    EXPECT_TRUE(Gleich(*k, *zurueck));
    EXPECT_EQ(static_cast<RuF&>(*zurueck).Filialen(), F({{2, true}, {3, false}}));
    // Tills, branch servers and mobile devices have the setting; workstations do not.
    EXPECT_TRUE(k->Klasse().RTypEnthalten(3));
    EXPECT_FALSE(k->Klasse().RTypEnthalten(4));
    EXPECT_EQ(Lade<RuF>(101, 21), nullptr);
}

// An empty list shows the own branch as "Aktiv"; saving unchanged keeps the empty list.
TEST_F(FilialFrames, LeereListeZeigtEigeneFilialeUndBleibtLeer) {
    auto frame = Oeffne101(11);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EigeneFiliale(), 2);
    EXPECT_EQ(Zeilen(*frame), QStringList({"2 Aktiv"}));
    EXPECT_EQ(frame->Grid()->Rows().Row(0).Text(2), "Filiale Karlsruhe");
    EXPECT_TRUE(Sichere101(*frame, 11).isEmpty());
    // Own branch set to "Manuell" is a choice of its own and is stored as such.
    frame->SchalteAutomatik(&frame->Grid()->Rows().Row(0));
    EXPECT_EQ(Sichere101(*frame, 11), F({{2, false}}));
}

// Computer 2 has branch 2: a branch equal to the computer number is kept, in order.
TEST_F(FilialFrames, FilialeGleichRechnernummerBleibt) {
    Speichere101(2, {{3, true}, {2, false}});
    auto frame = Oeffne101(2);
    EXPECT_EQ(Zeilen(*frame), QStringList({"3 Aktiv", "2 Manuell"}));
    EXPECT_EQ(Sichere101(*frame, 2), F({{3, true}, {2, false}}));
    // The own branch alone with "Aktiv" is the empty list again.
    Speichere101(2, {{2, true}});
    EXPECT_EQ(Zeilen(*Oeffne101(2)), QStringList({"2 Aktiv"}));
    EXPECT_TRUE(Sichere101(*Oeffne101(2), 2).isEmpty());
}

// The appended row offers the own client's free branches; a new row starts "Manuell".
TEST_F(FilialFrames, NeueZeileUmschaltenUndVerschieben) {
    auto frame = Oeffne101(11);
    TVTQLNVRList& grid = *frame->Grid();
    EXPECT_EQ(frame->FreieFilialen(), QList<int>({1, 3}));
    EXPECT_EQ(grid.Columns()[1].Editor.Werte, QStringList({"1", "3"}));
    TestMeldungen::Zuruecksetzen();
    EXPECT_FALSE(grid.SetzeZelle(grid.Leerzeile(), 1, "10"));  // another client's branch
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), 1);
    ASSERT_TRUE(grid.SetzeZelle(grid.Leerzeile(), 1, "3"));
    EXPECT_EQ(Zeilen(*frame), QStringList({"2 Aktiv", "3 Manuell"}));
    EXPECT_EQ(grid.Rows().Row(1).Text(2), "Filiale Offenburg");
    EXPECT_EQ(frame->FreieFilialen(), QList<int>({1}));

    // Space toggles the focused row; the up button moves it.
    frame->show();
    grid.SelectRow(&grid.Rows().Row(1));
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(Zeilen(*frame), QStringList({"2 Aktiv", "3 Aktiv"}));
    frame->btnHoch->click();
    EXPECT_EQ(Zeilen(*frame), QStringList({"3 Aktiv", "2 Aktiv"}));
    frame->btnHoch->click();  // already first
    EXPECT_EQ(Zeilen(*frame), QStringList({"3 Aktiv", "2 Aktiv"}));
    // A click on "Automatik" toggles as well.
    const QRect zelle = grid.visualRect(grid.IndexOfRow(&grid.Rows().Row(1), Frame101::spAutomatik));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(Zeilen(*frame), QStringList({"3 Aktiv", "2 Manuell"}));
    EXPECT_EQ(Sichere101(*frame, 11), F({{3, true}, {2, false}}));
}

TEST_F(FilialFrames, LoeschRegeln) {
    auto frame = Oeffne101(11);
    TVTQLNVRList& grid = *frame->Grid();
    // The last branch of a computer with an own branch stays.
    TestMeldungen::Zuruecksetzen();
    EXPECT_FALSE(grid.LoescheZeile(&grid.Rows().Row(0)));
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), 1);
    ASSERT_TRUE(grid.SetzeZelle(grid.Leerzeile(), 1, "1"));
    EXPECT_TRUE(grid.LoescheZeile(&grid.Rows().Row(0)));
    EXPECT_EQ(Zeilen(*frame), QStringList({"1 Manuell"}));
    EXPECT_EQ(frame->FreieFilialen(), QList<int>({2, 3}));  // the deleted branch is free again
    EXPECT_FALSE(grid.LoescheZeile(&grid.Rows().Row(0)));

    // A till without an own branch may delete everything and choose from all branches.
    Trechnerfile r;
    r.OpenNew(-1);
    r.ClearBuffer();
    r.Rnr.SetWert(50);
    r.Name.SetWert("Kasse ohne Filiale");
    r.RTyp.SetWert(3);
    r.Write(wrdonInsert);
    r.Close();
    auto ohne = Oeffne101(50);
    EXPECT_EQ(ohne->EigeneFiliale(), 0);
    EXPECT_EQ(ohne->Grid()->Rows().Count(), 0);
    EXPECT_EQ(ohne->FreieFilialen(), QList<int>({1, 2, 3, 10}));
    ASSERT_TRUE(ohne->Grid()->SetzeZelle(ohne->Grid()->Leerzeile(), 1, "10"));
    EXPECT_TRUE(ohne->Grid()->LoescheZeile(&ohne->Grid()->Rows().Row(0)));
}

// A till whose client has no other branch cannot start a new row.
TEST_F(FilialFrames, KeineFreieFilialeKeineNeueZeile) {
    auto frame = Oeffne101(31);
    EXPECT_TRUE(frame->FreieFilialen().isEmpty());
    EXPECT_FALSE(frame->Grid()->IstEditierbar(frame->Grid()->Leerzeile(), 1));
}

// Each refused check names the row and leaves the object as it was.
TEST_F(FilialFrames, PruefungenNennenDieZeile) {
    const struct {
        QList<TZEV_Fil_Auto> Liste;
        const char* Text;
    } faelle[] = {{{{3, true}, {3, false}}, "Zeile 2: Die Filiale 3 steht schon in Zeile 1."},
                  {{{2, true}, {10, false}}, "Zeile 2: Die Filiale 10 gehört nicht zum Mandanten 1"},
                  {{{55, true}}, "Zeile 1: Die Filiale 55 gibt es nicht."}};
    for (const auto& fall : faelle) {
        Speichere101(11, fall.Liste);
        auto frame = Oeffne101(11);
        auto k = Lade<RuF>(101, 11);
        const QString vorher = k->Serialisieren();
        TestMeldungen::Zuruecksetzen();
        EXPECT_FALSE(frame->Frame_2_Konfig(*k)) << fall.Text;
        EXPECT_EQ(k->Serialisieren(), vorher);
        ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1) << fall.Text;
        EXPECT_TRUE(TestMeldungen::Gezeigt()[0].Text.startsWith(QString::fromUtf8(fall.Text)))
            << TestMeldungen::Gezeigt()[0].Text.toStdString();
    }
    // A stored row without a branch is left out on writing.
    Speichere101(11, {{0, false}, {3, true}});
    EXPECT_EQ(Sichere101(*Oeffne101(11), 11), F({{3, true}}));
}

// Type 96: empty is system-wide; a list round-trips through the store.
TEST_F(FilialFrames, ZielfilialenSystemweitUndListe) {
    auto frame = NeuerFrame<Frame96>(96);
    ASSERT_NE(frame, nullptr);
    auto k = Lade<Ziel>(96, 11);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->WertText(), "Systemweit");
    frame->Konfig_2_Frame(*k);
    EXPECT_TRUE(frame->Auswahl()->Systemweit());

    frame->Auswahl()->SystemweitBox()->click();
    frame->Auswahl()->Baum()->FilialEintrag(2)->setCheckState(0, Qt::Checked);
    frame->Auswahl()->Baum()->MandantEintrag(2)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(frame->Frame_2_Konfig(*k));
    ASSERT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(*k, {11}));
    auto gelesen = Lade<Ziel>(96, 11);
    EXPECT_EQ(gelesen->Filialen(), QList<int>({2, 10}));
    EXPECT_EQ(gelesen->WertText(), "Filialen 2, 10");

    auto frame2 = NeuerFrame<Frame96>(96);
    frame2->Konfig_2_Frame(*gelesen);
    EXPECT_FALSE(frame2->Auswahl()->Systemweit());
    EXPECT_EQ(frame2->Auswahl()->SelectedFils_Get(), QList<int>({2, 10}));
    frame2->Auswahl()->SystemweitBox()->click();
    ASSERT_TRUE(frame2->Frame_2_Konfig(*gelesen));
    EXPECT_TRUE(gelesen->Systemweit());
}

// Neither system-wide nor a branch: refused, the object unchanged.
TEST_F(FilialFrames, ZielfilialenOhneAuswahlAbgelehnt) {
    auto frame = NeuerFrame<Frame96>(96);
    auto k = NeuesObjekt<Ziel>(96);
    k->Add(3);
    frame->Konfig_2_Frame(*k);
    frame->Auswahl()->Baum()->FilialEintrag(3)->setCheckState(0, Qt::Unchecked);
    TestMeldungen::Zuruecksetzen();
    EXPECT_FALSE(frame->Frame_2_Konfig(*k));
    EXPECT_EQ(k->Filialen(), QList<int>({3}));
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), 1);

    // A branch that no longer exists is reported on loading and not written back.
    auto alt = NeuesObjekt<Ziel>(96);
    alt->Add(3);
    alt->Add(77);
    TestMeldungen::Zuruecksetzen();
    frame->Konfig_2_Frame(*alt);
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    EXPECT_TRUE(TestMeldungen::Gezeigt()[0].Text.contains("77"));
    ASSERT_TRUE(frame->Frame_2_Konfig(*alt));
    EXPECT_EQ(alt->Filialen(), QList<int>({3}));
}
