/*
 * Creates collective articles per product group and selling price. WarengruppenFuellen loads the
 * groups of the primary scheme at the configured digit count and sets PS5Stellen and PWGS, which
 * Preise and Anlegen use, so it runs first. Umschalten marks groups. Anlegen books one article for
 * each marked group and price not yet in the price file, reporting through Fortschritt and
 * stopping on abort or failure. The static helpers build and parse price grids in whole cents.
 */
#include "TPS56Anlage.h"

#include "host/TParameter.h"
#include "host/TQLNInfo.h"
#include "host/managers/TArtFmtMani.h"
#include "host/managers/TArtnrVergabe.h"
#include "host/managers/TWGNMani.h"
#include "host/managers/TZEV_ArtikelBuchen.h"
#include "host/managers/TZEV_ArtikelDienst.h"
#include "host/managers/TZEV_PS56Mani.h"
#include "host/records/Tps56file.h"

#include <QSet>

namespace {
// Rounding to whole cents makes 19.99, held as a slightly smaller double, still give 1999.
qint64 C(double betrag) { return qRound64(betrag * 100.0); }

void Hinweis994(const QString& text) { TQLNInfo::ShowMeldung(mkHinweis, {text}, QStringLiteral("STANDARD"), 994); }
}  // namespace

bool TPS56Anlage::WarengruppenFuellen() {
    PS5Stellen = TParameter::GetIntegerValueByName(QStringLiteral("PS5STELL"));
    PWGS = TWGNMani::GetPrimWGSKennung();
    Gruppen.clear();
    // Only 1 to 6 digits are accepted; outside that range the message names no digit count and the
    // list stays empty.
    if (PS5Stellen < 1 || PS5Stellen > 6) {
        TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("PS56AMSK"), 1002);
        return false;
    }
    const QStringList mitArtikeln = TZEV_PS56Mani::Warengruppen_MitZugeordnetenPS56Artikeln(PWGS);
    const QSet<QString> mit(mitArtikeln.begin(), mitArtikeln.end());
    for (const TWGNEintrag& e : TWGNMani::Warengruppen(PWGS, PS5Stellen))
        Gruppen << TPS56Warengruppe{e.Wgn, e.Bezeichnung, mit.contains(e.Wgn), false};
    if (Gruppen.isEmpty()) {
        TQLNInfo::ShowMeldung(mkHinweis, {QString::number(PS5Stellen)}, QStringLiteral("PS56AMSK"), 1001);
        return false;
    }
    return true;
}

int TPS56Anlage::SelektierteWGN() const {
    int n = 0;
    for (const TPS56Warengruppe& g : Gruppen) n += g.Markiert ? 1 : 0;
    return n;
}

void TPS56Anlage::Umschalten(int zeile) {
    if (zeile >= 0 && zeile < Gruppen.size()) Gruppen[zeile].Markiert = !Gruppen[zeile].Markiert;
}

QList<TPS56Preiszeile> TPS56Anlage::Preise(const QString& wgn) const {
    QList<TPS56Preiszeile> zeilen;
    Tps56file f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Wgs.SetWert(PWGS);
    f.Wgn.SetWert(wgn.trimmed());
    // Reads forward from the first key at or after scheme and group, and stops at the first record
    // of another scheme or group.
    for (bool ok = f.Get_ge(); ok && f.Wgs.GetWert().trimmed() == PWGS && f.Wgn.GetWert().trimmed() == wgn.trimmed();
         ok = f.Get_next())
        zeilen << TPS56Preiszeile{f.Svk.GetWert(), TZEV_ArtikelDienst::ArtNr_4_ProdId(f.ProduktId.GetWert()),
                                  f.Waehrung.GetWert().trimmed()};
    f.Close();
    // A stable sort by cents keeps file order among equal prices in different currencies.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const TPS56Preiszeile& a, const TPS56Preiszeile& b) { return C(a.Svk) < C(b.Svk); });
    return zeilen;
}

