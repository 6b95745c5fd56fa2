/*
 * Defines each glyph as vector drawing code on a 16x16 grid and maps it to an upper-case name and,
 * for some glyphs, a host number. Zeichne fits that grid square into any rectangle. TGlyphEngine
 * uses Zeichne so that QIcon renders afresh at every requested size and pixel ratio. Pixmap and
 * Cursor go through the same engine, so every output shares one drawing path.
 */
#include "TQLNGlyphen.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

// A Nummer of 0 means the glyph has no host number and is looked up by name only.
struct TEintrag {
    TQLNGlyph Glyph;
    const char* Name;
    int Nummer;
};

// Holds each enum value except Keine exactly once; the order here is the order Alle returns. Names
// need not match the enum, as "DELCURS" shows.
constexpr std::array<TEintrag, 16> CEintraege{{
    {TQLNGlyph::Tick, "TICK", 0},
    {TQLNGlyph::CrossRed, "CROSSRED", 0},
    {TQLNGlyph::Papierkorb, "PAPIERKORB", 0},
    {TQLNGlyph::Bearbeiten, "BEARBEITEN", 0},
    {TQLNGlyph::Leer, "LEER", 5},
    {TQLNGlyph::Loeschen, "LOESCHEN", 12},
    {TQLNGlyph::Hinzufuegen, "HINZUFUEGEN", 192},
    {TQLNGlyph::Barcode, "BARCODE", 219},
    {TQLNGlyph::Hinweis, "HINWEIS", 221},
    {TQLNGlyph::Aktiv, "AKTIV", 0},
    {TQLNGlyph::Inaktiv, "INAKTIV", 0},
    {TQLNGlyph::PfeilLinks, "PFEILLINKS", 0},
    {TQLNGlyph::PfeilRechts, "PFEILRECHTS", 0},
    {TQLNGlyph::PfeilHoch, "PFEILHOCH", 0},
    {TQLNGlyph::PfeilRunter, "PFEILRUNTER", 0},
    {TQLNGlyph::LoeschCursor, "DELCURS", 0},
}};

// Keine has no entry, so it yields nullptr; Name then gives an empty string and HostNummer gives
// 0.
const TEintrag* Finde(TQLNGlyph g) {
    for (const TEintrag& e : CEintraege)
        if (e.Glyph == g) return &e;
    return nullptr;
}

