/*
 * Checks the label layout manager. The static geometry helpers run without a database; the TEST_F
 * cases open one for each test and cover creating, changing, saving, reloading, copying,
 * importing, exporting and deleting layouts, the checks of TestData, passwords, templates and the
 * automatic export. Most cases write through one TEtikLayMani and read back through a second one,
 * so the comparison is with what was stored, not with the first object's memory. Dialogs and
 * messages are answered in advance with TestModal and TestMeldungen, before the call that shows
 * them.
 */
#include "EtikTestHilfe.h"
#include "host/Exception.h"
#include "labels/TEtikAutoExport.h"
#include "labels/TEtikLayDatei.h"
#include "labels/TfrmEtikPasswort.h"

#include <QFileInfo>
#include <QLineEdit>

#include <QDir>
#include <QFile>

using namespace EtikTest;

TEST(EtikLayGeometrie, NumbersSurfaceAndCorrections) {
    // NummerText pads to three digits, the form of key the tests pass to LoadLayout and
    // LayoutLoeschen.
    EXPECT_EQ(TEtikLay::NummerText(7), "007");
    EXPECT_EQ(TEtikLay::NummerText(123), "123");
    // 100 mm at 96 ppi: round(377.95) = 378 pixels, zoom 2
    EXPECT_EQ(TEtikLay::MM_2_Pixel(100, 96, 2), 756);
    // The way back: 756 / 2 = 378 pixels, and 378 × 25.4 / 96 = 100.0125 mm, so the rounding of
    // the forward step shows as about 0.01 mm.
    EXPECT_NEAR(TEtikLay::Pixel_2_MM(756, 96, 2), 100.01, 0.01);
    // Zero pixels give exactly zero.
    EXPECT_EQ(TEtikLay::Pixel_2_MM(0, 96, 2), 0);
    // left 90 with width 20 on 100 mm goes back to 80; width edited instead gives 10
    EXPECT_EQ(TEtikLay::KorrigiereStart(90, 20, 100), 80);
    EXPECT_EQ(TEtikLay::KorrigiereLaenge(90, 20, 100), 10);
    // A width of 120 can never fit 100, so the start stops at 0 rather than going negative.
    EXPECT_EQ(TEtikLay::KorrigiereStart(10, 120, 100), 0);
    EXPECT_EQ(TEtikLay::KorrigiereStart(10, 20, 100), 10);
}

TEST(EtikLayGeometrie, SheetsHoldTheirLabelsInsideA4) {
    // Every paper type in turn: each label rectangle must lie on its sheet, and no label may
    // overlap the one before it.
    for (int typ = 0; typ < TEtikLay::CAnzPapiertypen; ++typ) {
        TEtikLayout lay;
        lay.Papiertyp = typ;
        lay.Breite = 60, lay.Hoehe = 30, lay.EtikAnz = 3, lay.GapHorz = 5;
        const QSizeF blatt = TEtikLay::BlattGroesse(lay);
        const QList<QRectF> pos = TEtikLay::EtikettPositionen(lay);
        ASSERT_FALSE(pos.isEmpty()) << typ;
        // The 1e-6 margin lets rectangles that touch the sheet's edge pass despite floating
        // rounding.
        for (const QRectF& r : pos) EXPECT_TRUE(QRectF(QPointF(), blatt).adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(r)) << typ;
        // Only neighbours in list order are compared, not every pair.
        for (int i = 1; i < pos.size(); ++i) EXPECT_FALSE(pos[i].intersects(pos[i - 1])) << typ;
    }
    TEtikLayout a;
    a.Papiertyp = elpA4_6x13;
    // The grid names give the counts: 6 × 13 = 78, 3 × 7 = 21, 4 × 9 = 36.
    EXPECT_EQ(TEtikLay::EtikettPositionen(a).size(), 78);
    a.Papiertyp = elpA4_3x7;
    EXPECT_EQ(TEtikLay::EtikettPositionen(a).size(), 21);
    a.Papiertyp = elpA4_4x9;
    EXPECT_EQ(TEtikLay::EtikettPositionen(a).size(), 36);
    // With the default paper type the sheet is the labels side by side, with one gap between each
    // two: 2 × 50 + 3 = 103 wide and one label, 30, high.
    TEtikLayout endlos;
    endlos.Breite = 50, endlos.Hoehe = 30, endlos.EtikAnz = 2, endlos.GapHorz = 3;
    EXPECT_EQ(TEtikLay::BlattGroesse(endlos), QSizeF(103, 30));
    EXPECT_EQ(TEtikLay::PapierTexte().value(4), "A4 Anzahl: 3x7");
    // Paper type 7 throws, and the file import refuses the same number.
    EXPECT_THROW(TEtikLay::Papier(7), Exception);
}

