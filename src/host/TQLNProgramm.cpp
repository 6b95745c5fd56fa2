/*
 * Keeps the host session in one process-wide state. Init loads the values from the installed
 * session source (the program ini by default) and marks the session open. The getters read the
 * loaded values, and the rights checks test them against the withheld sets. The same state holds a
 * per-window table of running actions, which WorkStartTry, WorkDone and TQLNWorkGuard fill and
 * empty. Beenden closes the session and empties that table but keeps the loaded values, the title
 * and the source, while SetSitzung and InstallSitzungsQuelle replace the values or their source.
 */
#include "TQLNProgramm.h"

#include "Exception.h"
#include "HostPaths.h"
#include "IniWert.h"
#include "TQLNInfo.h"
#include "TQLNMeldungsKatalog.h"
#include "TZEV_WPF_Rechte.h"

#include <QFileInfo>
#include <QSettings>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace {
// The whole session is one function-local static, built on the first call of Z() and shared by
// every static member of TQLNProgramm.
struct Zustand {
    bool Offen = false;
    QString ProgrammId;
    QString Titel;
    TQLNSitzungsDaten Daten;
    std::unique_ptr<TQLNSitzungsQuelle> Quelle;
    struct Arbeit {
        QString Kontext;
        int Modus = 0;
    };
    // Running actions keyed by the window pointer; a window has at most one entry.
    QHash<const QObject*, Arbeit> Arbeiten;
};
Zustand& Z() {
    static Zustand z;
    return z;
}
}  // namespace

TQLNIniSitzungsQuelle::TQLNIniSitzungsQuelle(QString iniDatei) : FIniDatei(std::move(iniDatei)) {}

// Reads RNR from the given ini, or from the program ini when the name is empty. A missing,
// non-numeric, zero or negative value yields 1: "0" and "abc" give 1, while " 12 " gives 12.
int TQLNIniSitzungsQuelle::EigeneRechnernummer(const QString& iniDatei) {
    const QSettings ini(iniDatei.isEmpty() ? HostPaths::ProgramIniFile() : iniDatei, QSettings::IniFormat);
    bool ok = false;
    const int rnr = IniText(ini, QStringLiteral("SYSTEM/RNR")).trimmed().toInt(&ok);
    return ok && rnr > 0 ? rnr : 1;
}

TQLNSitzungsDaten TQLNIniSitzungsQuelle::Lade() {
    const QString datei = FIniDatei.isEmpty() ? HostPaths::ProgramIniFile() : FIniDatei;
    const QSettings ini(datei, QSettings::IniFormat);
    // A missing file is not an error and yields the defaults below; only an existing file that
    // QSettings cannot parse throws.
    if (QFileInfo::exists(datei) && ini.status() != QSettings::NoError)
        throw Exception(QStringLiteral("Die Programm-Ini %1 ist fehlerhaft.").arg(datei));
    TQLNSitzungsDaten d;
    const auto text = [&](const char* key, const QString& def) {
        const QString v = IniText(ini, QStringLiteral("SYSTEM/") + QLatin1String(key)).trimmed();
        return v.isEmpty() ? def : v;
    };
    // Out-of-range or non-numeric values fall back to the default: RTYP "9" gives 1, as does an
    // absent key.
    const auto zahl = [&](const char* key, int def, int min, int max) {
        bool ok = false;
        const int v = text(key, {}).toInt(&ok);
        return ok && v >= min && v <= max ? v : def;
    };
    // EigeneRechnernummer opens the same file a second time. RId must be set before RName, whose
    // default uses it, e.g. "Rechner 3" for number 3.
    d.RId = EigeneRechnernummer(datei);
    d.RTyp = zahl("RTYP", 1, 0, 7);
    d.RName = text("RNAME", QStringLiteral("Rechner %1").arg(d.RId));
    d.Mandant = zahl("MANDANT", 1, 0, 999999);
    d.MandantName = text("MANDANTNAME", QStringLiteral("Mandant %1").arg(d.Mandant));
    d.Unternehmensgruppe = text("UNTERNEHMENSGRUPPE", QStringLiteral("Unternehmensgruppe"));
    d.Land = text("LAND", QStringLiteral("D"));
    d.Waehrung = text("WAEHRUNG", QStringLiteral("EUR"));
    d.Waehrung2 = text("WAEHRUNG2", {});
    // Only a name to show before the database names the user; never a right.
    d.Benutzer = TQLNProgramm::BetriebssystemBenutzer();
    return d;
}

