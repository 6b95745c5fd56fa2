// Collective articles: the price grid, the next free number under a number
// template, the posting service's checks, and the bulk run on the demo
// installation (skips, a full goods group, abort and a second run).

#include "articles/TPS56Anlage.h"
#include "host/Exception.h"
#include "host/TParameter.h"
#include "host/managers/TArtnrVergabe.h"
#include "host/managers/TZEV_ArtikelBuchen.h"
#include "host/managers/TZEV_PS56Mani.h"
#include "host/records/TAAFile.h"
#include "host/records/Tps56file.h"
#include "host/resources/TDemoDatenbank.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"

#include <gtest/gtest.h>

namespace {
// QString::number uses a point and two decimals, so 0.1 becomes "0.10" whatever the locale.
QStringList Texte(const QList<double>& preise) {
    QStringList t;
    for (double p : preise) t << QString::number(p, 'f', 2);
    return t;
}

// Gives back the field index Preisraster wrote through its pointer before throwing, or -1 when no
// exception came.
int Raster(double erster, double schritt, double maximum) {
    int feld = -1;
    try {
        TPS56Anlage::Preisraster(erster, schritt, maximum, &feld);
    } catch (const Exception&) {
        return feld;
    }
    return -1;
}

TEST(Preisraster, StepsInCentsUpToTheMaximum) {
    // The next level, 25, would exceed 22, so the run stops at 20.
    EXPECT_EQ(Texte(TPS56Anlage::Preisraster(10, 5, 22)), QStringList({"10.00", "15.00", "20.00"}));
    // 0.1 + 0.1 + 0.1 in floating point would stop short of 0.30.
    EXPECT_EQ(Texte(TPS56Anlage::Preisraster(0.1, 0.1, 0.3)), QStringList({"0.10", "0.20", "0.30"}));
    // A first level equal to the maximum gives a single level.
    EXPECT_EQ(TPS56Anlage::Preisraster(5, 5, 5).size(), 1);
}

TEST(Preisraster, BadInputNamesItsFieldAndProducesNothing) {
    // The field indexes are 0 for the first level, 1 for the step and 2 for the maximum.
    EXPECT_EQ(Raster(0, 5, 22), 0);
    EXPECT_EQ(Raster(10, 0, 22), 1);
    EXPECT_EQ(Raster(10, -5, 22), 1);     // would never reach the maximum
    EXPECT_EQ(Raster(10, 0.001, 22), 1);  // below a cent: a step of 0
    EXPECT_EQ(Raster(10, 5, 0), 2);
    // A first level above the maximum is blamed on the maximum field.
    EXPECT_EQ(Raster(30, 5, 22), 2);
    EXPECT_EQ(Raster(0.01, 0.01, 99999), 1);  // millions of levels: refused, not looped
    // The range 0.01 to 10 in steps of one cent yields exactly CMaxRaster levels, while the
    // maximum of 99999 above is refused on the step field.
    EXPECT_EQ(int(TPS56Anlage::Preisraster(0.01, 0.01, 10).size()), TPS56Anlage::CMaxRaster);
}

TEST(Preiseintraege, ReadBackGivesPriceCurrencyAndPurchasePrice) {
    const QString e = TPS56Anlage::PreisEintrag(49.95, QStringLiteral("EUR"));
    EXPECT_EQ(e, QStringLiteral("   49.95   EUR"));
    // A calculation of 150 divides the selling price by 1 + 150 / 100 = 2.5, so 49.95 gives 19.98.
    const TfrmPreise_Preise p = TPS56Anlage::PreisAusEintrag(e, 150, QStringLiteral("EUR"), QStringLiteral("CHF"));
    EXPECT_EQ(p.Waehrung, QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(p.SVK, 49.95);
    EXPECT_DOUBLE_EQ(p.EK, 19.98);  // 49.95 / 2.5
    // The currency is read from the entry's text, CHF here, not taken from the EUR passed first.
    EXPECT_EQ(TPS56Anlage::PreisAusEintrag(TPS56Anlage::PreisEintrag(10, QStringLiteral("CHF")), 100,
                                           QStringLiteral("EUR"), QStringLiteral("CHF"))
                  .Waehrung,
              QStringLiteral("CHF"));
}

// The demo installation with a standard format of goods group, hyphen and a running number.
class Sammelartikel : public ::testing::Test {
protected:
    void SetUp() override {
        TestDatenbank::Oeffne();
        TDemoDatenbank::Fuelle();
    }
    // Saves a format under STANDARD: the goods group in wgLaenge places, one separator and a
    // running number of laufLaenge places. Standardformat(4) therefore numbers group 110 as
    // 110-0001 and upward.
    static void Standardformat(int laufLaenge, int wgLaenge = 3) {
        TArtFmtSingleFmt f;
        f.Kennung = QStringLiteral("SAMMEL01");
        f.Beschreibung = QStringLiteral("Warengruppe - laufende Nummer");
        f.AktivKz = CAktivKzStandard;
        f.Segmente << TAFSegmentProps{AFS_Warengruppe, wgLaenge, 1, 0, {}, {}, {}}
                   << TAFSegmentProps{AFS_Trenner, 1, 1, 5, {}, {}, {}}
                   << TAFSegmentProps{AFS_LaufendeNummer, laufLaenge, 1, 0, {}, {}, {}};
        TArtFmtMani::Speichern(f, QStringLiteral("STANDARD"), false);
    }
    // Each price gets half of itself as the purchase price and the currency EUR.
    static TPS56Vorgaben Vorgaben(QList<double> preise) {
        TPS56Vorgaben v;
        for (double p : preise) v.Preise << TfrmPreise_Preise{p, p / 2, QStringLiteral("EUR")};
        v.Saison = QStringLiteral("ALT");
        v.MwSt = QStringLiteral("VOLL");
        return v;
    }
    // Returns how many groups are marked after the listed groups have been passed to Umschalten.
    static int Markiere(TPS56Anlage& a, const QStringList& gruppen) {
        for (int i = 0; i < a.Gruppen.size(); ++i)
            if (gruppen.contains(a.Gruppen[i].Wgn)) a.Umschalten(i);
        return a.SelektierteWGN();
    }
    // True when an article with exactly this number exists, and aa then holds it.
    static bool Artikel(const QString& nr, TAAFile& aa) {
        aa.Open(254, -1);
        aa.ClearBuffer();
        aa.ArtNr.SetWert(nr);
        return aa.Get_eq();
    }
};

TEST_F(Sammelartikel, TheDemoListsItsThreePlaceGroupsWithItsCollectiveArticles) {
    TPS56Anlage a;
    ASSERT_TRUE(a.WarengruppenFuellen());
    // The demo's goods groups have three places.
    EXPECT_EQ(a.PS5Stellen, 3);
    EXPECT_EQ(a.Gruppen.size(), 9);
    EXPECT_TRUE(a.Gruppen[0].HatArtikel);  // 100, the pumps
    EXPECT_FALSE(a.Gruppen[1].HatArtikel);
    const QList<TPS56Preiszeile> preise = a.Preise(QStringLiteral("100"));
    ASSERT_EQ(preise.size(), 3);
    EXPECT_DOUBLE_EQ(preise[0].Svk, 19.95);
    EXPECT_FALSE(preise[0].ArtNr.isEmpty());
    EXPECT_EQ(preise[0].Waehrung, QStringLiteral("EUR"));

    // With 0 and 7 places the groups are refused with message 1002, and with 5 places with message
    // 1001.
    for (int stellen : {0, 7}) {
        TParameter::SetIntegerValueByName(QStringLiteral("PS5STELL"), stellen);
        EXPECT_FALSE(a.WarengruppenFuellen());
        EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1002);
    }
    TParameter::SetIntegerValueByName(QStringLiteral("PS5STELL"), 5);
    EXPECT_FALSE(a.WarengruppenFuellen());
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1001);
}

