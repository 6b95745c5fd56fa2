/*
 * Reads and writes the values of a settings mask in the mask table, where each record is keyed by
 * the mask's up to three identifiers, a place and a value name. Global values use an empty place.
 * Local ones use the local key "number-terminal", which is taken from the running program on first
 * use unless SetLocalKey set it. Reads go straight to the table. Writes run at once, or the Add
 * methods queue them until ExecuteCommands, and each batch runs inside one QLNBuchung.
 */
#include "TSimpleMask.h"

#include "Exception.h"
#include "QLNBuchung.h"
#include "TMaskWerte.h"
#include "TQLNInfo.h"
#include "TQLNProgramm.h"
#include "records/Tmaskfile.h"

namespace {
// Booking kind passed to every QLNBuchung that Schreibe opens.
constexpr int CBuchungsArtMaske = 12;

void PruefeName(const QString& name) {
    TMaskWerte::PruefeBezeichner(name, QStringLiteral("Der Wertname"), Tmaskfile::CNameLaenge);
}

// "ACFGTAXF/PLANET/THDLOGO": the mask as messages name it.
QString Kennungen(const QString (&kennung)[3]) {
    // Empty identifiers are left out, so a mask with two identifiers shows as "A/B" without a
    // trailing slash.
    QStringList l;
    for (const QString& k : kennung)
        if (!k.isEmpty()) l << k;
    return l.join(QLatin1Char('/'));
}

// Fills all five key fields of the primary index on a cleared buffer, so Get_eq looks up the
// record of this mask, place and name.
void SetzeSchluessel(Tmaskfile& f, const QString (&kennung)[3], const QString& ort, const QString& name) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung1.SetKeyWert(kennung[0]);
    f.Kennung2.SetKeyWert(kennung[1]);
    f.Kennung3.SetKeyWert(kennung[2]);
    f.Ort.SetKeyWert(ort);
    f.Name.SetKeyWert(name);
}
}  // namespace

TSimpleMask::TSimpleMask(const QString& kennung1, const QString& kennung2, const QString& kennung3) {
    const QString kennung[3] = {kennung1, kennung2, kennung3};
    // the identifiers that are given come first; no gaps
    bool ende = false;
    // Only positions after the first may be empty; an empty one marks the end, and a non-empty one
    // after it throws. For ("A", "", "C") position 1 sets ende and position 2 throws; for ("A",
    // "B", "") FKennung[2] stays unset.
    for (int i = 0; i < 3; ++i) {
        if (kennung[i].isEmpty() && i > 0) {
            ende = true;
            continue;
        }
        if (ende)
            throw Exception::BenutzerFehler(
                QStringLiteral("Die Kennungen der Einstellungsmaske dürfen keine Lücke haben („%1“, „%2“, „%3“).")
                    .arg(kennung1, kennung2, kennung3));
        TMaskWerte::PruefeBezeichner(kennung[i], QStringLiteral("Die Kennung der Einstellungsmaske"),
                                     Tmaskfile::CKennungLaenge);
        FKennung[i] = kennung[i];
    }
}

QString TSimpleMask::LokalerSchluessel(int rnr, const QString& terminal) {
    // the rest of the place holds the computer number (up to 11 characters) and "-"
    TMaskWerte::PruefeText(terminal, QStringLiteral("Die Terminalkennung"), Tmaskfile::COrtLaenge - 12);
    // With computer 3 and terminal "T1" the key is "3-T1".
    return QString::number(rnr) + QLatin1Char('-') + terminal;
}

QString TSimpleMask::EigenerLokalerSchluessel() {
    return LokalerSchluessel(TQLNProgramm::GetRId(), TQLNProgramm::GetTerminalId());
}

void TSimpleMask::SetLocalKey(const QString& schluessel) {
    TMaskWerte::PruefeText(schluessel, QStringLiteral("Der lokale Schlüssel"), Tmaskfile::COrtLaenge);
    FOrt = schluessel;
}

QString TSimpleMask::LocalKey() const {
    // Computed once and kept; a later SetLocalKey replaces it, but local writes queued before that
    // keep the key they were given.
    if (!FOrt) FOrt = EigenerLokalerSchluessel();
    return *FOrt;
}

std::optional<QString> TSimpleMask::Lies(const QString& ort, const QString& name) const {
    PruefeName(name);
    Tmaskfile f;
    f.OpenNew(-1);
    SetzeSchluessel(f, FKennung, ort, name);
    // Without a record the result is empty, which differs from a stored empty text.
    std::optional<QString> w;
    if (f.Get_eq()) w = f.Wert.GetWert();
    f.Close();
    return w;
}

QString TSimpleMask::LiesDef(const QString& ort, const QString& name, const QString& vorgabe) const {
    // A stored empty text is returned as it is and is not replaced by the default.
    return Lies(ort, name).value_or(vorgabe);
}

