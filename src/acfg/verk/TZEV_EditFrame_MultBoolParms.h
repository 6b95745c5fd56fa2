#pragma once
// Types 45 and 58: every yes/no switch of the group in one list; caption and
// description come from the parameter catalogue, column 3 holds the switch's
// configuration type.

#include "TZEV_ACfg_SchalterListeFrame.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"

class TZEV_EditFrame_MultBoolParms : public TZEV_ACfg_SchalterListeFrame, public IZEV_MultKonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_EditFrame_MultBoolParms(QWidget* owner);
    void Konfigs_2_Frame(TZEV_ACfgDataListe& konfigs) override;
    bool Frame_2_Konfigs(TZEV_ACfgDataListe& konfigs) override;
};
