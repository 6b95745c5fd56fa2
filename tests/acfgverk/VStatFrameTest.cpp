// The evaluations of the sales statistics (158): their column set, stored
// form and the five pages of their frame, edited through the real editing
// window on the demo installation.

#include "ACfgVerkTest.h"
#include "acfg/verk/TZEV_ACfg_Vstat_EditFrame_MarbKZ.h"
#include "host/acfg/TZEV_ACfg_VStat_MarbKZ.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_EmptyFrm_BuchenAbbrechen.h"
#include "host/ui/TZEV_TabeConf_EditView.h"
#include "host/ui/TZEV_TabeConf_FormelEditFrm.h"
#include "host/ui/TZEV_WGAuswahlView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
// Every test in this file reads and writes the configuration of type 158 under this computer
// number.
constexpr TZEV_ACfgType_Erw CTyp = 158;
constexpr int CRechner = 11;
using Frame = TZEV_ACfg_Vstat_EditFrame_MarbKZ;

// HG makes a main-group breakdown from its number, main-group key and name. WG makes a
// goods-groups breakdown named by its keys joined with commas, so {"100", "110"} is named
// "100,110".
TZEV_HGWG HG(int nr, const QString& hg, const QString& name) { return {nr, name, hgwgHauptgruppe, hg, {}}; }
TZEV_HGWG WG(int nr, const QStringList& wgs) { return {nr, wgs.join(u','), hgwgWarengruppen, {}, wgs}; }

// Lists every column's database key in column order, so the test can compare the generated columns
// by key.
QStringList Spalten(const TZEV_TabeConf_Handler& h) {
    QStringList out;
    for (int s = 0; s < h.AnzahlSpalten(); ++s) out << h.GetDBKennung_4_Column(s);
    return out;
}

// Collects one column's text from every row, in row order.
QStringList Texte(const TVTQLNVRList& t, int column) {
    QStringList out;
    for (int i = 0; i < t.Rows().Count(); ++i) out << t.Rows().Row(i).Text(column);
    return out;
}

// Stores the evaluations as the configuration of type 158.
void Speichere(std::initializer_list<TZEV_VStat_MarbKZ_SglCfg> auswertungen) {
    // Each evaluation is copied into its own heap object, which the configuration owns. A failing
    // ASSERT in this void helper ends only the helper, not the calling test.
    TZEV_ACfg_VStat_MarbKZ k(CTyp);
    for (const auto& a : auswertungen) k.Auswertungen.push_back(std::make_unique<TZEV_VStat_MarbKZ_SglCfg>(a));
    ASSERT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(k, {CRechner}));
}

// Answers the goods-group window by checking exactly wgs (OK) or cancelling.
void WaehleWarengruppen(const QStringList& wgs, bool ok = true) {
    // The handler must be registered before WarengruppenWaehlen opens the window. It sets every
    // one of the nine known keys, so any key not in wgs ends up unchecked.
    TestModal::Dann(
        [wgs, ok](TQLNForm& w) {
            auto& frm = static_cast<TZEV_EmptyFrm_BuchenAbbrechen&>(w);
            EXPECT_TRUE(frm.windowTitle().startsWith("Auswahl der Warengruppen"));
            auto* view = qobject_cast<TZEV_WGAuswahlView*>(frm.Inhalt());
            EXPECT_NE(view, nullptr);
            // If the content is not the goods-group view, the window is reported as cancelled, so
            // the caller sees no choice.
            if (!view) return int(QDialog::Rejected);
            for (const QString& g : QStringList{"100", "110", "120", "200", "210", "300", "400", "410", "500"})
                if (auto* e = view->WGEintrag(g)) e->setCheckState(0, wgs.contains(g) ? Qt::Checked : Qt::Unchecked);
            if (ok) frm.btnBuchen->click(); else frm.btnAbbrechen->click();
            return frm.result();
        },
        "TZEV_EmptyFrm_BuchenAbbrechen");
}
}  // namespace