TEST_F(EtikTestDB, CreateChangeSaveAndReloadALayout) {
    TEtikLayMani m;
    EXPECT_TRUE(m.GetLayoutEmpty());
    // The name is trimmed, and the first layout in an empty database gets number 1.
    const int nr = m.CreateNewLayout(QStringLiteral("  Schuhe  "), false, elpA4Schuh);
    EXPECT_EQ(nr, 1);
    EXPECT_FALSE(m.GetLayoutEmpty());
    EXPECT_EQ(m.GetLayoutName(), "Schuhe");
    EXPECT_EQ(m.GetLayoutWidth(), 70);  // the paper type's label
    // elpA4Schuh gives two details, and the second is named ZUSATZ.
    ASSERT_EQ(m.GetLayout().size(), 2);
    EXPECT_EQ(m.GetLayout()[1].Name, "ZUSATZ");
    EXPECT_EQ(m.GetTemplatesCount(), 2);
    EXPECT_EQ(m.GetTemplatesItems(0).Felder.first().Name, "Text");
    // A layout that has just been created counts as unchanged.
    EXPECT_FALSE(m.HasChanged());

    // GetLayout gives a reference: the field goes straight into the current layout's first detail,
    // and HasChanged sees it.
    m.GetLayout()[0].Felder << Feld(QStringLiteral("Preis1"), rftDaten, 1, 1, 20, 5);
    m.SetLayoutName(QStringLiteral("Schuhe neu"));
    EXPECT_TRUE(m.HasChanged());
    // IgnoreChange goes back to the state last held and drops both the new field and the new name.
    m.IgnoreChange();
    EXPECT_FALSE(m.HasChanged());
    EXPECT_EQ(m.GetLayoutName(), "Schuhe");

    // The field is added again because IgnoreChange removed it.
    m.GetLayout()[0].Felder << Feld(QStringLiteral("Preis1"), rftDaten, 1, 1, 20, 5);
    // The save below runs only on a layout that TestData has passed.
    ASSERT_EQ(m.TestData(false), TEtikLayMani::CTestOK);
    m.SaveLayout();
    EXPECT_FALSE(m.HasChanged());

    TEtikLayMani n;
    n.LoadLayouts();
    ASSERT_EQ(n.GetCount(), 1);
    EXPECT_EQ(n.GetNr(0), 1);
    EXPECT_EQ(n.GetName(0), "Schuhe");
    n.LoadLayout(QStringLiteral("001"));
    // The whole layout, details and fields included, must equal what was saved.
    EXPECT_EQ(n.Layout(), m.Layout());
    EXPECT_THROW(n.LoadLayout(QStringLiteral("002")), Exception);

    // a copy keeps fields and paper type, never the protection
    m.SetLayoutGeschuetzt(true);
    m.SetLayoutPasswort(QStringLiteral("geheim"));
    // With copy true, the fields and the paper type come from the loaded layout, so the elpEndlos
    // passed here has no effect; the copy takes the next number, 2.
    const int kopie = m.CreateNewLayout(QStringLiteral("Kopie"), true, elpEndlos);
    EXPECT_EQ(kopie, 2);
    EXPECT_EQ(m.GetLayoutPapiertyp(), elpA4Schuh);
    EXPECT_FALSE(m.GetLayoutGeschuetzt());
    EXPECT_EQ(m.GetLayout()[0].Felder.size(), 1);
}

