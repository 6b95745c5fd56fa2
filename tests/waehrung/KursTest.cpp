/*
 * Tests the exchange-rate table: TKursMani::InvertiereKurs on its own, and the Kurse fixture,
 * which drives TXKKursConfigurator through insert, update and delete postings of rows built by
 * Zeile. The fixture sets up three countries, four currencies and two seasons. It posts either
 * through TAllgTabProtokoll::Ausfuehren, which shows refusals and questions and returns the
 * outcome, or through BuchenTesten, which only runs the checks. Results are read back from the
 * rate file by Saetze, with dates relative to today, and from the table rows by Zeilen. Questions
 * and messages are answered in advance by TestMeldungen::Erwarte, before the call that raises
 * them.
 */
#include "WaehrungTestHilfe.h"
#include "host/Exception.h"
#include "host/db/TQLNDatenbank.h"
#include "host/managers/TKursMani.h"
#include "host/records/TStfile.h"
#include "host/records/Tksfile.h"
#include "host/ui/TAllgTabProtokoll.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TfrmAllgTab.h"
#include "host/ui/TfrmSaiSel.h"
#include "tables/TXKKursConfigurator.h"
#include "testkit/TestFenster.h"
#include "testkit/TestModal.h"

#include <QLineEdit>
#include <QTest>

using namespace WaehrungTest;

namespace {
// Builds a current rate with a fixed valid-from day number of 46000, which the inverse is expected
// to carry over unchanged.
TKursSatz Satz(const char* w, const char* f, int einheit, double kurs) {
    TKursSatz s;
    s.Waehrung = QString::fromLatin1(w);
    s.Kursart = Tksfile::CAktuell;
    s.Fremdwaehrung = QString::fromLatin1(f);
    s.Einheit = einheit;
    s.Kurs = kurs;
    s.AbDatum = 46000;
    return s;
}

// The records of the rate file as "EUR A 0 CHF 1 0.950000 -30" (date relative to the fixed today).
QStringList Saetze() {
    QStringList out;
    Tksfile ks;
    ks.OpenNew(-1);
    ks.ClearBuffer();
    // The rate is printed with six decimals so the rounding of inverses is visible. The date is
    // printed as a day offset, so expectations do not depend on the real date.
    for (bool ok = ks.Get_first(); ok; ok = ks.Get_next())
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(ks.Waehrung.GetWert(), ks.Kursart.GetWert())
                   .arg(ks.LaufendeNummer.GetWert())
                   .arg(ks.Fremdwaehrung.GetWert())
                   .arg(ks.Einheit.GetWert())
                   .arg(ks.Kurs.GetWert(), 0, 'f', 6)
                   .arg(int(ks.AbDatum.GetWert() - QLNDatum::Heute()));
    return out;
}

// Writes a season record. A year of 0 gives a season without a year, which the checks refuse for
// dispo rates.
void Saison(const QString& abk, int jahr) {
    TStfile st;
    st.OpenNew(-1);
    st.ClearBuffer();
    st.SaisAbk.SetWert(abk);
    st.Jahr.SetWert(jahr);
    st.Write(wrdonInsert);
}

class Kurse : public Konfig<TXKKursConfigurator> {
protected:
    void SetUp() override {
        Konfig::SetUp();
        Land("D", true, true);
        Land("CH", false, false);
        Land("USA", false, false);
        Waehrung("EUR", "Euro", "D");
        Waehrung("DEM", "Deutsche Mark", "D");  // a legacy currency of the euro zone
        Waehrung("CHF", "Schweizer Franken", "CH");
        Waehrung("USD", "US-Dollar", "USA");
        Saison("F", 2026);
        Saison("GJA", 0);
    }
    // Builds a row in column order: currency, rate type, running number, year, season, foreign
    // currency, unit, rate, valid-from. A code without a space is turned into its list text such
    // as "EUR - Euro"; a text with a space, or an empty one, is kept, so a test can pass a
    // prepared value.
    QStringList Zeile(const QString& w, const QString& art, const QString& fremd, const QString& einheit,
                      const QString& kurs, const QString& datum, const QString& jahr = {}, const QString& saison = {},
                      const QString& lfd = QStringLiteral("0")) {
        TWaehrungsListe l;
        l.Laden();
        const auto text = [&](const QString& c) { return c.contains(' ') || c.isEmpty() ? c : TXKKursConfigurator::WaehrungsText(c, l); };
        return {text(w), art, lfd, jahr, saison, text(fremd), einheit, kurs, datum};
    }
    // Posts through the window's protocol, which returns false on a refusal and shows its message,
    // as the failing-inverse test shows.
    bool Neu(const QStringList& z) { return TAllgTabProtokoll::Ausfuehren(*k, wrdonInsert, {}, z); }
    // Posts a current rate from EUR, with the valid-from given as a day offset through Tag.
    bool Aktuell(const char* fremd, const char* kurs, int tag, const char* einheit = "1") {
        return Neu(Zeile("EUR", "Aktueller Kurs", fremd, einheit, kurs, Tag(tag)));
    }
};
}  // namespace

