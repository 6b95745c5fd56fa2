/*
 * Tests the customer display settings window and the free functions behind it: defaults for a
 * computer with nothing stored, limits on display durations, which computers a post writes to,
 * media import, sequences, deletion rights, temporary files for opened media and the refusal of
 * oversized pictures. The fixture adds five computers to the fresh database of PaymentsTest. Als
 * replaces the session, so the window tests call it before constructing TZEV_KDKonfigFrm to open
 * the form as a given computer number and kind. A central computer of kind 1 gets three pages,
 * while a till of kind 3 gets two. Expected messages are read back through TestMeldungen.
 */
#include "PaymentsTestHilfe.h"
#include "host/TParameter.h"
#include "host/TQLNShell.h"
#include "host/TSimpleMask.h"
#include "host/managers/TZEV_MediMani.h"
#include "host/records/Tmaskfile.h"
#include "host/records/Trechnerfile.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_RechnerListView.h"
#include "payments/TZEV_KDKonfigFrm.h"
#include "testkit/TestFenster.h"
#include "testkit/TestUmgebung.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>

using namespace TZEV_KDKonfig;

namespace {
// Writes a real 40 by 30 PNG of one colour into the test directory and returns its path. This
// gives the picture tests decodable files whose content differs by colour.
QString Bild(const QString& name, const QColor& farbe) {
    const QString pfad = QDir(TestUmgebung::Verzeichnis()).filePath(name);
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(farbe);
    bild.save(pfad, "PNG");
    return pfad;
}
// The stored text, "<leer>" when nothing is stored.
QString Wert(int rnr, const QString& name) {
    // The mask is keyed by the computer number, so the value read is the one stored for that
    // computer alone.
    TSimpleMask m(CMaske, CProgrammteil);
    m.SetLocalKey(QString::number(rnr));
    // The "<leer>" default lets a test tell an entry that was never written apart from one written
    // as an empty string.
    return m.ReadLocalDef(name, QStringLiteral("<leer>"));
}
}  // namespace

// The fixture adds computers to the base fixture's clients and branches and lets a test switch the
// session to any of them.
class Kundenmonitor : public PaymentsTest {
protected:
    // Adds computer 1 of kind 1, tills 11 and 12 of kind 3, computer 13 of kind 4 and computer 20
    // of kind 5, all in branch 1 of client 1.
    void SetUp() override {
        PaymentsTest::SetUp();
        Trechnerfile r;
        r.OpenNew(-1);
        for (const auto& [nr, typ] : {std::pair{1, 1}, {11, 3}, {12, 3}, {13, 4}, {20, 5}}) {
            // The buffer is cleared for each record so that no field carries over from the
            // previous computer.
            r.ClearBuffer();
            r.Rnr.SetWert(nr);
            r.Name.SetWert(QStringLiteral("Rechner %1").arg(nr));
            r.RTyp.SetWert(typ);
            r.Filiale.SetWert(1);
            r.Mandant.SetWert(1);
            r.Write(wrdonInsert);
        }
    }
    // Only the computer id and kind of the standard session are changed. Form and manager calls
    // made afterwards act as that computer.
    static void Als(int rnr, TRTyp_Erw typ) {
        TQLNSitzungsDaten d = TestUmgebung::StandardSitzung();
        d.RId = rnr;
        d.RTyp = typ;
        TestUmgebung::SetzeSitzung(d);
    }
};

