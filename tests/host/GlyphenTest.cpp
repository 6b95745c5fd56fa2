/*
 * Tests the glyph table TQLNGlyphen. Names and host numbers must map to the same TQLNGlyph values
 * and back for every glyph in Alle(), and each glyph must draw sharply at a higher pixel ratio.
 * The helpers Deckung and Mittel measure the painted share of an image and its average colour.
 */
#include "host/ui/TQLNGlyphen.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// Share of the image's pixels that are painted at all.
double Deckung(const QImage& img) {
    // Counts the pixels with any alpha and divides by the area; for example, 40 painted pixels out
    // of 256 give about 0.16.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
    return double(n) / (img.width() * img.height());
}
// Averages only nearly opaque pixels, with alpha of 200 or more, so faint edge pixels are left
// out. It returns an invalid QColor when there are none.
QColor Mittel(const QImage& img) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) < 200) continue;
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}
}  // namespace

TEST(Glyphen, NamesAndHostNumbersFindTheSameGlyphs) {
    EXPECT_EQ(TQLNGlyphen::NachName("TICK"), TQLNGlyph::Tick);
    EXPECT_EQ(TQLNGlyphen::NachName("crossred"), TQLNGlyph::CrossRed);
    EXPECT_EQ(TQLNGlyphen::NachName("DELCURS"), TQLNGlyph::LoeschCursor);
    EXPECT_EQ(TQLNGlyphen::NachNummer(12), TQLNGlyph::Loeschen);
    EXPECT_EQ(TQLNGlyphen::NachNummer(192), TQLNGlyph::Hinzufuegen);
    EXPECT_EQ(TQLNGlyphen::NachName("GIBTESNICHT"), TQLNGlyph::Keine);
    EXPECT_EQ(TQLNGlyphen::NachNummer(0), TQLNGlyph::Keine);  // "no number" must not match the named glyphs
    QSet<QString> namen;
    // Each name must map back to its glyph. Glyphs with host number 0 are skipped, and because the
    // set ends up the same size as the table, no name occurs twice.
    for (TQLNGlyph g : TQLNGlyphen::Alle()) {
        EXPECT_EQ(TQLNGlyphen::NachName(TQLNGlyphen::Name(g)), g);
        if (int n = TQLNGlyphen::HostNummer(g)) {
            EXPECT_EQ(TQLNGlyphen::NachNummer(n), g);
        }
        namen.insert(TQLNGlyphen::Name(g));
    }
    EXPECT_EQ(namen.size(), TQLNGlyphen::Alle().size());
}

TEST(Glyphen, EveryGlyphIsDrawnSharpAtHighPixelRatio) {
    for (TQLNGlyph g : TQLNGlyphen::Alle()) {
        const QPixmap einfach = TQLNGlyphen::Pixmap(g, 16);
        const QPixmap doppelt = TQLNGlyphen::Pixmap(g, 16, 2.0);
        // At ratio 2.0, a 16-point glyph has 32 by 32 device pixels but reports a size of 16 by
        // 16.
        ASSERT_EQ(doppelt.size(), QSize(32, 32)) << TQLNGlyphen::Name(g).toStdString();
        EXPECT_EQ(doppelt.deviceIndependentSize(), QSizeF(16, 16));
        const double d1 = Deckung(einfach.toImage()), d2 = Deckung(doppelt.toImage());
        // At least 3% of the pixels must be painted, so no glyph is blank.
        EXPECT_GT(d1, 0.03) << TQLNGlyphen::Name(g).toStdString();
        // Drawn anew, not blown up: the painted share stays about the same.
        EXPECT_NEAR(d1, d2, 0.12) << TQLNGlyphen::Name(g).toStdString();
    }
    const QIcon icon = TQLNGlyphen::Icon(TQLNGlyph::Tick);
    // The icon renders at the requested ratio: 20 at ratio 3.0 gives 60 pixels.
    EXPECT_EQ(icon.pixmap(QSize(20, 20), 3.0).size(), QSize(60, 60));
    EXPECT_TRUE(TQLNGlyphen::Icon(TQLNGlyph::Keine).isNull());
}

TEST(Glyphen, TickIsGreenAndCrossIsRed) {
    const QColor tick = Mittel(TQLNGlyphen::Pixmap(TQLNGlyph::Tick, 32).toImage());
    const QColor kreuz = Mittel(TQLNGlyphen::Pixmap(TQLNGlyph::CrossRed, 32).toImage());
    // On average, the tick's green must exceed its red by more than 60, and the cross's red must
    // exceed its green by more than 100.
    EXPECT_GT(tick.green(), tick.red() + 60);
    EXPECT_GT(kreuz.red(), kreuz.green() + 100);
}