TEST(VStatSpalten, ColumnsFollowTheBreakdownsAndFormulasWithStableKeys) {
    TZEV_TabeConf_VStat_MarbKz h;
    const int roh = h.AnzahlSpalten();
    // Without breakdowns or formulas, the column set is exactly the fixed columns up to mkcAnzahl.
    EXPECT_EQ(roh, int(mkcAnzahl));
    // A breakdown without a kind contributes nothing; the others their figure columns, named by the breakdown.
    h.Warengruppen_Set({HG(1, "DS", "Damenschuhe"), TZEV_HGWG::Leer(2), WG(3, {"100", "110"})});
    h.SelfDefCols_Set({{4, "Anteil DS", "\"UMSATZ_HGWG1\" / \"UMSATZ\" * 100"}});
    const QStringList keys = Spalten(h);
    // Breakdown 2 has no kind and adds nothing. Breakdowns 1 and 3 add four columns each, with the
    // breakdown number as suffix, and the formula adds FORMEL4. That puts breakdown 3's turnover
    // at roh + 4 and the formula at roh + 8.
    EXPECT_EQ(keys.mid(roh), QStringList({"UMSATZ_HGWG1", "MENGE_HGWG1", "ROHERTRAG_HGWG1", "ANTEIL_HGWG1",
                                          "UMSATZ_HGWG3", "MENGE_HGWG3", "ROHERTRAG_HGWG3", "ANTEIL_HGWG3",
                                          "FORMEL4"}));
    EXPECT_EQ(h.GetBezeichnung_4_Column(roh), "Umsatz Damenschuhe");
    EXPECT_EQ(h.GetBezeichnung_4_Column(roh + 4), "Umsatz 100,110");
    EXPECT_EQ(h.GetBezeichnung_4_Column(roh + 8), "Anteil DS");
    // Of a breakdown only the turnover is shown at first; formula columns are not usable in formulas.
    EXPECT_EQ(h.GetSichtbarkeit_4_Column(roh), tcsStandard);
    EXPECT_EQ(h.GetSichtbarkeit_4_Column(roh + 1), tcsVersteckt);
    EXPECT_EQ(h.GetAnzahlNachkommastellenKonfigurierbar_4_Column(roh + 3), tcnProzent);
    // The columns of a breakdown may be used in formulas. A formula column and the branch column
    // may not.
    EXPECT_TRUE(h.GetFormelfeld_4_Column(roh));
    EXPECT_FALSE(h.GetFormelfeld_4_Column(roh + 8));
    EXPECT_FALSE(h.GetFormelfeld_4_Column(mkcFiliale));
    QList<int> benutzt;
    QString fehler;
    EXPECT_TRUE(h.FormelIsValid("\"UMSATZ_HGWG3\" - \"UMSATZ_HGWG1\"", benutzt, fehler)) << fehler.toStdString();

    // A stored arrangement keeps the columns of breakdown 3 when breakdown 1 goes.
    TZEV_TabeConf_Konfig konfig;
    // An empty text gives the consistent default arrangement for the current columns.
    h.DBString_2_Konfig({}, konfig);
    for (auto& r : konfig)
        if (h.GetDBKennung_4_Column(r.Spalte) == "MENGE_HGWG3") r.Sichtbar = true, r.EigeneBezeichnung = "Teile 100/110";
    const QString text = h.Konfig_2_DBString(konfig);
    // Breakdown 1 goes, so its four columns vanish and breakdown 3's columns now start at roh. The
    // stored entry still finds its column, because keys carry the breakdown number and not the
    // position.
    h.Warengruppen_Set({WG(3, {"100", "110"})});
    h.DBString_2_Konfig(text, konfig);
    const auto menge = std::find_if(konfig.begin(), konfig.end(),
                                    [&](const auto& r) { return h.GetDBKennung_4_Column(r.Spalte) == "MENGE_HGWG3"; });
    ASSERT_NE(menge, konfig.end());
    EXPECT_TRUE(menge->Sichtbar);
    EXPECT_EQ(menge->EigeneBezeichnung, "Teile 100/110");
}

