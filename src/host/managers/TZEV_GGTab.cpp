/*
 * Reads and writes size runs, their sizes and size-run assignments through the host's record
 * files, and converts an assignment to and from its stored byte form. A size run is one head
 * record plus one size record for each non-empty slot. Reads fill a slot array and derive Min/Max
 * from it, and writes replace every size record. Each public name is normalised by Schluessel
 * before it is used as a key. Writes check their input before a QLNBuchung is opened, and deleting
 * a run removes its assignments, sizes and head in that order within one posting.
 */
#include "TZEV_GGTab.h"

#include "TZEV_TalternGGmani.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNMeldungsKatalog.h"
#include "host/records/TAAFile.h"
#include "host/records/TGGAEFile.h"
#include "host/records/Tggfile.h"
#include "host/records/Tgggrfile.h"
#include "host/records/Tggzfile.h"

#include <QDateTime>
#include <QRegularExpression>

// ---- records ---------------------------------------------------------------

void TZEV_Intv100_Sortiment_ZEV_GG::Init() {
    Name.clear();
    Min = Max = -1;
    // Every slot is reset to the empty slot, so Leer holds for all 100.
    Slots.fill({});
}

// Empty slots between used ones are allowed. If only slots 3 and 7 are used, Min is 3 and Max is
// 7.
void TZEV_Intv100_Sortiment_ZEV_GG::MinMax_Bestimmen() {
    Min = Max = -1;
    for (int i = 0; i < CGGMaxSlots; ++i) {
        if (Slots[size_t(i)].Leer()) continue;
        if (Min < 0) Min = i;
        Max = i;
    }
}

// The first slot with that till size wins. kassenGr 0 never matches, because 0 means the slot has
// no till size.
int TZEV_Intv100_Sortiment_ZEV_GG::Index4KassenGroesse(qint32 kassenGr) const {
    for (int i = 0; i < CGGMaxSlots; ++i)
        if (kassenGr != 0 && Slots[size_t(i)].KassenGr == kassenGr) return i;
    return -1;
}

void TZEV_Intv100_Sortiment_GGZ::Init() {
    Min = Max = -1;
    Zuord.fill(-1);
}

// A slot counts as mapped when its entry is 0 or more; an entry of -1 marks it as unmapped.
void TZEV_Intv100_Sortiment_GGZ::MinMax_Bestimmen() {
    Min = Max = -1;
    for (int i = 0; i < CGGMaxSlots; ++i) {
        if (Zuord[size_t(i)] < 0) continue;
        if (Min < 0) Min = qint8(i);
        Max = qint8(i);
    }
}

// Layout: byte 0 is Min, byte 1 is Max, and bytes 2 to 101 are Zuord[0..99]. Each byte is the
// qint8 value cast to char, so -1 comes back as -1 when AusBytes reads it through qint8.
QByteArray TZEV_Intv100_Sortiment_GGZ::AlsBytes() const {
    QByteArray b;
    b.reserve(CGGMaxSlots + 2);
    b.append(char(Min));
    b.append(char(Max));
    for (qint8 z : Zuord) b.append(char(z));
    return b;
}

TZEV_Intv100_Sortiment_GGZ TZEV_Intv100_Sortiment_GGZ::AusBytes(const QByteArray& b) {
    TZEV_Intv100_Sortiment_GGZ z;
    // Any other length is refused as a whole instead of being read in part.
    if (b.size() != CGGMaxSlots + 2)
        throw Exception(QStringLiteral("Größengangzuordnung mit %1 statt %2 Bytes gespeichert").arg(b.size()).arg(CGGMaxSlots + 2));
    // Min and Max are taken as stored and are not recomputed from the mapped slots.
    z.Min = qint8(b[0]);
    z.Max = qint8(b[1]);
    for (int i = 0; i < CGGMaxSlots; ++i) {
        const qint8 v = qint8(b[i + 2]);
        // A slot index outside the run counts as not mapped.
        z.Zuord[size_t(i)] = v >= 0 && v < CGGMaxSlots ? v : qint8(-1);
    }
    return z;
}

// ---- manager ---------------------------------------------------------------

