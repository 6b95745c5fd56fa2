// Devaluation rules: fiscal years, rows of each kind, rules in effect per
// goods group, the tree's order, storage and the copy from an earlier year.

#include "RegelnTestHilfe.h"
#include "host/ui/TVRList.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "rules/TZEV_InvArtAbw_Baum.h"

#include <set>

// The fiscal year starts on day 1 of the start month in the date's year, or the year before when
// the date precedes that month: 31.03.2026 with month 4 gives 01.04.2025, 01.04.2026 gives
// 01.04.2026.
TEST(InvArtAbwWirtschaftsjahr, NeverStartsInTheFutureAndRefusesMonthsOutsideTheYear) {
    // before the start month the fiscal year is the one that began last year
    EXPECT_EQ(TZEV_InvArtAbw_Mani::AktWirtschaftsjahr(QDate(2026, 3, 31), 4), QDate(2025, 4, 1));
    EXPECT_EQ(TZEV_InvArtAbw_Mani::AktWirtschaftsjahr(QDate(2026, 4, 1), 4), QDate(2026, 4, 1));
    EXPECT_EQ(TZEV_InvArtAbw_Mani::AktWirtschaftsjahr(QDate(2026, 12, 31), 4), QDate(2026, 4, 1));
    EXPECT_EQ(TZEV_InvArtAbw_Mani::AktWirtschaftsjahr(QDate(2026, 1, 1), 1), QDate(2026, 1, 1));
    // December 2026 has not begun on 30.11.2026, so the year began on 01.12.2025.
    EXPECT_EQ(TZEV_InvArtAbw_Mani::AktWirtschaftsjahr(QDate(2026, 11, 30), 12), QDate(2025, 12, 1));
    // Start months outside 1 to 12 throw; streaming the value names it in a failure.
    for (const int falsch : {0, 13, -1})
        EXPECT_THROW(TZEV_InvArtAbw_Mani::AktWirtschaftsjahr(QDate(2026, 5, 1), falsch), std::exception) << falsch;
    // The text ends the day before the next start, so February's last day follows the calendar:
    // 28.02.2025.
    EXPECT_EQ(TZEV_InvArtAbw_Mani::WirtsJahrText(QDate(2026, 4, 1)), "01.04.2026 - 31.03.2027");
    EXPECT_EQ(TZEV_InvArtAbw_Mani::WirtsJahrText(QDate(2024, 3, 1)), "01.03.2024 - 28.02.2025");
}

TEST_F(RegelnTest, FiscalYearsAreTheCurrentOneAndThoseWithRulesAscendingEachOnce) {
    TParameter::SetIntegerValueByName("STARTMON", 7);
    // With no rules stored only the current fiscal year is listed.
    EXPECT_EQ(TZEV_InvArtAbw_Mani::Wirtschaftsjahre(), QList<QDate>{QDate(2025, 7, 1)});
    TZEV_InvArtAbw_Mani alt(QDate(2023, 7, 1));
    alt.BucheRegelNeuanlage(Alter({{12, 3}}));
    // Two rules in one year add that year once.
    alt.BucheRegelNeuanlage(Alter({{24, 5}}, {"100"}));
    // A year after the current one is listed too once it has rules; the list is ascending.
    TZEV_InvArtAbw_Mani kuenftig(QDate(2026, 7, 1));  // prepared ahead
    kuenftig.BucheRegelNeuanlage(Alter({{6, 1}}));
    EXPECT_EQ(TZEV_InvArtAbw_Mani::Wirtschaftsjahre(),
              (QList<QDate>{QDate(2023, 7, 1), QDate(2025, 7, 1), QDate(2026, 7, 1)}));
    TParameter::SetIntegerValueByName("STARTMON", 13);
    // An invalid start month makes the list throw.
    EXPECT_THROW(TZEV_InvArtAbw_Mani::Wirtschaftsjahre(), std::exception);
}