TEST(VStatSpalten, FormulasOverADeletedBreakdownAreRemovedAndNamedGroupingsAndNames) {
    TZEV_VStat_MarbKZ_SglCfg a;
    a.HGWGs = {HG(1, "DS", "Damenschuhe"), HG(2, "HS", "Herrenschuhe")};
    a.Formelfelder = {{1, "Quote DS", "\"UMSATZ_HGWG1\" / \"UMSATZ\""},
                      {2, "Quote HS", "\"UMSATZ_HGWG2\" / \"UMSATZ\""},
                      {3, "Leer", ""},
                      {4, "Bons", "\"BONS\" * 2"}};
    // An empty formula is no formula.
    EXPECT_EQ(VStat_UngueltigeFormelnEntfernen(a), QStringList({"Leer"}));
    // Breakdown 2 keeps its number when breakdown 1 goes, so only the formula over breakdown 1 goes.
    a.HGWGs.removeFirst();
    // Breakdown 2 keeps its number, so UMSATZ_HGWG2 still exists. Only "Quote DS" loses its
    // operand UMSATZ_HGWG1.
    EXPECT_EQ(VStat_UngueltigeFormelnEntfernen(a), QStringList({"Quote DS"}));
    QStringList namen;
    for (const auto& fe : a.Formelfelder) namen << fe.Name;
    // The remaining formulas keep their relative order.
    EXPECT_EQ(namen, QStringList({"Quote HS", "Bons"}));

    QStringList gruppierungen;
    for (const auto& g : CZEV_Marbkz_Gruppierungen()) gruppierungen << CZEV_Marbkz_Gruppierung_2_Text(g);
    // The combo box on the grouping page lists the groupings in this order.
    EXPECT_EQ(gruppierungen, QStringList({"Mitarbeitergruppe, Filiale", "Filiale, Mitarbeitergruppe",
                                          "Mitarbeitergruppe", "Filiale"}));
    // A generated name never loses its end unseen.
    EXPECT_EQ(VStat_Name_Kuerzen(QString(40, u'x')), QString(40, u'x'));
    const QString lang = VStat_Name_Kuerzen(QString(41, u'x'));
    EXPECT_EQ(lang.size(), 40);
    EXPECT_TRUE(lang.endsWith(QChar(0x2026)));
}

TEST(VStatSpalten, TheObjectReadsBackWhatItWroteGroupingOrderIncluded) {
    TZEV_ACfg_VStat_MarbKZ k(CTyp);
    TZEV_VStat_MarbKZ_SglCfg a;
    a.Name = "Umsatz je Verkäufer";
    a.HGWGs = {HG(1, "DS", "Damenschuhe"), WG(4, {"100", "110", "120"}), TZEV_HGWG::Leer(5)};
    // The caption contains a comma and quotes, so the entry is quoted and the inner quotes are
    // doubled. It must still come back unchanged.
    a.Spalten = "Spalte=MANR,Sichtbar=True;\"Spalte=UMSATZ,BEZ=\"\"Umsatz, brutto\"\"\"";
    a.Gruppierung = {mkcMitarbeiterGruppe, mkcFiliale};
    a.Formelfelder = {{2, "Quote", "\"UMSATZ_HGWG1\" / \"UMSATZ\""}};
    k.Auswertungen.push_back(std::make_unique<TZEV_VStat_MarbKZ_SglCfg>(a));
    // A default-constructed evaluation must also come back equal to a fresh one.
    k.Auswertungen.push_back(std::make_unique<TZEV_VStat_MarbKZ_SglCfg>());
    const auto zurueck = ACfgDataClass<TZEV_ACfg_VStat_MarbKZ>().AusText(CTyp, k.Serialisieren());
    const auto& z = dynamic_cast<const TZEV_ACfg_VStat_MarbKZ&>(*zurueck);
    ASSERT_EQ(z.Auswertungen.size(), 2u);
    EXPECT_EQ(*z.Auswertungen[0], a);
    EXPECT_EQ(*z.Auswertungen[1], TZEV_VStat_MarbKZ_SglCfg());
    EXPECT_EQ(z.Compare(k), 0);

    // A damaged text with a number twice: the second breakdown gets a number of its own.
    k.Auswertungen[1]->HGWGs = {HG(1, "DS", "Damenschuhe"), HG(1, "HS", "Herrenschuhe")};
    const auto doppelt = ACfgDataClass<TZEV_ACfg_VStat_MarbKZ>().AusText(CTyp, k.Serialisieren());
    const auto& d = dynamic_cast<const TZEV_ACfg_VStat_MarbKZ&>(*doppelt).Auswertungen[1]->HGWGs;
    EXPECT_EQ(d, QList<TZEV_HGWG>({HG(1, "DS", "Damenschuhe"), HG(2, "HS", "Herrenschuhe")}));
}