TEST_F(EtikTestDB, TestDataNamesTheFirstFault) {
    TEtikLayMani m;
    // The later call leaves "Endlos", number 2, as the current layout.
    m.CreateNewLayout(QStringLiteral("Schuhe"), false, elpA4Sport);
    m.CreateNewLayout(QStringLiteral("Endlos"), false, elpEndlos);
    EXPECT_EQ(m.TestData(false), TEtikLayMani::CTestOK);
    m.SetLayoutName(QStringLiteral("  "));
    // A blank name counts as missing even with true.
    EXPECT_EQ(m.TestData(true), TEtikLayMani::CTestNameFehlt);
    m.SetLayoutName(QStringLiteral("SCHUHE"));  // another layout's name in other letter case
    // Names are compared with those of the other layouts regardless of letter case.
    EXPECT_EQ(m.TestData(false), TEtikLayMani::CTestNameDoppelt);
    // Passing true skips the duplicate-name check only; the size and count checks below still run
    // with it.
    EXPECT_EQ(m.TestData(true), TEtikLayMani::CTestOK);
    m.SetLayoutWidth(0);
    // With the name in order, a width of 0 is reported as CTestBreite.
    EXPECT_EQ(m.TestData(true), TEtikLayMani::CTestBreite);
    m.SetLayoutWidth(50);
    m.SetLayoutHeight(10000);
    EXPECT_EQ(m.TestData(true), TEtikLayMani::CTestHoehe);
    m.SetLayoutHeight(30);
    m.SetLayoutEtikAnz(10);
    // 10 and 0 are both refused as the label count.
    EXPECT_EQ(m.TestData(true), TEtikLayMani::CTestAnzahl);
    m.SetLayoutEtikAnz(0);
    EXPECT_EQ(m.TestData(true), TEtikLayMani::CTestAnzahl);
    // a fixed paper type does not look at the editable size
    m.LoadLayout(QStringLiteral("001"));
    m.SetLayoutWidth(0);
    // Its name matches only itself, so the duplicate check passes as well.
    EXPECT_EQ(m.TestData(false), TEtikLayMani::CTestOK);
}

TEST_F(EtikTestDB, PasswordIsCheckedAgainstASaltedHashOnly) {
    TEtikLayMani m;
    m.CreateNewLayout(QStringLiteral("Geschützt"), false, elpEndlos);
    EXPECT_FALSE(m.PasswortPruefen(QString()));  // protected without password: no one
    m.SetLayoutGeschuetzt(true);
    m.SetLayoutPasswort(QStringLiteral("Etikett!"));
    // The clear text never appears in the stored hash string.
    EXPECT_FALSE(m.Layout().PasswortHash.contains("Etikett"));
    m.SaveLayout();
    TEtikLayMani n;
    n.LoadLayout(QStringLiteral("001"));
    EXPECT_TRUE(n.GetLayoutGeschuetzt());
    EXPECT_TRUE(n.PasswortPruefen(QStringLiteral("Etikett!")));
    // The comparison is case-sensitive.
    EXPECT_FALSE(n.PasswortPruefen(QStringLiteral("etikett!")));
}

TEST_F(EtikTestDB, ImportNeverOverwritesAndExportKeepsTheExtension) {
    TEtikLayMani m;
    m.CreateNewLayout(QStringLiteral("Vorhanden"), false, elpEndlos);
    const TEtikLayout vorhanden = m.Layout();

    TEtikLayout fremd = AlleFeldarten();
    fremd.Nummer = 1;  // the number of the existing layout
    const QString datei = TestOrdner() + QStringLiteral("/fremd");
    TEtikLayDatei::SchreibeDatei(datei, fremd);
    // SchreibeDatei appended .lay to the name, so the import needs the full file name.
    const int nr = m.ImportLayout(datei + QStringLiteral(".lay"));
    // A number that is taken is not overwritten: the import gets the next free one, 2, and layout
    // 1 stays as it was.
    EXPECT_EQ(nr, 2);
    TEtikLayMani n;
    n.LoadLayout(QStringLiteral("001"));
    EXPECT_EQ(n.Layout(), vorhanden);
    n.LoadLayout(QStringLiteral("002"));
    fremd.Nummer = 2;
    // Apart from its number, the imported layout keeps everything, protection and hash included.
    EXPECT_EQ(n.Layout(), fremd);
    // a free number is kept
    fremd.Nummer = 40;
    TEtikLayDatei::SchreibeDatei(datei, fremd);
    EXPECT_EQ(m.ImportLayout(datei + QStringLiteral(".lay")), 40);
    // New layouts continue after the highest number, so this one is 41, not 3.
    EXPECT_EQ(m.CreateNewLayout(QStringLiteral("Danach"), false, elpEndlos), 41);

    // The export path has no extension, and the file appears with .lay added.
    n.ExportLayout(TestOrdner() + QStringLiteral("/export"));
    EXPECT_TRUE(QFile::exists(TestOrdner() + QStringLiteral("/export.lay")));
    // A folder that does not exist makes both export and import throw.
    EXPECT_THROW(n.ExportLayout(QStringLiteral("/gibt/es/nicht/x.lay")), Exception);
    EXPECT_THROW(m.ImportLayout(QStringLiteral("/gibt/es/nicht/x.lay")), Exception);
}

