#pragma once
// What the pictogram window does, without widgets: the open pictogram, adding
// texts, processing positions and pictures, moving with couplings, the detail
// editors' limits, alignment, removing, saving and the questions on the way.
// Geometry is kept in hundredths of a millimetre; a drag hands over the pixel
// position at the shown zoom, and a position shown at a zoom converts back to
// itself, so repeated moves never drift.
//
//   TPiktoEditor e(piktoMani, bepoMani);
//   e.Neu();
//   e.TextHinzufuegen("Trikot");
//   e.VerschiebeAufPixel(id, {120, 40}, 1.25, 96);
//   e.Speichern(beschreibung);

#include "host/managers/TBePoMani.h"
#include "host/managers/TPiktoConfigMani.h"

#include <QMap>
#include <QPoint>
#include <QRect>

class TPiktoEditor {
public:
    // The surface: 604 × 302 pixels at 96 pixels per inch, in 0.01 mm.
    static constexpr int CFlaecheBreite = 15980;
    static constexpr int CFlaecheHoehe = 7990;
    static constexpr int CTextBreite = 7249, CTextHoehe = 661;  // 274 × 25 px
    static constexpr int CPosBreite = 1323, CPosHoehe = 661;    // 50 × 25 px
    static constexpr int CBildKante = 7249;                     // 274 px
    static constexpr int CLeerKante = 529;   // a size of 0 is drawn 20 px wide
    static constexpr int CMaxText = 50;
    static constexpr qint64 CMaxBildBytes = 4 * 1024 * 1024;
    static constexpr int CMaxBildPixelKante = 4000;
    static inline const QString CPngEndung = QStringLiteral(".png");

    enum class TFeld { Links, Oben, Hoehe, Breite };
    enum class TAusrichtung { Vertikal, Horizontal, Groesse };

    TPiktoEditor(TPiktoConfigMani& pikto, TBePoMani& bepo);
    TPiktoConfigMani& PiktoMani() { return FPikto; }
    TBePoMani& BePoMani() { return FBePo; }

    TIntPair Aktuell() const { return FCurrPiktoID; }
    TZEV_Piktogramm* Piktogramm();  // the open one, or nullptr
    TZEV_PIKT_Komponente* Komponente(const TIntTrio& id);

    // Opens the pictogram; the open one is saved first when another is chosen
    // (with the description as its editor shows it). For an id without a
    // pictogram (the new row) the open one is saved and stays open.
    void Oeffne(const TIntPair& id, const QString& beschreibungImEditor);
    // A new, empty pictogram named "NEUANLAGE" becomes the open one.
    static inline const QString CNeuName = QStringLiteral("NEUANLAGE");
    TIntPair Neu();
    // Asks 1007; says 1008 when the manager fails. True when deleted.
    bool Loesche(const TIntPair& id);
    // Saves the open pictogram and says 1004; nothing open: nothing happens.
    bool Speichern(const QString& beschreibung);
    void SetzeName(const QString& name);
    void SetzeBeschreibung(const QString& text);
    // True when the window may close (no changes, or 1000 answered with Yes).
    bool DarfSchliessen();

    // Gives every component of the open pictogram its control name afresh.
    void Nummeriere();
    QString NaechsterName(quint8 typ);

    // Each says its message (1006, 1001, 1002) and changes nothing on refusal.
    bool TextHinzufuegen(const QString& text);
    int PositionenHinzufuegen(const QList<TZEV_WV_Element>& positionen);  // how many were new
    bool BildHinzufuegen(const QString& datei);
    // Where the picture dialog starts: the last folder, else the host's picture folder.
    QString BildOrdner() const;

    // The component's new top left corner in 0.01 mm, kept on the surface;
    // the components coupled to it follow by the same distance (never below
    // 0), those coupled to them do not.
    void Verschiebe(const TIntTrio& id, QPoint linksObenMM);
    // The same from the pixel position a drag ends at.
    void VerschiebeAufPixel(const TIntTrio& id, QPoint pixel, double zoom, double ppi);
    // An editor's value in mm, limited so the component stays on the surface;
    // returns the value taken (what the editor should show).
    double Eingabe(const TIntTrio& id, TFeld feld, double mm);
    // Refuses a coupling to the component itself or to one it does not have.
    void Koppeln(const TIntTrio& id, const TIntTrio& ziel);
    // The other components by name (with their ids), for the coupling choice.
    QList<std::pair<QString, TIntTrio>> KoppelZiele(const TIntTrio& id);

    // 1003 when nothing is selected. Checked components take the selected one's value.
    bool Ausrichten(const TIntTrio* auswahl, const QList<TIntTrio>& markiert, TAusrichtung art);
    // 1005 when nothing is checked; true when any was removed.
    bool EntferneMarkierte(const QList<TIntTrio>& markiert);

    // 0.01 mm ↔ pixels of the surface at a zoom; a pixel value converts back to itself.
    static int ZuPixel(int mm100, double zoom, double ppi);
    static int ZuMM(int pixel, double zoom, double ppi);
    static double Zoom(const QString& text);  // "125%" → 1.25; unknown → 1
    static QRect Gezeichnet(const TZEV_PIKT_Komponente& k, double zoom, double ppi);
    // The content of a PNG file, or a German reason (the file is read only up to the limit).
    static QByteArray LesePng(const QString& datei, QString* fehler);

private:
    static void Meldung(int nummer);
    static qint32 Begrenzt(qint32 wert, qint32 groesse, qint32 kante);
    TPiktoConfigMani& FPikto;
    TBePoMani& FBePo;
    TIntPair FCurrPiktoID;
    QMap<quint8, int> FLfndNr_4_FeldTyp;
    QString FLastPicDic;
};
