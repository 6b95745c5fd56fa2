/*
 * Builds the next free article number for a format, and reads the running number back out of an
 * existing one. A template holds the characters of every fixed segment without separators. Aufbau
 * cuts the template into the text before and after the running number. GetNextFreeArtNr then
 * searches the article file for the highest number of that shape and adds one. NichtVerwendbar
 * decides first whether a format can be numbered at all. The article file is opened once in the
 * constructor, and its filter is cleared after each search.
 */
#include "TArtnrVergabe.h"

#include "host/Exception.h"
#include "host/records/TAAFile.h"

#include <optional>

namespace {
// A segment's characters with its separators: the separator follows the given places.
QString MitTrennern(const QString& roh, const TAFSegmentProps& s) {
    const QChar trenner = TArtFmtMani::TrennerZeichen(s.TrennerTyp);
    if (trenner.isNull()) return roh;
    QList<int> pos = s.TrennerPositionen();
    // Inserting from the highest place down keeps the lower places valid: "123456" with places
    // "2,4" and '.' becomes "1234.56" and then "12.34.56". Places beyond the text are clamped to
    // its end.
    std::sort(pos.begin(), pos.end(), std::greater<int>());
    QString text = roh;
    for (int p : pos) text.insert(qBound(0, p, int(roh.size())), trenner);
    return text;
}

bool NurZiffern(const QString& s) {
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    // An empty text is not a number, and only ASCII 0 to 9 count as digits.
    return !s.isEmpty();
}

// The number around the running number: what comes before and after it.
struct TAufbau {
    QString Vor;
    QString Nach;
    TAFSegmentProps Lauf;
};

TAufbau Aufbau(const TArtFmtSingleFmt& fmt, const QString& vorlage) {
    TAufbau a;
    bool nachLauf = false;
    int pos = 0;
    for (const TAFSegmentProps& s : fmt.Segmente) {
        QString teil;
        if (s.Typ == AFS_LaufendeNummer) {
            a.Lauf = s;
            nachLauf = true;
            continue;
        }
        if (s.Typ == AFS_Trenner) {
            teil = TArtFmtMani::TrennerZeichen(s.TrennerTyp);
        } else if (s.Typ != AFS_FreieNummer) {
            // Only fixed segments take characters from the template; separator segments add their
            // character and free numbers add nothing. Example: product group 3, separator '-' and
            // running number 5 with template "123" give Vor "123-" and an empty Nach.
            if (pos + s.Laenge > vorlage.size())
                throw Exception(QStringLiteral("Die Nummernvorlage \"%1\" ist zu kurz für das Format %2.")
                                    .arg(vorlage, fmt.Kennung.trimmed()));
            teil = MitTrennern(vorlage.mid(pos, s.Laenge), s);
            pos += s.Laenge;
        }
        (nachLauf ? a.Nach : a.Vor) += teil;
    }
    // The template must be used up exactly; characters left over mean it does not fit the format.
    if (pos != vorlage.size())
        throw Exception(QStringLiteral("Die Nummernvorlage \"%1\" ist zu lang für das Format %2.")
                            .arg(vorlage, fmt.Kennung.trimmed()));
    return a;
}
}  // namespace

TArtnrVergabe::TArtnrVergabe() : FAA(std::make_unique<TAAFile>()) { FAA->Open(254, -1); }

TArtnrVergabe::~TArtnrVergabe() = default;

QString TArtnrVergabe::NummernVorlage(const TArtFmtSingleFmt& fmt, const QString& wgnGefuellt) {
    QString vorlage;
    for (const TAFSegmentProps& s : fmt.Segmente) {
        if (s.Typ == AFS_LaufendeNummer || s.Typ == AFS_FreieNummer || s.Typ == AFS_Trenner) continue;
        // The product group segment takes its places from wgnGefuellt, starting at the 1-based
        // StartPos, and is padded with zeros: "4711" from StartPos 3 with length 4 gives "1100".
        // Every other fixed segment is all zeros.
        if (s.Typ == AFS_Warengruppe)
            vorlage += wgnGefuellt.mid(s.StartPos - 1, s.Laenge).leftJustified(s.Laenge, QLatin1Char('0'));
        else
            vorlage += QString(s.Laenge, QLatin1Char('0'));
    }
    return vorlage;
}

std::optional<qint64> TArtnrVergabe::LaufendeNummer(const TArtFmtSingleFmt& fmt, const QString& artNr) {
    const int index = fmt.LaufendeNummerIndex();
    // A number of a different length cannot belong to this format, so no value is returned.
    if (index < 0 || artNr.size() != fmt.GesamtLaenge()) return std::nullopt;
    int pos = 0;
    // For product group 3, a separator and running number 5, the offset is 3 + 1 = 4, so
    // "123-00042" gives "00042" and then 42.
    for (int i = 0; i < index; ++i) pos += fmt.Segmente[i].LaengeMitTrenner();
    const TAFSegmentProps& lauf = fmt.Segmente[index];
    QString teil = artNr.mid(pos, lauf.LaengeMitTrenner());
    const QChar trenner = TArtFmtMani::TrennerZeichen(lauf.TrennerTyp);
    if (!trenner.isNull()) teil.remove(trenner);
    if (teil.size() != lauf.Laenge || !NurZiffern(teil)) return std::nullopt;
    return teil.toLongLong();
}

