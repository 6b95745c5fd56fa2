#pragma once
// Type 128: connection data of the CRM web service "Zubito". The presets are
// offered to the installation they belong to only; "Verbindungsdaten testen"
// signs on at the service with the data as typed.

#include "host/TZEV_Crm_Zubito_API.h"
#include "host/acfg/TZEV_ACfg_CRM_Zubito.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"

class QLineEdit;
class QPushButton;

class TZEV_ACfg_Crm_Zubito_Webservice_EditFrame : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_Crm_Zubito_Webservice_EditFrame(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    // The controls read and checked; false (message shown, focus on the field) when refused.
    bool Lesen(TZEV_CRM_Zubito_Webservice_Config& daten);
    void btnDefaultLiveClick();
    void btnDefaultTestClick();
    void btnVerbindungTestenClick();

    QLineEdit* edtBenutzername;
    QLineEdit* edtPasswort;
    QLineEdit* edtClubmateHeader;
    QLineEdit* edtUrl_Auth;
    QLineEdit* edtPathAuthToken;
    QLineEdit* edtUrl_Kundensuche;
    QLineEdit* edtPathKundensuche;
    QPushButton* btnDefaultLive;
    QPushButton* btnDefaultTest;
    QPushButton* btnVerbindungTesten;

private:
    void Zeigen();
    void VorgabeUebernehmen(bool live);
    TZEV_CRM_Zubito_Webservice_Config FDaten;
};