TEST_F(ACfgVerkTest, VStatPagesRefuseWithoutAnEvaluationAndNameBreakdownsByTheirGroups) {
    TestMeldungen::Zuruecksetzen();
    ASSERT_TRUE(Bearbeite<Frame>(CTyp, CRechner, [](Frame& f) {
        QStringList seiten;
        for (int i = 0; i < f.pgcSeiten->count(); ++i) seiten << f.pgcSeiten->tabText(i);
        EXPECT_EQ(seiten, QStringList({"Auswertungen", "Haupt- und Warengruppen", "Selbstdefinierte Formeln",
                                       "Tabellenkonfiguration", "Gruppierung"}));
        EXPECT_EQ(f.lblUeberschrift->text(), "Wahl der zu konfigurienden Auswertung");
        // No evaluation yet: "Weiter" is refused and the page stays.
        f.btnWeiter[0]->click();
        // Weiter on the first page is refused while no evaluation exists. Message 997 is shown,
        // and the page index stays at sAuswertungen.
        EXPECT_EQ(f.pgcSeiten->currentIndex(), Frame::sAuswertungen);
        ASSERT_FALSE(TestMeldungen::Gezeigt().isEmpty());
        EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 997);
        EXPECT_EQ(TestMeldungen::Gezeigt().last().Text, "Bitte selektieren SIe eine Auswertung!");

        // A new evaluation is typed into the empty row; it starts with one empty breakdown.
        TVTQLNVRList& ausw = *f.vtAuswertungen;
        // Typing a name into the empty row creates the evaluation and makes it current, which
        // changes the heading.
        ASSERT_TRUE(ausw.SetzeZelle(ausw.Leerzeile(), Frame::CAuswName, "Schuhe"));
        EXPECT_EQ(f.lblUeberschrift->text(), "Konfiguration Auswertung Schuhe");
        f.btnWeiter[0]->click();
        ASSERT_EQ(f.pgcSeiten->currentIndex(), Frame::sHGWG);
        TVTQLNVRList& t = *f.vtHGWG;
        ASSERT_EQ(t.Rows().Count(), 1);

        // Kind 1: the main group's text becomes the name; a change of kind empties the breakdown.
        TVRRow* r = &t.Rows().Row(0);
        EXPECT_FALSE(t.IstEditierbar(r, Frame::CHGWGWert));  // kind 0 has no value editor
        ASSERT_TRUE(t.SetzeZelle(r, Frame::CHGWGTyp, "Hauptgruppe"));
        // For a main group, the chosen value's text becomes the breakdown name, and the main-group
        // key (DS) is stored.
        ASSERT_TRUE(t.SetzeZelle(r, Frame::CHGWGWert, "Damenschuhe"));
        EXPECT_EQ(r->Text(Frame::CHGWGName), "Damenschuhe");
        EXPECT_EQ(f.Aktuell()->HGWGs[0].HG, "DS");
        ASSERT_TRUE(t.SetzeZelle(r, Frame::CHGWGTyp, "Warengruppen"));
        // A change of kind keeps only the number (1) and clears name, main group and goods groups.
        EXPECT_EQ(f.Aktuell()->HGWGs[0], (TZEV_HGWG{1, {}, hgwgWarengruppen, {}, {}}));
        EXPECT_EQ(r->Text(Frame::CHGWGName), "");
        EXPECT_EQ(r->Text(Frame::CHGWGWert), "");

        // Kind 2: three groups are named by their keys, one group by its text; cancel keeps the choice.
        WaehleWarengruppen({"100", "110", "120"});
        EXPECT_TRUE(f.WarengruppenWaehlen(0));
        // Three groups are named by their keys joined with commas, and the value column shows the
        // same list.
        EXPECT_EQ(r->Text(Frame::CHGWGName), "100,110,120");
        EXPECT_EQ(r->Text(Frame::CHGWGWert), "100,110,120");
        ASSERT_TRUE(t.SetzeZelle(t.Leerzeile(), Frame::CHGWGTyp, "Warengruppen"));
        WaehleWarengruppen({"210"});
        EXPECT_TRUE(f.WarengruppenWaehlen(1));
        // A single chosen group is named by its text rather than its key.
        EXPECT_EQ(f.Aktuell()->HGWGs[1].Name, "Sneaker");
        WaehleWarengruppen({"500"}, false);
        // Cancelling returns false and leaves the earlier choice {"210"} in place.
        EXPECT_FALSE(f.WarengruppenWaehlen(1));
        EXPECT_EQ(f.Aktuell()->HGWGs[1].WGs, QStringList({"210"}));
        // All nine groups: the name still fits its field.
        WaehleWarengruppen({"100", "110", "120", "200", "210", "300", "400", "410", "500"});
        EXPECT_TRUE(f.WarengruppenWaehlen(1));
        // Nine three-digit keys with eight commas make 27 + 8 = 35 characters. That is within 40,
        // so the name is not shortened.
        EXPECT_EQ(f.Aktuell()->HGWGs[1].Name, QString("100,110,120,200,210,300,400,410,500"));
        EXPECT_EQ(f.Aktuell()->HGWGs[1].WGs.size(), 9);

        // A breakdown is deleted only after the question.
        TestMeldungen::Erwarte("Sind Sie sich sicher?", mrNein);
        EXPECT_FALSE(t.LoescheZeile(&t.Rows().Row(1)));
        EXPECT_EQ(f.Aktuell()->HGWGs.size(), 2);
    }));
    const auto k = Lade<TZEV_ACfg_VStat_MarbKZ>(CTyp, CRechner);
    ASSERT_TRUE(k);
    ASSERT_EQ(k->Auswertungen.size(), 1u);
    EXPECT_EQ(k->Auswertungen[0]->Name, "Schuhe");
    EXPECT_EQ(k->Auswertungen[0]->HGWGs.size(), 2);
    // The saved evaluation holds exactly what was entered in the window.
    EXPECT_EQ(k->Auswertungen[0]->HGWGs[0].WGs, QStringList({"100", "110", "120"}));
}

