#pragma once
// "EPL": the price-point levels. View mode lists the stored levels; new and
// change mode edit the rows of one level, which are posted together with it.
// The rules of the rows live in TXKEckpreisListe; this window shows them.

#include "TXKEckpreisLogik.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TQLNDatumEdit;
class TVTQLNVRList;

class TfrmXKEckpreise : public TQLNForm {
    Q_OBJECT
public:
    enum : int { emKeiner = 0, emAnsicht = 1, emNeu = 2, emAendern = 3 };

    explicit TfrmXKEckpreise(QWidget* parent = nullptr);

    void ChangeModus(int m);
    int AktModus() const { return FAktModus; }
    void EckpreislageZeigen(const TZEV_EckpreislagenRec& lage);
    void NeuenEckpreisEinfuegen();
    void btnNeuClick();
    void btnBuchenClick();
    void btnLoeschenClick();
    void btnBeendenClick();
    void ZeileLoeschen(int zeile);
    const TXKEckpreisListe& Liste() const { return FListe; }
    const TZEV_EckpreislagenRec& AktEckpreislage() const { return FAktEckpreislage; }

    QLabel* lblLage;
    QComboBox* cbLage;
    QLabel* lblAbDatum;
    TQLNDatumEdit* edtAbDatum;
    TVTQLNVRList* vriEckpreise;
    QGroupBox* grpNeu;
    QLineEdit* edtBis;
    QLineEdit* edtEckpreis;
    QPushButton* btnHinzufuegen;
    QPushButton* btnNeu;
    QPushButton* btnBearbeiten;
    QPushButton* btnBuchen;
    QPushButton* btnLoeschen;
    QPushButton* btnBeenden;

public Q_SLOTS:
    void reject() override;  // Esc: "Beenden"

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ComboFuellen();
    void GridFuellen();
    bool Buchen();  // true when stored
    TZEV_EckPreisUmrechnMani FEPUmrechnMani;
    QList<TZEV_EckpreislagenRec> FEckpreislagen;
    TZEV_EckpreislagenRec FAktEckpreislage;
    TXKEckpreisListe FListe;
    int FAktModus = emKeiner;
    bool FFuellen = false;
};

class TXKEckPreisConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKEckPreisConfigurator";
    static int ActiveOnTypes() { return 150; }
    static QString Groups(const QString& id, const TXKConfiguratorClass&) {
        return id == QLatin1String("EPL") ? QStringLiteral("ARTV") : QString();
    }
    bool Execute(const QString& id) override;
};

void InitUnit_XKEckpreise();
