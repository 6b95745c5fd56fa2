#pragma once
// The strategy editor, two pages: the rules in priority order with the
// settings of the rule being added or changed, then the dispatch mapping with
// its options. The rules and the mapping are kept as a model here; the grids
// only show them.

#include "TZEV_SuchStrat.h"
#include "host/managers/TZEV_FilialListe.h"
#include "host/ui/TQLNForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TVTQLNVRList;
class TZEV_FilialReihenfolgeView;
struct TVRRow;

class TZEV_XKOCSuchStrats_RegelEdtFrm : public TQLNForm {
    Q_OBJECT
public:
    enum TRegelStatus { rsNeutral = 0, rsNeu = 1, rsAendern = 2 };
    enum { CSpAktiv = 0, CSpPrio = 1, CSpTyp = 2, CSpFilialen = 3, CSpTypCode = 4 };
    enum { CSpVFiliale = 0, CSpVVersand = 1, CSpVNummer = 2 };

    explicit TZEV_XKOCSuchStrats_RegelEdtFrm(QWidget* parent = nullptr);

    // True and the edited strategy in Strategie() when posted.
    bool Execute(bool neu, bool standardExistiert, const TZEV_SuchStrat& s);
    void Vorbereiten(bool neu, bool standardExistiert, const TZEV_SuchStrat& s);
    const TZEV_SuchStrat& Strategie() const { return FStrat; }
    TRegelStatus RegelStatus() const { return FRegelStatus; }
    const TZEV_SuchStratLogik::TVersandStand& Versand() const { return FVersand; }

    // Steps of the window, also driven by tests.
    void NeueRegelVorbereiten();
    void RegelWaehlen(int index);
    void AktivUmschalten(int index);
    bool RegelBuchen();
    bool RegelLoeschen(int index);
    bool Verschieben(int index, int richtung);
    bool SeiteWechseln();
    bool btnBuchenClick();
    void FesteVersandfilialeGewaehlt(int filiale);
    void FilialweiseClick();
    bool VersandfilialeSetzen(int zeile, int filiale);

    QTabWidget* pcSeiten;
    QWidget* pnlName;
    QLineEdit* edtName;
    QLineEdit* edtBeschreibung;
    QCheckBox* cbAktiv;
    TVTQLNVRList* vtRegeln;
    QPushButton* btnHoch;
    QPushButton* btnRunter;
    QComboBox* cbTyp;
    TZEV_FilialReihenfolgeView* filAuswahl;
    QCheckBox* cbAlleFilialen;
    TVTQLNVRList* vtVersand;
    QComboBox* cbOffenVersFil;
    QComboBox* cbFesteVersFil;
    QPushButton* btnFilialweise;
    QCheckBox* cbFreieDispos;
    QCheckBox* cbMinUmlag;
    QPushButton* btnAbbrechen;
    QPushButton* btnWeiter;
    QPushButton* btnBuchen;
    QLabel* lblHeader;

protected:
    void reject() override;

private:
    void RegelnAnzeigen();
    void VersandAnzeigen();
    void VersandAbgleichen();
    void Neutral();
    void StrategieAusFenster();
    void Fokus(TZEV_SuchStratLogik::TFokus f);
    static void ComboSetzen(QComboBox* cb, int filiale);
    bool FNeu = false;
    bool FSchliessenOhneFrage = false;
    int FRegelIndex = -1;
    TRegelStatus FRegelStatus = rsNeutral;
    TZEV_SuchStrat FStrat;
    TZEV_SuchStratLogik::TVersandStand FVersand;
    TZEV_FilialListe FFilialen;
    TZEV_SuchStratMani FMani;
};