TEST(KursMani, InverseRateTakesAUnitThatKeepsItsSixDecimalsMeaningful) {
    const auto inv = [](double kurs, int einheit) { return TKursMani::InvertiereKurs(Satz("EUR", "CZK", einheit, kurs)); };
    // 1 / 0.0000123 = 81300.813008. The inverse is large, so the unit stays 1.
    TKursSatz i = inv(0.0000123, 1);
    EXPECT_EQ(i.Einheit, 1);
    EXPECT_DOUBLE_EQ(i.Kurs, 81300.813008);
    EXPECT_EQ(i.Waehrung, "CZK");
    EXPECT_EQ(i.Fremdwaehrung, "EUR");
    EXPECT_EQ(i.AbDatum, 46000);
    // 1/200 = 0.005 is below 0.01, so the unit becomes 10 and the rate 10/200 = 0.05.
    i = inv(200, 1);
    EXPECT_EQ(i.Einheit, 10);
    EXPECT_DOUBLE_EQ(i.Kurs, 0.05);
    // each step of the unit rule, and the unit of the rate itself
    EXPECT_EQ(inv(1500, 1).Einheit, 100);
    // 1/1500 = 0.000667 needs two tenfold steps to reach 0.0667, giving unit 100 and rate
    // 0.066667. Likewise 20000 needs three steps, giving unit 1000.
    EXPECT_DOUBLE_EQ(inv(1500, 1).Kurs, 0.066667);
    EXPECT_EQ(inv(20000, 1).Einheit, 1000);
    EXPECT_EQ(inv(150000, 1).Einheit, 10000);
    // 150000 needs four steps: 10000/150000 = 0.066667.
    EXPECT_DOUBLE_EQ(inv(150000, 1).Kurs, 0.066667);
    EXPECT_EQ(inv(100, 1).Einheit, 1);  // x = 0.01 is not below 0.01
    // The rate 2435 is per 100, so 24.35 per 1, and 1/24.35 = 0.041068 at unit 1.
    EXPECT_DOUBLE_EQ(inv(2435, 100).Kurs, 0.041068);
    // A rate of 0 has no inverse, and inverting it throws.
    EXPECT_THROW(inv(0, 1), Exception);
}

TEST_F(Kurse, NewCurrentRateGetsItsInverseAndPushesTheOldOnesIntoNumberedHistory) {
    ASSERT_TRUE(Aktuell("CHF", "0,95", -30));
    // 0.95 CHF per euro gives the inverse 1/0.95 = 1.052632 EUR per franc. Both records are
    // current (A) with running number 0.
    EXPECT_EQ(Saetze(), (QStringList{"CHF A 0 EUR 1 1.052632 -30", "EUR A 0 CHF 1 0.950000 -30"}));
    // Each later current rate sends the previous pair to history (H) under the next free number.
    // The pair from -30 gets 0 and the pair from -1 gets 1; the new inverse is 1/0.93 = 1.075269.
    ASSERT_TRUE(Aktuell("CHF", "0,94", -1));
    ASSERT_TRUE(Aktuell("CHF", "0,93", 0));
    EXPECT_EQ(Saetze(), (QStringList{"CHF A 0 EUR 1 1.075269 0", "CHF H 0 EUR 1 1.052632 -30",
                                     "CHF H 1 EUR 1 1.063830 -1", "EUR A 0 CHF 1 0.930000 0",
                                     "EUR H 0 CHF 1 0.950000 -30", "EUR H 1 CHF 1 0.940000 -1"}));
    // The table rows come in the same order as Saetze, so row 3 is the current EUR rate and row 5
    // the EUR history record numbered 1.
    const QList<QStringList> z = Zeilen();
    ASSERT_EQ(z.size(), 6);
    EXPECT_EQ(z[3], (QStringList{"EUR - Euro", "Aktueller Kurs", "0", "", "", "CHF - Schweizer Franken", "1",
                                 "0,930000", Tag(0)}));
    EXPECT_EQ(z[5][1], "Historie");
    EXPECT_EQ(z[5][2], "1");
}

