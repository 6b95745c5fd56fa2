#pragma once
// Type 44: what the till's stock display shows, and from which branches.
// The branches are not part of the setting: each till keeps its own choice
// in its mask settings ("CFGVERKBEST"/"CFGVERK", value "VERKFILIALAUSWAHL",
// under its computer number and terminal id). So the choice can be made only
// on the till itself; for another computer the panel is shown read-only and
// nothing is written there.

#include "TZEV_ACfg_SchalterListeFrame.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/managers/TZEV_FilialListe.h"

class QGroupBox;
class QLabel;
class TZEV_KaeKaeViewFrame;

class TZEV_ACfg_EditFrame_Bestandsanzeige : public TZEV_ACfg_SchalterListeFrame, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_Bestandsanzeige(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QGroupBox* pnlFilialen;
    TZEV_KaeKaeViewFrame* FilialBaum;
    QLabel* lblNurAnDerKasse;

    // Whether the branch choice of this computer's till is made here.
    bool AuswahlHier() const { return FAuswahlHier; }

    static constexpr const char* CMaske1 = "CFGVERKBEST";
    static constexpr const char* CMaske2 = "CFGVERK";
    static constexpr const char* CWertName = "VERKFILIALAUSWAHL";

protected:
    void SchalterGeaendert(int index, bool an) override;

private:
    void Anpassen();
    TZEV_FilialListe FFilialen;
    bool FAuswahlHier = false;
};
