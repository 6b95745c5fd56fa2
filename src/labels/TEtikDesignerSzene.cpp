/*
 * Shows a TEtikDesignerModell in a QGraphicsScene whose units are millimetres: one TEtikFeldItem
 * per field, with a grip child for resizing. Items only preview a drag, clamped through the
 * model's Einpassen, and on release write back through Verschiebe or Groesse; the model's signals
 * then update single items or rebuild them all. The FWaehlt flag keeps selection changes from
 * bouncing between the scene and the model. TEtikDesignerView scales the scene so that the label
 * appears at the model's pixel size and turns arrow keys into Schiebe steps and Delete into a
 * signal.
 */
#include "TEtikDesignerSzene.h"

#include "TEtikLayDruck.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace {
const QColor CRahmenFarbe(192, 220, 192);  // pale green of framed areas
const QColor CCreme(255, 251, 240);

// The grip at an item's bottom right corner resizes its item.
class TEtikGriff : public QGraphicsRectItem {
public:
    // A child item moves with its field; it stays hidden until the field is selected (see
    // itemChange).
    explicit TEtikGriff(TEtikFeldItem* feld) : QGraphicsRectItem(feld), FFeld(feld) {
        setBrush(QColor(0, 90, 200));
        setPen(Qt::NoPen);
        setCursor(Qt::SizeFDiagCursor);
        setVisible(false);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override {
        // The drag is measured from the press point and the size at press time, so moves do not
        // accumulate error.
        FStart = e->scenePos();
        FGroesse = FFeld->RechteckMM().size();
        e->accept();
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override {
        const QPointF d = e->scenePos() - FStart;
        // Scene units are millimetres, so the mouse delta adds directly to the starting size.
        FFeld->ZieheGroesse(FGroesse + QSizeF(d.x(), d.y()));
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override { FFeld->GroesseLosgelassen(); }

private:
    TEtikFeldItem* FFeld;
    QPointF FStart;
    QSizeF FGroesse;
};
}  // namespace

TEtikFeldItem::TEtikFeldItem(TEtikDesignerSzene& szene, int index)
    : FSzene(szene), FIndex(index), FGriff(new TEtikGriff(this)) {
    // ItemSendsGeometryChanges is what makes itemChange receive ItemPositionChange.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges | ItemIsFocusable);
    setCursor(Qt::SizeAllCursor);
}

void TEtikFeldItem::Zeige(const TRPTFieldCollectionItem& f) {
    prepareGeometryChange();
    FFeld = f;
    // The copy draws relative to the item's origin, while pos() carries the field's corner.
    FFeld.Left = 0, FFeld.Top = 0;  // the item's origin is the field's corner
    FGroesse = QSizeF(f.Width, f.Height);
    // FSetzt brackets setPos so that itemChange does not snap or clamp the model's own position
    // again.
    FSetzt = true;
    setPos(f.Left, f.Top);
    FSetzt = false;
    const double g = TEtikDesignerSzene::CGriffMM;
    // The grip is a CGriffMM square centred on the bottom right corner.
    FGriff->setRect(FGroesse.width() - g / 2, FGroesse.height() - g / 2, g, g);
    setToolTip(f.Hint.isEmpty() ? f.Name : f.Name + QStringLiteral(": ") + f.Hint);
    update();
}

QRectF TEtikFeldItem::boundingRect() const { return {QPointF(), FGroesse}; }

void TEtikFeldItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF r = boundingRect();
    if (FFeld.FieldType == rftRahmen) p->fillRect(r, CRahmenFarbe);
    try {
        TRPTFieldCollectionItem f = FFeld;
        // Drawing with FGroesse instead of the stored size lets a resize drag show live.
        f.Width = FGroesse.width(), f.Height = FGroesse.height();
        TEtikLayDruck::ZeichneFeld(*p, f);
    } catch (const std::exception&) {
        // sample data the barcode cannot show: marked, the field stays editable
        p->setPen(QPen(Qt::red, 0));
        p->drawLine(r.topLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomLeft());
    }
    // Pen width 0 is cosmetic: one device pixel at any zoom.
    QPen rand(isSelected() ? QColor(0, 90, 200) : QColor(150, 150, 150), 0, isSelected() ? Qt::SolidLine : Qt::DotLine);
    p->setPen(rand);
    p->setBrush(Qt::NoBrush);
    p->drawRect(r);
}

QVariant TEtikFeldItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemPositionChange && !FSetzt)
        return FSzene.Modell().Einpassen(QRectF(value.toPointF(), FGroesse)).topLeft();
    if (change == ItemSelectedHasChanged) FGriff->setVisible(value.toBool());
    return QGraphicsObject::itemChange(change, value);
}

void TEtikFeldItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
    QGraphicsObject::mouseReleaseEvent(e);
    const TRPTFieldCollectionItem& f = FSzene.Modell().Feld(FIndex);
    // only a field that really moved is written back
    if (pos() != QPointF(f.Left, f.Top)) FSzene.Modell().Verschiebe(FIndex, pos());
}

void TEtikFeldItem::ZieheGroesse(QSizeF mm) {
    // Only the preview changes here; the model is written on release.
    const QRectF r = FSzene.Modell().Einpassen(QRectF(pos(), mm), true);
    prepareGeometryChange();
    FGroesse = r.size();
    const double g = TEtikDesignerSzene::CGriffMM;
    FGriff->setRect(FGroesse.width() - g / 2, FGroesse.height() - g / 2, g, g);
    update();
}