TEST_F(Kurse, ARateOlderThanTheCurrentOneGoesToHistoryOnlyWhenTheUserSaysYes) {
    ASSERT_TRUE(Aktuell("CHF", "0,94", -1));
    // The current pair from day -1 that must survive a refused older rate.
    const QStringList vorher = Saetze();
    // asked before the posting; "No" keeps the form open and writes nothing
    TestMeldungen::Erwarte("in die Historie gebucht", mrNein);
    EXPECT_FALSE(Aktuell("CHF", "0,95", -10));
    EXPECT_EQ(Saetze(), vorher);
    TestMeldungen::Erwarte("in die Historie gebucht", mrJa);
    // With yes, the rate from day -10, older than the current one from day -1, is written straight
    // into history.
    EXPECT_TRUE(Aktuell("CHF", "0,95", -10));
    // the current rates stay; the older rate and its inverse go to history
    EXPECT_EQ(Saetze(), (QStringList{"CHF A 0 EUR 1 1.063830 -1", "CHF H 0 EUR 1 1.052632 -10",
                                     "EUR A 0 CHF 1 0.940000 -1", "EUR H 0 CHF 1 0.950000 -10"}));
}

TEST_F(Kurse, PlausibilityAsksWhenTheRateMovesMoreThanAQuarterInEitherDirection) {
    // The stored rate is 1 USD per euro, ten days ago.
    ASSERT_TRUE(Aktuell("USD", "1", -10));
    // Only the checks run, so every call is compared with the same stored rate of 1.
    const auto pruefe = [&](const char* kurs, const char* einheit = "1") {
        return k->BuchenTesten(wrdonInsert, {}, Zeile("EUR", "Aktueller Kurs", "USD", einheit, kurs, Tag(0)));
    };
    EXPECT_TRUE(pruefe("1,3"));   // old 76.9 % of new
    EXPECT_TRUE(pruefe("0,81"));  // 123.5 %
    TestMeldungen::Erwarte("mehr als 25 %", mrNein);
    EXPECT_FALSE(pruefe("1,34"));  // 74.6 %
    TestMeldungen::Erwarte("mehr als 25 %", mrNein);
    EXPECT_FALSE(pruefe("0,79"));  // 126.6 %
    TestMeldungen::Erwarte("mehr als 25 %", mrJa);
    EXPECT_TRUE(pruefe("0,79"));
    // per unit: 12 per 10 is 1.2 per 1
    EXPECT_TRUE(pruefe("12", "10"));
    TestMeldungen::Erwarte("mehr als 25 %", mrNein);
    // 1.4 per 10 is 0.14 per 1; the old rate of 1 is about 714 % of it.
    EXPECT_FALSE(pruefe("1,4", "10"));
    // The comparison is with the latest rate valid on the new date: before the
    // current rate, the older history rate 2.0 counts.
    TKursSatz h = Satz("EUR", "USD", 1, 2.0);
    h.Kursart = Tksfile::CHistorie;
    h.AbDatum = QLNDatum::Heute() - 20;
    Tksfile ks;
    ks.OpenNew(-1);
    // Inserted straight into the file, outside the checks, dated day -20 and so before the current
    // rate from day -10.
    TKursMani::Einfuegen(ks, h);
    TestMeldungen::Erwarte("mehr als 25 %", mrNein);
    // On day -15 the history rate 2.0 is the latest valid one; against a new rate of 1 it is 200
    // %, so the question comes.
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, Zeile("EUR", "Aktueller Kurs", "USD", "1", "1", Tag(-15))));
    // older than the current rate: asked before anything is posted
    TestMeldungen::Erwarte("in die Historie gebucht", mrJa);
    // 1.9 is within a quarter of 2.0 (2.0 is 105.3 % of it), so only the history question remains,
    // answered yes.
    EXPECT_TRUE(k->BuchenTesten(wrdonInsert, {}, Zeile("EUR", "Aktueller Kurs", "USD", "1", "1,9", Tag(-15))));
}

