/*
 * Tests label printing end to end. Sample layouts for each paper type are printed to PDF, rendered
 * by pdftoppm to a 300 ppi grey picture, cut into label areas and read back with zbarimg. Muster
 * builds a layout with a text field and an EAN-13 barcode, and adds a CODE128 and an I25 barcode
 * when the label is at least 40 mm high. The tests expect exactly those barcodes. Other tests draw
 * a layout straight into a picture to check that ink falls inside the field rectangles only, and
 * that data a barcode kind cannot carry is refused.
 */
#include "EtikTestHilfe.h"
#include "host/Exception.h"
#include "labels/TEtikLayDruck.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

using namespace EtikTest;

namespace {
// Runs a tool from the system and returns its standard output.
QString Programm(const QString& name, const QStringList& argumente) {
    QProcess p;
    p.start(name, argumente);
    // Waits at most 60 seconds. A timeout fails the test, but whatever output was read is still
    // returned.
    EXPECT_TRUE(p.waitForFinished(60000)) << name.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page of the PDF as a picture of 300 ppi.
QImage Seite(const QString& pdf) {
    const QString png = pdf + QStringLiteral("-seite");
    // With -singlefile, pdftoppm writes the given name plus ".png" without a page number, which is
    // why the picture is opened under that name.
    Programm(QStringLiteral("pdftoppm"), {"-r", "300", "-png", "-singlefile", "-gray", pdf, png});
    QImage img(png + ".png");
    EXPECT_FALSE(img.isNull()) << pdf.toStdString();
    return img;
}

// The barcodes zbarimg finds in a part of the page (mm), sorted.
QStringList Barcodes(const QImage& seite, const QRectF& mm) {
    // Pixels per millimetre at 300 ppi, about 11.81, so a 10 mm wide part becomes about 118
    // pixels.
    const double f = 300 / 25.4;
    // toAlignedRect rounds outward to whole pixels, so the part never cuts off an edge of the
    // area.
    const QImage teil = seite.copy(QRectF(mm.left() * f, mm.top() * f, mm.width() * f, mm.height() * f).toAlignedRect());
    const QString datei = TestOrdner() + QStringLiteral("/teil.png");
    EXPECT_TRUE(teil.save(datei));
    // zbarimg prints one kind:data line per symbol. Sorting makes the comparison independent of
    // the order in which symbols were found.
    QStringList l = Programm(QStringLiteral("zbarimg"), {"-q", datei}).split(u'\n', Qt::SkipEmptyParts);
    l.sort();
    return l;
}

TEtikLayout Muster(int papiertyp) {
    TEtikLayout lay;
    // Layout numbers start at 1, so paper type 0 gives layout 1.
    lay.Nummer = papiertyp + 1;
    lay.Name = QStringLiteral("Muster %1").arg(papiertyp);
    lay.Papiertyp = papiertyp;
    lay.Breite = 80, lay.Hoehe = 50, lay.EtikAnz = 2, lay.GapHorz = 4;
    // Fields are sized from the label size EtikettGroesse reports for this paper type, not from
    // the width and height set above.
    const QSizeF g = TEtikLay::EtikettGroesse(lay);
    TLayDetail d{1, QStringLiteral("Etikett"), {}};
    TRPTFieldCollectionItem text = Feld(QStringLiteral("Text1"), rftText, 1, 0.5, g.width() - 2, 4);
    text.Caption = QStringLiteral("Preis");
    text.Font.Size = 7;
    // Barcodes are at most 40 mm wide and keep 1.5 mm from the left edge.
    TRPTFieldCollectionItem ean = Feld(QStringLiteral("EAN1"), rftBarcode, 1.5, 5, std::min(g.width() - 3, 40.0), 12);
    ean.Barcode = QStringLiteral("EAN13");
    ean.Example = QStringLiteral("4006381333931");
    d.Felder = {text, ean};
    // The extra barcodes sit 19 and 29 mm down, and the I25 field ends at 37 mm. They are added
    // only for labels at least 40 mm high.
    if (g.height() >= 40) {
        TRPTFieldCollectionItem c128 = Feld(QStringLiteral("Code1"), rftBarcode, 1.5, 19, std::min(g.width() - 3, 40.0), 8);
        c128.Barcode = QStringLiteral("CODE128");
        c128.Example = QStringLiteral("ETIK-0815");
        TRPTFieldCollectionItem i25 = Feld(QStringLiteral("Code2"), rftBarcode, 1.5, 29, std::min(g.width() - 3, 40.0), 8);
        i25.Barcode = QStringLiteral("I25");
        i25.Example = QStringLiteral("12345670");
        d.Felder << c128 << i25;
    }
    lay.Details = {d};
    return lay;
}
}  // namespace

// One sample sheet per paper type: every label carries its barcodes, and they read back.
TEST(EtikDruck, SampleSheetsOfEveryPaperTypeDecodeBackToTheirData) {
    // Missing tools fail the test rather than skip it.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("zbarimg").isEmpty())
        GTEST_FAIL() << "pdftoppm and zbarimg come with scripts/setup";
    for (int typ = 0; typ < TEtikLay::CAnzPapiertypen; ++typ) {
        const TEtikLayout lay = Muster(typ);
        const QString pdf = TestOrdner() + QStringLiteral("/muster%1.pdf").arg(typ);
        TEtikLayDruck::MusterPdf(lay, pdf);
        const QImage seite = Seite(pdf);
        const QSizeF blatt = TEtikLay::BlattGroesse(lay);
        // The page must match the sheet size within 2 pixels; a 210 mm wide sheet gives about 2480
        // pixels at 300 ppi.
        EXPECT_NEAR(seite.width(), blatt.width() * 300 / 25.4, 2) << typ;
        EXPECT_NEAR(seite.height(), blatt.height() * 300 / 25.4, 2) << typ;
        // The same 40 mm rule as in Muster decides which barcodes to expect.
        const bool drei = TEtikLay::EtikettGroesse(lay).height() >= 40;
        const QStringList erwartet = drei ? QStringList{"CODE-128:ETIK-0815", "EAN-13:4006381333931", "I2/5:12345670"}
                                          : QStringList{"EAN-13:4006381333931"};
        // every label of the sheet carries its own barcodes, each in the field's place
        const QList<QRectF> positionen = TEtikLay::EtikettPositionen(lay);
        // Each label position is cut out separately and must carry exactly the expected barcodes,
        // so a missing or shifted label fails at its position.
        for (const QRectF& pos : positionen)
            EXPECT_EQ(Barcodes(seite, pos), erwartet) << typ << " at " << pos.x() << "/" << pos.y();
        // The EAN field's rectangle is moved onto the last label and widened by 1 mm on each side.
        // It must show the EAN-13 alone, proving the field lands where it was designed.
        const QRectF ean = lay.Details[0].Felder[1].RechteckMM().translated(positionen.last().topLeft());
        EXPECT_EQ(Barcodes(seite, ean.adjusted(-1, -1, 1, 1)), QStringList{"EAN-13:4006381333931"}) << typ;
    }
    // continuous labels in landscape: the sheet turns, the labels with it
    TEtikLayout quer = Muster(elpEndlos);
    // Landscape on continuous paper turns the sheet, so the page ends up taller than wide.
    quer.Querformat = true;
    const QString pdf = TestOrdner() + QStringLiteral("/quer.pdf");
    TEtikLayDruck::MusterPdf(quer, pdf);
    const QImage seite = Seite(pdf);
    EXPECT_GT(seite.height(), seite.width());
    // A strip 50 mm wide and 164 mm high at the top left of the turned sheet must still yield all
    // three barcodes.
    EXPECT_EQ(Barcodes(seite, QRectF(0, 0, 50, 164)),
              (QStringList{"CODE-128:ETIK-0815", "EAN-13:4006381333931", "I2/5:12345670"}));
}

// The fields are drawn where they were designed: ink inside their rectangles, none elsewhere.
TEST(EtikDruck, FieldsAreDrawnWhereDesignedAndTurnedByTheirAngle) {
    TEtikLayout lay = Muster(elpEndlos);
    // With a single label, the picture below is the layout's 80 by 50 mm.
    lay.EtikAnz = 1;
    TRPTFieldCollectionItem gedreht = Feld(QStringLiteral("Hoch"), rftBarcode, 60, 2, 15, 45);
    gedreht.Barcode = QStringLiteral("EAN8");
    gedreht.Example = QStringLiteral("9638507");
    // Orientation 1 turns the barcode inside a tall, narrow field of 15 by 45 mm.
    gedreht.Orientation = 1;
    TRPTFieldCollectionItem bild = Feld(QStringLiteral("Bild1"), rftBild, 45, 40, 10, 8);
    bild.Bild = Pcx8(4, 4);
    lay.Details[0].Felder << gedreht << bild;
    // 10 pixels per millimetre is 254 ppi, matching the 10000 dots per metre set on the picture.
    const double pxmm = 10;  // 254 ppi
    QImage img(int(80 * pxmm), int(50 * pxmm), QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(10000), img.setDotsPerMeterY(10000);
    {
        QPainter p(&img);
        // Scaling lets ZeichneMuster draw in millimetres.
        p.scale(pxmm, pxmm);
        TEtikLayDruck::ZeichneMuster(p, lay);
    }
    auto tinte = [&](const QRectF& mm) {
        int n = 0;
        // The rectangle is truncated to whole pixels. QRect's right and bottom are inclusive, so
        // the loops cover the last column and row.
        const QRect r(int(mm.left() * pxmm), int(mm.top() * pxmm), int(mm.width() * pxmm), int(mm.height() * pxmm));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 128) ++n;
        return n;
    };
    QList<QRect> felder;
    for (const TRPTFieldCollectionItem& f : lay.Details[0].Felder) {
        // Each rectangle grows by 0.2 mm per side, 2 pixels here, to allow for smoothed edges.
        const QRectF mm = f.RechteckMM().adjusted(-0.2, -0.2, 0.2, 0.2);
        EXPECT_GT(tinte(mm), 0) << f.Name.toStdString();
        felder << QRect(int(mm.left() * pxmm), int(mm.top() * pxmm), int(mm.width() * pxmm), int(mm.height() * pxmm));
    }
    int ausserhalb = 0;
    // Any dark pixel outside every widened field rectangle counts as stray ink.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128 &&
                std::none_of(felder.begin(), felder.end(), [&](const QRect& r) { return r.contains(x, y); }))
                ++ausserhalb;
    EXPECT_EQ(ausserhalb, 0);
    // the turned EAN-8 reads back from the picture
    const QString png = TestOrdner() + QStringLiteral("/gedreht.png");
    ASSERT_TRUE(img.save(png));
    const QStringList l = Programm(QStringLiteral("zbarimg"), {"-q", png}).split(u'\n', Qt::SkipEmptyParts);
    // The seven digits given come back as eight, because the printed EAN-8 carries its check
    // digit.
    EXPECT_TRUE(l.contains("EAN-8:96385074")) << l.join(' ').toStdString();
}

