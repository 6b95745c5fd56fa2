/*
 * Holds one mask settings file, chosen by language, mask and group, as an in-memory list of
 * sections and keys loaded from the Tmaskinifile table by the constructor. Reads and writes work
 * on that list only. Each write or deletion records a case-free mark of its key in FGeaendert, and
 * each erased section records its lower-case name in FGeloeschteSektion. UpdateFile compares these
 * marks with the rows stored at that moment and, in one posting, updates, deletes or inserts only
 * those rows.
 */
#include "TZEV_MaskIniFile.h"

#include "Exception.h"
#include "QLNBuchung.h"
#include "TMaskWerte.h"
#include "TQLNInfo.h"
#include "records/Tmaskinifile.h"

#include <algorithm>

namespace {
// The posting kind handed to QLNBuchung in UpdateFile.
constexpr int CBuchungsArtMaske = 12;

// Selects the rows of one file by language, mask and group on the primary index; the program is
// not part of the selection, so rows written under another program title belong to the same file.
void Filter(Tmaskinifile& f, const QString& sprache, const QString& maske, const QString& gruppe) {
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    f.ExtendedFilterAdd(f.Sprache, TExtFilterOp::Gleich, sprache);
    f.ExtendedFilterAdd(f.Maske, TExtFilterOp::Gleich, maske);
    f.ExtendedFilterAdd(f.Gruppe, TExtFilterOp::Gleich, gruppe);
}
}  // namespace

TZEV_MaskIniFile::TZEV_MaskIniFile(const QString& sprache, const QString& programm, const QString& maske,
                                   const QString& gruppe)
    : FSprache(sprache), FProgramm(programm), FMaske(maske), FGruppe(gruppe) {
    // Every identifier is checked before Lade touches the table, so a bad one throws before
    // anything is read.
    const int l = Tmaskinifile::CNameLaenge;
    TMaskWerte::PruefeText(sprache, QStringLiteral("Die Sprache der Einstellungsdatei"), l);
    TMaskWerte::PruefeText(programm, QStringLiteral("Das Programm der Einstellungsdatei"), l, {}, true);
    TMaskWerte::PruefeText(maske, QStringLiteral("Die Maske der Einstellungsdatei"), l);
    TMaskWerte::PruefeText(gruppe, QStringLiteral("Die Gruppe der Einstellungsdatei"), l, {}, true);
    Lade();
}

void TZEV_MaskIniFile::PruefeSektion(const QString& sektion) {
    // Section names are checked like the identifiers, with "[]" passed as the extra characters;
    // key names get "=" instead.
    TMaskWerte::PruefeText(sektion, QStringLiteral("Der Abschnitt"), Tmaskinifile::CNameLaenge, QStringLiteral("[]"));
}

void TZEV_MaskIniFile::PruefeName(const QString& name) {
    TMaskWerte::PruefeText(name, QStringLiteral("Der Schlüssel"), Tmaskinifile::CNameLaenge, QStringLiteral("="));
}

QString TZEV_MaskIniFile::Merkmal(const QString& sektion, const QString& name) {
    // Both parts are lower-cased and joined by a line break, which a checked name cannot contain:
    // ("DL_EK_CALC", "Prozent") gives "dl_ek_calc\nprozent".
    return sektion.toLower() + QLatin1Char('\n') + name.toLower();
}

void TZEV_MaskIniFile::Lade() {
    Tmaskinifile f;
    f.OpenNew(-1);
    Filter(f, FSprache, FMaske, FGruppe);
    // Rows arrive in primary-index order, and that order becomes the order of sections and keys; a
    // section takes the spelling of its first row.
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) {
        const QString s = f.Sektion.GetWert();
        const QString n = f.Name.GetWert();
        if (Finde(s, n)) continue;  // a second spelling of a stored key: the first one counts
        if (!FindeSektion(s)) FSektionen.append({s, {}});
        FindeSektion(s)->Schluessel_.append({n, f.Wert.GetWert()});
    }
    f.Close();
}

