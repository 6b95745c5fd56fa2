#pragma once
// Types 32, 35, 36, 97, 99, 100: the till's function pages. On the left the
// functions (and payment means) the context offers, searchable; on the right
// pages of seven buttons. Functions are dragged onto buttons, buttons are
// moved by the arrows or by dragging and emptied on the delete target or by
// dragging them back onto the list. The logic is TZEV_FnktPagesLogik.

#include "TZEV_ACfg_FnktPagesLogik.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_MultBtns.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QHBoxLayout;

// A page button that knows its place.
class TZEV_DnD_FkntBtn : public TZEV_DnD_ResBitBtn {
    Q_OBJECT
public:
    using TZEV_DnD_ResBitBtn::TZEV_DnD_ResBitBtn;
    TZEV_FnktPagesLogik::TPos FPos;
};

// One page: a column of seven drag-and-drop buttons.
class TZEV_MultBtns_DnD : public TZEV_MultBtns_Std {
    Q_OBJECT
public:
    TZEV_MultBtns_DnD(int seite, QWidget* parent);
    TZEV_DnD_FkntBtn* FnktKnopf(int i) const { return static_cast<TZEV_DnD_FkntBtn*>(Knopf(i)); }

protected:
    TZEV_DnD_ResBitBtn* ErzeugeKnopf(int index) override;

private:
    int FSeite;
};

// The function list: rows are dragged out, dragged page buttons dropped back in.
class TZEV_FnktListe : public TVTQLNVRList {
    Q_OBJECT
public:
    explicit TZEV_FnktListe(QWidget* parent);
    std::function<void(TVRRow& row)> ZeileZiehen;
    std::function<bool(const QDropEvent& e)> AblageErlaubt;
    std::function<void()> Abgelegt;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QPoint FDruckPos;
    TVRRow* FGedrueckt = nullptr;
};

class TZEV_ACfg_FnktPagesView : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    static constexpr const char* CMimeTyp = "application/x-trivelta-fnktzm";

    explicit TZEV_ACfg_FnktPagesView(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    TZEV_FnktPagesLogik& Logik() { return FLogik; }
    TZEV_FunktionMaskenModus Modus() const { return FModus; }
    int AnzahlPages() const { return int(FPages.size()); }
    TZEV_MultBtns_DnD* Page(int i) const { return FPages.value(i); }
    TZEV_DnD_FkntBtn* Knopf(TZEV_FnktPagesLogik::TPos p) const;
    // The button that has the focus; none when the focus is elsewhere.
    TZEV_FnktPagesLogik::TPos FokusKnopf() const;
    void TextSearch(const QString& startText);

    TZEV_FnktListe* vtFnkt;
    QLineEdit* edtSuche;
    QPushButton* btnSuchen;
    QSpinBox* edtAnzahlSeiten;
    QPushButton* btnHoch;
    QPushButton* btnRunter;
    QPushButton* btnLinks;
    QPushButton* btnRechts;
    QPushButton* btnLoeschen;
    TZEV_DnD_ResBitBtn* btnLoeschenDnD;
    QScrollArea* sbPages;
    QSplitter* Splitter;

    void edtAnzahlSeitenChange(int neu);
    void Pfeil(TZEV_FnktPagesLogik::TRichtung r);
    void btnLoeschenClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void InitVTree();
    void AddPage();
    void SeitenAbgleichen();  // page components to the logic's page count
    void KnoepfeAktualisieren();
    void SchriftAnpassen();
    void KnopfDragBeginn(TZEV_DnD_FkntBtn* b);
    void KnopfDragEnde();
    void ZeileZiehen(TVRRow& row);
    QPixmap DragBild(const TZEV_Verk_Fnkt_ZM& inhalt);
    bool AblageVonHier(const QDropEvent& e, bool nurVonKnopf) const;

    TZEV_FnktPagesLogik FLogik;
    bool FQuellenGeladen = false;
    TZEV_FunktionMaskenModus FModus = ModusFunktion;
    bool FListeAufgebaut = false;
    QList<TZEV_MultBtns_DnD*> FPages;
    QHBoxLayout* FPagesLayout;
    TZEV_DnD_ResBitBtn* FDragBildKnopf;  // hidden; draws the drag image
};
