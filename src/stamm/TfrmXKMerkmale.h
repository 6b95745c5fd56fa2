#pragma once
// "Merkmalsverwaltung": the host's attribute frame with the window's buttons
// and menu. Attributes are edited in the frame; processing methods (mode 4)
// through their table configurator, one change at a time.

#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QLabel;
class QMenuBar;
class QPushButton;
class TFraAllgMerkmaleAnlage;
class TXKBearbVerfConfigurator;

class TfrmXKMerkmale : public TQLNForm {
    Q_OBJECT
public:
    TfrmXKMerkmale(int maskenModus, int merkmalstyp, QWidget* parent = nullptr);
    ~TfrmXKMerkmale() override;

    int FMaskenModus;
    int FMerkmalstyp;

    // Header and caption format (%s the company group) of a mode and type;
    // false for mode 1 with a type that has no window.
    static bool Texte(int modus, int typ, QString& header, QString& captionFormat);

    // Sets the frame up for the mode and type, with header and caption. Failures
    // (mode 1 without a type, a type without a window) are reported: false.
    bool Vorbereiten();

    void btnNeuClick();
    void btnBuchenClick();
    void btnLoeschenClick();
    // Starts the processing-method configurator in the mode (2 new, 3 change, 4 delete).
    void AkBearbVerfStart(int modus);
    TXKBearbVerfConfigurator* BearbVerf() const;
    // "Beenden" and Esc: asks first when the frame holds unposted changes.
    void reject() override;

    QLabel* lblHeader;
    TFraAllgMerkmaleAnlage* fraMerkmale;
    QPushButton* btnNeu;
    QPushButton* btnBuchen;
    QPushButton* btnLoeschen;
    QPushButton* btnBeenden;
    QMenuBar* mnuHaupt;

private:
    void Knoepfe(bool buchen, bool loeschen);
    TXKConfiguratorPtr FBearbVerf;
};
