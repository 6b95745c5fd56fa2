#pragma once
// Creates and upgrades the schema from the table declarations of the record
// files: missing tables and columns are added, indices created; a database of
// a newer schema version than the program's is refused.

#include "host/db/Connection.h"
#include "host/db/TTabellenDeklaration.h"

namespace TDBSchema {
constexpr int CSchemaVersion = 1;
// Writes only when something is missing; refuses a newer schema version.
void Aktualisiere(Connection& c);
void Aktualisiere(Connection& c, const QList<TTabellenDeklaration>& tabellen);
// Whether every table, column and index is there, read without writing.
bool Aktuell(Connection& c, const QList<TTabellenDeklaration>& tabellen);
QString CreateTableSql(const Connection& c, const TTabellenDeklaration& t);
}  // namespace TDBSchema
