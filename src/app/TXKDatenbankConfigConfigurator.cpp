/*
 * Runs the database settings dialog on the loaded configuration and writes the result back to the
 * database ini file. InitUnit_XKDatenbankConfig puts it in the catalogue under "DBCONFIG".
 */
#include "TXKDatenbankConfigConfigurator.h"

#include "host/TQLNInfo.h"
#include "host/db/TZEV_DB_Config.h"
#include "host/ui/TfrmDatenbankConfig.h"
#include "registry/Triveltaclass.h"

#include <QSettings>

QString TXKDatenbankConfigConfigurator::SchreibschutzText(const QString& dateiname) {
    return QStringLiteral("Datenbankkonfiguration konnte nicht gespeichert werden!\r\nGgf. muss erst der "
                          "Schreibschutz der Datei\r\n") +
           dateiname + QStringLiteral("\r\n") + QStringLiteral("entfernt werden.");
}

void TXKDatenbankConfigConfigurator::ExecuteDo() {
    TfrmDatenbankConfig dlg(nullptr);
    TZEV_DB_Config config;
    config.Load(true, QString());
    // An unknown database type stored in the ini file is reported, and the dialog still opens so
    // another type can be chosen.
    if (!config.UnbekannteArt.isEmpty()) {
        const std::unique_ptr<QSettings> ini = GetWWSDBIni();
        TQLNInfo::ShowMeldung(mkHinweis,
                              {QStringLiteral("In der Datei %1 steht die Datenbankart \"%2\", die dieses Programm nicht "
                                              "unterstützt. Bitte wählen Sie SQLite oder PostgreSQL.")
                                   .arg(ini->fileName(), config.UnbekannteArt)},
                              QStringLiteral("STANDARD"), 994);
    }
    // Cancelling the dialog writes nothing.
    if (!dlg.Execute(config)) return;
    try {
        config.WriteInDBIni();
    } catch (...) {
        QString datei;
        {
            const std::unique_ptr<QSettings> ini = GetWWSDBIni();
            datei = ini->fileName();
        }
        TQLNInfo::QLNHinweisBox(SchreibschutzText(datei));
    }
}

bool TXKDatenbankConfigConfigurator::Execute(const QString&) {
    // Returns true whether the dialog was confirmed or not and whether the writing succeeded or
    // not.
    ExecuteDo();
    return true;
}

void InitUnit_XKDatenbankConfig() {
    static int zaehler = 0;
    // Registers only on the first call.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKDatenbankConfigConfigurator>(), QStringLiteral("DBCONFIG"),
                           QStringLiteral("Datenbank-Konfiguration"),
                           QStringLiteral("Stellen Sie hier ein, welche Datenbank für das ORBA-System genutzt werden "
                                          "soll und wie die Zugangsdaten lauten."),
                           QStringLiteral("Datenbank, Btrieve, Pervasive, SQL, MSSQL, Firebird"));
}
