#pragma once
// Presets and credentials of the connected services (tax-free refund, CRM web
// service) as the installation keeps them: an ini file beside the program ini,
// $TRIVELTA_DIENSTE_INI, else $XDG_CONFIG_HOME/trivelta/dienste.ini. They are
// never part of the program: an installation without the file has no presets.
//
//   [PLANET_TEST_AT_A4]  WEBSOCKET= MERCHANTID= VATNUMBER= COUNTRYCODE= ACTIVATIONCODE=
//   [ZUBITO]             KUNDENKENNUNG=<the installation's customer identification the presets belong to>
//   [ZUBITO_TEST]        URLAUTH= URLKUNDENSUCHE= BENUTZERNAME= PASSWORT= CLUBMATEHEADER=
//                        PFADAUTHTOKEN= PFADKUNDENSUCHE=

#include <QHash>
#include <QString>
#include <optional>

namespace TZEV_Dienstvorgaben {
QString Datei();
// The keys of one section (names upper case); none when the file or the
// section is missing. A file that cannot be read throws Exception.
std::optional<QHash<QString, QString>> Abschnitt(const QString& abschnitt);
}  // namespace TZEV_Dienstvorgaben
