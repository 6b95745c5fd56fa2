#pragma once
// Type 111: sizes and fonts of the tax-free form on a thermal printer. The
// combos can be typed into; a size that is no whole number or an empty font
// name keeps the default.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_TaxFree_Planet.h"

class QComboBox;

class TZEV_ACfg_TFP_ThermalDruckFont_EditFrame : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_TFP_ThermalDruckFont_EditFrame(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QComboBox* cmbSchriftgroesseStandard;
    QComboBox* cmbSchriftgroesseGross;
    QComboBox* cmbSchriftgroesseBarcode;
    QComboBox* cmbSchriftname;
    QComboBox* cmbSchriftnameBarcode;
};
