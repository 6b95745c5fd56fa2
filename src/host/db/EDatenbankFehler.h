#pragma once
// Failures of the database in words the user understands, the same on every
// backend. A backend classifies what its server reported (TDBFehler) and raises
// EDatenbankFehler: a German sentence that names table and key where the
// server tells them. The server's raw text and the statement go only to the
// error log (Exception::Technisch), never into the sentence.

#include "host/Exception.h"

#include <QStringList>

enum class TDBFehlerArt {
    Doppelt,            // a unique key exists already
    Verweis,            // a reference to a missing record, or a record still referenced
    Pflichtwert,        // a required value is missing
    Regel,              // a check or a trigger of the database refused the change
    Gesperrt,           // another workstation holds the lock longer than we wait
    Konflikt,           // the server broke off a posting that met another one
    Beschaedigt,        // the database is damaged
    KeineDatenbank,     // the file is no database
    Schreibgeschuetzt,  // the database may be read, not changed
    Voll,               // no space left, or the server lacks resources
    Zugriff,            // the file cannot be read or written
    Verbindung,         // the server cannot be reached, or the connection broke
    Berechtigung,       // the database user lacks a right
    Einstellung,        // the database setting names no usable database
    Wert,               // a value does not fit its column
    Sonstig,            // anything else: technical, shown with its origin
};

struct TDBFehler {
    TDBFehlerArt Art = TDBFehlerArt::Sonstig;
    QString Tabelle;
    QStringList Spalten;
    QString Text;       // a text the database's own author wrote (trigger), or a rule's name
    QString Roh;        // the server's message
    QString Sql;        // the statement
    QString Datenbank;  // the database file or server, for the sentence
};

class EDatenbankFehler : public Exception {
public:
    explicit EDatenbankFehler(const TDBFehler& f);
    // A sentence of the caller's own (connection set-up).
    EDatenbankFehler(TDBFehlerArt art, QString satz, QString technisch = {});
    TDBFehlerArt Art() const noexcept { return FArt; }

    static QString Satz(const TDBFehler& f);

private:
    TDBFehlerArt FArt;
};
