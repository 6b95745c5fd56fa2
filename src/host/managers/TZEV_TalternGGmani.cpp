/*
 * Stores the rules for alternative size runs across three tables keyed alike by type, size run and
 * running number: the rule in TAAGGFile, its numbered conditions in TAAGBFile and its texts per
 * slot in TAAGTFile. The purposes are read from Tggtyfile. Posting, changing and deleting each run
 * inside one posting. Posting and changing first check the rule with AAGGDatenPruefen and then
 * write it fresh under the next running number, so a change deletes the old rule with its children
 * and inserts the new one. Reading merges the three tables into one list.
 */
#include "TZEV_TalternGGmani.h"

#include "TZEV_GGTab.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TIntPair2String.h"
#include "host/TIntTrioText.h"
#include "host/records/TAAGBFile.h"
#include "host/records/TAAGGFile.h"
#include "host/records/TAAGTFile.h"
#include "host/records/Tggtyfile.h"

// Only the four known kinds have a text; 0, the default kind of TZEV_AAGBDaten, gives an empty
// string.
QString CZEV_AAGBDaten_Typ_2_String(int typ) {
    switch (typ) {
        case CAAGBKeine: return QStringLiteral("Keine Einschränkung");
        case CAAGBHersteller: return QStringLiteral("Hersteller");
        case CAAGBLieferant: return QStringLiteral("Lieferant");
        case CAAGBMerkmal: return QStringLiteral("Artikelmerkmal");
        default: return {};
    }
}

void TZEV_Intv100_Text::Intervall_Ermitteln() {
    // Min and Max stay -1 when every slot is empty, so Index_InRange is false for all slots. With
    // texts only in slots 3 and 7, Min is 3 and Max is 7, and the empty slots between them count
    // as in range.
    Min = Max = -1;
    for (int i = 0; i < int(Texte.size()); ++i) {
        if (Texte[size_t(i)].isEmpty()) continue;
        if (Min < 0) Min = i;
        Max = i;
    }
}

