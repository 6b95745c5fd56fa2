/*
 * Keeps the rules of the segment types and the single format being edited, and checks and posts
 * both its segments and the format itself. The TArtFmtSegment helpers build the value lists and
 * defaults the segment editor offers from the rule table, so the editor can only offer values that
 * BuchenTesten later accepts. Execute loads the working format by mode and runs the window. The
 * window edits segments through BuchenTesten then Buchen or Verschieben, and finally posts the
 * format through FormatBuchen, which runs BuchenFormatTesten before BuchenFormat.
 */
#include "TXKArtFmtSingle.h"

#include "TfrmXKArtFmtSingle.h"
#include "host/Exception.h"
#include "host/TQLNInfo.h"

#include <array>

namespace {
using M = TAFSMehrfach;
// Index = segment type; 0 is no type.
const std::array<TAFSTypRegel, AFS_Max + 1> CRegeln{{
    {},
    {1, 6, 3, false, M::Nein},
    {1, 4, 1, true, M::Nein},
    {1, 4, 1, true, M::Nein},
    {4, 4, 4, false, M::Nein},
    {4, 4, 4, false, M::Nein},
    {2, 2, 2, false, M::Nein},
    {1, 3, 2, true, M::Nein},
    {1, 20, 4, false, M::JeMerkmal},
    {1, 20, 3, false, M::Nein},
    {1, 20, 3, false, M::Nein},
    {3, 18, 3, false, M::Ja},
    {6, 18, 6, false, M::Ja},
    {1, 1, 1, false, M::Ja},
}};
constexpr int CTrennerStandard = 5;  // "-"

// Inclusive range a..b; empty when a > b.
QList<int> Von(int a, int b) {
    QList<int> out;
    for (int i = a; i <= b; ++i) out << i;
    return out;
}

// Returns false so a failed check can show its notice and refuse in a single return statement.
bool Hinweis(const QString& text) {
    TQLNInfo::QLNHinweisBox(text);
    return false;
}
}  // namespace

// Any type outside 1..AFS_Max falls back to row 0, whose MinLaenge of 0 BuchenTesten reads as no
// type chosen.
const TAFSTypRegel& ArtFmtTypRegel(int typ) { return CRegeln[typ >= 1 && typ <= AFS_Max ? size_t(typ) : 0]; }

namespace TArtFmtSegment {
TAFSegmentProps Neu() {
    TAFSegmentProps s;
    s.Typ = AFS_Trenner;
    s.Laenge = 1;
    s.StartPos = 1;
    s.TrennerTyp = CTrennerStandard;
    return s;
}

// Types without a rule get no lengths, because row 0 has MinLaenge 0.
QList<int> Laengen(int typ) {
    const TAFSTypRegel& r = ArtFmtTypRegel(typ);
    return r.MinLaenge > 0 ? Von(r.MinLaenge, r.MaxLaenge) : QList<int>{};
}

// The start is limited so that the segment still fits inside the type's maximum. For example, with
// minimum 1, maximum 4, a selectable start and length 2, this gives Von(1, 4 - 2 + 1) = 1..3. A
// length below the minimum is counted as the minimum, and at least start 1 is always offered.
QList<int> Startpositionen(int typ, int laenge) {
    const TAFSTypRegel& r = ArtFmtTypRegel(typ);
    if (!r.StartPosWaehlbar) return {1};
    return Von(1, std::max(1, r.MaxLaenge - std::max(laenge, r.MinLaenge) + 1));
}

// The separator segment itself must carry a separator, so its list leaves out 0 (no separator).
QList<int> TrennerTypen(int typ) { return Von(typ == AFS_Trenner ? 1 : 0, CAFSTrennerMax); }

// A separator goes after one of the first length-1 places. Length 1 or separator type 0 leaves no
// places.
QList<int> TrennerPositionen(int laenge, int trennerTyp) {
    return laenge > 1 && trennerTyp != 0 ? Von(1, laenge - 1) : QList<int>{};
}

// Resets everything that depended on the old type, so no start, length or separator places carry
// over that the new type's lists would not offer.
void SetzeTyp(TAFSegmentProps& s, int typ) {
    s.Typ = typ;
    s.Laenge = ArtFmtTypRegel(typ).StdLaenge;
    s.StartPos = 1;
    s.TrennerTyp = typ == AFS_Trenner ? CTrennerStandard : 0;
    s.TrennerPos.clear();
    // Only a feature segment keeps its feature id. This matters for the duplicate check, which
    // compares MerkmalId.
    if (typ != AFS_Merkmal) s.MerkmalId = {};
}

// Example: separator places "1, 3" with a new length of 3 keep only "1". The separator type is
// cleared before filtering, so length 1 drops every place as well.
void SetzeLaenge(TAFSegmentProps& s, int laenge) {
    s.Laenge = laenge;
    if (!Startpositionen(s.Typ, laenge).contains(s.StartPos)) s.StartPos = 1;
    if (laenge == 1 && s.Typ != AFS_Trenner) s.TrennerTyp = 0;
    QStringList bleiben;
    for (int p : s.TrennerPositionen())
        if (p < laenge && s.TrennerTyp != 0) bleiben << QString::number(p);
    s.TrennerPos = bleiben.join(QStringLiteral(", "));
}
}  // namespace TArtFmtSegment

