#pragma once
// Article number formats: a format is an ordered list of segments (an
// attribute's short name, a separator character, a running number, ...) that
// together build the article numbers of a group of articles. New articles draw
// the running number from a number range kept per computer.
//
// The running number is segment type 11 (AFS_LaufendeNummer); type 12 is a
// number typed in full when the article is created. Formats are read through
// TArtFmtList and written only through TArtFmtMani, each change in one posting.
//
//   TArtFmtList liste;                          // every format, by identifier
//   const TArtFmtSingleFmt* std = liste.Standard();
//   TArtFmtMani::Speichern(fmt, altStandard, true);

#include "common/TIntPair.h"

#include <QList>
#include <QString>
#include <optional>

class TZEV_ArtikelMerkmal_Helper;

// Segment types (TAFSType), 0 = none.
enum : int {
    AFS_Keiner = 0,
    AFS_Warengruppe = 1,
    AFS_Saison = 2,
    AFS_Saisonjahr = 3,
    AFS_Lieferant = 4,
    AFS_Hersteller = 5,
    AFS_Mandant = 6,
    AFS_Filiale = 7,
    AFS_Merkmal = 8,
    AFS_Modell = 9,
    AFS_LieferantenArtNr = 10,
    AFS_LaufendeNummer = 11,
    AFS_FreieNummer = 12,
    AFS_Trenner = 13,
    AFS_Max = 13,
};
// Separator types (TAFSTrennerType) 0..7, 0 = no separator.
constexpr int CAFSTrennerMax = 7;
// Active states of a format.
enum : int { CAktivKzInaktiv = 0, CAktivKzAktiv = 1, CAktivKzStandard = 2 };

struct TAFSegmentProps {
    int Typ = AFS_Keiner;
    int Laenge = 0;
    int StartPos = 1;     // 1-based
    int TrennerTyp = 0;
    QString TrennerPos;   // "2, 4": the separator follows these places of the segment
    TIntTrio MerkmalId;   // attribute segments only
    QString Beschreibung; // for display, filled by TArtFmtMani::Beschreibe

    // The places of TrennerPos; entries that are no number are dropped.
    QList<int> TrennerPositionen() const;
    // Characters the segment adds to a number, separators included.
    int LaengeMitTrenner() const;
    bool operator==(const TAFSegmentProps&) const = default;
};

class TArtFmtSingleFmt {
public:
    QString Kennung;  // exactly 8 characters, upper case when stored
    QString Beschreibung;
    int AktivKz = CAktivKzAktiv;
    QList<TAFSegmentProps> Segmente;

    void Clear() { *this = TArtFmtSingleFmt(); }
    bool IsStandard() const { return AktivKz == CAktivKzStandard; }
    int GesamtLaenge() const;      // with separators
    int LaengeOhneTrenner() const; // without separator segments and separator places
    int AnzahlLaufendeNummern() const;
    int LaufendeNummerIndex() const;  // the first running-number segment, -1 when none
};

// Every format of the installation, by identifier, segments included.
class TArtFmtList {
public:
    TArtFmtList() { Laden(); }
    void Laden();
    const QList<TArtFmtSingleFmt>& Formate() const { return FFormate; }
    const TArtFmtSingleFmt* Suche(const QString& kennung) const;  // case ignored
    const TArtFmtSingleFmt* Standard() const;

private:
    QList<TArtFmtSingleFmt> FFormate;
};

// A number range of a computer for the articles of one format.
struct TArtNrKreis {
    int Rnr = 0;
    QString Kennung;
    QString Aktiv = QStringLiteral("J");
    qint64 Von = 0;
    qint64 Bis = 0;
    qint64 Naechste = 0;
};

namespace TArtFmtMani {
constexpr int CKennungLaenge = 8;
constexpr int CBeschreibungLaenge = 40;
constexpr int CMaxZiffern = 18;  // the largest running number still fits 64 bits

QString AFSType_2_Text(int typ);
QString AFSTrennerType_2_Text(int trennerTyp);
QChar TrennerZeichen(int trennerTyp);  // null for 0 or an unknown type
QString C_AktivKz_2_String(int aktivKz);
// 10^laenge - 1; none for a length below 1 or above 18 digits.
std::optional<qint64> Obergrenze(int laenge);
// The display text of a segment (attribute, start place, separators).
QString Beschreibe(const TAFSegmentProps& s, const TZEV_ArtikelMerkmal_Helper& merkmale);

std::optional<TArtFmtSingleFmt> Lese(const QString& kennung);
// Whether an article carries the format.
bool InVerwendung(const QString& kennung);
// In one posting: demotes the format altStandard (when given) to the active
// state, stores the format with its segments (identifier upper case) and, when
// mitNummernkreis, gives computer 1 a range 0..10^L-1 for a running number of
// length L unless it has one. A running number longer than 18 digits is
// refused and nothing is written. True when a range was created.
bool Speichern(const TArtFmtSingleFmt& fmt, const QString& altStandard, bool mitNummernkreis);
// Deletes the format, its segments and its number ranges on every computer in one posting.
void Loeschen(const QString& kennung);

QList<TArtNrKreis> Nummernkreise(const QString& kennung);  // by computer
std::optional<TArtNrKreis> Nummernkreis(int rnr, const QString& kennung);
// Stores a computer's range (insert or update). A range whose bounds or next
// number do not fit (0 <= from <= next, next - 1 <= to, flag J or N) is refused.
void NummernkreisSchreiben(const TArtNrKreis& k);
}  // namespace TArtFmtMani
