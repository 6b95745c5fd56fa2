#pragma once
// Type 80: the article attribute whose value selects the revenue account of
// a sale. Offered are the value-list attributes whose values all have short
// names of at most 6 characters (they become part of the account key).

#include "host/acfg/TZEV_ACfg_EditFrame.h"

class QComboBox;
struct TZEV_Merkmal;

class TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QComboBox* cmbMerkmal;

    static bool Geeignet(const TZEV_Merkmal& m);
};