TEST_F(Sammelartikel, ARunNumbersUnderTheGoodsGroupAndSkipsExistingArticles) {
    Standardformat(4);
    TPS56Anlage a;
    ASSERT_TRUE(a.WarengruppenFuellen());
    ASSERT_EQ(Markiere(a, {"100", "110"}), 2);
    // 100 has 19.95 and 29.95 in EUR already (demo); CHF is another currency.
    TPS56Vorgaben v = Vorgaben({19.95, 29.95, 39.95});
    v.Preise << TfrmPreise_Preise{19.95, 9, QStringLiteral("CHF")};
    v.LieferantBeiWE = true;
    // Group 100 already has 19.95 and 29.95 in EUR, so it gets 39.95 EUR and 19.95 CHF. Group 110
    // gets all four prices, which makes 2 + 4 = 6.
    EXPECT_EQ(a.Anlegen(v), 6);  // 100: 39.95 and 19.95 CHF; 110: all four
    EXPECT_FALSE(a.Abbruch);
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
    TAAFile aa;
    ASSERT_TRUE(Artikel(QStringLiteral("110-0001"), aa));
    EXPECT_EQ(aa.Art.GetWert(), 4);
    EXPECT_EQ(aa.Pruefschaerfe.GetWert(), TPS56Anlage::CPruefschaerfe);
    EXPECT_EQ(aa.Wgn.GetWert(), QStringLiteral("110"));
    EXPECT_EQ(aa.ArtNrFormat.GetWert(), QStringLiteral("SAMMEL01"));
    EXPECT_EQ(aa.Saison.GetWert(), QStringLiteral("ALT"));
    EXPECT_DOUBLE_EQ(aa.VkPreis.GetWert(), 19.95);
    // The CHF price is the fourth in the list, so it gets the fourth number.
    EXPECT_TRUE(Artikel(QStringLiteral("110-0004"), aa));
    EXPECT_EQ(aa.Waehrung.GetWert(), QStringLiteral("CHF"));
    EXPECT_TRUE(Artikel(QStringLiteral("100-0002"), aa));  // 39.95 and 19.95 CHF of the pumps
    // Group 100 got only two new articles, so 100-0003 stays free.
    EXPECT_FALSE(Artikel(QStringLiteral("100-0003"), aa));
    // A second run finds everything there.
    EXPECT_EQ(a.Anlegen(v), 0);
    EXPECT_TRUE(TZEV_PS56Mani::HatPS56Artikel(a.PWGS, QStringLiteral("110")));
}