TEST(InvArtAbwRegel, TypedKeysBecomeOrderedRowsAndWrongOnesAreRefused) {
    TZEV_Inv_ArtAbwert_Regel_Base alter(2);
    EXPECT_TRUE(alter.AddDetail("24", 5));
    // The key is read as a number, so " 6" is accepted and stored as "6".
    EXPECT_TRUE(alter.AddDetail(" 6", 1));
    EXPECT_TRUE(alter.AddDetail("100", 9));
    QString grund;
    // Codes outside 0 to 9 are refused; the optional pointer receives the reason.
    EXPECT_FALSE(alter.AddDetail("12", 10, &grund));
    EXPECT_EQ(grund, "Das Abwertungskennzeichen muss zwischen 0 und 9 liegen.");
    EXPECT_FALSE(alter.AddDetail("1000", 1, &grund));
    EXPECT_FALSE(alter.AddDetail("-1", 1));
    EXPECT_FALSE(alter.AddDetail("abc", 1));
    // A key already present is refused even with another code.
    EXPECT_FALSE(alter.AddDetail("24", 2, &grund));
    EXPECT_EQ(grund, "„ab 24 Monaten“ ist bereits erfasst.");
    QStringList keys;
    for (const auto& d : alter.Details()) keys << d.Schluessel;
    // Text order would give "100", "24", "6"; rows are sorted numerically.
    EXPECT_EQ(keys, (QStringList{"6", "24", "100"}));  // by number, not by text
    // After sorting, row 1 is key 24 with its code 5.
    EXPECT_EQ(alter.Details()[1].AbwKz, 5);
    EXPECT_TRUE(alter.ZeilenVeraenderbar());

    TZEV_Inv_ArtAbwert_Regel_Base datum(3);
    EXPECT_TRUE(datum.AddDetail("31.12.2025", 2));
    EXPECT_TRUE(datum.AddDetail("01.02.2024", 4));
    // Kind 3 keys are dates; 31.02.2025 does not exist and is refused.
    EXPECT_FALSE(datum.AddDetail("31.02.2025", 4));
    // Date rows sort by date, and the label reads "Wareneingang bis" plus the date.
    EXPECT_EQ(datum.Details()[0].Schluessel, "01.02.2024");
    EXPECT_EQ(datum.Details()[1].Bezeichnung, "Wareneingang bis 31.12.2025");

    // fixed rows: only their keys, and no row can be added
    TZEV_Inv_ArtAbwert_Regel_Base zustand(5);
    // Kind 5 starts with three fixed rows and allows no others.
    ASSERT_EQ(zustand.Details().size(), 3);
    EXPECT_FALSE(zustand.ZeilenVeraenderbar());
    zustand.DetailsLoeschen();
    // After clearing, only the fixed keys can be added again; "X" is not one of them.
    EXPECT_FALSE(zustand.AddDetail("X", 1));
    EXPECT_TRUE(zustand.AddDetail("M", 7));
    EXPECT_TRUE(zustand.AddDetail("N", 0));
    // "M" was added before "N", yet "N" is first: fixed rows keep the rule's order, not the
    // insertion order.
    EXPECT_EQ(zustand.Details()[0].Schluessel, "N");  // the rule's own order
}

TEST(InvArtAbwRegel, KindSixRulesCompetePerAttribute) {
    const TIntTrio x{1, 0, 1}, y{1, 0, 2};
    const TZEV_Inv_ArtAbwert_Regel_Base ax(6, x, "Obermaterial", {{"LED", "Leder", 0}});
    const TZEV_Inv_ArtAbwert_Regel_Base ax2(6, x, "Obermaterial", {{"LED", "Leder", 0}});
    const TZEV_Inv_ArtAbwert_Regel_Base ay(6, y, "Im Online-Shop", {{"J", "Ja", 0}});
    // Two kind-6 rules on the same attribute share ArtPlusZusatz, rules on different attributes do
    // not, so they compete per attribute.
    EXPECT_EQ(ax.ArtPlusZusatz(), ax2.ArtPlusZusatz());
    EXPECT_NE(ax.ArtPlusZusatz(), ay.ArtPlusZusatz());
    // an attribute given to another kind does not split it
    EXPECT_EQ(TZEV_Inv_ArtAbwert_Regel_Base(2, x).ArtPlusZusatz(), TZEV_Inv_ArtAbwert_Regel_Base(2).ArtPlusZusatz());
    EXPECT_EQ(ax.TypText(), "Merkmal Obermaterial");
    EXPECT_EQ(ax.Details().size(), 1);
}