TEST_F(ACfgVerkTest, VStatGeneratedNamesLongerThanTheFieldEndVisiblyShortened) {
    TestMeldungen::Zuruecksetzen();
    TZEV_VStat_MarbKZ_SglCfg a;
    a.Name = "Lang";
    a.HGWGs = {TZEV_HGWG{1, {}, hgwgWarengruppen, {}, {}}};
    Speichere({a});
    ASSERT_TRUE(Bearbeite<Frame>(CTyp, CRechner, [](Frame& f) {
        f.pgcSeiten->setCurrentIndex(Frame::sHGWG);
        // Nine groups give 35 characters; with one more unknown key the name passes 40.
        f.Aktuell()->HGWGs[0].WGs = {"100", "110", "120", "200", "210", "300", "400", "410", "500", "99999"};
        WaehleWarengruppen({"100", "110", "120", "200", "210", "300", "400", "410", "500"});
        ASSERT_TRUE(f.WarengruppenWaehlen(0));
        // The unknown key stayed checked in its own branch of the tree and is kept.
        EXPECT_EQ(f.Aktuell()->HGWGs[0].WGs.last(), "99999");
        // The nine keys make 35 characters, and ",99999" makes it 41, over 40. The name keeps 39
        // characters, ending in ",999", and the ellipsis is added.
        EXPECT_EQ(f.Aktuell()->HGWGs[0].Name, "100,110,120,200,210,300,400,410,500,999…");
        // The value column is not shortened and shows every key.
        EXPECT_EQ(f.vtHGWG->Rows().Row(0).Text(Frame::CHGWGWert), "100,110,120,200,210,300,400,410,500,99999");
    }));
}

