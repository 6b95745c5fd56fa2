#pragma once
// Type 67: which pay-in and pay-out kinds the till offers. The kinds of the
// gift card (5, 6) are offered only while "VERAGUTS" is on, the bonus-cheque
// kind (19) only while "USEBSW" is on; a kind not offered is stored off when
// the setting is written.

#include "TZEV_ACfg_SchalterListeFrame.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"

class TZEV_ACfg_EditFrame_EinAuszahlungen : public TZEV_ACfg_SchalterListeFrame, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_EinAuszahlungen(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    // Whether the kind is offered with the program parameters as they are now.
    static bool ArtAngeboten(int index);
};