namespace {
// "1" with "100" (Damen: "110", "120") and "200" below the root.
class Baum : public ::testing::Test {
protected:
    void SetUp() override {
        // Groups are given unsorted; the first test shows the tree orders them under their
        // parents.
        wg.Laden("122", {{"110", "Stiefeletten", {}}, {"100", "Damen", {}}, {"120", "Ballerinas", {}}, {"200", "Herren", {}}});
    }
    TZEV_InvArtAbw_WGBaum wg;
    const TIntPair A{1, 1}, B{1, 2}, C{1, 3};
};

// Data of a node's direct children, in the tree's order.
QStringList Kinder(TZEV_TreeNode<QString>* n) {
    QStringList l;
    for (auto* k : n->Children()) l << k->Data();
    return l;
}
}  // namespace

TEST_F(Baum, GroupsHangBelowTheGroupOfTheLevelAbove) {
    EXPECT_EQ(Kinder(wg.Wurzel()), (QStringList{"100", "200"}));
    EXPECT_EQ(Kinder(wg.Wurzel()->Child_Get(0)), (QStringList{"110", "120"}));
    EXPECT_EQ(wg.Text("110"), "110 - Stiefeletten");
    EXPECT_EQ(wg.Text(""), "Alle Warengruppen");
    // a level-2 group whose parent does not exist goes to the top
    EXPECT_EQ(TZEV_InvArtAbw_WGBaum::ElternNummer("310", "122", {"310"}), "");
    EXPECT_EQ(TZEV_InvArtAbw_WGBaum::ElternNummer("11230", "11133", {"11000", "11200", "11230"}), "11200");
}

namespace {
// group -> ["type / codes / clients / inherited", ...] of the rules in effect
QMap<QString, QStringList> Wirksam(TZEV_InvArtAbw_WGBaum& wg, const QList<TZEV_Inv_ArtAbwert_Regel_Base>& regeln,
                                   const QList<TIntPair>& sel, QHash<QString, TZEV_InvArtAbw_WGErgebnis>* roh = nullptr) {
    // Each result becomes "rule/positions/eigen or geerbt", positions being indexes into sel:
    // "1/1,2/eigen" is rule 1, own, for the second and third selected clients.
    const auto e = WirksameRegeln(*wg.Wurzel(), regeln, sel);
    // The raw result is optional so tests can read EigeneRegeln.
    if (roh) *roh = e;
    QMap<QString, QStringList> out;
    for (auto it = e.cbegin(); it != e.cend(); ++it)
        for (const TZEV_InvArtAbw_WirksameRegel& w : it.value().Regeln) {
            QStringList pos;
            for (const int p : w.Positionen) pos << QString::number(p);
            out[it.key()] << QStringLiteral("%1/%2/%3").arg(w.Regel).arg(pos.join(",")).arg(w.Vererbt ? "geerbt" : "eigen");
        }
    return out;
}
}  // namespace

TEST_F(Baum, OwnClientRuleBeatsOwnAllClientRuleWhichBeatsTheInheritedOne) {
    const QList<TZEV_Inv_ArtAbwert_Regel_Base> regeln{
        Alter({{12, 2}}),                    // 0: all groups, all clients
        Alter({{6, 3}}, {"100"}),            // 1: Damen, all clients
        Alter({{6, 7}}, {"100"}, {A}),       // 2: Damen, client A
        Alter({{3, 9}}, {"120"}, {B, C}),    // 3: Ballerinas, clients B and C
    };
    QHash<QString, TZEV_InvArtAbw_WGErgebnis> roh;
    const auto w = Wirksam(wg, regeln, {A, B, C}, &roh);
    // At the root only rule 0 exists, for all three selected clients.
    EXPECT_EQ(w.value(""), QStringList{"0/0,1,2/eigen"});
    // client A gets the client rule, B and C the all-client rule: two rows
    EXPECT_EQ(w.value("100"), (QStringList{"2/0/eigen", "1/1,2/eigen"}));
    // a sub-group without own rules shows its parent's as inherited
    EXPECT_EQ(w.value("110"), (QStringList{"2/0/geerbt", "1/1,2/geerbt"}));
    // 120 inherits A's rule from 100, while its own rule 3 beats the inherited all-client rule for
    // B and C.
    EXPECT_EQ(w.value("120"), (QStringList{"2/0/geerbt", "3/1,2/eigen"}));
    EXPECT_EQ(w.value("200"), QStringList{"0/0,1,2/geerbt"});
    EXPECT_TRUE(roh.value("").EigeneRegeln);
    EXPECT_TRUE(roh.value("100").EigeneRegeln);   // its own, and 120 below
    // 110 and 200 have no rules of their own.
    EXPECT_FALSE(roh.value("110").EigeneRegeln);
    EXPECT_FALSE(roh.value("200").EigeneRegeln);
    // without a chosen client nothing is in effect
    EXPECT_TRUE(WirksameRegeln(*wg.Wurzel(), regeln, {}).isEmpty());
    // a rule for client C only does not reach a selection without C
    EXPECT_EQ(Wirksam(wg, regeln, {A}).value("120"), QStringList{"2/0/geerbt"});
}