TEST_F(Sammelartikel, AFullGoodsGroupStopsTheRunWithItsMessage) {
    // A running number of one place allows only 120-1 to 120-9 in a group.
    Standardformat(1);
    TPS56Anlage a;
    ASSERT_TRUE(a.WarengruppenFuellen());
    Markiere(a, {"120", "200"});
    // 10 to 20 in steps of 1 gives 11 prices, but group 120 is full after 9, and the message stops
    // the whole run before group 200.
    EXPECT_EQ(a.Anlegen(Vorgaben(TPS56Anlage::Preisraster(10, 1, 20))), 9);  // 120-1 .. 120-9
    EXPECT_TRUE(a.Abbruch);
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    EXPECT_EQ(TestMeldungen::Gezeigt()[0].Text,
              QStringLiteral("Die Warengruppe ist voll. Es können keine neuen Artikel angelegt werden!"));
    TAAFile aa;
    EXPECT_FALSE(Artikel(QStringLiteral("200-1"), aa));  // the run stopped there
}

TEST_F(Sammelartikel, AbortStopsWithinOneArticleAndTheNextRunStartsAfresh) {
    Standardformat(4);
    TPS56Anlage a;
    ASSERT_TRUE(a.WarengruppenFuellen());
    Markiere(a, {"300", "400"});
    int gefragt = 0;
    // The callback allows three articles and answers false on the fourth call, which aborts the
    // run.
    a.Fortschritt = [&](const QString&, double) { return ++gefragt <= 3; };
    EXPECT_EQ(a.Anlegen(Vorgaben({10, 20, 30, 40})), 3);
    EXPECT_TRUE(a.Abbruch);
    a.Fortschritt = {};
    // 4 prices in 2 groups make 8 articles, of which 3 exist from the aborted run, so 5 are added.
    EXPECT_EQ(a.Anlegen(Vorgaben({10, 20, 30, 40})), 5);  // the aborted flag does not stick
    EXPECT_FALSE(a.Abbruch);
}

