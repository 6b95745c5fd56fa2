/*
 * Turns PCX file bytes into a QImage: the header gives size, depth and line length, the palette
 * comes from the header or the file's end, and each run-length coded scan line is unpacked into a
 * line buffer and converted to RGB pixels. Every failure returns a null image with a German
 * reason.
 */
#include "TPcxDecoder.h"

namespace TPcxDecoder {
namespace {
// Little-endian 16-bit value; callers stay inside the 128 bytes IstPcx requires.
int Wort(const QByteArray& d, int pos) { return quint8(d[pos]) | (quint8(d[pos + 1]) << 8); }

QImage Fehler(QString* fehler, const QString& text) {
    if (fehler) *fehler = text;
    return {};
}
}  // namespace

bool IstPcx(const QByteArray& d) {
    return d.size() >= 128 && quint8(d[0]) == 0x0A && quint8(d[2]) == 1 &&
           QByteArrayView("\x00\x02\x03\x04\x05", 5).contains(d[1]);
}

QImage Lese(const QByteArray& d, QString* fehler) {
    if (!IstPcx(d)) return Fehler(fehler, QStringLiteral("Die Datei ist kein PCX-Bild."));
    const int bpp = quint8(d[3]);
    // Header coordinates are inclusive: minimum 0 and maximum 99 give 100 pixels.
    const int breite = Wort(d, 8) - Wort(d, 4) + 1;
    const int hoehe = Wort(d, 10) - Wort(d, 6) + 1;
    const int ebenen = quint8(d[65]);
    const int zeilenBytes = Wort(d, 66);
    if (breite <= 0 || hoehe <= 0 || breite > CMaxKante || hoehe > CMaxKante || qint64(breite) * hoehe > CMaxPixel)
        return Fehler(fehler, QStringLiteral("Das PCX-Bild hat eine unzulässige Größe (%1 × %2).").arg(breite).arg(hoehe));
    const bool mono = bpp == 1 && ebenen == 1, farben16 = bpp == 1 && ebenen == 4;
    const bool palette256 = bpp == 8 && ebenen == 1, echtfarben = bpp == 8 && ebenen == 3;
    if (!mono && !farben16 && !palette256 && !echtfarben)
        return Fehler(fehler, QStringLiteral("Diese PCX-Farbtiefe wird nicht unterstützt (%1 Bit, %2 Ebenen).").arg(bpp).arg(ebenen));
    // Each plane line must hold all pixels: 100 pixels at 1 bit need at least 13 bytes.
    if (zeilenBytes < (breite * bpp + 7) / 8)
        return Fehler(fehler, QStringLiteral("Die Zeilenlänge im PCX-Kopf passt nicht zur Bildbreite."));

    // the 256-colour palette sits behind the picture data
    qint64 ende = d.size();
    QList<QRgb> palette;
    if (palette256) {
        // The last 769 bytes are a marker byte and 256 RGB triples; picture data must end before
        // them.
        if (d.size() < 128 + 769 || quint8(d[d.size() - 769]) != 0x0C)
            return Fehler(fehler, QStringLiteral("Dem PCX-Bild fehlt die Farbpalette."));
        ende = d.size() - 769;
        for (int i = 0; i < 256; ++i) {
            const qint64 p = ende + 1 + 3 * i;
            palette << qRgb(quint8(d[p]), quint8(d[p + 1]), quint8(d[p + 2]));
        }
    } else if (farben16) {
        // The 16-colour palette comes from header bytes 16 to 63.
        for (int i = 0; i < 16; ++i) palette << qRgb(quint8(d[16 + 3 * i]), quint8(d[17 + 3 * i]), quint8(d[18 + 3 * i]));
    }

    // run-length decoding of one scan line (all planes) after another
    const qint64 zeileGesamt = qint64(zeilenBytes) * ebenen;
    QByteArray zeile(zeileGesamt, '\0');
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    if (bild.isNull()) return Fehler(fehler, QStringLiteral("Für das PCX-Bild reicht der Speicher nicht."));
    qint64 pos = 128;
    for (int y = 0; y < hoehe; ++y) {
        qint64 n = 0;
        while (n < zeileGesamt) {
            // ende excludes the trailing palette, so it is never read as picture data.
            if (pos >= ende) return Fehler(fehler, QStringLiteral("Das PCX-Bild ist unvollständig."));
            quint8 b = quint8(d[pos++]);
            int anzahl = 1;
            // With both top bits set, the low six bits count how often the next byte repeats: 0xC5
            // 0x20 gives five bytes 0x20.
            if ((b & 0xC0) == 0xC0) {
                anzahl = b & 0x3F;
                if (pos >= ende) return Fehler(fehler, QStringLiteral("Das PCX-Bild ist unvollständig."));
                b = quint8(d[pos++]);
            }
            // a run may not reach into the next line
            if (n + anzahl > zeileGesamt) anzahl = int(zeileGesamt - n);
            memset(zeile.data() + n, b, size_t(anzahl));
            n += anzahl;
        }
        auto* out = reinterpret_cast<QRgb*>(bild.scanLine(y));
        const auto* z = reinterpret_cast<const quint8*>(zeile.constData());
        for (int x = 0; x < breite; ++x) {
            if (echtfarben) {
                // The planes lie one after another in the line buffer, each zeilenBytes long: red,
                // green, blue.
                out[x] = qRgb(z[x], z[zeilenBytes + x], z[2 * zeilenBytes + x]);
            } else if (palette256) {
                out[x] = palette[z[x]];
            } else {
                const int bit = 7 - (x % 8);
                int index = 0;
                // Plane e gives bit e of the index, with bits taken from the most significant
                // first: pixel 0 reads bit 7.
                for (int e = 0; e < ebenen; ++e) index |= ((z[e * zeilenBytes + x / 8] >> bit) & 1) << e;
                // In mono a set bit is white.
                out[x] = mono ? (index ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) : palette[index];
            }
        }
    }
    return bild;
}
}  // namespace TPcxDecoder