TEST_F(Baum, KindSixRulesReplaceEachOtherOnlyForTheSameAttribute) {
    const TIntTrio x{1, 0, 1}, y{1, 0, 2};
    // oben has no groups and so applies to all of them; untenX and untenY are assigned to 110.
    TZEV_Inv_ArtAbwert_Regel_Base oben(6, x, "X", {{"a", "a", 0}}), untenX(6, x, "X", {{"a", "a", 0}}),
        untenY(6, y, "Y", {{"j", "j", 0}});
    untenX.Zuordnung.FillByLists({"110"}, {});
    untenY.Zuordnung.FillByLists({"110"}, {});
    const auto w = Wirksam(wg, {oben, untenY}, {A});
    // Y is another attribute, so the inherited X rule stays beside it.
    EXPECT_EQ(w.value("110"), (QStringList{"0/0/geerbt", "1/0/eigen"}));  // Y beside the inherited X
    // Same attribute: the own rule of 110 replaces the inherited one.
    EXPECT_EQ(Wirksam(wg, {oben, untenX}, {A}).value("110"), QStringList{"1/0/eigen"});  // X replaced
}

TEST(InvArtAbwBaum, RuleRowsComeBeforeGroupsAndOwnBeforeInheritedReversedWhenDescending) {
    TVRList l;
    // Adds a row with its text and the inherited flag; Tag 1 marks a rule row, 0 a group row.
    auto zeile = [&](const char* text, int tag, bool vererbt) {
        TVRRow& r = l.AddRow({QString::fromUtf8(text), vererbt});
        r.Tag = tag;
    };
    zeile("A-Gruppe", 0, false);
    zeile("Z geerbt", 1, true);
    zeile("B-Gruppe", 0, false);
    zeile("Y eigen", 1, false);
    zeile("A geerbt", 1, true);
    const auto vorrang = [](const TVRRow& a, const TVRRow& b) { return InvArtAbwBaumVorrang(a, b, 1); };
    auto texte = [&] {
        QStringList t;
        for (int i = 0; i < l.Count(); ++i) t << l.Row(i).Text(0);
        return t;
    };
    l.Sort(0, Qt::AscendingOrder, vorrang);
    // Ascending: rule rows before groups, own before inherited, then by text.
    EXPECT_EQ(texte(), (QStringList{"Y eigen", "A geerbt", "Z geerbt", "A-Gruppe", "B-Gruppe"}));
    l.Sort(0, Qt::DescendingOrder, vorrang);
    // Descending reverses the whole order, groups first and own rules last.
    EXPECT_EQ(texte(), (QStringList{"B-Gruppe", "A-Gruppe", "Z geerbt", "A geerbt", "Y eigen"}));
}

