#pragma once
// The frame of the user-defined payment means: the list on the left, the
// record on the right, and all posting. The rules live in TZEV_ZMUDLogik;
// the frame shows the record and reads the controls back into it.

#include "TZEV_ZMUDLogik.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TAppExec;
class TQLNDatumEdit;
class TVTQLNVRList;
struct TVRRow;

class TQLN_ZMUDView : public QWidget {
    Q_OBJECT
public:
    enum Spalte : int { CTypZeichen, CTypText, CKennung, CBezeichnung, CAktiv, CSpalten };

    // konten: accounts server for the posting manager (nullptr: the host's).
    explicit TQLN_ZMUDView(QWidget* parent = nullptr, IQLN_KontenServer* konten = nullptr);
    ~TQLN_ZMUDView() override;

    void Initialisieren();  // fills the choices and the list; viewing mode
    void ListeLaden();
    void ZeileGewaehlt(TVRRow* row);
    void btnNeuClick();
    void btnBearbeitenClick();
    void btnAbbrechenClick();
    void btnBuchenClick();
    void btnLoeschenClick();
    void btnVorlageClick();

    TZMUDModus Modus() const { return FModus; }
    const TZEV_Zahlungsmittel_UserDef& Satz() const { return FSatz; }

    TVTQLNVRList* vtList;
    QComboBox* cbTyp;
    QLineEdit* edKuerzel;
    QLineEdit* edBezeichnung;
    QLineEdit* edBonText;
    QCheckBox* chkAktiv1;
    QCheckBox* chkAktiv2;
    TQLNDatumEdit* deAb;
    TQLNDatumEdit* deBis;
    QTabWidget* pcSeiten;  // "Allgemein"
    QGroupBox* grpKonfig;
    QTabWidget* pcKonfig;
    QComboBox* cbAusgabe;
    QComboBox* cbSteuer;
    QComboBox* cbMwSt;
    QComboBox* cbRest;
    QCheckBox* chkZaehlen;
    QCheckBox* chkInterneNr;
    QCheckBox* chkDrucken;
    QComboBox* cbNummer;
    QLabel* lblFormat;
    QLineEdit* edFormat;
    QLabel* lblCode;
    QComboBox* cbCodeGen;
    QCheckBox* chkReferenz;
    QPushButton* btnNeu;
    QPushButton* btnBearbeiten;
    QPushButton* btnLoeschen;
    QPushButton* btnVorlage;
    QPushButton* btnAbbrechen;
    QPushButton* btnBuchen;

private:
    template <class F>
    void Schritt(const char* name, F&& f, bool guard = false);
    void ZeileLaden(const TVRRow* row);
    void Anzeigen();
    void Regeln();
    void ModusSetzen(TZMUDModus modus);
    void KuerzelVerlassen();
    void AktivGeaendert();
    void ComboGeaendert(QComboBox* box);
    bool Verwerfen();  // true when nothing is unsaved or the user drops it
    bool AlterVerkauf();
    QWidget* Fokus(const QString& feld) const;
    void Konten(const TZEV_Zahlungsmittel_UserDef& zm);

    std::unique_ptr<TZEV_ZMUDBuchMani> FMani;
    std::unique_ptr<TAppExec> FAppExec;
    TZEV_Zahlungsmittel_UserDef FSatz;
    TZEV_Zahlungsmittel_UserDef FUnveraendert;
    TZMUDModus FModus = TZMUDModus::CBetrachten;
    QList<TZMUDMwSt> FMwSt;
    int FFibuExport = -1;      // asked once per frame
    int FAlterVerkauf = -1;    // determined once per frame
    bool FZeigt = false;       // controls are being filled: no change handlers
};