namespace {
// Walks the records of one rule (type, size run, running number) of a child
// file, or of every rule when lnr is 0.
template <class F>
void FilterRegel(F& f, const QString& typ, const QString& gg, int lnr) {
    // The file is left open with its filters set; the caller walks it with the extMode calls.
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.ExtendedFilterClear();
    f.GgTyp.SetFilter(typ);
    f.Gg.SetFilter(gg);
    if (lnr != 0) f.Lnr.SetFilter(lnr);
}

bool LeseRegel(TAAGGFile& f, const QString& typ, const QString& gg, int lnr) {
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.GgTyp.SetWert(typ);
    f.Gg.SetWert(gg);
    f.Lnr.SetWert(lnr);
    // The file is left open and positioned on the found record, which LoescheRegel relies on.
    return f.Get_eq();
}

// Deletes the rule the file stands on with its conditions and texts.
void LoescheRegel(TAAGGFile& f) {
    // The key is saved before anything is deleted, so the children can still be found by it.
    const QString typ = f.GgTyp.GetWert(), gg = f.Gg.GetWert();
    const int lnr = f.Lnr.GetWert();
    TAAGBFile b;
    FilterRegel(b, typ, gg, lnr);
    for (bool ok = b.Get_first_extMode(); ok; ok = b.Get_next_extMode()) b.Write(wrdonDelete);
    TAAGTFile t;
    FilterRegel(t, typ, gg, lnr);
    for (bool ok = t.Get_first_extMode(); ok; ok = t.Get_next_extMode()) t.Write(wrdonDelete);
    // The children go first, then the rule record itself.
    f.Write(wrdonDelete);
}

int NaechsteLnr(const QString& typ, const QString& gg) {
    TAAGGFile f;
    FilterRegel(f, typ, gg, 0);
    // The last record of the type and size run holds the highest running number. With 1, 2 and 5
    // stored, the next number is 6; with none stored, it is 1. A gap such as 3 is not filled.
    return f.Get_last_extMode() ? f.Lnr.GetWert() + 1 : 1;
}

QString PruefeBedingung(const TZEV_AAGBDaten& b) {
    switch (b.Typ) {
        case CAAGBKeine: return {};
        case CAAGBHersteller:
        case CAAGBLieferant:
            // The value must read as a non-null pair and must write back to exactly the same text,
            // so only the text form the conversion itself produces is accepted.
            if (String2TIntPair(b.Wert).IsNull() || TIntPair2String(String2TIntPair(b.Wert)) != b.Wert)
                return QStringLiteral("Die Bedingung \"%1\" nennt keinen gültigen Geschäftspartner.")
                    .arg(CZEV_AAGBDaten_Typ_2_String(b.Typ));
            return {};
        case CAAGBMerkmal: {
            TIntTrio id;
            // The attribute id must parse and must not be empty. After that a value is required,
            // and it may be at most CAAGBWert2Laenge characters long.
            if (!TIntTrioText::AusText(b.Wert, id) || id.IsEmpty())
                return QStringLiteral("Die Bedingung \"Artikelmerkmal\" nennt kein gültiges Merkmal.");
            if (b.Wert2.isEmpty()) return QStringLiteral("Bitte geben Sie einen Wert für das Artikelmerkmal an.");
            if (b.Wert2.size() > CAAGBWert2Laenge)
                return QStringLiteral("Der Wert \"%1\" ist länger als %2 Zeichen.").arg(b.Wert2).arg(CAAGBWert2Laenge);
            return {};
        }
        // This branch also covers 0, the default kind of a condition that was never set.
        default: return QStringLiteral("Die Bedingungsart %1 ist unbekannt.").arg(int(b.Typ));
    }
}

void SchreibeRegel(const TZEV_AAGGDaten& r, int lnr) {
    TAAGGFile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.GgTyp.SetWert(r.GGTyp);
    f.Gg.SetWert(r.GG);
    f.Lnr.SetWert(lnr);
    f.GgTypText.SetWert(r.GGTypText);
    f.GgVerwenden.SetWert(r.GGVerwenden);
    f.Write(wrdonInsert);

    QList<TZEV_AAGBDaten> bed = r.Bedingungen;
    // An empty condition list is stored as the single condition "no restriction", so every rule
    // written here has at least one condition.
    if (bed.isEmpty()) bed.append({CAAGBKeine, {}, {}});
    TAAGBFile b;
    b.Open(254, -1);
    for (int i = 0; i < bed.size(); ++i) {
        b.ClearBuffer();
        b.GgTyp.SetWert(r.GGTyp);
        b.Gg.SetWert(r.GG);
        b.Lnr.SetWert(lnr);
        // Positions count from 1 in list order, which fixes the order in which the conditions are
        // read back.
        b.Pos.SetWert(i + 1);
        b.Typ.SetWert(bed[i].Typ);
        b.Wert.SetWert(bed[i].Wert);
        b.Wert2.SetWert(bed[i].Wert2);
        b.Write(wrdonInsert);
    }
    TAAGTFile t;
    t.Open(254, -1);
    for (int i = 0; i < int(r.Texte.Texte.size()); ++i) {
        // Only slots with text are written. The slot index is stored with the text, so the text
        // returns to its own slot when read.
        if (r.Texte.Texte[size_t(i)].isEmpty()) continue;
        t.ClearBuffer();
        t.GgTyp.SetWert(r.GGTyp);
        t.Gg.SetWert(r.GG);
        t.Lnr.SetWert(lnr);
        t.Idx.SetWert(i);
        t.Text.SetWert(r.Texte.Texte[size_t(i)]);
        t.Write(wrdonInsert);
    }
}
}  // namespace

QList<TZEV_GGTYDaten> TZEV_TalternGGmani::GGTYList_Get() const {
    QList<TZEV_GGTYDaten> liste;
    Tggtyfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) liste.append({f.Typ.GetWert(), f.Bezeichnung.GetWert()});
    f.Close();
    return liste;
}

bool TZEV_TalternGGmani::GGTYVorhanden(const QString& typ) const {
    // The whole type table is read on each call, and the comparison is exact.
    for (const TZEV_GGTYDaten& d : GGTYList_Get())
        if (d.Typ == typ) return true;
    return false;
}

