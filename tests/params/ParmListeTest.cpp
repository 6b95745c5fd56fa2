// The parameter lists: which rows, the list window with its captions, the
// dialog started from a row, and printing.

#include "ParmTest.h"
#include "host/TParameter.h"
#include "host/TQLN_Parm_Katalog.h"
#include "host/ui/TQLNDruckerWahl.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_VirtualTreePrinter.h"
#include "params/TXKParmConfigurator.h"
#include "params/TXKParmListe.h"
#include "params/TfrmXKParmEdt.h"
#include "params/TfrmXkParm.h"
#include "testkit/TestFenster.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"
#include "testkit/TestUmgebung.h"

#include <QCheckBox>
#include <QFile>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>

namespace {
class ParmListe : public ParmTest {
protected:
    // Collects the ids in list order, so one equality check covers both which parameters are
    // listed and their order.
    static QStringList Kennungen(const QList<TXKParmListItem>& items) {
        QStringList out;
        for (const TXKParmListItem& i : items) out << i.Kennung;
        return out;
    }
    // The rows of a list window as "id=value", in display order.
    static QStringList Zeilen(TfrmXkParm& f, const TXKParmConfigurator& c) {
        QStringList out;
        // Reads the id and value cells through the configurator's own column indexes FParmKennInd
        // and FParmInhInd, so the text matches whatever layout the window was built with.
        for (const TVRRow* r : f.vriParm->VisibleRows()) out << r->Text(c.FParmKennInd) + "=" + r->Text(c.FParmInhInd);
        return out;
    }
};
}  // namespace

TEST_F(ParmListe, EveryParameterOnceWithItsFirstGroupAndValue) {
    // Stores "J" for KBTEST so that the first item's Inhalt shows a stored value, while ANZAHL,
    // which is left unwritten, shows its default.
    TParameter::StringParamWrite("KBTEST", "J", 1);
    // An empty menu name with C_RTypen_Alle takes every group for every computer type, which is
    // why KBTEST meets two groups here.
    const std::unique_ptr<TQLN_Parm_Menu> alle = TQLN_Parm_Katalog::Menu_Create({}, C_RTypen_Alle);
    int schritte = 0;
    const QList<TXKParmListItem> items = TXKParmListe::Lies(*alle, [&] { ++schritte; });
    // KBTEST stands in KASSE and ARTIKEL: once, from KASSE. DUMMY is left out.
    EXPECT_EQ(Kennungen(items), QStringList({"KBTEST", "NURZENT", "MITKASSE", "ANZAHL", "SYSWEIT", "MODUS", "SCHUTZ",
                                             "ZAHLLIST", "FIBUTEST", "CRMTEST"}));
    // The callback runs once per returned item, so the step count equals the list size: ten here.
    EXPECT_EQ(schritte, items.size());
    EXPECT_EQ(items[0].GruppenKennung, "KASSE");
    EXPECT_EQ(items[0].GruppenName, "Kasse");
    EXPECT_EQ(items[0].Inhalt, "J");
    EXPECT_EQ(items[0].Kurzhilfe, "Schließt ohne Zählung ab.");
    // Index 3 is ANZAHL in the expected order above, and nothing wrote it, so "10" is its default.
    EXPECT_EQ(items[3].Inhalt, "10");  // the default

    // A group's own menu and the internal one are their own group.
    const QList<TXKParmListItem> intern = TXKParmListe::Lies(*TQLN_Parm_Katalog::Menu_Create("DUMMY", C_RTypen_Alle));
    ASSERT_EQ(intern.size(), 1);
    EXPECT_EQ(intern[0].GruppenKennung, "DUMMY");
    // On a till the list offers only till parameters.
    AufRechner(11, 3);
    const QList<TXKParmListItem> kasse = TXKParmListe::Lies(
        *TQLN_Parm_Katalog::Menu_Create(TXKParmConfigurator::MenuName("KASSE"), TXKParmConfigurator::ListenRTypen()));
    EXPECT_EQ(Kennungen(kasse), QStringList({"KBTEST", "MITKASSE", "ANZAHL"}));
}

