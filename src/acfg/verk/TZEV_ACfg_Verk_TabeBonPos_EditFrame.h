#pragma once
// Type 3: the receipt-position table. Its columns with own formula columns
// (page "Spalten"), whether a reduced actual price shows in red, and the
// main-group attributes shown in the columns "Merkmal 1" to "Merkmal 10".

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Verk_Tabellen.h"

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class TVTQLNVRList;
class TZEV_TabeConf_EditView;

class TZEV_ACfg_Verk_TabeBonPos_EditFrame : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_Verk_TabeBonPos_EditFrame(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    // Own formulas: name edited in place, the formula in the formula window.
    enum { CFormelName, CFormelText, CFormelNr };
    // Opens the formula window for the row; true when a new formula was taken.
    bool FormelBearbeiten(int zeile);
    // The attribute names the combos offer after "Ohne Zuordnung".
    static QStringList HGMerkmale();

    QTabWidget* pgcSeiten;
    TZEV_TabeConf_EditView* tabeconf;
    QCheckBox* chbReduziertRot;
    TVTQLNVRList* vtFormeln;
    QPushButton* btnFormel;
    std::array<QComboBox*, TZEV_ACfg_Verk_TabeBonPos_Konfig::CMerkmale> cmbMerkmal;

private:
    // The formula columns as they stand in the table, passed to the handler;
    // the column editor keeps what was arranged so far.
    void FormelnUebernehmen();
    QList<TZEV_TabeConf_Formelfeld> Formeln() const;
    TZEV_TabeConf_BonPosTree FHandler;
    int FNaechsteNr = 1;
};
