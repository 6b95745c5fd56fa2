// The table frames edited through the real editing window on the demo
// installation: receipt positions (3), document selection (6, 7, 110),
// service-type buttons (95) and customer attributes (161).

#include "ACfgVerkTest.h"
#include "acfg/verk/TZEV_ACfg_TabeConfAndSortFrame.h"
#include "acfg/verk/TZEV_ACfg_Verk_TabeBonPos_EditFrame.h"
#include "acfg/verk/TZEV_ACfg_Verk_TabeConf_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Verk_Tabellen.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_TabeConf_EditView.h"
#include "host/ui/TZEV_TabeConf_FormelEditFrm.h"
#include "host/ui/TZEV_VTree_SortMultColumnDefiner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Passed with each type number to Bearbeite and Lade, so the configuration saved from the editing
// window is the same one loaded back afterwards.
constexpr int CTill = 11;

// The view's rows as "caption" ("-" when hidden, "*" when locked).
QStringList Zeilen(const TZEV_TabeConf_EditView& v) {
    // Rows are read in display order, so the list shows each row's caption, visibility and lock,
    // and also the order the user would see.
    QStringList out;
    const TVRList& rows = v.TabeKonfigComp->Rows();
    for (int i = 0; i < rows.Count(); ++i) {
        const TVRRow& r = rows.Row(i);
        out << r.Text(TZEV_TabeConf_EditView::CBezeichnung) +
                   (r.Cells[TZEV_TabeConf_EditView::CSichtbar].toBool() ? "" : "-") + (r.Tag ? "*" : "");
    }
    return out;
}
// Returns the index of the first row whose caption matches, or -1 if none does. Callers look the
// index up again after every move, because Verschiebe changes the positions of rows.
int Zeile(const TZEV_TabeConf_EditView& v, const QString& caption) {
    const TVRList& rows = v.TabeKonfigComp->Rows();
    for (int i = 0; i < rows.Count(); ++i)
        if (rows.Row(i).Text(TZEV_TabeConf_EditView::CBezeichnung) == caption) return i;
    return -1;
}
}  // namespace

