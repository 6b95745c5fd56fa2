/*
 * Stores media in Tmedifile and the items of a sequence in Tmedafile, keyed by medium id and
 * position. Each writer opens a QLNBuchung, builds any new id from the computer's id and the
 * posting's protocol id, and ends the posting after its writes. Readers list the media without
 * content, fetch content by id, or collect a sequence's items through a filter.
 */
#include "TZEV_MediMani.h"

#include "host/QLNBuchung.h"
#include "host/TQLNProgramm.h"
#include "host/records/Tmedifile.h"

#include <algorithm>

// Only the two type constants have a name.
QString MedienTyp_2_TypenBezeichnung(int typ) {
    switch (typ) {
        case CMedienTypAbfolge: return QStringLiteral("Medienabfolge");
        case CMedienTypBild: return QStringLiteral("Bild");
    }
    return {};
}

namespace {
// Clears the buffer first so no field of an earlier record carries over, then inserts one medium
// row with its content.
void Schreibe(Tmedifile& f, const TZEV_Medium& m) {
    f.ClearBuffer();
    f.MedId.SetWert(m.Id);
    f.Typ.SetWert(m.Typ);
    f.Name.SetWert(m.Name);
    f.Datum.SetWert(m.Datum);
    f.Anzeigedauer.SetWert(m.Anzeigedauer);
    f.Inhalt.SetWert(m.Inhalt);
    f.Write(wrdonInsert);
}

// Takes the protocol id of the running posting b, so it is called between opening and ending that
// posting.
TIntPair NeueId(QLNBuchung& b) { return {TQLNProgramm::GetRId(), qint32(b.ProtokollId())}; }
}  // namespace

// Content is not read here. Sorted by date, newest first; equal dates put the higher id (by
// TIntPair's operator<) first, and stable_sort keeps file order for full ties.
QList<TZEV_Medium> TZEV_MediMani::Medium_AlleLaden() const {
    QList<TZEV_Medium> out;
    Tmedifile f;
    f.Open(0, -1);
    f.ClearBuffer();
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) {
        TZEV_Medium m;
        m.Typ = f.Typ.GetWert();
        m.Name = f.Name.GetWert();
        m.Id = f.MedId.GetWert();
        m.Datum = f.Datum.GetWert();
        m.Anzeigedauer = f.Anzeigedauer.GetWert();
        out << m;
    }
    f.Close();
    std::stable_sort(out.begin(), out.end(), [](const TZEV_Medium& a, const TZEV_Medium& b) {
        return a.Datum != b.Datum ? a.Datum > b.Datum : b.Id < a.Id;
    });
    return out;
}

QByteArray TZEV_MediMani::Medium_Inhalt(const TIntPair& id) const {
    Tmedifile f;
    f.Open(0, -1);
    f.ClearBuffer();
    f.MedId.SetKeyWert(id);
    // An unknown id gives an empty array.
    const QByteArray inhalt = f.Get_eq() ? f.Inhalt.GetWert() : QByteArray();
    f.Close();
    return inhalt;
}

void TZEV_MediMani::Medium_Speichern(TZEV_Medium& medium) {
    const QString op = QStringLiteral("TZEV_MediMani.Medium_Speichern");
    QLNBuchung b(3, op);
    // Works on a copy and assigns it back only after b.Ende, so when a write throws the caller's
    // medium keeps its old id and date. The Typ the caller set is stored unchanged.
    TZEV_Medium m = medium;
    m.Id = NeueId(b);
    m.Datum = QLNDatum::AusDatumZeit(QLNDatum::Jetzt());
    Tmedifile f;
    f.OpenNew(-1);
    Schreibe(f, m);
    b.Ende(op);
    medium = m;
}

bool TZEV_MediMani::Medium_Speichern(const QList<TZEV_MediumElement>& elemente, const QString& name,
                                     TZEV_Medium* neu) {
    // An empty item list or a blank name is refused before any posting opens.
    if (elemente.isEmpty() || name.trimmed().isEmpty()) return false;
    const QString op = QStringLiteral("TZEV_MediMani.Medium_Speichern");
    QLNBuchung b(3, op);
    TZEV_Medium m;
    // The sequence row keeps Anzeigedauer 0 and empty content; the display times live in the
    // items, positions 1 to n in list order.
    m.Typ = CMedienTypAbfolge;
    m.Name = name.trimmed();
    m.Id = NeueId(b);
    m.Datum = QLNDatum::AusDatumZeit(QLNDatum::Jetzt());
    Tmedifile f;
    f.OpenNew(-1);
    Schreibe(f, m);
    Tmedafile a;
    a.OpenNew(-1);
    for (int i = 0; i < elemente.size(); ++i) {
        a.ClearBuffer();
        a.MedId.SetWert(m.Id);
        a.Pos.SetWert(i + 1);
        a.Element.SetWert(elemente[i].Id);
        a.Dauer.SetWert(elemente[i].Dauer);
        a.Write(wrdonInsert);
    }
    b.Ende(op);
    if (neu) *neu = m;
    return true;
}

QList<TZEV_MediumElement> TZEV_MediMani::Medium_Laden(const TIntPair& id) const {
    QList<TZEV_MediumElement> out;
    Tmedafile a;
    a.Open(0, -1);
    a.ClearBuffer();
    a.MedId.SetFilter(id);
    // Items come in the order the filtered read delivers them. An unknown id gives an empty list.
    for (bool ok = a.Get_first_extMode(); ok; ok = a.Get_next_extMode()) out << TZEV_MediumElement{a.Element.GetWert(), a.Dauer.GetWert()};
    a.Close();
    return out;
}

void TZEV_MediMani::Medium_Loeschen(const TIntPair& id) {
    const QString op = QStringLiteral("TZEV_MediMani.Medium_Loeschen");
    QLNBuchung b(3, op);
    Tmedifile f;
    f.Open(0, -1);
    f.ClearBuffer();
    f.MedId.SetKeyWert(id);
    // A missing medium is passed over without error, and the item rows are still removed.
    if (f.Get_eq()) f.Write(wrdonDelete);
    f.Close();
    // Its own items, and the items of sequences that show it: a sequence never
    // points at a medium that is gone.
    Tmedafile a;
    a.Open(0, -1);
    a.ClearBuffer();
    // Keys are collected first and deleted in a second pass, each found again by medium and
    // position, so the scan never deletes under its own cursor.
    QList<QPair<TIntPair, int>> weg;
    for (bool ok = a.Get_first(); ok; ok = a.Get_next())
        if (a.MedId.GetWert() == id || a.Element.GetWert() == id) weg.append({a.MedId.GetWert(), a.Pos.GetWert()});
    // Remaining positions are not renumbered: removing the item at 2 of a sequence 1, 2, 3 leaves
    // 1 and 3.
    for (const auto& [med, pos] : weg) {
        a.ClearBuffer();
        a.MedId.SetKeyWert(med);
        a.Pos.SetKeyWert(pos);
        if (a.Get_eq()) a.Write(wrdonDelete);
    }
    a.Close();
    b.Ende(op);
}