namespace {
// The message catalog category that the numbers passed to Verweigere are looked up in.
const QString CKategorie = QStringLiteral("GGEING");

// Throws a user error whose text the catalog formats from the category, the number and args.
[[noreturn]] void Verweigere(int nummer, const QStringList& args = {}) {
    throw Exception::BenutzerFehler(TQLNMeldungsKatalog::Standard().Formatiere(CKategorie, nummer, args));
}

// Reads the head of a size run; the file is left on it.
bool LeseKopf(Tggfile& gg, const QString& name) {
    // When true is returned, the buffer holds the head record, so callers can read fields from it
    // or write it back as an update.
    gg.Open(254, -1);
    gg.ClearBuffer();
    gg.SetIndex(gg.IndexPrimaer);
    gg.Gg.SetKeyWert(name);
    return gg.Get_eq();
}

bool LeseZuordnung(Tggzfile& z, const QString& zuordGG, const QString& mainGG) {
    z.Open(254, -1);
    z.ClearBuffer();
    z.SetIndex(z.IndexPrimaer);
    z.Gg.SetKeyWert(zuordGG);
    z.GgMain.SetKeyWert(mainGG);
    return z.Get_eq();
}

// The ext reads of gr walk the sizes of one size run.
void NurGroessenVon(Tgggrfile& gr, const QString& key) {
    gr.Open(254, -1);
    gr.ClearBuffer();
    gr.SetIndex(gr.IndexPrimaer);
    gr.ExtendedFilterClear();
    // Only the filter is set here; the caller performs the ext reads that then return the sizes of
    // this run only.
    gr.Gg.SetFilter(key);
}

// Runs f in a posting of its own, or in the caller's when eigene is false.
template <class F>
void InBuchung(bool eigene, const QString& operation, F&& f) {
    // With eigene false, no QLNBuchung is created and f runs inside whatever posting the caller
    // has open.
    if (!eigene) return f();
    QLNBuchung b(7, operation);
    f();
    b.Ende(operation);
}

// The assignments in which the size run is the assigned one (and, unless
// nurZugeordnet, the main one): pairs of assigned and main name.
QList<QPair<QString, QString>> Zuordnungen(const QString& key, bool nurZugeordnet) {
    QList<QPair<QString, QString>> paare;
    Tggzfile z;
    z.Open(254, -1);
    // Each pass reads one index with a filter on one key field. The first pass uses the primary
    // index on Gg to find assignments where the run is the assigned one. The second pass uses
    // IndexMain on GgMain to find those where it is the main run.
    const auto lies = [&](int index, TDatenfeld_String& feld) {
        z.ClearBuffer();
        z.SetIndex(index);
        z.ExtendedFilterClear();
        z.Gg.SetUsedField();
        z.GgMain.SetUsedField();
        feld.SetFilter(key);
        for (bool ok = z.Get_first_extMode(); ok; ok = z.Get_next_extMode())
            paare.append({z.Gg.GetWert(), z.GgMain.GetWert()});
    };
    lies(z.IndexPrimaer, z.Gg);
    if (!nurZugeordnet) lies(z.IndexMain, z.GgMain);
    return paare;
}

void LoescheZuordnung(Tggzfile& z, const QString& zuordGG, const QString& mainGG) {
    // The alternative-size-run data for the pair is removed even when no assignment record was
    // found.
    if (LeseZuordnung(z, zuordGG, mainGG)) z.Write(wrdonDelete);
    TZEV_TalternGGmani().AAGGLoeschen4GGZLoeschen(zuordGG, mainGG);
}
}  // namespace

bool TZEV_GGTab::NameGueltig(const QString& name) {
    // Examples: "A1B" matches, but "a1b" fails because the pattern is upper case only, and "AB"
    // fails because it has only two characters.
    static const QRegularExpression muster(QStringLiteral("^[0-9A-Z]{3}$"));
    return muster.match(name).hasMatch();
}

QString TZEV_GGTab::ZuordnungsText(const QString& zuordGG, const QString& mainGG) {
    // Example: "ABC" and "XYZ" give "ABC > XYZ".
    return zuordGG + QStringLiteral(" > ") + mainGG;
}