TEST_F(ACfgVerkTest, ReceiptColumnsAreReorderedHiddenGivenAFormulaAndShownAgain) {
    // Clears the recorded messages, so that Texte() and Gezeigt() later hold only what this test
    // caused.
    TestMeldungen::Zuruecksetzen();
    // The lambda edits the open frame for type 3. The configuration loaded afterwards carries its
    // changes, so the edits are checked through the stored object.
    ASSERT_TRUE(Bearbeite<TZEV_ACfg_Verk_TabeBonPos_EditFrame>(3, CTill, [](TZEV_ACfg_Verk_TabeBonPos_EditFrame& f) {
        TZEV_TabeConf_EditView& v = *f.tabeconf;
        // This is the default arrangement. The first column is locked, and the reduction,
        // salesperson and tax columns start hidden.
        EXPECT_EQ(Zeilen(v), QStringList({"Pos.*", "Artikelnummer", "Bezeichnung", "Farbe", "Größe", "Menge",
                                          "Verkaufspreis", "Ist-VK", "Reduzierung %-", "Betrag", "Verkäufer-",
                                          "MwSt.-"}));
        // The fixed first column cannot be hidden or moved, nor can another column pass it.
        EXPECT_FALSE(v.TabeKonfigComp->SchalteHaken(&v.TabeKonfigComp->Rows().Row(0), TZEV_TabeConf_EditView::CSichtbar));
        // The locked row refuses to move down. The next call shows that row 1 cannot move above it
        // either, so row 0 stays first.
        EXPECT_FALSE(v.Verschiebe(0, +1));
        EXPECT_FALSE(v.Verschiebe(1, -1));
        // Betrag up two places, Farbe hidden, own caption and colour for Menge.
        EXPECT_TRUE(v.Verschiebe(Zeile(v, "Betrag"), -1));
        EXPECT_TRUE(v.Verschiebe(Zeile(v, "Betrag"), -1));
        TVTQLNVRList& g = *v.TabeKonfigComp;
        // SchalteHaken flips the visibility check. Farbe was visible, so it becomes hidden and is
        // stored as Sichtbar=False.
        EXPECT_TRUE(g.SchalteHaken(&g.Rows().Row(Zeile(v, "Farbe")), TZEV_TabeConf_EditView::CSichtbar));
        EXPECT_TRUE(g.SetzeZelle(&g.Rows().Row(Zeile(v, "Menge")), TZEV_TabeConf_EditView::CEigeneBezeichnung, "Stück"));
        // Zero decimals is a setting of its own, not "unset": it is written as RUND=0 below.
        EXPECT_TRUE(g.SetzeZelle(&g.Rows().Row(Zeile(v, "Menge")), TZEV_TabeConf_EditView::CNachkomma, "0"));
        // Farbe is not a number column, so its decimals cell cannot be edited.
        EXPECT_FALSE(g.IstEditierbar(&g.Rows().Row(Zeile(v, "Farbe")), TZEV_TabeConf_EditView::CNachkomma));
        // Yellow is stored as 65535. Red is the low byte (255) and green the next one (255 × 256 =
        // 65280), and 255 + 65280 = 65535.
        v.SetzeFarbe(Zeile(v, "Menge"), QColor(255, 255, 0));

        // A formula column: a name typed into the new row, the formula through the formula window.
        TVTQLNVRList& fl = *f.vtFormeln;
        // Typing a name into the empty row creates a formula row. Its formula is still empty until
        // the formula window below sets it.
        EXPECT_TRUE(fl.SetzeZelle(fl.Leerzeile(), TZEV_ACfg_Verk_TabeBonPos_EditFrame::CFormelName, "Rabatt"));
        // The handler is registered before FormelBearbeiten opens the window modally. It runs when
        // a form with that name appears and returns that form's result to the caller.
        TestModal::Dann(
            [](TQLNForm& w) {
                auto& frm = static_cast<TZEV_TabeConf_FormelEditFrm&>(w);
                // Only the six number columns are offered as formula operands.
                EXPECT_EQ(frm.vtSpalten->Rows().Count(), 6);  // the number columns
                frm.vtSpalten->SelectRow(&frm.vtSpalten->Rows().Row(1));  // Verkaufspreis
                // Uebernehmen inserts the selected column's quoted key into the edit field.
                // Together with the typed " - " this gives "VK" - "ISTVK", the text stored below.
                frm.Uebernehmen();
                frm.edtFormel->insert(" - ");
                frm.vtSpalten->SelectRow(&frm.vtSpalten->Rows().Row(2));  // Ist-VK
                frm.Uebernehmen();
                EXPECT_TRUE(frm.FormelGueltig());
                // The check label lists each key used in the formula with its column caption, one
                // per line.
                EXPECT_EQ(frm.lblPruefung->text(), "VK = Verkaufspreis\nISTVK = Ist-VK");
                frm.Buchen();
                return frm.result();
            },
            "TZEV_TabeConf_FormelEditFrm");
        // Opens the window for formula row 0. It returns true because the handler accepted the
        // window with Buchen.
        EXPECT_TRUE(f.FormelBearbeiten(0));
        // The formula becomes a new column with the key FORMEL1. It is appended last and is
        // visible.
        EXPECT_EQ(Zeilen(v).last(), "Rabatt");  // the new column, visible, at the end

        f.chbReduziertRot->setChecked(true);
        f.cmbMerkmal[1]->setCurrentText("Weite");
    }));
    // Accepting a valid formula records this confirmation message.
    EXPECT_TRUE(TestMeldungen::Texte().contains("Die Formel ist gültig und wird übernommen."));

    const auto k = Lade<TZEV_ACfg_Verk_TabeBonPos_Konfig>(3, CTill);
    ASSERT_TRUE(k);
    // Formula number 1 is the one that ties the formula to the FORMEL1 column key.
    EXPECT_EQ(k->Formeln, QList<TZEV_TabeConf_Formelfeld>({{1, "Rabatt", "\"VK\" - \"ISTVK\""}}));
    EXPECT_TRUE(k->ReduziertRot);
    EXPECT_EQ(k->Merkmale[1], "Weite");
    // An untouched attribute combo is stored as an empty string. On reload it shows as "Ohne
    // Zuordnung".
    EXPECT_EQ(k->Merkmale[0], "");
    // The default white background is written as 16777215 (0xFFFFFF). The trailing ";" shows that
    // FARBE is not the last entry.
    EXPECT_TRUE(k->Spalten.contains("Spalte=FARBE,Sichtbar=False,Backgroundfarbe=16777215;")) << k->Spalten.toStdString();
    EXPECT_TRUE(k->Spalten.contains("Spalte=MENGE,Sichtbar=True,Backgroundfarbe=65535,BEZ=Stück,RUND=0"))
        << k->Spalten.toStdString();
    EXPECT_TRUE(k->Spalten.contains("Spalte=FORMEL1,Sichtbar=True")) << k->Spalten.toStdString();

    // Shown again as stored.
    ASSERT_TRUE(Bearbeite<TZEV_ACfg_Verk_TabeBonPos_EditFrame>(3, CTill, [](TZEV_ACfg_Verk_TabeBonPos_EditFrame& f) {
        // The reload keeps the moved Betrag, the hidden Farbe and the formula column at the end.
        EXPECT_EQ(Zeilen(*f.tabeconf), QStringList({"Pos.*", "Artikelnummer", "Bezeichnung", "Farbe-", "Größe", "Menge",
                                                    "Verkaufspreis", "Betrag", "Ist-VK", "Reduzierung %-",
                                                    "Verkäufer-", "MwSt.-", "Rabatt"}));
        // Row 5 is Menge. Its stored colour 65535 comes back as yellow.
        EXPECT_EQ(f.tabeconf->TabeKonfigComp->Rows().Row(5).Farbe, QColor(255, 255, 0));
        EXPECT_EQ(f.tabeconf->TabeKonfigComp->Rows().Row(5).Text(TZEV_TabeConf_EditView::CEigeneBezeichnung), "Stück");
        EXPECT_TRUE(f.chbReduziertRot->isChecked());
        EXPECT_EQ(f.cmbMerkmal[1]->currentText(), "Weite");
        EXPECT_EQ(f.cmbMerkmal[0]->currentText(), "Ohne Zuordnung");
        // The count is "Ohne Zuordnung" plus the demo's 10 distinct attributes, so 11 in all.
        EXPECT_EQ(f.cmbMerkmal[0]->count(), 11);  // "Ohne Zuordnung" and the demo's 10 distinct attributes
    }));
}