TEST_F(ACfgVerkTest, VStatFormulaPageDropsFormulasOverADeletedBreakdownAndEditsInTheFormulaWindow) {
    TestMeldungen::Zuruecksetzen();
    TZEV_VStat_MarbKZ_SglCfg a;
    a.Name = "Quoten";
    a.HGWGs = {HG(1, "DS", "Damenschuhe"), HG(2, "HS", "Herrenschuhe")};
    a.Formelfelder = {{1, "Quote DS", "\"UMSATZ_HGWG1\" / \"UMSATZ\""}, {2, "Quote HS", "\"UMSATZ_HGWG2\" / \"UMSATZ\""}};
    Speichere({a});
    ASSERT_TRUE(Bearbeite<Frame>(CTyp, CRechner, [](Frame& f) {
        f.pgcSeiten->setCurrentIndex(Frame::sFormeln);
        EXPECT_EQ(Texte(*f.vtFormeln, Frame::CFormelName), QStringList({"Quote DS", "Quote HS"}));
        f.pgcSeiten->setCurrentIndex(Frame::sHGWG);
        TestMeldungen::Erwarte("Sind Sie sich sicher?", mrJa);
        // With Yes as the answer, breakdown 1 (DS) is deleted, and Herrenschuhe keeps its number
        // 2.
        ASSERT_TRUE(f.vtHGWG->LoescheZeile(&f.vtHGWG->Rows().Row(0)));
        // Going on to the formula page removes formulas that use the deleted breakdown. A message
        // names each one removed.
        f.btnWeiter[Frame::sHGWG]->click();
        ASSERT_EQ(f.pgcSeiten->currentIndex(), Frame::sFormeln);
        EXPECT_EQ(Texte(*f.vtFormeln, Frame::CFormelName), QStringList({"Quote HS"}));
        EXPECT_TRUE(TestMeldungen::Texte().last().contains("Quote DS"));

        // A new formula: name in the empty row, the formula through the formula window.
        TVTQLNVRList& t = *f.vtFormeln;
        ASSERT_TRUE(t.SetzeZelle(t.Leerzeile(), Frame::CFormelName, "Teile je Bon"));
        TestModal::Dann(
            [](TQLNForm& w) {
                auto& frm = static_cast<TZEV_TabeConf_FormelEditFrm&>(w);
                // The figures of the remaining breakdown are offered, not the deleted one's.
                QStringList angeboten = Texte(*frm.vtSpalten, 0);
                EXPECT_TRUE(angeboten.contains("\"MENGE_HGWG2\""));
                EXPECT_FALSE(angeboten.contains("\"MENGE_HGWG1\""));
                frm.SetFormel("\"MENGE\" / \"BONS\"");
                frm.Buchen();
                return frm.result();
            },
            "TZEV_TabeConf_FormelEditFrm");
        // Formula row 1 is the new row, because the deleted formula left only "Quote HS" at row 0.
        EXPECT_TRUE(f.FormelBearbeiten(1));
        EXPECT_EQ(t.Rows().Row(1).Text(Frame::CFormelText), "\"MENGE\" / \"BONS\"");
        // The table configuration shows the new column.
        f.pgcSeiten->setCurrentIndex(Frame::sTabeconf);
        EXPECT_TRUE(Texte(*f.tabeconfMarbKz->TabeKonfigComp, TZEV_TabeConf_EditView::CBezeichnung)
                        .contains("Teile je Bon"));
    }));
    const auto k = Lade<TZEV_ACfg_VStat_MarbKZ>(CTyp, CRechner);
    ASSERT_TRUE(k);
    const auto& z = *k->Auswertungen.at(0);
    EXPECT_EQ(z.HGWGs, QList<TZEV_HGWG>({HG(2, "HS", "Herrenschuhe")}));
    ASSERT_EQ(z.Formelfelder.size(), 2);
    // The new formula gets number 3, not the freed number 1. Its column key is therefore FORMEL3.
    EXPECT_EQ(z.Formelfelder[1], (TZEV_MarbKz_Formelfeld_Data{3, "Teile je Bon", "\"MENGE\" / \"BONS\""}));
    EXPECT_TRUE(z.Spalten.contains("FORMEL3"));
}