QStringList TZEV_GGTab::ZEVGG_List_Get() const {
    QStringList namen;
    // The names come from ZEVGG_Texte_Get, so they follow the same active-only filter as this
    // instance.
    for (const auto& [name, text] : ZEVGG_Texte_Get()) namen << name;
    return namen;
}

QList<QPair<QString, QString>> TZEV_GGTab::ZEVGG_Texte_Get() const { return ZEVGG_Bereich_Get({}, {}); }

// An empty von or bis leaves that end unbounded. FNurAktive adds a filter on the active flag.
QList<QPair<QString, QString>> TZEV_GGTab::ZEVGG_Bereich_Get(const QString& von, const QString& bis) const {
    QList<QPair<QString, QString>> liste;
    Tggfile gg;
    gg.Open(254, -1);
    gg.ClearBuffer();
    gg.SetIndex(gg.IndexPrimaer);
    gg.ExtendedFilterClear();
    gg.Gg.SetUsedField();
    gg.Bezeichnung.SetUsedField();
    if (FNurAktive) gg.Aktiv.SetFilter(true);
    if (!von.isEmpty()) gg.Gg.SetFilterMin(von);
    if (!bis.isEmpty()) gg.Gg.SetFilterMax(bis);
    for (bool ok = gg.Get_first_extMode(); ok; ok = gg.Get_next_extMode())
        liste.append({gg.Gg.GetWert(), gg.Bezeichnung.GetWert()});
    gg.Close();
    return liste;
}

bool TZEV_GGTab::GetZEV_GG(const QString& name, QString& bezeichnung, TZEV_Intv100_Sortiment_ZEV_GG& gg) const {
    bool aktiv = false;
    return GetZEV_GG(name, bezeichnung, aktiv, gg);
}

bool TZEV_GGTab::GetZEV_GG(const QString& name, QString& bezeichnung, bool& aktiv,
                           TZEV_Intv100_Sortiment_ZEV_GG& gg) const {
    // An empty key returns false without reading. On false, bezeichnung, aktiv and gg are left as
    // they were.
    const QString key = Schluessel(name);
    Tggfile kopf;
    if (key.isEmpty() || !LeseKopf(kopf, key)) return false;
    gg.Init();
    gg.Name = key;
    bezeichnung = kopf.Bezeichnung.GetWert();
    aktiv = kopf.Aktiv.GetWert();
    Tgggrfile gr;
    NurGroessenVon(gr, key);
    for (bool ok = gr.Get_first_extMode(); ok; ok = gr.Get_next_extMode()) {
        const int i = gr.Idx.GetWert();
        // Stored indexes outside 0 to 99 are skipped so that they cannot address the slot array.
        if (i < 0 || i >= CGGMaxSlots) continue;
        gg.Slots[size_t(i)] = {gr.KurzBez.GetWert(), gr.LangBez.GetWert(), gr.KassenGr.GetWert()};
    }
    // Min/Max are derived from the filled slots and are not read from the head's
    // MinIndex/MaxIndex.
    gg.MinMax_Bestimmen();
    return true;
}

