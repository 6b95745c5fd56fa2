#pragma once
// The shared glyph list: every small picture the windows show in grids,
// buttons and cursors, by the name or host number the windows ask for.
// Drawn with QPainter as vectors, so they stay sharp at any size and
// device pixel ratio; no image files.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

enum class TQLNGlyph {
    Keine,
    Tick,          // "TICK": on, active, mandatory
    CrossRed,      // "CROSSRED": off
    Papierkorb,    // "PAPIERKORB": delete target of button strips
    Bearbeiten,    // "BEARBEITEN": edit buttons
    Leer,          // host number 5: state not set
    Loeschen,      // host number 12: delete a row
    Hinzufuegen,   // host number 192: the new row
    Barcode,       // host number 219: copy a barcode
    Hinweis,       // host number 221: set by the standard, not by the user
    Aktiv,         // "AKTIV": rule active
    Inaktiv,       // "INAKTIV": rule inactive
    PfeilLinks,    // "PFEILLINKS": back
    PfeilRechts,   // "PFEILRECHTS": next
    PfeilHoch,     // "PFEILHOCH": move up
    PfeilRunter,   // "PFEILRUNTER": move down
    LoeschCursor,  // "DELCURS": drop here to empty the source
};

namespace TQLNGlyphen {

// Keine when the name or number is unknown; names ignore case.
TQLNGlyph NachName(const QString& name);
TQLNGlyph NachNummer(int hostNummer);
QString Name(TQLNGlyph g);
int HostNummer(TQLNGlyph g);  // 0 for glyphs asked for by name only
QList<TQLNGlyph> Alle();

// Draws the glyph into the rectangle (kept square and centred).
void Zeichne(QPainter& p, const QRectF& r, TQLNGlyph g);
// The glyph as an icon that renders anew for every size and pixel ratio.
QIcon Icon(TQLNGlyph g);
QPixmap Pixmap(TQLNGlyph g, int groesse, qreal pixelRatio = 1.0);
// "DELCURS": the arrow with the trash beside it.
QCursor Cursor(TQLNGlyph g);

}  // namespace TQLNGlyphen
