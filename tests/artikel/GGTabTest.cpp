/*
 * Tests the size-run table reached through GGTab_Glob, once on each database backend. It covers
 * posting and reading runs with their description, active flag and slot range, and refusing bad
 * runs. It also covers posting directed assignments between runs, and deleting assignments and
 * runs together with what depends on them. The helpers build a run from till sizes, insert and
 * count rule rows in TAAGGFile, and turn a thrown Exception into its message so a refusal can be
 * matched by a fragment of it. Runs are posted before the assignments between them, because an
 * assignment needs both runs to exist.
 */
#include "host/Exception.h"
#include "host/managers/TZEV_GGTab.h"
#include "host/records/TAAFile.h"
#include "host/records/TAAGGFile.h"
#include "host/records/Tggzfile.h"
#include "testkit/TestDatenbank.h"

#include <gtest/gtest.h>

namespace {
// A size run with the till sizes given, long and short sizes made from them.
TZEV_Intv100_Sortiment_ZEV_GG Lauf(const QString& name, const QList<int>& kassen, int ab = 0) {
    TZEV_Intv100_Sortiment_ZEV_GG gg;
    // Init comes before any slot is set, so slots the loop leaves alone start from their initial
    // state.
    gg.Init();
    gg.Name = name;
    for (int i = 0; i < kassen.size(); ++i)
        gg.Slots[size_t(ab + i)] = {QString::number(kassen[i]), QStringLiteral("G%1").arg(kassen[i]), kassen[i]};
    return gg;
}

// An empty verwenden gives a rule with texts of its own, which the assignment-deletion test
// expects to survive.
void Regel(const char* typ, const char* gg, const char* verwenden, int lnr) {
    TAAGGFile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.GgTyp.SetWert(typ);
    f.Gg.SetWert(gg);
    f.Lnr.SetWert(lnr);
    f.GgVerwenden.SetWert(verwenden);
    f.Write(wrdonInsert);
}

// Counts every row of TAAGGFile, so a test can see how many rules a deletion left.
int Regeln() {
    TAAGGFile f;
    f.OpenNew(-1);
    return int(f.GetCount());
}

// Returns an empty string when f returns normally; exceptions of other types are not caught. Tests
// look for a fragment of the message, or only check that it is not empty.
QString Fehler(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Each TEST_P below runs once for every backend listed in INSTANTIATE_TEST_SUITE_P at the end of
// the file.
class GGTab : public TestDatenbank::BeideBackends {};
}  // namespace

TEST_P(GGTab, SizeRunRoundTripsWithDescriptionActiveFlagAndRange) {
    // Sizes 35, 36 and 37 fill slots 0 to 2, and slot 99 is set by hand, so the stored range spans
    // 0 to 99.
    TZEV_Intv100_Sortiment_ZEV_GG d = Lauf("D01", {35, 36, 37});
    d.Slots[99] = {"XXL", "LETZTE", 999};  // the last slot of the record is kept too
    GGTab_Glob().Buchen_ZEV_GG(d, "Damenschuhe", true);
    // K01 is posted inactive, so the name lists of GGTab_Glob and GGTab_Glob_NurAktive differ
    // below.
    GGTab_Glob().Buchen_ZEV_GG(Lauf("K01", {1}), "Kinder", false);

    QString bez;
    bool aktiv = false;
    TZEV_Intv100_Sortiment_ZEV_GG gelesen;
    ASSERT_TRUE(GGTab_Glob().GetZEV_GG(" d01", bez, aktiv, gelesen));  // typed names are keys
    EXPECT_EQ(bez, "Damenschuhe");
    EXPECT_TRUE(aktiv);
    // Min and Max are the first and last filled slots, 0 and 99, although slots 3 to 98 stay
    // empty.
    EXPECT_EQ(gelesen.Min, 0);
    EXPECT_EQ(gelesen.Max, 99);
    EXPECT_EQ(gelesen.Slots[1], (TZEV_GG_Slot{"36", "G36", 36}));
    EXPECT_EQ(gelesen.Slots[99].LangBez, "LETZTE");
    // Holds for 50, which lies between Min 0 and Max 99, although slot 50 was never set.
    EXPECT_TRUE(gelesen.Index_InRange(50));
    // Lauf put till size 37 in slot 2, so the lookup gives 2.
    EXPECT_EQ(gelesen.Index4KassenGroesse(37), 2);

    EXPECT_EQ(GGTab_Glob().ZEVGG_List_Get(), QStringList({"D01", "K01"}));
    EXPECT_EQ(GGTab_Glob_NurAktive().ZEVGG_List_Get(), QStringList({"D01"}));
    EXPECT_TRUE(GGTab_Glob_NurAktive().GetZEV_GG("K01", bez, gelesen));  // read by name even when inactive

    // Posting again replaces the sizes: nothing of the longer run stays.
    GGTab_Glob().Buchen_ZEV_GG(Lauf("D01", {40}), "Damen", true);
    GGTab_Glob().GetZEV_GG("D01", bez, gelesen);
    // The new run has its one size in slot 0, so Max drops from 99 to 0.
    EXPECT_EQ(gelesen.Max, 0);
    EXPECT_TRUE(gelesen.Slots[1].Leer());
    EXPECT_FALSE(GGTab_Glob().GetZEV_GG("X99", bez, gelesen));
}

TEST_P(GGTab, BadSizeRunsAreRefusedAndLeaveNothing) {
    // Each refusal carries its reason in the message: the name's length, the reserved name 000, or
    // a blank description.
    EXPECT_TRUE(Fehler([] { GGTab_Glob().Buchen_ZEV_GG(Lauf("d01", {1}), "x", true); }).contains("genau 3 Zeichen"));
    EXPECT_TRUE(Fehler([] { GGTab_Glob().Buchen_ZEV_GG(Lauf("000", {1}), "x", true); }).contains("reserviert"));
    EXPECT_TRUE(Fehler([] { GGTab_Glob().Buchen_ZEV_GG(Lauf("D01", {1}), " ", true); }).contains("Beschreibung"));
    TZEV_Intv100_Sortiment_ZEV_GG lang = Lauf("D01", {1, 2});
    lang.Slots[1].LangBez = "ZULANGE1";  // one more than a long size holds: the whole posting goes
    EXPECT_FALSE(Fehler([&] { GGTab_Glob().Buchen_ZEV_GG(lang, "x", true); }).isEmpty());
    // None of the four postings is listed, so a refused run leaves no part of itself behind.
    EXPECT_TRUE(GGTab_Glob().ZEVGG_List_Get().isEmpty());
}

TEST_P(GGTab, AssignmentKeepsMinusOneAndListsBothRoles) {
    GGTab_Glob().Buchen_ZEV_GG(Lauf("D01", {35, 36, 37, 38}), "Damen", true);
    GGTab_Glob().Buchen_ZEV_GG(Lauf("H01", {39, 40, 41}), "Herren", true);
    GGTab_Glob().Buchen_ZEV_GG(Lauf("U01", {1, 2}), "Unisex", true);
    // Only slots 1 and 3 are mapped, to slots 0 and 2 of H01; every other slot reads back as -1.
    TZEV_Intv100_Sortiment_GGZ z;
    z.Zuord[1] = 0;
    z.Zuord[3] = 2;
    GGTab_Glob().Buchen_GGZ("D01", "H01", true, z);
    // Posted with an empty mapping, so D01 also appears as a target in the lists below.
    GGTab_Glob().Buchen_GGZ("U01", "D01", true, TZEV_Intv100_Sortiment_GGZ());

    TZEV_Intv100_Sortiment_GGZ gelesen;
    ASSERT_TRUE(GGTab_Glob().Get_GGZ("D01", "H01", gelesen));
    EXPECT_EQ(gelesen.Zuord[0], -1);
    EXPECT_EQ(gelesen.Zuord[1], 0);
    EXPECT_EQ(gelesen.Zuord[3], 2);
    EXPECT_EQ(gelesen.Zuord[99], -1);
    // Min and Max follow the mapped slots, 1 and 3, not the full range 0 to 99.
    EXPECT_EQ(gelesen.Min, 1);
    EXPECT_EQ(gelesen.Max, 3);
    EXPECT_FALSE(GGTab_Glob().Get_GGZ("H01", "D01", gelesen));  // the direction counts

    // With false, assignments are listed in both roles as "source > target"; with true, only the
    // one where D01 is the source is listed.
    EXPECT_EQ(GGTab_Glob().GGZ_Liste_4_GG("D01", false), QStringList({"D01 > H01", "U01 > D01"}));
    EXPECT_EQ(GGTab_Glob().GGZ_Liste_4_GG("D01", true), QStringList({"D01 > H01"}));

    EXPECT_TRUE(Fehler([&] { GGTab_Glob().Buchen_GGZ("D01", "D01", true, z); }).contains("sich selbst"));
    EXPECT_TRUE(Fehler([&] { GGTab_Glob().Buchen_GGZ("D01", "X01", true, z); }).contains("beide existieren"));
    EXPECT_TRUE(Fehler([&] { GGTab_Glob().Buchen_GGZ("000", "D01", true, z); }).contains("reserviert"));
}

TEST_P(GGTab, DeletingAnAssignmentTakesTheRulesBuiltOnIt) {
    GGTab_Glob().Buchen_ZEV_GG(Lauf("D01", {35}), "Damen", true);
    GGTab_Glob().Buchen_ZEV_GG(Lauf("H01", {40}), "Herren", true);
    GGTab_Glob().Buchen_GGZ("D01", "H01", true, TZEV_Intv100_Sortiment_GGZ());
    Regel("SHOP", "D01", "H01", 1);  // uses H01 instead of D01: through the assignment
    Regel("SHOP", "D01", "", 2);     // texts of its own: stays
    Regel("INTL", "H01", "D01", 1);  // the other direction: stays
    // Only the SHOP rule that uses H01 in place of D01 rests on this assignment, so two of the
    // three rules remain.
    GGTab_Glob().Loeschen_GGZ("D01", "H01", true);
    TZEV_Intv100_Sortiment_GGZ z;
    EXPECT_FALSE(GGTab_Glob().Get_GGZ("D01", "H01", z));
    EXPECT_EQ(Regeln(), 2);
}

TEST_P(GGTab, DeletingARunTakesItsAssignmentsOrRefusesWithTheReason) {
    for (const char* n : {"D01", "H01", "K01", "U01"}) GGTab_Glob().Buchen_ZEV_GG(Lauf(n, {1, 2}), "Lauf", true);
    // The chain K01 > D01 > U01 > H01 gives each run a different role for the deletions below.
    GGTab_Glob().Buchen_GGZ("K01", "D01", true, TZEV_Intv100_Sortiment_GGZ());
    GGTab_Glob().Buchen_GGZ("D01", "U01", true, TZEV_Intv100_Sortiment_GGZ());
    GGTab_Glob().Buchen_GGZ("U01", "H01", true, TZEV_Intv100_Sortiment_GGZ());

    TAAFile aa;
    aa.OpenNew(-1);
    TestDatenbank::Sneaker(aa);
    aa.ClearBuffer();
    // 35 nines give the longest article number, so the lookup must also find runs on an article
    // with a number of full length.
    aa.ArtNr.SetWert(QString(35, QLatin1Char('9')));  // the longest article number
    aa.Gg.SetWert("H01");
    aa.Write(wrdonInsert);
    // A lower-case name still finds the H01 article.
    EXPECT_TRUE(TZEV_GGTab::GGInArtikeln(aa, "h01"));
    EXPECT_FALSE(TZEV_GGTab::GGInArtikeln(aa, "D01"));
    EXPECT_TRUE(Fehler([] { GGTab_Glob().Loeschen_ZEV_GG("H01"); }).contains("von Artikeln verwendet"));

    // The blank and the lower-case letter in " k01" are normalised, so K01 is found below.
    TZEV_GGTab::GGAenderungAnlegen(" k01", "D01");
    EXPECT_TRUE(TZEV_GGTab::GGAenderungOffen("K01"));
    EXPECT_TRUE(TZEV_GGTab::GGAenderungOffen("D01"));  // either side of the change
    // K01 has no article, but the open change blocks its deletion.
    EXPECT_TRUE(Fehler([] { GGTab_Glob().Loeschen_ZEV_GG("K01"); }).contains("offene Größengangänderungen"));

    Regel("SHOP", "U01", "", 1);
    // U01 is blocked only by the rule that names it.
    EXPECT_TRUE(Fehler([] { GGTab_Glob().Loeschen_ZEV_GG("U01"); }).contains("Regeln für alternative"));

    // Free of all that: its name goes with the assignments on both sides.
    EXPECT_FALSE(TZEV_GGTab::GGAenderungOffen("U02"));
    GGTab_Glob().Buchen_ZEV_GG(Lauf("U02", {1}), "Lauf", true);
    GGTab_Glob().Buchen_GGZ("U02", "U01", true, TZEV_Intv100_Sortiment_GGZ());
    GGTab_Glob().Buchen_GGZ("K01", "U02", true, TZEV_Intv100_Sortiment_GGZ());
    // U02 is the source of one assignment and the target of another, and both go with it.
    GGTab_Glob().Loeschen_ZEV_GG("U02");
    EXPECT_EQ(GGTab_Glob().ZEVGG_List_Get(), QStringList({"D01", "H01", "K01", "U01"}));
    EXPECT_EQ(GGTab_Glob().GGZ_Liste_4_GG("U01", false), QStringList({"U01 > H01", "D01 > U01"}));
    EXPECT_EQ(GGTab_Glob().GGZ_Liste_4_GG("K01", false), QStringList({"K01 > D01"}));
}

// The empty first argument leaves the instantiation unnamed; BackendName labels each run of a test
// after its backend.
INSTANTIATE_TEST_SUITE_P(, GGTab, TestDatenbank::Backends(), TestDatenbank::BackendName);
