// Prices of the service articles per processing method: the rows of a method,
// the next running number and the posting of changed rows.

#include "WerkstattTestHilfe.h"
#include "host/Exception.h"
#include "workshop/TBePrPreise.h"

namespace {
// Two methods and three service articles (Rückennummer, Wappen, Name) are set up, plus one normal
// article, Sneaker, passed with 0.
class Preise : public WerkstattTest {
protected:
    void SetUp() override {
        WerkstattTest::SetUp();
        flock = Verfahren(QStringLiteral("Beflockung"));
        stick = Verfahren(QStringLiteral("Stickerei"));
        nummer = Dienstartikel(900101, QStringLiteral("Rückennummer"));
        wappen = Dienstartikel(900102, QStringLiteral("Wappen"));
        name = Dienstartikel(900103, QStringLiteral("Name"));
        Dienstartikel(4711, QStringLiteral("Sneaker"), 0);
    }
    // Articles and the BAVA file are read again on each call, so prices stored since the last call
    // appear in the rows.
    QList<TBePrZeile> Lade(const TIntTrio& verfahren) {
        p.LeseArtikel();
        p.LeseBAVAFile();
        return p.Zeilen(verfahren);
    }
    // Returns the row of an article by reference so a test can edit it, and throws if the article
    // has no row.
    static TBePrZeile& Von(QList<TBePrZeile>& z, const TIntTrio& artikel) {
        for (TBePrZeile& r : z)
            if (r.Artikel == artikel) return r;
        throw std::runtime_error("keine Zeile");
    }
    TBePrPreise p;
    TIntTrio flock, stick, nummer, wappen, name;
};
}  // namespace

// The rows list all three service articles for the method. Only Wappen has a price stored for
// flock, so only it is checked, with number 1 and price 8.9; the stick price of Rückennummer does
// not count.
TEST_F(Preise, RowsListTheServiceArticlesWithTheMethodsStoredPricesChecked) {
    Preis(flock, 1, wappen, 8.9);
    Preis(stick, 1, nummer, 3.0);
    const QList<TBePrZeile> z = Lade(flock);
    ASSERT_EQ(z.size(), 3);  // the normal article is no service article
    EXPECT_EQ(z[0].Artikel, nummer);
    EXPECT_FALSE(z[0].Gecheckt);
    EXPECT_EQ(z[0].Lfnr, 0);
    EXPECT_EQ(z[1].Artikel, wappen);
    EXPECT_TRUE(z[1].Gecheckt);
    EXPECT_EQ(z[1].Lfnr, 1);
    EXPECT_DOUBLE_EQ(z[1].IstVK, 8.9);
    EXPECT_FALSE(z[2].Gecheckt);
}

// LFNR is the method's largest stored number plus 1, or 1 if none is stored: flock holds 1, 2 and
// 5, giving 6, and stick holds 9, giving 10. Number 5 counts even though its article is no service
// article any more.
TEST_F(Preise, NextRunningNumberFollowsTheLargestStoredOfTheMethod) {
    Lade(flock);
    EXPECT_EQ(p.LFNR(), 1);  // none stored
    Preis(flock, 1, nummer, 1);
    Preis(flock, 2, wappen, 2);
    // an article that is no service article any more still holds its number
    Preis(flock, 5, Dienstartikel(900200, QStringLiteral("Alt"), 0), 5);
    Preis(stick, 9, name, 9);
    Lade(flock);
    EXPECT_EQ(p.LFNR(), 6);
    Lade(stick);
    EXPECT_EQ(p.LFNR(), 10);
}

