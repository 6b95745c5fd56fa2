#include "StammTestHilfe.h"
#include "host/TIntTrioText.h"
#include "host/TParameter.h"
#include "host/managers/TZEV_ORBAMasterMappingMani.h"
#include "host/records/Tbmhmfile.h"
#include "host/ui/TGpSuchDialog.h"
#include "host/ui/TVTQLNVRList.h"
#include "stamm/TBMMandantAuswahl.h"
#include "stamm/TZEV_xkBMHerstellerMappingFrm.h"
#include "stamm/TZEV_xkBMMerkmalMappingFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {
using M = TZEV_xkBMMerkmalMappingFrm;

class Mapping : public StammTest {
protected:
    // The client record carries GepId {1, 1}, the same pair the mapping entries below use as their
    // client. That is how the window can show the client's name for them.
    void SetUp() override {
        StammTest::SetUp();
        Tmandfile mand;
        mand.OpenNew(-1);
        mand.ClearBuffer();
        mand.Mandant.SetWert(1);
        mand.Name.SetWert("Modehaus Mitte");
        mand.GepId.SetWert({1, 1});
        mand.Write(wrdonInsert);
        mand.Close();
        // Buchen returns each new attribute's id, which is kept so later checks can compare it
        // with what the window and the manager report.
        material = TZEV_MerkmalMani::Buchen(Merkmal("Obermaterial", mdaWerteliste, {"LED", "TEX"}));
        saison = TZEV_MerkmalMani::Buchen(Merkmal("Saison", mdaText));
        Eintrag("Material", material, "I");
        Eintrag("Absatzhöhe", {}, " ");
        Eintrag("Farbe Hersteller", {}, " ");
    }
    // Inserts a mapping entry directly into the file. An empty id means no attribute is assigned,
    // and the code goes into the overwrite field, which the grid shows as text.
    static void Eintrag(const QString& bez, const TIntTrio& id, const QString& code) {
        Tbmmmfile f;
        f.OpenNew(-1);
        f.ClearBuffer();
        f.Mandant.SetWert({1, 1});
        f.MerkmalBez.SetWert(bez);
        f.MmId.SetWert(id);
        f.Ueberschreiben.SetWert(code);
        f.Write(wrdonInsert);
        f.Close();
    }
    // Looks up a grid row by its name column and returns null when no row carries that name.
    static TVRRow* Zeile(M& frm, const QString& bez) {
        for (int i = 0; i < frm.vriMapping->Rows().Count(); ++i)
            if (frm.vriMapping->Rows().Row(i).Text(M::CBezeichnung) == bez) return &frm.vriMapping->Rows().Row(i);
        return nullptr;
    }
    TIntTrio material, saison;
};
}  // namespace

TEST_F(Mapping, TheEntriesShowWithNamesAndFollowTheFilters) {
    M frm;
    EXPECT_EQ(frm.windowTitle(), "ORBA-Master Artikel-Merkmal-Mapping - Testgruppe");
    ASSERT_EQ(frm.vriMapping->Rows().Count(), 3);
    const TVRRow* r = Zeile(frm, "Material");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Text(M::CMandant), "Modehaus Mitte");
    EXPECT_EQ(r->Text(M::CMerkmal), "Obermaterial");
    EXPECT_EQ(r->Text(M::CUeberschreiben), "Immer überschreiben");
    EXPECT_FALSE(frm.EditMode());
    EXPECT_FALSE(frm.btnBuchen->isVisibleTo(&frm));
    // Unchecking the not-assigned filter leaves only the assigned Material entry. Unchecking the
    // assigned filter as well empties the grid, and editing is then no longer offered.
    frm.chkNichtZugeordnet->setChecked(false);
    EXPECT_EQ(frm.vriMapping->Rows().Count(), 1);
    frm.chkZugeordnet->setChecked(false);
    EXPECT_EQ(frm.vriMapping->Rows().Count(), 0);
    EXPECT_FALSE(frm.btnBearbeiten->isEnabled());
}

