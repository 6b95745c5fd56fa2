/*
 * Turns stored rules for alternative size runs into overview rows, turns conditions into editor
 * rows, checks the editor's entries and builds a rule from them. UebersichtFuellen writes one row
 * per rule and uses MerkmalZelle and WertZelle for the cells of each condition. The caller's
 * TWert2Text supplies the display text of a stored value. RegelAus runs no checks beyond skipping
 * incomplete condition rows, so the checks come from Pruefen.
 */
#include "TZEV_AAGGRegeln.h"

#include "host/ui/TVRList.h"

namespace TZEV_AAGGRegeln {

QStringList Zuweisungsarten() {
    return {CManuell, QStringLiteral("Aus existierenden auswählen"), QStringLiteral("Neuanlage eines Größengangs")};
}

QString MerkmalZelle(const TZEV_AAGBDaten& b, const TWert2Text& w2t) {
    return b.Typ == CAAGBMerkmal ? w2t(b.Typ, b.Wert) : QString();
}

// A manufacturer or supplier shows the looked-up text of its stored value, and a Merkmal shows its
// second value as stored; any other type gives an empty cell.
QString WertZelle(const TZEV_AAGBDaten& b, const TWert2Text& w2t) {
    if (b.Typ == CAAGBHersteller || b.Typ == CAAGBLieferant) return w2t(b.Typ, b.Wert);
    return b.Typ == CAAGBMerkmal ? b.Wert2 : QString();
}

namespace {
void BedingungsZellen(TVRRow& row, const TZEV_AAGBDaten& b, const TWert2Text& w2t) {
    row.Cells[CSpBedingung] = CZEV_AAGBDaten_Typ_2_String(b.Typ);
    row.Cells[CSpMerkmal] = MerkmalZelle(b, w2t);
    row.Cells[CSpWert] = WertZelle(b, w2t);
}

// Every cell starts as an empty string except the hidden position column, which holds the rule's
// index, so the row keeps it after sorting.
QList<QVariant> LeereZeile(int pos) {
    QList<QVariant> c(CSpAnzahl, QString());
    c[CSpPos] = pos;
    return c;
}
}  // namespace

void UebersichtFuellen(TVRList& rows, const TZEV_AAGGDatenList& regeln, const QMap<QString, QString>& ggDict,
                       const QMap<QString, QString>& typDict, const TWert2Text& w2t) {
    rows.Clear();
    for (int i = 0; i < regeln.size(); ++i) {
        const TZEV_AAGGDaten& r = regeln[i];
        TVRRow& row = rows.AddRow(LeereZeile(i));
        row.Tag = i;
        row.Cells[CSpTyp] = typDict.value(r.GGTyp);
        row.Cells[CSpGG] = ggDict.value(r.GG);
        // The run to use is shown by name only when it is set and found in ggDict; a blank code or
        // a code missing from ggDict both show CManuell.
        row.Cells[CSpVerwenden] =
            !r.GGVerwenden.isEmpty() && ggDict.contains(r.GGVerwenden) ? ggDict.value(r.GGVerwenden) : CManuell;
        // With one condition, the parent row holds it; with none, the condition cells stay empty;
        // with two or more, the parent shows CMehrere and gets one child row per condition, each
        // tagged with the same rule index.
        if (r.Bedingungen.size() == 1) BedingungsZellen(row, r.Bedingungen.first(), w2t);
        if (r.Bedingungen.size() <= 1) continue;
        row.Cells[CSpBedingung] = CMehrere;
        for (const TZEV_AAGBDaten& b : r.Bedingungen) {
            TVRRow& kind = row.ChildList().AddRow(LeereZeile(i));
            kind.Tag = i;
            BedingungsZellen(kind, b, w2t);
        }
    }
    UebersichtSortieren(rows);
}

void UebersichtSortieren(TVRList& rows) {
    // Stable sorts: by size run first, then by type, so the runs stay ordered within a type.
    rows.Sort(CSpGG, Qt::AscendingOrder);
    rows.Sort(CSpTyp, Qt::AscendingOrder);
}

QString SpaltenKopf(const TZEV_GG_Slot& s) {
    // The %.3d format pads the till size with zeros to three digits, so 7 becomes "007"; the short
    // and long names follow on their own lines.
    return QString::asprintf("%.3d", s.KassenGr) + QLatin1Char('\n') + s.KurzBez + QLatin1Char('\n') + s.LangBez;
}

QList<int> Spalten(const TZEV_Intv100_Sortiment_ZEV_GG& gg) {
    QList<int> s;
    // Only slots from 0 to CGGMaxSlots-1 that the run's range contains become columns, in
    // ascending slot order.
    for (int i = 0; i < CGGMaxSlots; ++i)
        if (gg.Index_InRange(i)) s << i;
    return s;
}

TBedingungsZeile ZeileVon(const TZEV_AAGBDaten& b, const TWert2Text& w2t) {
    return {CZEV_AAGBDaten_Typ_2_String(b.Typ), MerkmalZelle(b, w2t), WertZelle(b, w2t), b.Typ, b.Wert};
}

// The checks run in this order, and only the first failing one is reported. An empty Zuweisungen
// list fails the last check too, because none_of on no elements is true.
QString Pruefen(const TRegelMaske& m) {
    if (m.TypCode.isEmpty()) return QStringLiteral("Bitte wählen Sie einen Typ für Ihren Größengang aus aus!");
    if (!m.ZuweisungGewaehlt) return QStringLiteral("Bitte wählen Sie aus, wie der Größengang zugewiesen werden soll!");
    if (m.GG.isEmpty()) return QStringLiteral("Bitte wählen Sie einen Größengang aus!");
    const auto anzahl = [&](int typ) {
        return std::count_if(m.Bedingungen.begin(), m.Bedingungen.end(), [&](const auto& z) { return z.Typ == typ; });
    };
    if (anzahl(CAAGBHersteller) > 1)
        return QStringLiteral("Sie haben mehr als einen Hersteller in Ihrer Liste. Bitte wählen Sie nur einen aus!");
    if (anzahl(CAAGBLieferant) > 1)
        return QStringLiteral("Sie haben mehr als einen Lieferanten in Ihrer Liste. Bitte wählen Sie nur einen aus!");
    if (std::none_of(m.Zuweisungen.begin(), m.Zuweisungen.end(), [](const QString& t) { return !t.trimmed().isEmpty(); }))
        return QStringLiteral("Bitte tragen Sie eine Zuweisung für den Größengang ein!");
    return {};
}

TZEV_AAGGDaten RegelAus(const TRegelMaske& m) {
    TZEV_AAGGDaten r;
    r.GGTyp = m.TypCode;
    r.GGTypText = m.TypText;
    r.GG = m.GG;
    for (const TBedingungsZeile& z : m.Bedingungen) {
        // Rows with a blank type text or a blank display value are dropped. WertA becomes the
        // stored value, and only a Merkmal keeps its display value as the second value.
        if (z.Bedingung.isEmpty() || z.Wert.isEmpty()) continue;
        r.Bedingungen.append({TZEV_AAGBDaten_Typ(z.Typ), z.WertA, z.Typ == CAAGBMerkmal ? z.Wert : QString()});
    }
    // A rule without usable conditions gets one CAAGBKeine condition, so its condition list is
    // never empty.
    if (r.Bedingungen.isEmpty()) r.Bedingungen.append({CAAGBKeine, {}, {}});
    // Zuweisungen[i] goes to slot Slots[i]. For example, Slots {3, 4} with "S" and "M" set
    // Texte[3] and Texte[4]. Extra entries in the longer list, and slot numbers outside Texte, are
    // skipped.
    for (int i = 0; i < m.Zuweisungen.size() && i < m.Slots.size(); ++i)
        if (m.Slots[i] >= 0 && m.Slots[i] < int(r.Texte.Texte.size())) r.Texte.Texte[size_t(m.Slots[i])] = m.Zuweisungen[i];
    r.Texte.Intervall_Ermitteln();
    return r;
}
}  // namespace TZEV_AAGGRegeln
