/*
 * Runs read-only checks on a database and collects one result per check. Pruefe calls Integritaet,
 * Version and TabellenUndSpalten in that order, and each fills a TDBPruefErgebnis. A check that
 * throws the program's Exception is recorded as failed with its message, and the rest still run.
 * GespeicherteVersion reads schema_info only when Angelegt finds that table.
 */
#include "TDBSchemaPruefung.h"

#include "TDBSchema.h"
#include "Tabellen.h"
#include "host/Exception.h"

#include <QSet>

namespace TDBSchemaPruefung {
namespace {
const QString CSchemaTabelle = QStringLiteral("schema_info");

// On SQLite the result is OK only when the integrity check returns exactly one row reading ok. Any
// other rows are findings, listed joined by semicolons.
void Integritaet(Connection& c, TDBPruefErgebnis& e) {
    if (c.Backend() == TDBBackend::SQLite) {
        const std::unique_ptr<Statement> s = c.Prepare(QStringLiteral("PRAGMA integrity_check"));
        QStringList zeilen;
        while (s->Step()) zeilen << s->ColumnText(0);
        e.Ok = zeilen == QStringList{QStringLiteral("ok")};
        e.Text = e.Ok ? QStringLiteral("Die Datenbankdatei ist unbeschädigt.")
                      : QStringLiteral("Die Datenbankdatei ist beschädigt: %1").arg(zeilen.join(QStringLiteral("; ")));
        return;
    }
    // The server checks each page it reads: every row of every table is read
    // whole, on the server (a count alone may read an index only).
    int gelesen = 0;
    for (const TTabellenDeklaration& t : Tabellen::Deklarationen()) {
        // Missing tables are skipped here and not counted; TabellenUndSpalten reports them.
        if (!c.TableExists(t.Name)) continue;
        // Casting the whole row z to text makes the server read every column of every row; the sum
        // only serves to return a single row.
        const std::unique_ptr<Statement> s =
            c.Prepare(QStringLiteral("SELECT sum(length(CAST(z AS text))) FROM %1 z").arg(t.Name));
        // The one result row is stepped through and discarded.
        while (s->Step()) {
        }
        ++gelesen;
    }
    e.Ok = true;
    e.Text = QStringLiteral("%1 Tabellen vollständig gelesen.").arg(gelesen);
}

void Version(Connection& c, TDBPruefErgebnis& e) {
    const int v = GespeicherteVersion(c);
    const int eigene = TDBSchema::CSchemaVersion;
    // Only the exact program version counts as OK. Version 0 (none stored) and older versions fail
    // as well, each with its own message.
    e.Ok = v == eigene;
    if (v == 0)
        e.Text = QStringLiteral("In der Datenbank ist keine Schemaversion eingetragen.");
    else if (v == eigene)
        e.Text = QStringLiteral("Version %1, wie dieses Programm.").arg(v);
    else if (v < eigene)
        e.Text = QStringLiteral("Version %1, dieses Programm hat Version %2. Das Programm trivelta bringt die "
                                "Datenbank bei seinem nächsten Start auf den neuen Stand.")
                     .arg(v)
                     .arg(eigene);
    else
        e.Text = QStringLiteral("Version %1, dieses Programm kennt nur Version %2. Bitte verwenden Sie eine neuere "
                                "Programmversion.")
                     .arg(v)
                     .arg(eigene);
}

// Collects every missing table and column, not just the first, so the text lists them all.
void TabellenUndSpalten(Connection& c, TDBPruefErgebnis& e) {
    const QList<TTabellenDeklaration> tabellen = Tabellen::Deklarationen();
    QStringList fehlend;
    for (const TTabellenDeklaration& t : tabellen) {
        if (!c.TableExists(t.Name)) {
            fehlend << QStringLiteral("Tabelle %1").arg(t.Name);
            continue;
        }
        QSet<QString> vorhanden;
        for (const TSpaltenInfo& s : c.Columns(t.Name)) vorhanden.insert(s.Name);
        for (const TSpaltenDeklaration& s : t.Spalten)
            if (!vorhanden.contains(s.Name)) fehlend << QStringLiteral("Spalte %1.%2").arg(t.Name, s.Name);
    }
    e.Ok = fehlend.isEmpty();
    e.Text = e.Ok ? QStringLiteral("Alle %1 Tabellen mit allen Spalten vorhanden.").arg(tabellen.size())
                  : QStringLiteral("Es fehlen: %1").arg(fehlend.join(QStringLiteral(", ")));
}
}  // namespace

bool Angelegt(Connection& c) { return c.TableExists(CSchemaTabelle); }

int GespeicherteVersion(Connection& c) {
    if (!Angelegt(c)) return 0;
    const std::unique_ptr<Statement> s =
        c.Prepare(QStringLiteral("SELECT wert FROM ") + CSchemaTabelle + QStringLiteral(" WHERE name = ?"));
    s->BindText(1, QStringLiteral("version"));
    // Surrounding spaces in the stored value are ignored, and a value that is not a number reads
    // as 0.
    return s->Step() ? s->ColumnText(0).trimmed().toInt() : 0;
}

QList<TDBPruefErgebnis> Pruefe(Connection& c) {
    QList<TDBPruefErgebnis> ergebnisse;
    const std::pair<QString, void (*)(Connection&, TDBPruefErgebnis&)> pruefungen[] = {
        {QStringLiteral("Integrität"), &Integritaet},
        {QStringLiteral("Schemaversion"), &Version},
        {QStringLiteral("Tabellen"), &TabellenUndSpalten},
    };
    for (const auto& [name, pruefung] : pruefungen) {
        // Starts as failed with an empty text, so a check that throws still reports under its
        // name.
        TDBPruefErgebnis e{name, false, {}};
        try {
            pruefung(c, e);
        } catch (const Exception& ex) {
            e.Ok = false;
            e.Text = ex.Message();
        }
        ergebnisse.append(e);
    }
    return ergebnisse;
}
}  // namespace TDBSchemaPruefung
