#pragma once
// The service-type dialog: lists the service types and, as far as it is
// allowed to, creates, changes and deletes them through a small edit form.
// Callers set what is allowed before Execute.

#include "common/TIntPair.h"
#include "host/managers/TZEV_LarMani.h"
#include "host/ui/TQLNForm.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TVTQLNVRList;
struct TVRRow;

// Edit form of one service type; the number is editable only for a new one.
class TfrmLARBearbeiten : public TQLNForm {
    Q_OBJECT
public:
    TfrmLARBearbeiten(const TLeistungsartSatz& satz, bool neu, QWidget* parent = nullptr);
    TLeistungsartSatz Satz() const;
    void btnOkClick();  // posts; stays open with the message when the store refuses

    QSpinBox* seNummer;
    QLineEdit* edBezeichnung;
    QCheckBox* chkAktiv;
    QDoubleSpinBox* sePreis;
    QComboBox* cbMwSt;
    QPushButton* btnOk;
    QPushButton* btnAbbrechen;

private:
    bool FNeu;
};

class TQLN_LARSelektDialog : public TQLNForm {
    Q_OBJECT
public:
    enum Spalte : int { CNummer, CBezeichnung, CAktiv, CPreis, CMwSt };

    explicit TQLN_LARSelektDialog(QWidget* parent = nullptr);

    void SetNeuErlaubt(bool b) { FNeu = b; }
    void SetLoeschenErlaubt(bool b) { FLoeschen = b; }
    void SetBearbeitenErlaubt(bool b) { FBearbeiten = b; }
    void SetBearbeitenBeiDoppelklick(bool b) { FDoppelklick = b; }
    void SetNurAktive(bool b) { FNurAktive = b; }
    void SetZurueckAlsBeenden(bool b) { FZurueckBeenden = b; }

    // Shows the dialog; a selection with the id pair, trio or text preselects
    // the service type with that number (pair A). True when closed with a choice
    // or, as exit, with "Zurück".
    bool Execute(const TIntPair& id, const TIntTrio& trio, const QString& text);
    int Gewaehlt() const { return FGewaehlt; }

    void ListeLaden(int nummer = 0);  // selects that service type, else keeps the focused one
    void btnNeuClick();
    void btnBearbeitenClick();
    void btnLoeschenClick();

    TVTQLNVRList* vtListe;
    QPushButton* btnNeu;
    QPushButton* btnBearbeiten;
    QPushButton* btnLoeschen;
    QPushButton* btnZurueck;

private:
    void Knoepfe();
    bool FNeu = false, FLoeschen = false, FBearbeiten = false, FDoppelklick = false, FNurAktive = true,
         FZurueckBeenden = false;
    int FGewaehlt = 0;
};
