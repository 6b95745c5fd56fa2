#pragma once
// Type 174: where the week and month views of the planner show holidays. At
// least one place stays checked.

#include "host/acfg/TZEV_ACfg_EditFrame.h"

class QCheckBox;

class TZEV_ACfg_Zewi_EditFrame_Feiertage : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_Zewi_EditFrame_Feiertage(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QCheckBox* chbExtraleiste;
    QCheckBox* chbAlleZellen;

private:
    void chbClick();
};
