// Planner entry texts (168 to 172) and the holiday display (174).
#include "ACfgWeitereTest.h"
#include "acfg/weitere/TZEV_ACfg_Zewi_EditFrame_Feiertage.h"
#include "acfg/weitere/TZEV_ACfg_Zewi_EditFrame_TextPlannerItems.h"

#include <QCheckBox>

using Multi = TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Multi;
using Single = TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Single;
using P = TZEV_ACfg_Zewi_EditFrame_TextPlannerItems;

namespace {
// Returns a reference to row i of the planner grid.
TVRRow& Zeile(P& f, int i) { return f.vtTextPlanneritems->Rows().Row(i); }
// Reads the cell through the model's display role, so checks see the shown text (for example a
// choice name) and not the raw cell value.
QString Angezeigt(P& f, int zeile, int spalte) {
    const QModelIndex i = f.vtTextPlanneritems->IndexOfRow(&Zeile(f, zeile), spalte);
    return f.vtTextPlanneritems->model()->data(i, Qt::DisplayRole).toString();
}
}  // namespace

// The group frame shows one row per planner view. Row 1 is the week view and row 3 the year view,
// as the loads of 170 and 172 below confirm. Tick columns cannot be edited as text but are toggled
// with SchalteHaken. Font sizes are limited to the offered list from 6 to 14.
TEST_F(ACfgWeitereTest, PlannerGroupShowsEveryViewAndEditsOnlyItsEditableColumns) {
    ASSERT_TRUE(Bearbeite<Multi>(168, 1, [](Multi& f) {
        TVTQLNVRList& g = *f.vtTextPlanneritems;
        ASSERT_EQ(g.Rows().Count(), 4);
        EXPECT_EQ(Angezeigt(f, 0, P::CSpalteAnsicht), "Tagesansicht");
        EXPECT_EQ(Angezeigt(f, 3, P::CSpalteAnsicht), "Jahresansicht");
        EXPECT_EQ(Angezeigt(f, 0, P::CSpalteTeilZeitraum), "Von- und Bisuhrzeit");
        EXPECT_EQ(Angezeigt(f, 0, P::CSpalteTeilTaetigkeit), "");  // a tick, no text
        EXPECT_EQ(g.Columns()[P::CSpalteGanzSchrift].Header, "Schriftgröße");
        EXPECT_EQ(g.EditorVon(&Zeile(f, 0), P::CSpalteTeilSchrift).Werte, P::Schriftgroessen());
        EXPECT_EQ(P::Schriftgroessen().first(), "6");
        EXPECT_EQ(P::Schriftgroessen().last(), "14");
        for (int c : {P::CSpalteAnsicht, P::CSpalteTeilTaetigkeit, P::CSpalteGanzTaetigkeit, P::CSpalteGanzMitarbeiter})
            EXPECT_FALSE(g.IstEditierbar(&Zeile(f, 1), c)) << c;
        for (int c : {P::CSpalteTeilSchrift, P::CSpalteTeilZeitraum, P::CSpalteGanzSchrift})
            EXPECT_TRUE(g.IstEditierbar(&Zeile(f, 1), c)) << c;
        EXPECT_FALSE(g.SetzeZelle(&Zeile(f, 1), P::CSpalteTeilSchrift, "15"));  // not offered
        EXPECT_TRUE(g.SetzeZelle(&Zeile(f, 1), P::CSpalteTeilSchrift, "12"));
        EXPECT_TRUE(g.SetzeZelle(&Zeile(f, 1), P::CSpalteTeilZeitraum, "Anzahl der Stunden"));
        EXPECT_TRUE(g.SchalteHaken(&Zeile(f, 1), P::CSpalteGanzMitarbeiter));
        EXPECT_TRUE(g.SchalteHaken(&Zeile(f, 1), P::CSpalteTeilTaetigkeit));
        EXPECT_TRUE(g.SetzeZelle(&Zeile(f, 3), P::CSpalteGanzSchrift, "6"));
    }));
    // The choice "Anzahl der Stunden" is stored as 1. Toggling the partial-day activity tick
    // stored false, so it was ticked before. The untouched view 169 keeps its defaults.
    const auto woche = Lade<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base>(170, 1);
    const auto& w = woche->TextPlannerItems_Get();
    EXPECT_EQ(w.TeiltaegigSchriftgroesse, 12);
    EXPECT_EQ(w.TeiltaegigTageszeitraum, 1);
    EXPECT_FALSE(w.TeiltaegigTaetigkeit);
    EXPECT_TRUE(w.GanztaegigMitarbeiter);
    EXPECT_EQ(Lade<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base>(172, 1)->TextPlannerItems_Get().GanztaegigSchriftgroesse, 6);
    EXPECT_EQ(Lade<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base>(169, 1)->TextPlannerItems_Get(),
              TZEV_Zewi_Pep_TextPlannerItems());

    // One view alone, in its own frame, shows the group's values.
    ASSERT_TRUE(Bearbeite<Single>(170, 1, [](Single& f) {
        // A single-view frame holds just one row, filled with the values stored for that view.
        ASSERT_EQ(f.vtTextPlanneritems->Rows().Count(), 1);
        EXPECT_EQ(Angezeigt(f, 0, P::CSpalteAnsicht), "Wochenansicht");
        EXPECT_EQ(Angezeigt(f, 0, P::CSpalteTeilSchrift), "12");
        EXPECT_EQ(Angezeigt(f, 0, P::CSpalteTeilZeitraum), "Anzahl der Stunden");
        Zeile(f, 0).Cells[P::CSpalteGanzSchrift] = "groß";  // not a number: stored as 8
    }));
    EXPECT_EQ(Lade<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base>(170, 1)->TextPlannerItems_Get().GanztaegigSchriftgroesse, 8);
}

