// The demo installation's size runs: the names its articles and alternative
// size-run rules use exist, and the in-use tests see them.

#include "host/managers/TZEV_ArtikelBuchen.h"
#include "host/managers/TZEV_GGTab.h"
#include "host/records/TAAFile.h"
#include "host/records/TAAGGFile.h"
#include "host/resources/TDemoDatenbank.h"
#include "testkit/TestDatenbank.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(DemoGroessen, ArticlesAndRulesNameExistingRunsWhoseSizesFit) {
    TestDatenbank::Oeffne();
    TDemoDatenbank::Fuelle();
    // Collects the run names the demo data posted into a set, so each membership check is a
    // lookup.
    const QStringList namen = GGTab_Glob().ZEVGG_List_Get();
    const QSet<QString> laeufe(namen.begin(), namen.end());
    EXPECT_TRUE(laeufe.contains("D01") && laeufe.contains("H01"));

    TAAGGFile regeln;
    // Each alternative rule record is walked with Get_first and Get_next until one returns false;
    // its Gg must name a known run.
    regeln.OpenNew(-1);
    for (bool ok = regeln.Get_first(); ok; ok = regeln.Get_next()) EXPECT_TRUE(laeufe.contains(regeln.Gg.GetWert()));

    TAAFile aa;
    aa.OpenNew(-1);
    // Counts articles that are neither collective nor assigned a run; the demo data must have
    // none.
    int ohne = 0;
    for (bool ok = aa.Get_first(); ok; ok = aa.Get_next()) {
        // A collective article stands for a goods group at a price, without sizes.
        if (TZEV_ArtikelBuchen::IstSammelartikel(aa.Pruefschaerfe.GetWert())) EXPECT_TRUE(aa.Gg.GetWert().isEmpty());
        else if (aa.Gg.GetWert().isEmpty()) ++ohne;
        else EXPECT_TRUE(laeufe.contains(aa.Gg.GetWert())) << aa.ArtNr.GetWert().toStdString();
        // Every demo article, collective or not, has a purchase price above zero and below its
        // selling price.
        EXPECT_GT(aa.EkPreis.GetWert(), 0);
        EXPECT_LT(aa.EkPreis.GetWert(), aa.VkPreis.GetWert());
    }
    EXPECT_EQ(ohne, 0);
    // GGInArtikeln searches the article file: D01 is used by some article, UK1 by none.
    EXPECT_TRUE(TZEV_GGTab::GGInArtikeln(aa, "D01"));
    EXPECT_FALSE(TZEV_GGTab::GGInArtikeln(aa, "UK1"));
    EXPECT_TRUE(TZEV_GGTab::GGAenderungOffen("KON"));

    // Every assignment maps used sizes onto used sizes.
    for (const QString& name : laeufe) {
        QString bez;
        TZEV_Intv100_Sortiment_ZEV_GG zuord, main;
        GGTab_Glob().GetZEV_GG(name, bez, zuord);
        // Each run's slot range must start at 0.
        EXPECT_EQ(zuord.Min, 0) << name.toStdString();
        for (const QString& t : GGTab_Glob().GGZ_Liste_4_GG(name, true)) {
            // Entries read "X > Y", and the part after " > " is the main run.
            const QString mainName = t.section(" > ", 1);
            GGTab_Glob().GetZEV_GG(mainName, bez, main);
            TZEV_Intv100_Sortiment_GGZ z;
            ASSERT_TRUE(GGTab_Glob().Get_GGZ(name, mainName, z));
            for (int i = 0; i < CGGMaxSlots; ++i) {
                // A negative entry leaves the slot unassigned. Any other entry must belong to a
                // slot in range of the assigned run and point at a slot in range of the main run.
                if (z.Zuord[size_t(i)] < 0) continue;
                EXPECT_TRUE(zuord.Index_InRange(i) && main.Index_InRange(z.Zuord[size_t(i)])) << t.toStdString();
            }
        }
    }
}
