/*
 * Checks the setting for scanning a customer card directly: the type getter's lookups, the frame's
 * choices (“Keine” first, then the types by name), saving a choice as a type pair, and clearing
 * it. It also covers a stored type that no longer exists. Bearbeite edits the stored setting of
 * type 43 for till 11 through the frame, and Lade reads back what was saved.
 */
#include "ACfgVerkTest.h"
#include "acfg/verk/TZEV_ACfg_EditFrame_DirekterScanKundenkarte.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"
#include "host/managers/TZEV_KundenNummernTypen_Getter.h"

#include <QComboBox>

using KFrame = TZEV_ACfg_EditFrame_DirekterScanKundenkarte;

TEST_F(ACfgVerkTest, DirectCardScanOffersNoneAndTheTypesByName) {
    const TZEV_KundenNummernTypen_Getter typen;
    ASSERT_EQ(typen.Typen().size(), 5);
    // Main type 5 resolves to the pair (1, 5). Main type 6 has no pair but still has its own
    // caption.
    EXPECT_EQ(typen.GetKundennummernTypID_4_MainType(5), TIntPair(1, 5));
    EXPECT_TRUE(typen.GetKundennummernTypID_4_MainType(6).IsNull());
    EXPECT_EQ(TZEV_KundenNummernTypen_Getter::GetBezeichnung_4_KNrMainType(6), "Kundenkonto im Online-Shop");

    ASSERT_TRUE(Bearbeite<KFrame>(43, 11, [](KFrame& f) {
        QStringList eintraege;
        for (int i = 0; i < f.cmbKnrTyp->count(); ++i) eintraege << f.cmbKnrTyp->itemText(i);
        EXPECT_EQ(eintraege, QStringList({"Keine", "Brenner Bonuskarte", "Brenner Kundenkarte", "Kundennummer",
                                          "Mitarbeiterausweis", "Zubito-Kundenkarte"}));
        EXPECT_EQ(f.cmbKnrTyp->currentIndex(), 0);
        // Index 2 is “Brenner Kundenkarte”, because index 0 is “Keine”; its pair is (1, 2).
        f.cmbKnrTyp->setCurrentIndex(2);
    }));
    auto k = Lade<TZEV_ACfg_Verk_DirekterScanKundenkarte>(43, 11);
    EXPECT_EQ(k->KnrTyp, TIntPair(1, 2));
    EXPECT_EQ(k->WertText(), "Brenner Kundenkarte");
    ASSERT_TRUE(Bearbeite<KFrame>(43, 11, [](KFrame& f) {
        EXPECT_EQ(f.cmbKnrTyp->currentText(), "Brenner Kundenkarte");
        f.cmbKnrTyp->setCurrentIndex(0);
    }));
    EXPECT_TRUE(Lade<TZEV_ACfg_Verk_DirekterScanKundenkarte>(43, 11)->KnrTyp.IsNull());
    // A type removed since is named as such and not offered.
    k->KnrTyp = {7, 7};
    EXPECT_EQ(k->WertText(), "Typ 7/7 (nicht mehr vorhanden)");
    auto f = NeuerFrame<KFrame>(43);
    f->Konfig_2_Frame(*k);
    // The frame has no entry for the pair, so it falls back to index 0.
    EXPECT_EQ(f->cmbKnrTyp->currentText(), "Keine");
}