TEST(EtikDruck, DataThatNoBarcodeOfTheKindCanCarryIsRefused) {
    QImage img(100, 100, QImage::Format_RGB32);
    QPainter p(&img);
    // Letters in an EAN-13, thirteen digits for an EAN-8, a letter in an I25 and an unknown kind
    // all throw. A web address in a QR code is accepted.
    EXPECT_THROW(TEtikLayDruck::ZeichneBarcode(p, QRectF(0, 0, 50, 20), "EAN13", "ABC"), Exception);
    EXPECT_THROW(TEtikLayDruck::ZeichneBarcode(p, QRectF(0, 0, 50, 20), "EAN8", "4006381333931"), Exception);
    EXPECT_THROW(TEtikLayDruck::ZeichneBarcode(p, QRectF(0, 0, 50, 20), "I25", "12A4"), Exception);
    EXPECT_THROW(TEtikLayDruck::ZeichneBarcode(p, QRectF(0, 0, 50, 20), "QUARK", "1"), Exception);
    EXPECT_NO_THROW(TEtikLayDruck::ZeichneBarcode(p, QRectF(0, 0, 50, 20), "QR", "https://beispiel.de"));
    // BarcodeText gives the readable name of a barcode kind.
    EXPECT_EQ(TEtikLayDruck::BarcodeText("I25"), "Interleaved 2 of 5");
}