// Lade runs before anything is assigned, so when it throws the session stays closed and keeps its
// previous program id. The process type, instance count, reserve and surface flag are not used
// here.
void TQLNProgramm::Init(const QString& programmId, TEnumProzessTypen, TPVR_InstanceCount, int, bool) {
    auto& z = Z();
    if (!z.Quelle) z.Quelle = std::make_unique<TQLNIniSitzungsQuelle>();
    z.Daten = z.Quelle->Lade();
    z.ProgrammId = programmId;
    z.Offen = true;
}

bool TQLNProgramm::Initialisiert() { return Z().Offen; }

void TQLNProgramm::Beenden() {
    auto& z = Z();
    z.Offen = false;
    z.Arbeiten.clear();
}

void TQLNProgramm::SetTitle(const QString& titel) { Z().Titel = titel; }
QString TQLNProgramm::GetTitle() { return Z().Titel; }
QString TQLNProgramm::GetProgrammId() { return Z().ProgrammId; }
int TQLNProgramm::GetRId() { return Z().Daten.RId; }
TRTyp_Erw TQLNProgramm::GetRTyp() { return Z().Daten.RTyp; }
QString TQLNProgramm::GetRName() { return Z().Daten.RName; }
int TQLNProgramm::GetMandant() { return Z().Daten.Mandant; }
QString TQLNProgramm::GetMandantName() { return Z().Daten.MandantName; }
QString TQLNProgramm::GetUnternehmensgruppeName() { return Z().Daten.Unternehmensgruppe; }
QString TQLNProgramm::GetLand() { return Z().Daten.Land; }
QString TQLNProgramm::GetWaehrung() { return Z().Daten.Waehrung; }
QString TQLNProgramm::GetWaehrung2() { return Z().Daten.Waehrung2; }
QString TQLNProgramm::GetBenutzer() { return Z().Daten.Benutzer; }

// A terminal id stored in the session wins; an empty one falls back to the environment or the host
// name, looked up on each call.
QString TQLNProgramm::GetTerminalId() {
    const QString& t = Z().Daten.Terminal;
    return t.isEmpty() ? EigeneTerminalId() : t;
}

// Reads the program ini directly on each call, not through the installed session source, so an
// installed test source does not change the result.
QString TQLNProgramm::GetKundenkennung() {
    const QSettings ini(HostPaths::ProgramIniFile(), QSettings::IniFormat);
    return IniText(ini, QStringLiteral("SYSTEM/KUNDENKENNUNG")).trimmed();
}

QString TQLNProgramm::EigeneTerminalId() {
    const QString env = qEnvironmentVariable("TRIVELTA_TERMINAL").trimmed();
    return env.isEmpty() ? QSysInfo::machineHostName() : env;
}
const TQLNSitzungsDaten& TQLNProgramm::Sitzung() { return Z().Daten; }

// Bit typ of the set must be on. Typ 3 in C_RTypen_Alle (254) tests 254 & 8, which is true; typ 0
// tests 254 & 1, which is false. Types outside 0 to 7 are false without shifting.
bool TQLNProgramm::RTypInSet(TRTyp_Erw typ, int typenSet) {
    return typ >= 0 && typ <= 7 && (typenSet & (1 << typ)) != 0;
}

