#pragma once
// The embedded backend: SQLite through its C API, WAL journal, busy timeout.
// Every failure is raised as EDatenbankFehler, so a locked, damaged or
// write-protected file reads the same to the user as on the server.

#include "Connection.h"
#include "TZEV_DB_Config.h"

struct sqlite3;

// Whether opening may create the database file (a folder is never created
// here). Pruefen opens an existing file and leaves even its journal mode alone.
enum class TSQLiteOeffnen { Anlegen, Vorhanden, Pruefen };

class SQLiteConnection : public Connection {
public:
    // Opens the database file; a file the user may not write opens for reading
    // only. Throws EDatenbankFehler when it cannot.
    explicit SQLiteConnection(const QString& datei, TSQLiteOeffnen modus = TSQLiteOeffnen::Anlegen,
                              int sperrwartezeit = TZEV_DB_Config::CSperrwartezeit);
    ~SQLiteConnection() override;

    TDBBackend Backend() const override { return TDBBackend::SQLite; }
    std::unique_ptr<Statement> Prepare(const QString& sql) override;
    void Exec(const QString& sql) override;
    bool TableExists(const QString& table) override;
    QList<TSpaltenInfo> Columns(const QString& table) override;
    QString TypeText() const override { return QStringLiteral("TEXT"); }
    QString TypeInteger() const override { return QStringLiteral("INTEGER"); }
    QString TypeDouble() const override { return QStringLiteral("REAL"); }
    QString TypeBlob() const override { return QStringLiteral("BLOB"); }
    QString TypeAutoId() const override { return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"); }
    QString Describe() const override;

    sqlite3* Handle() const { return FDb; }
    bool NurLesen() const { return FNurLesen; }
    // Raises the connection's last error as EDatenbankFehler.
    [[noreturn]] void Fehler(const QString& sql) const;
    [[noreturn]] void Fehler(int rc, const QString& meldung, const QString& sql) const;

protected:
    // A posting takes the write lock at once: taken later, a reader that wants
    // to write would fail at once instead of waiting for the busy timeout.
    QString BeginSql() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QString AlleSpaltenSql() const override {
        return QStringLiteral(
            "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table'");
    }
    QString IndicesSql() const override { return QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"); }

private:
    sqlite3* FDb = nullptr;
    QString FDatei;
    bool FNurLesen = false;
};