// gg is taken by value, so MinMax_Bestimmen does not change the caller's copy. All checks run
// before the posting opens.
void TZEV_GGTab::Buchen_ZEV_GG(TZEV_Intv100_Sortiment_ZEV_GG gg, const QString& bezeichnung, bool aktiv) {
    const QString op = QStringLiteral("TZEV_GGTab.Buchen_ZEV_GG");
    if (!NameGueltig(gg.Name)) Verweigere(1001);
    if (gg.Name == QStringLiteral("000")) Verweigere(1020);
    if (bezeichnung.trimmed().isEmpty())
        throw Exception::BenutzerFehler(QStringLiteral("Bitte geben Sie eine Beschreibung für den Größengang ein."));
    gg.MinMax_Bestimmen();
    QLNBuchung b(7, op);
    Tggfile kopf;
    // da decides between update and insert. For an existing run, the buffer keeps the fields of
    // the read head that are not set below.
    const bool da = LeseKopf(kopf, gg.Name);
    if (!da) {
        kopf.ClearBuffer();
        kopf.Gg.SetWert(gg.Name);
    }
    kopf.Bezeichnung.SetWert(bezeichnung.trimmed());
    kopf.Aktiv.SetWert(aktiv);
    kopf.MinIndex.SetWert(gg.Min);
    kopf.MaxIndex.SetWert(gg.Max);
    kopf.Write(da ? wrdonUpdate : wrdonInsert);

    // The sizes are written anew: the run's slots are few, and so nothing of the old order stays.
    Tgggrfile gr;
    NurGroessenVon(gr, gg.Name);
    // The old sizes are deleted first, then only non-empty slots are inserted. Empty slots are
    // never stored and read back as empty.
    for (bool ok = gr.Get_first_extMode(); ok; ok = gr.Get_next_extMode()) gr.Write(wrdonDelete);
    for (int i = 0; i < CGGMaxSlots; ++i) {
        const TZEV_GG_Slot& s = gg.Slots[size_t(i)];
        if (s.Leer()) continue;
        gr.ClearBuffer();
        gr.Gg.SetWert(gg.Name);
        gr.Idx.SetWert(i);
        gr.KurzBez.SetWert(s.KurzBez);
        gr.LangBez.SetWert(s.LangBez);
        gr.KassenGr.SetWert(s.KassenGr);
        gr.Write(wrdonInsert);
    }
    b.Ende(op);
}

void TZEV_GGTab::Loeschen_ZEV_GG(const QString& name) {
    const QString op = QStringLiteral("TZEV_GGTab.Loeschen_ZEV_GG");
    // The in-use tests below run before the posting starts, so a refusal writes nothing.
    const QString key = Schluessel(name);
    if (key == QStringLiteral("000")) Verweigere(1020);
    TAAFile aa;
    aa.Open(254, -1);
    if (GGInArtikeln(aa, key)) Verweigere(10019, {key});
    if (GGAenderungOffen(key)) Verweigere(10024, {key});
    if (TZEV_TalternGGmani().GGInRegeln(key)) Verweigere(10025, {key});

    QLNBuchung b(7, op);
    Tggfile kopf;
    // If the run does not exist, the posting ends without any change.
    if (!LeseKopf(kopf, key)) return b.Ende(op);
    Tggzfile z;
    // Assignments are removed first, each together with its dependent alternative-size-run data.
    for (const auto& [zuord, main] : Zuordnungen(key, false)) LoescheZuordnung(z, zuord, main);
    Tgggrfile gr;
    NurGroessenVon(gr, key);
    for (bool ok = gr.Get_first_extMode(); ok; ok = gr.Get_next_extMode()) gr.Write(wrdonDelete);
    // The head is read again so that the file stands on it for the delete; the earlier read only
    // decided whether there was anything to delete.
    LeseKopf(kopf, key);
    kopf.Write(wrdonDelete);
    b.Ende(op);
}

bool TZEV_GGTab::Get_GGZ(const QString& zuordGG, const QString& mainGG, TZEV_Intv100_Sortiment_GGZ& ggz) const {
    Tggzfile z;
    if (!LeseZuordnung(z, Schluessel(zuordGG), Schluessel(mainGG))) return false;
    // AusBytes throws when the stored value is not 102 bytes.
    ggz = TZEV_Intv100_Sortiment_GGZ::AusBytes(z.Zuord.GetWert());
    return true;
}

void TZEV_GGTab::Buchen_GGZ(const QString& zuordGG, const QString& mainGG, bool eigeneBuchung,
                            TZEV_Intv100_Sortiment_GGZ ggz) {
    const QString zuord = Schluessel(zuordGG), main = Schluessel(mainGG);
    // Checks in order: "000" refused (1020), same run twice (1015), either head missing (1016).
    // None of them writes anything.
    if (zuord == QStringLiteral("000") || main == QStringLiteral("000")) Verweigere(1020);
    if (zuord == main) Verweigere(1015);
    Tggfile kopf;
    // Because of the short-circuit, the main run is read only when the assigned run exists.
    if (!LeseKopf(kopf, zuord) || !LeseKopf(kopf, main)) Verweigere(1016);
    // Min/Max are recomputed from Zuord, so the caller's Min/Max are ignored, both in the fields
    // and in the head bytes of AlsBytes.
    ggz.MinMax_Bestimmen();
    InBuchung(eigeneBuchung, QStringLiteral("TZEV_GGTab.Buchen_GGZ"), [&] {
        Tggzfile z;
        const bool da = LeseZuordnung(z, zuord, main);
        if (!da) {
            z.ClearBuffer();
            z.Gg.SetWert(zuord);
            z.GgMain.SetWert(main);
        }
        z.MinIndex.SetWert(ggz.Min);
        z.MaxIndex.SetWert(ggz.Max);
        z.Zuord.SetWert(ggz.AlsBytes());
        z.Write(da ? wrdonUpdate : wrdonInsert);
    });
}

