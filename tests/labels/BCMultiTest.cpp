/*
 * Tests the five-slot attribute selection for ambiguous barcodes. TZEV_BC_ArtSelConfig turns its
 * slots into a comma list and back. The TfrmBCMulti window loads that list from the global
 * BCMULSEL/MERKMIDS setting and the BCUNIQUE parameter, lets the user pick attributes, and writes
 * back on posting. The database test first books two text attributes, because the window's combo
 * boxes list booked attributes. A last test checks that the program catalogue holds the label and
 * printer entries in a fixed order, with their captions, configurator classes, computer types and
 * groups.
 */
#include "EtikTestHilfe.h"
#include "host/TIntTrioText.h"
#include "host/TParameter.h"
#include "host/TSimpleMask.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "labels/TfrmBCMulti.h"
#include "labels/TZEV_DruckerCfgFrm.h"
#include "registry/Triveltaclass.h"
#include "testkit/TestProgramm.h"

#include <QCheckBox>
#include <QComboBox>

namespace {
// Books a text attribute under the given name and returns its trio, the value that both the combo
// boxes and the stored list refer to.
TIntTrio Merkmal(const QString& name) {
    TZEV_Merkmal m;
    m.Name = name;
    m.Datenart = mdaText;
    return TZEV_MerkmalMani::Buchen(m);
}
// The default "<nichts>" tells an unwritten setting apart from a written empty list, so a test can
// prove that nothing was stored.
QString Gespeichert() { return TSimpleMask(QStringLiteral("BCMULSEL")).ReadGlobalDef(QStringLiteral("MERKMIDS"), QStringLiteral("<nichts>")); }
}  // namespace

TEST(BCArtSelConfig, CommaTextKeepsFiveSlotsAndDropsWhatDoesNotRead) {
    TZEV_BC_ArtSelConfig c;
    c.Merkmale[1] = {1, 0, 42};
    c.Merkmale[4] = {11, 2, 7};
    // Each filled slot is written as three zero-padded numbers of 5, 3 and 9 digits, so {1, 0, 42}
    // gives 00001, 000 and 000000042 joined. Empty slots keep their places between the commas.
    EXPECT_EQ(c.CommaText(), ",00001000000000042,,,00011002000000007");
    EXPECT_EQ(TZEV_BC_ArtSelConfig::AusCommaText(c.CommaText()), c);
    // Only the second item reads as a trio. The unreadable first and third items become empty
    // slots, and the missing items at the end are filled as empty slots as well.
    const TZEV_BC_ArtSelConfig k = TZEV_BC_ArtSelConfig::AusCommaText("Müll,00001000000000042,1;2;3");
    EXPECT_TRUE(k.Merkmale[0].IsEmpty());
    EXPECT_EQ(k.Merkmale[1], (TIntTrio{1, 0, 42}));
    EXPECT_TRUE(k.Merkmale[2].IsEmpty());
    // Empty text gives the default configuration, with every slot empty.
    EXPECT_EQ(TZEV_BC_ArtSelConfig::AusCommaText({}), TZEV_BC_ArtSelConfig());
}

