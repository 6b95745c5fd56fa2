#pragma once
// The designer surface: a graphics scene in millimetres that shows the
// designer model's fields as items, and the view that draws it at scale
// (pixels per mm × zoom). Dragging and resizing an item snaps and clamps it
// live; on release the model gets one step for that item only, and the items
// follow the model, never the other way round.

#include "TEtikDesignerModell.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>

class TEtikDesignerSzene;

class TEtikFeldItem : public QGraphicsObject {
    Q_OBJECT
public:
    TEtikFeldItem(TEtikDesignerSzene& szene, int index);
    int Index() const { return FIndex; }
    void Zeige(const TRPTFieldCollectionItem& f);  // geometry and look from the field
    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override;
    QRectF RechteckMM() const { return {pos(), FGroesse}; }

    // The resize grip at the bottom right: the size while it is dragged.
    void ZieheGroesse(QSizeF mm);
    void GroesseLosgelassen();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;

private:
    TEtikDesignerSzene& FSzene;
    int FIndex;
    QSizeF FGroesse;
    TRPTFieldCollectionItem FFeld;
    QGraphicsRectItem* FGriff;
    bool FSetzt = false;  // the model moves the item: no snapping, no step
};

class TEtikDesignerSzene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit TEtikDesignerSzene(TEtikDesignerModell& modell, QObject* parent = nullptr);
    TEtikDesignerModell& Modell() { return FModell; }
    TEtikFeldItem* Item(int index) const { return FItems.value(index); }
    static constexpr double CGriffMM = 1.5;

protected:
    void drawBackground(QPainter* p, const QRectF& rect) override;

private:
    void Neuaufbau();
    void AuswahlZeigen(int index);
    void SzenenAuswahl();
    TEtikDesignerModell& FModell;
    QList<TEtikFeldItem*> FItems;
    bool FWaehlt = false;
};

class TEtikDesignerView : public QGraphicsView {
    Q_OBJECT
public:
    TEtikDesignerView(TEtikDesignerSzene& szene, QWidget* parent = nullptr);
    void Massstab();  // scale from the model's ppi and zoom

Q_SIGNALS:
    void LoeschenGedrueckt();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TEtikDesignerSzene& FSzene;
};
