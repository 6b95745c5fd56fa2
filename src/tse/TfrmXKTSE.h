#pragma once
// "Konfiguration TSE": run on the till itself. Checks and updates the driver,
// shows the device's state for this till, activates a new device or connects
// an initialised one, resets the PINs with the PUK, and keeps the till
// parameters KUNDKENN, TSEDEBUG and TSEQRCOD. Each time the window becomes
// active it reads everything anew (Aktivierung); values the user has edited
// and not yet stored stay on screen.

#include "TTSE_TreiberPflege.h"
#include "TTSE_Typen.h"
#include "TZEV_TSE_Mani.h"
#include "host/ui/TQLNForm.h"

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TQLNStdProgressDialog;

class TfrmXKTSE : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmXKTSE(const QString& id, QWidget* parent = nullptr);
    ~TfrmXKTSE() override;

    // The window's activation sequence (also run by the window itself on activation).
    void Aktivierung();

    // Handlers; true when the action reached the device or stored something.
    bool btnTestClick();
    bool btnAktivierenClick();
    bool btnVerbindenClick();
    bool btnPinsAendernClick();
    bool btnTreiberUpdateClick();
    bool btnBuchenClick();
    void btnKopierenKassenIdClick();
    void btnKopierenSeriennummerClick();

    // Widgets (tests drive them).
    QLabel* lblTreiberVerzeichnis;
    QLabel* lblTSEManager;
    QLabel* lblePOSDevice;
    QLabel* lblStorageHandler;
    QLabel* lblTSEMonitor;
    QPlainTextEdit* memUpdate;
    QPushButton* btnTreiberUpdate;
    QPushButton* btnAnleitung;
    QLabel* lblStatus;
    QLabel* lblKassenId;
    QLabel* lblSeriennummer;
    QLabel* lblGueltigBis;
    QLabel* lblSignaturen;
    QPushButton* btnTest;
    QPushButton* btnAktivieren;
    QPushButton* btnVerbinden;
    QTabWidget* pgcSeiten;
    QWidget* tsAktivieren;
    QWidget* tsPinsZuruecksetzen;
    QWidget* tsParameter;
    QGroupBox* grpAktivierung;
    QLineEdit* edtAdminPin;
    QLineEdit* edtTimeAdminPin;
    QLineEdit* edtPuk;
    QLabel* lblPuk;
    QLabel* lblPukErklaerung;
    QLabel* lblErklaerungAktivieren;
    QLabel* lblErklaerungVerbinden;
    QLineEdit* edtResetPuk;
    QLineEdit* edtNeueAdminPin;
    QLineEdit* edtNeueTimeAdminPin;
    QPushButton* btnPinsAendern;
    QLineEdit* edtKundenKennung;
    QCheckBox* chbDebugLog;
    QRadioButton* rbQRCode[3];
    QLabel* lblHinweis;
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

    int Status() const { return FStatus; }
    const TTSE_TreiberPflege& Treiber() const { return FTreiber; }
    TQLNStdProgressDialog* Progress() const { return FProgress; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void Hinweis(const QString& text);
    void Meldung(const QString& text);
    bool Frage(const QString& text);
    void ParameterZeigen(const TZEV_TSE_Options& o);
    TZEV_TSE_Options ParameterAusMaske() const;
    void TreiberZeigen();
    void StatusZeigen(int status);
    void PinsZeigen(const TTSE_KassenDaten& d);
    void KnopfRegel();
    bool VorbedingungenAktivierung();
    // Activation or connection: hint, receipt texts, the device call, its result on screen.
    void GeraeteAufruf(const QString& hinweis, QPushButton* knopf, const std::function<int(TTSE_KassenDaten&)>& aufruf);
    static int PinLesen(const QLineEdit* e);
    [[noreturn]] static void FehlerRaiseKeinServer();

    QString FId;
    std::shared_ptr<TZEV_TSE_Mani> FMani;
    TTSE_TreiberPflege FTreiber;
    TZEV_TSE_Options FWerteAusDB;
    TZEV_TSE_Options FWerteAusMaske;
    bool FParameterGelesen = false;
    int FStatus = 1;
    bool FAktivierungLaeuft = false;
    TQLNStdProgressDialog* FProgress = nullptr;
};
