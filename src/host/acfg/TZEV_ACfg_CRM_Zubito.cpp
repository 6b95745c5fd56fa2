/*
 * Holds the connection settings for the Zubito CRM web service as a configuration data object,
 * together with the presets offered for them. Presets are read from sections of
 * TZEV_Dienstvorgaben, and only when section ZUBITO names the running installation's customer
 * identification. Pruefe checks the fields in a fixed order and reports the first one missing.
 * WerteSchreiben and WerteLesen store each field under its own key, and Passwort is marked secret
 * for the change history when this file's statics are initialised.
 */
#include "TZEV_ACfg_CRM_Zubito.h"

#include "host/TQLNProgramm.h"
#include "host/TZEV_Dienstvorgaben.h"

namespace {

// Every field is trimmed except the password, so blanks in a password are kept as they stand.
std::optional<TZEV_CRM_Zubito_Webservice_Config> Vorgabe(const QString& abschnitt) {
    if (!TZEV_CRM_Zubito_Webservice_Config::DefaultsFuerDieseInstallation()) return std::nullopt;
    const auto w = TZEV_Dienstvorgaben::Abschnitt(abschnitt);
    if (!w) return std::nullopt;
    TZEV_CRM_Zubito_Webservice_Config c;
    c.UrlAuth = w->value(QStringLiteral("URLAUTH")).trimmed();
    c.UrlKundensuche = w->value(QStringLiteral("URLKUNDENSUCHE")).trimmed();
    c.Benutzername = w->value(QStringLiteral("BENUTZERNAME")).trimmed();
    c.Passwort = w->value(QStringLiteral("PASSWORT"));
    c.ClubmateHeader = w->value(QStringLiteral("CLUBMATEHEADER")).trimmed();
    c.PathAuthToken = w->value(QStringLiteral("PFADAUTHTOKEN")).trimmed();
    c.PathKundensuche = w->value(QStringLiteral("PFADKUNDENSUCHE")).trimmed();
    return c;
}

}  // namespace

bool TZEV_CRM_Zubito_Webservice_Config::DefaultsFuerDieseInstallation() {
    const auto zubito = TZEV_Dienstvorgaben::Abschnitt(QStringLiteral("ZUBITO"));
    if (!zubito) return false;
    const QString kennung = zubito->value(QStringLiteral("KUNDENKENNUNG")).trimmed();
    // Matching ignores case, and an empty identification never matches, even when GetKundenkennung
    // returns an empty one.
    return !kennung.isEmpty() && kennung.compare(TQLNProgramm::GetKundenkennung(), Qt::CaseInsensitive) == 0;
}

std::optional<TZEV_CRM_Zubito_Webservice_Config> TZEV_CRM_Zubito_Webservice_Config::ConstructDefaultTest() {
    return Vorgabe(QStringLiteral("ZUBITO_TEST"));
}

std::optional<TZEV_CRM_Zubito_Webservice_Config> TZEV_CRM_Zubito_Webservice_Config::ConstructDefaultLive() {
    return Vorgabe(QStringLiteral("ZUBITO_LIVE"));
}

TZEV_Pruefbefund TZEV_CRM_Zubito_Webservice_Config::Pruefe() const {
    // Text fields count as empty when they are blank; the password is checked without trimming, so
    // a password of blanks alone passes.
    const auto leer = [](const QString& s) { return s.trimmed().isEmpty(); };
    if (leer(UrlAuth)) return {fUrlAuth, QStringLiteral("eine Url")};
    if (leer(Benutzername)) return {fBenutzername, QStringLiteral("den Benutzernamen")};
    if (Passwort.isEmpty()) return {fPasswort, QStringLiteral("das Passwort")};
    if (leer(ClubmateHeader)) return {fClubmateHeader, QStringLiteral("den ClubmateHeader")};
    if (leer(PathAuthToken)) return {fPathAuthToken, QStringLiteral("den Pfad")};
    if (leer(UrlKundensuche)) return {fUrlKundensuche, QStringLiteral("eine Url")};
    if (leer(PathKundensuche)) return {fPathKundensuche, QStringLiteral("den Pfad")};
    return {};
}

QString TZEV_ACfg_CRM_Zubito_Verbindunsgdaten::WertText() const {
    // Shows the customer search URL, falling back to the auth URL when that is empty.
    if (FConfig.UrlAuth.isEmpty() && FConfig.Benutzername.isEmpty()) return QStringLiteral("nicht eingerichtet");
    // Without the password: a credential.
    return QStringLiteral("%1 (Benutzer %2)").arg(FConfig.UrlKundensuche.isEmpty() ? FConfig.UrlAuth : FConfig.UrlKundensuche,
                                                 FConfig.Benutzername);
}

namespace {
// The password never reaches the change history.
[[maybe_unused]] const bool CPasswortGeheim = (TZEV_ACfgWerte::Geheim(QStringLiteral("Passwort")), true);
}  // namespace

// The key order is the line order of the stored text, so reordering these calls changes the text
// of unchanged settings.
void TZEV_ACfg_CRM_Zubito_Verbindunsgdaten::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetString(QStringLiteral("UrlAuth"), FConfig.UrlAuth);
    w.SetString(QStringLiteral("UrlKundensuche"), FConfig.UrlKundensuche);
    w.SetString(QStringLiteral("Benutzername"), FConfig.Benutzername);
    w.SetString(QStringLiteral("Passwort"), FConfig.Passwort);
    w.SetString(QStringLiteral("ClubmateHeader"), FConfig.ClubmateHeader);
    w.SetString(QStringLiteral("PathAuthToken"), FConfig.PathAuthToken);
    w.SetString(QStringLiteral("PathKundensuche"), FConfig.PathKundensuche);
}

// Version 1 is the only version, so it is not consulted; a missing key reads as an empty string.
void TZEV_ACfg_CRM_Zubito_Verbindunsgdaten::WerteLesen(const TZEV_ACfgWerte& w, int) {
    FConfig.UrlAuth = w.GetString(QStringLiteral("UrlAuth"));
    FConfig.UrlKundensuche = w.GetString(QStringLiteral("UrlKundensuche"));
    FConfig.Benutzername = w.GetString(QStringLiteral("Benutzername"));
    FConfig.Passwort = w.GetString(QStringLiteral("Passwort"));
    FConfig.ClubmateHeader = w.GetString(QStringLiteral("ClubmateHeader"));
    FConfig.PathAuthToken = w.GetString(QStringLiteral("PathAuthToken"));
    FConfig.PathKundensuche = w.GetString(QStringLiteral("PathKundensuche"));
}