TEST_F(Mapping, AnAssignedAttributeWithoutOverwriteTypeBlocksPostingAndIsSelected) {
    M frm;
    frm.btnBearbeitenClick();
    ASSERT_TRUE(frm.EditMode());
    EXPECT_FALSE(frm.fraMandant->isEnabled());
    TVRRow* absatz = Zeile(frm, "Absatzhöhe");
    TVRRow* farbe = Zeile(frm, "Farbe Hersteller");
    ASSERT_TRUE(frm.vriMapping->SetzeZelle(farbe, M::CMerkmal, "Saison"));
    // Picking an attribute by name fills the id column (in TIntTrioText form) and marks the row as
    // changed.
    EXPECT_EQ(farbe->Text(M::CMerkmalId), TIntTrioText::AlsText(saison));
    EXPECT_TRUE(farbe->Cells[M::CGeaendert].toBool());
    // Another row is selected first, so the test can see the failed check move the focus to the
    // faulty row.
    frm.vriMapping->SelectRow(absatz);
    TestMeldungen::Erwarte("Sie haben beim Merkmal \"Farbe Hersteller\" nicht angegeben, wann der Wert des Merkmals "
                           "überschrieben werden soll!");
    EXPECT_FALSE(frm.btnBuchenClick());
    EXPECT_EQ(frm.vriMapping->FocusedRow(), farbe);
    EXPECT_TRUE(frm.EditMode());
    // The manager lists entries by name: index 0 is Absatzhöhe, 1 is Farbe Hersteller and 2 is
    // Material. Index 1 still has no attribute stored.
    EXPECT_TRUE(TZEV_ORBAMasterMappingMani().BMMMList_Get({1, 1})[1].MerkmalId.IsEmpty());  // nothing posted
    // an overwrite type without attribute is refused the same way
    ASSERT_TRUE(frm.vriMapping->SetzeZelle(absatz, M::CUeberschreiben, "Immer überschreiben"));
    ASSERT_TRUE(frm.vriMapping->SetzeZelle(farbe, M::CUeberschreiben, "Nur überschreiben, wenn kein Wert gesetzt ist"));
    // Choosing the if-empty text sets the code column to L.
    EXPECT_EQ(farbe->Text(M::CKuerzel), "L");
    TestMeldungen::Erwarte("Sie haben beim Merkmal \"Absatzhöhe\" keine Zuordnung für Ihr Merkmal angegeben!");
    EXPECT_FALSE(frm.btnBuchenClick());
    EXPECT_EQ(frm.vriMapping->FocusedRow(), absatz);
    ASSERT_TRUE(frm.vriMapping->SetzeZelle(absatz, M::CMerkmal, "Obermaterial"));
    // Now each row either pairs an attribute with an overwrite type or has neither, so posting
    // succeeds and the window leaves edit mode.
    EXPECT_TRUE(frm.btnBuchenClick());
    EXPECT_FALSE(frm.EditMode());
    const QList<TZEV_MerkmalInfos> l = TZEV_ORBAMasterMappingMani().BMMMList_Get({1, 1});
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].MerkmalBez, "Absatzhöhe");
    EXPECT_EQ(l[0].MerkmalId, material);
    EXPECT_EQ(l[0].UeberschreibenTyp, CUeberschreibenImmer);
    EXPECT_EQ(l[1].MerkmalId, saison);
    EXPECT_EQ(l[1].UeberschreibenTyp, CUeberschreibenWennLeer);
}

TEST_F(Mapping, TheNullAttributeResetsTheOverwriteCodeToABlank) {
    M frm;
    frm.btnBearbeitenClick();
    TVRRow* r = Zeile(frm, "Material");
    // CKeinMerkmal is the no-attribute choice. It clears the id and the overwrite text and sets a
    // blank code, which the manager reads back as CUeberschreibenKeine.
    ASSERT_TRUE(frm.vriMapping->SetzeZelle(r, M::CMerkmal, M::CKeinMerkmal));
    EXPECT_EQ(r->Text(M::CKuerzel), " ");
    EXPECT_EQ(r->Text(M::CUeberschreiben), "");
    EXPECT_EQ(r->Text(M::CMerkmalId), "");
    EXPECT_TRUE(frm.btnBuchenClick());
    const TZEV_MerkmalInfos e = TZEV_ORBAMasterMappingMani().BMMMList_Get({1, 1})[2];
    EXPECT_EQ(e.MerkmalBez, "Material");
    EXPECT_TRUE(e.MerkmalId.IsEmpty());
    EXPECT_EQ(e.UeberschreibenTyp, CUeberschreibenKeine);
}