TEST_F(ACfgVerkTest, VStatColumnsAndGroupingOfEachEvaluationAreWrittenBackWhenAnotherBecomesCurrent) {
    TestMeldungen::Zuruecksetzen();
    TZEV_VStat_MarbKZ_SglCfg a, b, c;
    a.Name = "A";
    b.Name = "B";
    b.Gruppierung = {mkcFiliale};
    c.Name = "C";
    Speichere({a, b, c});
    ASSERT_TRUE(Bearbeite<Frame>(CTyp, CRechner, [](Frame& f) {
        // When the frame opens, the first evaluation is selected and current.
        EXPECT_EQ(f.Aktuell()->Name, "A");  // the first row is selected
        // A: the branch column hidden, grouped by employee group and branch.
        f.pgcSeiten->setCurrentIndex(Frame::sTabeconf);
        TVTQLNVRList& g = *f.tabeconfMarbKz->TabeKonfigComp;
        const int filiale = int(Texte(g, TZEV_TabeConf_EditView::CBezeichnung).indexOf("Filiale"));
        ASSERT_GE(filiale, 0);
        ASSERT_TRUE(g.SchalteHaken(&g.Rows().Row(filiale), TZEV_TabeConf_EditView::CSichtbar));
        f.btnWeiter[Frame::sTabeconf]->click();
        QStringList optionen;
        for (int i = 0; i < f.cmbGruppierung->count(); ++i) optionen << f.cmbGruppierung->itemText(i);
        EXPECT_EQ(optionen, QStringList({"Mitarbeitergruppe, Filiale", "Filiale, Mitarbeitergruppe",
                                         "Mitarbeitergruppe", "Filiale"}));
        // A stored evaluation without a grouping selects no entry, which is index -1.
        EXPECT_EQ(f.cmbGruppierung->currentIndex(), -1);
        f.cmbGruppierung->setCurrentIndex(0);
        // B becomes current: A keeps what was set; B shows its own grouping.
        f.pgcSeiten->setCurrentIndex(Frame::sAuswertungen);
        // Selecting another evaluation writes the current one's columns and grouping back before B
        // becomes current.
        f.vtAuswertungen->SelectRow(&f.vtAuswertungen->Rows().Row(1));
        ASSERT_EQ(f.Aktuell()->Name, "B");
        f.pgcSeiten->setCurrentIndex(Frame::sGruppierung);
        // B's stored grouping {mkcFiliale} matches entry 3, "Filiale".
        EXPECT_EQ(f.cmbGruppierung->currentIndex(), 3);
        f.cmbGruppierung->setCurrentIndex(1);
        // Deleting the current evaluation clears it: nothing more goes into B, C stays as it was.
        f.pgcSeiten->setCurrentIndex(Frame::sAuswertungen);
        // Making C current writes B's new grouping back. Deleting C afterwards then leaves B as it
        // was set.
        f.vtAuswertungen->SelectRow(&f.vtAuswertungen->Rows().Row(2));
        TestMeldungen::Erwarte("Sind Sie sich sicher?", mrJa);
        ASSERT_TRUE(f.vtAuswertungen->LoescheZeile(&f.vtAuswertungen->Rows().Row(2)));
        EXPECT_EQ(f.Auswertungen().size(), 2u);
    }));
    const auto k = Lade<TZEV_ACfg_VStat_MarbKZ>(CTyp, CRechner);
    ASSERT_TRUE(k);
    ASSERT_EQ(k->Auswertungen.size(), 2u);
    EXPECT_TRUE(k->Auswertungen[0]->Spalten.contains("Spalte=FILIALE,Sichtbar=False"))
        << k->Auswertungen[0]->Spalten.toStdString();
    // Entry 0 is employee group, then branch. Entry 1 is the reverse and was set for B.
    EXPECT_EQ(k->Auswertungen[0]->Gruppierung, QList<int>({mkcMitarbeiterGruppe, mkcFiliale}));
    EXPECT_EQ(k->Auswertungen[1]->Gruppierung, QList<int>({mkcFiliale, mkcMitarbeiterGruppe}));

    // Deleting every evaluation stores an empty list.
    ASSERT_TRUE(Bearbeite<Frame>(CTyp, CRechner, [](Frame& f) {
        for (int i = 0; i < 2; ++i) {
            TestMeldungen::Erwarte("Sind Sie sich sicher?", mrJa);
            // Row 0 is deleted each time, because the remaining row moves up after a deletion.
            ASSERT_TRUE(f.vtAuswertungen->LoescheZeile(&f.vtAuswertungen->Rows().Row(0)));
        }
        // With no evaluation left, the heading goes back to the selection prompt.
        EXPECT_EQ(f.lblUeberschrift->text(), "Wahl der zu konfigurienden Auswertung");
    }));
    EXPECT_TRUE(Lade<TZEV_ACfg_VStat_MarbKZ>(CTyp, CRechner)->Auswertungen.empty());
}
