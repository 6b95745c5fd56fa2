/*
 * Checks the sorting of TVRList rows and the matching behind the auto-complete dialog. TACRang
 * ranks a list of texts against typed input. TACSourceVTCustom builds suggestions from a grid's
 * rows and maps each suggestion back to its row.
 */
#include "host/ui/TAutoCompleteDlg.h"
#include "host/ui/TVTQLNVRList.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(TVRList, SortsByTypedValuesAndKeepsEqualRowsInOrder) {
    TVRList l;
    l.AddRow({10, "b", QDate(2024, 1, 2)});
    l.AddRow({9, "A", QDate(2023, 5, 1)});
    l.AddRow({100, "a", QDate(2025, 1, 1)});
    l.Sort(0, Qt::AscendingOrder);  // numbers by value, not as text
    EXPECT_EQ(l.Row(0).Cells[0].toInt(), 9);
    EXPECT_EQ(l.Row(2).Cells[0].toInt(), 100);
    l.Sort(1, Qt::AscendingOrder);  // texts without case; "A" stays before "a"
    EXPECT_EQ(l.Row(0).Text(1), "A");
    EXPECT_EQ(l.Row(1).Text(1), "a");
    l.Sort(2, Qt::DescendingOrder);
    // Dates sort by value and display as day.month.year.
    EXPECT_EQ(l.Row(0).Text(2), "01.01.2025");

    // German order: umlauts beside their base letter, not after "z".
    TVRList t;
    for (const char* s : {"Rücken", "Ärmel", "Brust", "Zunge", "Arm"}) t.AddRow({QString::fromUtf8(s)});
    t.Sort(0, Qt::AscendingOrder);
    QStringList reihe;
    for (int i = 0; i < t.Count(); ++i) reihe << t.Row(i).Text(0);
    EXPECT_EQ(reihe, QStringList({"Arm", "Ärmel", "Brust", "Rücken", "Zunge"}));
}

TEST(AutoComplete, RanksBestMatchesFirst) {
    // A lower rank is a better match: 0 when the first text starts with the input, 1 at a word
    // start after a separator, 2 inside a word, 3 only in a later text, and -1 nowhere. Case is
    // ignored, umlauts included.
    EXPECT_EQ(TACRang({"Farben", ""}, "far"), 0);
    EXPECT_EQ(TACRang({"Reklamationen: Mängel"}, "mäng"), 1);
    EXPECT_EQ(TACRang({"Bild-Varianten"}, "var"), 1);
    EXPECT_EQ(TACRang({"Saisonbezeichnungen"}, "bez"), 2);
    EXPECT_EQ(TACRang({"Länder", "Land; PLZ"}, "plz"), 3);
    EXPECT_EQ(TACRang({"Länder", "Land"}, "xyz"), -1);
}

TEST(AutoComplete, GridSourceSearchesHiddenColumnsAndSkipsDisabledRows) {
    TVTQLNVRList grid;
    grid.AddColumn("Bezeichnung");
    // The third argument false hides this column, yet the keywords in it are still searched.
    grid.AddColumn("Schlagworte", 100, false);
    grid.Rows().AddRow({"Varianten", "Merkmal, Artikel"});
    grid.Rows().AddRow({"Farben", "Farbe, Merkmal"});
    // A disabled row gives no suggestion, although Material starts with m.
    grid.Rows().AddRow({"Material", "Stoff"}).Disabled = true;
    grid.Rows().AddRow({"Mehrwertsteuer", "Prozent"});
    // Column 0 gives the caption, and the first false lets hidden columns be searched. The second
    // source below, with true, finds only Mehrwertsteuer.
    TACSourceVTCustom src(grid, 0, false, false);
    const auto v = src.Vorschlaege("m");
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(v[0].Text, "Mehrwertsteuer");  // caption starts with it
    EXPECT_EQ(v[1].Text, "Farben");          // keyword only, sorted by caption
    EXPECT_EQ(v[2].Text, "Varianten");
    // RowOf leads from a suggestion back to its grid row.
    EXPECT_EQ(src.RowOf(v[0]), &grid.Rows().Row(3));
    TACSourceVTCustom nurSichtbare(grid, 0, true, false);
    EXPECT_EQ(nurSichtbare.Vorschlaege("m").size(), 1);
}