TZEV_AAGGDatenList TZEV_TalternGGmani::AAGG_Mit_Bedingungen_Get() const {
    // Three walks in the same key order, merged: one read per table.
    TZEV_AAGGDatenList liste;
    TAAGGFile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) {
        TZEV_AAGGDaten r;
        r.GGTyp = f.GgTyp.GetWert();
        r.GG = f.Gg.GetWert();
        r.Lnr = f.Lnr.GetWert();
        r.GGTypText = f.GgTypText.GetWert();
        r.GGVerwenden = f.GgVerwenden.GetWert();
        liste.append(r);
    }
    // Each condition and text is matched by a linear search over the list; a child whose rule is
    // missing is dropped.
    const auto regelVon = [&](const QString& typ, const QString& gg, int lnr) -> TZEV_AAGGDaten* {
        for (TZEV_AAGGDaten& r : liste)
            if (r.GGTyp == typ && r.GG == gg && r.Lnr == lnr) return &r;
        return nullptr;
    };
    TAAGBFile b;
    b.Open(254, -1);
    b.ClearBuffer();
    b.SetIndex(b.IndexPrimaer);
    for (bool ok = b.Get_first(); ok; ok = b.Get_next())
        if (TZEV_AAGGDaten* r = regelVon(b.GgTyp.GetWert(), b.Gg.GetWert(), b.Lnr.GetWert()))
            r->Bedingungen.append({TZEV_AAGBDaten_Typ(b.Typ.GetWert()), b.Wert.GetWert(), b.Wert2.GetWert()});
    TAAGTFile t;
    t.Open(254, -1);
    t.ClearBuffer();
    t.SetIndex(t.IndexPrimaer);
    for (bool ok = t.Get_first(); ok; ok = t.Get_next()) {
        const int i = t.Idx.GetWert();
        // Slot numbers outside 0 to 99 are skipped so they never index past the array.
        if (i < 0 || i >= int(TZEV_Intv100_Text().Texte.size())) continue;
        if (TZEV_AAGGDaten* r = regelVon(t.GgTyp.GetWert(), t.Gg.GetWert(), t.Lnr.GetWert()))
            r->Texte.Texte[size_t(i)] = t.Text.GetWert();
    }
    // Min and Max are derived only after all texts are in place.
    for (TZEV_AAGGDaten& r : liste) r.Texte.Intervall_Ermitteln();
    return liste;
}

QString TZEV_TalternGGmani::AAGGDatenPruefen(const TZEV_AAGGDaten& r) const {
    if (!GGTYVorhanden(r.GGTyp))
        return QStringLiteral("Der Verwendungszweck \"%1\" ist nicht vorhanden.").arg(r.GGTyp);
    QString bez;
    TZEV_Intv100_Sortiment_ZEV_GG gg;
    // The assigned size run must be given and known to the size-run table. The run to use instead
    // is checked only when it is set.
    if (r.GG.isEmpty() || !GGTab_Glob().GetZEV_GG(r.GG, bez, gg))
        return QStringLiteral("Der Größengang \"%1\" ist nicht vorhanden.").arg(r.GG);
    if (!r.GGVerwenden.isEmpty() && !GGTab_Glob().GetZEV_GG(r.GGVerwenden, bez, gg))
        return QStringLiteral("Der Größengang \"%1\" ist nicht vorhanden.").arg(r.GGVerwenden);
    bool textDa = false;
    // Every slot is checked for length first. After that, at least one text is required when no
    // run to use is given.
    for (const QString& t : r.Texte.Texte) {
        if (t.size() > CAAGGTextLaenge)
            return QStringLiteral("Die Zuweisung \"%1\" ist länger als %2 Zeichen.").arg(t).arg(CAAGGTextLaenge);
        textDa = textDa || !t.isEmpty();
    }
    if (r.GGVerwenden.isEmpty() && !textDa) return QStringLiteral("Bitte tragen Sie eine Zuweisung für den Größengang ein!");
    int hersteller = 0, lieferanten = 0;
    for (const TZEV_AAGBDaten& b : r.Bedingungen) {
        if (const QString f = PruefeBedingung(b); !f.isEmpty()) return f;
        hersteller += b.Typ == CAAGBHersteller;
        lieferanten += b.Typ == CAAGBLieferant;
        // "No restriction" must be the only condition. It together with a manufacturer is refused
        // as soon as the loop reaches the "no restriction" entry.
        if (b.Typ == CAAGBKeine && r.Bedingungen.size() > 1)
            return QStringLiteral("Eine Regel ohne Einschränkung kann keine weiteren Bedingungen haben.");
    }
    // Kinds are counted over all conditions. Two manufacturers are refused even when each is
    // valid, while one manufacturer with one supplier passes.
    if (hersteller > 1) return QStringLiteral("Eine Regel kann nur einen Hersteller haben.");
    if (lieferanten > 1) return QStringLiteral("Eine Regel kann nur einen Lieferanten haben.");
    return {};
}

