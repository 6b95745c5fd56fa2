#pragma once
// Edit frame of type 38: the card terminal of a till. Addresses are typed
// into fixed masks ("192.168.001.020"); "Test starten" opens a connection to
// the terminal with the typed values and closes it again.
//
// Reading the controls refuses an undefined terminal address, a port that is
// empty, not a number, 0 or above 65535 (never stored as 0), a password that
// is not six digits at most, and, only while the guard is on, an undefined
// guard address. A refused object stays as it was.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Verk_ZVT_Config.h"

#include <QColor>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TQLNMaskEdit;

class TZEV_ACfg_EditFrame_ZVT_Config : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_EditFrame_ZVT_Config(QWidget* owner);

    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    // The controls as typed.
    struct Eingabe {
        QString IP, Port, Passwort;
        bool KasseDruckt = false;
        int DruckBreite = 80;
        bool Lastschrift = false;
        bool IPSchutz = false;
        QString SchutzIP;
    };
    // The check of the controls: empty and the record filled, or the message.
    static QString Pruefen(const Eingabe& e, TZEV_ZVT_Config& c);
    Eingabe Eingaben() const;
    // Reads the controls into c; false after showing the check's message.
    bool Konfig_Auslesen(TZEV_ZVT_Config& c);
    // The connection test of "Test starten"; its result is shown in the label.
    void TestStarten();

    TQLNMaskEdit* edtIP;
    QLineEdit* edtPort;
    QLineEdit* edtPasswort;
    QCheckBox* chbKasseDruckt;
    QComboBox* cmbDruckBreite;
    QCheckBox* chbLastschrift;
    QCheckBox* chbIPSchutz;
    TQLNMaskEdit* edtSchutzIP;
    QPushButton* btnTest;
    QLabel* lblErgebnis;

private:
    void Ergebnis(const QString& text, const QColor& farbe);
    bool ZVTAktiv() const;
    QString Verbindungstest(const TZEV_ZVT_Config& c);
    int FRNr = 0;  // the computer the object belongs to
};
