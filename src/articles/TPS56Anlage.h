#pragma once
// Collective articles in bulk, apart from the widgets: the goods groups of
// "PS5STELL" places with their marks, the price levels of a run, the price
// grid, and the run that creates one collective article per marked goods
// group and price level through the article posting service, numbered under
// the standard article-number format.
//
//   TPS56Anlage a;
//   a.WarengruppenFuellen();             // notices 1001/1002 when nothing qualifies
//   a.Umschalten(0);
//   a.Fortschritt = [&](const QString& wgn, double svk) { ...; return !abgebrochen; };
//   a.Anlegen(vorgaben);                 // the number created

#include "common/TIntPair.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

struct TPS56Warengruppe {
    QString Wgn;
    QString Bezeichnung;
    bool HatArtikel = false;  // "Ja" under "Artikel"
    bool Markiert = false;
};

// A collective article of a goods group as the "Preise" grid shows it.
struct TPS56Preiszeile {
    double Svk = 0;
    QString ArtNr;
    QString Waehrung;
};

// A price level of a run.
struct TfrmPreise_Preise {
    double SVK = 0;
    double EK = 0;
    QString Waehrung;
};

struct TPS56Vorgaben {
    QList<TfrmPreise_Preise> Preise;
    QString Saison;  // code and year; an empty code stops the run (STANDARD 320)
    int SaisonJahr = 0;
    QString MwSt;
    bool LieferantBeiWE = false;  // kind code 4 instead of 3
};

class TPS56Anlage {
public:
    // Price grids longer than this are refused: a tiny step would make millions of levels.
    static constexpr int CMaxRaster = 1000;
    static constexpr qint32 CPruefschaerfe = 5;

    int PS5Stellen = 0;
    QString PWGS;
    QList<TPS56Warengruppe> Gruppen;
    bool Abbruch = false;
    // Called before each article; false aborts (the progress dialog's button).
    std::function<bool(const QString& wgn, double svk)> Fortschritt;

    // Reads "PS5STELL" and the primary system's groups of that many places;
    // notice PS56AMSK 1002 or 1001 when none can be listed. False then.
    bool WarengruppenFuellen();
    int SelektierteWGN() const;
    void Umschalten(int zeile);
    // The collective articles of a goods group, by price.
    QList<TPS56Preiszeile> Preise(const QString& wgn) const;

    // Creates the articles; the number created. Shows STANDARD 994 for a full
    // goods group or an unusable standard format and every message of a
    // refused posting, and sets Abbruch then.
    int Anlegen(const TPS56Vorgaben& v);

    // The price grid of the grid window: first, first + step, ... up to the
    // maximum, computed in cents. Raises PS56AUTP 1000..1004; feld names the
    // field at fault (0 first, 1 step, 2 maximum).
    static QList<double> Preisraster(double erster, double schritt, double maximum, int* feld = nullptr);
    // The entry text of a price level in the price window's list.
    static QString PreisEintrag(double svk, const QString& waehrung);
    // A list entry read back: the first currency when the entry holds it, else the second.
    static TfrmPreise_Preise PreisAusEintrag(const QString& eintrag, double kalkulation, const QString& waehrung1,
                                             const QString& waehrung2);
};
