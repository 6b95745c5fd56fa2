/*
 * AlleFeldarten builds its fields through Feld and its picture data through Pcx8 and Bild, so one
 * call gives the file and manager tests a layout with every property off its default, which the
 * file tests then change one property at a time. TestOrdner is shared by all tests in a process,
 * and EtikTestDB opens the database before each test.
 */
#pragma once
// Helpers of the label tests: a fresh database per test, a layout with every
// field kind, and small pictures in every format the labels read.

#include "labels/TEtikLayMani.h"
#include "labels/TEtikLayout.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace EtikTest {
// A folder of this test's own (each test runs in a process of its own).
inline QString TestOrdner() {
    // Being static, the folder is made on the first call and removed with its files when the
    // process ends.
    static QTemporaryDir dir;
    return dir.path();
}

// An 8-bit PCX with palette: w × h, each line one grey value (line y = y * 40).
inline QByteArray Pcx8(int w, int h) {
    // A 128-byte header, zero wherever nothing is set.
    QByteArray d(128, '\0');
    d[0] = 0x0A, d[1] = 5, d[2] = 1, d[3] = 8;
    // Writes a 16-bit value, low byte first.
    auto wort = [&](int pos, int v) { d[pos] = char(v & 0xFF), d[pos + 1] = char(v >> 8); };
    wort(8, w - 1);
    wort(10, h - 1);
    d[65] = 1;
    // Bytes per line are rounded up to an even number, so a width of 5 gives 6.
    wort(66, w + (w & 1));
    for (int y = 0; y < h; ++y) {
        int rest = w + (w & 1);
        while (rest > 0) {
            // A run holds at most 63 bytes because the count sits in the low six bits after the
            // 0xC0 marker; a line of 6 bytes is a single run.
            const int n = std::min(rest, 63);
            d += char(0xC0 | n);
            d += char(y * 40);
            rest -= n;
        }
    }
    d += char(0x0C);
    // The 0x0C marker, then 256 palette entries of three equal bytes each, so index i shows as
    // grey i; together 769 bytes at the end.
    for (int i = 0; i < 256; ++i) d += QByteArray(3, char(i));
    return d;
}

inline QByteArray Bild(const char* format, int w = 4, int h = 3) {
    // A picture of one solid colour, encoded by Qt's own writer for the given format.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(200, 30, 30));
    QByteArray d;
    QBuffer b(&d);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return d;
}

inline TRPTFieldCollectionItem Feld(const QString& name, int typ, double l, double t, double w, double h) {
    TRPTFieldCollectionItem f;
    f.Name = name;
    f.FieldType = typ;
    f.Left = l, f.Top = t, f.Width = w, f.Height = h;
    return f;
}

// Every field kind, every property away from its default.
inline TEtikLayout AlleFeldarten() {
    TEtikLayout lay;
    lay.Nummer = 7;
    lay.Name = QStringLiteral("Schuhe groß – Größe");
    lay.Papiertyp = elpA4Hoch1Reihe;
    lay.Breite = 60.25, lay.Hoehe = 40.5, lay.EtikAnz = 3, lay.GapHorz = 2.5;
    lay.Querformat = true;
    lay.Geschuetzt = true;
    // This is only a string; the round trip compares it as it stands.
    lay.PasswortHash = QStringLiteral("sha256:ab:cd");
    TLayDetail d{1, QStringLiteral("Etikett"), {}};
    TRPTFieldCollectionItem text = Feld(QStringLiteral("Text1"), rftText, 1, 2, 30, 5);
    text.Caption = QStringLiteral("Sonderpreis €");
    text.Hint = QStringLiteral("Fester Text");
    text.Orientation = 3;
    text.Alignment = 2;
    text.Layout = 1;
    text.Font = {QStringLiteral("DejaVu Sans"), 14, true, true, true, 0x336699};
    TRPTFieldCollectionItem daten = Feld(QStringLiteral("Preis1"), rftDaten, 3, 8, 20, 6);
    daten.Example = QStringLiteral("49,95");
    daten.Orientation = 1;
    daten.Alignment = 1;
    daten.Layout = 2;
    TRPTFieldCollectionItem bc = Feld(QStringLiteral("EAN1"), rftBarcode, 2, 15, 40, 15);
    bc.Example = QStringLiteral("4006381333931");
    bc.Barcode = QStringLiteral("EAN13");
    TRPTFieldCollectionItem pcx = Feld(QStringLiteral("Bild1"), rftBild, 45, 1, 10, 10);
    pcx.FileName = QStringLiteral("/bilder/logo.pcx");
    pcx.Bild = Pcx8(5, 3);
    TRPTFieldCollectionItem png = Feld(QStringLiteral("Bild2"), rftBild, 45, 12, 10, 10);
    png.Bild = Bild("PNG");
    TRPTFieldCollectionItem rahmen = Feld(QStringLiteral("Rahmen1"), rftRahmen, 0, 32, 25, 8);
    rahmen.Caption = QStringLiteral("Aktion");
    // The order matters because the file tests reach the PCX picture as field 3.
    d.Felder = {text, daten, bc, pcx, png, rahmen};
    // The second detail reuses Bild1 and Bild2, since names need to be unique only within one
    // detail.
    TRPTFieldCollectionItem jpg = Feld(QStringLiteral("Bild1"), rftBild, 1, 1, 8, 8);
    jpg.Bild = Bild("JPG");
    TRPTFieldCollectionItem bmp = Feld(QStringLiteral("Bild2"), rftBild, 10, 1, 8, 8);
    bmp.Bild = Bild("BMP");
    lay.Details = {d, TLayDetail{2, QStringLiteral("ZUSATZ"), {jpg, bmp}}};
    return lay;
}
}  // namespace EtikTest

class EtikTestDB : public ::testing::Test {
protected:
    // Opens the test database before every test of the fixture.
    void SetUp() override { TestDatenbank::Oeffne(); }
};
