#pragma once
// The dialog of one additional article: the article by its number (or the
// search), its till size, the text shown on the till, the preset price and
// whether the line starts as a return. "Buchen" checks and closes with the
// record; a refused entry keeps the dialog open with everything typed.

#include "host/acfg/TZEV_ACfg_Verk_Artikel.h"
#include "host/ui/TQLNForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TZEV_NebenartikelAnlageFrm : public TQLNForm {
    Q_OBJECT
public:
    explicit TZEV_NebenartikelAnlageFrm(QWidget* parent = nullptr);

    // A new entry: all fields cleared, size "0", the standard price on, return off.
    void Neuanlage();
    // An existing entry; the size shown is the till size of its slot in the article's size run.
    void Bearbeitung(const TZEV_Nebenartikel& n);
    // The record taken by the last successful Buchen.
    const TZEV_Nebenartikel& Ergebnis() const { return FErgebnis; }
    // Checks the fields; true and closed with OK, otherwise false after the check's message.
    bool Buchen();

    QLineEdit* edtArtNr;
    QToolButton* btnSuche;
    QLineEdit* edtGroesse;
    QLineEdit* edtBeschreibung;
    QLabel* lblIstVK;
    QLineEdit* edtIstVK;
    QCheckBox* chbStdPreis;
    QCheckBox* chbRueckgabe;
    QPushButton* btnBuchen;
    QPushButton* btnAbbrechen;

private:
    void StdPreisUmschalten();
    TZEV_Nebenartikel FErgebnis;
};
