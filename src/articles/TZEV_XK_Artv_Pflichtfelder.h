#pragma once
// "XK_ARTV_PFLICHTFELDER": which fields must be filled in which posting
// transactions of article management. The window edits a copy of all
// settings and writes them only on "Buchen".

#include "TZEV_Artv_PflichtfelderDaten.h"
#include "host/managers/TZEV_Artv_Pflichtfelder_LoadSave.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QPushButton;
class TVTQLNVRList;
class TQLN_FeldAutoCompleteDlg;
struct TVRRow;

class TZEV_XK_Artv_Pflichtfelder_Frm : public TQLNForm {
    Q_OBJECT
public:
    explicit TZEV_XK_Artv_Pflichtfelder_Frm(QWidget* parent = nullptr);

    void vtFelderlisteSelectionChanged();
    void vtConfigClick(TVRRow* row);  // a click on the "Pflichtfeld" cell
    void btnBuchenClick();
    void btnAlleStandardClick();
    void btnFeldStandardClick();
    void btnZurueckClick();
    void reject() override;  // Esc and the window's close box go through "Zurück"
    bool Changed() const { return FChanged; }
    TZEV_Artv_PflichtfelderDaten& Daten() { return FDaten; }
    TQLN_FeldAutoCompleteDlg& ACDlg() { return *FACDlg; }

    TVTQLNVRList* vtFelderliste;
    TVTQLNVRList* vtConfig;
    QPushButton* btnZurueck;
    QPushButton* btnAlleStandard;
    QPushButton* btnFeldStandard;
    QPushButton* btnBuchen;

    enum { colName = 0, colFKId = 1 };
    enum { colVorgang = 0, colPflicht = 1, colGVIndex = 2 };

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ConfigAnzeigen(int fkid);  // the transactions posting the field
    TZEV_Artv_PflichtfelderDaten FDaten;
    TZEV_Artv_Pflichtfelder_LoadSave FLoadSave;
    TQLN_FeldAutoCompleteDlg* FACDlg = nullptr;
    bool FChanged = false;
    bool FSchliessen = false;  // closing was decided: no further question
};

class TZEV_XK_Artv_Pflichtfelder : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TZEV_XK_Artv_Pflichtfelder";
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV"); }
    bool Execute(const QString& id) override;
};

void InitUnit_XKArtvPflichtfelder();