TEST_F(Kundenmonitor, DefaultsOfAComputerWithoutValues) {
    // Laden on a computer without stored values returns the built-in defaults checked below.
    const TZEV_KDEinstellungen e = Laden(11);
    EXPECT_EQ(e.FarbPrim, QColor(Qt::white));
    EXPECT_EQ(e.FarbSek, Buttonface());
    EXPECT_EQ(e.FarbSchrift, QColor(Qt::black));
    EXPECT_EQ(e.FarbLogoBa, Buttonface());
    EXPECT_EQ(e.MedDelay, "0");
    EXPECT_TRUE(e.SumHervor);
    EXPECT_TRUE(e.GroeAnz);
    EXPECT_FALSE(e.HersStattBez);
    EXPECT_EQ(e.VbMonitor, 0);
    EXPECT_TRUE(e.LogoKen1.isEmpty());

    // Opens the window as till 11. Its header shows "#11" and it lacks the computer page that a
    // central computer gets.
    Als(11, 3);
    TZEV_KDKonfigFrm frm;
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    EXPECT_EQ(frm.lblRechner->text(), "#11");
    // An index of -1 means that no logo id and no medium are preselected.
    EXPECT_EQ(frm.cbKennung1->currentIndex(), -1);
    EXPECT_EQ(frm.cbMedium->currentIndex(), -1);
    // The display time field starts with the default of 60 seconds.
    EXPECT_EQ(frm.edAnzeigedauer->text(), "60");
    EXPECT_EQ(frm.pcSeiten->count(), 2);  // no computer page on a till
}

TEST_F(Kundenmonitor, DisplayTimesStayWithinTheField) {
    // An own duration of 0 falls back to the text. An empty or non-numeric text then gives 60,
    // while "15" gives 15.
    EXPECT_EQ(DauerFuerAblage(0, ""), 60);
    EXPECT_EQ(DauerFuerAblage(0, "abc"), 60);
    EXPECT_EQ(DauerFuerAblage(0, "15"), 15);
    // An own non-zero duration wins over the text.
    EXPECT_EQ(DauerFuerAblage(7, "15"), 7);
    // Ten digits overflow a 32-bit int and are clamped to INT_MAX instead of being refused.
    EXPECT_EQ(DauerAusText("9999999999", "60"), 2147483647);  // ten digits, beyond 32 bits
    // Eleven digits, a word and a negative number are not read as durations, so the fallback text
    // is used. An empty fallback in turn gives 60.
    EXPECT_EQ(DauerAusText("12345678901", "45"), 45);          // eleven digits are no duration
    EXPECT_EQ(DauerAusText("zehn", "45"), 45);
    EXPECT_EQ(DauerAusText("-5", ""), 60);
    // VorgabeDauer clamps even fourteen digits to INT_MAX.
    EXPECT_EQ(VorgabeDauer("99999999999999"), 2147483647);
}

TEST_F(Kundenmonitor, CentralComputerWritesTickedTillsOnly) {
    Als(1, 1);
    TZEV_KDKonfigFrm frm;
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    // The central computer sees a third page that lists the computers it can configure.
    ASSERT_EQ(frm.pcSeiten->count(), 3);
    TZEV_RechnerListView& r = *frm.vtRechner;
    ASSERT_EQ(r.Rows().Count(), 3);  // kinds 3 and 4 only
    // Rows are ordered by number: 11, 12, 13.
    EXPECT_EQ(r.Rows().Row(2).Text(TZEV_RechnerListView::CNummer), "13");

    // Nothing is ticked yet. The post must stop with CKeinRechner, write no mask record and no own
    // KUNDDISP parameter, and leave the window open.
    frm.chkKundDisp->setChecked(true);
    frm.edLogoName->setText("Sommer");
    frm.Buchen();
    EXPECT_EQ(TestMeldungen::Texte().last(), CKeinRechner);
    EXPECT_EQ(PaymentsTest::Anzahl(Tmaskfile()), 0);
    EXPECT_FALSE(TParameter::HatEigenenWert(QStringLiteral("KUNDDISP"), 11));
    EXPECT_TRUE(frm.isVisible());

    // Ticking is done on the row's Check field directly.
    r.Rows().Row(0).Check = Qt::Checked;  // 11
    r.Rows().Row(2).Check = Qt::Checked;  // 13
    frm.Buchen();
    QCoreApplication::processEvents();
    // The dialog is accepted once at least one computer was ticked.
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    for (int rnr : {11, 13}) {
        // Each ticked computer gets the logo name and the display switch.
        EXPECT_EQ(Laden(rnr).LogoName, "Sommer");
        EXPECT_TRUE(TParameter::BooleanParamRead(QStringLiteral("KUNDDISP"), rnr));
        // Fields the user never chose, here the logo id and the medium, are left out of the store
        // rather than written as empty values.
        EXPECT_EQ(Wert(rnr, "LOGOKEN1"), "<leer>");  // not chosen: not written
        EXPECT_EQ(Wert(rnr, "MEDIENID"), "<leer>");
    }
    // Computer 12 was not ticked and keeps its empty logo name and its lack of an own parameter.
    EXPECT_EQ(Laden(12).LogoName, "");
    EXPECT_FALSE(TParameter::HatEigenenWert(QStringLiteral("KUNDDISP"), 12));
}

