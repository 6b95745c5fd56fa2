#pragma once
// What the label designer edits, without widgets: the fields of one detail in
// millimetres, the label surface, zoom, grid and snap, the selected field, the
// names of new fields and every change as an undoable step. The designer's
// scene only shows this model; geometry is kept in mm and only the field that
// was moved or resized is written, so nothing drifts at any zoom.
//
//   TEtikDesignerModell m;
//   m.Setze(felder, {50, 30});
//   const int i = m.Platziere(vorlage);     // "Preis1"
//   m.Verschiebe(i, {10, 5});
//   m.Undo()->undo();

#include "TEtikLayout.h"

#include <QObject>
#include <QRect>
#include <QUndoStack>

class TEtikDesignerModell : public QObject {
    Q_OBJECT
public:
    struct Einstellungen {
        int Zoom = 1;           // 1 to 4
        bool Gitter = true;     // grid shown
        bool Fangen = false;    // snap to the grid
        double GitterMM = 5;    // 1 to 99
        bool operator==(const Einstellungen&) const = default;
    };
    static constexpr double CMinGitter = 1, CMaxGitter = 99;
    static constexpr double CMinFeld = 1;  // mm: a field never shrinks below this

    explicit TEtikDesignerModell(QObject* parent = nullptr);

    // The fields of one detail on a label of the given size; forgets the undo steps.
    void Setze(const TRPTFieldCollection& felder, QSizeF flaecheMM);
    const TRPTFieldCollection& Felder() const { return FFelder; }
    // The fields as handed back: each one that lies off the label (the label
    // was made smaller since) moved back onto it.
    TRPTFieldCollection Eingepasst() const;
    const TRPTFieldCollectionItem& Feld(int i) const { return FFelder.at(i); }
    int Anzahl() const { return int(FFelder.size()); }
    int Index(const QString& name) const;  // exact name; -1: none
    QSizeF FlaecheMM() const { return FFlaeche; }

    const Einstellungen& Einst() const { return FEinst; }
    // Throws a user error for a grid size outside 1 to 99 or a zoom outside 1 to 4.
    void SetzeEinstellungen(const Einstellungen& e);
    static QString EinstellungenFehler(const Einstellungen& e);  // empty: valid

    // Pixels of the surface at the set zoom (the screen's pixels per inch).
    double Ppi() const { return FPpi; }
    void SetzePpi(double ppi) { FPpi = ppi; }
    QSize FlaechePixel() const;
    QRect FeldPixel(int i) const;
    double PixelZuMM(int pixel) const;

    int Auswahl() const { return FAuswahl; }
    void Waehle(int i);  // -1: none

    // The name of a field placed from the template: the template's name and
    // the highest running number of the fields of its type + 1.
    QString NeuerName(const TRPTFieldCollectionItem& vorlage) const;

    // Undoable steps; each returns the index of the field concerned.
    int Platziere(const TRPTFieldCollectionItem& vorlage, QPointF linksObenMM = {});
    void Loesche(int i);
    // Moves the field's top left corner, snapped to the grid when snap is on and
    // kept on the label.
    void Verschiebe(int i, QPointF linksObenMM);
    // Moves by whole pixels of the surface (dragging, the arrow keys).
    void VerschiebePixel(int i, QPoint delta);
    // Arrow keys: one grid step with snap on, otherwise 0.5 mm.
    void Schiebe(int i, int dx, int dy);
    void Groesse(int i, QSizeF mm);
    // An edited property: name of the property ("Left", "Top", "Width",
    // "Height" are corrected to stay on the label; the others as given).
    void Aendere(int i, const TRPTFieldCollectionItem& neu, const QString& text);
    QUndoStack* Undo() { return &FUndo; }

    // Reads a picture file into the field (file name and content). A file too
    // large or not a picture is refused with a German reason; the field stays.
    static void BildLaden(TRPTFieldCollectionItem& f, const QString& datei);

    // Where a rectangle goes when it is dropped: snapped (when on) and kept on
    // the label, its size unchanged where the label allows.
    QRectF Einpassen(const QRectF& mm, bool groesseGeaendert = false) const;
    // The rectangle as the editors correct it: the start gives way, or the
    // length when that was edited.
    QRectF Korrigiert(const QRectF& mm, bool laengeEditiert) const;

Q_SIGNALS:
    void FelderGeaendert();         // fields added, removed or all replaced
    void FeldGeaendert(int i);      // one field's properties
    void AuswahlGeaendert(int i);
    void FlaecheGeaendert();        // size, zoom or grid

private:
    friend class TEtikDesignerSchritt;
    void Uebernimm(const TRPTFieldCollection& felder, int auswahl);
    void Schritt(const QString& text, const TRPTFieldCollection& neu, int auswahl, int merkeId = -1);
    double Raster(double mm) const;

    TRPTFieldCollection FFelder;
    QSizeF FFlaeche;
    Einstellungen FEinst;
    double FPpi = 96;
    int FAuswahl = -1;
    QUndoStack FUndo;
};
