/*
 * Posts articles. The constructor opens the article, collective-article and goods-group files for
 * the object's life. It also loads formats, currencies, seasons and the VAT short names of the
 * program's country as trimmed upper-case keys, so Pruefe checks most codes in memory. Buchen
 * clears the messages and runs Pruefe, then inside one QLNBuchung writes the article, for a
 * collective article its Tps56file entry too, and moves the format's number ranges past the new
 * number. Each refusal adds a German message, and a caught exception adds its text.
 */
#include "TZEV_ArtikelBuchen.h"

#include "TArtFmtMani.h"
#include "TArtnrVergabe.h"
#include "TSaisonListe.h"
#include "TWaehrungsListe.h"
#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/records/TAAFile.h"
#include "host/records/Tmwfile.h"
#include "host/records/Tps56file.h"
#include "host/records/Twgnfile.h"

namespace {
// All lookup keys are trimmed and upper case, so codes match regardless of case and blanks.
QString Gross(const QString& s) { return s.trimmed().toUpper(); }
// Example: code " sw" with year 24 gives "SW/24".
QString SaisonSchluessel(const QString& kuerzel, int jahr) { return Gross(kuerzel) + QLatin1Char('/') + QString::number(jahr); }
// The same text opens and ends each posting.
const QString COperation = QStringLiteral("TZEV_ArtikelBuchen.Buchen");
}  // namespace

// The files stay open for the service's life: a run posts thousands of articles.
struct TZEV_ArtikelBuchen::Dateien {
    TAAFile Aa;
    Tps56file Ps56;
    Twgnfile Wgn;
};

TZEV_ArtikelBuchen::TZEV_ArtikelBuchen() : F(std::make_unique<Dateien>()) {
    F->Aa.Open(254, -1);
    F->Ps56.Open(254, -1);
    F->Wgn.Open(254, -1);
    const TArtFmtList formate;
    // Formats are keyed by identifier in upper case, which matches the Gross lookups in Pruefe and
    // Buchen.
    for (const TArtFmtSingleFmt& f : formate.Formate()) FFormate.insert(Gross(f.Kennung), f);
    TWaehrungsListe w;
    w.Laden();
    for (const TWaehrungsEintrag& e : w.Eintraege()) FWaehrungen.insert(Gross(e.Kuerzel));
    TSaisonListe s;
    s.Laden();
    for (const TSaisonEintrag& e : s.Eintraege()) FSaisons.insert(SaisonSchluessel(e.Kuerzel, e.Jahr));
    Tmwfile mw;
    mw.Open(254, -1);
    mw.ClearBuffer();
    const QString land = Gross(TQLNProgramm::GetLand());
    // Only VAT rates of the program's country are kept, compared in upper case.
    for (bool ok = mw.Get_first(); ok; ok = mw.Get_next())
        if (Gross(mw.Land.GetWert()) == land) FMwSt.insert(Gross(mw.KurzBez.GetWert()));
    mw.Close();
}

TZEV_ArtikelBuchen::~TZEV_ArtikelBuchen() = default;