TEST_F(ACfgVerkTest, ReceiptFramesRefuseAnInvalidFormulaAndTheFormulaWindowKeepsItOpen) {
    TestMeldungen::Zuruecksetzen();
    // The object and the frame are made directly, without the editing window, so nothing is saved.
    // Both calls use type 3.
    auto k = NeuesObjekt<TZEV_ACfg_Verk_TabeBonPos_Konfig>(3);
    // The formula ends with an operator. It fails the same check as "1 +" does.
    k->Formeln = {{4, "Kaputt", "\"VK\" *"}};
    auto f = NeuerFrame<TZEV_ACfg_Verk_TabeBonPos_EditFrame>(3);
    f->Konfig_2_Frame(*k);
    // The serialized text is taken as a snapshot. The check at the end shows that a refused
    // Frame_2_Konfig leaves the object unchanged.
    const QString vorher = k->Serialisieren();
    EXPECT_FALSE(f->Frame_2_Konfig(*k));
    EXPECT_EQ(TestMeldungen::Texte().last(),
              "Die Formel „Kaputt“ ist ungültig: Nach einem Rechenzeichen oder einer öffnenden Klammer fehlt ein Wert.");
    EXPECT_EQ(k->Serialisieren(), vorher);

    // The window stays open on an invalid formula and gives no result on cancel.
    TestModal::Dann(
        [](TQLNForm& w) {
            auto& frm = static_cast<TZEV_TabeConf_FormelEditFrm&>(w);
            // The formula loaded from row 0 is already invalid when the window opens, so the hint
            // label is shown.
            EXPECT_FALSE(frm.FormelGueltig());
            EXPECT_TRUE(frm.lblHinweis->isVisibleTo(&frm));
            // Buchen on an invalid formula shows message 1040 instead of accepting the window.
            frm.Buchen();
            EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1040);
            frm.edtFormel->setText("\"UNBEKANNT\" + 1");
            // The check label updates as the text changes and shows the error for an unknown
            // placeholder.
            EXPECT_EQ(frm.lblPruefung->text(), "Unbekannte Platzhalter in der Formel");
            frm.reject();
            return frm.result();
        },
        "TZEV_TabeConf_FormelEditFrm");
    // Cancelling returns false, and the row keeps its old formula text.
    EXPECT_FALSE(f->FormelBearbeiten(0));
    EXPECT_EQ(f->vtFormeln->Rows().Row(0).Text(TZEV_ACfg_Verk_TabeBonPos_EditFrame::CFormelText), "\"VK\" *");
}

