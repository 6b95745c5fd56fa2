#pragma once
// Type 88: whether the till shows a remark with an article, and which of the
// article's texts; the choice of text is open only while the switch is on.

#include "TZEV_ACfg_SchalterListeFrame.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"

class QComboBox;

class TZEV_ACfg_EditFrame_Bemerkung : public TZEV_ACfg_SchalterListeFrame, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_Bemerkung(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QComboBox* cbQuelle;

    // Fill the combo with the article-text sources and select code (the first when unknown).
    static void ArtBeschrAus_Combo_Einstellen(QComboBox& combo, int code);
    static int ArtBeschrAus_Combo_Auslesen(const QComboBox& combo);

protected:
    void SchalterGeaendert(int index, bool an) override;
};
