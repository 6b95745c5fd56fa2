/*
 * Tests the .lay file format and the PCX decoder. The full test layout must come back equal after
 * writing and reading, and measures are cut to hundredths. Damaged or hostile files must be
 * refused with a German reason and marked as user errors before anything reaches the database. Bad
 * files come from Geaendert, which serialises AlleFeldarten, lets a lambda change the top object,
 * the layout or the PCX field, and writes the JSON back. The PCX tests patch header bytes of Pcx8
 * pictures and append run-coded lines by hand.
 */
#include "EtikTestHilfe.h"
#include "host/Exception.h"
#include "labels/TEtikLayDatei.h"
#include "labels/TPcxDecoder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace EtikTest;

namespace {
QString Ordner() { return TestOrdner(); }

// Writes the bytes to a file in the test folder and returns its path; a failed open counts as a
// test failure but does not stop the test.
QString Schreibe(const QString& name, const QByteArray& inhalt) {
    const QString pfad = Ordner() + u'/' + name;
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
}

// The layout's JSON with one change made by the caller.
QByteArray Geaendert(const std::function<void(QJsonObject& datei, QJsonObject& lay, QJsonObject& feld)>& aendern) {
    // QJsonObject and QJsonArray are values, so each level is taken out, changed and then put back
    // in order below.
    QJsonObject datei = QJsonDocument::fromJson(TEtikLayDatei::Schreibe(AlleFeldarten())).object();
    QJsonObject lay = datei["Layout"].toObject();
    QJsonArray details = lay["Details"].toArray();
    QJsonObject d0 = details[0].toObject();
    QJsonArray felder = d0["Felder"].toArray();
    QJsonObject feld = felder[3].toObject();  // the PCX picture
    aendern(datei, lay, feld);
    felder[3] = feld;
    d0["Felder"] = felder;
    details[0] = d0;
    // Details is put back only if it is still there, so a lambda may remove it.
    if (lay.contains("Details")) lay["Details"] = details;
    datei["Layout"] = lay;
    return QJsonDocument(datei).toJson();
}
}  // namespace

TEST(LayDatei, EveryFieldKindAndPropertySurvivesTheRoundTrip) {
    const TEtikLayout lay = AlleFeldarten();
    const TEtikLayout wieder = TEtikLayDatei::Lese(TEtikLayDatei::Schreibe(lay));
    EXPECT_EQ(wieder, lay);
    ASSERT_EQ(wieder.Details.size(), 2);
    EXPECT_EQ(wieder.Details[0].Felder[0].Caption, "Sonderpreis €");  // UTF-8 both ways
    // The PCX bytes come back exactly as they were written.
    EXPECT_EQ(wieder.Details[0].Felder[3].Bild, lay.Details[0].Felder[3].Bild);

    // through a file whose name lacks the extension
    const QString ohne = Ordner() + QStringLiteral("/schuhe");
    // SchreibeDatei adds .lay, so no file exists under the bare name.
    TEtikLayDatei::SchreibeDatei(ohne, lay);
    EXPECT_FALSE(QFile::exists(ohne));
    EXPECT_EQ(TEtikLayDatei::LeseDatei(ohne + QStringLiteral(".lay")), lay);
    // The extension check ignores case, and any other extension gets .lay appended.
    EXPECT_EQ(TEtikLayDatei::MitEndung(QStringLiteral("a.LAY")), "a.LAY");
    EXPECT_EQ(TEtikLayDatei::MitEndung(QStringLiteral("a.txt")), "a.txt.lay");
}

TEST(LayDatei, MeasuresAreKeptToHundredthsOfAMillimetre) {
    TEtikLayout lay = AlleFeldarten();
    lay.Details[0].Felder[0].Left = 1.234567;
    const TEtikLayout wieder = TEtikLayDatei::Lese(TEtikLayDatei::Schreibe(lay));
    // 1.234567 is stored as 1.23, and a second round trip keeps that value.
    EXPECT_DOUBLE_EQ(wieder.Details[0].Felder[0].Left, 1.23);
    EXPECT_EQ(TEtikLayDatei::Lese(TEtikLayDatei::Schreibe(wieder)), wieder);
}