TEST_F(ACfgVerkTest, ADamagedStoredTextIsReportedAndKeptUnlessSaved) {
    TestMeldungen::Zuruecksetzen();
    auto k = NeuesObjekt<TZEV_ACfg_Verk_TabeBelegstorno_Konfig>(6);
    // The quote before the second entry is never closed, so that entry runs to the end of the
    // text.
    k->Spalten = "Spalte=KUNDE,Sichtbar=False;\"Spalte=DATUM,BEZ=offen";
    k->Sortierung = "Spalte=KUNDE,Richtung=sdDescending";
    auto f = NeuerFrame<TZEV_ACfg_Verk_TabeBelegAuswahl_EditFrame>(6);
    f->Konfig_2_Frame(*k);
    // Exactly one message is shown, the one about the damaged text. Loading goes on with whatever
    // could be read.
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    EXPECT_TRUE(TestMeldungen::Texte().first().startsWith("Der gespeicherte Text ist beschädigt"));
    // What was readable is shown: the hidden customer column and the date's caption.
    EXPECT_EQ(Zeilen(*f->tabeconf).mid(0, 2), QStringList({"Belegnummer*", "Kunde-"}));
    // The DATUM entry inside the open quote is still read, so its own caption "offen" reaches the
    // view.
    EXPECT_EQ(f->tabeconf->TabeKonfigComp->Rows().Row(Zeile(*f->tabeconf, "Datum")).Text(
                  TZEV_TabeConf_EditView::CEigeneBezeichnung),
              "offen");
    EXPECT_EQ(k->Spalten, "Spalte=KUNDE,Sichtbar=False;\"Spalte=DATUM,BEZ=offen");  // unchanged until saved
    // Only Frame_2_Konfig replaces the damaged text, with a complete entry for every column.
    EXPECT_TRUE(f->Frame_2_Konfig(*k));
    EXPECT_TRUE(k->Spalten.contains("Spalte=DATUM,Sichtbar=True,Backgroundfarbe=16777215,BEZ=offen;"))
        << k->Spalten.toStdString();
}

