/*
 * One configurator serves three code tables in Trmlfile, told apart by a hidden type letter.
 * Tabellen() maps each id to its letter and caption, for the constructor and for the static
 * lookups. A new row gets a proposed two-digit number from NaechsteNummer. A delete is refused
 * when a return reason with that number is in use. InitUnit_XKRML registers every id in both
 * registries once.
 */
#include "TXKRMLConfigurator.h"

#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/managers/TZEV_LstvMani.h"
#include "registry/Triveltaclass.h"

namespace {
// The function-local static builds the list on first use, so the constructor and the static
// lookups all read the same entries. Each entry is an id, a type letter and a caption.
const QList<TXKTabArt>& Tabellen() {
    static const QList<TXKTabArt> tabellen{{"BANTEILE", "T", "Reklamationen: beanstandete Teile"},
                                           {"MAENGEL", "M", "Reklamationen: Mängel"},
                                           {"RGGRUND", "U", "Rücknahmegründe"}};
    return tabellen;
}
}  // namespace

// The hidden TYP column is part of the key, so each number can exist once per type.
TXKRMLConfigurator::TXKRMLConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "RML%1",
           .Spalten = {TXKSpalte::Text("TYP", "Typ", 1, 1).Gross().Verborgen().Schluessel().Fest(),
                       TXKSpalte::Text("NUMMER", "Nummer", 1, 2, "1234567890")
                           .Schluessel()
                           .Fest()
                           .Pflicht("Bitte geben Sie eine Nummer ein"),
                       TXKSpalte::Text("BEZ", "Bezeichnung", 1, 20).Pflicht("Bitte geben Sie eine Bezeichnung ein.")},
           .TextVorhanden = "Ein Tabelleneintrag mit dieser Nummer existiert bereits!",
           .Arten = Tabellen(),
           .TypFeld = "TYP"}) {}

QString TXKRMLConfigurator::TypVonId(const QString& id) { return TXKTabArt::TypVon(Tabellen(), id); }

QString TXKRMLConfigurator::CaptionVonId(const QString& id) { return TXKTabArt::CaptionVon(Tabellen(), id); }

// Get_le from (type, "99") finds the highest number of this type. For example, "07" gives "08",
// "99" gives "99" again, and no entry gives "01". A number that does not parse counts as 0 and
// gives "01".
QString TXKRMLConfigurator::NaechsteNummer() {
    const QString typ = Typ();
    FFile->ClearBuffer();
    FFile->SetIndex(FFile->IndexPrimaer);
    FFile->Typ.SetKeyWert(typ);
    FFile->Nummer.SetKeyWert(QStringLiteral("99"));
    // Get_le may stop on a record of another type. The type check makes that case count as "no
    // entry".
    if (FFile->Get_le() && FFile->Typ.GetWert() == typ) {
        const int nr = AlsZahl(FFile->Nummer.GetWert(), 0);
        return nr > 98 ? QStringLiteral("99") : QStringLiteral("%1").arg(nr + 1, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("01");
}

void TXKRMLConfigurator::FillNewLine(QStringList& line) {
    TXKCodeTabConfigurator::FillNewLine(line);
    // The base fills the row first, and then only the number cell is replaced by the proposal,
    // computed through Geschuetzt.
    line[FFieldIndNummer] = Geschuetzt("FillNewLine", QString(), [&] { return NaechsteNummer(); });
}

// The lookup uses only the trimmed number, whichever of the three tables is open.
bool TXKRMLConfigurator::LoeschenErlaubt(const QStringList& line) {
    if (TZEV_LstvMani::Lade_RueckgabeGrundVorhanden(line.value(FFieldIndNummer).trimmed()))
        return Ablehnen(QStringLiteral("Ein Löschen des Eintrags ist nicht möglich, da dieser verwendet wird."));
    return true;
}

void InitUnit_XKRML() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    const struct {
        const char* Id;
        TZEV_ACfgType_Erw ACfgTyp;
        const char* Beschreibung;
        const char* Schlagworte;
    } eintraege[] = {
        {"BANTEILE", 10,
         "Bei der Erfassung einer Reklamation geben Sie an, welches Teil des Artikels beanstandet wird, zum Beispiel "
         "Sohle, Absatz oder Reißverschluss. Legen Sie hier die Teile an, die zur Auswahl stehen sollen.",
         "Reklamation, Beanstandung, Teil, Kundendienst, Werkstatt"},
        {"MAENGEL", 11,
         "Bei der Erfassung einer Reklamation geben Sie an, welcher Mangel vorliegt, zum Beispiel gelöste Naht oder "
         "Farbabrieb. Legen Sie hier die Mängel an, die zur Auswahl stehen sollen.",
         "Reklamation, Mangel, Mängel, Beanstandung, Kundendienst, Werkstatt"},
        {"RGGRUND", 17,
         "Nimmt die Kasse oder das Lager Ware zurück, wird ein Rücknahmegrund erfasst. Legen Sie hier die Gründe an, "
         "die zur Auswahl stehen sollen, zum Beispiel Umtausch, Fehlkauf oder Reklamation. Ein Grund, der bereits "
         "verwendet wurde, kann nicht gelöscht werden.",
         "Rücknahme, Rückgabe, Umtausch, Retoure, Grund, Kasse, Reklamation"}};
    for (const auto& e : eintraege) {
        const QString id = QString::fromLatin1(e.Id);
        // The caption comes from Tabellen, so both registries show the same caption the
        // configurator uses.
        const QString caption = TXKRMLConfigurator::CaptionVonId(id);
        const QString beschreibung = QString::fromUtf8(e.Beschreibung);
        const QString schlagworte = QString::fromUtf8(e.Schlagworte);
        RegisterXKConfigurator(XKClass<TXKRMLConfigurator>(), id, caption, beschreibung, schlagworte);
        // the till's settings tree starts the same table
        TZEV_ACfg_Registry::RegisterXKConfigurator(XKClass<TXKRMLConfigurator>(), e.ACfgTyp, schlagworte, beschreibung,
                                                   caption, id);
    }
}