TEST_F(ParmListe, ListWindowChangesARowThroughItsDialog) {
    // Both handlers are registered before Execute, because the edit dialog opens while this window
    // is still modal; each handler's return value becomes the result of its form.
    TestModal::Dann([&](TQLNForm& f) {
        auto& liste = static_cast<TfrmXkParm&>(f);
        EXPECT_TRUE(TestFenster::Aktiviere(liste));
        EXPECT_TRUE(liste.Gefuellt());
        EXPECT_EQ(liste.QLNFormName(), "frmUebALLPARMLIST");
        EXPECT_EQ(liste.windowTitle(), "Liste aller Benutzerparameter - Testgruppe");
        // The fill progress bar must be hidden once Gefuellt reports the list as complete.
        EXPECT_FALSE(liste.prbFuellen->isVisible());
        EXPECT_TRUE(liste.btnAendern->isEnabled());
        // Sorted by caption: "Anzahl" first, "Zahl aus Liste" last.
        const QStringList zeilen = Zeilen(liste, Conf());
        EXPECT_EQ(zeilen.size(), 10);
        EXPECT_EQ(zeilen.first(), "ANZAHL=10");
        EXPECT_EQ(zeilen.last(), "ZAHLLIST=5");
        // The first row in caption order, ANZAHL, starts out selected.
        EXPECT_EQ(liste.vriParm->SelectedRows().first()->Text(Conf().FParmKennInd), "ANZAHL");
        // Enter on "Kassenbericht ohne Zählung" opens its dialog.
        for (TVRRow* r : liste.vriParm->VisibleRows())
            if (r->Text(Conf().FParmKennInd) == "KBTEST") liste.vriParm->SelectRow(r);
        // Enter on the selected KBTEST row opens TfrmXKParmEdt, which the second handler below
        // serves; the row must already show "J" when control returns here.
        QTest::keyClick(liste.vriParm, Qt::Key_Return);
        EXPECT_TRUE(Zeilen(liste, Conf()).contains("KBTEST=J"));
        QTest::keyClick(&liste, Qt::Key_Escape);
        return liste.result();
    }, "TfrmXkParm");
    TestModal::Dann([&](TQLNForm& f) {
        auto& dlg = static_cast<TfrmXKParmEdt&>(f);
        EXPECT_TRUE(TestFenster::Aktiviere(dlg));
        EXPECT_EQ(dlg.QLNFormName(), "frmParmEdt_KBTEST");
        EXPECT_EQ(dlg.windowTitle(), "Kassenbericht ohne Zählung - Testgruppe");
        EXPECT_EQ(dlg.Daten().FParmGroupKennung, "KASSE");
        auto* c = qobject_cast<QCheckBox*>(dlg.FEditor);
        // The checkbox starts unchecked, so checking it and pressing F5 stores the change that the
        // list row and the final read both show as "J".
        EXPECT_TRUE(c && !c->isChecked());
        c->setChecked(true);
        QTest::keyClick(&dlg, Qt::Key_F5);
        // Waits zero milliseconds so that events queued by F5 run before the result is read.
        QTest::qWait(0);
        return dlg.result();
    }, "TfrmXKParmEdt");
    EXPECT_TRUE(Conf().Execute("ALLPARMLIST"));
    EXPECT_EQ(TParameter::StringParamRead("KBTEST", 1), "J");
}

TEST_F(ParmListe, CaptionsWithoutCompanyGroupUnderSwitchF) {
    // Under "/f" the captions drop the " - Testgruppe" suffix seen in the list window test.
    TXKParmConfigurator::SetArgumente(QStringList({"/f"}));
    TestModal::Dann([&](TQLNForm& f) {
        EXPECT_EQ(f.windowTitle(), "Kasse");
        EXPECT_EQ(f.QLNFormName(), "frmUebPARM_KASSE");
        return 0;
    }, "TfrmXkParm");
    EXPECT_TRUE(Conf().Execute("PARM_KASSE"));
    // After Execute the configurator holds the group id from "PARM_KASSE" in FKurzname.
    EXPECT_EQ(Conf().FKurzname, "KASSE");
    // Built directly rather than shown modally, so its title is checked without a handler.
    TfrmXKParmEdt dlg(&Conf(), "ANZAHL", "Anzahl", "KASSE");
    EXPECT_EQ(dlg.windowTitle(), "Anzahl");
    TestModal::Dann([&](TQLNForm& f) { EXPECT_EQ(f.windowTitle(), "Interne Systemparameter"); return 0; });
    EXPECT_TRUE(Conf().Execute("INTPARMLIST"));
    // A group the catalogue does not know is told, not opened.
    TestMeldungen::Erwarte("GIBTSNICHT");
    EXPECT_FALSE(Conf().Execute("PARM_GIBTSNICHT"));
}

TEST_F(ParmListe, PrintsTheShownListToAPdf) {
    const QString pdf = TestUmgebung::Verzeichnis() + "/parameter.pdf";
    // The replacement chooser sets PDF output to a known file and returns true, so printing
    // proceeds without a printer dialog.
    TQLNDruckerWahl::Installiere([&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    TestModal::Dann([&](TQLNForm& f) {
        auto& liste = static_cast<TfrmXkParm&>(f);
        TestFenster::Aktiviere(liste);
        liste.btnDruckenClick();
        return 0;
    }, "TfrmXkParm");
    Conf().Execute("PARM_ARTIKEL");
    // Installs an empty chooser once printing is done, so later tests do not write into this PDF.
    TQLNDruckerWahl::Installiere({});
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    // One page: one page object besides the page tree.
    EXPECT_EQ(inhalt.count("/Type /Page") - inhalt.count("/Type /Pages"), 1);
}

TEST_F(ParmListe, PrinterBreaksLongListsIntoPages) {
    TVTQLNVRList grid;
    grid.AddColumn("Bezeichnung", 200);
    // The middle column is added with false; its cells carry text that names it as never printed.
    grid.AddColumn("Versteckt", 100, false);
    grid.AddColumn("Wert", 100);
    for (int i = 0; i < 200; ++i) grid.Rows().AddRow({QString("Zeile %1").arg(i), "nie gedruckt", QString::number(i)});
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(TestUmgebung::Verzeichnis() + "/lang.pdf");
    TZEV_VirtualTreePrinter drucker(grid);
    drucker.SetTitel("Probe");
    // Bounds rather than an exact count: 200 rows cannot fit on one or two pages, while the exact
    // number follows from row height and page size at HighResolution.
    drucker.SetOptionen(CVTPrintSeitenbreite);
    const int seiten = drucker.Drucke(p);
    EXPECT_GE(seiten, 3);
    EXPECT_LE(seiten, 8);
}
