#pragma once
// Types 27 and 28: the reductions the till proposes, as two lists separated
// by ";" (percentages and amounts) and, for positions, the return to the first
// selling price.

#include "host/acfg/TZEV_ACfg_EditFrame.h"

class QCheckBox;
class QLineEdit;

class TACfg_VorschlagReduzierung_EditFrame : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TACfg_VorschlagReduzierung_EditFrame(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QLineEdit* edtProzent;
    QLineEdit* edtAbsolut;
    QCheckBox* chbKVK;

    // The values of a list text as the user typed them (unreadable parts read 0).
    static QList<double> Werte(const QString& text);
    // Checks both texts; on a refusal shows its message and gives false.
    bool BuchenTesten() const;
};
