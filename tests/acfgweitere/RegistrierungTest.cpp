// What this unit binds, the logo's catalogue configurator, and the CRM and
// planner windows opened on their own.
#include "ACfgWeitereTest.h"
#include "acfg/TVerk15Configurator.h"
#include "acfg/TZEV_ACfg_TreeView.h"
#include "acfg/TfrmACfgMain.h"
#include "acfg/weitere/TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm.h"
#include "registry/TXKConfigurator.h"

#include <QLineEdit>

// Each listed type is registered as a configuration edited in a single frame. Type 168 is a group
// whose members are the four planner views, and each view has its own data class.
TEST_F(ACfgWeitereTest, TypesAreBoundToTheirFramesAndTheLogoToItsConfigurator) {
    TZEV_ACfGType_RegData reg;
    for (int typ : {108, 109, 111, 128, 169, 170, 171, 172, 174}) {
        ASSERT_TRUE(TZEV_ACfg_Registry::GetRegData(typ, reg)) << typ;
        EXPECT_EQ(reg.Art, acfgArtKonfiguration) << typ;
        EXPECT_TRUE(reg.FrameClass->IstEinzelFrame()) << typ;
    }
    ASSERT_TRUE(TZEV_ACfg_Registry::GetRegData(168, reg));
    EXPECT_EQ(reg.Art, acfgArtGruppe);
    EXPECT_EQ(TZEV_ACfg_Registry::GruppenMitglieder(168), QList<TZEV_ACfgType_Erw>({169, 170, 171, 172}));
    // The planner's views are told apart by their classes.
    QStringList klassen;
    for (int typ = 169; typ <= 172; ++typ) klassen << TZEV_ACfg_Registry::GetDataClass(typ)->ClassName();
    klassen.removeDuplicates();
    EXPECT_EQ(klassen.size(), 4);

    // The logo is registered as a catalogue configurator with its caption, description and
    // keywords. It has an empty id, is active on types 130 and belongs to no group.
    ASSERT_TRUE(TZEV_ACfg_Registry::GetRegData(112, reg));
    EXPECT_EQ(reg.Art, acfgArtKonfigurator);
    EXPECT_EQ(reg.XKTexte.Caption, "Planet-Logo");
    EXPECT_EQ(reg.XKTexte.Beschreibung, "Das Logo von Planet, falls beim Thermaldruck benötigt");
    EXPECT_EQ(reg.XKTexte.Schlagworte, "Logo, Planet, Icon");
    EXPECT_TRUE(reg.XKId.isEmpty());
    EXPECT_EQ(reg.XKClass->ActiveOnTypes(), 130);
    EXPECT_TRUE(reg.XKClass->Groups({}).isEmpty());
    // Scripts the answer for the modal logo form: it checks the empty width and closes with 2.
    // Execute still returns true, and exactly one modal form is shown.
    TestModal::Dann(
        [](TQLNForm& f) {
            EXPECT_EQ(static_cast<TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm&>(f).edtBreite->text(), "0,00");
            return 2;
        },
        "TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm");
    EXPECT_TRUE(reg.XKClass->Create()->Execute({}));
    EXPECT_EQ(TestModal::Anzahl(), 1);
}

// Opening the main window at root 121 or 162 lists the CRM or planner types under it, and never
// type 66.
TEST_F(ACfgWeitereTest, CrmAndPlannerWindowsOpenOnTheirOwn) {
    for (const auto& [wurzel, typen] : {std::pair{TZEV_ACfgType_Erw(121), QList<int>{128}},
                                        std::pair{TZEV_ACfgType_Erw(162), QList<int>{168, 169, 172, 174}}}) {
        TestModal::Dann(
            [&](TQLNForm& f) {
                auto& frm = static_cast<TfrmACfgMain&>(f);
                for (int typ : typen) EXPECT_NE(frm.vtKonfig->RowOfTyp(typ), nullptr) << typ;
                EXPECT_EQ(frm.vtKonfig->RowOfTyp(66), nullptr);  // no till settings
                return 2;
            },
            "TfrmACfgMain");
        EXPECT_TRUE(ZeigeACfgMain(wurzel));
    }
}