void TEtikFeldItem::GroesseLosgelassen() {
    const TRPTFieldCollectionItem& f = FSzene.Modell().Feld(FIndex);
    // An unchanged size pushes no step.
    if (FGroesse != QSizeF(f.Width, f.Height)) FSzene.Modell().Groesse(FIndex, FGroesse);
}

TEtikDesignerSzene::TEtikDesignerSzene(TEtikDesignerModell& modell, QObject* parent)
    : QGraphicsScene(parent), FModell(modell) {
    // A changed field count rebuilds every item because indices may have shifted.
    connect(&FModell, &TEtikDesignerModell::FelderGeaendert, this, &TEtikDesignerSzene::Neuaufbau);
    connect(&FModell, &TEtikDesignerModell::FeldGeaendert, this, [this](int i) {
        if (TEtikFeldItem* it = Item(i)) it->Zeige(FModell.Feld(i));
    });
    connect(&FModell, &TEtikDesignerModell::AuswahlGeaendert, this, &TEtikDesignerSzene::AuswahlZeigen);
    connect(&FModell, &TEtikDesignerModell::FlaecheGeaendert, this, [this] {
        setSceneRect(QRectF(QPointF(), FModell.FlaecheMM()));
        update();
    });
    connect(this, &QGraphicsScene::selectionChanged, this, &TEtikDesignerSzene::SzenenAuswahl);
    Neuaufbau();
}

void TEtikDesignerSzene::Neuaufbau() {
    // The flag stays set while items are deleted and added, so any selectionChanged raised
    // meanwhile does not reach the model.
    FWaehlt = true;
    for (TEtikFeldItem* it : FItems) delete it;
    FItems.clear();
    setSceneRect(QRectF(QPointF(), FModell.FlaecheMM()));
    for (int i = 0; i < FModell.Anzahl(); ++i) {
        auto* it = new TEtikFeldItem(*this, i);
        // Z values follow the index, so later fields are drawn above earlier ones.
        it->setZValue(i);
        addItem(it);
        it->Zeige(FModell.Feld(i));
        FItems << it;
    }
    FWaehlt = false;
    // The model's selection is shown once, after the flag is cleared.
    AuswahlZeigen(FModell.Auswahl());
}

void TEtikDesignerSzene::AuswahlZeigen(int index) {
    // clearSelection and setSelected emit selectionChanged; the flag makes SzenenAuswahl ignore
    // them, so the model is not written back.
    if (FWaehlt) return;
    FWaehlt = true;
    // the field's own item, found directly (no walk through the controls)
    clearSelection();
    if (TEtikFeldItem* it = Item(index)) it->setSelected(true);
    FWaehlt = false;
}

void TEtikDesignerSzene::SzenenAuswahl() {
    if (FWaehlt) return;
    const QList<QGraphicsItem*> sel = selectedItems();
    auto* it = sel.isEmpty() ? nullptr : dynamic_cast<TEtikFeldItem*>(sel.first());
    if (!it) return;  // clicking the empty label keeps the selected field
    FWaehlt = true;
    // The flag is set while writing, so the model's AuswahlGeaendert does not re-select in the
    // scene.
    FModell.Waehle(it->Index());
    FWaehlt = false;
}

void TEtikDesignerSzene::drawBackground(QPainter* p, const QRectF& rect) {
    p->fillRect(rect, CCreme);  // the surface around the label
    const QRectF etikett(QPointF(), FModell.FlaecheMM());
    p->fillRect(etikett, Qt::white);
    const TEtikDesignerModell::Einstellungen& e = FModell.Einst();
    if (e.Gitter && e.GitterMM > 0) {
        p->setPen(QPen(QColor(205, 215, 230), 0));
        // Lines start one grid step in and stop before the far edge; the border is drawn
        // separately below.
        for (double x = e.GitterMM; x < etikett.width(); x += e.GitterMM) p->drawLine(QPointF(x, 0), QPointF(x, etikett.height()));
        for (double y = e.GitterMM; y < etikett.height(); y += e.GitterMM) p->drawLine(QPointF(0, y), QPointF(etikett.width(), y));
    }
    p->setPen(QPen(Qt::black, 0));
    p->drawRect(etikett);
}

TEtikDesignerView::TEtikDesignerView(TEtikDesignerSzene& szene, QWidget* parent)
    : QGraphicsView(&szene, parent), FSzene(szene) {
    setObjectName(QStringLiteral("viewEtikett"));
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setDragMode(QGraphicsView::NoDrag);
    connect(&szene.Modell(), &TEtikDesignerModell::FlaecheGeaendert, this, &TEtikDesignerView::Massstab);
    Massstab();
}

void TEtikDesignerView::Massstab() {
    const TEtikDesignerModell& m = FSzene.Modell();
    const QSize px = m.FlaechePixel();
    const QSizeF mm = m.FlaecheMM();
    // the label is exactly its pixel size on the screen
    const double sx = mm.width() > 0 ? px.width() / mm.width() : 1, sy = mm.height() > 0 ? px.height() / mm.height() : 1;
    setTransform(QTransform::fromScale(sx, sy));
}

void TEtikDesignerView::keyPressEvent(QKeyEvent* e) {
    TEtikDesignerModell& m = FSzene.Modell();
    int dx = 0, dy = 0;
    switch (e->key()) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        case Qt::Key_Delete:
            Q_EMIT LoeschenGedrueckt();
            return;
        // Every other key goes to the base view unchanged.
        default: QGraphicsView::keyPressEvent(e); return;
    }
    // Arrow keys do nothing without a selected field.
    if (m.Auswahl() >= 0) m.Schiebe(m.Auswahl(), dx, dy);
}