TEST_F(EtikTestDB, DeleteRemovesOnlyTheNamedLayout) {
    TEtikLayMani m;
    m.CreateNewLayout(QStringLiteral("Eins"), false, elpEndlos);
    m.CreateNewLayout(QStringLiteral("Zwei"), false, elpEndlos);
    // Deleting the loaded layout leaves the manager with no current layout.
    m.LayoutLoeschen(QStringLiteral("002"));
    EXPECT_TRUE(m.GetLayoutEmpty());
    m.LoadLayouts();
    ASSERT_EQ(m.GetCount(), 1);
    EXPECT_EQ(m.GetName(0), "Eins");
    // A number that was already deleted, a key that is not a number and a blank new name each
    // throw.
    EXPECT_THROW(m.LayoutLoeschen(QStringLiteral("002")), Exception);
    EXPECT_THROW(m.LayoutLoeschen(QStringLiteral("abc")), Exception);
    EXPECT_THROW(m.CreateNewLayout(QStringLiteral("   "), false, elpEndlos), Exception);
    // a layout the file cannot carry is not stored
    m.LoadLayout(QStringLiteral("001"));
    // A Left of -1 fails the same checks as the file format, so SaveLayout throws.
    m.GetLayout()[0].Felder << Feld(QStringLiteral("Minus"), rftText, -1, 0, 5, 5);
    try {
        m.SaveLayout();
        ADD_FAILURE() << "stored";
    } catch (const Exception& e) {
        // The message names the detail and the field, both counted from 1, and then the property.
        EXPECT_TRUE(e.Message().startsWith("Das Layout kann so nicht gespeichert werden. Detail 1, Feld 1: „Links“"))
            << e.Message().toStdString();
    }
    TEtikLayMani n;
    n.LoadLayout(QStringLiteral("001"));
    // The failed save stored nothing, so layout 1 still has no fields.
    EXPECT_TRUE(n.GetLayout()[0].Felder.isEmpty());
}

TEST_F(EtikTestDB, TemplatesOfOwnLayoutsAndTheirCheck) {
    TEtikLayMani m;
    m.CreateNewLayout(QStringLiteral("Fremd"), false, elpEndlos);
    // Marked as not own and saved, this layout is left out of the template check.
    m.SetLayoutEigen(false);
    m.SaveLayout();
    EXPECT_TRUE(m.TestOwnLayoutsOK());  // no own layout
    m.CreateNewLayout(QStringLiteral("Eigen"), false, elpA4_3x7);
    // New layouts are own unless this is changed.
    EXPECT_TRUE(m.GetLayoutEigen());
    m.GetLayout()[0].Felder << Feld(QStringLiteral("Text1"), rftText, 1, 1, 30, 5);
    m.SaveLayout();
    EXPECT_FALSE(m.TestOwnLayoutsOK());  // no template yet
    // ReportErzeugen writes the current layout's template as a PDF and as a .lay copy, both under
    // VorlageDatei for its number.
    m.ReportErzeugen();
    EXPECT_TRUE(QFile::exists(TEtikLayMani::VorlageDatei(2, QStringLiteral("pdf"))));
    EXPECT_EQ(TEtikLayDatei::LeseDatei(TEtikLayMani::VorlageDatei(2, QStringLiteral("lay"))), m.Layout());
    EXPECT_TRUE(m.TestOwnLayoutsOK());
    // Once the renamed layout is saved, the template no longer matches, so the check compares the
    // template with the stored layout and not only whether the files exist.
    m.SetLayoutName(QStringLiteral("Eigen geändert"));
    m.SaveLayout();
    EXPECT_FALSE(m.TestOwnLayoutsOK());  // the template is out of date
}

