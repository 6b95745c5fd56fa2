/*
 * Keeps the price-point bands of one price level and the checks for posting a new level.
 * TXKEckpreisListe holds the rows as contiguous bands, each running from the previous row's upper
 * bound to its own (the first starts at 0). Laden, Einfuegen and Loeschen keep those bounds
 * joined. Every amount is compared in whole cents through TZEV_EckPreisUmrechnMani::Cent, so no
 * comparison depends on floating-point equality.
 */
#include "TXKEckpreisLogik.h"

#include "common/QLNDatum.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"

namespace {
qint64 C(double betrag) { return TZEV_EckPreisUmrechnMani::Cent(betrag); }
}  // namespace

// Only the upper bounds are stored; each lower bound is the previous row's Bis.
void TXKEckpreisListe::Laden(const QList<TEckpreisPaar>& paare) {
    Zeilen.clear();
    double von = 0;
    for (const TEckpreisPaar& p : paare) {
        Zeilen << TEckpreisZeile{von, p.Bis, p.Eckpreis};
        von = p.Bis;
    }
}

// Drops Von, the inverse of Laden.
QList<TEckpreisPaar> TXKEckpreisListe::Paare() const {
    QList<TEckpreisPaar> paare;
    for (const TEckpreisZeile& z : Zeilen) paare << TEckpreisPaar{z.Bis, z.Eckpreis};
    return paare;
}

bool TXKEckpreisListe::ImIntervall(double von, double bis, double eckpreis) {
    // A price point of 0 always fits. Any other price point must lie within von..bis, bounds
    // included.
    return C(eckpreis) == 0 || (C(eckpreis) >= C(von) && C(eckpreis) <= C(bis));
}

bool TXKEckpreisListe::NeuenEckpreis_Testen(double von, double bis, double eckpreis) {
    // A price point of 0 needs the user's yes (TRIVELTA 1032).
    if (C(eckpreis) == 0) return TQLNInfo::ShowMeldung(mkJaNein, {}, QStringLiteral("TRIVELTA"), 1032) == mrJa;
    if (!ImIntervall(von, bis, eckpreis)) {
        TQLNInfo::ShowMeldung(mkHinweis,
                              {QString::number(eckpreis, 'f', 2), QString::number(von, 'f', 2), QString::number(bis, 'f', 2)},
                              QStringLiteral("TRIVELTA"), 1038);
        return false;
    }
    return true;
}

// Returns the index of the new row, or -1 when refused. Example: with rows 0–10 and 10–20,
// inserting bis 15 stops at pos 1 with von 10. The row 10–20 becomes 15–20, and its price point
// must lie in 15..20. The step 5 suggests bis 20 and the price point plus 5.
int TXKEckpreisListe::Einfuegen(double bis, double eckpreis, double* vorschlagBis, double* vorschlagEckpreis) {
    if (C(bis) <= 0 || C(eckpreis) < 0) {
        TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("TRIVELTA"), 1033);
        return -1;
    }
    int pos = 0;
    double von = 0;
    while (pos < Zeilen.size() && C(bis) > C(Zeilen[pos].Bis)) von = Zeilen[pos++].Bis;
    // Two rows cannot share an upper bound.
    if (pos < Zeilen.size() && C(Zeilen[pos].Bis) == C(bis)) {
        TQLNInfo::ShowMeldung(mkHinweis, {QString::number(bis, 'f', 2)}, QStringLiteral("TRIVELTA"), 1034);
        return -1;
    }
    // The following row now starts at the new bound: its price point must still fit.
    if (pos < Zeilen.size() && !ImIntervall(bis, Zeilen[pos].Bis, Zeilen[pos].Eckpreis)) {
        TQLNInfo::ShowMeldung(mkHinweis,
                              {QString::number(Zeilen[pos].Eckpreis, 'f', 2), QString::number(bis, 'f', 2),
                               QString::number(Zeilen[pos].Bis, 'f', 2)},
                              QStringLiteral("TRIVELTA"), 1038);
        return -1;
    }
    if (!NeuenEckpreis_Testen(von, bis, eckpreis)) return -1;
    if (pos < Zeilen.size()) Zeilen[pos].Von = bis;
    Zeilen.insert(pos, TEckpreisZeile{von, bis, eckpreis});
    const double schritt = bis - von;
    if (vorschlagBis) *vorschlagBis = bis + schritt;
    if (vorschlagEckpreis) *vorschlagEckpreis = eckpreis + schritt;
    return pos;
}

bool TXKEckpreisListe::EckpreisAendern(int zeile, double eckpreis) {
    if (zeile < 0 || zeile >= Zeilen.size() || C(eckpreis) < 0) return false;
    if (!NeuenEckpreis_Testen(Zeilen[zeile].Von, Zeilen[zeile].Bis, eckpreis)) return false;
    Zeilen[zeile].Eckpreis = eckpreis;
    return true;
}

void TXKEckpreisListe::Loeschen(int zeile) {
    if (zeile < 0 || zeile >= Zeilen.size()) return;
    // The next row takes over the removed lower bound, so the bands stay contiguous.
    if (zeile + 1 < Zeilen.size()) Zeilen[zeile + 1].Von = Zeilen[zeile].Von;
    Zeilen.removeAt(zeile);
}

namespace TXKEckpreisBuchung {
bool Eckpreislage_Testen(const TZEV_EckPreisUmrechnMani& mani, const QString& waehrung, const QDate& abDatum,
                         bool neu) {
    // Without a currency the check fails without a notice.
    if (waehrung.trimmed().isEmpty()) return false;
    // An existing level skips the date checks.
    if (!neu) return true;
    // A new level must start today or later, and no other level may have the same currency and
    // start date.
    if (!abDatum.isValid() || abDatum < QLNDatum::Jetzt().date()) {
        TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("TRIVELTA"), 1035);
        return false;
    }
    for (const TZEV_EckpreislagenRec& l : mani.EckpreislagenGet())
        if (l.Waehrung == waehrung.trimmed() && l.AbDatum == abDatum) {
            TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("TRIVELTA"), 1036);
            return false;
        }
    return true;
}

TIntPair NeueLageBuchen(TZEV_EckPreisUmrechnMani& mani, const QString& waehrung, const QDate& abDatum,
                        const QList<TEckpreisPaar>& paare) {
    // The level and its price points commit together: no level without its rows.
    QLNBuchung b(3, QStringLiteral("TfrmXKEckpreise.Buchen"));
    const TIntPair id = mani.EckPreisLageHinzufuegen(waehrung, abDatum);
    mani.EckPreiseSpeichern(id, paare);
    b.Ende(QStringLiteral("TfrmXKEckpreise.Buchen"));
    return id;
}

bool Bearbeitbar(const TZEV_EckpreislagenRec& lage) {
    // Only a stored level that has not started yet can be edited.
    return !lage.Ident.IsNull() && lage.AbDatum >= QLNDatum::Jetzt().date();
}
}  // namespace TXKEckpreisBuchung