TEST_F(RegelnTest, RulesAreStoredWithRowsAndAssignmentAndChangedOrDeletedAsAWhole) {
    TZEV_InvArtAbw_Mani mani(QDate(2026, 1, 1));
    // Posting returns the new id, which must not be empty.
    const TIntTrio id = mani.BucheRegelNeuanlage(Alter({{24, 5}, {12, 2}}, {"100", "110"}, {{1, 1}}));
    ASSERT_FALSE(id.IsEmpty());
    auto r = mani.GetRegelForRegelID(id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Details().size(), 2);
    // Rows are stored in numeric order: 12 before 24.
    EXPECT_EQ(r->Details()[0].Schluessel, "12");
    EXPECT_EQ(r->Zuordnung.WGArray(), (QStringList{"100", "110"}));
    EXPECT_EQ(r->Zuordnung.MandantenArray(), (QList<TIntPair>{TIntPair{1, 1}}));
    EXPECT_EQ(mani.GetRegeln_4_WG("110").size(), 1);
    // GetRegeln_4_WG("") lists only rules assigned to all groups.
    EXPECT_TRUE(mani.GetRegeln_4_WG("").isEmpty());  // not a rule for all groups
    EXPECT_TRUE(TZEV_InvArtAbw_Mani(QDate(2025, 1, 1)).GetRegeln().isEmpty());  // another year
    r->DetailsLoeschen();
    ASSERT_TRUE(r->AddDetail("36", 8));
    // Empty lists turn it into a rule for all groups.
    r->Zuordnung.FillByLists({}, {});
    // The change replaces rows and assignment as a whole: one row and no groups remain.
    mani.BucheRegelAenderung(*r);
    const auto neu = mani.GetRegelForRegelID(id);
    ASSERT_EQ(neu->Details().size(), 1);
    EXPECT_EQ(neu->Details()[0].AbwKz, 8);
    EXPECT_EQ(neu->Zuordnung.WGCount(), 0);
    EXPECT_EQ(mani.GetRegeln_4_WG("").size(), 1);
    // a rule without rows is refused and the stored one stays
    TZEV_Inv_ArtAbwert_Regel_Base leer = *neu;
    leer.DetailsLoeschen();
    EXPECT_THROW(mani.BucheRegelAenderung(leer), std::exception);
    EXPECT_EQ(mani.GetRegelForRegelID(id)->Details().size(), 1);
    // a second rule of the kind for the same groups and clients would make the codes ambiguous
    EXPECT_THROW(mani.BucheRegelNeuanlage(Alter({{3, 1}})), std::exception);
    EXPECT_EQ(mani.GetRegeln().size(), 1);
    // beside it: one for some clients, one for some groups, one of another kind
    mani.BucheRegelNeuanlage(Alter({{3, 1}}, {}, {{1, 2}}));
    mani.BucheRegelNeuanlage(Alter({{3, 1}}, {"120"}));
    // The text names group 120, where a rule of the kind for the same clients exists; for client
    // {1, 3} nothing competes and the text is empty.
    EXPECT_EQ(TZEV_InvArtAbw_Mani::Konkurrenz(Alter({{4, 1}}, {"200", "120"}), mani.GetRegeln()),
              "Für die Warengruppe 120 gibt es bei denselben Mandanten bereits eine Regel der Art „Alter in Monaten“.");
    EXPECT_EQ(TZEV_InvArtAbw_Mani::Konkurrenz(Alter({{4, 1}}, {"200", "120"}, {{1, 3}}), mani.GetRegeln()), "");
    TZEV_Inv_ArtAbwert_Regel_Base datum(3);
    ASSERT_TRUE(datum.AddDetail("31.12.2025", 4));
    mani.BucheRegelNeuanlage(datum);
    // Four rules: the changed one, the two posted beside it and the kind-3 rule.
    EXPECT_EQ(mani.GetRegeln().size(), 4);
    mani.BucheRegelLoeschung(id);
    EXPECT_FALSE(mani.GetRegelForRegelID(id));
    // Deleting by id removes the rule, leaving three.
    EXPECT_EQ(mani.GetRegeln().size(), 3);
}