QString TArtnrVergabe::NichtVerwendbar(const TArtFmtSingleFmt& fmt) {
    const QString k = fmt.Kennung.trimmed();
    if (fmt.AnzahlLaufendeNummern() != 1)
        return QStringLiteral("Das Artikelnummernformat %1 braucht genau eine laufende Nummer.").arg(k);
    for (const TAFSegmentProps& s : fmt.Segmente)
        if (s.Typ == AFS_FreieNummer)
            return QStringLiteral("Das Artikelnummernformat %1 enthält eine frei einzugebende Nummer.").arg(k);
    // The index is valid here because exactly one running number was confirmed above.
    const TAFSegmentProps& lauf = fmt.Segmente[fmt.LaufendeNummerIndex()];
    if (!TArtFmtMani::Obergrenze(lauf.Laenge))
        return QStringLiteral("Die laufende Nummer des Artikelnummernformats %1 hat %2 Stellen.").arg(k).arg(lauf.Laenge);
    if (fmt.GesamtLaenge() > TAAFile::CArtNrLaenge)
        return QStringLiteral("Die Nummern des Artikelnummernformats %1 wären %2 Zeichen lang; eine Artikelnummer hat höchstens %3.")
            .arg(k)
            .arg(fmt.GesamtLaenge())
            .arg(TAAFile::CArtNrLaenge);
    // An empty text means the format can be used.
    return {};
}

QString TArtnrVergabe::GetNextFreeArtNr(const QString& vorlage, const QString& formatKennung) {
    const TArtFmtSingleFmt* fmt = FFormate.Suche(formatKennung);
    if (!fmt) throw Exception(QStringLiteral("Das Artikelnummernformat %1 gibt es nicht.").arg(formatKennung.trimmed()));
    const QString grund = NichtVerwendbar(*fmt);
    if (!grund.isEmpty()) throw Exception(grund);
    const TAufbau a = Aufbau(*fmt, vorlage);
    const int L = a.Lauf.Laenge;
    // von and bis span the whole range: for Vor "123-" and length 5 they are "123-00000" and
    // "123-99999".
    const QString von = a.Vor + MitTrennern(QString(L, QLatin1Char('0')), a.Lauf) + a.Nach;
    QString bis = a.Vor + MitTrennern(QString(L, QLatin1Char('9')), a.Lauf) + a.Nach;
    // A separator segment may make the number longer than the field: refuse, never cut.
    if (von.size() > TAAFile::CArtNrLaenge)
        throw Exception(QStringLiteral("Die Artikelnummer wäre %1 Zeichen lang; erlaubt sind höchstens %2.")
                            .arg(von.size())
                            .arg(TAAFile::CArtNrLaenge));
    // The highest number of the range built on this template. Numbers of other
    // shapes may sort into the range (a shorter number with the same start):
    // they are stepped over, each with one more indexed read.
    qint64 hoechste = 0;
    TExtFilterOp obenOp = TExtFilterOp::KleinerGleich;
    for (;;) {
        FAA->ExtendedFilterClear();
        FAA->ClearBuffer();
        FAA->SetIndex(FAA->IndexPrimaer);
        FAA->ExtendedFilterAdd(FAA->ArtNr, TExtFilterOp::GroesserGleich, von);
        FAA->ExtendedFilterAdd(FAA->ArtNr, obenOp, bis);
        // When no article of this shape is in the range, hoechste stays 0, so the first number
        // issued ends in 00001.
        if (!FAA->Get_last_extMode()) break;
        const QString nr = FAA->ArtNr.GetWert();
        if (nr.size() == von.size() && nr.startsWith(a.Vor) && nr.endsWith(a.Nach)) {
            QString lauf = nr.mid(a.Vor.size(), nr.size() - a.Vor.size() - a.Nach.size());
            const QChar trenner = TArtFmtMani::TrennerZeichen(a.Lauf.TrennerTyp);
            if (!trenner.isNull()) lauf.remove(trenner);
            if (lauf.size() == L && NurZiffern(lauf)) {
                hoechste = lauf.toLongLong();
                break;
            }
        }
        // A number of another shape becomes the new exclusive upper bound, so the next read finds
        // the number just below it.
        bis = nr;
        obenOp = TExtFilterOp::Kleiner;
    }
    FAA->ExtendedFilterClear();
    const qint64 naechste = hoechste + 1;
    // Once 99999 is taken for length 5, the next value 100000 exceeds the bound, and an empty text
    // reports that the range is full.
    if (naechste > *TArtFmtMani::Obergrenze(L)) return {};
    return a.Vor + MitTrennern(QStringLiteral("%1").arg(naechste, L, 10, QLatin1Char('0')), a.Lauf) + a.Nach;
}
