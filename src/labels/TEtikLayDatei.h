#pragma once
// The layout file (".lay"): one layout with its details, fields and embedded
// pictures as UTF-8 JSON, versioned. The reader is strict: an unknown or
// missing entry, a value of the wrong kind or out of range, a repeated name or
// number, or a picture that does not decode refuses the whole file with a
// German reason, so that nothing of a bad file is ever stored. The format is
// described in docs/etikettenlayout-format.md.
//
//   const QByteArray text = TEtikLayDatei::Schreibe(layout);
//   TEtikLayout l = TEtikLayDatei::Lese(text);    // throws Exception

#include "TEtikLayout.h"

#include <QImage>

namespace TEtikLayDatei {
constexpr int CVersion = 1;
constexpr qint64 CMaxDateiGroesse = 32 * 1024 * 1024;
constexpr qint64 CMaxBildGroesse = 4 * 1024 * 1024;  // one picture's file content
constexpr int CMaxDetails = 20;
constexpr int CMaxFelder = 500;  // per detail
constexpr int CMaxText = 255;    // names, hints, examples, file names

QByteArray Schreibe(const TEtikLayout& lay);
TEtikLayout Lese(const QByteArray& text);

// Files: the extension "lay" is added when missing; reading refuses files
// larger than CMaxDateiGroesse before it reads them.
QString MitEndung(const QString& datei);
void SchreibeDatei(const QString& datei, const TEtikLayout& lay);
TEtikLayout LeseDatei(const QString& datei);

// A picture's content (JPEG, BMP, PNG or PCX) as an image; a null image and
// the reason when it is none of them or too large.
QImage BildLesen(const QByteArray& daten, QString* fehler = nullptr);
}  // namespace TEtikLayDatei
