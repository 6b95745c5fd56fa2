#pragma once
// The rows of the price-point window and their rules, apart from the widgets:
// an interval's lower bound is the row before's upper bound; a new bound goes
// in ascending order, an equal one is refused; a price point (0: no rounding)
// must lie within its interval, also the following row's once a new bound
// splits it. Amounts are compared in cents.
//
// Messages go to the user through TQLNInfo; a refused step changes nothing.

#include "host/managers/TZEV_EckPreisUmrechnMani.h"

#include <QList>

struct TEckpreisZeile {
    double Von = 0;
    double Bis = 0;
    double Eckpreis = 0;
};

class TXKEckpreisListe {
public:
    QList<TEckpreisZeile> Zeilen;

    void Laden(const QList<TEckpreisPaar>& paare);
    QList<TEckpreisPaar> Paare() const;

    // Inserts the bound (notices 1033, 1034, 1038, question 1032); the row's
    // position or -1. On success vorschlagBis/vorschlagEckpreis hold the next
    // entry with the same step.
    int Einfuegen(double bis, double eckpreis, double* vorschlagBis = nullptr, double* vorschlagEckpreis = nullptr);
    // Changes a row's price point after the same test; false when refused.
    bool EckpreisAendern(int zeile, double eckpreis);
    // Removes the row; the next row takes its lower bound.
    void Loeschen(int zeile);

    // A non-zero price point outside [von, bis] gives 1038; 0 asks 1032.
    static bool NeuenEckpreis_Testen(double von, double bis, double eckpreis);
    static bool ImIntervall(double von, double bis, double eckpreis);
};

// Checking and posting a level with its price points.
namespace TXKEckpreisBuchung {
// New levels: a currency, a date of today or later (1035), none of the same
// currency and day yet (1036). An empty currency fails without a message.
bool Eckpreislage_Testen(const TZEV_EckPreisUmrechnMani& mani, const QString& waehrung, const QDate& abDatum,
                         bool neu);
// Stores a new level with its pairs in one posting; its identifier.
TIntPair NeueLageBuchen(TZEV_EckPreisUmrechnMani& mani, const QString& waehrung, const QDate& abDatum,
                        const QList<TEckpreisPaar>& paare);
// Whether a level may still be changed: stored, dated today or later.
bool Bearbeitbar(const TZEV_EckpreislagenRec& lage);
}  // namespace TXKEckpreisBuchung
