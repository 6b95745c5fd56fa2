/*
 * Finds the database a command works on and refuses to open one that holds no installation, then
 * makes sure the session's user is a known active user. It also opens a session as a given
 * computer and checks catalogue rights. The commands call Oeffne first, then Sitzung or Rechner,
 * then Recht, because Recht asks the session started by Sitzung.
 */
#include "TCliInstallation.h"

#include "host/HostPaths.h"
#include "host/TQLNBenutzer.h"
#include "host/TQLNDBSitzungsQuelle.h"
#include "host/db/TQLNDatenbank.h"
#include "host/records/TDBSchemaPruefung.h"
#include "host/resources/TDemoDatenbank.h"

#include <QFileInfo>

namespace TCliInstallation {
TZEV_DB_Config Datenbank(const QString& dbIni) {
    // ini is only used to name the file in messages; Load receives dbIni exactly as given.
    const QString ini = dbIni.isEmpty() ? HostPaths::DbIniFile() : dbIni;
    // An ini that was named explicitly but does not exist is an error, with no fallback to the
    // demo database.
    if (!dbIni.isEmpty() && !QFileInfo(dbIni).isFile())
        throw Exception(QStringLiteral("Die Datenbank-Ini %1 gibt es nicht.").arg(dbIni));
    TZEV_DB_Config c;
    // If no ini can be loaded, the demo database is used, but only when its file already exists;
    // none is created.
    if (!c.Load(false, dbIni)) {
        c = TDemoDatenbank::Konfiguration();
        if (!QFileInfo(c.Datei).isFile())
            throw Exception(QStringLiteral("Es ist keine Datenbank eingerichtet: Die Datenbank-Ini %1 gibt es nicht, "
                                           "und die Demo-Datenbank %2 ist nicht angelegt. Starten Sie das Programm "
                                           "trivelta, um die Demo-Installation anzulegen, oder stellen Sie die "
                                           "Datenbank mit \"trivelta -E\" ein.")
                                .arg(ini, c.Datei));
        return c;
    }
    // Only SQLite databases are checked for their file here.
    if (c.Art == TZEV_DBArt::dbaSQLite) {
        if (c.Datei.isEmpty())
            throw Exception(QStringLiteral("In der Datenbank-Ini %1 ist keine Datenbankdatei eingetragen.").arg(ini));
        if (!QFileInfo(c.Datei).isFile())
            throw Exception(
                QStringLiteral("Die Datenbankdatei %1 (eingetragen in %2) gibt es nicht.").arg(c.Datei, ini));
    }
    return c;
}

void PruefeAngelegt(Connection& c, const TZEV_DB_Config& config) {
    if (!TDBSchemaPruefung::Angelegt(c))
        throw Exception(QStringLiteral("Die Datenbank (%1) enthält keine Installation. Richten Sie sie mit dem "
                                       "Programm trivelta ein.")
                            .arg(config.Beschreibung()));
}

void Oeffne(const QString& dbIni) {
    const TZEV_DB_Config c = Datenbank(dbIni);
    // Looked at first: opening sets up the schema, which would make an
    // installation of an empty database.
    PruefeAngelegt(*TQLNDatenbank::NeueVerbindung(c), c);
    // The database is opened only after the check above has passed.
    TQLNDatenbank::Oeffne(c);
    // The command line obeys the user's rights like the program: an unknown
    // user reads nothing either.
    const TQLNBenutzerBestand bestand = TQLNBenutzerBestand::Lade();
    // The session source's login comes first; the session user is the fallback when that login is
    // empty.
    QString login = TQLNDBSitzungsQuelle::SitzungsLogin(bestand, {});
    if (login.isEmpty()) login = TQLNBenutzerBestand::SitzungsBenutzer();
    bool bekannt = false;
    // The returned rights are discarded; the call is made only for the bekannt flag.
    bestand.RechteVon(login, &bekannt);
    if (!bekannt)
        throw Exception::BenutzerFehler(
            QStringLiteral("Der Benutzer \"%1\" ist in dieser Installation nicht als aktiver Benutzer eingetragen und "
                           "hat deshalb keine Rechte. Bitte wenden Sie sich an Ihren Administrator.")
                .arg(login));
}

void Recht(const QString& konfId) {
    if (!TQLNProgramm::KonfiguratorErlaubt(konfId))
        throw Exception::BenutzerFehler(
            QStringLiteral("Sie (%1) haben nicht das Recht, \"%2\" zu öffnen.").arg(TQLNProgramm::GetBenutzer(), konfId));
}

TRVRInfoUmfang Rechner(int rnr) {
    // Any rnr of 0 or below means the own computer of the program ini.
    const bool eigener = rnr <= 0;
    const int nr = eigener ? TQLNIniSitzungsQuelle::EigeneRechnernummer({}) : rnr;
    const TRVRTab tab;
    const TRVRInfoUmfang* r = tab.GetRNrUmfang(nr);
    // A missing own computer is an Exception (the setup is wrong), while a missing given computer
    // is a usage error with exit code 2.
    if (!r && eigener)
        throw Exception(QStringLiteral("Der eigene Rechner %1 (RNR in der Programm-Ini %2) ist in der Datenbank "
                                       "nicht eingetragen. Geben Sie den Rechner mit --rechner an.")
                            .arg(nr)
                            .arg(HostPaths::ProgramIniFile()));
    if (!r) throw TCliAufrufFehler(QStringLiteral("Der Rechner %1 ist in der Datenbank nicht eingetragen.").arg(nr));
    return *r;
}

TRVRInfoUmfang Sitzung(int rnr) {
    const TRVRInfoUmfang r = Rechner(rnr);
    // The session source is installed before Init, which then starts as that computer.
    TQLNProgramm::InstallSitzungsQuelle(std::make_unique<TQLNDBSitzungsQuelle>(QString(), r.RNr));
    TQLNProgramm::Init(QStringLiteral("TRIVELTA"), TEnumProzessTypen::ptKonfiguration, TPVR_InstanceCount::icBeliebig,
                       0, false);
    return r;
}
TCliOption OptionRechner() {
    return {QStringLiteral("rechner"), QStringLiteral("N"),
            QStringLiteral("Nummer des Rechners (ohne: der eigene Rechner der Programm-Ini)")};
}
}  // namespace TCliInstallation