TEST_F(ACfgVerkTest, DocumentSelectionEditsColumnsAndSortingForEachType) {
    TestMeldungen::Zuruecksetzen();
    // Types 6, 7 and 110 share one frame class. SCOPED_TRACE tags every failure with the type it
    // happened under.
    for (const int typ : {6, 7, 110}) {
        SCOPED_TRACE(typ);
        ASSERT_TRUE(Bearbeite<TZEV_ACfg_TabeConfAndSortFrame>(typ, CTill, [typ](TZEV_ACfg_TabeConfAndSortFrame& f) {
            TZEV_VTree_SortMultColumnDefiner& s = *f.sortDefiner;
            // Nothing stored: the newest documents first.
            ASSERT_EQ(s.Teile().size(), 2);
            EXPECT_EQ(s.Teile()[0].cmbSpalte->currentText(), "Datum");
            EXPECT_EQ(s.Teile()[0].cmbRichtung->currentText(), "Absteigend");
            // Type 110 offers 11 columns to sort by, and the other two types offer 9.
            EXPECT_EQ(s.Teile()[0].cmbSpalte->count(), typ == 110 ? 11 : 9);
            s.Teile()[0].cmbSpalte->setCurrentText("Kunde");
            s.Teile()[0].cmbRichtung->setCurrentText("Aufsteigend");
            // Removing part 1 and adding two parts leaves three parts. The last one has no
            // direction, so it is not taken into the stored sorting.
            s.TeilEntfernen(1);
            TZEV_VTree_SortMultColumnDefiner::TTeil& neu = s.TeilHinzufuegen();
            neu.cmbSpalte->setCurrentText("Betrag");
            neu.cmbRichtung->setCurrentText("Absteigend");
            s.TeilHinzufuegen().cmbSpalte->setCurrentText("Filiale");  // no direction: not taken
            // Moving row 1 down one place puts UHRZEIT directly after BELEGNR, as the stored
            // column text shows.
            EXPECT_TRUE(f.tabeconf->Verschiebe(1, +1));
        }));
        // Lade needs the extended type, so the loop's int is converted with TZEV_ACfgType_Erw.
        const auto k = Lade<TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig>(TZEV_ACfgType_Erw(typ), CTill);
        ASSERT_TRUE(k);
        // Only the two complete parts are stored. Kunde is written first because it was the first
        // part.
        EXPECT_EQ(k->Sortierung, "Spalte=KUNDE,Richtung=sdAscending;Spalte=BETRAG,Richtung=sdDescending");
        EXPECT_TRUE(k->Spalten.startsWith("Spalte=BELEGNR,Sichtbar=True,Backgroundfarbe=16777215;Spalte=UHRZEIT"));
        ASSERT_TRUE(Bearbeite<TZEV_ACfg_TabeConfAndSortFrame>(typ, CTill, [](TZEV_ACfg_TabeConfAndSortFrame& f) {
            ASSERT_EQ(f.sortDefiner->Teile().size(), 2);
            EXPECT_EQ(f.sortDefiner->Teile()[1].cmbSpalte->currentText(), "Betrag");
            // On reload the part without a direction is gone: two parts, and both count as
            // sorting.
            EXPECT_EQ(f.sortDefiner->GetSortierung().size(), 2);
        }));
    }
}

