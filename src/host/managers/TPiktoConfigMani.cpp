/*
 * Keeps two copies of the stored pictograms: FPiktos, which the editor changes in place, and
 * FGespeichert, which mirrors the files, so PruefePiktogrammeAufAenderungen can compare them. A
 * pictogram is a header record plus component records keyed by pictogram and running number, and
 * Lese joins the two in one pass. SavePiktogramm rewrites a header and all of its components in
 * one posting, then copies the result into FGespeichert. GetCurrKomp searches the pictogram last
 * chosen by GetCurrPiktogramm, so that call must come first.
 */
#include "TPiktoConfigMani.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/TQLNInfo.h"
#include "host/records/Tpiktfile.h"

#include <algorithm>

namespace {
constexpr int CBuchungsArt = 68;
// Divisor that splits a posting's protocol id into the two halves of a pictogram id.
constexpr qint64 CMilliarde = 1000000000;

// Components of one pictogram: the first one at or after the key, or none.
bool ErsteKomponente(Tpikkfile& f, const TIntPair& pikto) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Pikto.SetKeyWert(pikto);
    f.Lfnr.SetKeyWert(0);
    // Key 0 with Get_ge finds the lowest running number; the id comparison stops the read from
    // running into the next pictogram's components.
    return f.Get_ge() && f.Pikto.GetWert() == pikto;
}

// Opens the file and reads the pictogram's header.
bool LeseKopf(Tpiktfile& k, const TIntPair& id) {
    // Opens the file itself, so the caller must close k whether or not the header was found.
    k.Open(254, -1);
    k.ClearBuffer();
    k.SetIndex(k.IndexPrimaer);
    k.Id.SetKeyWert(id);
    return k.Get_eq();
}

void LoescheKomponenten(const TIntPair& pikto) {
    Tpikkfile f;
    f.Open(254, -1);
    while (ErsteKomponente(f, pikto)) f.Write(wrdonDelete);
    f.Close();
}
}  // namespace

bool TZEV_PIKT_Komponente::operator==(const TZEV_PIKT_Komponente& o) const {
    // KompName and FileName are left out, so choosing a file or renaming the control on the
    // surface does not count as a change.
    return ID == o.ID && Name == o.Name && Kuerzel == o.Kuerzel && KompType == o.KompType && Top == o.Top &&
           Left == o.Left && Height == o.Height && Width == o.Width && Kopplung == o.Kopplung && Bild == o.Bild;
}

TPiktoConfigMani::TPiktoConfigMani() { RefreshPiktogramme(); }

QList<TZEV_Piktogramm> TPiktoConfigMani::Lese() {
    QList<TZEV_Piktogramm> liste;
    Tpiktfile k;
    k.Open(254, -1);
    k.ClearBuffer();
    k.SetIndex(k.IndexPrimaer);
    for (bool ok = k.Get_first(); ok; ok = k.Get_next())
        liste << TZEV_Piktogramm{k.Id.GetWert(), k.Name.GetWert(), k.Beschreibung.GetWert(), {}};
    k.Close();
    Tpikkfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    // both files walk in id order, so the components are handed out in one pass
    int i = 0;
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) {
        const TIntPair pikto = f.Pikto.GetWert();
        while (i < liste.size() && liste[i].ID < pikto) ++i;
        // Components past the last header cannot belong to any pictogram, so reading stops.
        if (i == liste.size()) break;
        if (liste[i].ID != pikto) continue;  // left over from a header that is gone
        TZEV_PIKT_Komponente c;
        c.ID = f.Id.GetWert();
        c.KompType = quint8(f.KompType.GetWert());
        c.Name = f.Name.GetWert();
        c.Kuerzel = f.Kuerzel.GetWert();
        c.Left = f.Links.GetWert();
        c.Top = f.Oben.GetWert();
        c.Width = f.Breite.GetWert();
        c.Height = f.Hoehe.GetWert();
        c.Kopplung = f.Kopplung.GetWert();
        c.Bild = f.Bild.GetWert();
        liste[i].Komponenten << c;
    }
    f.Close();
    return liste;
}

void TPiktoConfigMani::RefreshPiktogramme() {
    // unsaved new pictograms are dropped as well: only what is stored counts
    FGespeichert = Lese();
    // FPiktos starts as an equal copy, so no change is reported right after reading.
    FPiktos = FGespeichert;
}

QList<const TZEV_Piktogramm*> TPiktoConfigMani::Piktogramme() const {
    QList<const TZEV_Piktogramm*> l;
    for (const TZEV_Piktogramm& p : FPiktos) l << &p;
    // The pointers point into FPiktos; InitPiktogramm, RefreshPiktogramme and DeletePiktogramm
    // change that list and can leave them dangling.
    std::stable_sort(l.begin(), l.end(), [](const TZEV_Piktogramm* a, const TZEV_Piktogramm* b) {
        return a->Name.compare(b->Name, Qt::CaseInsensitive) < 0;
    });
    return l;
}

