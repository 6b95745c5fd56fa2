#pragma once
// The CRM web service "Zubito": signing on with the installation's access
// data. InitializeApi posts user name and password as JSON to the token
// address (URL + path of the authentication token) with the Clubmate header
// and counts as connected when the service answers 2xx with a token
// ("token", "access_token" or "accessToken"). The call waits at most
// TimeoutMs for the answer, keeping the window's events running.
//
// The frames reach the service through Erzeuge(); tests install their own
// factory or point the addresses at a local server.

#include <QString>
#include <functional>
#include <memory>

struct TZEV_Crm_Zubito_BaseDataApi {
    QString UrlAuth;
    QString UrlKundensuche;
    QString Benutzername;
    QString Passwort;
    QString ClubmateHeader;
    QString PathAuthToken;
    QString PathKundensuche;
    bool NurVerbindungstest = false;  // true: the token is not kept for later requests
};

class TZEV_Crm_Zubito_API {
public:
    static constexpr int CStandardTimeoutMs = 15000;
    virtual ~TZEV_Crm_Zubito_API() = default;

    virtual bool InitializeApi(const TZEV_Crm_Zubito_BaseDataApi& daten);
    // Why the last InitializeApi failed (German); empty after success.
    QString Fehler() const { return FFehler; }
    QString Token() const { return FToken; }
    int TimeoutMs = CStandardTimeoutMs;

    // "https://host/" + "/auth" -> "https://host/auth".
    static QString Adresse(const QString& url, const QString& pfad);

    using Fabrik = std::function<std::unique_ptr<TZEV_Crm_Zubito_API>()>;
    static std::unique_ptr<TZEV_Crm_Zubito_API> Erzeuge();
    static void InstallFabrik(Fabrik fabrik);  // an empty one puts the real service back

protected:
    QString FFehler;
    QString FToken;
};
