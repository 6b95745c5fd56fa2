/*
 * Finds the services' ini file and returns one section of it as a hash of upper-case keys; the
 * file is read anew on every call.
 */
#include "TZEV_Dienstvorgaben.h"

#include "Exception.h"
#include "HostPaths.h"

#include <QFileInfo>
#include <QSettings>

namespace TZEV_Dienstvorgaben {

QString Datei() {
    const QString env = qEnvironmentVariable("TRIVELTA_DIENSTE_INI");
    // A non-empty TRIVELTA_DIENSTE_INI replaces the default path completely.
    return env.isEmpty() ? HostPaths::ConfigDir() + QStringLiteral("/dienste.ini") : env;
}

std::optional<QHash<QString, QString>> Abschnitt(const QString& abschnitt) {
    const QString datei = Datei();
    if (!QFileInfo::exists(datei)) return std::nullopt;
    QSettings ini(datei, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw Exception(QStringLiteral("Die Datei der Dienstvorgaben %1 ist fehlerhaft.").arg(datei));
    // The section matches regardless of case, and the loop finds the spelling the file uses; if
    // several spellings differ only in case, the last one is taken.
    if (!ini.childGroups().contains(abschnitt, Qt::CaseInsensitive)) return std::nullopt;
    QString gruppe = abschnitt;
    for (const QString& g : ini.childGroups())
        if (g.compare(abschnitt, Qt::CaseInsensitive) == 0) gruppe = g;
    ini.beginGroup(gruppe);
    QHash<QString, QString> werte;
    // Keys are upper-cased, so keys differing only in case end up under one name.
    for (const QString& key : ini.childKeys()) {
        const QVariant v = ini.value(key);
        // A value with commas reads as a list; the preset is the whole text.
        werte.insert(key.toUpper(), v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(','))
                                                                         : v.toString());
    }
    return werte;
}

}  // namespace TZEV_Dienstvorgaben