TEST_F(Kundenmonitor, TillWritesItsOwnSettings) {
    QString fehler;
    // For kind 3 the ticks are ignored and only the till itself, 11, is written, without an error
    // text.
    EXPECT_EQ(BuchenZiele(3, 11, {}, fehler), QList<int>{11});
    EXPECT_TRUE(fehler.isEmpty());
    // For kind 7 on computer 99 the ticked list decides. The zero and the duplicate 12 are dropped
    // and 99 is not added, which leaves {12}.
    EXPECT_EQ(BuchenZiele(7, 99, {12, 0, 12}, fehler), QList<int>{12});

    // Opens as computer 12 of kind 4 with no computers ticked. The post writes only 12's own
    // settings.
    Als(12, 4);
    TZEV_KDKonfigFrm frm;
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    frm.cbKennung1->setCurrentText("BELI");
    frm.edMedDelay->setText("1a");  // not digits: no delay
    frm.Buchen();
    EXPECT_EQ(Laden(12).LogoKen1, "BELI");
    // A delay text that is not all digits is stored as "0".
    EXPECT_EQ(Laden(12).MedDelay, "0");
    // Till 11 is untouched by the post made from 12.
    EXPECT_EQ(Laden(11).LogoKen1, "");
}

// Pictures: a file that cannot be read is named and the others are stored;
// a sequence of two pictures keeps their order and times.
TEST_F(Kundenmonitor, PicturesAndASequenceOfTwo) {
    // Runs as the central computer.
    Als(1, 1);
    const QString rot = Bild("rot.png", Qt::red);
    const QString blau = Bild("blau.png", Qt::blue);
    // This file starts with the PNG signature but holds no image, so it passes as a PNG by name
    // and header yet cannot be decoded.
    const QString kaputt = QDir(TestUmgebung::Verzeichnis()).filePath("kaputt.png");
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x89PNG\r\n\x1a\n kein Bild");
    f.close();

    TZEV_KDKonfigFrm frm;
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    // All three files are passed in one call. The single message names only the unreadable file,
    // and the other two are stored and offered in the medium combo.
    frm.MedienHinzufuegen({rot, kaputt, blau});
    EXPECT_EQ(TestMeldungen::Texte(), QStringList{"Dateityp wird derzeit nicht unterstützt: kaputt.png"});
    ASSERT_EQ(frm.Medien().size(), 2);
    EXPECT_EQ(frm.cbMedium->count(), 2);

    // With no sequence name set, the name check comes before the check for an empty sequence.
    frm.AbfolgeSpeichern();
    EXPECT_EQ(TestMeldungen::Texte().last(), "Bitte definieren Sie eine Bezeichnung der Medienabfolge");
    // The surrounding spaces are trimmed, since the stored sequence is later named "Sommer".
    frm.edAbfolgeName->setText("  Sommer  ");
    frm.AbfolgeSpeichern();
    EXPECT_EQ(TestMeldungen::Texte().last(), "Bitte definieren Sie eine gültige Medienabfolge");

    // With the default duration field empty, appended elements with an own duration of 0 get 60.
    frm.edAnzeigedauer->clear();
    // Appends the first two media rows in order. The stored sequence keeps this order.
    for (int i = 0; i < 2; ++i) frm.AbfolgeAnhaengen(frm.vtMedien->Rows().Row(i));
    TVTQLNVRList& a = *frm.vtAbfolge;
    ASSERT_EQ(a.Rows().Count(), 2);
    EXPECT_EQ(a.Rows().Row(0).Cells[TZEV_KDKonfigFrm::CDauer].toInt(), 60);  // own 0, empty default
    // A ten-digit duration entered into a cell is accepted and clamped to INT_MAX, just as
    // DauerAusText does it.
    EXPECT_TRUE(a.SetzeZelle(&a.Rows().Row(1), TZEV_KDKonfigFrm::CDauer, "9999999999"));
    EXPECT_EQ(a.Rows().Row(1).Cells[TZEV_KDKonfigFrm::CDauer].toInt(), 2147483647);
    frm.AbfolgeSpeichern();
    // The sequence is stored as a third medium and placed first in Medien().
    ASSERT_EQ(frm.Medien().size(), 3);
    const TZEV_Medium& abfolge = frm.Medien().first();
    EXPECT_EQ(abfolge.Name, "Sommer");
    EXPECT_EQ(abfolge.Typ, CMedienTypAbfolge);
    const QList<TZEV_MediumElement> el = TZEV_MediMani().Medium_Laden(abfolge.Id);
    ASSERT_EQ(el.size(), 2);
    // The sequence now takes index 0, so the first picture appended is found at index 1.
    EXPECT_EQ(el[0].Id, frm.Medien()[1].Id);
    EXPECT_EQ(el[1].Dauer, 2147483647);

    // deleting a picture takes it out of the sequences too
    TestMeldungen::Erwarte("Wollen Sie dieses Medium löschen: ", mrJa);
    // Deleting the picture also removes its element from the stored sequence and from the sequence
    // view, leaving one element in each.
    frm.MediumLoeschen(&frm.vtMedien->Rows().Row(1));
    EXPECT_EQ(TZEV_MediMani().Medium_Laden(abfolge.Id).size(), 1);
    EXPECT_EQ(frm.vtAbfolge->Rows().Count(), 1);
}