void TXKArtFmtSingle::Laden() {
    FFormat.Clear();
    // Mode new, and a format that cannot be read, both keep the cleared, empty format.
    if (FModus == xkefView || FModus == xkefEdit || FModus == xkefDelete)
        if (auto fmt = TArtFmtMani::Lese(FKennung)) FFormat = *fmt;
}

bool TXKArtFmtSingle::Execute(const QString&) {
    try {
        // The exception is caught below and registered, so a nil mode ends with false instead of
        // opening the window.
        if (FModus == xkefNil) throw Exception(QStringLiteral("Mode is xkefNil!"));
        Laden();
        TfrmXKArtFmtSingle frm(*this);
        return frm.ShowModal() == QDialog::Accepted;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKArtFmtSingle.Execute"), e, true);
        return false;
    }
}

bool TXKArtFmtSingle::BuchenTesten(const AWRDONKz& code, const TAFSegmentProps& seg, int index) const {
    // An insert ignores the index; update and delete need an existing segment.
    if (code != wrdonInsert && (index < 0 || index >= FFormat.Segmente.size())) return false;
    // Deleting needs no check of the segment's contents.
    if (code == wrdonDelete) return true;
    const TAFSTypRegel& r = ArtFmtTypRegel(seg.Typ);
    if (r.MinLaenge == 0) return Hinweis(QStringLiteral("Bitte wählen Sie den Typ des Segments!"));
    if (seg.Laenge < r.MinLaenge || seg.Laenge > r.MaxLaenge)
        return Hinweis(QStringLiteral("Die Länge eines Segments vom Typ %1 muss zwischen %2 und %3 liegen!")
                           .arg(TArtFmtMani::AFSType_2_Text(seg.Typ))
                           .arg(r.MinLaenge)
                           .arg(r.MaxLaenge));
    // A feature segment without a feature gets notice XKARTFMT 1000.
    if (seg.Typ == AFS_Merkmal && seg.MerkmalId.IsEmpty()) {
        TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("XKARTFMT"), 1000);
        return false;
    }
    // Separator places are required only when a non-separator segment has a separator type chosen.
    if (seg.Typ != AFS_Trenner && seg.TrennerTyp != 0 && seg.TrennerPositionen().isEmpty())
        return Hinweis(QStringLiteral("Bitte geben Sie an, nach welchen Stellen der Trenner gesetzt werden sollen!"));
    return true;
}

bool TXKArtFmtSingle::Buchen(const AWRDONKz& code, const TAFSegmentProps& seg, int index) {
    const bool gueltig = index >= 0 && index < FFormat.Segmente.size();
    // Insert always appends at the end, whatever the index.
    if (code == wrdonInsert) FFormat.Segmente << seg;
    else if (code == wrdonUpdate && gueltig) FFormat.Segmente[index] = seg;
    else if (code == wrdonDelete && gueltig) FFormat.Segmente.removeAt(index);
    else return false;
    return true;
}

bool TXKArtFmtSingle::Verschieben(int index, int delta) {
    const int ziel = index + delta;
    // Both the segment and its neighbour must exist, so moving the first segment up or the last
    // one down is refused.
    if (index < 0 || index >= FFormat.Segmente.size() || ziel < 0 || ziel >= FFormat.Segmente.size()) return false;
    FFormat.Segmente.swapItemsAt(index, ziel);
    return true;
}

