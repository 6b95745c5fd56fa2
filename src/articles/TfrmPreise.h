#pragma once
// The price levels of a collective-article run ("Anlage einer Gruppe von
// Sammelartikeln") and the price grid that fills them ("Preislagenraster").

#include "TPS56Anlage.h"
#include "host/ui/TQLNForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TfrmPreislagen : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmPreislagen(QWidget* parent = nullptr);
    void btnUebernehmenClick();
    QList<double> FPreise;  // TAutoPreise

    QLineEdit* edtErster;
    QLineEdit* edtSchritt;
    QLineEdit* edtMaximal;
    QPushButton* btnUebernehmen;
    QPushButton* btnAbbrechen;
};

class TfrmPreise : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmPreise(QWidget* parent = nullptr);
    void Leeren();  // each showing starts empty
    void btnPlusClick();
    void btnMinusClick();
    void btnAutoClick();
    void btnBuchenClick();
    // The run's input once the window ended with OK.
    TPS56Vorgaben Vorgaben() const;

    QLineEdit* edtPreis;
    QLineEdit* edtKalkulation;
    QComboBox* cbSaison;
    QComboBox* cbWaehrung;
    QComboBox* cbMwSt;
    QListWidget* lstPreise;
    QCheckBox* chkLieferant;
    QPushButton* btnPlus;
    QPushButton* btnMinus;
    QPushButton* btnAuto;
    QPushButton* btnBuchen;
    QPushButton* btnAbbrechen;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void PreisHinzufuegen(double preis);
};
