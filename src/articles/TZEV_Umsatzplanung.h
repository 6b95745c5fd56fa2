#pragma once
// "UMSPLA": turnover planning of a branch for one year. The frame shows the
// average turnover of the previous years per month with its level of the
// turnover scale, takes the expected turnover and the planned hours, and
// draws previous years against the plan; the window around it posts.

#include "host/managers/TZEV_UmsatzPlanung.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

#include <QWidget>

class QChartView;
class QBarSet;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TVTQLNVRList;
struct TVRRow;

class TZEV_UmsatzPlanungsFrame : public QWidget {
    Q_OBJECT
public:
    explicit TZEV_UmsatzPlanungsFrame(QWidget* parent = nullptr);

    // Loads the branches and the plan of the chosen branch and year (the first branch, the current year).
    void Init(bool laden);
    bool CanClose();  // asks when the plan is changed and not posted
    void Buchen();    // throws Exception; the plan stays changed then
    TZEV_UmsatzPlanung& Planung() { return FPlanung; }
    void Waehle(int filiale, int jahr);  // asks before a changed plan is given up

    QComboBox* cbFiliale;
    QSpinBox* sbJahr;
    TVTQLNVRList* vtMonate;
    QLabel* lblSumme;
    QChartView* chart;

    enum { colMonat, colVorjahr, colStufe, colErwartet, colStufePlan, colStunden };

private:
    void Laden(int filiale, int jahr);
    void Anzeigen();
    void MonatAnzeigen(TVRRow& row);
    void ZelleGeaendert(TVRRow* row, int column, const QVariant& neu);
    TZEV_UmsatzPlanung FPlanung;
    QBarSet* FVorjahrSet = nullptr;
    QBarSet* FPlanSet = nullptr;
    bool FLaedt = false;
};

class TZEV_UmsatzPlanungFrm : public TQLNForm {
    Q_OBJECT
public:
    explicit TZEV_UmsatzPlanungFrm(QWidget* parent = nullptr);
    ~TZEV_UmsatzPlanungFrm() override;
    // Every close request asks the frame: a changed plan is given up only after a question.
    void done(int r) override;
    void btnBuchenClick();
    int Zeige();  // Init(true), then modal

    TZEV_UmsatzPlanungsFrame* Frame;
    QPushButton* btnAbbrechen;
    QPushButton* btnBuchen;
};

class TZEV_Umsatzplanung_Configurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TZEV_Umsatzplanung_Configurator";
    static int ActiveOnTypes() { return 22; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return {}; }
    bool Execute(const QString& id) override;
    TZEV_UmsatzPlanungFrm* Fenster() const { return FFrm.get(); }

protected:
    void Resources_Create() override;
    void Resources_Destroy() override;

private:
    std::unique_ptr<TZEV_UmsatzPlanungFrm> FFrm;
};

void InitUnit_Umsatzplanung();