TZEV_Piktogramm* TPiktoConfigMani::Suche(QList<TZEV_Piktogramm>& liste, const TIntPair& id) {
    // A null id never matches, whatever the list holds.
    if (id.IsNull()) return nullptr;
    for (TZEV_Piktogramm& p : liste)
        if (p.ID == id) return &p;
    return nullptr;
}

TZEV_Piktogramm* TPiktoConfigMani::GetCurrPiktogramm(const TIntPair& id) {
    // Remembered even when no pictogram has this id; GetCurrKomp then returns nullptr.
    FCurr = id;
    return Suche(FPiktos, id);
}

bool TPiktoConfigMani::GetPiktoDa(const TIntPair& id) const {
    return !id.IsNull() &&
           std::any_of(FPiktos.begin(), FPiktos.end(), [&](const TZEV_Piktogramm& p) { return p.ID == id; });
}

TIntPair TPiktoConfigMani::GetNextPiktoID() {
    const QString ktx = QStringLiteral("TPiktoConfigMani.GetNextPiktoID");
    QLNBuchung b(CBuchungsArt, ktx);
    const qint64 pid = b.ProtokollId();
    b.Ende(ktx);
    // Example: protocol id 3000000042 gives {3, 42}.
    return {qint32(pid / CMilliarde), qint32(pid % CMilliarde)};
}

void TPiktoConfigMani::InitPiktogramm(const TIntPair& id) {
    // Never replaces a held pictogram, so calling it twice for the same id keeps the edits.
    if (id.IsNull() || GetPiktoDa(id)) return;
    FPiktos << TZEV_Piktogramm{id, {}, {}, {}};
}

TIntTrio TPiktoConfigMani::GetNextKompID() {
    const QString ktx = QStringLiteral("TPiktoConfigMani.GetNextKompID");
    QLNBuchung b(CBuchungsArt, ktx);
    const TIntTrio id = TIntTrioText::AusBuchung(b);
    b.Ende(ktx);
    return id;
}

TZEV_PIKT_Komponente* TPiktoConfigMani::GetCurrKomp(const TIntTrio& id) {
    TZEV_Piktogramm* p = Suche(FPiktos, FCurr);
    if (!p) return nullptr;
    for (TZEV_PIKT_Komponente& c : p->Komponenten)
        if (c.ID == id) return &c;
    return nullptr;
}

QString TPiktoConfigMani::Pruefe(const TZEV_Piktogramm& p, const QList<TZEV_Piktogramm>& andere) {
    // Names are compared and stored trimmed and upper case, so "trikot " and "TRIKOT" collide.
    const QString name = p.Name.trimmed().toUpper();
    if (name.isEmpty()) return QStringLiteral("Bitte geben Sie einen Namen für das Piktogramm ein.");
    if (name.size() > Tpiktfile::CNameLaenge)
        return QStringLiteral("Der Name des Piktogramms darf höchstens %1 Zeichen haben.").arg(Tpiktfile::CNameLaenge);
    if (p.Beschreibung.size() > Tpiktfile::CBeschreibungLaenge)
        return QStringLiteral("Die Beschreibung darf höchstens %1 Zeichen haben.").arg(Tpiktfile::CBeschreibungLaenge);
    // andere may contain p itself; its own id is skipped.
    for (const TZEV_Piktogramm& a : andere)
        if (a.ID != p.ID && a.Name.trimmed().toUpper() == name)
            return QStringLiteral("Ein Piktogramm mit dem Namen „%1“ gibt es bereits.").arg(name);
    for (const TZEV_PIKT_Komponente& c : p.Komponenten) {
        if (c.KompType < kompText || c.KompType > kompBild)
            return QStringLiteral("Die Komponente „%1“ hat einen unbekannten Typ.").arg(c.Name);
        if (c.KompType == kompBild && c.Bild.isEmpty())
            return QStringLiteral("Das Bild „%1“ hat keinen Inhalt.").arg(c.Name);
        if (c.Name.size() > Tpikkfile::CNameLaenge)
            return QStringLiteral("Der Text „%1…“ ist zu lang.").arg(c.Name.left(20));
        if (c.Left < 0 || c.Top < 0 || c.Width < 0 || c.Height < 0)
            return QStringLiteral("Die Komponente „%1“ liegt außerhalb des Piktogramms.").arg(c.Name);
        // A coupling must name another component of the same pictogram; a coupling to itself
        // counts as missing.
        if (!c.Kopplung.IsEmpty() &&
            std::none_of(p.Komponenten.begin(), p.Komponenten.end(), [&](const TZEV_PIKT_Komponente& z) {
                return z.ID == c.Kopplung && z.ID != c.ID;
            }))
            return QStringLiteral("Die Komponente „%1“ ist an eine Komponente gekoppelt, die es nicht mehr gibt.").arg(c.Name);
    }
    return {};
}

