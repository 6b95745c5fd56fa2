#pragma once
// Type 41: which customer attributes the till asks for and shows.

#include "TZEV_ACfg_SchalterListeFrame.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"

class TZEV_ACfg_EditFrame_Merkmale : public TZEV_ACfg_SchalterListeFrame, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_Merkmale(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;
};