void TZEV_GGTab::Loeschen_GGZ(const QString& zuordGG, const QString& mainGG, bool eigeneBuchung) {
    // There is no existence check here: an unknown pair deletes nothing but still clears its
    // dependent data.
    InBuchung(eigeneBuchung, QStringLiteral("TZEV_GGTab.Loeschen_GGZ"), [&] {
        Tggzfile z;
        LoescheZuordnung(z, Schluessel(zuordGG), Schluessel(mainGG));
    });
}

QStringList TZEV_GGTab::GGZ_Liste_4_GG(const QString& name, bool nurZugeordnet) const {
    QStringList liste;
    for (const auto& [zuord, main] : Zuordnungen(Schluessel(name), nurZugeordnet)) liste << ZuordnungsText(zuord, main);
    return liste;
}

// aa must already be open. Only existence is tested, and the filter is cleared afterwards so aa
// can be reused.
bool TZEV_GGTab::GGInArtikeln(TAAFile& aa, const QString& name) {
    aa.ClearBuffer();
    aa.ExtendedFilterClear();
    aa.SetIndex(aa.IndexGg);
    aa.ArtNr.SetUsedField();
    aa.Gg.SetFilter(Schluessel(name));
    const bool gefunden = aa.Get_exists_extMode();
    aa.ExtendedFilterClear();
    return gefunden;
}

bool TZEV_GGTab::GGAenderungOffen(const QString& name) {
    const QString key = Schluessel(name);
    TGGAEFile ae;
    ae.Open(254, -1);
    // First the open changes with the run as the old one, then those with it as the new one. The
    // first hit returns.
    for (int index : {ae.IndexOffenAlt, ae.IndexOffenNeu}) {
        ae.ClearBuffer();
        ae.ExtendedFilterClear();
        ae.SetIndex(index);
        ae.Nummer.SetUsedField();
        ae.Erledigt.SetFilter(false);
        (index == ae.IndexOffenAlt ? ae.GgAlt : ae.GgNeu).SetFilter(key);
        if (ae.Get_exists_extMode()) return true;
    }
    return false;
}

int TZEV_GGTab::GGAenderungAnlegen(const QString& alt, const QString& neu) {
    const QString op = QStringLiteral("TZEV_GGTab.GGAenderungAnlegen");
    QLNBuchung b(7, op);
    TGGAEFile ae;
    ae.Open(254, -1);
    ae.ClearBuffer();
    ae.SetIndex(ae.IndexPrimaer);
    // The number is the last one plus 1, or 1 for an empty table; if the last is 41, the new one
    // is 42. Reading and inserting happen within the same posting.
    const int nummer = ae.Get_last() ? ae.Nummer.GetWert() + 1 : 1;
    ae.ClearBuffer();
    ae.Nummer.SetWert(nummer);
    ae.GgAlt.SetWert(Schluessel(alt));
    ae.GgNeu.SetWert(Schluessel(neu));
    ae.Angelegt.SetWert(QLNDatum::AusDatumZeit(QDateTime::currentDateTime()));
    ae.Write(wrdonInsert);
    b.Ende(op);
    return nummer;
}

TZEV_GGTab& GGTab_Glob() {
    // Built on the first call and shared afterwards; false means every size run is listed, not
    // only active ones.
    static TZEV_GGTab tab(false);
    return tab;
}

TZEV_GGTab& GGTab_Glob_NurAktive() {
    static TZEV_GGTab tab(true);
    return tab;
}
