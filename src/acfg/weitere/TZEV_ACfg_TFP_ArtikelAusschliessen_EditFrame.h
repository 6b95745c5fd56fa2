#pragma once
// Type 109: the yes/no article attribute whose articles are excluded from the
// tax refund. An attribute stored but since deleted or changed in kind stays
// offered (marked) until another is chosen, so saving does not drop it unseen.

#include "common/TIntPair.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"

class QComboBox;

class TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QComboBox* cmbMerkmal;

private:
    QList<TIntTrio> FIds;  // by combo index; index 0 the empty identity
};
