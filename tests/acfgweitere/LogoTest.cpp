// The logo of the tax-free form (112): size in centimetres, file import with
// limits, and what "&Buchen" writes.
#include "ACfgWeitereTest.h"
#include "acfg/weitere/TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm.h"
#include "host/TSimpleMask.h"
#include "host/records/Tlogofile.h"
#include "host/ui/TQLNBildschirm.h"
#include "host/ui/Tlogoanzeige.h"
#include "testkit/TestUmgebung.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <tuple>

namespace G = TZEV_PlanetLogoGroesse;
using Frm = TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm;

namespace {
// Fixture for the logo form: each test runs with 254 pixels per inch. TearDown resets that setting
// and clears the file chooser, so no later test inherits this resolution or a scripted file
// choice.
class LogoTest : public ACfgWeitereTest {
protected:
    void SetUp() override {
        ACfgWeitereTest::SetUp();
        TQLNBildschirm::SetPixelProZoll(254);  // 100 pixels per centimetre
    }
    void TearDown() override {
        TQLNBildschirm::SetPixelProZoll(0);
        Tlogoanzeige::SetDateiwahl({});
        ACfgWeitereTest::TearDown();
    }
    // Sizes the form before FormShow, so checks that depend on its width, such as the centred
    // preview, work from known dimensions.
    static std::unique_ptr<Frm> Oeffne() {
        auto frm = std::make_unique<Frm>();
        frm->resize(700, 500);
        frm->FormShow();
        return frm;
    }
    // Mask keys of the logo settings. Global reads with "-" as the default, so "-" in a check
    // means that no global value was written.
    static TSimpleMask Maske() { return TSimpleMask("ACFGTAXF", "PLANET", "THDLOGO"); }
    static QString Global(const char* name) { return Maske().ReadGlobalDef(name, "-"); }
    // The stored logo: its computer, running number and picture; none when nothing is stored.
    static std::optional<std::tuple<int, double, QImage>> Gespeichert() {
        Tlogofile f;
        f.Open(254, -1);
        if (!f.Get_first()) return std::nullopt;
        EXPECT_EQ(f.Kennung1.GetWert() + f.Kennung2.GetWert() + f.LogoName.GetWert(), "TAXFREEPLANETPLANET");
        EXPECT_EQ(f.FilRech.GetWert(), 0);
        return std::tuple{f.RNr.GetWert(), f.LfdNr.GetWert(), QImage::fromData(f.Bild.GetWert())};
    }
    // Writes the given bytes to a file in the test directory and returns its path. A failure to
    // open the file fails the test but still returns the path.
    static QString Datei(const char* name, const QByteArray& inhalt) {
        const QString pfad = TestUmgebung::Verzeichnis() + "/" + name;
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    // Encodes a solid picture of the given size as PNG bytes in memory, so imports can be tested
    // with exact pixel sizes.
    static QByteArray Png(int breite, int hoehe) {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        bild.save(&b, "PNG");
        return png;
    }
};
}  // namespace

// Conversions go through inches. 10.5 cm / 2.54 × 254 = 1050 px, and 150 px / 254 × 2.54 = 1.5 cm.
// Text shows two decimals with a comma and is read with either separator. Empty, negative,
// overflowing, multi-comma and unit-suffixed input are refused.
TEST(LogoGroesse, CentimetresPixelsAndTheDecimalComma) {
    EXPECT_EQ(G::Pixel(10.5, 254), 1050);
    EXPECT_EQ(G::Pixel(2.549, 96), 96);  // truncated: 96.34
    EXPECT_DOUBLE_EQ(G::Cm(150, 254), 1.5);
    EXPECT_EQ(G::CmText(4.5), "4,50");
    EXPECT_EQ(G::CmAusText(" 10,50 "), 10.5);
    EXPECT_EQ(G::CmAusText("10.5"), 10.5);
    for (const char* falsch : {"", "abc", "1,2,3", "-1", "1e999", "4,5cm"}) EXPECT_FALSE(G::CmAusText(falsch)) << falsch;
}

TEST_F(LogoTest, BuchenWithoutAChangeWritesNothing) {
    auto frm = Oeffne();
    EXPECT_EQ(frm->windowTitle(), "Logo Planet");
    EXPECT_EQ(frm->edtBreite->text(), "0,00");
    EXPECT_TRUE(frm->Logo->Picture().isNull());
    // Nothing entered and no picture loaded: the form closes with result 1 but writes neither a
    // size nor a logo record.
    frm->btnBuchenClick();
    EXPECT_EQ(frm->result(), 1);
    EXPECT_EQ(Global("BREITE"), "-");
    EXPECT_FALSE(Gespeichert());
    // Reopened with a size: the unchanged size is not written again.
    Maske().WriteGlobal("BREITE", "4.5");
    Maske().WriteGlobal("HOEHE", "2");
    frm = Oeffne();
    EXPECT_EQ(frm->edtBreite->text(), "4,50");
    // At 100 pixels per centimetre, a width of 4.5 cm gives a preview 450 pixels wide.
    EXPECT_EQ(frm->Logo->imgBild->width(), 450);
    // The preview is centred horizontally within the logo widget.
    EXPECT_EQ(frm->Logo->imgBild->x(), (frm->Logo->width() - 450) / 2);
    frm->edtHoehe->setText("2,0");
    frm->btnBuchenClick();
    EXPECT_EQ(frm->result(), 1);
    // "2,0" equals the stored 2, and the global value still reads "2".
    EXPECT_EQ(Global("HOEHE"), "2");
}

// A global size containing a zero is not used, so both fields come from the local values. The
// unreadable local height "kaputt" is shown as 0,00.
TEST_F(LogoTest, AGlobalSizeWithAZeroShowsTheLocalValues) {
    Maske().WriteGlobal("BREITE", "0");
    Maske().WriteGlobal("HOEHE", "3");
    Maske().WriteLocal("BREITE", "5.5");
    Maske().WriteLocal("HOEHE", "kaputt");
    auto frm = Oeffne();
    EXPECT_EQ(frm->edtBreite->text(), "5,50");
    EXPECT_EQ(frm->edtHoehe->text(), "0,00");
    EXPECT_EQ(frm->Logo->imgBild->height(), 0);
    frm->edtHoehe->setText("x");  // unreadable: the preview has no height
    EXPECT_EQ(frm->Logo->imgBild->height(), 0);
    EXPECT_EQ(frm->Logo->imgBild->y(), 0);
    frm->btnBuchenClick();  // a size that is no number is refused, nothing written
    // The refusal is shown as a message and the form stays open (result 0), so the old global
    // height survives.
    EXPECT_EQ(TestMeldungen::Texte().value(0), "Bitte geben Sie die Höhe in cm als Zahl an (zum Beispiel 4,50).");
    EXPECT_EQ(frm->result(), 0);
    EXPECT_EQ(Global("HOEHE"), "3");
    frm->edtHoehe->setText("10,5");
    frm->btnBuchenClick();
    // On a successful posting both sizes go to the global values in dot notation, including the
    // width taken over from the local value.
    EXPECT_EQ(Global("BREITE"), "5.5");
    EXPECT_EQ(Global("HOEHE"), "10.5");
    EXPECT_EQ(Oeffne()->edtHoehe->text(), "10,50");
}

TEST_F(LogoTest, ImportedLogoSetsTheSizeAndIsStoredInOnePosting) {
    auto frm = Oeffne();
    // Eight header bytes followed by 64 filler bytes, which the import must refuse as unreadable.
    const QString kaputt = Datei("kaputt.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x'));
    // 4100 pixels wide: refused as too large, with the pixel size named in the message.
    const QString riesig = Datei("riesig.png", Png(4100, 2));
    const QString gut = Datei("gut.png", Png(300, 150));
    // The three refusals (unreadable, too large, missing file) each show one message and leave
    // picture, change flag and size untouched.
    for (const QString& pfad : QStringList{kaputt, riesig, TestUmgebung::Verzeichnis() + "/fehlt.png"}) {
        Tlogoanzeige::SetDateiwahl([&](QWidget*) { return pfad; });
        frm->btnLogoLadenClick();
    }
    ASSERT_EQ(TestMeldungen::Texte().size(), 3);
    EXPECT_TRUE(TestMeldungen::Texte().value(0).startsWith("Das Logo wurde nicht übernommen."));
    EXPECT_TRUE(TestMeldungen::Texte().value(1).contains("4100 × 2 Pixeln zu groß"));
    EXPECT_TRUE(frm->Logo->Picture().isNull());
    EXPECT_FALSE(frm->Logo->Changed());
    EXPECT_EQ(frm->edtBreite->text(), "0,00");  // refused imports change no size

    Tlogoanzeige::SetDateiwahl([&](QWidget*) { return gut; });
    frm->btnLogoLadenClick();
    // The size follows the picture: 300 × 150 pixels at 100 pixels per centimetre gives 3,00 ×
    // 1,50 cm.
    EXPECT_EQ(frm->edtBreite->text(), "3,00");
    EXPECT_EQ(frm->edtHoehe->text(), "1,50");
    EXPECT_EQ(frm->Logo->imgBild->size(), QSize(300, 150));
    frm->btnBuchenClick();
    EXPECT_EQ(frm->result(), 1);
    const auto logo = Gespeichert();
    ASSERT_TRUE(logo);
    // The record is stored under this computer's id, with a positive running number.
    EXPECT_EQ(std::get<0>(*logo), TQLNProgramm::GetRId());
    EXPECT_GT(std::get<1>(*logo), 0);
    EXPECT_EQ(std::get<2>(*logo).size(), QSize(300, 150));
    // A whole-number size is written without decimals.
    EXPECT_EQ(Global("BREITE"), "3");

    // Reopened: the logo is there and unchanged, so nothing is written again.
    frm = Oeffne();
    EXPECT_EQ(frm->Logo->Picture().size(), QSize(300, 150));
    EXPECT_FALSE(frm->Logo->Changed());
    frm->btnBuchenClick();
    // An unchanged running number shows that the second Buchen posted no new record.
    EXPECT_EQ(std::get<1>(*Gespeichert()), std::get<1>(*logo));
}
