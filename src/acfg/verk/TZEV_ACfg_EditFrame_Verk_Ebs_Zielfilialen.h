#pragma once
// Edit frame of type 96: the branches customer orders of this computer may go
// to, or "Systemweit" (stored as the empty list). Choosing neither a branch
// nor "Systemweit" is refused, since the empty list would silently mean
// system-wide.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/managers/TZEV_FilialListe.h"

#include <QWidget>

class TZEV_FilialAuswahlView;

class TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen(QWidget* owner);

    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    TZEV_FilialAuswahlView* Auswahl() const { return FAuswahl; }

private:
    TZEV_FilialAuswahlView* FAuswahl;
    TZEV_FilialListe FListe;
    bool FListeGeladen = false;
};
