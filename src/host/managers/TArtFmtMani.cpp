/*
 * Reads and maintains article number formats and their per-computer number ranges, which are kept
 * in three record files: format headers (Tafmtfile), their segments (Tafsegfile) and number ranges
 * (Trnkrfile). The segment and format methods derive lengths from the segment list. The anonymous
 * helpers copy between record buffers and the structs and set the filter each read needs.
 * TArtFmtList first loads every header and then each format's segments. Every write in TArtFmtMani
 * normalizes the identifier with Oben and runs inside a QLNBuchung, which is closed with Ende
 * after all records are written.
 */
#include "TArtFmtMani.h"

#include "TZEV_MerkmalMani.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/records/TAAFile.h"
#include "host/records/Tafmtfile.h"

#include <algorithm>

QList<int> TAFSegmentProps::TrennerPositionen() const {
    QList<int> out;
    // Example: "2, x,4" gives [2, 4]; the split drops empty pieces, and the ok check drops the
    // piece that is no number.
    for (const QString& teil : TrennerPos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int p = teil.trimmed().toInt(&ok);
        if (ok) out << p;
    }
    return out;
}

int TAFSegmentProps::LaengeMitTrenner() const {
    if (Typ == AFS_Trenner) return 1;
    // Separator places count only when a separator type is set: length 6 with type 1 and places
    // "2,4" adds 8 characters. A separator segment always adds exactly 1, whatever its Laenge.
    return Laenge + (TrennerTyp != 0 ? int(TrennerPositionen().size()) : 0);
}

int TArtFmtSingleFmt::GesamtLaenge() const {
    int n = 0;
    // Example: a product group of 3, a separator segment and a running number of 5 add up to 3 + 1
    // + 5 = 9.
    for (const TAFSegmentProps& s : Segmente) n += s.LaengeMitTrenner();
    return n;
}

int TArtFmtSingleFmt::LaengeOhneTrenner() const {
    int n = 0;
    for (const TAFSegmentProps& s : Segmente)
        if (s.Typ != AFS_Trenner) n += s.Laenge;
    return n;
}

int TArtFmtSingleFmt::AnzahlLaufendeNummern() const {
    return int(std::count_if(Segmente.begin(), Segmente.end(),
                             [](const TAFSegmentProps& s) { return s.Typ == AFS_LaufendeNummer; }));
}

int TArtFmtSingleFmt::LaufendeNummerIndex() const {
    for (int i = 0; i < Segmente.size(); ++i)
        if (Segmente[i].Typ == AFS_LaufendeNummer) return i;
    return -1;
}

