#pragma once
// Type 108: connection data of the tax-free refund service "Planet". The
// preset buttons fill in the installation's data of one environment of the
// service; "Verbindungsdaten testen" runs the checks of saving, nothing more.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_TaxFree_Planet.h"

class QLineEdit;
class QPushButton;

class TZEV_ACfg_TFP_Verbindungsdaten_EditFrame : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_TFP_Verbindungsdaten_EditFrame(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    // The controls read and checked; false (message shown, focus on the field) when refused.
    bool Lesen(TZEV_TaxFree_PlanetVerbindungsdaten& daten);
    void VorgabeUebernehmen(TZEV_TaxFree_PlanetVerbindungsdaten::Umgebung umgebung);
    void btnVerbindungTestenClick();

    QLineEdit* edtWebsocket;
    QLineEdit* edtMerchantID;
    QLineEdit* edtVATNumber;
    QLineEdit* edtCountryCode;
    QLineEdit* edtActivationCode;
    QPushButton* btnTestAtA4;
    QPushButton* btnTestAtThermal;
    QPushButton* btnTestDeThermal;
    QPushButton* btnLive;
    QPushButton* btnVerbindungTesten;

private:
    void Zeigen();
    TZEV_TaxFree_PlanetVerbindungsdaten FDaten;
};