TEST_F(Kundenmonitor, ForeignMediumNotDeletableOnATill) {
    // Kind 1 and kind 4 may delete a medium whose first pair value is another computer. Kind 3 may
    // delete it only when that value is its own number, 11.
    EXPECT_TRUE(DarfLoeschen(1, 1, {11, 5}));
    EXPECT_TRUE(DarfLoeschen(4, 13, {11, 5}));
    EXPECT_TRUE(DarfLoeschen(3, 11, {11, 5}));
    EXPECT_FALSE(DarfLoeschen(3, 11, {12, 5}));

    Als(12, 3);
    TZEV_Medium m;
    m.Name = "fremd.png";
    Als(11, 3);
    // The medium is saved while the session is till 11.
    TZEV_MediMani().Medium_Speichern(m);  // created on till 11
    // The window then opens as till 12, which did not create the only medium.
    Als(12, 3);
    TZEV_KDKonfigFrm frm;
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    frm.MediumLoeschen(&frm.vtMedien->Rows().Row(0));
    // The deletion is refused with CNurEigeneMedien, and the medium is still stored.
    EXPECT_EQ(TestMeldungen::Texte().last(), CNurEigeneMedien);
    EXPECT_EQ(TZEV_MediMani().Medium_AlleLaden().size(), 1);
}

