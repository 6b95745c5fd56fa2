// Additional-label conditions: the manager keeps kind and branch order, the
// window asks before posting and counts a new order as a change.

#include "host/managers/TZEV_FilialListe.h"
#include "host/managers/TZEV_ZusatzEtikettMani.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TZEV_FilialReihenfolgeView.h"
#include "labels/TfrmxkZusatzEtikett.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// Checks how additional-label conditions are stored and edited: a manager posts a selection kind
// together with an ordered branch list, and the window compares what it shows with what is stored
// before asking whether to post. Each test opens the test database filled with demo data and
// collects its branch numbers, needing at least three. Fresh managers are created after each post,
// so every read comes from the database.
class ZusatzEtikett : public ::testing::Test {
protected:
    void SetUp() override {
        TestDatenbank::Oeffne();
        TDemoDatenbank::Fuelle();
        TZEV_FilialListe l;
        l.Laden();
        for (const TFilialEintrag& f : l.Filialen()) fil << qint16(f.Nummer);
        ASSERT_GE(fil.size(), 3);
    }
    QList<qint16> fil;
};
}  // namespace

TEST_F(ZusatzEtikett, ManagerStoresKindAndBranchOrderTogether) {
    EXPECT_EQ(TZEV_ZusatzEtikettMani().AuswahlArtGet(), 0);
    EXPECT_TRUE(TZEV_ZusatzEtikettMani().FilialListeGet().isEmpty());
    // The repeated fil[2] is dropped and the first order kept, so the stored list becomes fil[2],
    // fil[0].
    TZEV_ZusatzEtikettMani().Buchen(1, {fil[2], fil[0], fil[2]});
    TZEV_ZusatzEtikettMani m;
    EXPECT_EQ(m.AuswahlArtGet(), 1);
    EXPECT_EQ(m.FilialListeGet(), (QList<qint16>{fil[2], fil[0]}));
    m.Buchen(0, {fil[1]});
    EXPECT_EQ(TZEV_ZusatzEtikettMani().FilialListeGet(), QList<qint16>{fil[1]});
    // Kind 2 is refused and the previously posted kind 0 stays.
    EXPECT_THROW(m.Buchen(2, {}), std::exception);
    EXPECT_EQ(TZEV_ZusatzEtikettMani().AuswahlArtGet(), 0);
}

TEST_F(ZusatzEtikett, SameBranchesInAnotherOrderAreAChange) {
    // The lists compare in order, so 1, 2 against 2, 1 is a change.
    EXPECT_FALSE(TfrmxkZusatzEtikett::Geaendert(0, {1, 2}, 0, {1, 2}));
    EXPECT_TRUE(TfrmxkZusatzEtikett::Geaendert(0, {1, 2}, 0, {2, 1}));
    EXPECT_TRUE(TfrmxkZusatzEtikett::Geaendert(0, {1, 2}, 0, {1}));
    EXPECT_TRUE(TfrmxkZusatzEtikett::Geaendert(0, {1, 2}, 1, {1, 2}));

    TZEV_ZusatzEtikettMani().Buchen(0, {fil[0], fil[1]});
    TfrmxkZusatzEtikett f;
    EXPECT_TRUE(f.rbArt[0]->isChecked());
    EXPECT_EQ(f.filAuswahl->SelectedFils_Get(), (QList<int>{fil[0], fil[1]}));
    f.btnBuchenClick();  // unchanged: no question, nothing posted
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());

    // Moving fil[1] up one place swaps the two branches; the answer 7 shows message 1104 and posts
    // nothing, the answer 6 posts the new order.
    ASSERT_TRUE(f.filAuswahl->Verschiebe(fil[1], -1));
    TestMeldungen::Erwarte(QStringLiteral("wirklich buchen"), 7);
    f.btnBuchenClick();
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1104);
    EXPECT_EQ(TZEV_ZusatzEtikettMani().FilialListeGet(), (QList<qint16>{fil[0], fil[1]}));  // No: nothing posted
    TestMeldungen::Erwarte(QStringLiteral("wirklich buchen"), 6);
    f.btnBuchenClick();
    EXPECT_EQ(TZEV_ZusatzEtikettMani().FilialListeGet(), (QList<qint16>{fil[1], fil[0]}));
}

TEST_F(ZusatzEtikett, LeavingWithChangesAsksWhetherToPost) {
    {
        TfrmxkZusatzEtikett f;
        f.btnBeendenClick();  // unchanged: closes without a question
        EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
    }
    {
        TfrmxkZusatzEtikett f;
        f.rbArt[1]->setChecked(true);
        ASSERT_TRUE(f.filAuswahl->Waehle(fil[2]));
        // Answering 7 on leaving discards the changes; answering 6 below posts kind 1 with fil[2].
        TestMeldungen::Erwarte(QStringLiteral("vor dem Verlassen"), 7);
        f.btnBeendenClick();
        EXPECT_TRUE(TZEV_ZusatzEtikettMani().FilialListeGet().isEmpty());
    }
    TfrmxkZusatzEtikett f;
    f.rbArt[1]->setChecked(true);
    ASSERT_TRUE(f.filAuswahl->Waehle(fil[2]));
    TestMeldungen::Erwarte(QStringLiteral("vor dem Verlassen"), 6);
    f.btnBeendenClick();
    EXPECT_EQ(TZEV_ZusatzEtikettMani().AuswahlArtGet(), 1);
    EXPECT_EQ(TZEV_ZusatzEtikettMani().FilialListeGet(), QList<qint16>{fil[2]});
}