const TZEV_MaskIniFile::Sektion* TZEV_MaskIniFile::FindeSektion(const QString& sektion) const {
    for (const Sektion& s : FSektionen)
        if (s.Name.compare(sektion, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

const TZEV_MaskIniFile::Schluessel* TZEV_MaskIniFile::Finde(const QString& sektion, const QString& name) const {
    const Sektion* s = FindeSektion(sektion);
    if (!s) return nullptr;
    for (const Schluessel& k : s->Schluessel_)
        if (k.Name.compare(name, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

QString TZEV_MaskIniFile::ReadString(const QString& sektion, const QString& name, const QString& vorgabe) const {
    PruefeSektion(sektion);
    PruefeName(name);
    const Schluessel* k = Finde(sektion, name);
    return k ? k->Wert : vorgabe;
}

template <class T, class Lesen>
T TZEV_MaskIniFile::LiesTypisiert(const QString& sektion, const QString& name, T vorgabe, Lesen lesen,
                                  const char* operation) const {
    const QString text = ReadString(sektion, name, {});
    // An empty or all-blank text gives the default without a report, just as a missing key does.
    if (text.trimmed().isEmpty()) return vorgabe;
    if (const auto v = lesen(text)) return *v;
    // The report is filed under TZEV_MaskIniFile plus the operation, for example
    // TZEV_MaskIniFile.ReadFloat.
    TQLNInfo::RegisterException(
        QStringLiteral("TZEV_MaskIniFile.") + QLatin1String(operation),
        Exception::BenutzerFehler(QStringLiteral("Der gespeicherte Wert „%1“ von [%2] %3 der Einstellungsdatei %4 ist "
                                                 "ungültig; es gilt der Vorgabewert.")
                                      .arg(text, sektion, name, FMaske)),
        true);
    return vorgabe;
}

int TZEV_MaskIniFile::ReadInteger(const QString& sektion, const QString& name, int vorgabe) const {
    return LiesTypisiert(sektion, name, vorgabe, TMaskWerte::AlsInteger, "ReadInteger");
}
double TZEV_MaskIniFile::ReadFloat(const QString& sektion, const QString& name, double vorgabe) const {
    return LiesTypisiert(sektion, name, vorgabe, TMaskWerte::AlsFloat, "ReadFloat");
}
bool TZEV_MaskIniFile::ReadBool(const QString& sektion, const QString& name, bool vorgabe) const {
    return LiesTypisiert(sektion, name, vorgabe, TMaskWerte::AlsBool, "ReadBool");
}

void TZEV_MaskIniFile::WriteString(const QString& sektion, const QString& name, const QString& wert) {
    PruefeSektion(sektion);
    PruefeName(name);
    // A new section takes the caller's spelling; an existing key keeps its stored spelling and
    // only its value changes.
    if (!FindeSektion(sektion)) FSektionen.append({sektion, {}});
    Sektion& s = *FindeSektion(sektion);
    auto k = std::find_if(s.Schluessel_.begin(), s.Schluessel_.end(),
                          [&](const Schluessel& x) { return x.Name.compare(name, Qt::CaseInsensitive) == 0; });
    if (k != s.Schluessel_.end())
        k->Wert = wert;
    else
        s.Schluessel_.append({name, wert});
    // Marked even when the value did not change, so UpdateFile writes it anyway.
    FGeaendert.insert(Merkmal(sektion, name));
}

void TZEV_MaskIniFile::WriteInteger(const QString& sektion, const QString& name, int wert) {
    WriteString(sektion, name, TMaskWerte::AusInteger(wert));
}
void TZEV_MaskIniFile::WriteFloat(const QString& sektion, const QString& name, double wert) {
    WriteString(sektion, name, TMaskWerte::AusFloat(wert));
}
void TZEV_MaskIniFile::WriteBool(const QString& sektion, const QString& name, bool wert) {
    WriteString(sektion, name, TMaskWerte::AusBool(wert));
}

bool TZEV_MaskIniFile::SectionExists(const QString& sektion) const {
    PruefeSektion(sektion);
    const Sektion* s = FindeSektion(sektion);
    // A section whose keys were all deleted stays in the list but counts as missing here and in
    // ReadSections.
    return s && !s->Schluessel_.isEmpty();
}

bool TZEV_MaskIniFile::ValueExists(const QString& sektion, const QString& name) const {
    PruefeSektion(sektion);
    PruefeName(name);
    return Finde(sektion, name) != nullptr;
}

QStringList TZEV_MaskIniFile::ReadSections() const {
    QStringList l;
    for (const Sektion& s : FSektionen)
        if (!s.Schluessel_.isEmpty()) l << s.Name;
    return l;
}

QStringList TZEV_MaskIniFile::ReadSection(const QString& sektion) const {
    PruefeSektion(sektion);
    QStringList l;
    // An unknown section gives an empty list, not an exception.
    if (const Sektion* s = FindeSektion(sektion))
        for (const Schluessel& k : s->Schluessel_) l << k.Name;
    return l;
}

void TZEV_MaskIniFile::EraseSection(const QString& sektion) {
    PruefeSektion(sektion);
    for (qsizetype i = 0; i < FSektionen.size(); ++i) {
        if (FSektionen[i].Name.compare(sektion, Qt::CaseInsensitive) != 0) continue;
        // keys written since and now erased need no write of their own
        for (const Schluessel& k : FSektionen[i].Schluessel_) FGeaendert.remove(Merkmal(sektion, k.Name));
        FSektionen.removeAt(i);
        break;
    }
    // Recorded even when no such section was loaded, so UpdateFile deletes its stored rows; keys
    // written into it later are marked again and are kept.
    FGeloeschteSektion.insert(sektion.toLower());
}

void TZEV_MaskIniFile::DeleteKey(const QString& sektion, const QString& name) {
    PruefeSektion(sektion);
    PruefeName(name);
    for (Sektion& s : FSektionen) {
        if (s.Name.compare(sektion, Qt::CaseInsensitive) != 0) continue;
        // Removes the key from the loaded section, if there is one; the mark is set in every case,
        // so UpdateFile deletes a stored row of that name in any spelling.
        s.Schluessel_.removeIf([&](const Schluessel& k) { return k.Name.compare(name, Qt::CaseInsensitive) == 0; });
    }
    FGeaendert.insert(Merkmal(sektion, name));
}

bool TZEV_MaskIniFile::Modified() const { return !FGeaendert.isEmpty() || !FGeloeschteSektion.isEmpty(); }

void TZEV_MaskIniFile::UpdateFile() {
    // With no changes there is no posting and no table access.
    if (!Modified()) return;
    const QString kontext = QStringLiteral("TZEV_MaskIniFile.UpdateFile");
    QLNBuchung buchung(CBuchungsArtMaske, kontext);
    Tmaskinifile f;
    f.OpenNew(-1);
    // the stored keys as they are spelled in the table
    QList<QPair<QString, QString>> gespeichert;
    Filter(f, FSprache, FMaske, FGruppe);
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode())
        gespeichert.append({f.Sektion.GetWert(), f.Name.GetWert()});
    // The filter is dropped so that lies can position on one exact primary key per row.
    f.ExtendedFilterClear();
    const auto lies = [&](const QString& sektion, const QString& name) {
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        f.Sprache.SetKeyWert(FSprache);
        f.Maske.SetKeyWert(FMaske);
        f.Gruppe.SetKeyWert(FGruppe);
        f.Sektion.SetKeyWert(sektion);
        f.Name.SetKeyWert(name);
        return f.Get_eq();
    };
    QSet<QString> erledigt;
    // Only stored rows whose key was changed, or whose section was erased, are touched; rows of
    // all other keys stay as they are in the table.
    for (const auto& [sektion, name] : std::as_const(gespeichert)) {
        const QString m = Merkmal(sektion, name);
        if (!FGeaendert.contains(m) && !FGeloeschteSektion.contains(sektion.toLower())) continue;
        if (!lies(sektion, name)) continue;  // gone meanwhile
        // When the table holds several spellings of one key, the first is updated and marked done
        // and the others are deleted: "Prozent" and "PROZENT" with a new value leave only
        // "Prozent".
        const Schluessel* k = erledigt.contains(m) ? nullptr : Finde(sektion, name);
        if (k) {
            f.Wert.SetWert(k->Wert);
            // The program title is set on updates too, so the row carries this object's program.
            f.Programm.SetWert(FProgramm);
            f.Write(wrdonUpdate);
            erledigt.insert(m);
        } else {
            f.Write(wrdonDelete);
        }
    }
    // Marked keys that have no stored row yet are inserted here; deleted keys are no longer in the
    // list and so are not inserted.
    for (const Sektion& s : std::as_const(FSektionen)) {
        for (const Schluessel& k : s.Schluessel_) {
            const QString m = Merkmal(s.Name, k.Name);
            if (!FGeaendert.contains(m) || erledigt.contains(m)) continue;
            f.ClearBuffer();
            f.Sprache.SetWert(FSprache);
            f.Maske.SetWert(FMaske);
            f.Gruppe.SetWert(FGruppe);
            f.Sektion.SetWert(s.Name);
            f.Name.SetWert(k.Name);
            f.Wert.SetWert(k.Wert);
            f.Programm.SetWert(FProgramm);
            f.Write(wrdonInsert);
        }
    }
    f.Close();
    // The marks are cleared only after Ende returns, so an exception thrown earlier leaves them
    // for a later UpdateFile.
    buchung.Ende(kontext);
    FGeaendert.clear();
    FGeloeschteSektion.clear();
}
