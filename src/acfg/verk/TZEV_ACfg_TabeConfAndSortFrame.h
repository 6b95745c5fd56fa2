#pragma once
// Document selection at cancellation (6), at return (7) and of tax-free
// documents (110): the columns of the selection table and its sorting. The
// data object names its column set.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/TZEV_TabeConf.h"

#include <memory>

class QLabel;
class TZEV_TabeConf_EditView;
class TZEV_VTree_SortMultColumnDefiner;

class TZEV_ACfg_TabeConfAndSortFrame : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_TabeConfAndSortFrame(QWidget* owner);
    ~TZEV_ACfg_TabeConfAndSortFrame() override;
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    TZEV_TabeConf_EditView* tabeconf;
    TZEV_VTree_SortMultColumnDefiner* sortDefiner;

private:
    std::unique_ptr<TZEV_TabeConfPlusSort_Handler> FHandler;
};

class TZEV_ACfg_Verk_TabeBelegAuswahl_EditFrame : public TZEV_ACfg_TabeConfAndSortFrame {
    Q_OBJECT
public:
    using TZEV_ACfg_TabeConfAndSortFrame::TZEV_ACfg_TabeConfAndSortFrame;
};

class TZEV_ACfg_Verk_TabePlanetTaxFree_EditFrame : public TZEV_ACfg_TabeConfAndSortFrame {
    Q_OBJECT
public:
    using TZEV_ACfg_TabeConfAndSortFrame::TZEV_ACfg_TabeConfAndSortFrame;
};