// Opening a picture writes a file of our own name, never one made of the
// stored name, and the window removes it when it closes.
TEST_F(Kundenmonitor, OpenedMediaGoToOwnTemporaryFilesThatAreRemoved) {
    QStringList geoeffnet;
    // Replaces the shell opener with a recorder that reports success. Opening a medium then only
    // collects the file paths and starts no program.
    TQLNShell::Install([&](const QString& d) {
        geoeffnet << d;
        return true;
    });
    TZEV_Medium m;
    // The stored name contains parent directory steps. The opened file must still land in the temp
    // directory under a name of the window's own.
    m.Name = "../../boese.png";
    m.Inhalt = "inhalt";
    TZEV_MediMani().Medium_Speichern(m);
    {
        TZEV_KDKonfigFrm frm;
        ASSERT_TRUE(TestFenster::Aktiviere(frm));
        frm.MediumOeffnen(&frm.vtMedien->Rows().Row(0));
        // Opening the same medium twice must produce two distinct files.
        frm.MediumOeffnen(&frm.vtMedien->Rows().Row(0));
        ASSERT_EQ(geoeffnet.size(), 2);
        EXPECT_NE(geoeffnet[0], geoeffnet[1]);
        for (const QString& d : geoeffnet) {
            EXPECT_TRUE(QFileInfo(d).fileName().startsWith("kdmedium-")) << d.toStdString();
            EXPECT_TRUE(d.endsWith(".png"));
            // The file lies directly in QDir::tempPath(), whatever the stored name says.
            EXPECT_EQ(QFileInfo(d).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
            QFile f(d);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "inhalt");
        }
    }
    // Once the window has closed, every file it wrote is gone.
    for (const QString& d : geoeffnet) EXPECT_FALSE(QFile::exists(d));
    // Installs an empty handler so the recorder, which captures this test's local list, is not
    // called later.
    TQLNShell::Install({});
}

TEST_F(Kundenmonitor, TemporaryNameSkipsTakenNamesAndUnsafeExtensions) {
    const QString dir = TestUmgebung::Verzeichnis();
    // z is the running counter that TempDateiAnlegen advances. It is shared across the three calls
    // below.
    int z = 0;
    // The name for counter 0 is already taken, so the first call skips it and gives 000001.
    QFile belegt(QDir(dir).filePath("kdmedium-7-000000.png"));
    ASSERT_TRUE(belegt.open(QIODevice::WriteOnly));
    belegt.close();
    const QString d = TempDateiAnlegen(dir, "7", CMedienTypBild, "x.png", "a", z);
    EXPECT_EQ(QFileInfo(d).fileName(), "kdmedium-7-000001.png");
    // The counter keeps rising across calls (000002). The extension comes from the stored name
    // even for a sequence.
    EXPECT_EQ(QFileInfo(TempDateiAnlegen(dir, "7", CMedienTypAbfolge, "film.mp4", "a", z)).fileName(),
              "kdmedium-7-000002.mp4");
    // The text after the last dot of this name holds path separators, so no extension is added at
    // all.
    EXPECT_EQ(QFileInfo(TempDateiAnlegen(dir, "7", CMedienTypAbfolge, "a.p/../x", "a", z)).fileName(),
              "kdmedium-7-000003");
}

// Builds a valid 1 by 1 PNG in memory and then overwrites only its header's width and height
// fields, so the file claims a size its data does not have.
TEST_F(Kundenmonitor, OversizedPictureIsRefusedBeforeDecoding) {
    // a header that claims 20000 x 20000 pixels
    QImage klein(1, 1, QImage::Format_RGB32);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    klein.save(&b, "PNG");
    png[16] = 0; png[17] = 0; png[18] = char(0x4E); png[19] = char(0x20);
    png[20] = 0; png[21] = 0; png[22] = char(0x4E); png[23] = char(0x20);
    const QString pfad = QDir(TestUmgebung::Verzeichnis()).filePath("riesig.png");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png);
    f.close();
    QByteArray aus;
    QString fehler;
    // BildLaden refuses the file, names it in the error text and leaves the output buffer empty.
    EXPECT_FALSE(BildLaden(pfad, aus, fehler));
    EXPECT_TRUE(fehler.contains("riesig.png"));
    EXPECT_TRUE(aus.isEmpty());
}