int TZEV_TalternGGmani::AAGGDatenBuchen(const TZEV_AAGGDaten& regel) const {
    // The rule is checked before the posting opens, so a refusal leaves nothing begun.
    if (const QString f = AAGGDatenPruefen(regel); !f.isEmpty()) throw Exception::BenutzerFehler(f);
    const QString op = QStringLiteral("TZEV_TalternGGmani.AAGGDatenBuchen");
    QLNBuchung b(7, op);
    // The running number is fixed inside the posting, right before writing.
    const int lnr = NaechsteLnr(regel.GGTyp, regel.GG);
    SchreibeRegel(regel, lnr);
    b.Ende(op);
    return lnr;
}

bool TZEV_TalternGGmani::AAGGDatenLoeschen(const TZEV_AAGGDaten& regel) const {
    const QString op = QStringLiteral("TZEV_TalternGGmani.AAGGDatenLoeschen");
    QLNBuchung b(7, op);
    TAAGGFile f;
    const bool da = LeseRegel(f, regel.GGTyp, regel.GG, regel.Lnr);
    if (da) LoescheRegel(f);
    b.Ende(op);
    return da;
}

int TZEV_TalternGGmani::AAGGDatenAendern(const TZEV_AAGGDaten& alt, const TZEV_AAGGDaten& neu) const {
    if (const QString f = AAGGDatenPruefen(neu); !f.isEmpty()) throw Exception::BenutzerFehler(f);
    const QString op = QStringLiteral("TZEV_TalternGGmani.AAGGDatenAendern");
    QLNBuchung b(7, op);
    TAAGGFile f;
    // The old rule is looked up by its stored key. If it is missing, the refusal is thrown before
    // anything is deleted.
    if (!LeseRegel(f, alt.GGTyp, alt.GG, alt.Lnr))
        throw Exception::BenutzerFehler(QStringLiteral("Die Regel wurde inzwischen an einem anderen Arbeitsplatz "
                                                       "geändert oder gelöscht. Bitte laden Sie die Regeln neu."));
    LoescheRegel(f);
    // The next number is taken after the deletion. A rule that keeps its type and size run and
    // held the highest number, say 5, gets 5 again; otherwise it gets a new number, which the
    // caller receives.
    const int lnr = NaechsteLnr(neu.GGTyp, neu.GG);
    SchreibeRegel(neu, lnr);
    b.Ende(op);
    return lnr;
}

bool TZEV_TalternGGmani::GGInRegeln(const QString& gg) const {
    // The rules are few; their key begins with the purpose, so both roles are read through.
    TAAGGFile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next())
        if (f.Gg.GetWert() == gg || f.GgVerwenden.GetWert() == gg) return true;
    return false;
}

void TZEV_TalternGGmani::AAGGLoeschen4GGZLoeschen(const QString& zuordGG, const QString& mainGG) const {
    TAAGGFile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.ExtendedFilterClear();
    f.Gg.SetFilter(zuordGG);
    // Only rules for zuordGG that use exactly mainGG match. A rule with an empty run to use relies
    // on its texts and does not match.
    f.GgVerwenden.SetFilter(mainGG);
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) LoescheRegel(f);
}