namespace {
// Every keyed read and write goes through this, so " ab12cd34" and "AB12CD34" name the same
// format.
QString Oben(const QString& kennung) { return kennung.trimmed().toUpper(); }

TArtFmtSingleFmt AusPuffer(const Tafmtfile& f) {
    // Only the header fields are copied; Segmente stays empty until LeseSegmente fills it.
    TArtFmtSingleFmt fmt;
    fmt.Kennung = f.Kennung.GetWert();
    fmt.Beschreibung = f.Beschreibung.GetWert();
    fmt.AktivKz = f.AktivKz.GetWert();
    return fmt;
}

void FilterSegmente(Tafsegfile& seg, const QString& kennung) {
    // The buffer and the extended filter are cleared first, so no key or filter left from an
    // earlier read on the same object narrows the result.
    seg.ClearBuffer();
    seg.ExtendedFilterClear();
    seg.SetIndex(seg.IndexPrimaer);
    seg.Kennung.SetFilter(kennung);
}

void LeseSegmente(Tafsegfile& seg, TArtFmtSingleFmt& fmt) {
    FilterSegmente(seg, fmt.Kennung);
    // Segments are appended after any already in fmt, in the order the primary index returns them.
    for (bool ok = seg.Get_first_extMode(); ok; ok = seg.Get_next_extMode()) {
        TAFSegmentProps s;
        s.Typ = seg.Typ.GetWert();
        s.Laenge = seg.Laenge.GetWert();
        s.StartPos = seg.StartPos.GetWert();
        s.TrennerTyp = seg.TrennerTyp.GetWert();
        s.TrennerPos = seg.TrennerPos.GetWert();
        s.MerkmalId = seg.MerkmalId.GetWert();
        fmt.Segmente << s;
    }
}

void LoescheSegmente(const QString& kennung) {
    Tafsegfile seg;
    // This function uses its own file object and closes it; each segment that matches the filter
    // is deleted as the walk reaches it.
    seg.Open(254, -1);
    FilterSegmente(seg, kennung);
    for (bool ok = seg.Get_first_extMode(); ok; ok = seg.Get_next_extMode()) seg.Write(wrdonDelete);
    seg.Close();
}

// Writes the format record: update when it exists, else insert.
void SchreibeKopf(const QString& kennung, const QString& beschreibung, int aktivKz) {
    Tafmtfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung.SetKeyWert(kennung);
    const bool da = f.Get_eq();
    // When the key is not found, the buffer is cleared again so that nothing left from the failed
    // read goes into the inserted record.
    if (!da) f.ClearBuffer();
    f.Kennung.SetWert(kennung);
    f.Beschreibung.SetWert(beschreibung);
    f.AktivKz.SetWert(aktivKz);
    f.Write(da ? wrdonUpdate : wrdonInsert);
    f.Close();
}

TArtNrKreis KreisAusPuffer(const Trnkrfile& f) {
    TArtNrKreis k;
    k.Rnr = f.Rnr.GetWert();
    k.Kennung = f.Kennung.GetWert();
    k.Aktiv = f.Aktiv.GetWert();
    // The bounds and the next number are stored as text, and text that is no number converts to 0.
    k.Von = f.Von.GetWert().toLongLong();
    k.Bis = f.Bis.GetWert().toLongLong();
    k.Naechste = f.Naechste.GetWert().toLongLong();
    return k;
}

void FilterKreise(Trnkrfile& f, const QString& kennung) {
    f.ClearBuffer();
    f.ExtendedFilterClear();
    // The filter keeps only article number ranges of this identifier, for every computer number.
    f.SetIndex(f.IndexKennung);
    f.NkArt.SetFilter(Trnkrfile::CNkArtArtikelNr);
    f.Kennung.SetFilter(kennung);
}
}  // namespace

void TArtFmtList::Laden() {
    // Clearing first makes a second call a full reload; after it, pointers returned by Suche or
    // Standard no longer point into the list.
    FFormate.clear();
    Tafmtfile f;
    Tafsegfile seg;
    f.Open(254, -1);
    seg.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) FFormate << AusPuffer(f);
    // All headers are read before any segment, and one segment file object serves every format.
    for (TArtFmtSingleFmt& fmt : FFormate) LeseSegmente(seg, fmt);
    seg.Close();
    f.Close();
}