TEST_F(EtikTestDB, AmbiguousBarcodeSettingsWriteOnlyWhatChanged) {
    const TIntTrio farbe = Merkmal(QStringLiteral("Farbe")), absatz = Merkmal(QStringLiteral("Absatzhöhe"));
    // BCUNIQUE starts true while the duplicates box shows unchecked. Checking the box later stores
    // the parameter as false.
    TParameter::SetBooleanValueByName(QStringLiteral("BCUNIQUE"), true);
    {
        TfrmBCMulti frm(QStringLiteral("BCEindeutig"));
        EXPECT_EQ(frm.QLNFormName(), "frmBCMultiBCEindeutig");
        EXPECT_FALSE(frm.chkDoppelte->isChecked());
        // sorted by name, "unused" on top and chosen
        ASSERT_EQ(frm.cbxMerkmal[0]->count(), 3);
        EXPECT_EQ(frm.cbxMerkmal[0]->itemText(0), "<Nicht verwendet>");
        EXPECT_EQ(frm.cbxMerkmal[0]->itemText(1), "Absatzhöhe");
        EXPECT_EQ(frm.cbxMerkmal[4]->currentIndex(), 0);
        // nothing changed: nothing is written, the window closes
        EXPECT_TRUE(frm.btnBuchenClick());
        EXPECT_EQ(Gespeichert(), "<nichts>");
    }
    {
        TfrmBCMulti frm(QStringLiteral("BCEindeutig"));
        frm.cbxMerkmal[2]->setCurrentIndex(frm.cbxMerkmal[2]->findText("Farbe"));
        EXPECT_TRUE(frm.btnBuchenClick());
        EXPECT_TRUE(TParameter::GetBooleanValueByName(QStringLiteral("BCUNIQUE")));
        EXPECT_EQ(TZEV_BC_ArtSelConfig::AusCommaText(Gespeichert()).Merkmale[2], farbe);
    }
    {
        TfrmBCMulti frm(QStringLiteral("BCEindeutig"));
        // A fresh window reloads the stored slot, so the choice survives reopening.
        EXPECT_EQ(frm.cbxMerkmal[2]->currentText(), "Farbe");
        frm.chkDoppelte->setChecked(true);
        frm.cbxMerkmal[0]->setCurrentIndex(frm.cbxMerkmal[0]->findText("Absatzhöhe"));
        EXPECT_TRUE(frm.btnBuchenClick());
        EXPECT_FALSE(TParameter::GetBooleanValueByName(QStringLiteral("BCUNIQUE")));
        const TZEV_BC_ArtSelConfig c = TZEV_BC_ArtSelConfig::AusCommaText(Gespeichert());
        EXPECT_EQ(c.Merkmale[0], absatz);
        // Slot 2 keeps Farbe, although this window changed only slot 0.
        EXPECT_EQ(c.Merkmale[2], farbe);
    }
    // a stored attribute that no longer exists shows as unused
    TSimpleMask m(QStringLiteral("BCMULSEL"));
    // The first slot refers to an attribute that was never booked. The window must fall back to
    // index 0 instead of failing.
    m.AddGlobalWriteCommand(QStringLiteral("MERKMIDS"), QStringLiteral("00099000000000001,,,,"));
    m.ExecuteCommands();
    TfrmBCMulti frm(QStringLiteral("BCEindeutig"));
    EXPECT_EQ(frm.cbxMerkmal[0]->currentIndex(), 0);
}

TEST(EtikRegistrierung, EntriesAtTheirPlacesWithTheirClassesAndComputerTypes) {
    // Only these ids are picked from the catalogue, and they must appear in exactly this order.
    // This checks their relative order, not that they sit next to each other.
    const QStringList reihenfolge{"KONZERNE", "BCEindeutig", "ETIKEDIT", "GRND", "MIEB", "DRUCKCFG", "DRUCKERW", "DRUCKTYP", "VERK15"};
    QStringList gefunden;
    for (const TXKKatalogEintrag& e : ProgrammKatalog().Eintraege)
        if (reihenfolge.contains(e.Id)) gefunden << e.Id;
    EXPECT_EQ(gefunden, reihenfolge);
    const TXKKatalogEintrag* cfg = ProgrammEintrag("DRUCKCFG");
    const TXKKatalogEintrag* erw = ProgrammEintrag("DRUCKERW");
    const TXKKatalogEintrag* bc = ProgrammEintrag("BCEindeutig");
    ASSERT_TRUE(cfg && erw && bc);
    EXPECT_EQ(cfg->Caption, "Druckerkonfiguration");
    EXPECT_EQ(erw->Caption, "Druckerkonfiguration (erweitert)");
    EXPECT_TRUE(erw->Schlagworte.endsWith(", Vorlagen"));
    EXPECT_TRUE(erw->Beschreibung.endsWith("auf andere Arbeitsplätze kopieren"));
    // a class name of its own, not the customer display's
    EXPECT_EQ(cfg->Klasse->ClassName(), "TXKKDDruckConfigurator");
    EXPECT_EQ(erw->Klasse->ClassName(), "TXKKDVErwConfigurator");
    EXPECT_EQ(cfg->Klasse->ActiveOnTypes(), 254);
    EXPECT_EQ(erw->Klasse->ActiveOnTypes(), 130);
    EXPECT_EQ(cfg->Klasse->Groups("DRUCKCFG"), "NONE");
    EXPECT_EQ(bc->Caption, "Eindeutige Barcodes");
    EXPECT_EQ(bc->Klasse->ActiveOnTypes(), 154);
    EXPECT_EQ(bc->Klasse->Groups("BCEindeutig"), "VERK");
    const TXKKatalogEintrag* etik = ProgrammEintrag("ETIKEDIT");
    ASSERT_TRUE(etik);
    EXPECT_EQ(etik->Caption, "Etikettenverwaltung");
    EXPECT_EQ(etik->Schlagworte, "Etiketten, Layout");
    EXPECT_EQ(etik->Klasse->ClassName(), "TXKEtikEditConfigurator");
    EXPECT_EQ(etik->Klasse->ActiveOnTypes(), 254);
    EXPECT_EQ(etik->Klasse->Groups("ETIKEDIT"), "BELI");
}