TEST_F(Kurse, ValidFromMayBeTomorrowButNotLater) {
    // A valid-from of tomorrow is accepted.
    EXPECT_TRUE(k->BuchenTesten(wrdonInsert, {}, Zeile("EUR", "Aktueller Kurs", "CHF", "1", "0,94", Tag(1))));
    TestMeldungen::Erwarte("höchstens einen Tag in der Zukunft");
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, Zeile("EUR", "Aktueller Kurs", "CHF", "1", "0,94", Tag(2))));
    TestMeldungen::Erwarte("Ab-Datum für den Kurs");
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, Zeile("EUR", "Aktueller Kurs", "CHF", "1", "0,94", "")));
    // Only BuchenTesten ran, so nothing was written.
    EXPECT_TRUE(Saetze().isEmpty());
}

TEST_F(Kurse, ChecksRefuseInTheirOrderWithTheCatalogueTexts) {
    // Expects the refusal message for one row; the stream part names the expected text if the
    // posting passes.
    const auto nein = [&](const QString& text, const QStringList& z) {
        TestMeldungen::Erwarte(text);
        EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, z)) << text.toStdString();
    };
    // The raw code is refused; only the list text is accepted.
    nein("Ausgangswährung aus der Liste", Zeile("EUR", "Aktueller Kurs", "CHF", "1", "1", Tag(0)).replaceInStrings("EUR - Euro", "EUR"));
    nein("Kursart aus", Zeile("EUR", "", "CHF", "1", "1", Tag(0)));
    nein("\"Euro Umrechnungskurs\" sind fest vorgegeben", Zeile("EUR", "Euro Umrechnungskurs", "CHF", "1", "1", Tag(0)));
    nein("\"Historie\" können nicht angelegt", Zeile("EUR", "Historie", "CHF", "1", "1", Tag(0)));
    // Settlement rates for 2024 and 2030 are refused and 2029 is accepted, so the allowed years
    // lie between these two.
    nein("zwischen dem Vorjahr", Zeile("EUR", "Verrechnungskurs", "CHF", "1", "1", Tag(0), "2024"));
    nein("zwischen dem Vorjahr", Zeile("EUR", "Verrechnungskurs", "CHF", "1", "1", Tag(0), "2030"));
    EXPECT_TRUE(k->BuchenTesten(wrdonInsert, {}, Zeile("EUR", "Verrechnungskurs", "CHF", "1", "1", Tag(0), "2029")));
    // A dispo rate needs a season that exists and has a year: F 2025 does not exist, and GJA was
    // set up with year 0.
    nein("Bitte wählen Sie eine Saison", Zeile("EUR", "Dispokurs", "CHF", "1", "1", Tag(0)));
    nein("Saison ist nicht vorhanden", Zeile("EUR", "Dispokurs", "CHF", "1", "1", Tag(0), {}, "F 2025"));
    nein("\"GJA\" hat kein Jahr", Zeile("EUR", "Dispokurs", "CHF", "1", "1", Tag(0), {}, "GJA"));
    nein("Fremdwährung aus der Liste", Zeile("EUR", "Aktueller Kurs", "CHF", "1", "1", Tag(0)).replaceInStrings("CHF - Schweizer Franken", "CHF"));
    // The same currency on both sides is refused.
    nein("müssen verschieden sein", Zeile("CHF", "Aktueller Kurs", "CHF", "1", "1", Tag(0)));
    // A unit of 5 is none of the allowed steps.
    nein("1, 10, 100, 1000 oder 10000", Zeile("EUR", "Aktueller Kurs", "CHF", "5", "1", Tag(0)));
    // Zero, negative and empty rates all get the same message.
    nein("größer als 0", Zeile("EUR", "Aktueller Kurs", "CHF", "1", "0", Tag(0)));
    nein("größer als 0", Zeile("EUR", "Aktueller Kurs", "CHF", "1", "-1", Tag(0)));
    nein("größer als 0", Zeile("EUR", "Aktueller Kurs", "CHF", "1", "", Tag(0)));
}

