/*
 * Turns digit strings into Interleaved 2 of 5 barcodes, either as font text or as a bitmap drawn
 * with zint, and builds the digits of a predefined-reduction barcode. Every path pads an odd
 * length with a leading zero, because this symbology encodes digits in pairs.
 */
#include "TLStift.h"

#include "Exception.h"

#include <zint.h>

#include <memory>

namespace {
bool NurZiffern(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}
QString Gerade(const QString& ziffern) { return ziffern.size() % 2 ? QStringLiteral("0") + ziffern : ziffern; }
}  // namespace

QString TLStift::BarcodeErzeugen(int art, const TIntPair& paar) {
    if (art != CBarcodeVordefReduzierung) throw Exception(QStringLiteral("Die Barcodeart %1 gibt es nicht.").arg(art));
    if (paar.A < 0 || paar.A > 99999 || paar.B < 0 || paar.B > 999999)
        throw Exception(QStringLiteral("Das Zahlenpaar %1/%2 passt nicht in einen Reduzierungsbarcode.")
                            .arg(paar.A)
                            .arg(paar.B));
    // Example: pair 12/345 gives "98", "00012" and "000345", which is 13 digits, padded to
    // "09800012000345".
    return Gerade(QStringLiteral("98%1%2").arg(paar.A, 5, 10, QLatin1Char('0')).arg(paar.B, 6, 10, QLatin1Char('0')));
}

QString TLStift::Barcode_nach_Interleaved_2_of_5(const QString& ziffern) {
    if (!NurZiffern(ziffern)) throw Exception(QStringLiteral("Ein Barcode „%1“ besteht nicht nur aus Ziffern.").arg(ziffern));
    const QString g = Gerade(ziffern);
    QString out = QStringLiteral("(");
    for (qsizetype i = 0; i < g.size(); i += 2) {
        const int paar = g.mid(i, 2).toInt();
        // Each digit pair becomes one character: pairs 0 to 93 map to codes 33 to 126, and pairs
        // 94 to 99 map to 197 to 202. The whole string is wrapped in parentheses.
        out += QChar(paar <= 93 ? 33 + paar : 103 + paar);
    }
    return out + u')';
}

QImage TLStift::BarcodeBild(const QString& ziffern, int modul) {
    if (!NurZiffern(ziffern)) throw Exception(QStringLiteral("Ein Barcode „%1“ besteht nicht nur aus Ziffern.").arg(ziffern));
    // The deleter frees the symbol on every exit, including each throw below.
    const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s) throw Exception(QStringLiteral("Der Barcode konnte nicht erzeugt werden (kein Speicher)."));
    s->symbology = BARCODE_C25INTER;
    s->height = 40;
    // A modul of 4 gives scale 2.0. Zero or a negative modul counts as 1, giving scale 0.5.
    s->scale = float(qMax(1, modul)) / 2.0f;
    s->whitespace_width = 10;
    s->show_hrt = 1;
    const QByteArray daten = Gerade(ziffern).toLatin1();
    const int fehler = ZBarcode_Encode_and_Buffer(s.get(), reinterpret_cast<const unsigned char*>(daten.constData()),
                                                  int(daten.size()), 0);
    if (fehler >= ZINT_ERROR || !s->bitmap)
        throw Exception(QStringLiteral("Der Barcode %1 konnte nicht erzeugt werden: %2")
                            .arg(ziffern, QString::fromLatin1(s->errtxt)));
    QImage bild(s->bitmap_width, s->bitmap_height, QImage::Format_RGB888);
    for (int y = 0; y < s->bitmap_height; ++y)
        memcpy(bild.scanLine(y), s->bitmap + size_t(y) * size_t(s->bitmap_width) * 3, size_t(s->bitmap_width) * 3);
    return bild;
}
