#include "EtikTestHilfe.h"
#include "labels/TfrmEtikLayVerw.h"
#include "labels/TfrmRptProperties.h"
#include "host/ui/TVTQLNVRList.h"
#include "testkit/TestUmgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace EtikTest;

namespace {
QList<int> Nummern() {
    QList<int> l;
    for (const TestMeldung& m : TestMeldungen::Gezeigt())
        if (m.Kategorie.compare("ETIKEDIT", Qt::CaseInsensitive) == 0) l << m.Nummer;
    return l;
}

// The new-layout dialog: fill in and press "Weiter" as often as it stays open.
void NeuesLayout(const QString& name, int papiertyp, int versuche = 1) {
    TestModal::Dann(
        [=](TQLNForm& w) {
            auto& d = static_cast<TfrmEtikLayNeu&>(w);
            d.edtName->setText(name);
            if (d.cbxPapiertyp->isEnabled()) d.cbxPapiertyp->setCurrentIndex(papiertyp);
            for (int i = 0; i < versuche; ++i)
                if (d.btnWeiterClick()) return int(QDialog::Accepted);
            return int(QDialog::Rejected);
        },
        "TfrmEtikLayNeu");
}

// The template chooser: the given row, then "Weiter".
void Waehle(int zeile) {
    TestModal::Dann(
        [=](TQLNForm& w) {
            auto& f = static_cast<TfrmFeldAuswahl&>(w);
            f.lstVorlagen->SelectRow(&f.lstVorlagen->Rows().Row(zeile));
            return f.btnWeiterClick() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        },
        "TfrmFeldAuswahl");
}

class EtikLayVerwTest : public EtikTestDB {
protected:
    void TearDown() override { TfrmEtikLayVerw::SetDateiWahl({}); }
};
}  // namespace

TEST_F(EtikLayVerwTest, EmptyListLeavesTheHeaderClosedAndNewOnlyOnTheMainComputer) {
    TfrmEtikLayVerw frm(false);
    EXPECT_TRUE(frm.Mani().GetLayoutEmpty());
    EXPECT_FALSE(frm.edtName->isEnabled());
    EXPECT_FALSE(frm.btnBuchen->isEnabled());
    EXPECT_TRUE(frm.btnNeu->isEnabled());
    EXPECT_TRUE(frm.btnImportExport->isEnabled());
    frm.btnBuchenClick();
    EXPECT_EQ(Nummern(), QList<int>{1006});

    TQLNSitzungsDaten s = TestUmgebung::StandardSitzung();
    s.RTyp = 2;
    TestUmgebung::SetzeSitzung(s);
    TfrmEtikLayVerw filiale(false);
    EXPECT_FALSE(filiale.btnNeu->isEnabled());
}

// Create, design, post, copy with a name in other letter case, export, delete,
// import: the imported layout is the one designed.
TEST_F(EtikLayVerwTest, LayoutFromNewToImportKeepsItsFields) {
    TfrmEtikLayVerw frm(false);
    NeuesLayout("Schuhe", elpEndlos);
    frm.btnNeuClick();
    ASSERT_EQ(frm.lstLayouts->Rows().Count(), 1);
    EXPECT_EQ(frm.GewaehlteNummer(), 1);
    EXPECT_EQ(frm.edtName->text(), "Schuhe");
    EXPECT_TRUE(frm.edtBreite->isEnabled());
    ASSERT_EQ(frm.DetailKnoepfe.size(), 2);  // continuous paper has the additional label

    // the designer: two prices and an EAN-13 from the chooser, the second price dragged by pixels
    TestModal::Dann(
        [](TQLNForm& w) {
            auto& d = static_cast<TfrmRptProperties&>(w);
            TEtikDesignerModell& m = d.Modell();
            EXPECT_EQ(m.FlaecheMM(), QSizeF(50, 30));
            for (int zeile : {1, 1, 6}) {  // Preis, Preis, EAN
                Waehle(zeile);
                d.btnNeuClick();
            }
            EXPECT_EQ(m.Feld(1).Name, "Preis2");
            m.VerschiebePixel(1, {60, 40});
            d.btnWeiterClick();
            return d.result();
        },
        "TfrmRptProperties");
    frm.DetailKnoepfe[0]->click();
    frm.btnBuchenClick();
    EXPECT_EQ(Nummern().last(), 1016);
    frm.btnVorlageClick();
    EXPECT_EQ(Nummern().last(), 1015);
    EXPECT_TRUE(QFile::exists(TEtikLayMani::VorlageDatei(1, "pdf")));
    TEtikLayMani gespeichert;
    gespeichert.LoadLayout("001");
    const TRPTFieldCollection felder = gespeichert.GetLayout()[0].Felder;
    ASSERT_EQ(felder.size(), 3);
    EXPECT_EQ(felder[0].Name, "Preis1");
    EXPECT_EQ(felder[1].Name, "Preis2");
    EXPECT_GT(felder[1].Left, 10);
    EXPECT_EQ(felder[2].Name, "EAN1");

    // a copy under the same name in other letter case: asked, first refused, then accepted
    TestMeldungen::Erwarte("Kopie", mrJa);
    TestMeldungen::Erwarte("gibt es bereits", mrNein);
    TestMeldungen::Erwarte("gibt es bereits", mrJa);
    NeuesLayout("SCHUHE", elpA4Schuh, 2);
    frm.btnNeuClick();
    EXPECT_EQ(frm.GewaehlteNummer(), 2);
    EXPECT_EQ(frm.lblPapiertyp->text(), "Endlos-Etiketten");  // a copy keeps the paper type
    EXPECT_EQ(frm.Mani().GetLayout()[0].Felder, felder);

    // export the first, delete it, import it again
    frm.ListeNeu(1);
    const QString datei = TestOrdner() + "/schuhe.lay";
    TfrmEtikLayVerw::SetDateiWahl([&](const QString&, bool) { return datei; });
    TestModal::Dann([](TQLNForm&) { return int(TfrmEtikImpExp::Exportieren); }, "TfrmEtikImpExp");
    TestMeldungen::Erwarte("gibt es bereits", mrJa);  // the copy has its name
    frm.btnImportExportClick();
    EXPECT_EQ(Nummern().last(), 1013);
    const TEtikLayout exportiert = frm.Mani().Layout();
    TestMeldungen::Erwarte("wirklich löschen", mrJa);
    frm.btnLoeschenClick();
    ASSERT_EQ(frm.lstLayouts->Rows().Count(), 1);
    TestModal::Dann([](TQLNForm&) { return int(TfrmEtikImpExp::Importieren); }, "TfrmEtikImpExp");
    frm.btnImportExportClick();
    EXPECT_EQ(Nummern().last(), 1014);
    ASSERT_EQ(frm.lstLayouts->Rows().Count(), 2);
    TEtikLayout importiert = frm.Mani().Layout();
    EXPECT_EQ(importiert.Name, "Schuhe");
    EXPECT_EQ(importiert.Details, exportiert.Details);
}