const TArtFmtSingleFmt* TArtFmtList::Suche(const QString& kennung) const {
    for (const TArtFmtSingleFmt& f : FFormate)
        if (f.Kennung.compare(kennung.trimmed(), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

const TArtFmtSingleFmt* TArtFmtList::Standard() const {
    for (const TArtFmtSingleFmt& f : FFormate)
        if (f.IsStandard()) return &f;
    return nullptr;
}

namespace TArtFmtMani {
QString AFSType_2_Text(int typ) {
    switch (typ) {
    case AFS_Warengruppe: return QStringLiteral("Warengruppe");
    case AFS_Saison: return QStringLiteral("Saison");
    case AFS_Saisonjahr: return QStringLiteral("Saisonjahr");
    case AFS_Lieferant: return QStringLiteral("Lieferantennummer");
    case AFS_Hersteller: return QStringLiteral("Herstellernummer");
    case AFS_Mandant: return QStringLiteral("Mandant");
    case AFS_Filiale: return QStringLiteral("Filiale");
    case AFS_Merkmal: return QStringLiteral("Merkmal");
    case AFS_Modell: return QStringLiteral("Modell");
    case AFS_LieferantenArtNr: return QStringLiteral("Lieferanten-Artikelnummer");
    case AFS_LaufendeNummer: return QStringLiteral("Laufende Nummer");
    case AFS_FreieNummer: return QStringLiteral("Freie Nummer");
    case AFS_Trenner: return QStringLiteral("Trennzeichen");
    // AFS_Keiner and any unknown type give an empty text, as the other switches here do for values
    // outside their cases.
    default: return {};
    }
}

QString AFSTrennerType_2_Text(int trennerTyp) {
    switch (trennerTyp) {
    case 0: return QStringLiteral("kein Trenner");
    case 1: return QStringLiteral("Punkt (.)");
    case 2: return QStringLiteral("Komma (,)");
    case 3: return QStringLiteral("Schrägstrich (/)");
    case 4: return QStringLiteral("Unterstrich (_)");
    case 5: return QStringLiteral("Bindestrich (-)");
    case 6: return QStringLiteral("Leerzeichen");
    case 7: return QStringLiteral("Doppelpunkt (:)");
    default: return {};
    }
}

QChar TrennerZeichen(int trennerTyp) {
    static const QString zeichen = QStringLiteral(".,/_- :");
    // Types 1..7 index the string in the same order as AFSTrennerType_2_Text: 1 gives '.', 6 a
    // space and 7 ':'. Type 0 and any other value give a null QChar.
    return trennerTyp >= 1 && trennerTyp <= CAFSTrennerMax ? zeichen.at(trennerTyp - 1) : QChar();
}

QString C_AktivKz_2_String(int aktivKz) {
    switch (aktivKz) {
    case CAktivKzInaktiv: return QStringLiteral("inaktiv");
    case CAktivKzAktiv: return QStringLiteral("aktiv");
    case CAktivKzStandard: return QStringLiteral("aktiv (Standard-Format)");
    default: return {};
    }
}

std::optional<qint64> Obergrenze(int laenge) {
    // Example: 3 gives 999 and 18 gives 999999999999999999; 0 and 19 give no value.
    if (laenge < 1 || laenge > CMaxZiffern) return std::nullopt;
    qint64 n = 1;
    for (int i = 0; i < laenge; ++i) n *= 10;  // 10^18 still fits 63 bits
    return n - 1;
}

QString Beschreibe(const TAFSegmentProps& s, const TZEV_ArtikelMerkmal_Helper& merkmale) {
    QStringList teile;
    if (s.Typ == AFS_Merkmal) {
        // An empty name is shown as "Merkmal fehlt" instead of being left out.
        const QString name = merkmale.GetMerkmalName_4_ID(s.MerkmalId);
        teile << (name.isEmpty() ? QStringLiteral("Merkmal fehlt") : QStringLiteral("Merkmal: %1").arg(name));
    }
    if (s.Typ == AFS_Trenner) teile << QStringLiteral("Trenner: %1").arg(AFSTrennerType_2_Text(s.TrennerTyp));
    if (s.StartPos > 1) teile << QStringLiteral("ab Stelle %1").arg(s.StartPos);
    if (s.Typ != AFS_Trenner && s.TrennerTyp != 0 && !s.TrennerPos.isEmpty())
        teile << QStringLiteral("%1 nach Stelle %2").arg(AFSTrennerType_2_Text(s.TrennerTyp), s.TrennerPos);
    if (s.Typ == AFS_LaufendeNummer) teile << QStringLiteral("Nummernkreis je Rechner");
    // Example: an attribute segment with no name at StartPos 3 gives "Merkmal fehlt; ab Stelle 3".
    // A plain segment at place 1 without separators gives an empty text.
    return teile.join(QStringLiteral("; "));
}

std::optional<TArtFmtSingleFmt> Lese(const QString& kennung) {
    Tafmtfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung.SetKeyWert(Oben(kennung));
    std::optional<TArtFmtSingleFmt> fmt;
    // The header file is closed before the segment file is opened; an unknown identifier returns
    // no value without touching the segments.
    if (f.Get_eq()) fmt = AusPuffer(f);
    f.Close();
    if (fmt) {
        Tafsegfile seg;
        seg.Open(254, -1);
        LeseSegmente(seg, *fmt);
        seg.Close();
    }
    return fmt;
}

bool InVerwendung(const QString& kennung) {
    TAAFile aa;
    aa.Open(254, -1);
    aa.ClearBuffer();
    aa.ExtendedFilterClear();
    aa.SetIndex(aa.IndexArtNrFormat);
    aa.ArtNrFormat.SetFilter(Oben(kennung));
    // A single record is enough to answer the question, so at most one is fetched.
    aa.ExtendedMaxReceive_Set(1);
    const bool da = aa.Get_exists_extMode();
    aa.Close();
    return da;
}

bool Speichern(const TArtFmtSingleFmt& fmt, const QString& altStandard, bool mitNummernkreis) {
    const QString kennung = Oben(fmt.Kennung);
    // These checks run before the posting opens, so a refused format writes nothing. The trimmed
    // identifier must have 1 to 8 characters.
    if (kennung.isEmpty() || kennung.size() > CKennungLaenge)
        throw Exception::BenutzerFehler(QStringLiteral("Die Kennung des Artikelnummernformats muss aus genau 8 Zeichen bestehen!"));
    for (const TAFSegmentProps& s : fmt.Segmente)
        if ((s.Typ == AFS_LaufendeNummer || s.Typ == AFS_FreieNummer) && !Obergrenze(s.Laenge))
            throw Exception::BenutzerFehler(
                QStringLiteral("Eine Nummer im Artikelnummernformat darf höchstens %1 Stellen haben!").arg(CMaxZiffern));
    const QString op = QStringLiteral("TArtFmtMani.Speichern");
    QLNBuchung buchung(3, op);
    // The old standard is demoted only when it is given and differs from the new identifier. If it
    // cannot be read, nothing is demoted; its description is kept.
    if (!altStandard.isEmpty() && Oben(altStandard) != kennung) {
        if (const auto alt = Lese(altStandard)) SchreibeKopf(alt->Kennung, alt->Beschreibung, CAktivKzAktiv);
    }
    SchreibeKopf(kennung, fmt.Beschreibung.trimmed(), fmt.AktivKz);
    // The old segments are deleted and all segments are inserted again, so removed segments
    // disappear and Nr is renumbered from 0 in list order.
    LoescheSegmente(kennung);
    Tafsegfile seg;
    seg.Open(254, -1);
    for (int i = 0; i < fmt.Segmente.size(); ++i) {
        const TAFSegmentProps& s = fmt.Segmente[i];
        seg.ClearBuffer();
        seg.Kennung.SetWert(kennung);
        seg.Nr.SetWert(i);
        seg.Typ.SetWert(s.Typ);
        seg.Laenge.SetWert(s.Laenge);
        seg.StartPos.SetWert(s.StartPos);
        seg.TrennerTyp.SetWert(s.TrennerTyp);
        seg.TrennerPos.SetWert(s.TrennerPos);
        seg.MerkmalId.SetWert(s.MerkmalId);
        seg.Write(wrdonInsert);
    }
    seg.Close();
    bool angelegt = false;
    const int lfd = fmt.LaufendeNummerIndex();
    // A range is created only when it is requested, the format has a running number, and computer
    // 1 has no range for it yet.
    if (mitNummernkreis && lfd >= 0 && !Nummernkreis(1, kennung)) {
        TArtNrKreis k;
        k.Rnr = 1;
        k.Kennung = kennung;
        // Von and Naechste keep their default of 0, so a running number of 5 digits gets 0..99999.
        // Obergrenze cannot fail here because the length passed the check above.
        k.Bis = *Obergrenze(fmt.Segmente[lfd].Laenge);
        NummernkreisSchreiben(k);
        angelegt = true;
    }
    buchung.Ende(op);
    return angelegt;
}

void Loeschen(const QString& kennung) {
    const QString k = Oben(kennung);
    const QString op = QStringLiteral("TArtFmtMani.Loeschen");
    QLNBuchung buchung(3, op);
    Tafmtfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung.SetKeyWert(k);
    // A missing header is skipped, but the segments and ranges are still deleted.
    if (f.Get_eq()) f.Write(wrdonDelete);
    f.Close();
    LoescheSegmente(k);
    Trnkrfile nk;
    nk.Open(254, -1);
    FilterKreise(nk, k);
    // The ranges of every computer for this format are deleted, not only those of computer 1.
    for (bool ok = nk.Get_first_extMode(); ok; ok = nk.Get_next_extMode()) nk.Write(wrdonDelete);
    nk.Close();
    buchung.Ende(op);
}

QList<TArtNrKreis> Nummernkreise(const QString& kennung) {
    Trnkrfile nk;
    nk.Open(254, -1);
    FilterKreise(nk, Oben(kennung));
    QList<TArtNrKreis> out;
    for (bool ok = nk.Get_first_extMode(); ok; ok = nk.Get_next_extMode()) out << KreisAusPuffer(nk);
    nk.Close();
    // The result is sorted by computer number here, whatever order the records were read in.
    std::sort(out.begin(), out.end(), [](const TArtNrKreis& a, const TArtNrKreis& b) { return a.Rnr < b.Rnr; });
    return out;
}

std::optional<TArtNrKreis> Nummernkreis(int rnr, const QString& kennung) {
    Trnkrfile nk;
    nk.Open(254, -1);
    nk.ClearBuffer();
    nk.SetIndex(nk.IndexPrimaer);
    nk.Rnr.SetKeyWert(rnr);
    nk.NkArt.SetKeyWert(Trnkrfile::CNkArtArtikelNr);
    nk.Kennung.SetKeyWert(Oben(kennung));
    std::optional<TArtNrKreis> k;
    if (nk.Get_eq()) k = KreisAusPuffer(nk);
    nk.Close();
    return k;
}

void NummernkreisSchreiben(const TArtNrKreis& k) {
    // Examples with Von 0 and Bis 999: Naechste 1000 is accepted as a used-up range, but 1001 is
    // refused. Aktiv must be exactly "J" or "N", so "j" is refused.
    if (k.Von < 0 || k.Bis < k.Von || k.Naechste < k.Von || k.Naechste > k.Bis + 1 ||
        (k.Aktiv != QLatin1String("J") && k.Aktiv != QLatin1String("N")))
        throw Exception::BenutzerFehler(QStringLiteral("Der Nummernkreis von %1 bis %2 (nächste Nummer %3) ist ungültig!")
                                            .arg(k.Von)
                                            .arg(k.Bis)
                                            .arg(k.Naechste));
    const QString op = QStringLiteral("TArtFmtMani.NummernkreisSchreiben");
    QLNBuchung buchung(3, op);
    Trnkrfile nk;
    nk.Open(254, -1);
    nk.ClearBuffer();
    nk.SetIndex(nk.IndexPrimaer);
    nk.Rnr.SetKeyWert(k.Rnr);
    nk.NkArt.SetKeyWert(Trnkrfile::CNkArtArtikelNr);
    nk.Kennung.SetKeyWert(Oben(k.Kennung));
    const bool da = nk.Get_eq();
    // The buffer is cleared after a miss for the same reason as in SchreibeKopf.
    if (!da) nk.ClearBuffer();
    nk.Rnr.SetWert(k.Rnr);
    nk.NkArt.SetWert(Trnkrfile::CNkArtArtikelNr);
    nk.Kennung.SetWert(Oben(k.Kennung));
    nk.Aktiv.SetWert(k.Aktiv);
    nk.Von.SetWert(QString::number(k.Von));
    nk.Bis.SetWert(QString::number(k.Bis));
    nk.Naechste.SetWert(QString::number(k.Naechste));
    nk.Write(da ? wrdonUpdate : wrdonInsert);
    nk.Close();
    buchung.Ende(op);
}
}  // namespace TArtFmtMani