TEST_F(Kurse, DispoRateTakesTheSeasonsYearAndIsOncePerSeason) {
    // The year 1999 given here is replaced by the season's year, and the lower-case season is
    // matched to F 2026.
    ASSERT_TRUE(Neu(Zeile("EUR", "Dispokurs", "USD", "1", "1,1", Tag(0), "1999", "f 2026")));
    EXPECT_EQ(Saetze(), (QStringList{"EUR D 0 USD 1 1.100000 0"}));  // no inverse for dispo rates
    Tksfile ks;
    ks.OpenNew(-1);
    ks.ClearBuffer();
    ASSERT_TRUE(ks.Get_first());
    EXPECT_EQ(ks.Jahr.GetWert(), 2026);
    EXPECT_EQ(ks.Saison.GetWert(), "F");
    // Columns 3 and 4 of the row are year and season.
    EXPECT_EQ(Zeilen().value(0).mid(3, 2), (QStringList{"2026", "F 2026"}));
    TestMeldungen::Erwarte("bereits einen Dispokurs");
    // Dispo rates are one per season.
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, Zeile("EUR", "Dispokurs", "USD", "1", "1,1", Tag(0), {}, "F 2026")));
    // A settlement rate keeps its year and has no season.
    ASSERT_TRUE(Neu(Zeile("EUR", "Verrechnungskurs", "USD", "1", "1,1", Tag(0), "2027", "F 2026")));
    // The settlement rate keeps the year 2027, and its season column stays empty.
    EXPECT_EQ(Zeilen().value(1).mid(3, 2), (QStringList{"2027", ""}));
}

TEST_F(Kurse, ASecondSettlementRateOfTheYearIsRefusedInGerman) {
    ASSERT_TRUE(Neu(Zeile("EUR", "Verrechnungskurs", "USD", "1", "1,1", Tag(0), "2027")));
    // The message names the entry by the list texts of currency and rate type.
    TestMeldungen::Erwarte("In der Tabelle Wechselkurse gibt es bereits einen Eintrag mit Ausgangswährung „EUR - Euro“, "
                           "Kursart „Verrechnungskurs“");
    EXPECT_FALSE(Neu(Zeile("EUR", "Verrechnungskurs", "USD", "1", "1,2", Tag(0), "2027")));
    EXPECT_EQ(Saetze(), (QStringList{"EUR V 0 USD 1 1.100000 0"}));
    // a new current rate of a pair that has one replaces it: no refusal
    ASSERT_TRUE(Aktuell("USD", "1,1", -5));
    EXPECT_TRUE(Aktuell("USD", "1,12", 0));
    // There are two current records, the new rate and its inverse; the old pair went to history
    // without a refusal.
    EXPECT_EQ(Saetze().filter(" A ").size(), 2);
}

TEST_F(Kurse, SavingACurrentRateUnchangedLeavesItsInverseAsStored) {
    Waehrung("CZK", "Tschechische Krone", "CZ");
    ASSERT_TRUE(Aktuell("CZK", "24,35", -5));
    const QStringList vorher = Saetze();
    ASSERT_TRUE(vorher.contains("EUR A 0 CZK 1 24.350000 -5"));
    QStringList invers;  // 0.041068 CZK per euro: inverted back it is 24.349859
    for (const QStringList& z : Zeilen())
        if (z[0].startsWith("CZK")) invers = z;
    // Saving the inverse row unchanged must not recompute the euro rate from 0.041068, which would
    // give 24.349859.
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, invers, invers));
    EXPECT_EQ(Saetze(), vorher);
    // a new date alone goes to both, each keeping its rate
    QStringList neu = invers;
    neu[k->FFieldIndAbDatum] = Tag(0);
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, invers, neu));
    // Both records move to today, and each keeps the rate it had.
    EXPECT_EQ(Saetze(), (QStringList{"CZK A 0 EUR 1 0.041068 0", "EUR A 0 CZK 1 24.350000 0"}));
}

TEST_F(Kurse, ChangeAndDeleteOfACurrentRateCarryTheInverseAlong) {
    ASSERT_TRUE(Aktuell("USD", "1,1", -5));
    const QStringList alt = Zeilen().value(0);
    QStringList neu = alt;
    // 11.5 per 10 is 1.15 per 1, so the inverse becomes 1/1.15 = 0.869565 at unit 1, and both
    // records take the new date.
    neu[k->FFieldIndEinheit] = "10";
    neu[k->FFieldIndKurs] = "11,5";
    neu[k->FFieldIndAbDatum] = Tag(0);
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, alt, neu));
    EXPECT_EQ(Saetze(), (QStringList{"EUR A 0 USD 10 11.500000 0", "USD A 0 EUR 1 0.869565 0"}));
    // Deleting the euro rate removes its inverse as well.
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonDelete, Zeilen().value(0), Zeilen().value(0)));
    EXPECT_TRUE(Saetze().isEmpty());
}

