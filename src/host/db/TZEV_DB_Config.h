#pragma once
// The database configuration record: which database the installation uses and
// how to reach it. Read from and written to the database ini (section "DATENBANK").

#include <QString>
#include <memory>

class QSettings;

enum class TZEV_DBArt { dbaSQLite, dbaPostgreSQL };

struct TZEV_DB_Config {
    // How long a statement waits for a lock another workstation holds before it
    // gives up with the "gesperrt" message (ms). A posting never waits longer.
    static constexpr int CSperrwartezeit = 5000;

    TZEV_DBArt Art = TZEV_DBArt::dbaSQLite;
    // The "Art" of the ini when it names no backend of this program: such a
    // configuration is refused, never taken for SQLite.
    QString UnbekannteArt;
    QString Datei;  // SQLite: the database file
    QString Host;   // PostgreSQL
    int Port = 5432;
    QString Datenbank;
    QString Benutzer;
    QString Passwort;
    int Sperrwartezeit = CSperrwartezeit;

    // Loads the record from the database ini (iniName empty: the host's own).
    // With mitVorgaben, values the ini lacks get their defaults (the demo database).
    // Returns whether the ini exists.
    bool Load(bool mitVorgaben, const QString& iniName);
    // Writes the record. Without an ini object, the host's database ini.
    // Throws Exception when the file cannot be written.
    void WriteInDBIni(QSettings* ini = nullptr) const;

    // Whether the setting names the embedded demo installation. Only its file
    // and folder are made when missing; the program creates no other folder.
    bool IstDemoInstallation() const;

    // Connection text for logs and messages: never contains the password.
    QString Beschreibung() const;
    static QString ArtName(TZEV_DBArt art);
};

// The host's database ini.
std::unique_ptr<QSettings> GetWWSDBIni();