TEST_F(EtikTestDB, AutomaticExportRunsForOwnLayoutsAndWithTestOnlyWhenNeeded) {
    // A switch may start with - or / and may be in any letter case, but "-Exporte" is not
    // "EXPORT", so the second list fails.
    EXPECT_TRUE(TEtikAutoExport::IstAutoExport({"-auto", "/EXPORT"}));
    EXPECT_FALSE(TEtikAutoExport::IstAutoExport({"-AUTO", "-Exporte"}));
    // HatSchalter finds a single switch by name, ignoring case, and also accepts /.
    EXPECT_TRUE(TEtikAutoExport::HatSchalter({"x", "/test"}, "TEST"));

    TEtikLayMani m;
    m.CreateNewLayout(QStringLiteral("Eigen"), false, elpEndlos);
    m.CreateNewLayout(QStringLiteral("Zweites"), false, elpA4_4x9);
    TEtikLayout fremd = AlleFeldarten();
    TEtikLayDatei::SchreibeDatei(TestOrdner() + "/fremd.lay", fremd);
    const int importiert = m.ImportLayout(TestOrdner() + "/fremd.lay");
    // Lauf(false) exports each own layout and returns the count, 2, because the imported layout is
    // not own.
    EXPECT_EQ(TEtikAutoExport::Lauf(false), 2);
    EXPECT_TRUE(QFile::exists(TEtikLayMani::VorlageDatei(1, "pdf")));
    EXPECT_FALSE(QFile::exists(TEtikLayMani::VorlageDatei(importiert, "lay")));  // not an own layout
    // with TEST and everything in order nothing is written
    const QDateTime vorher = QFileInfo(TEtikLayMani::VorlageDatei(1, "lay")).lastModified();
    // A missing PDF alone does not count as out of date: the run with TEST goes by the .lay
    // template.
    QFile::remove(TEtikLayMani::VorlageDatei(2, "pdf"));
    EXPECT_EQ(TEtikAutoExport::Lauf(true), 0);
    EXPECT_FALSE(QFile::exists(TEtikLayMani::VorlageDatei(2, "pdf")));
    // The .lay of layout 1 keeps its time, so nothing was rewritten.
    EXPECT_EQ(QFileInfo(TEtikLayMani::VorlageDatei(1, "lay")).lastModified(), vorher);
    // a template out of date makes the run with TEST export again
    QFile::remove(TEtikLayMani::VorlageDatei(2, "lay"));
    // With a .lay template gone, the run exports again, returns 2, and brings back the PDF of
    // layout 2 too.
    EXPECT_EQ(TEtikAutoExport::Lauf(true), 2);
    EXPECT_TRUE(QFile::exists(TEtikLayMani::VorlageDatei(2, "pdf")));
}

TEST_F(EtikTestDB, ProtectedLayoutAsksItsPasswordOnceAndAFailureChangesNothing) {
    TEtikLayMani m;
    m.CreateNewLayout(QStringLiteral("Geschützt"), false, elpEndlos);
    m.SetLayoutGeschuetzt(true);
    m.SetLayoutPasswort(QStringLiteral("Etikett"));
    m.SaveLayout();
    m.SetLayoutName(QStringLiteral("Ungebucht"));

    // false is normal mode, where a protected layout asks for its password; true is the service
    // mode used below.
    TEtikLaySchutz schutz(false);
    // Queues the answer for the next password dialog: the given text in edtPasswort and the given
    // dialog result.
    auto eingabe = [](const char* passwort, int ergebnis) {
        TestModal::Dann(
            [=](TQLNForm& w) {
                w.findChild<QLineEdit*>("edtPasswort")->setText(QString::fromUtf8(passwort));
                return ergebnis;
            },
            "TfrmEtikPasswort");
    };
    eingabe("falsch", QDialog::Accepted);
    TestMeldungen::Erwarte("Passwort ist falsch");
    // A wrong password is refused after its message, even though the dialog was accepted.
    EXPECT_FALSE(schutz.SpeichernErlaubt(m));
    EXPECT_EQ(m.GetLayoutName(), "Ungebucht");  // the change stays
    eingabe("Etikett", QDialog::Rejected);
    // The right password is still refused when the dialog is cancelled.
    EXPECT_FALSE(schutz.SpeichernErlaubt(m));
    eingabe("Etikett", QDialog::Accepted);
    EXPECT_TRUE(schutz.SpeichernErlaubt(m));
    // Counts the dialogs shown so far, so the next call can be shown to ask none.
    const int dialoge = TestModal::Anzahl();
    EXPECT_TRUE(schutz.SpeichernErlaubt(m));  // once per loaded layout
    EXPECT_EQ(TestModal::Anzahl(), dialoge);
    // Vergessen drops the remembered permission, so the next call asks again.
    schutz.Vergessen();
    eingabe("Etikett", QDialog::Accepted);
    EXPECT_TRUE(schutz.SpeichernErlaubt(m));
    EXPECT_TRUE(TEtikLaySchutz(true).SpeichernErlaubt(m));  // service mode
    // Only one dialog has been added since the count, the one after Vergessen; service mode asked
    // none.
    EXPECT_EQ(TestModal::Anzahl(), dialoge + 1);
}