TEST_F(Kurse, AHistoryRecordIsChangedOrDeletedByItsNumberAfterAQuestion) {
    ASSERT_TRUE(Aktuell("CHF", "0,95", -30));
    ASSERT_TRUE(Aktuell("CHF", "0,94", -20));
    ASSERT_TRUE(Aktuell("CHF", "0,93", -10));
    QStringList hist1;
    for (const QStringList& z : Zeilen())
        if (z[0].startsWith("EUR") && z[1] == "Historie" && z[2] == "1") hist1 = z;
    ASSERT_FALSE(hist1.isEmpty());
    // Deleting a history record asks first; no leaves it in place.
    TestMeldungen::Erwarte("gehört zur Historie", mrNein);
    EXPECT_FALSE(k->BuchenTesten(wrdonDelete, hist1, hist1));
    TestMeldungen::Erwarte("gehört zur Historie", mrJa);
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonDelete, hist1, hist1));
    // Only the EUR history record numbered 1 goes. Its CHF counterpart stays, so five of the six
    // records remain.
    EXPECT_FALSE(Saetze().contains("EUR H 1 CHF 1 0.940000 -20"));
    EXPECT_TRUE(Saetze().contains("EUR H 0 CHF 1 0.950000 -30"));
    EXPECT_EQ(Saetze().size(), 5);
}

TEST_F(Kurse, AChangedHistoryRecordKeepsItsNumberAndLeavesTheCurrentRatesAlone) {
    ASSERT_TRUE(Aktuell("CHF", "0,95", -30));
    ASSERT_TRUE(Aktuell("CHF", "0,94", -20));
    QStringList alt;
    for (const QStringList& z : Zeilen())
        if (z[0].startsWith("EUR") && z[1] == "Historie") alt = z;
    QStringList neu = alt;
    neu[k->FFieldIndKurs] = "0,951";
    TestMeldungen::Erwarte("gehört zur Historie", mrJa);
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, alt, neu));
    // Only the EUR history rate changes, to 0.951. Its inverse history record and both current
    // rates keep their values.
    EXPECT_EQ(Saetze(), (QStringList{"CHF A 0 EUR 1 1.063830 -20", "CHF H 0 EUR 1 1.052632 -30",
                                     "EUR A 0 CHF 1 0.940000 -20", "EUR H 0 CHF 1 0.951000 -30"}));
}

TEST_F(Kurse, ADispoRateIsFoundBySeasonOnChangeAndDelete) {
    ASSERT_TRUE(Neu(Zeile("EUR", "Dispokurs", "USD", "1", "1,1", Tag(0), {}, "F 2026")));
    QStringList neu = Zeilen().value(0);
    neu[k->FFieldIndKurs] = "1,2";
    // The update finds the dispo record by its season and changes only the rate.
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, Zeilen().value(0), neu));
    EXPECT_EQ(Saetze(), (QStringList{"EUR D 0 USD 1 1.200000 0"}));
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonDelete, Zeilen().value(0), Zeilen().value(0)));
    EXPECT_TRUE(Saetze().isEmpty());
}

TEST_F(Kurse, APostingThatFailsAtTheInverseLeavesTheDatabaseAsBefore) {
    ASSERT_TRUE(Aktuell("USD", "1,1", -10));
    const QStringList vorher = Saetze();
    // the database refuses the new inverse rate: written are by then the new
    // rate and the history of the old one
    TQLNDatenbank::Verbindung().Exec(
        "CREATE TRIGGER kein_usd BEFORE INSERT ON ks WHEN NEW.waehrung = 'USD' AND NEW.kursart = 'A' "
        "BEGIN SELECT RAISE(ABORT, 'Kurs abgelehnt'); END");
    const QStringList z = Zeile("EUR", "Aktueller Kurs", "USD", "1", "1,12", Tag(0));
    // The checks pass; only writing the inverse fails.
    ASSERT_TRUE(k->BuchenTesten(wrdonInsert, {}, z));
    // Buchen lets the database error through as an exception, and the rate file is back as before,
    // the old rate's history record included.
    EXPECT_THROW(k->Buchen(wrdonInsert, {}, z), std::exception);
    EXPECT_EQ(Saetze(), vorher);
    // through the window's protocol: reported, no success
    TestMeldungen::Erwarte("Kurs abgelehnt");
    EXPECT_FALSE(Neu(z));
    EXPECT_EQ(Saetze(), vorher);
}

