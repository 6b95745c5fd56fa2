#pragma once
// Connection data of the CRM web service "Zubito" (128): one object for the
// installation. The password is a credential: stored, never in a display text.

#include "TZEV_ACfgData_Base.h"
#include "TZEV_ACfg_TaxFree_Planet.h"  // TZEV_Pruefbefund

#include <optional>

struct TZEV_CRM_Zubito_Webservice_Config {
    enum Feld { fUrlAuth, fUrlKundensuche, fBenutzername, fPasswort, fClubmateHeader, fPathAuthToken,
                fPathKundensuche };
    QString UrlAuth;
    QString UrlKundensuche;
    QString Benutzername;
    QString Passwort;
    QString ClubmateHeader;
    QString PathAuthToken;
    QString PathKundensuche;

    static TZEV_CRM_Zubito_Webservice_Config Init() { return {}; }
    // The installation's presets (sections ZUBITO_TEST / ZUBITO_LIVE of
    // TZEV_Dienstvorgaben). They are offered only to the installation whose
    // customer identification is the one of section ZUBITO; none otherwise.
    static bool DefaultsFuerDieseInstallation();
    static std::optional<TZEV_CRM_Zubito_Webservice_Config> ConstructDefaultTest();
    static std::optional<TZEV_CRM_Zubito_Webservice_Config> ConstructDefaultLive();
    // The checks in their order; the first refusal.
    TZEV_Pruefbefund Pruefe() const;
    bool operator==(const TZEV_CRM_Zubito_Webservice_Config&) const = default;
};

class TZEV_ACfg_CRM_Zubito_Verbindunsgdaten : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_CRM_Zubito_Verbindunsgdaten";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_Einmal; }
    static int RTypen() { return C_RTypen_Alle; }
    explicit TZEV_ACfg_CRM_Zubito_Verbindunsgdaten(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_CRM_Zubito_Verbindunsgdaten>(), typ) {}

    TZEV_CRM_Zubito_Webservice_Config& Config_Get() { return FConfig; }
    const TZEV_CRM_Zubito_Webservice_Config& Config_Get() const { return FConfig; }
    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;

private:
    TZEV_CRM_Zubito_Webservice_Config FConfig;
};