TEST_F(ACfgVerkTest, ServiceTypeButtonsAndCustomerAttributesComeFromTheDatabase) {
    TestMeldungen::Zuruecksetzen();
    ASSERT_TRUE(
        Bearbeite<TZEV_ACfg_Verk_MutlBtnsEbsLar_EditFrame>(95, CTill, [](TZEV_ACfg_Verk_MutlBtnsEbsLar_EditFrame& f) {
            // The rows are the service types from the database, not fixed table columns.
            EXPECT_EQ(Zeilen(*f.tabeconf), QStringList({"Absätze erneuern", "Schuhe weiten", "Hose kürzen"}));
            EXPECT_TRUE(f.lblText->text().startsWith("Hier können Sie festlegen welche Leistungsarten"));
            EXPECT_EQ(f.tabeconf->TabeKonfigComp->Columns()[TZEV_TabeConf_EditView::CBezeichnung].Header,
                      "Leistungsart");
            // This frame shows the colour column but hides the own-caption column. The
            // customer-attribute frame below does the reverse for colour.
            EXPECT_TRUE(f.tabeconf->TabeKonfigComp->IsColumnVisible(TZEV_TabeConf_EditView::CFarbe));
            EXPECT_FALSE(f.tabeconf->TabeKonfigComp->IsColumnVisible(TZEV_TabeConf_EditView::CEigeneBezeichnung));
            // Blue (0,0,255) is stored as 16711680, which is 255 × 65536, because blue is the high
            // byte.
            f.tabeconf->SetzeFarbe(2, QColor(0, 0, 255));
            // Row 2 (Hose kürzen) moves up twice to index 0, which leaves Absätze erneuern at row
            // 1. That row is then hidden, giving the stored order 3/0/0, 1/0/0, 2/0/0.
            EXPECT_TRUE(f.tabeconf->Verschiebe(2, -1));
            EXPECT_TRUE(f.tabeconf->Verschiebe(1, -1));
            EXPECT_TRUE(f.tabeconf->TabeKonfigComp->SchalteHaken(&f.tabeconf->TabeKonfigComp->Rows().Row(1),
                                                                  TZEV_TabeConf_EditView::CSichtbar));
        }));
    const auto lar = Lade<TZEV_ACfg_Verk_MutlBtnsEbsLar>(95, CTill);
    ASSERT_TRUE(lar);
    EXPECT_EQ(lar->Spalten, "Spalte=3/0/0,Sichtbar=True,Backgroundfarbe=16711680;"
                            "Spalte=1/0/0,Sichtbar=False,Backgroundfarbe=16777215;"
                            "Spalte=2/0/0,Sichtbar=True,Backgroundfarbe=16777215");
    // WertText lists only the visible keys, in stored order, separated by ", ".
    EXPECT_EQ(lar->WertText(), "3/0/0, 2/0/0");
    const TZEV_MutlBtnsConf_EbsLar h;
    // A column key of the form a/b/c maps back to the trio it names.
    EXPECT_EQ(h.Leistungsart(h.GetColumn_4_DBKennung("3/0/0")), (TIntTrio{3, 0, 0}));

    // Customer attributes: one setting for the installation, by name; a name that no longer exists is dropped.
    auto k = NeuesObjekt<TZEV_ACfg_Kundenmerkmale_Anzeige>(161);
    // "Gelöscht" matches no attribute. It is dropped with no message, as the empty Gezeigt() at
    // the end confirms.
    k->Spalten = "Spalte=Hobby;Spalte=Gelöscht;Spalte=Schuhgröße,Sichtbar=False";
    auto f = NeuerFrame<TZEV_ACfg_Kundenmerkmale_Anzeige_EditFrame>(161);
    f->Konfig_2_Frame(*k);
    // Attributes missing from the text are appended after the stored ones, and they are visible.
    EXPECT_EQ(Zeilen(*f->tabeconf), QStringList({"Hobby", "Schuhgröße-", "Lieblingsmarke", "Newsletter-Thema"}));
    EXPECT_EQ(f->tabeconf->TabeKonfigComp->Columns()[TZEV_TabeConf_EditView::CBezeichnung].Header, "Kundenmerkmal");
    EXPECT_FALSE(f->tabeconf->TabeKonfigComp->IsColumnVisible(TZEV_TabeConf_EditView::CFarbe));
    EXPECT_TRUE(f->Frame_2_Konfig(*k));
    // With the colour column hidden, no Backgroundfarbe is written. Each entry holds just its key
    // and its visibility.
    EXPECT_EQ(k->Spalten, "Spalte=Hobby,Sichtbar=True;Spalte=Schuhgröße,Sichtbar=False;"
                          "Spalte=Lieblingsmarke,Sichtbar=True;Spalte=Newsletter-Thema,Sichtbar=True");
    EXPECT_EQ(k->Gueltigkeitsbereich(), CACfg_Gueltig_Einmal);
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
}
