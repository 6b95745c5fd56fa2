#pragma once
// Type 31: which price-reduction reasons the till offers for each kind of
// price reduction. Either every kind gets at least one reason or none does.

#include "host/acfg/TZEV_ACfg_EditFrame.h"

#include <array>

class QComboBox;
class TQLNCheckComboBox;

class TZEV_ACfg_EditFrame_RedTypGrund : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_RedTypGrund(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    TQLNCheckComboBox* ccmbIvkSvk;
    TQLNCheckComboBox* ccmbFilialrabatt;
    QComboBox* cmbKundenrabatt;
    QComboBox* cmbKundenbonus;
    TQLNCheckComboBox* ccmbRabattfunktion;
    QComboBox* cmbSeterfassung;
    QComboBox* cmbSystemreduzierung;
    QComboBox* cmbZahlungsrabatt;

private:
    // The control of list 1 to 8: exactly one of the two is set.
    struct Feld {
        TQLNCheckComboBox* Mehrfach = nullptr;
        QComboBox* Einfach = nullptr;
    };
    std::array<Feld, 9> FFelder;
};
