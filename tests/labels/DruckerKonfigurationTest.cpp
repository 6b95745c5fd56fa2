/*
 * Tests the per-computer printer assignment in TZEV_DruckerZuordnung and the configuration window
 * built on it. An assignment maps printer types to device names for one computer number. Named
 * templates hold such maps apart from any computer and can be applied to several computers at
 * once. The fixture fills the demo database, maps the printer types by name, and lists the
 * registered computers other than number 1, the own computer in these tests. The window tests
 * answer message boxes and modal dialogs ahead of time, and the last test sends a label sample
 * sheet to the assigned PDF device.
 */
#include "EtikTestHilfe.h"
#include "host/Exception.h"
#include "host/TRVRTab.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TZEV_RechnerAuswahlView.h"
#include "labels/TEtikLayDruck.h"
#include "labels/TZEV_DruckerCfgFrm.h"
#include "host/ui/TQLNDruckerWahl.h"

#include <QFile>
#include <QPrinter>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace Z = TZEV_DruckerZuordnung;

namespace {
class DruckerTest : public EtikTestDB {
protected:
    // The base setup runs before the demo data is filled in; the type map and computer list below
    // read from that data.
    void SetUp() override {
        EtikTestDB::SetUp();
        TDemoDatenbank::Fuelle();
        for (const TZEV_DruckerTyp& t : Z::DruckerTypen()) Typ.insert(t.Bezeichnung, t.Id);
        const TRVRTab tab;
        // Computer 1 is left out, so tests can copy onto computers other than the source.
        for (int i = 0; i < tab.GetUmfangCount(); ++i)
            if (tab.GetUmfang(i).RNr != 1) Andere << tab.GetUmfang(i).RNr;
    }
    QMap<QString, TIntPair> Typ;
    QList<int> Andere;  // registered computers but 1
};
}  // namespace

TEST_F(DruckerTest, AssignmentIsStoredPerComputerAndCopiedToOthers) {
    ASSERT_TRUE(Typ.contains("Etikettendrucker"));
    ASSERT_GE(Andere.size(), 2);
    const int a = Andere[0], b = Andere[1];
    Z::Zuordnung z{{Typ["Etikettendrucker"], Z::CPdfDrucker}, {Typ["Bondrucker"], QStringLiteral("Kasse-Bon")}};
    Z::Schreibe(1, z);
    EXPECT_EQ(Z::Lese(1), z);
    EXPECT_TRUE(Z::Lese(a).isEmpty());
    // Computer a gets a different map, so the copy below shows that copying replaces rather than
    // merges.
    Z::Schreibe(a, {{Typ["Listendrucker"], QStringLiteral("Laser")}});

    Z::Kopiere(1, {a, b});
    EXPECT_EQ(Z::Lese(a), z);  // replaced, the list printer is gone
    EXPECT_EQ(Z::Lese(b), z);
    // an empty printer is no assignment; the rest is replaced
    Z::Schreibe(1, {{Typ["Etikettendrucker"], QString()}});
    EXPECT_TRUE(Z::Lese(1).isEmpty());
    // Computer a keeps the map it was copied earlier; writing computer 1 does not reach it.
    EXPECT_EQ(Z::Lese(a), z);
    // unknown computers are refused before anything is written
    EXPECT_THROW(Z::Kopiere(a, {b, 9999}), Exception);
    EXPECT_THROW(Z::Schreibe(9999, z), Exception);
    // b still holds its copy, so the refused calls wrote nothing, not even to the known computer.
    EXPECT_EQ(Z::Lese(b), z);
    EXPECT_TRUE(Z::Geraete().contains(Z::CPdfDrucker));
}