TEST_F(RegelnTest, CopyingFromThePreviousYearTakesEveryRuleOnceAndNeedsTheRight) {
    TZEV_InvArtAbw_Mani vorjahr(QDate(2025, 1, 1)), jahr(QDate(2026, 1, 1));
    vorjahr.BucheRegelNeuanlage(Alter({{12, 2}}));
    vorjahr.BucheRegelNeuanlage(Alter({{6, 4}}, {"110"}, {{1, 2}}));
    vorjahr.BucheRegelNeuanlage(Alter({{1, 1}}, {"500"}));  // competes with this year's own: not copied
    jahr.BucheRegelNeuanlage(Alter({{48, 9}}, {"500", "410"}));
    // The return value counts the copied rules: two of three, the third competes.
    EXPECT_EQ(jahr.KopiereAlleRegelnEinesWirtschaftsjahresInEinAnderesWirtschaftsjahr(QDate(2026, 1, 1), QDate(2025, 1, 1)), 2);
    const auto regeln = jahr.GetRegeln();
    ASSERT_EQ(regeln.size(), 3);
    std::set<TIntTrio> ids;
    for (const auto& r : regeln) ids.insert(r.Id);
    // The set would merge equal ids, so three entries prove distinct ids.
    EXPECT_EQ(ids.size(), 3);  // each copy has an id of its own
    EXPECT_EQ(jahr.GetRegeln_4_WG("110").first().Zuordnung.MandantenArray(), (QList<TIntPair>{TIntPair{1, 2}}));
    EXPECT_EQ(vorjahr.GetRegeln().size(), 3);  // the source stays
    // Group 500 keeps this year's own rule with code 9.
    EXPECT_EQ(jahr.GetRegeln_4_WG("500").first().Details().first().AbwKz, 9);
    // a second copy brings nothing twice
    EXPECT_EQ(jahr.KopiereAlleRegelnEinesWirtschaftsjahresInEinAnderesWirtschaftsjahr(QDate(2026, 1, 1), QDate(2025, 1, 1)), 0);
    EXPECT_EQ(jahr.GetRegeln().size(), 3);
    // only from an earlier year
    EXPECT_THROW(vorjahr.KopiereAlleRegelnEinesWirtschaftsjahresInEinAnderesWirtschaftsjahr(QDate(2025, 1, 1), QDate(2026, 1, 1)),
                 std::exception);
    // The source must be an earlier year; an invalid date throws as well.
    EXPECT_THROW(jahr.KopiereAlleRegelnEinesWirtschaftsjahresInEinAnderesWirtschaftsjahr(QDate(2026, 1, 1), QDate()),
                 std::exception);
    // without "pqr" nothing is copied
    VerweigereTextRecht("pqr");
    TZEV_InvArtAbw_Mani neu(QDate(2027, 1, 1));
    // Without the right the copy returns -1, adds nothing and its message mentions "pqr".
    EXPECT_EQ(neu.KopiereAlleRegelnEinesWirtschaftsjahresInEinAnderesWirtschaftsjahr(QDate(2027, 1, 1), QDate(2025, 1, 1)), -1);
    EXPECT_TRUE(neu.GetRegeln().isEmpty());
    EXPECT_TRUE(TestMeldungen::Texte().join(" ").contains("pqr"));
}

TEST_F(RegelnTest, AttributeRulesShowTheAttributesValuesAsTheyAreNowWithTheStoredCodes) {
    TZEV_Merkmal m;
    m.Name = "Obermaterial";
    m.Datenart = mdaWerteliste;
    m.Wertevorrat = {{"LED", "Leder"}, {"TEX", "Textil"}};
    // Posting the attribute returns its id, used below to create the rule.
    m.Id = TZEV_MerkmalMani::Buchen(m);
    TZEV_InvArtAbw_Mani mani(QDate(2026, 1, 1));
    // CreateRegel for kind 6 takes the attribute's id and starts with its values as rows.
    auto regel = mani.CreateRegel(6, m.Id);
    ASSERT_TRUE(regel);
    EXPECT_EQ(regel->TypText(), "Merkmal Obermaterial");
    regel->DetailsLoeschen();
    ASSERT_TRUE(regel->AddDetail("TEX", 4));
    ASSERT_TRUE(regel->AddDetail("LED", 1));
    // Rows follow the value set's order, not the order they were added.
    EXPECT_EQ(regel->Details()[0].Schluessel, "LED");  // the value set's order
    const TIntTrio id = mani.BucheRegelNeuanlage(*regel);
    // A new value is inserted between LED and TEX after the rule was stored.
    m.Wertevorrat.insert(1, {"VEL", "Veloursleder"});
    TZEV_MerkmalMani::Buchen(m);
    const auto gelesen = mani.GetRegelForRegelID(id);
    ASSERT_TRUE(gelesen);
    QStringList zeilen;
    for (const auto& d : gelesen->Details()) zeilen << d.Schluessel + "=" + QString::number(d.AbwKz);
    // Reading shows the attribute's current values with the stored codes; the new value gets code
    // 0.
    EXPECT_EQ(zeilen, (QStringList{"LED=1", "VEL=0", "TEX=4"}));
    // An unknown attribute or kind 7 yields no rule.
    EXPECT_FALSE(mani.CreateRegel(6, {9, 9, 9}));  // no such attribute
    EXPECT_FALSE(mani.CreateRegel(7));
}