// Every hostile file is refused with a German reason, and the manager stores nothing of it.
TEST_F(EtikTestDB, HostileFilesAreRefusedAndNothingIsStored) {
    const QByteArray gut = TEtikLayDatei::Schreibe(AlleFeldarten());
    QByteArray kaputtesPng = Bild("PNG", 8, 8);
    // Half a PNG, cut off inside its data.
    kaputtesPng.truncate(kaputtesPng.size() / 2);
    QByteArray riesenPng = Bild("PNG", 2, 2);
    // Byte 16 is the high byte of the big-endian IHDR width, so the width becomes huge while the
    // file stays tiny.
    riesenPng[16] = char(0x7F);  // width in IHDR beyond any limit
    QByteArray pcxKurz = Pcx8(20, 20);
    // 128 header bytes and 12 bytes of run data, but 20 lines need 40 bytes at two per run, so
    // most lines are missing.
    pcxKurz.truncate(140);
    const struct {
        const char* Name;
        QByteArray Inhalt;
        const char* Grund;
    } faelle[] = {
        {"abgeschnitten", gut.left(gut.size() / 2), "kein gültiges JSON"},
        {"leer", QByteArray(), "kein gültiges JSON"},
        {"version", Geaendert([](QJsonObject& d, QJsonObject&, QJsonObject&) { d["Version"] = 2; }), "Version 2"},
        {"fremd", Geaendert([](QJsonObject& d, QJsonObject&, QJsonObject&) { d["Format"] = "Etwas"; }), "kein Etikettenlayout"},
        {"breite", Geaendert([](QJsonObject&, QJsonObject& l, QJsonObject&) { l["Breite"] = 1e12; }), "„Breite“"},
        {"negativ", Geaendert([](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Links"] = -1; }), "„Links“"},
        {"anzahl", Geaendert([](QJsonObject&, QJsonObject& l, QJsonObject&) { l["Anzahl"] = 10; }), "„Anzahl“"},
        {"papier", Geaendert([](QJsonObject&, QJsonObject& l, QJsonObject&) { l["Papiertyp"] = 7; }), "„Papiertyp“"},
        {"unbekannt", Geaendert([](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Farbe2"] = 1; }), "unbekannten Eintrag „Farbe2“"},
        {"fehlt", Geaendert([](QJsonObject&, QJsonObject& l, QJsonObject&) { l.remove("Details"); }), "„Details“ fehlt"},
        {"typ", Geaendert([](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Typ"] = 6; }), "„Typ“"},
        {"winkel", Geaendert([](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Winkel"] = 2; }), "Winkel 2"},
        {"doppelt", Geaendert([](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Name"] = "text1"; }), "mehrfach"},
        {"langerName", Geaendert([](QJsonObject&, QJsonObject& l, QJsonObject&) { l["Name"] = QString(41, u'x'); }), "länger als 40"},
        {"base64", Geaendert([](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Bild"] = "@@@"; }), "nicht richtig kodiert"},
        {"keinBild", Geaendert([](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Bild"] = QString::fromLatin1(QByteArray("hallo welt").toBase64()); }), "weder JPEG"},
        {"pngKaputt", Geaendert([&](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Bild"] = QString::fromLatin1(kaputtesPng.toBase64()); }), "Bild"},
        {"pngRiesig", Geaendert([&](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Bild"] = QString::fromLatin1(riesenPng.toBase64()); }), "unzulässige Größe"},
        {"pcxKurz", Geaendert([&](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Bild"] = QString::fromLatin1(pcxKurz.toBase64()); }), "PCX-Bild"},
        {"barcode", Geaendert([](QJsonObject&, QJsonObject&, QJsonObject& f) { f["Barcode"] = "EAN13"; }), "Barcodeart"},
        {"array", QByteArray("[1,2,3]"), "kein Etikettenlayout"},
    };
    // One manager serves every case and is checked at the end for anything stored.
    TEtikLayMani m;
    for (const auto& fall : faelle) {
        const QString pfad = Schreibe(QString::fromLatin1(fall.Name) + ".lay", fall.Inhalt);
        try {
            m.ImportLayout(pfad);
            ADD_FAILURE() << fall.Name << " was accepted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(fall.Grund))) << fall.Name << ": " << e.Message().toStdString();
            // Each refusal is marked as an error in the user's file.
            EXPECT_TRUE(e.IstBenutzerFehler()) << fall.Name;
        }
    }
    m.LoadLayouts();
    EXPECT_EQ(m.GetCount(), 0);
}

TEST(LayDatei, OversizedFilesAreRefusedBeforeTheyAreRead) {
    // An empty file grown by resize to one byte over the limit must be refused by its size alone.
    const QString pfad = Schreibe(QStringLiteral("gross.lay"), QByteArray());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(TEtikLayDatei::CMaxDateiGroesse + 1));
    f.close();
    EXPECT_THROW(TEtikLayDatei::LeseDatei(pfad), Exception);
    // The same limit applies to bytes already in memory.
    EXPECT_THROW(TEtikLayDatei::Lese(QByteArray(TEtikLayDatei::CMaxDateiGroesse + 1, ' ')), Exception);
}

TEST(PcxDecoder, ReadsPaletteMonoSixteenColourAndTrueColour) {
    QString fehler;
    const QImage grau = TPcxDecoder::Lese(Pcx8(5, 3), &fehler);
    ASSERT_FALSE(grau.isNull()) << fehler.toStdString();
    EXPECT_EQ(grau.size(), QSize(5, 3));
    EXPECT_EQ(grau.pixel(4, 2), qRgb(80, 80, 80));

    // true colour: three planes of 8 bit, a 2 × 1 picture red then blue
    QByteArray rgb = Pcx8(2, 1).left(128);
    rgb[65] = 3;
    // Two bytes per plane: red is a run of one 0xFF and then 0, green is 0 and 0, and blue is 0
    // and then a run of one 0xFF.
    rgb += QByteArray::fromHex("c1ff00" "0000" "00c1ff");  // a byte from 0xC0 up is a run of one
    const QImage farbig = TPcxDecoder::Lese(rgb, &fehler);
    ASSERT_FALSE(farbig.isNull()) << fehler.toStdString();
    EXPECT_EQ(farbig.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(farbig.pixel(1, 0), qRgb(0, 0, 255));

    // mono: 1 bit, 8 pixels in one byte, run coded
    QByteArray mono = Pcx8(8, 1).left(128);
    mono[3] = 1;
    // 8 one-bit pixels need one byte, rounded up to an even 2 per line.
    mono[66] = 2, mono[67] = 0;
    // A run of two 0xF0 bytes sets pixels 0 to 3 and clears pixels 4 to 7.
    mono += QByteArray::fromHex("c2f0");
    const QImage sw = TPcxDecoder::Lese(mono, &fehler);
    ASSERT_FALSE(sw.isNull()) << fehler.toStdString();
    EXPECT_EQ(sw.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(sw.pixel(7, 0), qRgb(0, 0, 0));

    // 16 colours: four planes of 1 bit, colours from the header palette
    QByteArray bunt = mono.left(128);
    bunt[65] = 4;
    // Sets header palette entry 15 to 0x12, 0x34, 0x56.
    bunt[16 + 3 * 15] = char(0x12), bunt[17 + 3 * 15] = char(0x34), bunt[18 + 3 * 15] = char(0x56);
    bunt += QByteArray::fromHex("c880");  // every plane: first pixel set -> index 15
    const QImage b = TPcxDecoder::Lese(bunt, &fehler);
    ASSERT_FALSE(b.isNull()) << fehler.toStdString();
    EXPECT_EQ(b.pixel(0, 0), qRgb(0x12, 0x34, 0x56));
}

TEST(PcxDecoder, RefusesHostilePictures) {
    QString fehler;
    QByteArray riesig = Pcx8(2, 2);
    riesig[8] = char(0xFF), riesig[9] = char(0x7F);  // 32768 pixels wide
    EXPECT_TRUE(TPcxDecoder::Lese(riesig, &fehler).isNull());
    EXPECT_TRUE(fehler.contains("unzulässige Größe"));
    QByteArray ohnePalette = Pcx8(2, 2);
    // Removes the 0x0C marker and the 768-byte palette.
    ohnePalette.chop(769);
    EXPECT_TRUE(TPcxDecoder::Lese(ohnePalette, &fehler).isNull());
    QByteArray tiefe = Pcx8(2, 2);
    // Four bits per pixel with a single plane.
    tiefe[3] = 4;
    EXPECT_TRUE(TPcxDecoder::Lese(tiefe, &fehler).isNull());
    EXPECT_TRUE(fehler.contains("nicht unterstützt"));
    QByteArray zeile = Pcx8(8, 2);
    zeile[66] = 1, zeile[67] = 0;  // a line shorter than the width
    EXPECT_TRUE(TPcxDecoder::Lese(zeile, &fehler).isNull());
    // a run longer than the line is cut at the line's end, not written past it
    QByteArray lauf = Pcx8(2, 2).left(128);
    lauf += QByteArray::fromHex("ff07" "ff09");
    lauf += char(0x0C);
    lauf += QByteArray(768, char(1));
    const QImage l = TPcxDecoder::Lese(lauf, &fehler);
    ASSERT_FALSE(l.isNull()) << fehler.toStdString();
    EXPECT_EQ(l.pixel(0, 1), qRgb(1, 1, 1));
    // 100 bytes, shorter than a 128-byte header.
    EXPECT_TRUE(TPcxDecoder::Lese(QByteArray(100, '\x0A'), &fehler).isNull());
}
