/*
 * Provides drag and drop between buttons: TZEV_DnD holds shared helpers for starting a drag,
 * telling where a drop came from and accepting or refusing it; TZEV_DnD_ResBitBtn is a button with
 * a wrapped caption that starts drags and takes drops through caller-supplied callbacks;
 * TZEV_MultBtns_Std stacks such buttons in a group box. A drag carries only its MIME type with
 * empty data, so a target recognises it by type and source widget.
 */
#include "TZEV_MultBtns.h"

#include "TQLNGlyphen.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
const QColor CHervorgehoben(0x4A, 0x8C, 0xE8);
}

Qt::DropAction TZEV_DnD::Ziehe(QWidget* quelle, const QString& mimeTyp, const QPixmap& bild) {
    // The QDrag is parented to the source widget. It runs modally in exec and returns the action
    // the target chose, CopyAction by default.
    auto* drag = new QDrag(quelle);
    auto* daten = new QMimeData;
    daten->setData(mimeTyp, QByteArray());
    drag->setMimeData(daten);
    if (!bild.isNull()) {
        drag->setPixmap(bild);
        // The hot spot is the middle of the picture, so the image is centred on the pointer.
        drag->setHotSpot(QPoint(bild.width() / 2, bild.height() / 2));
    }
    drag->setDragCursor(TQLNGlyphen::Cursor(TQLNGlyph::LoeschCursor).pixmap(), Qt::MoveAction);
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool TZEV_DnD::VonHier(const QDropEvent& e, const QWidget* rahmen, const QString& mimeTyp) {
    if (!e.mimeData() || !e.mimeData()->hasFormat(mimeTyp)) return false;
    const auto* quelle = qobject_cast<const QWidget*>(e.source());
    // True only when the drop has the MIME type and comes from rahmen itself or a widget inside
    // it.
    return quelle && rahmen && (quelle == rahmen || rahmen->isAncestorOf(quelle));
}

bool TZEV_DnD::Annehmen(QDropEvent* e, const std::function<bool(const QDropEvent&)>& erlaubt, Qt::DropAction aktion) {
    // With no callback set, every drop is refused.
    if (!erlaubt || !erlaubt(*e)) {
        e->ignore();
        return false;
    }
    e->setDropAction(aktion);
    e->accept();
    return true;
}

// ---- the button ---------------------------------------------------------------

TZEV_DnD_ResBitBtn::TZEV_DnD_ResBitBtn(QWidget* parent) : QPushButton(parent) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(8, 6, 8, 6);
    FText = new QLabel(this);
    FText->setWordWrap(true);
    FText->setAlignment(Qt::AlignCenter);
    // Mouse events pass through the label, so presses and drags reach the button underneath.
    FText->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->addWidget(FText);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    StilSetzen();
}

void TZEV_DnD_ResBitBtn::SetCaption(const QString& text) {
    FText->setText(text);
    setAccessibleName(text);
    StilSetzen();
}

QString TZEV_DnD_ResBitBtn::Caption() const { return FText->text(); }

void TZEV_DnD_ResBitBtn::SetFarbe(const QColor& farbe) {
    FFarbe = farbe;
    StilSetzen();
}

void TZEV_DnD_ResBitBtn::SetLayout(int margin, int spacing) {
    // margin sets the left and right insets, spacing the top and bottom ones.
    layout()->setContentsMargins(margin, spacing, margin, spacing);
}

void TZEV_DnD_ResBitBtn::SetSchriftGroesse(int punkte) {
    QFont f = FText->font();
    if (f.pointSize() == punkte) return;
    f.setPointSize(punkte);
    FText->setFont(f);
}

void TZEV_DnD_ResBitBtn::StilSetzen() {
    QString stil;
    // Highlighting wins over everything. An empty caption gets a grey outline, and a set colour
    // fills the button. With none of these the style sheet is cleared.
    if (FHervorgehoben)
        stil = QStringLiteral("QPushButton { background: %1; color: white; }").arg(CHervorgehoben.name());
    else if (FText->text().isEmpty())
        stil = QStringLiteral("QPushButton { border: 2px solid #9a9a9a; border-radius: 3px; background: transparent; }"
                              "QPushButton:focus { border-color: #2a62b8; }");
    else if (FFarbe.isValid())
        stil = QStringLiteral("QPushButton { background: %1; border: 1px solid #8a8a8a; border-radius: 3px; }"
                              "QPushButton:focus { border: 2px solid #2a62b8; }")
                   .arg(FFarbe.name());
    setStyleSheet(stil);
    FText->setStyleSheet(FHervorgehoben ? QStringLiteral("color: white;") : QString());
}