TEST_F(Kurse, ListsOfferTheRateTypesUnitsAndNoEuroZoneCurrencyButTheEuroAsSource) {
    QStringList l;
    // The source list has EUR but not the legacy DEM; the foreign list has neither.
    k->FillWertevorrat(k->FFieldIndWaehrung, l);
    EXPECT_EQ(l, (QStringList{"CHF - Schweizer Franken", "EUR - Euro", "USD - US-Dollar"}));
    k->FillWertevorrat(k->FFieldIndFremdwaehrung, l);
    EXPECT_EQ(l, (QStringList{"CHF - Schweizer Franken", "USD - US-Dollar"}));
    k->FillWertevorrat(k->FFieldIndKursart, l);
    EXPECT_EQ(l, (QStringList{"Aktueller Kurs", "Dispokurs", "Historie", "Verrechnungskurs", "Euro Umrechnungskurs"}));
    k->FillWertevorrat(k->FFieldIndEinheit, l);
    EXPECT_EQ(l, (QStringList{"1", "10", "100", "1000", "10000"}));
    // Of the nine columns, only unit, rate and valid-from can be changed on an existing row.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(k->SwitchControlEnabled_4_Mode_Edit(i),
                  i == k->FFieldIndEinheit || i == k->FFieldIndKurs || i == k->FFieldIndAbDatum);
}

TEST_F(Kurse, ANewLineIsACurrentRateFromTheSystemCurrencyAndTheOverviewShowsEveryColumn) {
    QStringList neu;
    k->FillNewLine(neu);
    // A new line starts as a current rate from EUR with unit 1 and today's date.
    EXPECT_EQ(neu, (QStringList{"EUR - Euro", "Aktueller Kurs", "0", "", "", "", "1", "", Tag(0)}));
    ASSERT_TRUE(Aktuell("CHF", "0,95", -30));
    // The overview is inspected once it opens and is closed by returning Rejected.
    TestModal::Dann([](TQLNForm& f) {
        auto& ueb = static_cast<TfrmAllgTab&>(f);
        EXPECT_TRUE(TestFenster::Aktiviere(ueb));
        TVTQLNVRList& l = *ueb.Liste();
        int rechts = 0;
        for (int c = 0; c < l.Columns().size(); ++c)
            if (!l.isColumnHidden(c)) rechts = qMax(rechts, l.columnViewportPosition(c) + l.columnWidth(c));
        EXPECT_LE(rechts, l.viewport()->width() + 100);  // the last column stretches to the rest
        EXPECT_GE(l.columnViewportPosition(8), 0);
        EXPECT_LT(l.columnViewportPosition(8), l.viewport()->width());  // the date is in view
        return int(QDialog::Rejected);
    }, "TfrmAllgTab");
    // Execute opens the overview under the key KURSE and is expected to return true even though
    // the dialog was rejected.
    EXPECT_TRUE(k->Execute("KURSE"));
}

TEST_F(Kurse, TheSeasonPickerHandsBackTheChosenSeason) {
    TestModal::Dann([](TQLNForm& f) {
        auto& dlg = static_cast<TfrmSaiSel&>(f);
        EXPECT_TRUE(TestFenster::Aktiviere(dlg));
        // Two seasons exist from SetUp: F 2026 and GJA.
        EXPECT_EQ(dlg.Liste()->Rows().Count(), 2);
        // Typing 2026 and pressing Return picks F 2026, which is handed back in wert.
        QTest::keyClicks(dlg.Suche(), "2026");
        QTest::keyClick(dlg.Suche(), Qt::Key_Return);
        return f.result();
    }, "TfrmSaiSel");
    QString wert;
    EXPECT_TRUE(k->StarteWerteauswahl(k->FFieldIndSaison, wert));
    EXPECT_EQ(wert, "F 2026");
    TestModal::Dann([](TQLNForm& f) {
        // Escape cancels, so the call returns false and wert keeps its earlier value.
        QTest::keyClick(&f, Qt::Key_Escape);
        return f.result();
    }, "TfrmSaiSel");
    EXPECT_FALSE(k->StarteWerteauswahl(k->FFieldIndSaison, wert));
    EXPECT_EQ(wert, "F 2026");
}