void TPiktoConfigMani::SavePiktogramm(const TIntPair& id) {
    TZEV_Piktogramm* p = Suche(FPiktos, id);
    if (!p) throw Exception::BenutzerFehler(QStringLiteral("Das Piktogramm existiert nicht mehr. Bitte laden Sie die Liste neu."));
    // the other pictograms' names as stored: only they can collide in the table
    if (const QString ablehnung = Pruefe(*p, Lese()); !ablehnung.isEmpty()) throw Exception::BenutzerFehler(ablehnung);
    const QString ktx = QStringLiteral("TPiktoConfigMani.SavePiktogramm");
    QLNBuchung b(CBuchungsArt, ktx);
    Tpiktfile k;
    // Update when the header exists; otherwise insert from a cleared buffer, which stores an
    // initialised pictogram for the first time.
    const bool da = LeseKopf(k, id);
    if (!da) {
        k.ClearBuffer();
        k.Id.SetWert(id);
    }
    k.Name.SetWert(p->Name.trimmed().toUpper());
    k.Beschreibung.SetWert(p->Beschreibung);
    k.Write(da ? wrdonUpdate : wrdonInsert);
    k.Close();
    // Components are replaced as a whole: all stored ones are deleted, then the list is written
    // with running numbers 1, 2, … in list order, which is the order Lese returns them in.
    LoescheKomponenten(id);
    Tpikkfile f;
    f.Open(254, -1);
    for (int i = 0; i < p->Komponenten.size(); ++i) {
        const TZEV_PIKT_Komponente& c = p->Komponenten[i];
        f.ClearBuffer();
        f.Pikto.SetWert(id);
        f.Lfnr.SetWert(i + 1);
        f.Id.SetWert(c.ID);
        f.KompType.SetWert(c.KompType);
        f.Name.SetWert(c.Name);
        f.Kuerzel.SetWert(c.Kuerzel);
        f.Links.SetWert(c.Left);
        f.Oben.SetWert(c.Top);
        f.Breite.SetWert(c.Width);
        f.Hoehe.SetWert(c.Height);
        f.Kopplung.SetWert(c.Kopplung);
        // Only picture components keep content; text and position components store an empty
        // picture.
        f.Bild.SetWert(c.KompType == kompBild ? c.Bild : QByteArray());
        f.Write(wrdonInsert);
    }
    f.Close();
    b.Ende(ktx);
    // The held copy takes the stored form of the name, so it matches FGespeichert afterwards and
    // shows no change.
    p->Name = p->Name.trimmed().toUpper();
    if (TZEV_Piktogramm* g = Suche(FGespeichert, id))
        *g = *p;
    else
        FGespeichert << *p;
}

bool TPiktoConfigMani::DeletePiktogramm(const TIntPair& id) {
    const QString ktx = QStringLiteral("TPiktoConfigMani.DeletePiktogramm");
    try {
        // Only pictograms the manager holds can be deleted; an unknown id returns false without a
        // posting.
        if (!GetPiktoDa(id)) return false;
        QLNBuchung b(CBuchungsArt, ktx);
        Tpiktfile k;
        // A pictogram that was only initialised has no header, so this write is skipped, but the
        // components are still deleted.
        if (LeseKopf(k, id)) k.Write(wrdonDelete);
        k.Close();
        LoescheKomponenten(id);
        b.Ende(ktx);
    } catch (const std::exception& e) {
        // the caller tells the user that the pictogram stays
        TQLNInfo::RegisterException(ktx, e, false);
        return false;
    }
    // Removed from memory only after the posting succeeded, so a failure leaves the pictogram in
    // both lists.
    FPiktos.removeIf([&](const TZEV_Piktogramm& p) { return p.ID == id; });
    FGespeichert.removeIf([&](const TZEV_Piktogramm& p) { return p.ID == id; });
    return true;
}

bool TPiktoConfigMani::PruefePiktogrammeAufAenderungen() const {
    // Different counts mean a pictogram was initialised or removed without being stored.
    if (FPiktos.size() != FGespeichert.size()) return true;
    for (const TZEV_Piktogramm& p : FPiktos) {
        const auto g = std::find_if(FGespeichert.begin(), FGespeichert.end(),
                                    [&](const TZEV_Piktogramm& s) { return s.ID == p.ID; });
        if (g == FGespeichert.end() || !(*g == p)) return true;
    }
    return false;
}

bool TPiktoConfigMani::PositionVerwendet(const TIntTrio& position) {
    Tpikkfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexKomponente);
    f.Id.SetKeyWert(position);
    // The index on Id finds the first component with this id; it counts only when that component
    // is a position.
    const bool verwendet = f.Get_eq() && f.KompType.GetWert() == kompPosition;
    f.Close();
    return verwendet;
}
