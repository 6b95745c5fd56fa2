#pragma once
// "Definition eigener Formel": a formula over the columns of a formula
// handler. The list offers the columns usable in formulas; "Übernehmen" (Ins)
// puts the selected column's quoted key at the cursor. Every change checks the
// formula: valid shows the columns used in blue, invalid the reason in red.
// "Buchen" (F5) closes with OK only for a valid formula.

#include "TQLNForm.h"
#include "host/TZEV_TabeConf.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TVTQLNVRList;

class TZEV_TabeConf_FormelEditFrm : public TQLNForm {
    Q_OBJECT
public:
    TZEV_TabeConf_FormelEditFrm(const TZEV_TabeConfPlusFormel_Handler& handler, QWidget* parent = nullptr);

    // Opens the window with formel; true and the new text only after OK.
    static bool FormelEditieren(const TZEV_TabeConfPlusFormel_Handler& handler, QString& formel,
                                QWidget* parent = nullptr);

    void SetFormel(const QString& formel);
    QString Formel() const;
    bool FormelGueltig() const { return FGueltig; }
    void Uebernehmen();  // the selected column's key at the cursor
    void Buchen();

    TVTQLNVRList* vtSpalten;
    QLineEdit* edtFormel;
    QLabel* lblHinweis;
    QLabel* lblPruefung;
    QPushButton* btnUebernehmen;
    QPushButton* btnBuchen;
    QPushButton* btnAbbrechen;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Pruefen();
    const TZEV_TabeConfPlusFormel_Handler& FHandler;
    bool FGueltig = false;
};
