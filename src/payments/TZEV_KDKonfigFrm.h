#pragma once
// "Konfiguration des Kundenmonitors": the display settings of this computer
// or of the ticked tills, the media store (pictures) and the media sequences
// composed by dragging media into the sequence list.

#include "TZEV_KDKonfig.h"
#include "host/managers/TZEV_MediMani.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QCheckBox;
class QColorDialog;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TVRRow;
class TVTQLNVRList;
class TZEV_RechnerListView;

class TZEV_KDKonfigFrm : public TQLNForm {
    Q_OBJECT
public:
    // Columns of the media list and of the sequence.
    static constexpr int CIcon = 0, CBez = 1, CTyp = 2, CDatum = 3, CId = 4;
    static constexpr int CDauer = 3, CAbfId = 4;
    inline static const QString CMimeTyp = QStringLiteral("application/x-trivelta-kdmedium");

    explicit TZEV_KDKonfigFrm(QWidget* parent = nullptr);
    ~TZEV_KDKonfigFrm() override;

    void EinstellungenAnzeigen(const TZEV_KDEinstellungen& e, int rnr);
    TZEV_KDEinstellungen Einstellungen() const;
    void Buchen();
    void Vorschau();
    void RechnerLaden();
    // Adds the picture files; one that cannot be read is named and skipped.
    void MedienHinzufuegen(const QStringList& dateien);
    // Appends the medium of the media-list row to the sequence.
    void AbfolgeAnhaengen(const TVRRow& medienZeile);
    void AbfolgeSpeichern();
    void MediumLoeschen(TVRRow* zeile);
    void MediumOeffnen(TVRRow* zeile);
    const QList<TZEV_Medium>& Medien() const { return FMedien; }
    const QStringList& TempDateien() const { return FTempDateien; }

    QLabel* lblRechner;
    QTabWidget* pcSeiten;
    QCheckBox* chkKundDisp;
    QComboBox* cbKennung1;
    QComboBox* cbKennung2;
    QLineEdit* edLogoName;
    QFrame* pnlFarbe[4];
    QPushButton* btnFarbe[4];
    QLineEdit* edMedDelay;
    QComboBox* cbMedium;
    QCheckBox* chkHersStattBez;
    QCheckBox* chkSumHervor;
    QCheckBox* chkGroeAnz;
    QComboBox* cbVbMonitor;
    TVTQLNVRList* vtMedien;
    TVTQLNVRList* vtAbfolge;
    QPushButton* btnMediumHinzu;
    QPushButton* btnAbfolgeNeu;
    QPushButton* btnAbfolgeSpeichern;
    QLineEdit* edAbfolgeName;
    QLineEdit* edAnzeigedauer;
    QWidget* tsRechner;
    TZEV_RechnerListView* vtRechner;
    QPushButton* btnLaden;
    QPushButton* btnAlle;
    QPushButton* btnUmkehren;
    QPushButton* btnVorschau;
    QPushButton* btnBuchen;
    QPushButton* btnAbbrechen;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* KonfigSeite();
    QWidget* MedienSeite();
    QWidget* RechnerSeite();
    void MedienListenAufbauen();
    void FarbeWaehlen(int i);
    void TempDateienLoeschen();
    const TZEV_Medium* MediumVon(const TIntPair& id) const;
    QColorDialog* FFarbDialog;
    TZEV_MediMani FMediMani;
    QList<TZEV_Medium> FMedien;
    QStringList FTempDateien;
    int FTempZaehler = 0;
    bool FErstesZeigen = true;
    QPoint FDruckPos;
};

class TXKKDConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKKDConfigurator";
    static int ActiveOnTypes() { return 158; }
    static QString Groups(const QString& id, const TXKConfiguratorClass& cls);
    bool Execute(const QString& id) override;
};

void InitUnit_XKKD();
