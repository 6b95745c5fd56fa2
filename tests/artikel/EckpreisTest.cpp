// Price-point levels: the rows of the window as bounds are added, changed and
// deleted, and the levels as they are posted, refused and deleted, with the
// clock fixed on 15 June 2026.

#include "articles/TXKEckpreisLogik.h"
#include "common/QLNDatum.h"
#include "host/Exception.h"
#include "host/records/Tepkfile.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"

#include <gtest/gtest.h>

namespace {
// Installed as the clock in the fixture, so "today" is the same day as CHeute in every level test.
QDateTime FesteUhr() { return QDateTime(QDate(2026, 6, 15), QTime(12, 0)); }
const QDate CHeute(2026, 6, 15);

// Renders each row as Von-Bis:Eckpreis, separated by spaces, so a whole list compares as one
// string.
QString Text(const TXKEckpreisListe& l) {
    QStringList teile;
    for (const TEckpreisZeile& z : l.Zeilen)
        teile << QStringLiteral("%1-%2:%3").arg(z.Von).arg(z.Bis).arg(z.Eckpreis);
    return teile.join(QLatin1Char(' '));
}

// Number of the last message shown, or 0 if none was shown.
int LetzteNummer() { return TestMeldungen::Gezeigt().isEmpty() ? 0 : TestMeldungen::Gezeigt().last().Nummer; }

TEST(EckpreisZeilen, BoundsGoInOrderAndTheFollowingRowStartsAtTheNewBound) {
    TXKEckpreisListe l;
    double bis = 0, eck = 0;
    // Returns the index of the new row. The bound 10 with price point 9 gives row 0 covering 0-10,
    // and the optional outputs propose the same step again: 20 and 19.
    EXPECT_EQ(l.Einfuegen(10, 9, &bis, &eck), 0);
    EXPECT_DOUBLE_EQ(bis, 20);  // the next entry is prefilled with the same step
    EXPECT_DOUBLE_EQ(eck, 19);
    // A bound above the last one appends row 1, spanning 10-30.
    EXPECT_EQ(l.Einfuegen(30, 29), 1);
    EXPECT_EQ(Text(l), QStringLiteral("0-10:9 10-30:29"));
    // A bound between existing ones splits 10-30 at 20. The new row takes index 1, and the old row
    // now starts at 20.
    EXPECT_EQ(l.Einfuegen(20, 19), 1);
    EXPECT_EQ(Text(l), QStringLiteral("0-10:9 10-20:19 20-30:29"));
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
}

TEST(EckpreisZeilen, RefusedEntriesChangeNothing) {
    TXKEckpreisListe l;
    l.Einfuegen(10, 9);
    l.Einfuegen(20, 15);
    const QString vorher = Text(l);
    EXPECT_EQ(l.Einfuegen(20, 18), -1);  // the same bound again
    EXPECT_EQ(LetzteNummer(), 1034);
    EXPECT_EQ(l.Einfuegen(20.004, 18), -1);  // equal in cents
    EXPECT_EQ(LetzteNummer(), 1034);
    // A bound of 0 and a negative price point share message 1033.
    EXPECT_EQ(l.Einfuegen(0, 5), -1);
    EXPECT_EQ(LetzteNummer(), 1033);
    EXPECT_EQ(l.Einfuegen(40, -1), -1);
    EXPECT_EQ(LetzteNummer(), 1033);
    EXPECT_EQ(l.Einfuegen(30, 35), -1);  // outside 20-30
    EXPECT_EQ(LetzteNummer(), 1038);
    // No refused entry touched the rows.
    EXPECT_EQ(Text(l), vorher);
}

TEST(EckpreisZeilen, APricePointIsTestedAgainstItsInterval) {
    TXKEckpreisListe l;
    l.Einfuegen(10, 9);
    l.Einfuegen(20, 15);
    // Row 1 covers 10-20, so 12 is accepted. 25 is refused with the same message as an
    // out-of-interval insert, and the row keeps 12.
    EXPECT_TRUE(l.EckpreisAendern(1, 12));
    EXPECT_FALSE(l.EckpreisAendern(1, 25));
    EXPECT_EQ(LetzteNummer(), 1038);
    EXPECT_DOUBLE_EQ(l.Zeilen[1].Eckpreis, 12);
    // A price point of 0 asks first; the queued answer decides whether the change is refused or
    // made.
    TestMeldungen::Erwarte(QStringLiteral("nicht gerundet"), mrNein);
    EXPECT_FALSE(l.EckpreisAendern(1, 0));
    TestMeldungen::Erwarte(QStringLiteral("nicht gerundet"), mrJa);
    EXPECT_TRUE(l.EckpreisAendern(1, 0));
    EXPECT_DOUBLE_EQ(l.Zeilen[1].Eckpreis, 0);
}

TEST(EckpreisZeilen, SplittingAnIntervalRetestsTheFollowingRowsPricePoint) {
    TXKEckpreisListe l;
    l.Einfuegen(10, 9);
    l.Einfuegen(30, 15);  // fits 10-30, but not 20-30
    // Splitting at 20 would leave the existing price point 15 in a row covering 20-30, so the
    // insert is refused and both rows stay.
    EXPECT_EQ(l.Einfuegen(20, 19), -1);
    EXPECT_EQ(LetzteNummer(), 1038);
    EXPECT_EQ(Text(l), QStringLiteral("0-10:9 10-30:15"));
    EXPECT_EQ(l.Einfuegen(14, 12), 1);  // 15 still lies in 14-30
    EXPECT_EQ(Text(l), QStringLiteral("0-10:9 10-14:12 14-30:15"));
}

TEST(EckpreisZeilen, DeletingARowHandsItsLowerBoundOn) {
    TXKEckpreisListe l;
    // Laden takes pairs of bound and price point and builds the rows from 0 upward.
    l.Laden({{10, 9}, {20, 19}, {30, 29}});
    // Removing 10-20 widens the next row down to 10; removing the first row then lets the
    // remaining one start at 0.
    l.Loeschen(1);
    EXPECT_EQ(Text(l), QStringLiteral("0-10:9 10-30:29"));
    l.Loeschen(0);
    EXPECT_EQ(Text(l), QStringLiteral("0-30:29"));
    l.Loeschen(5);  // no such row
    EXPECT_EQ(l.Zeilen.size(), 1);
}

class Eckpreislagen : public ::testing::Test {
protected:
    // The clock is fixed before the database opens. TearDown restores it with nullptr, so no later
    // test sees the fixed day.
    void SetUp() override {
        QLNDatum::SetzeUhr(&FesteUhr);
        TestDatenbank::Oeffne();
    }
    void TearDown() override { QLNDatum::SetzeUhr(nullptr); }
    // Counts the stored price-point rows across all levels, to show whether anything was left
    // behind.
    static qint64 Eckpreiszeilen() {
        Tepkfile f;
        f.Open(254, -1);
        return f.GetCount();
    }
    TZEV_EckPreisUmrechnMani mani;
};

TEST_F(Eckpreislagen, ALevelIsPostedWithItsPricePointsAndReadBackInOrder) {
    // With the last argument true, Testen checks a new level's currency and start date; it passes
    // while nothing is posted.
    ASSERT_TRUE(TXKEckpreisBuchung::Eckpreislage_Testen(mani, QStringLiteral("EUR"), CHeute, true));
    // The pairs are given out of order. They come back sorted by bound, and 10.004 is kept as
    // 10.0.
    const TIntPair id = TXKEckpreisBuchung::NeueLageBuchen(mani, QStringLiteral("EUR"), CHeute, {{30, 29.99}, {10.004, 9.99}});
    const QList<TZEV_EckpreislagenRec> lagen = mani.EckpreislagenGet();
    ASSERT_EQ(lagen.size(), 1);
    EXPECT_EQ(lagen[0].Ident, id);
    EXPECT_TRUE(TXKEckpreisBuchung::Bearbeitbar(lagen[0]));
    const QList<TEckpreisPaar> paare = mani.EckPreise_4_Ident(id, true);
    ASSERT_EQ(paare.size(), 2);
    EXPECT_DOUBLE_EQ(paare[0].Bis, 10.0);  // stored in cents
    EXPECT_DOUBLE_EQ(paare[1].Eckpreis, 29.99);

    // The same currency and day again; a day in the past.
    EXPECT_FALSE(TXKEckpreisBuchung::Eckpreislage_Testen(mani, QStringLiteral("EUR"), CHeute, true));
    EXPECT_EQ(LetzteNummer(), 1036);
    // Adding the level directly, without the check, throws instead of creating a duplicate.
    EXPECT_THROW(mani.EckPreisLageHinzufuegen(QStringLiteral("EUR"), CHeute), Exception);
    EXPECT_FALSE(TXKEckpreisBuchung::Eckpreislage_Testen(mani, QStringLiteral("CHF"), CHeute.addDays(-1), true));
    EXPECT_EQ(LetzteNummer(), 1035);
    // An empty currency is refused as well. With the last argument false, the existing EUR level
    // for today no longer counts against a new one.
    EXPECT_FALSE(TXKEckpreisBuchung::Eckpreislage_Testen(mani, QString(), CHeute, true));
    EXPECT_TRUE(TXKEckpreisBuchung::Eckpreislage_Testen(mani, QStringLiteral("EUR"), CHeute, false));
}

TEST_F(Eckpreislagen, ALevelDatedYesterdayCannotBeEdited) {
    // Stored with the day before the fixed clock's date.
    const TIntPair id = mani.EckPreisLageHinzufuegen(QStringLiteral("EUR"), CHeute.addDays(-1));
    TZEV_EckpreislagenRec lage{QStringLiteral("EUR"), CHeute.addDays(-1), id};
    // Bearbeitbar needs both a start date not before today and an Ident from the store.
    EXPECT_FALSE(TXKEckpreisBuchung::Bearbeitbar(lage));
    lage.AbDatum = CHeute;
    EXPECT_TRUE(TXKEckpreisBuchung::Bearbeitbar(lage));
    lage.Ident = {};
    EXPECT_FALSE(TXKEckpreisBuchung::Bearbeitbar(lage));  // not stored yet
}

TEST_F(Eckpreislagen, FaultyPricePointsLeaveNoLevelBehind) {
    // Equal bounds in cents, a bound of 0, a negative price point: the level and its rows are one posting.
    for (const QList<TEckpreisPaar>& paare : {QList<TEckpreisPaar>{{10, 9}, {10.001, 9}},
                                               QList<TEckpreisPaar>{{0, 0}}, QList<TEckpreisPaar>{{10, -1}}}) {
        // Each list throws, and afterwards neither a level nor a price-point row exists.
        EXPECT_THROW(TXKEckpreisBuchung::NeueLageBuchen(mani, QStringLiteral("EUR"), CHeute, paare), Exception);
        EXPECT_TRUE(mani.EckpreislagenGet().isEmpty());
        EXPECT_EQ(Eckpreiszeilen(), 0);
    }
    const TIntPair id = TXKEckpreisBuchung::NeueLageBuchen(mani, QStringLiteral("EUR"), CHeute, {{10, 9}, {20, 19}});
    // Two rows with bound 5 are refused on an existing level too.
    EXPECT_THROW(mani.EckPreiseSpeichern(id, {{5, 4}, {5, 3}}), Exception);
    EXPECT_EQ(mani.EckPreise_4_Ident(id, true).size(), 2);  // the old rows stay
    // An Ident the store does not hold is refused.
    EXPECT_THROW(mani.EckPreiseSpeichern({1, 999999}, {{5, 4}}), Exception);
}

TEST_F(Eckpreislagen, SavingReplacesAndDeletingTakesTheRowsAlong) {
    const TIntPair a = TXKEckpreisBuchung::NeueLageBuchen(mani, QStringLiteral("EUR"), CHeute, {{10, 9}, {20, 19}});
    const TIntPair b = TXKEckpreisBuchung::NeueLageBuchen(mani, QStringLiteral("CHF"), CHeute, {{50, 49}});
    // Saving replaces both rows of a with the single given pair.
    mani.EckPreiseSpeichern(a, {{15, 14.9}});
    ASSERT_EQ(mani.EckPreise_4_Ident(a, true).size(), 1);
    // The first delete finds EUR for today and returns true; the second finds nothing and returns
    // false.
    EXPECT_TRUE(mani.EckPreiseLoeschen(QStringLiteral("EUR"), CHeute));
    EXPECT_FALSE(mani.EckPreiseLoeschen(QStringLiteral("EUR"), CHeute));
    EXPECT_EQ(mani.EckpreislagenGet().size(), 1);
    // Only b's row remains: deleting a took its rows along, while the CHF level kept its own row.
    EXPECT_EQ(Eckpreiszeilen(), 1);
    EXPECT_EQ(mani.EckPreise_4_Ident(b, true).size(), 1);
}
}  // namespace