TEST_F(DruckerTest, TemplatesAreNamedAndAppliedToComputers) {
    const int a = Andere[0];
    const Z::Zuordnung z{{Typ["Listendrucker"], Z::CPdfDrucker}};
    // Blank names, 31-character names and empty maps are each refused.
    EXPECT_THROW(Z::SchreibeVorlage(QStringLiteral("  "), z), Exception);
    EXPECT_THROW(Z::SchreibeVorlage(QString(31, u'x'), z), Exception);
    EXPECT_THROW(Z::SchreibeVorlage(QStringLiteral("Leer"), {}), Exception);
    Z::SchreibeVorlage(QStringLiteral("Filiale"), z);
    EXPECT_EQ(Z::Vorlagen(), QStringList{"Filiale"});
    EXPECT_TRUE(Z::Lese(0).isEmpty());  // a template is no computer
    // A template can be applied to computer 1 as well as to others.
    Z::WendeVorlageAn(QStringLiteral("Filiale"), {1, a});
    EXPECT_EQ(Z::Lese(1), z);
    EXPECT_EQ(Z::Lese(a), z);
    EXPECT_THROW(Z::WendeVorlageAn(QStringLiteral("Gibtsnicht"), {a}), Exception);
    Z::LoescheVorlage(QStringLiteral("Filiale"));
    EXPECT_TRUE(Z::Vorlagen().isEmpty());
    EXPECT_EQ(Z::Lese(a), z);  // what was applied stays
}

TEST_F(DruckerTest, StandardWindowAssignsAPdfPrinterOnTheOwnComputer) {
    // Standard mode shows only the own computer, so the target box and the copy button are absent.
    TZEV_DruckerCfgFrm frm(ddmStandard);
    EXPECT_EQ(frm.windowTitle().left(20), "Druckerkonfiguration");
    EXPECT_GE(frm.minimumWidth(), 630);
    TZEV_DruckerdefinitionFrame& f = *frm.Frame();
    bool geschlossen = false;
    // Records when the dialog finishes, to tell a close apart from a window that was kept.
    QObject::connect(&frm, &QDialog::finished, [&] { geschlossen = true; });
    EXPECT_FALSE(f.cbxZiel);
    EXPECT_FALSE(f.btnKopieren);
    EXPECT_TRUE(f.lblRechner->text().startsWith("1 - "));
    // One table row per printer type known to the fixture.
    EXPECT_EQ(f.tblZuordnung->rowCount(), Typ.size());
    EXPECT_FALSE(f.btnBuchen->isEnabled());
    // SetzeDrucker reports whether the type and device were found; the change then enables
    // posting.
    ASSERT_TRUE(f.SetzeDrucker("Etikettendrucker", Z::CPdfDrucker));
    EXPECT_TRUE(f.btnBuchen->isEnabled());

    // Esc with an unposted change asks; No keeps the window and the input
    TestMeldungen::Erwarte("nicht gebucht", mrNein);
    frm.btnAbbrechenClick();
    EXPECT_FALSE(geschlossen);
    EXPECT_TRUE(f.Geaendert());

    // Posting writes computer 1's map and clears the changed flag, so the next cancel closes
    // without asking.
    EXPECT_TRUE(f.btnBuchenClick());
    EXPECT_EQ(Z::Lese(1).value(Typ["Etikettendrucker"]), Z::CPdfDrucker);
    EXPECT_FALSE(f.Geaendert());
    frm.btnAbbrechenClick();  // nothing unposted: closes without a question
    EXPECT_TRUE(geschlossen);

    // a printer this computer does not know stays as it was
    Z::Schreibe(1, {{Typ["Bondrucker"], QStringLiteral("Weg")}});
    TZEV_DruckerCfgFrm wieder(ddmStandard);
    // The loaded input equals the stored map and counts as unchanged, so merely opening the window
    // writes nothing.
    EXPECT_EQ(wieder.Frame()->Eingabe(), Z::Lese(1));
    EXPECT_FALSE(wieder.Frame()->Geaendert());
}

