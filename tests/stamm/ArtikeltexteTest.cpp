/*
 * Checks the window that sets how many article texts exist and what they are called. The grid gets
 * one row per chosen count, and posting stores the names uppercased in the Artikeltexte section as
 * Anzahl plus Name1 to NameN. The host's remark functions then read the new names back. Posting
 * refuses empty or repeated names, focuses the offending row and writes nothing in that case.
 */
#include "StammTestHilfe.h"
#include "host/TQLN_Bemerkungen.h"
#include "host/TZEV_MaskIniFile.h"
#include "host/ui/TVTQLNVRList.h"
#include "stamm/TZEV_xkArtikeltexte.h"

#include <QComboBox>

using namespace TQLN_Bemerkungen;

namespace {
// Collects column 0, the name, of every grid row in grid order.
QStringList Namen(TZEV_xkArtikeltexte& frm) {
    QStringList l;
    for (int i = 0; i < frm.vriTexte->Rows().Count(); ++i) l << frm.vriTexte->Rows().Row(i).Text(0);
    return l;
}
}  // namespace

TEST_F(StammTest, FiveArticleTextsAreStoredAsCountAndFiveNames) {
    TZEV_xkArtikeltexte frm;
    EXPECT_EQ(frm.cbxAnzahl->currentData().toInt(), 1);  // nothing stored yet
    EXPECT_EQ(Namen(frm), QStringList{"ARTIKELTEXT 1"});
    frm.cbxAnzahl->setCurrentIndex(frm.cbxAnzahl->findData(5));
    ASSERT_EQ(frm.vriTexte->Rows().Count(), 5);
    // Column 1 holds the text's number as text, so the fifth row shows "5".
    EXPECT_EQ(frm.vriTexte->Rows().Row(4).Text(1), "5");
    const char* namen[] = {"pflege", "Herkunft", "SHOPTEXT", "MARKTPLATZ", "Intern Einkauf"};
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frm.vriTexte->SetzeZelle(&frm.vriTexte->Rows().Row(i), 0, namen[i]));
    TestMeldungen::Erwarte("höchstens 16 Zeichen");
    // A name longer than 16 characters is refused as it is entered, and the cell keeps its old
    // value.
    EXPECT_FALSE(frm.vriTexte->SetzeZelle(&frm.vriTexte->Rows().Row(0), 0, "VIEL ZU LANGER NAME"));
    EXPECT_TRUE(frm.btnBuchenClick());
    const TZEV_MaskIniFile ini("DEU", "ARTTFRAME", "ARTTEXTE");
    EXPECT_EQ(ini.ReadString("Artikeltexte", "Anzahl", ""), "5");
    EXPECT_EQ(ini.ReadSection("Artikeltexte"),
              (QStringList{"Anzahl", "Name1", "Name2", "Name3", "Name4", "Name5"}));
    EXPECT_EQ(ini.ReadString("Artikeltexte", "Name1", ""), "PFLEGE");
    EXPECT_EQ(ini.ReadString("Artikeltexte", "Name5", ""), "INTERN EINKAUF");
    // the host reads them anew
    EXPECT_EQ(AnzahlBemerkungsTexteErw(), 5);
    // Remark kinds are offset by three from text numbers: kind 5 is text 2, HERKUNFT. Kind 9 would
    // be text 6, which lies beyond the five stored names and so gets the default name.
    EXPECT_EQ(Bemerkung_2_Name(5), "HERKUNFT");
    EXPECT_EQ(Bemerkung_2_Name(9), "ARTIKELTEXT 6");
    TZEV_xkArtikeltexte wieder;
    EXPECT_EQ(wieder.cbxAnzahl->currentData().toInt(), 5);
    EXPECT_EQ(Namen(wieder), (QStringList{"PFLEGE", "HERKUNFT", "SHOPTEXT", "MARKTPLATZ", "INTERN EINKAUF"}));
}

TEST_F(StammTest, EmptyOrRepeatedArticleTextNamesAreRefusedAndNothingIsStored) {
    TZEV_xkArtikeltexte frm;
    frm.cbxAnzahl->setCurrentIndex(frm.cbxAnzahl->findData(3));
    ASSERT_TRUE(frm.vriTexte->SetzeZelle(&frm.vriTexte->Rows().Row(2), 0, "artikeltext 1"));
    TestMeldungen::Erwarte("Der Name „ARTIKELTEXT 1“ ist mehrfach vergeben.");
    EXPECT_FALSE(frm.btnBuchenClick());
    EXPECT_EQ(frm.vriTexte->FocusedRow(), &frm.vriTexte->Rows().Row(2));
    // Clearing the name removes the duplicate, so the next posting fails on the empty name of the
    // third text instead.
    ASSERT_TRUE(frm.vriTexte->SetzeZelle(&frm.vriTexte->Rows().Row(2), 0, ""));
    TestMeldungen::Erwarte("Bitte geben Sie für den 3. Artikeltext einen Namen ein.");
    EXPECT_FALSE(frm.btnBuchenClick());
    EXPECT_FALSE(TZEV_MaskIniFile("DEU", "ARTTFRAME", "ARTTEXTE").SectionExists("Artikeltexte"));
    // Because nothing was written, the host still counts only the single default text.
    EXPECT_EQ(AnzahlBemerkungsTexteErw(), 1);
}

TEST(Bemerkungen, KindsHaveDistinctCodes) {
    QSet<QChar> codes;
    // Kinds 1 to 10 must map to ten different characters. Kind 11 lies outside that range and gets
    // a blank.
    for (int art = 1; art <= 10; ++art) codes.insert(CQLN_Bemerkungen_2_Char(art));
    EXPECT_EQ(codes.size(), 10);
    EXPECT_EQ(CQLN_Bemerkungen_2_Char(11), QLatin1Char(' '));
    EXPECT_EQ(CQLN_Bemerkungen_2_Char(4), QLatin1Char('1'));
}
