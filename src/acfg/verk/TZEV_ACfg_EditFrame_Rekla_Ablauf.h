#pragma once
// Edit frame of type 18: the service article that complaints charge repair
// costs with, typed by its number or picked in the article search. Only a
// service article is taken; a refused object stays as it was.

#include "host/acfg/TZEV_ACfg_EditFrame.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

class TZEV_ACfg_EditFrame_Rekla_Ablauf : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_Rekla_Ablauf(QWidget* owner);

    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QLineEdit* edtArtNr;
    QToolButton* btnSuche;
    QLabel* lblBezeichnung;
};