// All drawing happens on a 16x16 design grid scaled into the target.
QPen Stift(const QColor& c, qreal breite) {
    QPen p(c, breite);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// At 0° the tip points left at (-5,0) around the centre (8,8). Qt rotates clockwise, so 90° points
// up, 180° right and 270° down.
void Pfeil(QPainter& p, qreal winkel) {
    p.save();
    p.translate(8, 8);
    p.rotate(winkel);
    QPainterPath k;
    // The head runs from the tip to x=0 with half-height 5; the shaft continues to x=5 with
    // half-height 2.
    k.moveTo(-5, 0);
    k.lineTo(0, -5);
    k.lineTo(0, -2);
    k.lineTo(5, -2);
    k.lineTo(5, 2);
    k.lineTo(0, 2);
    k.lineTo(0, 5);
    k.closeSubpath();
    p.setPen(Stift(QColor(20, 70, 150), 0.8));
    p.setBrush(QColor(70, 130, 210));
    p.drawPath(k);
    p.restore();
}

// A tapered can from y=5 to y=14.5, with a lid line at 3.5, a handle at 1.8 and three ribs.
// Papierkorb uses it, and LoeschCursor uses it shrunk.
void Eimer(QPainter& p, const QColor& farbe) {
    p.setPen(Stift(farbe.darker(150), 1.0));
    p.setBrush(farbe);
    QPainterPath k;
    k.moveTo(4, 5);
    k.lineTo(12, 5);
    k.lineTo(11, 14.5);
    k.lineTo(5, 14.5);
    k.closeSubpath();
    p.drawPath(k);
    p.drawLine(QPointF(3, 3.5), QPointF(13, 3.5));
    p.drawLine(QPointF(6.5, 1.8), QPointF(9.5, 1.8));
    p.setPen(Stift(farbe.darker(170), 0.8));
    for (qreal x : {6.5, 8.0, 9.5}) p.drawLine(QPointF(x, 7), QPointF(x, 12.5));
}

// Coordinates are grid units; the caller has already set the transform. Loeschen shares the red
// cross of CrossRed.
void ZeichneEntwurf(QPainter& p, TQLNGlyph g) {
    switch (g) {
        case TQLNGlyph::Keine:
            return;
        case TQLNGlyph::Tick:
            p.setPen(Stift(QColor(0, 140, 40), 2.4));
            p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
            return;
        case TQLNGlyph::CrossRed:
        case TQLNGlyph::Loeschen:
            p.setPen(Stift(QColor(205, 20, 20), 2.4));
            p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
            p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
            return;
        case TQLNGlyph::Papierkorb:
            Eimer(p, QColor(150, 160, 170));
            return;
        case TQLNGlyph::Bearbeiten: {
            p.save();
            p.translate(8, 8);
            p.rotate(45);
            p.setPen(Stift(QColor(120, 80, 10), 0.8));
            p.setBrush(QColor(245, 190, 60));
            p.drawRect(QRectF(-1.8, -6.5, 3.6, 9.5));
            p.setBrush(QColor(240, 210, 170));
            p.drawPolygon(QPolygonF({{-1.8, 3}, {1.8, 3}, {0, 6.5}}));
            p.restore();
            return;
        }
        case TQLNGlyph::Leer:
            p.setPen(Stift(QColor(150, 150, 150), 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
            return;
        case TQLNGlyph::Hinzufuegen:
            p.setPen(Stift(QColor(0, 120, 30), 0.8));
            p.setBrush(QColor(60, 180, 80));
            p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
            p.setPen(Stift(Qt::white, 2.0));
            p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
            p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
            return;
        case TQLNGlyph::Barcode: {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            const qreal breiten[] = {1.0, 0.5, 1.5, 0.5, 1.0, 1.5, 0.5, 1.0, 0.5, 1.0};
            qreal x = 1.5;
            for (int i = 0; i < 10; ++i) {
                // Even indices are bars and odd ones are gaps, each followed by 0.3. Starting at
                // x=1.5, the bars span to 11.9.
                if (i % 2 == 0) p.drawRect(QRectF(x, 3, breiten[i], 10));
                x += breiten[i] + 0.3;
            }
            return;
        }
        case TQLNGlyph::Hinweis:
            p.setPen(Stift(QColor(170, 110, 0), 0.8));
            p.setBrush(QColor(250, 190, 40));
            p.drawPolygon(QPolygonF({{8, 1.5}, {15, 14.5}, {1, 14.5}}));
            p.setPen(Stift(Qt::black, 1.6));
            p.drawLine(QPointF(8, 6), QPointF(8, 10));
            // With a 1.6 wide round pen, the point draws as the exclamation mark's dot.
            p.drawPoint(QPointF(8, 12.5));
            return;
        case TQLNGlyph::Aktiv:
        case TQLNGlyph::Inaktiv: {
            const QColor c = g == TQLNGlyph::Aktiv ? QColor(40, 170, 60) : QColor(170, 170, 170);
            p.setPen(Stift(c.darker(140), 0.8));
            p.setBrush(c);
            p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
            return;
        }
        case TQLNGlyph::PfeilLinks:
            Pfeil(p, 0);
            return;
        case TQLNGlyph::PfeilRechts:
            Pfeil(p, 180);
            return;
        case TQLNGlyph::PfeilHoch:
            Pfeil(p, 90);
            return;
        case TQLNGlyph::PfeilRunter:
            Pfeil(p, 270);
            return;
        case TQLNGlyph::LoeschCursor: {
            p.setPen(Stift(Qt::white, 0.8));
            p.setBrush(Qt::black);
            // The pointer's tip lies at (0.5,0.5). At 32 px the scale is 2, so the tip is at pixel
            // 1, which matches the hot spot set in Cursor.
            p.drawPolygon(QPolygonF({{0.5, 0.5}, {0.5, 10}, {3, 7.8}, {5, 11.5}, {6.5, 10.8}, {4.6, 7.2}, {7.8, 7.2}}));
            p.save();
            p.translate(6, 6);
            // The can, spanning x 3..13, maps to about 7.9..14.1, so it sits in the lower right
            // beside the pointer.
            p.scale(0.62, 0.62);
            Eimer(p, QColor(200, 60, 60));
            p.restore();
            return;
        }
    }
}

// Keeps only the glyph and draws on each request, so nothing is cached per size.
class TGlyphEngine : public QIconEngine {
public:
    explicit TGlyphEngine(TQLNGlyph g) : FGlyph(g) {}
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State) override {
        // Disabled icons are drawn at 40 % opacity. Opacity is set back afterwards because the
        // painter may belong to the caller.
        if (mode == QIcon::Disabled) p->setOpacity(0.4);
        TQLNGlyphen::Zeichne(*p, r, FGlyph);
        p->setOpacity(1.0);
    }
    QPixmap pixmap(const QSize& s, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(s, mode, state, 1.0);
    }
    // QIcon hands over the size in device pixels.
    QPixmap scaledPixmap(const QSize& s, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // s is in device pixels, and the ratio makes the logical area s/scale. Example: 32x32 at
        // 2.0 paints a 16x16 logical rectangle.
        QPixmap pm(s);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), pm.deviceIndependentSize().toSize()), mode, state);
        return pm;
    }
    QIconEngine* clone() const override { return new TGlyphEngine(FGlyph); }
    QString key() const override { return QStringLiteral("TQLNGlyph"); }

