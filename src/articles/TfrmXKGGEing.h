#pragma once
// "Größengangverwaltung": size runs with their sizes (first page), size-run
// assignments drawn as lines between two strips of sizes (second page), and
// the printout of a range of size runs (third page). The checks and the
// records to post come from TGGAnlage and the size-run manager.

#include "TDataContainer.h"
#include "TGGAnlage.h"
#include "host/ui/TQLNForm.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class TVTQLNVRList;
struct TVRRow;

class TfrmXKGGEing : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmXKGGEing(QWidget* parent = nullptr);
    ~TfrmXKGGEing() override;

    struct TZuordGGFeld {
        QToolButton* DelBtn = nullptr;
        QPushButton* GGBtn = nullptr;
        QLabel* LangBez = nullptr;
        QLabel* KurzBez = nullptr;
        QLabel* KassenBez = nullptr;
    };
    struct TMainGGFeld {
        QPushButton* GGBtn = nullptr;
        QLabel* LangBez = nullptr;
        QLabel* KurzBez = nullptr;
        QLabel* KassenBez = nullptr;
        QListWidget* Connect = nullptr;
    };
    struct TPaintLine {
        bool Visible = false;
        int StartX = 0;  // slot of the assigned run
        int EndX = 0;    // slot of the main run
        QColor Color;
    };

    QTabWidget* pcMain;
    QWidget* tshAnlage;
    QWidget* tshZuordnung;
    QWidget* tshDrucken;
    QComboBox* cmbName;
    QPushButton* btnGGSearch;
    QLineEdit* edtDescription;
    QCheckBox* chbAktiv;
    TVTQLNVRList* vtGG;
    QComboBox* cmbZuordGG;
    QPushButton* btnGGSearch2;
    QLabel* lblZuordGGText;
    QScrollArea* sbZuordGG;
    QWidget* pbLines;
    QScrollArea* sbMainGG;
    QComboBox* cmbMainGG;
    QPushButton* btnGGSearch3;
    QLabel* lblMainGGText;
    QComboBox* cmbVonGG;
    QComboBox* cmbBisGG;
    QPushButton* btnVonGG;
    QPushButton* btnBisGG;
    QPushButton* btnNeuanlage;
    QPushButton* btnAendern;
    QPushButton* btnBuchen;
    QPushButton* btnAbbrechen;
    QPushButton* btnLoeschen;
    QPushButton* btnDrucken;
    QPushButton* btnEinHalb;
    QPushButton* btnBeenden;

    TDataContainer& Daten() { return FDaten; }
    TGGMode AnlageMode() const { return FAnlageMode; }
    TGGMode ZuordMode() const { return FZuordMode; }
    const TAnlageFelder& AnlageFelder() const { return FAnlageFelder; }
    int MaxGGCount() const { return FMaxGGCount; }
    const std::array<TZuordGGFeld, CGGMaxSlots>& ZuordFelder() const { return FZuordFelder; }
    const std::array<TMainGGFeld, CGGMaxSlots>& MainFelder() const { return FMainFelder; }
    const std::array<TPaintLine, CGGMaxSlots>& PaintLines() const { return FPaintLines; }
    // The grid cell of a slot's value (row, column).
    QPair<TVRRow*, int> Zelle(int slot, TGridKind kind);

    // Loads the size run named in the box (forced: also when the name did not change).
    void GGChanged(bool erzwingen);
    void ZuordGGChanged(bool erzwingen);
    void MainGGChanged(bool erzwingen);
    // The checks before posting a size run, with their messages and questions.
    bool GGTestOk();
    // Navigation: the next or previous size run of the focused name box.
    void NaechsterGG(int richtung);

    bool CanClose() override;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BaueAnlageSeite();
    void BaueZuordSeite();
    void BaueDruckSeite();
    void BaueKnoepfe();
    void BaueStreifen();
    void BaueGrid();
    void FuelleGrid();
    void FuelleNamenslisten();
    void ClearDisplay();
    void SetzeAnlageMode(TGGMode mode);
    void SetzeZuordMode(TGGMode mode);
    void ZeigeModus();
    void SchliesseEditor();
    void OeffneEditor(int slot, TGridKind kind);
    void ZelleGeaendert(TVRRow* row, int column);
    bool ZelleEditierbar(const TVRRow& row, int column) const;
    void AdjustZuord(const QString& name);
    // One name box of the assignment page: loads its size run into save.
    void ZuordBoxChanged(QComboBox* box, QString& alt, bool erzwingen, TZEV_Intv100_Sortiment_ZEV_GG& save,
                         QLabel* text, bool zugeordnet);
    void FuelleStreifen(const TZEV_Intv100_Sortiment_ZEV_GG& gg, bool zugeordnet);
    void BaueLinien();
    // The main sizes' lists and the lines from the assignment being shown.
    void VerbindeGroessen();
    void MaleLinien(QPainter& p);
    void HebeHervor(int zuordSlot, int mainSlot);
    void SingleGGZChanged(int j, int neu);
    void ZuordKnopf(int j);
    void MainKnopf(int i);
    void SucheGG(QComboBox* box, const std::function<void()>& danach);

    void btnNeuanlageClick();
    void btnAendernClick();
    void btnBuchenClick();
    void btnAbbrechenClick();
    void btnLoeschenClick();
    void btnDruckenClick();
    void btnEinHalbClick();
    // Runs a handler under the work guard; failures are reported under its name.
    void Handler(const char* name, const std::function<void()>& f);

    TDataContainer FDaten;
    TAnlageFelder FAnlageFelder;
    int FMaxGGCount = 1;
    int FSortBrei = 1;
    TGGMode FAnlageMode = TGGMode::gmAnsicht;
    TGGMode FZuordMode = TGGMode::gmAnsicht;
    QString FOldGG, FOldZuordGG, FOldMainGG;
    bool ShownFirstTime = true;
    bool FMausInsGrid = false;
    std::array<TZuordGGFeld, CGGMaxSlots> FZuordFelder;
    std::array<TMainGGFeld, CGGMaxSlots> FMainFelder;
    std::array<TPaintLine, CGGMaxSlots> FPaintLines;
};
