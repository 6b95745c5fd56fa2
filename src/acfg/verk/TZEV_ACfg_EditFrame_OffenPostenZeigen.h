#pragma once
// Type 71: which open items of the customer the till offers at payment.

#include "host/acfg/TZEV_ACfg_EditFrame.h"

class QCheckBox;

class TZEV_ACfg_EditFrame_OffenPostenZeigen : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_OffenPostenZeigen(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QCheckBox* chbGutscheine;
    QCheckBox* chbGutschriften;
    QCheckBox* chbBoni;
};