TEST_F(DruckerTest, ExtendedWindowCopiesAndKeepsTemplates) {
    const int a = Andere[0];
    TZEV_DruckerCfgFrm frm(ddmErweitert);
    TZEV_DruckerdefinitionFrame& f = *frm.Frame();
    ASSERT_TRUE(f.cbxZiel);
    // The target box starts on the own computer.
    EXPECT_EQ(f.cbxZiel->currentData().toInt(), 1);
    ASSERT_TRUE(f.SetzeDrucker("Listendrucker", Z::CPdfDrucker));
    EXPECT_FALSE(f.btnKopieren->isEnabled());  // post first
    ASSERT_TRUE(f.btnBuchenClick());
    EXPECT_TRUE(f.btnKopieren->isEnabled());

    // copying through the computer selection
    TestModal::Dann(
        [&](TQLNForm& w) {
            auto* auswahl = w.findChild<TZEV_RechnerAuswahlView*>();
            EXPECT_FALSE(auswahl->Angeboten().contains(1));  // not onto itself
            auswahl->SelRNr_Set({a});
            return int(QDialog::Accepted);
        },
        "TfrmDruckerRechnerWahl");
    // The message naming one computer is expected before the copy runs.
    TestMeldungen::Erwarte("auf 1 Rechner kopiert");
    // The empty argument leaves the choice to the computer selection dialog answered above.
    EXPECT_TRUE(f.btnKopierenClick({}));
    EXPECT_EQ(Z::Lese(a), Z::Lese(1));

    // switching with an unposted change: No keeps the computer and the input
    ASSERT_TRUE(f.SetzeDrucker("Bondrucker", Z::CPdfDrucker));
    TestMeldungen::Erwarte("nicht gebucht", mrNein);
    // Choosing computer a with an unposted change asks first; answering No puts the box back on
    // computer 1.
    f.cbxZiel->setCurrentIndex(f.cbxZiel->findData(a));
    EXPECT_EQ(f.AktuellerRechner(), 1);
    EXPECT_EQ(f.cbxZiel->currentData().toInt(), 1);
    EXPECT_TRUE(f.Geaendert());

    // Saving a template takes the unposted input, including the receipt printer just set.
    EXPECT_TRUE(f.btnVorlageSpeichernClick(QStringLiteral("Kassen")));
    EXPECT_EQ(f.AktuelleVorlage(), "Kassen");
    EXPECT_EQ(Z::LeseVorlage("Kassen").value(Typ["Bondrucker"]), Z::CPdfDrucker);
    EXPECT_GE(f.cbxZiel->findText("Vorlage: Kassen"), 0);
    EXPECT_TRUE(f.btnVorlageAnwendenClick({a}));
    EXPECT_EQ(Z::Lese(a), Z::LeseVorlage("Kassen"));
    TestMeldungen::Erwarte("gelöscht werden", mrJa);
    // Deletion is confirmed with Yes. It empties the template list and leaves the target on
    // computer 1.
    EXPECT_TRUE(f.btnVorlageLoeschenClick());
    EXPECT_TRUE(Z::Vorlagen().isEmpty());
    EXPECT_EQ(f.AktuellerRechner(), 1);
}

// The sample sheet goes to the label printer assigned to the own computer.
TEST_F(DruckerTest, SampleSheetGoesToTheAssignedLabelPrinter) {
    TEtikLayout lay = EtikTest::AlleFeldarten();
    lay.Nummer = 7;
    // Only the label printer is assigned, so the receipt printer's lookup returns an empty name.
    Z::Schreibe(1, {{Typ["Etikettendrucker"], Z::CPdfDrucker}});
    EXPECT_EQ(Z::DruckerFuer(1, "Etikettendrucker"), Z::CPdfDrucker);
    EXPECT_EQ(Z::DruckerFuer(1, "Bondrucker"), "");
    const QString pdf = EtikTest::TestOrdner() + "/probe.pdf";
    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    QString vorgeschlagen;
    // The installed callback records the format and suggested file name the printer was prepared
    // with, then redirects the output into the test folder.
    TQLNDruckerWahl::Installiere([&](QPrinter& p, QWidget*) {
        format = p.outputFormat();
        vorgeschlagen = p.outputFileName();
        p.setOutputFileName(pdf);
        return true;
    });
    EXPECT_TRUE(TEtikLayDruck::Drucke(lay, nullptr));
    EXPECT_EQ(format, QPrinter::PdfFormat);
    // The suggested name pads the layout number to three digits: 7 gives 007.
    EXPECT_EQ(vorgeschlagen, "Etikettenlayout 007.pdf");
    EXPECT_TRUE(QFile::exists(pdf));
    // A callback that returns false makes Drucke return false.
    TQLNDruckerWahl::Installiere([](QPrinter&, QWidget*) { return false; });
    EXPECT_FALSE(TEtikLayDruck::Drucke(lay, nullptr));
    // Clears the callback, so later tests do not use this one.
    TQLNDruckerWahl::Installiere({});
}
