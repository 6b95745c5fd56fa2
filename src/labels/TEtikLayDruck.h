#pragma once
// Prints labels: every field of a detail where it was designed, texts with
// their font, alignment and angle, barcodes drawn as bars (zint), pictures
// from their embedded content. A sample sheet is one page of the paper type
// filled with labels that show the fields' sample data.
//
//   QPrinter p;  TQLNDruckerWahl::Waehle(p, this, "Musterbogen");
//   TEtikLayDruck::DruckeMuster(layout, p);
//   TEtikLayDruck::MusterPdf(layout, "/tmp/muster.pdf");

#include "TEtikLayout.h"

class QPainter;
class QPagedPaintDevice;
class QWidget;

namespace TEtikLayDruck {
// Barcode kinds a field can name, with the zint symbology behind each.
QStringList Barcodearten();
QString BarcodeText(const QString& art);  // "EAN-13", ...; empty when unknown
// Draws the barcode into the rectangle (painter units); the bars are filled
// rectangles, so they stay sharp at any resolution. Throws Exception when the
// data cannot be encoded in the kind.
void ZeichneBarcode(QPainter& p, const QRectF& ziel, const QString& art, const QString& daten);

// One label of the detail with its top left corner at the painter's origin;
// the painter's unit is one millimetre.
void ZeichneEtikett(QPainter& p, const TLayDetail& detail);
// One field at its place (the designer draws each field on its own).
void ZeichneFeld(QPainter& p, const TRPTFieldCollectionItem& f);
// The sample sheet: the first detail on every label position of the sheet.
void ZeichneMuster(QPainter& p, const TEtikLayout& lay);

// Sets page size and orientation and prints one sample sheet.
void DruckeMuster(const TEtikLayout& lay, QPagedPaintDevice& geraet);
void MusterPdf(const TEtikLayout& lay, const QString& datei);
// The sample sheet on the printer of the own computer's label printer type
// ("Etikettendrucker"), or in a PDF file when that is the PDF printer, after
// the printer choice; false when the user cancels.
bool Drucke(const TEtikLayout& lay, QWidget* parent);
}  // namespace TEtikLayDruck