bool TZEV_ArtikelBuchen::Pruefe(const TArtikelBuchDaten& d) {
    // Adds the message and returns false, so each check fits in one return.
    const auto fehler = [this](const QString& text) {
        FMeldungen << text;
        return false;
    };
    const QString nr = d.ArtNr.trimmed();
    if (nr.isEmpty()) return fehler(QStringLiteral("Der Artikel hat keine Artikelnummer."));
    // The length check and the duplicate lookup use the number untrimmed, exactly as Buchen writes
    // it.
    if (d.ArtNr.size() > TAAFile::CArtNrLaenge)
        return fehler(QStringLiteral("Die Artikelnummer %1 ist länger als %2 Zeichen.").arg(nr).arg(TAAFile::CArtNrLaenge));
    F->Aa.ClearBuffer();
    F->Aa.SetIndex(F->Aa.IndexPrimaer);
    F->Aa.ArtNr.SetWert(d.ArtNr);
    if (F->Aa.Get_eq()) return fehler(QStringLiteral("Die Artikelnummer %1 ist bereits vergeben.").arg(nr));
    if (!d.ArtNrFormat.trimmed().isEmpty() && !FFormate.contains(Gross(d.ArtNrFormat)))
        return fehler(QStringLiteral("Das Artikelnummernformat %1 gibt es nicht.").arg(d.ArtNrFormat.trimmed()));
    // Refuses when exactly one of system and group is given.
    if (d.Wgs.trimmed().isEmpty() != d.Wgn.trimmed().isEmpty())
        return fehler(QStringLiteral("Zur Warengruppe gehören Warengruppensystem und Warengruppennummer."));
    const QString gruppe = d.Wgs.trimmed() + QLatin1Char('/') + d.Wgn.trimmed();
    // A group already confirmed in this service's life skips the file lookup.
    if (!d.Wgs.trimmed().isEmpty() && !FWarengruppen.contains(gruppe)) {
        F->Wgn.ClearBuffer();
        F->Wgn.SetIndex(F->Wgn.IndexPrimaer);
        F->Wgn.Wgs.SetWert(d.Wgs.trimmed());
        F->Wgn.Wgn.SetWert(d.Wgn.trimmed());
        if (!F->Wgn.Get_eq())
            return fehler(QStringLiteral("Die Warengruppe %1 gibt es im System %2 nicht.").arg(d.Wgn.trimmed(), d.Wgs.trimmed()));
        FWarengruppen.insert(gruppe);  // a run posts many articles to the same groups
    }
    if (!d.Waehrung.trimmed().isEmpty() && !FWaehrungen.contains(Gross(d.Waehrung)))
        return fehler(QStringLiteral("Die Währung %1 gibt es nicht.").arg(d.Waehrung.trimmed()));
    if (!d.MwSt.trimmed().isEmpty() && !FMwSt.contains(Gross(d.MwSt)))
        return fehler(QStringLiteral("Den Mehrwertsteuersatz %1 gibt es im Land %2 nicht.").arg(d.MwSt.trimmed(), TQLNProgramm::GetLand()));
    // A season must match both code and year.
    if (!d.Saison.trimmed().isEmpty() && !FSaisons.contains(SaisonSchluessel(d.Saison, d.SaisonJahr)))
        return fehler(QStringLiteral("Die Saison %1 gibt es nicht.").arg(TSaisonListe::Text(d.Saison.trimmed(), d.SaisonJahr)));
    if (d.EkPreis < 0 || d.VkPreis < 0) return fehler(QStringLiteral("Preise dürfen nicht negativ sein."));
    if (IstSammelartikel(d.Pruefschaerfe)) {
        if (d.Wgs.trimmed().isEmpty())
            return fehler(QStringLiteral("Ein Sammelartikel braucht eine Warengruppe."));
        // The price is checked after rounding to cents: 0.004 becomes qRound64(0.4) = 0 and is
        // refused.
        if (qRound64(d.VkPreis * 100) <= 0)
            return fehler(QStringLiteral("Ein Sammelartikel braucht einen Verkaufspreis über 0."));
    }
    return true;
}

// A number taken outside the computers' number ranges (under a template)
// moves a range that holds it past it, so that the range never hands it out again.
void TZEV_ArtikelBuchen::NummernkreiseNachziehen(const QString& format, const QString& artNr) {
    // A number from which the format yields no running number moves no range.
    const std::optional<qint64> n = TArtnrVergabe::LaufendeNummer(FFormate.value(format), artNr);
    if (!n) return;
    // A format's ranges are read once and then kept in FKreise.
    if (!FKreise.contains(format)) FKreise.insert(format, TArtFmtMani::Nummernkreise(format));
    for (TArtNrKreis& k : FKreise[format]) {
        // Skips ranges that do not hold the number or whose next number is already past it.
        if (*n < k.Von || *n > k.Bis || k.Naechste > *n) continue;
        // Ranges only grow: the stored one may have moved on meanwhile.
        if (const std::optional<TArtNrKreis> aktuell = TArtFmtMani::Nummernkreis(k.Rnr, k.Kennung)) k = *aktuell;
        if (k.Naechste > *n) continue;
        // Example: range 1000 to 1999 with next 1200 and number 1500 gets next 1501, which is
        // written at once.
        k.Naechste = *n + 1;
        TArtFmtMani::NummernkreisSchreiben(k);
    }
}

