/*
 * Brings a database up to the schema that the record files declare, and tells without writing
 * whether it is already there. Aktualisiere first asks Aktuell. Only when something is missing
 * does it open a transaction, create the bookkeeping tables, add missing tables, columns and
 * indices, and store CSchemaVersion in schema_info. Both paths read the stored version through
 * GespeicherteVersion and refuse, through PruefeVersion, a database newer than the program.
 * CreateTableSql and TypOf turn one table declaration into DDL using the connection's type names
 * for its backend.
 */
#include "TDBSchema.h"

#include "Tabellen.h"
#include "host/Exception.h"
#include "host/db/TQLNHistorie.h"

#include <QSet>
#include <memory>

namespace TDBSchema {
namespace {
// Maps a column kind to its SQL type. Text, integer and double columns are NOT NULL with a
// default, so when ALTER TABLE adds one to a table that already has rows, those rows get '' or 0.
// Blob columns get neither.
QString TypOf(const Connection& c, TSpaltenArt a) {
    switch (a) {
        case TSpaltenArt::Text: return c.TypeText() + QStringLiteral(" NOT NULL DEFAULT ''");
        case TSpaltenArt::Integer: return c.TypeInteger() + QStringLiteral(" NOT NULL DEFAULT 0");
        case TSpaltenArt::Double: return c.TypeDouble() + QStringLiteral(" NOT NULL DEFAULT 0");
        case TSpaltenArt::Blob: return c.TypeBlob();
    }
    // Reached only for a value outside the enumerators, and yields an empty type.
    return {};
}
}  // namespace

// Example: a table t with a text column a, an integer column b and key a gives "CREATE TABLE t (a
// <text> NOT NULL DEFAULT '', b <integer> NOT NULL DEFAULT 0, PRIMARY KEY (a))", and SQLite
// appends WITHOUT ROWID. Without a key, no PRIMARY KEY clause is written.
QString CreateTableSql(const Connection& c, const TTabellenDeklaration& t) {
    QStringList teile;
    for (const TSpaltenDeklaration& s : t.Spalten) teile << s.Name + QLatin1Char(' ') + TypOf(c, s.Art);
    if (!t.Primaerschluessel.isEmpty())
        teile << QStringLiteral("PRIMARY KEY (") + t.Primaerschluessel.join(QStringLiteral(", ")) + QLatin1Char(')');
    QString sql = QStringLiteral("CREATE TABLE ") + t.Name + QStringLiteral(" (") + teile.join(QStringLiteral(", ")) +
                  QLatin1Char(')');
    // Rows stored in key order: scans in key order read the table itself.
    if (c.Backend() == TDBBackend::SQLite && !t.Primaerschluessel.isEmpty()) sql += QStringLiteral(" WITHOUT ROWID");
    return sql;
}

namespace {
// The columns Aktuell requires of buchungsprotokoll; they match the table Aktualisiere creates.
const QStringList CProtokollSpalten{QStringLiteral("id"), QStringLiteral("art"), QStringLiteral("operation"),
                                    QStringLiteral("rnr"), QStringLiteral("zeit")};

// Requires schema_info to exist. It returns 0 when there is no version row, and toInt also gives 0
// for text that is not a number.
int GespeicherteVersion(Connection& c) {
    const std::unique_ptr<Statement> s = c.Prepare(QStringLiteral("SELECT wert FROM schema_info WHERE name = ?"));
    s->BindText(1, QStringLiteral("version"));
    return s->Step() ? s->ColumnText(0).toInt() : 0;
}

// Only a version above the program's is refused. An older one, including 0, is left for
// Aktualisiere to raise.
void PruefeVersion(int version) {
    if (version > CSchemaVersion)
        throw Exception::BenutzerFehler(QStringLiteral("Die Datenbank hat die Schemaversion %1, dieses Programm kennt "
                                                       "nur Version %2. Bitte verwenden Sie eine neuere "
                                                       "Programmversion.")
                                            .arg(version)
                                            .arg(CSchemaVersion));
}

// The lookup uses the lower-cased name, so a match needs the set to hold lower-cased names.
bool Enthaelt(const QSet<QString>& vorhanden, const QStringList& namen) {
    for (const QString& n : namen)
        if (!vorhanden.contains(n.toLower())) return false;
    return true;
}
}  // namespace

// Reads columns and indices once and checks in this order: schema_info exists; its version equals
// CSchemaVersion (a newer one throws); the protocol and history tables have their columns; every
// declared table has every declared column and index. The first gap returns false, and nothing is
// written.
bool Aktuell(Connection& c, const QList<TTabellenDeklaration>& tabellen) {
    const QHash<QString, QSet<QString>> spalten = c.AlleSpalten();
    // A database without schema_info is new: it is not up to date, and there is no version to
    // read.
    if (!spalten.contains(QStringLiteral("schema_info"))) return false;
    const int version = GespeicherteVersion(c);
    PruefeVersion(version);
    if (version != CSchemaVersion || !Enthaelt(spalten.value(QStringLiteral("buchungsprotokoll")), CProtokollSpalten) ||
        !Enthaelt(spalten.value(QStringLiteral("historie")), THistorie::Spalten()))
        return false;
    const QSet<QString> indices = c.Indices();
    for (const TTabellenDeklaration& t : tabellen) {
        const QSet<QString> da = spalten.value(t.Name.toLower());
        for (const TSpaltenDeklaration& sp : t.Spalten)
            if (!da.contains(sp.Name.toLower())) return false;
        for (const TIndexDeklaration& i : t.Indices)
            if (!indices.contains(i.Name.toLower())) return false;
    }
    return true;
}

void Aktualisiere(Connection& c, const QList<TTabellenDeklaration>& tabellen) {
    // The usual start: nothing to do, and nothing written. A write-protected
    // database then opens for reading, and a start does not wait for the write
    // lock while another workstation posts.
    if (Aktuell(c, tabellen)) return;
    // Everything below is one transaction. A failure anywhere rolls back the partly created
    // schema, and the version row is only written at the end.
    c.Begin();
    try {
        // Two workstations starting on a new server database at once: one
        // creates the tables, the other waits and then finds them.
        if (c.Backend() == TDBBackend::PostgreSQL) c.Exec(QStringLiteral("SELECT pg_advisory_xact_lock(4711)"));
        c.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_info (name ") + c.TypeText() +
               QStringLiteral(" NOT NULL PRIMARY KEY, wert ") + c.TypeText() + QStringLiteral(" NOT NULL)"));
        // read again under the lock: another workstation may have upgraded it meanwhile
        PruefeVersion(GespeicherteVersion(c));
        c.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS buchungsprotokoll (id ") + c.TypeAutoId() +
               QStringLiteral(", art ") + c.TypeInteger() + QStringLiteral(" NOT NULL, operation ") + c.TypeText() +
               QStringLiteral(" NOT NULL, rnr ") + c.TypeInteger() + QStringLiteral(" NOT NULL, zeit ") +
               c.TypeDouble() + QStringLiteral(" NOT NULL)"));
        THistorie::SchemaAnlegen(c);
        for (const TTabellenDeklaration& t : tabellen) {
            // An existing table is never recreated. Only declared columns it lacks are added, and
            // columns it has beyond the declaration stay.
            if (!c.TableExists(t.Name)) {
                c.Exec(CreateTableSql(c, t));
            } else {
                QSet<QString> vorhanden;
                for (const TSpaltenInfo& s : c.Columns(t.Name)) vorhanden.insert(s.Name);
                for (const TSpaltenDeklaration& s : t.Spalten)
                    if (!vorhanden.contains(s.Name))
                        c.Exec(QStringLiteral("ALTER TABLE ") + t.Name + QStringLiteral(" ADD COLUMN ") + s.Name +
                               QLatin1Char(' ') + TypOf(c, s.Art));
            }
            // IF NOT EXISTS lets these statements run for every table on each upgrade without
            // failing on indices that are already there.
            for (const TIndexDeklaration& i : t.Indices)
                c.Exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                           .arg(i.Eindeutig ? QStringLiteral("UNIQUE ") : QString(), i.Name, t.Name,
                                i.Spalten.join(QStringLiteral(", "))));
        }
        // Deleting and then inserting replaces the version row whether or not one was there.
        ExecParams(c, QStringLiteral("DELETE FROM schema_info WHERE name = ?"), {QStringLiteral("version")});
        ExecParams(c, QStringLiteral("INSERT INTO schema_info (name, wert) VALUES (?, ?)"),
                   {QStringLiteral("version"), QString::number(CSchemaVersion)});
        c.Commit();
    } catch (...) {
        // Any exception, not only the program's own, rolls back and is passed on.
        c.Rollback();
        throw;
    }
}

// Uses the declarations of all record files.
void Aktualisiere(Connection& c) { Aktualisiere(c, Tabellen::Deklarationen()); }
}  // namespace TDBSchema
