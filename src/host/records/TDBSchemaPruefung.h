#pragma once
// Checks a product database without changing it: whether it holds an
// installation at all, the backend's own check of its storage (SQLite: the
// integrity check; PostgreSQL: every table read through), the stored schema
// version against the program's, and the tables and columns the program
// declares. Used by the admin command line before anything is opened.

#include "host/db/Connection.h"

struct TDBPruefErgebnis {
    QString Pruefung;  // what was checked ("Integrität", "Schemaversion", ...)
    bool Ok = false;
    QString Text;      // German: what was found
};

namespace TDBSchemaPruefung {
// True when the program has created its schema in this database.
bool Angelegt(Connection& c);
// The schema version the database says it has; 0 when it names none.
int GespeicherteVersion(Connection& c);
// Every check in turn; a check the database fails with an error is reported
// as failed with that error, and the next check still runs.
QList<TDBPruefErgebnis> Pruefe(Connection& c);
}  // namespace TDBSchemaPruefung