bool TZEV_ArtikelBuchen::Buchen(const TArtikelBuchDaten& d, TIntTrio* produktId) {
    // Meldungen holds only the messages of this call.
    FMeldungen.clear();
    try {
        if (!Pruefe(d)) return false;
        const QString waehrung = d.Waehrung.trimmed().isEmpty() ? TQLNProgramm::GetWaehrung() : Gross(d.Waehrung);
        // The price is rounded to cents: 19.999 becomes qRound64(1999.9) = 2000, which gives
        // 20.00. The same value serves the duplicate check and both writes.
        const double svkCent = qRound64(d.VkPreis * 100) / 100.0;
        QLNBuchung b(1, COperation);
        // The Tps56file key is system, group, currency and price, so a second collective article
        // with the same four is refused.
        if (IstSammelartikel(d.Pruefschaerfe)) {
            // One collective article per goods group, price and currency.
            F->Ps56.ClearBuffer();
            F->Ps56.SetIndex(F->Ps56.IndexPrimaer);
            F->Ps56.Wgs.SetWert(d.Wgs.trimmed());
            F->Ps56.Wgn.SetWert(d.Wgn.trimmed());
            F->Ps56.Waehrung.SetWert(waehrung);
            F->Ps56.Svk.SetWert(svkCent);
            if (F->Ps56.Get_eq()) {
                FMeldungen << QStringLiteral("Für die Warengruppe %1 gibt es zum Preis %2 %3 schon einen Sammelartikel.")
                                  .arg(d.Wgn.trimmed(), QString::number(svkCent, 'f', 2), waehrung);
                return false;
            }
        }
        // The new product id is taken from the posting and goes into both records.
        const TIntTrio id = TIntTrioText::AusBuchung(b);
        F->Aa.ClearBuffer();
        F->Aa.ArtNr.SetWert(d.ArtNr);
        // The designation is cut to its first 40 characters.
        F->Aa.Bezeichnung.SetWert(d.Bezeichnung.left(40));
        F->Aa.ArtNrFormat.SetWert(Gross(d.ArtNrFormat));
        F->Aa.Wgs.SetWert(d.Wgs.trimmed());
        F->Aa.Wgn.SetWert(d.Wgn.trimmed());
        F->Aa.Art.SetWert(d.Art);
        F->Aa.Pruefschaerfe.SetWert(d.Pruefschaerfe);
        F->Aa.Waehrung.SetWert(waehrung);
        F->Aa.MwSt.SetWert(Gross(d.MwSt));
        F->Aa.Saison.SetWert(Gross(d.Saison));
        F->Aa.SaisonJahr.SetWert(d.SaisonJahr);
        F->Aa.EkPreis.SetWert(qRound64(d.EkPreis * 100) / 100.0);
        F->Aa.VkPreis.SetWert(svkCent);
        F->Aa.ProduktId.SetWert(id);
        F->Aa.Write(wrdonInsert);
        if (IstSammelartikel(d.Pruefschaerfe)) {
            F->Ps56.ClearBuffer();
            F->Ps56.Wgs.SetWert(d.Wgs.trimmed());
            F->Ps56.Wgn.SetWert(d.Wgn.trimmed());
            F->Ps56.Waehrung.SetWert(waehrung);
            F->Ps56.Svk.SetWert(svkCent);
            F->Ps56.ProduktId.SetWert(id);
            F->Ps56.Write(wrdonInsert);
        }
        // Ranges move only when a format is given.
        if (!d.ArtNrFormat.trimmed().isEmpty()) NummernkreiseNachziehen(Gross(d.ArtNrFormat), d.ArtNr);
        b.Ende(COperation);
        // Writes the id only when the caller passed a pointer.
        if (produktId) *produktId = id;
        return true;
    } catch (const std::exception& e) {
        // The posting has rolled back: nothing of the article is written.
        FMeldungen << QString::fromUtf8(e.what());
        return false;
    }
}