// Traced: 4.999 is rounded and stored as 5.0 under number 1; the unchecked Wappen loses number 4;
// the new Name gets 4+1 = 5. Buchen returns false here, unlike in the in-use case.
TEST_F(Preise, PostingInsertsUpdatesAndDeletesOnlyChangedRows) {
    Preis(flock, 1, nummer, 4.5);
    Preis(flock, 4, wappen, 8.9);
    QList<TBePrZeile> z = Lade(flock);
    Von(z, nummer).IstVK = 4.999;  // changed price, stored rounded to cents under its number
    Von(z, nummer).Geaendert = true;
    Von(z, wappen).Gecheckt = false;  // taken back
    Von(z, wappen).Geaendert = true;
    Von(z, name).Gecheckt = true;
    Von(z, name).IstVK = 6;
    Von(z, name).Geaendert = true;
    EXPECT_FALSE(p.Buchen(z));
    const auto gespeichert = GespeichertePreise(flock);
    ASSERT_EQ(gespeichert.keys(), (QList<int>{1, 5}));
    EXPECT_DOUBLE_EQ(gespeichert[1].second, 5.0);
    EXPECT_EQ(gespeichert[5].first, name);
    EXPECT_DOUBLE_EQ(gespeichert[5].second, 6.0);
    EXPECT_EQ(Lade(flock).size(), 3);  // read again: the new price is a stored one
    EXPECT_TRUE(Von(z = Lade(flock), name).Gecheckt);
}

// Rückennummer was changed but is unchecked and never stored, so it is skipped. Wappen therefore
// gets number 1.
TEST_F(Preise, UncheckedNeverStoredRowsAreSkippedAndTakeNoNumber) {
    QList<TBePrZeile> z = Lade(flock);
    Von(z, nummer).Geaendert = true;  // checked and unchecked again
    Von(z, wappen).Gecheckt = true;
    Von(z, wappen).Geaendert = true;
    EXPECT_FALSE(p.Buchen(z));
    EXPECT_EQ(GespeichertePreise(flock).keys(), QList<int>{1});
}

// Both rows are unchecked. Number 1 is in use and stays, number 2 is deleted, and Buchen returns
// true.
TEST_F(Preise, APriceInUseStaysAndIsReported) {
    Preis(flock, 1, nummer, 4.5);
    Preis(flock, 2, wappen, 8.9);
    Verwendung(flock, 1);
    QList<TBePrZeile> z = Lade(flock);
    for (TBePrZeile& r : z) {
        r.Gecheckt = false;
        r.Geaendert = true;
    }
    EXPECT_TRUE(p.Buchen(z));
    EXPECT_EQ(GespeichertePreise(flock).keys(), QList<int>{1});
}

// Valid prices run from 0 to 9999999.99. One price out of range makes Buchen throw, and the valid
// row is not written either.
TEST_F(Preise, PricesOutsideTheRangeAreRefusedAndNothingIsWritten) {
    EXPECT_TRUE(TBePrPreise::PreisGueltig(0));
    EXPECT_TRUE(TBePrPreise::PreisGueltig(9999999.99));
    EXPECT_FALSE(TBePrPreise::PreisGueltig(10000000));
    EXPECT_FALSE(TBePrPreise::PreisGueltig(-0.01));
    QList<TBePrZeile> z = Lade(flock);
    Von(z, nummer).Gecheckt = Von(z, nummer).Geaendert = true;
    Von(z, nummer).IstVK = 3;
    Von(z, wappen).Gecheckt = Von(z, wappen).Geaendert = true;
    Von(z, wappen).IstVK = 10000000;
    EXPECT_THROW(p.Buchen(z), Exception);
    EXPECT_TRUE(GespeichertePreise(flock).isEmpty());
}

// LFNR was read as 1 before another price took number 1, so the posting stores Rückennummer under
// 2 instead.
TEST_F(Preise, APriceStoredElsewhereMeanwhileDoesNotCollide) {
    QList<TBePrZeile> z = Lade(flock);
    ASSERT_EQ(p.LFNR(), 1);
    Preis(flock, 1, wappen, 2);  // another workstation, after the list was read
    Von(z, nummer).Gecheckt = Von(z, nummer).Geaendert = true;
    Von(z, nummer).IstVK = 3;
    EXPECT_FALSE(p.Buchen(z));
    const auto gespeichert = GespeichertePreise(flock);
    ASSERT_EQ(gespeichert.keys(), (QList<int>{1, 2}));
    EXPECT_EQ(gespeichert[2].first, nummer);
}
