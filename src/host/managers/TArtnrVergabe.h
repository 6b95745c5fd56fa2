#pragma once
// Article numbers drawn under a number template: the fixed places of a number
// format (goods group, zeros for other segments) are given, the running number
// is the next one above the highest article number already built on the same
// template. One indexed range read per number, no probing.
//
//   TArtnrVergabe v;                    // reads the formats once
//   const QString vorlage = TArtnrVergabe::NummernVorlage(*fmt, "100");
//   const QString nr = v.GetNextFreeArtNr(vorlage, fmt->Kennung);  // empty: range full

#include "TArtFmtMani.h"

#include <memory>

class TAAFile;

class TArtnrVergabe {
public:
    TArtnrVergabe();
    ~TArtnrVergabe();

    // The template of a format: a goods-group segment takes its places of the
    // goods group (filled up with "0"), running and free numbers and
    // separator segments take none, every other segment as many "0" as it is long.
    static QString NummernVorlage(const TArtFmtSingleFmt& fmt, const QString& wgnGefuellt);
    // Why numbers cannot be drawn for the format (German); empty when they can:
    // exactly one running number, no number typed in full, and a number that
    // fits the article master.
    static QString NichtVerwendbar(const TArtFmtSingleFmt& fmt);

    // The running number inside a number the format built; none when the
    // number does not have the format's shape.
    static std::optional<qint64> LaufendeNummer(const TArtFmtSingleFmt& fmt, const QString& artNr);

    // The next free number of the format under the template; empty when the
    // running number has reached its largest value. A template that does not
    // fit the format or an unusable format raises an Exception (German).
    QString GetNextFreeArtNr(const QString& vorlage, const QString& formatKennung);

private:
    TArtFmtList FFormate;
    std::unique_ptr<TAAFile> FAA;
};
