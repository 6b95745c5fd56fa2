#pragma once
// Type 66: for which payment means and which receipts the cash drawer opens.
// One row per payment means 1 to 44; the user-defined means 35 to 39 show
// the captions the installation gave them.

#include "TZEV_ACfg_SchalterListeFrame.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"

class QCheckBox;

class TZEV_ACfg_EditFrame_Kassenlade : public TZEV_ACfg_SchalterListeFrame, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_Kassenlade(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QCheckBox* chbBeiRueckgabenImmer;
    QCheckBox* chbBeiStornoImmer;
    QCheckBox* chbBeiGutscheinverkaufImmer;
    QCheckBox* chbBeiBelegtypRechnungImmer;
    QCheckBox* chbBeiBelegtypAuswahlImmer;
    QCheckBox* chbBeiBelegtypReservierungImmer;

private:
    void UserZMEinlesen();
    bool FUserZMGeladen = false;
    QStringList FUserZM;
};
