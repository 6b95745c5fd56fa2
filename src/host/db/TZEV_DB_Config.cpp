/*
 * Keeps the database connection settings and moves them between this record and the DATENBANK
 * section of the database ini. Load reads each key and replaces an unusable port or wait time with
 * its default, and it keeps a backend name it does not know apart from Art. WriteInDBIni writes
 * the fields back only after it has checked that the file may be changed, and then limits the
 * file's permissions. The remaining methods derive names, a demo check and a display text from the
 * loaded fields.
 */
#include "TZEV_DB_Config.h"

#include "host/Exception.h"
#include "host/HostPaths.h"
#include "host/IniWert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

// Each call builds a new QSettings on the host's database ini, and the caller owns it through the
// returned pointer.
std::unique_ptr<QSettings> GetWWSDBIni() {
    return std::make_unique<QSettings>(HostPaths::DbIniFile(), QSettings::IniFormat);
}

QString TZEV_DB_Config::ArtName(TZEV_DBArt art) {
    return art == TZEV_DBArt::dbaPostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

bool TZEV_DB_Config::Load(bool mitVorgaben, const QString& iniName) {
    const QString datei = iniName.isEmpty() ? HostPaths::DbIniFile() : iniName;
    const bool vorhanden = QFileInfo::exists(datei);
    const QSettings ini(datei, QSettings::IniFormat);
    const QString art = IniText(ini, QStringLiteral("DATENBANK/Art")).trimmed();
    UnbekannteArt.clear();
    Art = TZEV_DBArt::dbaSQLite;  // also when the ini names none
    // The name is matched without regard to case: "postgresql" selects PostgreSQL, while "Oracle"
    // leaves Art at SQLite and is kept in UnbekannteArt; an empty name leaves both at their
    // defaults.
    if (art.compare(QStringLiteral("PostgreSQL"), Qt::CaseInsensitive) == 0)
        Art = TZEV_DBArt::dbaPostgreSQL;
    else if (!art.isEmpty() && art.compare(QStringLiteral("SQLite"), Qt::CaseInsensitive) != 0)
        UnbekannteArt = art;
    Datei = IniText(ini, QStringLiteral("DATENBANK/Datei")).trimmed();
    Host = IniText(ini, QStringLiteral("DATENBANK/Host")).trimmed();
    bool ok = false;
    const int port = IniText(ini, QStringLiteral("DATENBANK/Port")).toInt(&ok);
    // Text that is no number, and any value outside 1..65535, falls back to 5432: "5433" stays
    // 5433, but "0" or "70000" becomes 5432.
    Port = ok && port > 0 && port < 65536 ? port : 5432;
    Datenbank = IniText(ini, QStringLiteral("DATENBANK/Datenbank")).trimmed();
    Benutzer = IniText(ini, QStringLiteral("DATENBANK/Benutzer")).trimmed();
    // The password is the only value that is not trimmed, so leading and trailing spaces stay part
    // of it.
    Passwort = IniText(ini, QStringLiteral("DATENBANK/Passwort"));
    const int warten = IniText(ini, QStringLiteral("DATENBANK/Sperrwartezeit")).toInt(&ok);
    // A negative or non-numeric wait time falls back to CSperrwartezeit, but 0 is kept.
    Sperrwartezeit = ok && warten >= 0 ? warten : CSperrwartezeit;
    if (mitVorgaben) {
        if (Datei.isEmpty()) Datei = HostPaths::DemoDatabaseFile();
        if (Host.isEmpty()) Host = QStringLiteral("localhost");
        if (Datenbank.isEmpty()) Datenbank = QStringLiteral("trivelta");
    }
    // A missing file is not an error: the record still holds the fallbacks, and this result lets
    // the caller tell the two cases apart.
    return vorhanden;
}

void TZEV_DB_Config::WriteInDBIni(QSettings* ini) const {
    std::unique_ptr<QSettings> eigene;
    // Without an object from the caller, a private one is made here; eigene owns it, and it is
    // released when the method ends.
    if (!ini) {
        eigene = GetWWSDBIni();
        ini = eigene.get();
    }
    const QString datei = ini->fileName();
    const QFileInfo info(datei);
    // QSettings replaces the file through a rename, which would get past a
    // write-protected file; a protected file must stay as it is, also for root.
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        throw Exception(QStringLiteral("Die Datei %1 ist schreibgeschützt.").arg(datei));
    if (!QDir().mkpath(info.absolutePath()))
        throw Exception(QStringLiteral("Das Verzeichnis %1 kann nicht angelegt werden.").arg(info.absolutePath()));
    ini->beginGroup(QStringLiteral("DATENBANK"));
    ini->setValue(QStringLiteral("Art"), ArtName(Art));
    ini->setValue(QStringLiteral("Datei"), Datei);
    ini->setValue(QStringLiteral("Host"), Host);
    ini->setValue(QStringLiteral("Port"), Port);
    ini->setValue(QStringLiteral("Datenbank"), Datenbank);
    ini->setValue(QStringLiteral("Benutzer"), Benutzer);
    ini->setValue(QStringLiteral("Passwort"), Passwort);
    // only an administrator's own value is written; the default may change with the program
    if (Sperrwartezeit != CSperrwartezeit)
        ini->setValue(QStringLiteral("Sperrwartezeit"), Sperrwartezeit);
    else
        ini->remove(QStringLiteral("Sperrwartezeit"));
    ini->endGroup();
    // sync writes the file now, so status reports a failed write before the permissions are
    // limited.
    ini->sync();
    if (ini->status() != QSettings::NoError)
        throw Exception(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(datei));
    // The password stands in the file: only its owner may read it.
    QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool TZEV_DB_Config::IstDemoInstallation() const {
    // Both paths are made absolute before they are compared, so a relative Datei that names the
    // demo file still matches; an unknown backend never counts as the demo.
    return Art == TZEV_DBArt::dbaSQLite && UnbekannteArt.isEmpty() && !Datei.isEmpty() &&
           QFileInfo(Datei).absoluteFilePath() == QFileInfo(HostPaths::DemoDatabaseFile()).absoluteFilePath();
}

QString TZEV_DB_Config::Beschreibung() const {
    // An unknown backend leaves Art at SQLite, so it is described as SQLite as well. For
    // PostgreSQL, user app on localhost, port 5432 and database trivelta give "PostgreSQL:
    // app@localhost:5432/trivelta".
    if (Art == TZEV_DBArt::dbaSQLite) return QStringLiteral("SQLite: %1").arg(Datei);
    return QStringLiteral("PostgreSQL: %1@%2:%3/%4").arg(Benutzer, Host).arg(Port).arg(Datenbank);
}
