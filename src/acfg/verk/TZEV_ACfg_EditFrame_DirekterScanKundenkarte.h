#pragma once
// Type 43: the customer-number type the till checks directly on every scan.

#include "host/acfg/TZEV_ACfg_EditFrame.h"

class QComboBox;

class TZEV_ACfg_EditFrame_DirekterScanKundenkarte : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_DirekterScanKundenkarte(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QComboBox* cmbKnrTyp;
};