template <class T, class Lesen>
T TSimpleMask::LiesTypisiert(const QString& ort, const QString& name, T vorgabe, Lesen lesen,
                             const char* operation) const {
    const std::optional<QString> text = Lies(ort, name);
    // A missing, empty or blank value gives the default silently; only a text the parser rejects
    // is reported.
    if (!text || text->trimmed().isEmpty()) return vorgabe;
    if (const auto v = lesen(*text)) return *v;
    const QString kontext = QStringLiteral("TSimpleMask.") + QLatin1String(operation);
    // The report names the text, the value name and the mask so the bad entry can be found; the
    // caller still gets the default.
    TQLNInfo::RegisterException(
        kontext,
        Exception::BenutzerFehler(QStringLiteral("Der gespeicherte Wert „%1“ der Einstellung %2 (%3) ist ungültig; "
                                                 "es gilt der Vorgabewert.")
                                      .arg(*text, name, Kennungen(FKennung))),
        true);
    return vorgabe;
}

QString TSimpleMask::ReadGlobalDef(const QString& name, const QString& vorgabe) const { return LiesDef({}, name, vorgabe); }
QString TSimpleMask::ReadLocalDef(const QString& name, const QString& vorgabe) const {
    return LiesDef(LocalKey(), name, vorgabe);
}
int TSimpleMask::ReadGlobalIntegerDef(const QString& name, int vorgabe) const {
    return LiesTypisiert({}, name, vorgabe, TMaskWerte::AlsInteger, "ReadGlobalIntegerDef");
}
int TSimpleMask::ReadLocalIntegerDef(const QString& name, int vorgabe) const {
    return LiesTypisiert(LocalKey(), name, vorgabe, TMaskWerte::AlsInteger, "ReadLocalIntegerDef");
}
double TSimpleMask::ReadGlobalFloatDef(const QString& name, double vorgabe) const {
    return LiesTypisiert({}, name, vorgabe, TMaskWerte::AlsFloat, "ReadGlobalFloatDef");
}
double TSimpleMask::ReadLocalFloatDef(const QString& name, double vorgabe) const {
    return LiesTypisiert(LocalKey(), name, vorgabe, TMaskWerte::AlsFloat, "ReadLocalFloatDef");
}
bool TSimpleMask::ReadGlobalBoolDef(const QString& name, bool vorgabe) const {
    return LiesTypisiert({}, name, vorgabe, TMaskWerte::AlsBool, "ReadGlobalBoolDef");
}
bool TSimpleMask::ReadLocalBoolDef(const QString& name, bool vorgabe) const {
    return LiesTypisiert(LocalKey(), name, vorgabe, TMaskWerte::AlsBool, "ReadLocalBoolDef");
}

void TSimpleMask::AddGlobalWriteCommand(const QString& name, const QString& wert) {
    PruefeName(name);
    FBefehle.append({QString(), name, wert});
}

void TSimpleMask::AddLocalWriteCommand(const QString& name, const QString& wert) {
    PruefeName(name);
    FBefehle.append({LocalKey(), name, wert});
}

void TSimpleMask::Schreibe(const QList<Befehl>& befehle, const QString& kontext) {
    QLNBuchung buchung(CBuchungsArtMaske, kontext);
    Tmaskfile f;
    f.OpenNew(-1);
    for (const Befehl& b : befehle) {
        SetzeSchluessel(f, FKennung, b.Ort, b.Name);
        // An existing record only has its value replaced; otherwise the buffer is cleared and a
        // full record is inserted, with the key fields set as plain values.
        if (f.Get_eq()) {
            f.Wert.SetWert(b.Wert);
            f.Write(wrdonUpdate);
        } else {
            f.ClearBuffer();
            f.Kennung1.SetWert(FKennung[0]);
            f.Kennung2.SetWert(FKennung[1]);
            f.Kennung3.SetWert(FKennung[2]);
            f.Ort.SetWert(b.Ort);
            f.Name.SetWert(b.Name);
            f.Wert.SetWert(b.Wert);
            f.Write(wrdonInsert);
        }
    }
    f.Close();
    // Ende is reached only after every command has been written.
    buchung.Ende(kontext);
}

void TSimpleMask::ExecuteCommands() {
    // With nothing queued, no booking is opened.
    if (FBefehle.isEmpty()) return;
    Schreibe(FBefehle, QStringLiteral("TSimpleMask.ExecuteCommands"));
    // The queue is cleared only after Schreibe returns, so the commands stay queued when it
    // throws.
    FBefehle.clear();
}

void TSimpleMask::WriteGlobal(const QString& name, const QString& wert) {
    PruefeName(name);
    // One command in its own booking; queued commands are not touched.
    Schreibe({{QString(), name, wert}}, QStringLiteral("TSimpleMask.WriteGlobal"));
}

void TSimpleMask::WriteLocal(const QString& name, const QString& wert) {
    PruefeName(name);
    Schreibe({{LocalKey(), name, wert}}, QStringLiteral("TSimpleMask.WriteLocal"));
}
