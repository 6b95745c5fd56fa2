/*
 * Draws label layouts with a painter whose unit is one millimetre and sends sample sheets to a
 * printer or a PDF. Drucke and MusterPdf prepare a device and call DruckeMuster, which sets the
 * page and the mm scale. ZeichneMuster places the first detail on every label position, and
 * ZeichneFeld dispatches each field by type to text, barcode, picture or frame drawing. Drehe
 * turns the painter for rotated fields, and each step saves and restores the painter so that turns
 * and clips do not leak into the next field.
 */
#include "TEtikLayDruck.h"

#include "TEtikLayDatei.h"
#include "TZEV_DruckerZuordnung.h"
#include "host/Exception.h"
#include "host/TQLNProgramm.h"
#include "host/ui/TQLNDruckerWahl.h"

#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <zint.h>

#include <memory>

namespace TEtikLayDruck {
namespace {
// One barcode kind: the identifier stored in a field, the name shown to the user, and the zint
// symbology used to encode it.
struct Art {
    const char* Kennung;
    const char* Text;
    int Symbologie;
};
// EAN-8 and EAN-13 share BARCODE_EANX, so ZeichneBarcode checks their lengths itself; Barcodearten
// lists kinds in this table's order.
const Art CArten[] = {
    {"EAN13", "EAN-13", BARCODE_EANX},    {"EAN8", "EAN-8", BARCODE_EANX},
    {"CODE128", "Code 128", BARCODE_CODE128}, {"I25", "Interleaved 2 of 5", BARCODE_C25INTER},
    {"CODE39", "Code 39", BARCODE_CODE39}, {"UPCA", "UPC-A", BARCODE_UPCA},
    {"QR", "QR-Code", BARCODE_QRCODE},    {"DATAMATRIX", "Data Matrix", BARCODE_DATAMATRIX},
};
// A linear, case-sensitive search; an unknown or empty identifier gives nullptr.
const Art* Suche(const QString& art) {
    for (const Art& a : CArten)
        if (art == QLatin1String(a.Kennung)) return &a;
    return nullptr;
}

// Turns the painter so that a field of the orientation fills the rectangle;
// returns the rectangle in the turned coordinates.
QRectF Drehe(QPainter& p, const QRectF& r, int orientierung) {
    // Example: r = (10, 20) with size 30×5 moves the origin to (10, 25) and turns x to point up.
    // The returned 5×30 rectangle at the origin covers the same area.
    if (orientierung == 1) {  // 90 degrees: text runs upwards
        p.translate(r.left(), r.bottom());
        p.rotate(-90);
        return {0, 0, r.height(), r.width()};
    }
    if (orientierung == 3) {  // 270 degrees: text runs downwards
        // The origin moves to the top right corner and x points down; width and height are swapped
        // as for 1.
        p.translate(r.right(), r.top());
        p.rotate(90);
        return {0, 0, r.height(), r.width()};
    }
    // Orientation 0 is drawn unturned, and so is any other value.
    return r;
}

void ZeichneText(QPainter& p, const QRectF& r, const TRPTFieldCollectionItem& f, const QString& text) {
    QFont font(f.Font.Name);
    // the painter's unit is a millimetre: a point is 25.4 / 72 mm
    font.setPointSizeF(f.Font.Size);
    font.setBold(f.Font.Bold);
    font.setItalic(f.Font.Italic);
    font.setUnderline(f.Font.Underline);
    p.save();
    // The turn comes before the scale, so the returned rectangle is still in millimetres and is
    // converted below.
    const QRectF ziel = Drehe(p, r, f.Orientation);
    // fonts are sized in device pixels; scale so that points become millimetres
    const double dpi = p.device()->logicalDpiY();
    // After this scale one unit is one logical pixel, against which point sizes are resolved, so
    // the font keeps its true size. At 600 dpi s is about 0.0423, and a 20 mm field becomes about
    // 472 units.
    const double s = 25.4 / dpi;
    p.scale(s, s);
    p.setFont(font);
    p.setPen(QColor::fromRgb(f.Font.Color));
    // Alignment 1 is right, 2 is centred and anything else is left; Layout 1 is middle, 2 is
    // bottom and anything else is top.
    const int h = f.Alignment == 1 ? Qt::AlignRight : f.Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    const int v = f.Layout == 1 ? Qt::AlignVCenter : f.Layout == 2 ? Qt::AlignBottom : Qt::AlignTop;
    const QRectF px(ziel.left() / s, ziel.top() / s, ziel.width() / s, ziel.height() / s);
    // Words wrap inside the field; text that does not fit is not shrunk.
    p.drawText(px, h | v | Qt::TextWordWrap, text);
    p.restore();
}
}  // namespace

QStringList Barcodearten() {
    QStringList l;
    for (const Art& a : CArten) l << QString::fromLatin1(a.Kennung);
    return l;
}

QString BarcodeText(const QString& art) {
    const Art* a = Suche(art);
    return a ? QString::fromLatin1(a->Text) : QString();
}

// The symbol is created per call, and the unique_ptr's deleter frees it on every path, including
// the throws below.
void ZeichneBarcode(QPainter& p, const QRectF& ziel, const QString& art, const QString& daten) {
    const Art* a = Suche(art);
    if (!a) throw Exception(QStringLiteral("Die Barcodeart „%1“ gibt es nicht.").arg(art));
    const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s) throw Exception(QStringLiteral("Der Barcode konnte nicht erzeugt werden (kein Speicher)."));
    s->symbology = a->Symbologie;
    s->show_hrt = 0;  // the digits are a field of their own where wanted
    s->whitespace_width = 0;
    const QByteArray d = daten.toUtf8();
    // Results below ZINT_ERROR are warnings, and the barcode is still drawn.
    const int fehler = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(d.constData()), int(d.size()));
    // EAN-8 and EAN-13 share a symbology; the data length decides, so check it
    const int ziffern = int(d.size());
    // EAN-13 takes 12 digits, or 13 with the check digit; EAN-8 takes 7 or 8. The count is of
    // UTF-8 bytes.
    const bool laengeFalsch = (art == QLatin1String("EAN13") && ziffern != 12 && ziffern != 13) ||
                              (art == QLatin1String("EAN8") && ziffern != 7 && ziffern != 8);
    if (fehler >= ZINT_ERROR || laengeFalsch)
        throw Exception::BenutzerFehler(QStringLiteral("„%1“ lässt sich nicht als %2 darstellen: %3")
                                            .arg(daten, QString::fromLatin1(a->Text),
                                                 laengeFalsch ? QStringLiteral("falsche Anzahl Ziffern")
                                                              : QString::fromLatin1(s->errtxt)));
    // The vector output gives rectangles in symbol units, drawn here as shapes rather than a
    // bitmap.
    if (ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector)
        throw Exception(QStringLiteral("Der Barcode „%1“ konnte nicht gezeichnet werden.").arg(daten));
    // Width and height are scaled separately, so the symbol is stretched to the field's
    // proportions.
    const double sx = ziel.width() / s->vector->width, sy = ziel.height() / s->vector->height;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Only rectangles whose colour is -1 or 7 are filled, all in black and without a pen, so no
    // stroke widens the bars.
    for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
        if (r->colour == -1 || r->colour == 7)
            p.drawRect(QRectF(ziel.left() + r->x * sx, ziel.top() + r->y * sy, r->width * sx, r->height * sy));
    p.restore();
}

