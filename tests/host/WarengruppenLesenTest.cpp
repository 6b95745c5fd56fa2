/*
 * Reads product groups from the demo database through the managers. TWGNMani gives group systems,
 * group texts and main groups, TZEV_PS56Mani gives the groups that have collective articles, and
 * TZEV_LarMani_Simple gives the service types. Before each test the fixture opens the test
 * database and fills it with the demo data, so every test starts from the same rows. A test can
 * add rows of its own on top of them.
 */
#include "host/managers/TWGNMani.h"
#include "host/managers/TZEV_LarMani_Simple.h"
#include "host/managers/TZEV_PS56Mani.h"
#include "host/records/Tlarfile.h"
#include "host/records/Tps56file.h"
#include "host/resources/TDemoDatenbank.h"
#include "testkit/TestDatenbank.h"

#include <gtest/gtest.h>

namespace {
// Inserts one collective article with the given group system, group number and price in EUR, then
// closes the file again.
void Sammelartikel(const char* wgs, const char* wgn, double svk) {
    Tps56file f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.Wgs.SetWert(QString::fromLatin1(wgs));
    f.Wgn.SetWert(QString::fromLatin1(wgn));
    f.Waehrung.SetWert(QStringLiteral("EUR"));
    f.Svk.SetWert(svk);
    f.Write(wrdonInsert);
    f.Close();
}
}  // namespace

class WarengruppenLesen : public ::testing::Test {
protected:
    void SetUp() override {
        TestDatenbank::Oeffne();
        TDemoDatenbank::Fuelle();
    }
};

// A system's walk stops at the next system and filters by the number's length.
TEST_F(WarengruppenLesen, GroupsOfOneSystemTextsAndMainGroups) {
    // STD is the demo's primary group system.
    EXPECT_EQ(TWGNMani::GetPrimWGSKennung(), "STD");
    const auto std = TWGNMani::Warengruppen(QStringLiteral("STD"));
    ASSERT_FALSE(std.isEmpty());
    EXPECT_EQ(std.first().Wgn, "100");
    EXPECT_EQ(std.first().Hg, "DS");
    // Every STD group number has three characters.
    for (const auto& g : std) EXPECT_EQ(g.Wgn.size(), 3) << g.Wgn.toStdString();
    // The second argument filters by number length: WEB has four groups of length 4 and none of
    // length 3.
    EXPECT_EQ(TWGNMani::Warengruppen(QStringLiteral("WEB"), 4).size(), 4);
    EXPECT_TRUE(TWGNMani::Warengruppen(QStringLiteral("WEB"), 3).isEmpty());
    // An unknown system gives an empty list rather than an error.
    EXPECT_TRUE(TWGNMani::Warengruppen(QStringLiteral("XYZ")).isEmpty());
    EXPECT_EQ(TWGNMani::Get_GWNText(QStringLiteral("STD"), QStringLiteral("210")), "Sneaker");
    // Texts are looked up per system: 210 exists in STD but not in WEB, which gives an empty text.
    EXPECT_EQ(TWGNMani::Get_GWNText(QStringLiteral("WEB"), QStringLiteral("210")), "");
    EXPECT_EQ(TWGNMani::GetHG_Text(QStringLiteral("DS")), "Damenschuhe");
    const auto hg = TWGNMani::GetHGKennungUndBezeichnung();
    ASSERT_FALSE(hg.isEmpty());
    // Main groups come as pairs of code and name, and the first pair is AC.
    EXPECT_EQ(hg.first(), qMakePair(QStringLiteral("AC"), QStringLiteral("Accessoires")));
}

TEST_F(WarengruppenLesen, GroupsWithCollectiveArticlesOnceEachInOrder) {
    // The demo has collective articles of the pumps and the sneakers.
    EXPECT_EQ(TZEV_PS56Mani::Warengruppen_MitZugeordnetenPS56Artikeln(QStringLiteral("STD")),
              QStringList({"100", "210"}));
    Sammelartikel("STD", "300", 19.99);
    Sammelartikel("STD", "120", 9.99);
    // Two articles in 120 still list 120 once, and the WEB article does not appear in the STD
    // list.
    Sammelartikel("STD", "120", 29.99);
    Sammelartikel("WEB", "1010", 5.0);
    EXPECT_EQ(TZEV_PS56Mani::Warengruppen_MitZugeordnetenPS56Artikeln(QStringLiteral("STD")),
              QStringList({"100", "120", "210", "300"}));
    EXPECT_TRUE(TZEV_PS56Mani::HatPS56Artikel(QStringLiteral("STD"), QStringLiteral("120")));
    EXPECT_FALSE(TZEV_PS56Mani::HatPS56Artikel(QStringLiteral("STD"), QStringLiteral("110")));
    // Group numbers compare whole: 10 does not match group 100, which has articles.
    EXPECT_FALSE(TZEV_PS56Mani::HatPS56Artikel(QStringLiteral("STD"), QStringLiteral("10")));
}

TEST_F(WarengruppenLesen, ServiceTypesInNumberOrder) {
    const auto arten = TZEV_LarMani_Simple::GetAllLeistungsarten();
    ASSERT_FALSE(arten.isEmpty());
    // Strictly increasing numbers mean the list is sorted and has no duplicates.
    for (int i = 1; i < arten.size(); ++i) EXPECT_LT(arten[i - 1].Nummer, arten[i].Nummer);
}