void TZEV_DnD_ResBitBtn::Hervorheben(bool an) {
    if (FHervorgehoben == an) return;
    FHervorgehoben = an;
    StilSetzen();
}

void TZEV_DnD_ResBitBtn::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        FDruckPos = e->position().toPoint();
        FGedrueckt = true;
    }
    QPushButton::mousePressEvent(e);
}

void TZEV_DnD_ResBitBtn::mouseMoveEvent(QMouseEvent* e) {
    // A drag starts only after a left press on this button, with a MIME type set and a move of at
    // least the system drag distance; anything else is an ordinary button move.
    if (!FGedrueckt || !(e->buttons() & Qt::LeftButton) || FMimeTyp.isEmpty() ||
        (e->position().toPoint() - FDruckPos).manhattanLength() < QApplication::startDragDistance())
        return QPushButton::mouseMoveEvent(e);
    // The press is ended first so the button does not stay down, and Ziehbar can still veto the
    // drag after that.
    FGedrueckt = false;
    setDown(false);
    if (Ziehbar && !Ziehbar()) return;
    Q_EMIT DragGestartet();
    // Without a DragBild callback a snapshot of the button is dragged.
    const Qt::DropAction aktion = TZEV_DnD::Ziehe(this, FMimeTyp, DragBild ? DragBild() : grab());
    Q_EMIT DragBeendet(aktion);
}

void TZEV_DnD_ResBitBtn::dragEnterEvent(QDragEnterEvent* e) {
    if (TZEV_DnD::Annehmen(e, AblageErlaubt, FAblageAktion)) Hervorheben(true);
}

// Each move over the button is checked again, as Qt needs acceptance on every move event.
void TZEV_DnD_ResBitBtn::dragMoveEvent(QDragMoveEvent* e) { TZEV_DnD::Annehmen(e, AblageErlaubt, FAblageAktion); }

void TZEV_DnD_ResBitBtn::dragLeaveEvent(QDragLeaveEvent*) { Hervorheben(false); }

void TZEV_DnD_ResBitBtn::dropEvent(QDropEvent* e) {
    // The highlight from dragEnterEvent is removed before the drop is judged, so it goes whether
    // or not the drop is taken.
    Hervorheben(false);
    if (TZEV_DnD::Annehmen(e, AblageErlaubt, FAblageAktion)) Q_EMIT Abgelegt();
}

// ---- the column -----------------------------------------------------------------

TZEV_MultBtns_Std::TZEV_MultBtns_Std(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    FLayout = new QVBoxLayout(this);
}

// Makes a plain button with this group as parent; the index is not used here.
TZEV_DnD_ResBitBtn* TZEV_MultBtns_Std::ErzeugeKnopf(int) { return new TZEV_DnD_ResBitBtn(this); }

// Spacing applies between buttons and as each button's top and bottom inset. Stretch 1 shares
// height equally, and new buttons are appended to the existing ones.
void TZEV_MultBtns_Std::KnoepfeErzeugen(int anzahl) {
    FLayout->setSpacing(FSpacing);
    for (int i = 0; i < anzahl; ++i) {
        TZEV_DnD_ResBitBtn* b = ErzeugeKnopf(i);
        b->SetLayout(FMargin, FSpacing);
        b->setMinimumSize(FKnopfBreite, FKnopfHoehe);
        FLayout->addWidget(b, 1);
        FKnoepfe.append(b);
    }
}

// Returns -1 for any widget that is not one of this column's buttons.
int TZEV_MultBtns_Std::IndexVon(const QWidget* w) const {
    for (int i = 0; i < FKnoepfe.size(); ++i)
        if (FKnoepfe[i] == w) return i;
    return -1;
}

void TZEV_MultBtns_Std::SetSchriftGroesse(int punkte) {
    for (TZEV_DnD_ResBitBtn* b : FKnoepfe) b->SetSchriftGroesse(punkte);
}