bool TXKArtFmtSingle::BuchenFormatTesten(const AWRDONKz& code) const {
    const TArtFmtSingleFmt& f = FFormat;
    if (f.Kennung.trimmed().size() != TArtFmtMani::CKennungLaenge)
        return Hinweis(QStringLiteral("Die Kennung des Artikelnummernformats muss aus genau 8 Zeichen bestehen!"));
    if (code != wrdonDelete && f.Beschreibung.trimmed().isEmpty())
        return Hinweis(QStringLiteral("Bitte geben Sie eine Beschreibung an!"));
    // The name, length, duplicate, format-length and running-number checks are made only when
    // inserting.
    if (code == wrdonInsert) {
        const TArtFmtList liste;
        if (liste.Suche(f.Kennung))
            return Hinweis(QStringLiteral("Es existiert bereits ein Artikelnummernformat mit diesem Namen!"));
        if (f.GesamtLaenge() > 35)
            return Hinweis(QStringLiteral("Die Gesamtlänge eines Artikelnummernformats darf nicht größer als 35 sein!"));
        for (int i = 0; i < f.Segmente.size(); ++i)
            for (int j = i + 1; j < f.Segmente.size(); ++j) {
                const TAFSegmentProps& a = f.Segmente[i];
                // A pair counts as a duplicate when both have the same type and the same
                // MerkmalId. Types whose rule is Ja may repeat freely, and because SetzeTyp clears
                // MerkmalId on every other type, JeMerkmal types may repeat only with different
                // features.
                if (a.Typ == f.Segmente[j].Typ && ArtFmtTypRegel(a.Typ).Mehrfach != TAFSMehrfach::Ja &&
                    a.Typ != AFS_Keiner && a.MerkmalId == f.Segmente[j].MerkmalId)
                    return Hinweis(QStringLiteral("Der Typ %1 darf nur maximal einmal in einem Artikelnummernformat "
                                                  "enthalten sein!")
                                       .arg(TArtFmtMani::AFSType_2_Text(a.Typ)));
            }
        // Two formats may not share the same length without separators.
        for (const TArtFmtSingleFmt& andere : liste.Formate())
            if (andere.LaengeOhneTrenner() == f.LaengeOhneTrenner())
                return Hinweis(QStringLiteral("Das Artikelnummernformat %1 hat bereits die gleiche Formatlänge! (ohne "
                                              "Trenner)")
                                   .arg(andere.Kennung));
        if (!f.Segmente.isEmpty()) {
            const int anzahl = f.AnzahlLaufendeNummern();
            // Having no running number is only a warning: the user may confirm it (STANDARD 981).
            if (anzahl == 0 &&
                TQLNInfo::ShowMeldung(mkJaNein,
                                      {QStringLiteral("Wollen Sie wirklich ein Format ohne laufende Nummer anlegen?\n"
                                                      "Dadurch muss die Artikelnummer bei einer Neuanlage immer "
                                                      "vollständig angegeben werden!")},
                                      QStringLiteral("STANDARD"), 981) != mrJa)
                return false;
            if (anzahl > 1) return Hinweis(QStringLiteral("Es darf nicht mehr als eine laufende Nummer im Format geben!"));
            // When there is a running number, it must be the last segment.
            if (anzahl == 1 && f.LaufendeNummerIndex() != f.Segmente.size() - 1)
                return Hinweis(QStringLiteral("Die laufende Nummer muss das letzte Segment sein!"));
        }
    }
    // A format that an article already uses cannot be deleted.
    if (code == wrdonDelete && TArtFmtMani::InVerwendung(f.Kennung))
        return Hinweis(QStringLiteral("Buchen nicht möglich!\nMindestens ein Artikel nutzt bereits dieses "
                                      "Artikelnummernformat!"));
    return true;
}

bool TXKArtFmtSingle::BuchenFormat(const AWRDONKz& code) {
    // Formats are stored, and deleted, under the trimmed, upper-case name.
    const QString kennung = FFormat.Kennung.trimmed().toUpper();
    if (code == wrdonDelete) {
        TArtFmtMani::Loeschen(kennung);
        return true;
    }
    QString altStandard;
    // Making this format the standard replaces another standard format only after the user agrees.
    // The old format's name is passed on so Speichern can change it. It stays empty when nothing
    // is replaced.
    if (FFormat.IsStandard()) {
        const TArtFmtList liste;
        const TArtFmtSingleFmt* alt = liste.Standard();
        if (alt && alt->Kennung.compare(kennung, Qt::CaseInsensitive) != 0) {
            if (!TQLNInfo::QLNJaNeinBox(QStringLiteral("Durch das Buchen wird das Standard-Format von %1 auf %2 "
                                                       "geändert.\nTrotzdem Fortfahren?")
                                            .arg(alt->Kennung, kennung)))
                return false;
            altStandard = alt->Kennung;
        }
    }
    // The overview later reads this normalised name to select the posted row again.
    FFormat.Kennung = kennung;
    TArtFmtMani::Speichern(FFormat, altStandard, code == wrdonInsert);
    if (code == wrdonInsert)
        TQLNInfo::QLNHinweisBox(QStringLiteral(
            "Das neue Artikelnummernformat wurde erfolgreich angelegt!\nNeue Artikel mit diesem Format können ab "
            "sofort am Haupt-PC angelegt werden.\nSollen auch andere Rechner neue Artikel mit diesem Format anlegen "
            "können, so\nkönnen Sie die Nummernkreise der jeweiligen Rechner in der Rechnerverwaltung anpassen."));
    return true;
}

bool TXKArtFmtSingle::FormatBuchen() {
    // View and any other mode map to an empty code, so nothing is posted and the call returns
    // false.
    const AWRDONKz code = FModus == xkefNew ? wrdonInsert : FModus == xkefEdit ? wrdonUpdate
                          : FModus == xkefDelete                               ? wrdonDelete
                                                                               : AWRDONKz();
    if (code.isEmpty()) return false;
    // Posting runs only when every check passed.
    return BuchenFormatTesten(code) && BuchenFormat(code);
}