private:
    TQLNGlyph FGlyph;
};

}  // namespace

namespace TQLNGlyphen {

TQLNGlyph NachName(const QString& name) {
    // Matching is exact after trimming and upper-casing, so " tick " finds Tick but "TIC" gives
    // Keine.
    const QString n = name.trimmed().toUpper();
    for (const TEintrag& e : CEintraege)
        if (n == QLatin1String(e.Name)) return e.Glyph;
    return TQLNGlyph::Keine;
}

TQLNGlyph NachNummer(int hostNummer) {
    for (const TEintrag& e : CEintraege)
        if (e.Nummer != 0 && e.Nummer == hostNummer) return e.Glyph;
    return TQLNGlyph::Keine;
}

QString Name(TQLNGlyph g) {
    const TEintrag* e = Finde(g);
    return e ? QString::fromLatin1(e->Name) : QString();
}

int HostNummer(TQLNGlyph g) {
    const TEintrag* e = Finde(g);
    return e ? e->Nummer : 0;
}

QList<TQLNGlyph> Alle() {
    QList<TQLNGlyph> out;
    for (const TEintrag& e : CEintraege) out.append(e.Glyph);
    return out;
}

void Zeichne(QPainter& p, const QRectF& r, TQLNGlyph g) {
    // Example: a 40x20 rectangle gives a 20x20 square centred in it, drawn at scale 1.25.
    const qreal seite = qMin(r.width(), r.height());
    // An empty or negative rectangle draws nothing.
    if (seite <= 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.center().x() - seite / 2, r.center().y() - seite / 2);
    p.scale(seite / 16.0, seite / 16.0);
    ZeichneEntwurf(p, g);
    p.restore();
}

QIcon Icon(TQLNGlyph g) {
    // Keine gives a null icon rather than a blank one.
    if (g == TQLNGlyph::Keine) return {};
    return QIcon(new TGlyphEngine(g));
}

QPixmap Pixmap(TQLNGlyph g, int groesse, qreal pixelRatio) {
    TGlyphEngine e(g);
    // Example: 16 at ratio 1.25 gives a 20x20 device-pixel pixmap.
    const int geraet = qRound(groesse * pixelRatio);
    return e.scaledPixmap(QSize(geraet, geraet), QIcon::Normal, QIcon::Off, pixelRatio);
}

QCursor Cursor(TQLNGlyph g) {
    if (g == TQLNGlyph::Keine) return QCursor(Qt::ArrowCursor);
    // Hot spot at the arrow's tip for the delete cursor, centred otherwise.
    const QPixmap pm = Pixmap(g, 32);
    // The QCursor constructor's default hot spot lies at the pixmap's centre.
    return g == TQLNGlyph::LoeschCursor ? QCursor(pm, 1, 1) : QCursor(pm);
}

}  // namespace TQLNGlyphen
