// trivelta-cli pruefen: is the installation's database sound and of this
// program's schema version? Reads only: nothing is repaired or upgraded.

#include "TCliInstallation.h"
#include "TCliProgramm.h"
#include "host/db/TQLNDatenbank.h"
#include "host/records/TDBSchemaPruefung.h"

namespace {
QString Ergebnis(bool ok) { return ok ? QStringLiteral("ok") : QStringLiteral("Fehler"); }

int Pruefen(const TCliAufruf&, TCliKontext& k) {
    const TZEV_DB_Config config = TCliInstallation::Datenbank(k.DbIni);
    std::unique_ptr<Connection> c;
    bool angelegt = false;
    try {
        c = TQLNDatenbank::NeueVerbindung(config);
        angelegt = TDBSchemaPruefung::Angelegt(*c);
    } catch (const Exception& e) {
        // A server that cannot be reached is no finding: the check could not run.
        if (!c && config.Art == TZEV_DBArt::dbaPostgreSQL) throw;
        // A file that is no database, or so damaged that not even its table
        // list can be read, is what the check is there to find.
        k.Zeile(
            {QStringLiteral("Datenbank"), Ergebnis(false), config.Beschreibung() + QStringLiteral(": ") + e.Message()});
        k.Meldung(QStringLiteral("Die Datenbank kann nicht gelesen werden."));
        return cliBefund;
    }
    if (!angelegt) TCliInstallation::PruefeAngelegt(*c, config);
    k.Zeile({QStringLiteral("Datenbank"), Ergebnis(true), c->Describe()});
    int probleme = 0;
    for (const TDBPruefErgebnis& e : TDBSchemaPruefung::Pruefe(*c)) {
        k.Zeile({e.Pruefung, Ergebnis(e.Ok), e.Text});
        probleme += e.Ok ? 0 : 1;
    }
    if (probleme == 0) return cliOk;
    k.Meldung(QStringLiteral("Die Prüfung hat %1 Problem(e) gefunden.").arg(probleme));
    return cliBefund;
}
}  // namespace

TCliBefehl CliBefehlPruefen() {
    return {
        .Name = QStringLiteral("pruefen"),
        .Kurz = QStringLiteral("die Datenbank prüfen (Unversehrtheit und Schemaversion)"),
        .Beschreibung = QStringLiteral(
            "Prüft die Datenbank der Installation, ohne sie zu ändern: ob sie sich öffnen lässt, ob sie\n"
            "unbeschädigt ist (SQLite: PRAGMA integrity_check; PostgreSQL: jede Tabelle ganz gelesen), ob\n"
            "ihre Schemaversion die dieses Programms ist und ob alle Tabellen und Spalten da sind. Eine\n"
            "Zeile je Prüfung: Prüfung<TAB>ok oder Fehler<TAB>Befund\n"
            "Rückgabewert 1, wenn eine Prüfung ein Problem findet."),
        .Datenbank = true,
        .Ausfuehren = &Pruefen,
    };
}
