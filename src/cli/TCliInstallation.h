#pragma once
// The installation a command works on: the database the database ini names
// (the installation's, or the one given with --db-ini), and without an ini the
// program's demo database. The command line never creates a database, a
// folder or the demo installation: where there is none, an Exception says
// where it was looked for.

#include "TCliBefehl.h"
#include "host/TRVRTab.h"
#include "host/db/TZEV_DB_Config.h"

class Connection;

namespace TCliInstallation {
// Which database; throws Exception when the ini, the SQLite file or the ini's
// file entry is missing.
TZEV_DB_Config Datenbank(const QString& dbIni);
// Throws Exception when the database holds no installation (the program has
// never set it up).
void PruefeAngelegt(Connection& c, const TZEV_DB_Config& config);
// Opens that database for this process, as the program does.
void Oeffne(const QString& dbIni);
// The register entry of the computer rnr, or with 0 of the own computer of the
// program ini. An unknown given computer is TCliAufrufFehler; an unknown own
// computer is Exception.
TRVRInfoUmfang Rechner(int rnr);
// Opens the session as that computer and returns its entry.
TRVRInfoUmfang Sitzung(int rnr);
// Throws when the session's user may not open the catalogue entry konfId.
void Recht(const QString& konfId);
// "--rechner N" of commands that default to the own computer.
TCliOption OptionRechner();
}  // namespace TCliInstallation