// Stops at the first right that is missing or withheld and shows one notice (category HOST, number
// 1) with that right's number. An empty list passes. A withheld right fails even for an
// administrator, for whom Hat always answers true.
bool TQLNProgramm::UserRechtePruefen(const QList<TZEV_WPF_Recht>& rechte, bool meldung) {
    const TQLNSitzungsDaten& d = Z().Daten;
    for (const TZEV_WPF_Recht r : rechte) {
        if (!d.Rechte.Hat(r) || d.VerweigerteRechte.contains(r)) {
            if (meldung) TQLNInfo::ShowMeldung(mkHinweis, {QString::number(r)}, QStringLiteral("HOST"), 1);
            return false;
        }
    }
    return true;
}

// Same order as for numbered rights: the code must be held and must not be in
// VerweigerteTextRechte, so an administrator can still be refused through that set.
bool TQLNProgramm::UserRechtPruefen(const QString& code, bool meldung) {
    const TQLNSitzungsDaten& d = Z().Daten;
    if (d.Rechte.Hat(code) && !d.VerweigerteTextRechte.contains(code)) return true;
    if (meldung) TQLNInfo::ShowMeldung(mkHinweis, {code}, QStringLiteral("HOST"), 1);
    return false;
}

bool TQLNProgramm::KonfiguratorErlaubt(const QString& id) {
    return UserRechtPruefen(TZEV_WPF_Rechte::KonfiguratorCode(id), false);
}

bool TQLNProgramm::SchreibRechtVorhanden() { return UserRechtPruefen(TZEV_WPF_Rechte::CDatenAendern, false); }

bool TQLNProgramm::IstAdministrator() { return Z().Daten.Rechte.Administrator; }

QString TQLNProgramm::UnbekannterBenutzerText() {
    return QStringLiteral("Der Benutzer \"%1\" ist in dieser Installation nicht als aktiver Benutzer eingetragen und "
                          "hat deshalb keine Rechte. Bitte wenden Sie sich an Ihren Administrator.")
        .arg(GetBenutzer());
}

QString TQLNProgramm::BetriebssystemBenutzer() {
    // The account of the process, not $USER: the environment is the caller's to set.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    // Only when the account has no name: $USER is used, and failing that "uid" plus the effective
    // user id, e.g. "uid1000".
    const QString env = qEnvironmentVariable("USER").trimmed();
    return env.isEmpty() ? QStringLiteral("uid%1").arg(geteuid()) : env;
}

void TQLNProgramm::ShowException(const std::exception& e, bool) {
    // The user reads what failed; where it failed is for the log.
    TQLNInfo::ZeigeException(QStringLiteral("TQLNProgramm.ShowException"), e);
}

// A second try for a window already in the table returns false and leaves the first action's
// context and mode in place.
bool TQLNProgramm::WorkStartTry(const QObject* fenster, const QString& kontext, int modus) {
    auto& arbeiten = Z().Arbeiten;
    if (arbeiten.contains(fenster)) return false;
    arbeiten.insert(fenster, {kontext, modus});
    return true;
}

void TQLNProgramm::WorkDone(const QObject* fenster) { Z().Arbeiten.remove(fenster); }

bool TQLNProgramm::Working(const QObject* fenster) { return Z().Arbeiten.contains(fenster); }

// A window without a running action gives the empty context of a default-constructed entry.
QString TQLNProgramm::WorkingContext(const QObject* fenster) { return Z().Arbeiten.value(fenster).Kontext; }

void TQLNProgramm::InstallSitzungsQuelle(std::unique_ptr<TQLNSitzungsQuelle> quelle) {
    Z().Quelle = std::move(quelle);
}

// Replaces the values whether or not a session is open; Offen is not touched.
void TQLNProgramm::SetSitzung(const TQLNSitzungsDaten& daten) { Z().Daten = daten; }

TQLNWorkGuard::TQLNWorkGuard(const QObject* fenster, const QString& kontext, int modus)
    : FFenster(fenster), FOk(TQLNProgramm::WorkStartTry(fenster, kontext, modus)) {}

// Only an admitted guard removes the entry, so a refused guard cannot end the action another
// handler holds for the same window.
TQLNWorkGuard::~TQLNWorkGuard() {
    if (FOk) TQLNProgramm::WorkDone(FFenster);
}
