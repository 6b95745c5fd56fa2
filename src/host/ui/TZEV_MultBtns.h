#pragma once
// Button strips the user arranges by drag and drop (till function pages,
// button colours of the customer display, ...): a column of buttons with a
// caption (TZEV_MultBtns_Std) and the drag-and-drop button (TZEV_DnD_ResBitBtn).
//
// Drags carry a MIME type of the window's own; a drop is taken only when it
// has that type and comes from a widget of the same window (TZEV_DnD::VonHier),
// so nothing dragged in from another program changes anything. A drop that
// empties its source shows the host's delete cursor ("DELCURS").

#include <QColor>
#include <QGroupBox>
#include <QPushButton>
#include <functional>

class QDropEvent;
class QLabel;
class QVBoxLayout;

namespace TZEV_DnD {
// Runs a drag from quelle with an empty payload of the MIME type; the move
// action (a drop that empties the source) shows the delete cursor.
Qt::DropAction Ziehe(QWidget* quelle, const QString& mimeTyp, const QPixmap& bild);
// The drop carries the MIME type and comes from a widget inside rahmen.
bool VonHier(const QDropEvent& e, const QWidget* rahmen, const QString& mimeTyp);
// Accepts a drag event (enter, move or drop) with the action when erlaubt
// says so and ignores it otherwise; true when accepted.
bool Annehmen(QDropEvent* e, const std::function<bool(const QDropEvent&)>& erlaubt, Qt::DropAction aktion);
}  // namespace TZEV_DnD

class TZEV_DnD_ResBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TZEV_DnD_ResBitBtn(QWidget* parent = nullptr);

    // The caption wraps onto several lines.
    void SetCaption(const QString& text);
    QString Caption() const;
    void SetFarbe(const QColor& farbe);  // invalid: the style's
    QColor Farbe() const { return FFarbe; }
    // A button without caption is drawn as an empty slot with a frame.
    void SetLayout(int margin, int spacing);
    void SetSchriftGroesse(int punkte);
    bool Hervorgehoben() const { return FHervorgehoben; }

    // Dragging: Ziehbar asks whether a drag may start now; Ziehe gives the
    // drag image. Dropping: AblageErlaubt decides; FAblageAktion is what an
    // accepted drop reports (copy: it fills the target; move: it empties the source).
    std::function<bool()> Ziehbar;
    std::function<QPixmap()> DragBild;
    std::function<bool(const QDropEvent&)> AblageErlaubt;
    QString FMimeTyp;
    Qt::DropAction FAblageAktion = Qt::CopyAction;

Q_SIGNALS:
    void DragGestartet();
    void DragBeendet(Qt::DropAction aktion);
    void Abgelegt();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void Hervorheben(bool an);
    void StilSetzen();
    QLabel* FText;
    QColor FFarbe;
    bool FHervorgehoben = false;
    QPoint FDruckPos;
    bool FGedrueckt = false;
};

// A column of buttons under a caption. The buttons are made by ErzeugeKnopf,
// so a descendant makes its own kind; DoSetBtnProps fills one from the data.
class TZEV_MultBtns_Std : public QGroupBox {
    Q_OBJECT
public:
    explicit TZEV_MultBtns_Std(const QString& caption, QWidget* parent = nullptr);
    void KnoepfeErzeugen(int anzahl);
    int Anzahl() const { return int(FKnoepfe.size()); }
    TZEV_DnD_ResBitBtn* Knopf(int i) const { return FKnoepfe.value(i); }
    int IndexVon(const QWidget* w) const;  // -1: not a button of this column
    void SetSchriftGroesse(int punkte);

    int FMargin = 8;
    int FSpacing = 6;
    int FKnopfBreite = 140;  // smallest button: a caption of two lines stays readable
    int FKnopfHoehe = 44;

protected:
    virtual TZEV_DnD_ResBitBtn* ErzeugeKnopf(int index);

private:
    QVBoxLayout* FLayout;
    QList<TZEV_DnD_ResBitBtn*> FKnoepfe;
};