void ZeichneEtikett(QPainter& p, const TLayDetail& detail) {
    // Fields are drawn in list order, so a later field paints over an earlier one where they
    // overlap.
    for (const TRPTFieldCollectionItem& f : detail.Felder) ZeichneFeld(p, f);
}

void ZeichneFeld(QPainter& p, const TRPTFieldCollectionItem& f) {
    const QRectF r = f.RechteckMM();
    // A field without width or height draws nothing, so its barcode or picture cannot cause an
    // error.
    if (r.width() <= 0 || r.height() <= 0) return;
    switch (f.FieldType) {
        case rftText: ZeichneText(p, r, f, f.Caption); break;
        // Data fields have no value at design time, so their sample text is drawn instead.
        case rftDaten: ZeichneText(p, r, f, f.Example); break;
        case rftBarcode: {
            p.save();
            const QRectF ziel = Drehe(p, r, f.Orientation);
            // Data that cannot be encoded throws here and ends the whole print.
            ZeichneBarcode(p, ziel, f.Barcode, f.Example);
            p.restore();
            break;
        }
        case rftBild: {
            QByteArray daten = f.Bild;
            // Embedded content comes first. The file is read only when nothing is embedded, and a
            // file that is unreadable or larger than the picture limit leaves the data empty.
            if (daten.isEmpty() && !f.FileName.isEmpty()) {
                QFile datei(f.FileName);
                if (datei.open(QIODevice::ReadOnly) && datei.size() <= TEtikLayDatei::CMaxBildGroesse)
                    daten = datei.readAll();
            }
            QImage bild = TEtikLayDatei::BildLesen(daten);
            if (bild.isNull()) break;  // a picture that is missing leaves its place empty
            p.save();
            const QRectF ziel = Drehe(p, r, f.Orientation);
            // proportional and centred in its field
            QSizeF g = QSizeF(bild.size()).scaled(ziel.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(ziel.center() - QPointF(g.width() / 2, g.height() / 2), g), bild);
            p.restore();
            break;
        }
        case rftRahmen:
            p.save();
            // A 0.3 mm frame; the caption is drawn inside it afterwards.
            p.setPen(QPen(Qt::black, 0.3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            p.restore();
            ZeichneText(p, r, f, f.Caption);
            break;
        default: break;
    }
}

void ZeichneMuster(QPainter& p, const TEtikLayout& lay) {
    // A layout without details prints an empty sheet.
    if (lay.Details.isEmpty()) return;
    const TLayDetail& detail = lay.Details.first();
    p.save();
    if (lay.Papiertyp == elpEndlos && lay.Querformat) {
        // landscape on the roll: the row of labels runs down the turned sheet
        p.translate(TEtikLay::BlattGroesse(lay).width(), 0);
        p.rotate(90);
    }
    for (const QRectF& pos : TEtikLay::EtikettPositionen(lay)) {
        p.save();
        p.translate(pos.topLeft());
        // The clip keeps fields that reach past their label off the neighbouring labels.
        p.setClipRect(QRectF(QPointF(0, 0), pos.size()));
        ZeichneEtikett(p, detail);
        p.restore();
    }
    p.restore();
}

void DruckeMuster(const TEtikLayout& lay, QPagedPaintDevice& geraet) {
    // The page is exactly the sheet size without margins, so label positions map one to one onto
    // the paper.
    const QSizeF blatt = TEtikLay::BlattGroesse(lay);
    if (blatt.width() <= 0 || blatt.height() <= 0)
        throw Exception::BenutzerFehler(QStringLiteral("Das Layout hat keine druckbare Größe."));
    // ExactMatch keeps the custom size instead of snapping to the nearest standard paper.
    const QPageSize seite(blatt, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    if (!geraet.setPageLayout(QPageLayout(seite, QPageLayout::Portrait, QMarginsF())))
        throw Exception(QStringLiteral("Der Drucker nimmt das Papierformat nicht an."));
    QPainter p;
    if (!p.begin(&geraet)) throw Exception::BenutzerFehler(QStringLiteral("Der Druck konnte nicht begonnen werden."));
    // one painter unit is one millimetre
    const double pxProMM = geraet.logicalDpiX() / 25.4;
    // Separate x and y factors keep millimetres true on devices whose horizontal and vertical
    // resolutions differ.
    p.scale(pxProMM, geraet.logicalDpiY() / 25.4);
    // Without antialiasing, bars and frames keep hard edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    ZeichneMuster(p, lay);
    if (!p.end()) throw Exception::BenutzerFehler(QStringLiteral("Der Druck konnte nicht abgeschlossen werden."));
}

void MusterPdf(const TEtikLayout& lay, const QString& datei) {
    QPdfWriter pdf(datei);
    // Setting the resolution before DruckeMuster makes its logical dpi, and therefore its mm
    // scale, follow from 600 dpi.
    pdf.setResolution(600);
    pdf.setTitle(QStringLiteral("Etikettenlayout %1 %2").arg(TEtikLay::NummerText(lay.Nummer), lay.Name));
    DruckeMuster(lay, pdf);
    // This only checks that the file exists afterwards.
    if (!QFile::exists(datei))
        throw Exception::BenutzerFehler(QStringLiteral("Die PDF-Datei „%1“ konnte nicht geschrieben werden.").arg(datei));
}

bool Drucke(const TEtikLayout& lay, QWidget* parent) {
    QPrinter drucker(QPrinter::HighResolution);
    // Uses the printer assigned to this program for label printers. The PDF marker sends output to
    // a file, any other name selects that printer, and an empty result keeps the default.
    const QString zugeordnet = TZEV_DruckerZuordnung::DruckerFuer(TQLNProgramm::GetRId(), QStringLiteral("Etikettendrucker"));
    if (zugeordnet == TZEV_DruckerZuordnung::CPdfDrucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QStringLiteral("Etikettenlayout %1.pdf").arg(TEtikLay::NummerText(lay.Nummer)));
    } else if (!zugeordnet.isEmpty()) {
        drucker.setPrinterName(zugeordnet);
    }
    drucker.setDocName(QStringLiteral("Etikettenlayout %1 %2").arg(TEtikLay::NummerText(lay.Nummer), lay.Name));
    // The dialog may still change the printer; cancelling prints nothing.
    if (!TQLNDruckerWahl::Waehle(drucker, parent, QStringLiteral("Musterbogen"))) return false;
    DruckeMuster(lay, drucker);
    return true;
}
}  // namespace TEtikLayDruck