TEST_F(Sammelartikel, NoRunWithoutASeason) {
    TPS56Anlage a;
    ASSERT_TRUE(a.WarengruppenFuellen());
    Markiere(a, {"300"});
    TPS56Vorgaben ohneSaison = Vorgaben({10});
    ohneSaison.Saison.clear();
    TAAFile aa;
    aa.Open(254, -1);
    const qint64 vorher = aa.GetCount();
    EXPECT_THROW(a.Anlegen(ohneSaison), Exception);
    // The refusal comes before anything is written, so the article count is unchanged.
    EXPECT_EQ(aa.GetCount(), vorher);
}

TEST(Nummernformat, OnlyFormatsThatBuildWholeNumbersAreUsable) {
    TArtFmtSingleFmt f;
    f.Kennung = QStringLiteral("LANG0001");
    f.Segmente << TAFSegmentProps{AFS_Warengruppe, 12, 1, 0, {}, {}, {}}
               << TAFSegmentProps{AFS_Merkmal, 5, 1, 0, {}, {}, {}};
    EXPECT_TRUE(TArtnrVergabe::NichtVerwendbar(f).contains(QStringLiteral("genau eine laufende Nummer")));
    f.Segmente << TAFSegmentProps{AFS_LaufendeNummer, 18, 1, 5, QStringLiteral("3, 6"), {}, {}};
    // 12 + 5 + 18 places and two hyphens: 37 characters are refused, never cut.
    EXPECT_TRUE(TArtnrVergabe::NichtVerwendbar(f).contains(QStringLiteral("höchstens 35")));
    f.Segmente[1].Laenge = 3;
    // With the feature cut to 3 places, 12 + 3 + 18 places and two hyphens make 35 characters,
    // which is allowed.
    EXPECT_EQ(TArtnrVergabe::NichtVerwendbar(f), QString());
    f.Segmente << TAFSegmentProps{AFS_FreieNummer, 2, 1, 0, {}, {}, {}};
    // Adding a free-number segment makes the format unusable again.
    EXPECT_FALSE(TArtnrVergabe::NichtVerwendbar(f).isEmpty());
    // The template has 15 places: the group "12" filled with zeros to its 12 places, then 3 zeros
    // for the feature segment.
    EXPECT_EQ(TArtnrVergabe::NummernVorlage(f, QStringLiteral("12")), QStringLiteral("120000000000000"));
}

TEST_F(Sammelartikel, TheNextFreeNumberStepsOverNumbersOfOtherShapes) {
    Standardformat(4);
    TArtnrVergabe v;
    EXPECT_EQ(v.GetNextFreeArtNr(QStringLiteral("500"), QStringLiteral("SAMMEL01")), QStringLiteral("500-0001"));
    TAAFile aa;
    aa.Open(254, -1);
    // Only 500-0041 matches the shape of the group, a hyphen and four digits. The others have
    // letters, other lengths or another group, so the next free number is 500-0042.
    for (const char* nr : {"500-0041", "500-00x", "500-0099X", "500-01", "501-0000"}) {
        aa.ClearBuffer();
        aa.ArtNr.SetWert(QString::fromUtf8(nr));
        aa.Write(wrdonInsert);
    }
    EXPECT_EQ(v.GetNextFreeArtNr(QStringLiteral("500"), QStringLiteral("SAMMEL01")), QStringLiteral("500-0042"));
    // A group of two places does not fit the three-place group segment, and FEHLT names no saved
    // format.
    EXPECT_THROW(v.GetNextFreeArtNr(QStringLiteral("50"), QStringLiteral("SAMMEL01")), Exception);
    EXPECT_THROW(v.GetNextFreeArtNr(QStringLiteral("500"), QStringLiteral("FEHLT")), Exception);
}

