#pragma once
// Reads PCX pictures (ZSoft, run-length coded) for label pictures, since Qt
// reads none: 1 bit mono, 4 planes of 1 bit (16 colours), 8 bit with the
// 256-colour palette at the end, and 3 planes of 8 bit (true colour).
// Hostile files are refused with a German reason, never read past their end;
// pictures larger than CMaxKante on a side or CMaxPixel in all are refused.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace TPcxDecoder {
constexpr int CMaxKante = 10000;
constexpr qint64 CMaxPixel = 25'000'000;

bool IstPcx(const QByteArray& daten);  // looks at the header only
// The picture, or a null image and the reason in fehler.
QImage Lese(const QByteArray& daten, QString* fehler = nullptr);
}  // namespace TPcxDecoder
