#pragma once
// Type 158: the evaluations of the sales statistics, on five pages:
// the evaluations themselves, their breakdowns by main group or goods groups,
// own formulas, the table columns and the grouping. The frame works on
// private copies of the evaluations; the object changes only when saved.
//
// The column editor and the grouping show the current evaluation; what was
// set there is written back into that evaluation when the page is left, when
// another evaluation becomes current and when the frame saves, so every
// evaluation keeps its own columns and grouping.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_VStat_MarbKZ.h"
#include "host/ui/TVRZellRegel.h"

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TVTQLNVRList;
struct TVRRow;
class TZEV_EmptyFrm_BuchenAbbrechen;
class TZEV_TabeConf_EditView;
class TZEV_WGAuswahlView;

class TZEV_ACfg_Vstat_EditFrame_MarbKZ : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_Vstat_EditFrame_MarbKZ(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    enum TSeite { sAuswertungen, sHGWG, sFormeln, sTabeconf, sGruppierung, sAnzahl };
    enum { CAuswName };
    enum { CHGWGName, CHGWGTyp, CHGWGWert };
    enum { CFormelName, CFormelText };

    // The goods-group system whose texts name a breakdown of one goods group:
    // "EIGEN" where the installation has it, else its primary system.
    static QString WarengruppenSystem();

    TZEV_VStat_MarbKZ_SglCfg* Aktuell() const { return FAktuell; }
    const std::vector<std::unique_ptr<TZEV_VStat_MarbKZ_SglCfg>>& Auswertungen() const { return FAuswertungen; }
    QString Ueberschrift() const;
    // Kind 2: the goods-group selection for the breakdown in row zeile; true when taken.
    bool WarengruppenWaehlen(int zeile);
    // The formula window for the formula in row zeile; true when taken.
    bool FormelBearbeiten(int zeile);
    // The window of the goods-group selection, created on first use.
    TZEV_EmptyFrm_BuchenAbbrechen* WGAuswahlFenster();
    TZEV_WGAuswahlView* WGAuswahlView() const { return FWGView; }

    QLabel* lblUeberschrift;
    QTabWidget* pgcSeiten;
    TVTQLNVRList* vtAuswertungen;
    TVTQLNVRList* vtHGWG;
    TVTQLNVRList* vtFormeln;
    TZEV_TabeConf_EditView* tabeconfMarbKz;
    QComboBox* cmbGruppierung;
    QPushButton* btnWarengruppen;
    QPushButton* btnFormel;
    QList<QPushButton*> btnWeiter;  // pages 0 to 3

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* Seite(const QString& titel, const QString& text, QWidget* inhalt, QWidget* knopf = nullptr);
    void SeiteGewechselt(int seite);
    void SeiteBetreten(int seite);
    void AuswertungWaehlen(TVRRow* row);
    void UeberschriftAktualisieren();
    // The column editor and the grouping into the evaluation they show;
    // behalten: they go on showing it.
    void Zurueckschreiben(bool behalten = false);
    bool Loeschen();  // "Sind Sie sich sicher?"
    void HGWGGeaendert(TVRRow* row, int column);
    TZEV_HGWG* HGWGVon(const TVRRow& row) const;
    TZEV_MarbKz_Formelfeld_Data* FormelVon(const TVRRow& row) const;
    void HandlerEinstellen(bool mitFormeln);
    QString HGText(const QString& hg) const;

    std::vector<std::unique_ptr<TZEV_VStat_MarbKZ_SglCfg>> FAuswertungen;
    TZEV_VStat_MarbKZ_SglCfg* FAktuell = nullptr;
    TZEV_VStat_MarbKZ_SglCfg* FTabeconfVon = nullptr;
    TZEV_VStat_MarbKZ_SglCfg* FGruppierungVon = nullptr;
    TZEV_TabeConf_VStat_MarbKz FHandler;
    QList<QPair<QString, QString>> FHauptgruppen;  // key and caption
    TVRSpaltenEditor FHGEditor;                    // kind 1: the main groups
    TZEV_EmptyFrm_BuchenAbbrechen* FWGAuswahl = nullptr;
    TZEV_WGAuswahlView* FWGView = nullptr;
    QString FWGS;
    QList<TZEV_Marbkz_Gruppierung> FGruppierungen;
    bool FWechsel = false;
};