TEST_F(Mapping, ChangesAreKeptUntilTheUserLetsThemGo) {
    M frm;
    frm.btnBearbeitenClick();
    ASSERT_TRUE(frm.vriMapping->SetzeZelle(Zeile(frm, "Material"), M::CUeberschreiben,
                                           "Nur überschreiben, wenn kein Wert gesetzt ist"));
    // Answering No to cancelling keeps edit mode. Answering No to closing keeps the dialog open,
    // so its result stays 0.
    TestMeldungen::Erwarte("Wollen Sie die Bearbeitung wirklich abbrechen?", mrNein);
    frm.btnAbbrechenClick();
    EXPECT_TRUE(frm.EditMode());
    TestMeldungen::Erwarte("Wollen Sie das Fenster wirklich schließen?", mrNein);
    frm.reject();
    EXPECT_EQ(frm.result(), 0);
    TestMeldungen::Erwarte("Wollen Sie die Bearbeitung wirklich abbrechen?", mrJa);
    frm.btnAbbrechenClick();
    EXPECT_FALSE(frm.EditMode());
    EXPECT_EQ(Zeile(frm, "Material")->Text(M::CKuerzel), "I");  // read anew
}

TEST_F(Mapping, TheMappingEntriesAreActiveOnlyWithThePoolConnection) {
    // Both configurators stay inactive until parameter BIMAAKT is written as J. After that the
    // manufacturer entry is grouped under BIMA.
    const auto& h = XKClass<TxkBMHerstellerMappingConfigurator>();
    const auto& mm = XKClass<TxkBMMerkmalMappingConfigurator>();
    EXPECT_FALSE(h.Active("Herstellerbezzuordnung"));
    EXPECT_FALSE(mm.Active("Merkmalbezzuordnung"));
    TParameter::StringParamWrite("BIMAAKT", "J", 0);
    EXPECT_TRUE(h.Active("Herstellerbezzuordnung"));
    EXPECT_TRUE(mm.Active("Merkmalbezzuordnung"));
    EXPECT_EQ(h.Groups("Herstellerbezzuordnung"), "BIMA");
}

TEST_F(Mapping, AManufacturerIsAssignedThroughTheSupplierSearch) {
    // Partner creates a supplier, and the returned key is what the assignment must store in the
    // entry.
    const TIntPair albrecht = Partner(300, Tgpfile::CArtLieferant, 70002, "Schuhfabrik Albrecht GmbH");
    {
        // With no entries at all, assigning only reports that the list is empty.
        TZEV_xkBMHerstellerMappingFrm leer;
        TestMeldungen::Erwarte("Die Liste ist leer");
        leer.btnZuordnenClick();
    }
    Tbmhmfile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.Mandant.SetWert({1, 1});
    f.HerstellerBez.SetWert("ALBRECHT SCHUH");
    f.Write(wrdonInsert);
    f.Close();
    TZEV_xkBMHerstellerMappingFrm frm;
    ASSERT_EQ(frm.vriMapping->Rows().Count(), 1);
    EXPECT_EQ(frm.vriMapping->Rows().Row(0).Text(TZEV_xkBMHerstellerMappingFrm::CHersteller), "");
    // The handler filters the supplier search and accepts only if exactly one supplier is then
    // selected, otherwise it cancels.
    TestModal::Dann(
        [&](TQLNForm& dlg) {
            auto& suche = static_cast<TGpSuchDialog&>(dlg);
            suche.Filtere("Albrecht");
            return suche.Ausgewaehlt().size() == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        },
        "TGpSuchDialog");
    frm.btnZuordnenClick();
    ASSERT_EQ(frm.vriMapping->Rows().Count(), 1);
    EXPECT_EQ(frm.vriMapping->Rows().Row(0).Text(TZEV_xkBMHerstellerMappingFrm::CHersteller), "Schuhfabrik Albrecht GmbH");
    Tbmhmfile l;
    l.OpenNew(-1);
    // Reads the single stored entry to check that the chosen supplier's key was written.
    ASSERT_TRUE(l.Get_first());
    EXPECT_EQ(l.Hersteller.GetWert(), albrecht);
    // the client's own choice lists the same record
    frm.fraMandant->cbxMandant->setCurrentIndex(1);
    EXPECT_EQ(frm.fraMandant->Mandant(), (TIntPair{1, 1}));
    EXPECT_EQ(frm.vriMapping->Rows().Count(), 1);
}