// Frame_2_Konfigs checks every target before writing. Target 171 has no row here, so the call
// fails and 169 in the same list keeps its defaults. With the shown list it succeeds and row 0
// (169) gets 14.
TEST_F(ACfgWeitereTest, PlannerGroupChecksEveryViewBeforeWritingAny) {
    auto f = NeuerFrame<Multi>(168);
    TZEV_ACfgDataListe gezeigt;
    gezeigt.Add(NeuesObjekt<TZEV_ACfgData_Base>(169));
    gezeigt.Add(NeuesObjekt<TZEV_ACfgData_Base>(170));
    f->Konfigs_2_Frame(gezeigt);
    ASSERT_TRUE(f->vtTextPlanneritems->SetzeZelle(&Zeile(*f, 0), P::CSpalteTeilSchrift, "14"));
    TZEV_ACfgDataListe ziel;
    ziel.Add(NeuesObjekt<TZEV_ACfgData_Base>(169));
    ziel.Add(NeuesObjekt<TZEV_ACfgData_Base>(171));  // the month view has no row
    EXPECT_FALSE(f->Frame_2_Konfigs(ziel));
    EXPECT_EQ(dynamic_cast<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base&>(ziel.Get(0)).TextPlannerItems_Get(),
              TZEV_Zewi_Pep_TextPlannerItems());
    EXPECT_TRUE(f->Frame_2_Konfigs(gezeigt));
    EXPECT_EQ(dynamic_cast<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base&>(gezeigt.Get(0))
                  .TextPlannerItems_Get()
                  .TeiltaegigSchriftgroesse,
              14);
    // The single frame without a row has nothing to write.
    auto s = NeuerFrame<Single>(169);
    EXPECT_FALSE(s->Frame_2_Konfig(gezeigt.Get(0)));
}

// Two boxes choose where holidays show, and at least one must stay ticked. Clicking the only
// ticked box leaves it ticked when it is the extra bar. When it is the all-cells box, the extra
// bar is ticked instead.
TEST_F(ACfgWeitereTest, HolidayDisplayKeepsAtLeastOnePlace) {
    ASSERT_TRUE(Bearbeite<TZEV_ACfg_Zewi_EditFrame_Feiertage>(174, 1, [](TZEV_ACfg_Zewi_EditFrame_Feiertage& f) {
        EXPECT_TRUE(f.chbExtraleiste->isChecked());
        EXPECT_FALSE(f.chbAlleZellen->isChecked());
        f.chbExtraleiste->click();  // neither would be left: it comes back
        EXPECT_TRUE(f.chbExtraleiste->isChecked());
        f.chbAlleZellen->click();
        f.chbExtraleiste->click();
        EXPECT_FALSE(f.chbExtraleiste->isChecked());
        f.chbAlleZellen->click();
        EXPECT_TRUE(f.chbExtraleiste->isChecked());
        EXPECT_FALSE(f.chbAlleZellen->isChecked());
        // The final state is all cells without the extra bar, stored as pepFeiertagAlleZellen.
        f.chbAlleZellen->click();
        f.chbExtraleiste->click();
    }));
    auto k = Lade<TZEV_ACfg_Zewi_Pep_FeiertagsAnzeige>(174, 1);
    EXPECT_EQ(k->FeiertagsAnzeige_Get(), int(pepFeiertagAlleZellen));
    EXPECT_EQ(k->WertText(), "in allen Zellen des Tages");
    ASSERT_TRUE(Bearbeite<TZEV_ACfg_Zewi_EditFrame_Feiertage>(174, 1, [](TZEV_ACfg_Zewi_EditFrame_Feiertage& f) {
        EXPECT_FALSE(f.chbExtraleiste->isChecked());
        EXPECT_TRUE(f.chbAlleZellen->isChecked());
        // With both boxes ticked the stored value is 3.
        f.chbExtraleiste->click();
    }));
    EXPECT_EQ(Lade<TZEV_ACfg_Zewi_Pep_FeiertagsAnzeige>(174, 1)->FeiertagsAnzeige_Get(), 3);
}