TEST_F(Sammelartikel, NumbersTakenUnderATemplateMoveTheNumberRangeOn) {
    // The demo's standard format is the running number alone, with the head office's range.
    const qint64 vorher = TArtFmtMani::Nummernkreis(1, QStringLiteral("STANDARD"))->Naechste;
    TPS56Anlage a;
    ASSERT_TRUE(a.WarengruppenFuellen());
    Markiere(a, {"300"});
    ASSERT_EQ(a.Anlegen(Vorgaben({10, 20})), 2);
    TAAFile aa;
    // The first new collective article took the range's next number.
    ASSERT_TRUE(Artikel(QString::number(vorher), aa));  // after the demo's collective articles
    // The range never hands out a number a collective article took.
    EXPECT_EQ(TArtFmtMani::Nummernkreis(1, QStringLiteral("STANDARD"))->Naechste, vorher + 2);
    TArtFmtSingleFmt f = *TArtFmtMani::Lese(QStringLiteral("STANDARD"));
    // The STANDARD running number has six places: "000042" gives 42, while five places or a letter
    // give no value.
    EXPECT_EQ(TArtnrVergabe::LaufendeNummer(f, QStringLiteral("000042")), 42);
    EXPECT_FALSE(TArtnrVergabe::LaufendeNummer(f, QStringLiteral("00042")));
    EXPECT_FALSE(TArtnrVergabe::LaufendeNummer(f, QStringLiteral("00004X")));
}

TEST_F(Sammelartikel, ThePostingServiceRefusesFaultyDataAndWritesNothing) {
    TZEV_ArtikelBuchen dienst;
    TArtikelBuchDaten d;
    d.ArtNr = QStringLiteral("777777");
    d.Wgs = QStringLiteral("STD");
    d.Wgn = QStringLiteral("100");
    d.Pruefschaerfe = TZEV_ArtikelBuchen::CPruefschaerfeSammel5;
    d.VkPreis = 19.95;  // the demo has this collective article already
    TAAFile aa;
    // Each refused posting must fail, name the faulty part in its messages and leave no article
    // 777777 behind.
    const auto refused = [&](const TArtikelBuchDaten& x, const char* teil) {
        EXPECT_FALSE(dienst.Buchen(x)) << teil;
        EXPECT_TRUE(dienst.Meldungen().join(' ').contains(QString::fromUtf8(teil))) << dienst.Meldungen().join(' ').toStdString();
        EXPECT_FALSE(Artikel(QStringLiteral("777777"), aa));
    };
    // The unchanged data is refused because group 100 already has a collective article at 19.95.
    refused(d, "schon einen Sammelartikel");
    TArtikelBuchDaten x = d;
    x.VkPreis = 0;
    refused(x, "Verkaufspreis");
    x = d;
    x.Wgn = QStringLiteral("999");
    refused(x, "Warengruppe 999");
    x = d;
    x.MwSt = QStringLiteral("XYZ");
    refused(x, "Mehrwertsteuersatz");
    x = d;
    x.Waehrung = QStringLiteral("XXX");
    refused(x, "Währung XXX");
    x = d;
    x.Saison = QStringLiteral("QQ");
    refused(x, "Saison QQ");
    x = d;
    x.ArtNr = QStringLiteral("900001");
    // 900001 is already taken, so posting is refused even though the other data is valid.
    EXPECT_FALSE(dienst.Buchen(x));  // taken
    x = d;
    x.VkPreis = 24.95;
    TIntTrio id;
    // Posting with a free price succeeds and returns the new product ID, which is the one stored
    // on the article.
    ASSERT_TRUE(dienst.Buchen(x, &id));
    EXPECT_FALSE(id.IsEmpty());
    ASSERT_TRUE(Artikel(QStringLiteral("777777"), aa));
    EXPECT_EQ(aa.ProduktId.GetWert(), id);
}
}  // namespace