TEST_F(EtikLayVerwTest, UnsavedChangesAreAskedForAndABadImportIsNoSuccess) {
    TEtikLayMani m;
    m.CreateNewLayout("Sport", false, elpA4Sport);
    m.CreateNewLayout("Endlos", false, elpEndlos);
    TfrmEtikLayVerw frm(false);
    ASSERT_EQ(frm.GewaehlteNummer(), 1);
    EXPECT_FALSE(frm.edtBreite->isEnabled());  // fixed by the paper type
    frm.edtName->setText("Sport neu");
    // moving on: the change is offered for saving and saved
    TestMeldungen::Erwarte("wurde geändert", mrJa);
    frm.lstLayouts->SelectRow(&frm.lstLayouts->Rows().Row(1));
    EXPECT_EQ(frm.GewaehlteNummer(), 2);
    EXPECT_EQ(frm.lstLayouts->Rows().Row(0).Text(1), "Sport neu");
    // a width of 0 cannot be saved: the selection stays
    frm.edtBreite->setValue(0);
    TestMeldungen::Erwarte("wurde geändert", mrJa);
    frm.lstLayouts->SelectRow(&frm.lstLayouts->Rows().Row(0));
    EXPECT_EQ(frm.GewaehlteNummer(), 2);
    EXPECT_EQ(Nummern().last(), 1010);
    QCoreApplication::processEvents();
    ASSERT_EQ(frm.lstLayouts->SelectedRows().size(), 1);
    EXPECT_EQ(frm.lstLayouts->SelectedRows().first()->Tag, 2);
    EXPECT_EQ(frm.Mani().GetLayoutNummer(), 2);
    // closing without saving drops the change
    TestMeldungen::Erwarte("wurde geändert", mrNein);
    frm.reject();
    TEtikLayMani n;
    n.LoadLayout("002");
    EXPECT_EQ(n.GetLayoutWidth(), 50);

    // a file that is no layout: its reason, no success message, nothing stored
    const QString datei = TestOrdner() + "/kaputt.lay";
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{ kein Layout");
    f.close();
    TfrmEtikLayVerw::SetDateiWahl([&](const QString&, bool) { return datei; });
    TfrmEtikLayVerw frm2(false);
    TestModal::Dann([](TQLNForm&) { return int(TfrmEtikImpExp::Importieren); }, "TfrmEtikImpExp");
    TestMeldungen::Erwarte("");  // the refusal
    frm2.btnImportExportClick();
    EXPECT_FALSE(Nummern().contains(1014));
    EXPECT_EQ(frm2.lstLayouts->Rows().Count(), 2);
}

TEST_F(EtikLayVerwTest, RightsAndProtectionGuardTheActions) {
    TEtikLayMani m;
    m.CreateNewLayout("Geschützt", false, elpEndlos);
    m.SetLayoutGeschuetzt(true);
    m.SetLayoutPasswort("Etikett");
    m.SaveLayout();
    TQLNSitzungsDaten s = TestUmgebung::StandardSitzung();
    s.VerweigerteRechte = {265, 266};
    TestUmgebung::SetzeSitzung(s);
    TfrmEtikLayVerw frm(false);
    EXPECT_FALSE(frm.chkGeschuetzt->isEnabled());  // only in service mode
    const int modal = TestModal::Anzahl();
    frm.btnNeuClick();
    frm.btnLoeschenClick();
    frm.btnImportExportClick();
    EXPECT_EQ(TestModal::Anzahl(), modal);  // refused before any dialog
    EXPECT_EQ(frm.lstLayouts->Rows().Count(), 1);

    // posting a protected layout needs its password; a refusal stores nothing
    frm.edtName->setText("Anders");
    TestModal::Dann([](TQLNForm&) { return int(QDialog::Rejected); }, "TfrmEtikPasswort");
    frm.btnBuchenClick();
    EXPECT_FALSE(Nummern().contains(1016));
    // in service mode no password is asked
    TestMeldungen::Erwarte("wurde geändert", mrNein);
    frm.reject();
    TfrmEtikLayVerw service(true);
    EXPECT_TRUE(service.chkGeschuetzt->isEnabled());
    service.btnBuchenClick();
    EXPECT_EQ(Nummern().last(), 1016);
}

TEST_F(EtikLayVerwTest, DesignerAsksBeforeDeletingAndChecksItsSettings) {
    TfrmRptProperties d;
    d.Setze({50, 30}, {}, {Feld("Preis1", rftDaten, 1, 1, 20, 6), Feld("Bild1", rftBild, 30, 1, 10, 10)});
    // the panels of the selected field's type only, in their order
    auto gezeigt = [&] {
        QStringList l;
        for (const QString& p : TfrmRptProperties::PanelsVon(d.Modell().Feld(d.Modell().Auswahl()).FieldType))
            if (d.Panels.value(p.toLower())->isVisibleTo(&d)) l << p;
        return l;
    };
    EXPECT_EQ(gezeigt(), TfrmRptProperties::PanelsVon(rftDaten));
    EXPECT_FALSE(d.Panels.value("filename")->isVisibleTo(&d));
    EXPECT_FALSE(d.Panels.value("layout")->isVisibleTo(&d));
    // an edited left beyond the label gives way at once
    d.edtLeft->setValue(45);
    EXPECT_EQ(d.Modell().Feld(0).Left, 30);
    EXPECT_EQ(d.edtLeft->value(), 30);
    d.Modell().Waehle(1);
    EXPECT_TRUE(d.Panels.value("filename")->isVisibleTo(&d));
    EXPECT_FALSE(d.Panels.value("font")->isVisibleTo(&d));
    TestMeldungen::Erwarte("kann nicht gelesen werden");
    EXPECT_FALSE(d.BildWaehlen(TestOrdner() + "/fehlt.jpg"));
    EXPECT_TRUE(d.Modell().Feld(1).Bild.isEmpty());

    TestMeldungen::Erwarte("wirklich löschen", mrNein);
    d.btnLoeschenClick();
    EXPECT_EQ(d.Modell().Anzahl(), 2);
    TestMeldungen::Erwarte("wirklich löschen", mrJa);
    d.btnLoeschenClick();
    ASSERT_EQ(d.Modell().Anzahl(), 1);
    EXPECT_EQ(d.Modell().Auswahl(), 0);  // the first remaining field
    d.Modell().Waehle(-1);
    d.btnLoeschenClick();
    EXPECT_EQ(Nummern().last(), 1000);

    // settings: a grid of 0.5 mm is refused and the dialog stays; zoom 2 applies
    TestModal::Dann(
        [](TQLNForm& w) {
            auto& e = static_cast<TfrmEditConfig&>(w);
            e.edtGitter->setValue(0.5);
            EXPECT_FALSE(e.btnWeiterClick());
            e.edtGitter->setValue(2.5);
            e.rbZoom[1]->setChecked(true);
            return e.btnWeiterClick() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        },
        "TfrmEditConfig");
    d.btnEinstellungenClick();
    EXPECT_EQ(d.Modell().Einst().Zoom, 2);
    EXPECT_EQ(d.Modell().Einst().GitterMM, 2.5);
    EXPECT_EQ(d.Modell().Feld(0).Left, 30);  // nothing moved

    // no templates: "Weiter" of the chooser is off
    TestModal::Dann(
        [](TQLNForm& w) {
            auto& a = static_cast<TfrmFeldAuswahl&>(w);
            EXPECT_FALSE(a.btnWeiter->isEnabled());
            return int(QDialog::Rejected);
        },
        "TfrmFeldAuswahl");
    d.btnNeuClick();
    EXPECT_EQ(d.Modell().Anzahl(), 1);
}
