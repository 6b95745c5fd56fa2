#pragma once
// Editor of one condition of a rule for alternative size runs: manufacturer,
// supplier or an article attribute with its value.

#include "host/managers/TZEV_TalternGGmani.h"
#include "host/ui/TQLNForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class TGpSuchDialog;
class TQLNACLiefNrNamenEdit;

class TZEV_XKAAGGBedingung_BedingungEdtFrm : public TQLNForm {
    Q_OBJECT
public:
    explicit TZEV_XKAAGGBedingung_BedingungEdtFrm(QWidget* parent = nullptr);
    ~TZEV_XKAAGGBedingung_BedingungEdtFrm() override;
    // True and the edited condition when the user confirms with "Weiter".
    bool Execute(bool neu, TZEV_AAGBDaten& bedingung);
    // The first failing check of "Weiter", empty when it passes.
    QString MaskenFehler() const;
    TZEV_AAGBDaten MaskenDaten() const;

    QComboBox* cmbTyp;
    QWidget* pnlDetails;
    QStackedWidget* pcDetails;
    TQLNACLiefNrNamenEdit* edtHersteller;
    TQLNACLiefNrNamenEdit* edtLieferant;
    QPushButton* btnHerstellerSuchen;
    QPushButton* btnLieferantSuchen;
    QComboBox* cmbMerkmal;
    QLineEdit* edtWert;
    QGroupBox* pnlWertevorrat;
    QComboBox* cmbWertevorrat;
    QLabel* lblHeader;
    QPushButton* btnAbbrechen;
    QPushButton* btnWeiter;

private:
    void TypGewaehlt();
    void MerkmalGewaehlt();
    void Suchen(TQLNACLiefNrNamenEdit* edit);
    void btnWeiterClick();
    TGpSuchDialog* FSuche = nullptr;  // fetched on first use
};