int TPS56Anlage::Anlegen(const TPS56Vorgaben& v) {
    Abbruch = false;  // a new run starts unaborted, whatever ended the last one
    if (v.Saison.trimmed().isEmpty()) TQLNInfo::FehlerRaise(QStringLiteral("TPS56Anlage.Anlegen"), QStringLiteral("STANDARD"), 320);
    const TArtFmtList formate;
    const TArtFmtSingleFmt* standard = formate.Standard();
    if (!standard) {
        Hinweis994(QStringLiteral("Es gibt kein Standard-Artikelnummernformat. Es können keine Sammelartikel angelegt werden!"));
        Abbruch = true;
        return 0;
    }
    const QString grund = TArtnrVergabe::NichtVerwendbar(*standard);
    if (!grund.isEmpty()) {
        Hinweis994(grund + QStringLiteral(" Es können keine Sammelartikel angelegt werden!"));
        Abbruch = true;
        return 0;
    }
    const int wgnLaenge = int(TWGNMani::GetWGSHierarchie(PWGS).size());
    TArtnrVergabe vergabe;
    TZEV_ArtikelBuchen dienst;
    Tps56file ps56;
    ps56.Open(254, -1);
    ps56.SetIndex(ps56.IndexPrimaer);
    int angelegt = 0;
    for (const TPS56Warengruppe& g : Gruppen) {
        if (!g.Markiert) continue;
        // Pads the group number with trailing zeros to the hierarchy length: with length 4, group
        // 12 becomes 1200, and a longer number is kept as it is.
        const QString gefuellt = g.Wgn.leftJustified(qMax(wgnLaenge, int(g.Wgn.size())), QLatin1Char('0'));
        const QString vorlage = TArtnrVergabe::NummernVorlage(*standard, gefuellt);
        for (const TfrmPreise_Preise& p : v.Preise) {
            // A false answer from the callback sets Abbruch; a set Abbruch returns the count
            // created so far.
            if (Fortschritt && !Fortschritt(g.Wgn, p.SVK)) Abbruch = true;
            if (Abbruch) return angelegt;
            ps56.ClearBuffer();
            ps56.Wgs.SetWert(PWGS);
            ps56.Wgn.SetWert(g.Wgn);
            ps56.Waehrung.SetWert(p.Waehrung.trimmed().toUpper());
            // Rounded to whole cents, so a typed 9.999 looks up 10.00.
            ps56.Svk.SetWert(C(p.SVK) / 100.0);
            if (ps56.Get_eq()) continue;  // this group has its article at this price already
            const QString artNr = vergabe.GetNextFreeArtNr(vorlage, standard->Kennung);
            if (artNr.isEmpty()) {
                Hinweis994(QStringLiteral("Die Warengruppe ist voll. Es können keine neuen Artikel angelegt werden!"));
                Abbruch = true;
                return angelegt;
            }
            TArtikelBuchDaten d;
            d.ArtNr = artNr;
            d.ArtNrFormat = standard->Kennung;
            d.Wgs = PWGS;
            d.Wgn = g.Wgn;
            d.Bezeichnung = QStringLiteral("%1 %2").arg(g.Bezeichnung, QString::number(p.SVK, 'f', 2));
            d.Art = v.LieferantBeiWE ? 4 : 3;
            d.Pruefschaerfe = CPruefschaerfe;
            d.Waehrung = p.Waehrung;
            d.MwSt = v.MwSt;
            d.Saison = v.Saison;
            d.SaisonJahr = v.SaisonJahr;
            d.EkPreis = p.EK;
            d.VkPreis = p.SVK;
            // On a failed booking every message of the service is shown, and the articles already
            // created stay counted.
            if (!dienst.Buchen(d)) {
                Abbruch = true;
                for (const QString& m : dienst.Meldungen()) Hinweis994(m);
                return angelegt;
            }
            ++angelegt;
        }
    }
    return angelegt;
}

QList<double> TPS56Anlage::Preisraster(double erster, double schritt, double maximum, int* feld) {
    const QString kontext = QStringLiteral("TfrmPreislagen.btnUebernehmenClick");
    const auto fehler = [&](int f, int nummer, const QStringList& args = {}) {
        if (feld) *feld = f;
        TQLNInfo::FehlerRaise(kontext, QStringLiteral("PS56AUTP"), nummer, args);
    };
    // Every check compares cents, and a failing check names the field to return to (0 first price,
    // 1 step, 2 maximum).
    const qint64 von = C(erster), step = C(schritt), bis = C(maximum);
    if (von <= 0) fehler(0, 1000);
    if (step <= 0) fehler(1, 1001);  // a step of 0 or below would never reach the maximum
    if (bis <= 0) fehler(2, 1002);
    if (von > bis) fehler(2, 1003);
    // 10.00 to 20.00 by 2.50 gives (2000-1000)/250+1 = 5 prices: 10, 12.5, 15, 17.5 and 20.
    if ((bis - von) / step + 1 > CMaxRaster) fehler(1, 1004, {QString::number(CMaxRaster)});
    QList<double> preise;
    for (qint64 c = von; c <= bis; c += step) preise << c / 100.0;
    return preise;
}

QString TPS56Anlage::PreisEintrag(double svk, const QString& waehrung) {
    // The amount is right-aligned in eight characters with two decimals, followed by three blanks
    // and the currency, for example "   12.50   EUR".
    return QString::asprintf("%8.2f", svk) + QStringLiteral("   ") + waehrung.trimmed();
}

TfrmPreise_Preise TPS56Anlage::PreisAusEintrag(const QString& eintrag, double kalkulation, const QString& waehrung1,
                                               const QString& waehrung2) {
    TfrmPreise_Preise p;
    const QString w1 = waehrung1.trimmed();
    // The currency is waehrung1 only when the entry ends with it, and waehrung2 otherwise; it is
    // cut off before the amount is read.
    p.Waehrung = !w1.isEmpty() && eintrag.trimmed().endsWith(w1) ? w1 : waehrung2.trimmed();
    QString betrag = eintrag.trimmed();
    if (!p.Waehrung.isEmpty() && betrag.endsWith(p.Waehrung)) betrag.chop(p.Waehrung.size());
    p.SVK = betrag.trimmed().toDouble();
    // EK removes the calculation markup from SVK, rounded to cents: SVK 119.00 at calculation 19
    // gives 100.00.
    p.EK = qRound64(p.SVK / (kalkulation / 100.0 + 1.0) * 100.0) / 100.0;
    return p;
}
