/*
 * Tests the customer attribute configurator: how it numbers new attributes, how it refuses
 * duplicate designations, how it protects attributes that customers still use, and how it is
 * registered. SetUp opens a fresh test database before each test. The helper Gb writes rows
 * straight into the gb file, outside the configurator. Tests use it to plant numbers that the
 * configurator's numbering must then respect. The configurator is driven through Offen, and its
 * visible lines are compared as number/designation pairs.
 */
#include "GruppenTestHilfe.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/records/Tgbfile.h"
#include "host/records/Tmerfile.h"
#include "tables/TXKKundMerConfigurator.h"
#include "testkit/TestDatenbank.h"

namespace {
class Kundenmerkmale : public ::testing::Test {
protected:
    void SetUp() override { TestDatenbank::Oeffne(); }
    // Inserts one gb row directly. The kind argument decides which numbering series the row
    // belongs to, and the number is taken as given, with no check.
    static void Gb(const char* kind, const char* rechtsf, int nummer, const char* bez) {
        Tgbfile gb;
        gb.OpenNew(-1);
        gb.ClearBuffer();
        gb.Kennung.SetWert(QString::fromLatin1(kind));
        gb.Rechtsf.SetWert(QString::fromLatin1(rechtsf));
        gb.GbTyp.SetWert(nummer);
        gb.Bezeichnung.SetWert(QString::fromUtf8(bez));
        gb.Write(wrdonInsert);
    }
};
}  // namespace

TEST_F(Kundenmerkmale, NumbersStartAt101AndFollowTheLastAttribute) {
    // This row sits at 500 in series "C", yet numbering still starts at 101, so only "#" rows
    // affect the next number.
    Gb("C", " ", 500, "Kostenstelle 500");  // another kind does not count
    Offen<TXKKundMerConfigurator> c;
    EXPECT_TRUE(c.Neu({"", "Schuhgröße"}));
    EXPECT_TRUE(c.Neu({"", "Lieblingsmarke"}));
    EXPECT_EQ(c.Zeilen(), (QList<QStringList>{{"101", "Schuhgröße"}, {"102", "Lieblingsmarke"}}));
    EXPECT_EQ(c->SetCount(), -1);
    // A "#" row planted at 150, behind the configurator's back, moves the next number to 151. The
    // next number follows the highest stored number, not the configurator's own list.
    Gb("#", " ", 150, "von Hand");
    EXPECT_TRUE(c.Neu({"", "Hobby"}));
    EXPECT_EQ(c.Zeile(1, "Hobby").value(0), "151");
}

TEST_F(Kundenmerkmale, TheLastPossibleNumberEndsTheNumbering) {
    // With 9999 already taken, Neu has no number to give. It reports the message and adds no line,
    // so only the planted row is listed.
    Gb("#", " ", 9999, "letztes");
    Offen<TXKKundMerConfigurator> c;
    TestMeldungen::Erwarte("No Lfd GBFile Kennung # available!");
    EXPECT_FALSE(c.Neu({"", "eins zu viel"}));
    EXPECT_EQ(c.Zeilen().size(), 1);
}

TEST_F(Kundenmerkmale, ADesignationIsRefusedWhenAnotherAttributeHasIt) {
    Offen<TXKKundMerConfigurator> c;
    ASSERT_TRUE(c.Neu({"", "Schuhgröße"}));
    TestMeldungen::Erwarte("Ex existiert bereits ein Merkmal");
    EXPECT_FALSE(c.Neu({"", "Schuhgröße"}));
    // the attribute itself keeps its designation when it is saved unchanged
    EXPECT_TRUE(c.Aendern({"101", "Schuhgröße"}, {"101", "Schuhgröße"}));
    // Renaming an attribute to a new, unused designation is accepted and replaces its line.
    EXPECT_TRUE(c.Aendern({"101", "Schuhgröße"}, {"101", "Schuhgröße EU"}));
    EXPECT_EQ(c.Zeilen(), (QList<QStringList>{{"101", "Schuhgröße EU"}}));
    // another attribute's designation is refused on a change too
    ASSERT_TRUE(c.Neu({"", "Hobby"}));
    TestMeldungen::Erwarte("Ex existiert bereits ein Merkmal");
    EXPECT_FALSE(c.Aendern({"102", "Hobby"}, {"102", "Schuhgröße EU"}));
    TestMeldungen::Erwarte("Beschreibung für das Kundenmerkmal");
    // A designation made only of spaces counts as missing, not as a duplicate.
    EXPECT_FALSE(c->BuchenTesten(wrdonInsert, {}, {"", "  "}));
}

TEST_F(Kundenmerkmale, AnAttributeWithValuesIsNotDeleted) {
    Offen<TXKKundMerConfigurator> c;
    ASSERT_TRUE(c.Neu({"", "Schuhgröße"}));
    ASSERT_TRUE(c.Neu({"", "Newsletter"}));
    Tmerfile mer;
    mer.OpenNew(-1);
    // Customer 1 holds a real value for 101, while customer 2 holds only blanks for 102.
    for (const auto& [kunde, merkmal, wert] : {std::tuple{1, 101, "42"}, std::tuple{2, 102, "   "}}) {
        mer.ClearBuffer();
        mer.KundenNr.SetWert(kunde);
        mer.Merkmal.SetWert(merkmal);
        mer.Wert.SetWert(QString::fromLatin1(wert));
        mer.Write(wrdonInsert);
    }
    // Deleting 101 is refused because a non-blank value refers to it. Blank values are not counted
    // as use.
    TestMeldungen::Erwarte("wird noch benutzt");
    EXPECT_FALSE(c.Loeschen({"101", "Schuhgröße"}));
    EXPECT_TRUE(c.Loeschen({"102", "Newsletter"}));  // only blank values
    EXPECT_EQ(c.Zeilen(), (QList<QStringList>{{"101", "Schuhgröße"}}));
}

TEST_F(Kundenmerkmale, RegisteredAsConfigurationType160) {
    // Registration runs here; looking up type 160 must yield this configurator class, its id and
    // its keywords.
    InitUnit_XKKundMer();
    TZEV_ACfGType_RegData d;
    ASSERT_TRUE(TZEV_ACfg_Registry::GetRegData(160, d));
    EXPECT_EQ(d.XKClass, &XKClass<TXKKundMerConfigurator>());
    EXPECT_EQ(d.XKId, "KUNDMERA");
    EXPECT_EQ(d.XKTexte.Schlagworte, "Kunde, Merkmal");
}
