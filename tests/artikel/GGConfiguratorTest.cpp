/*
 * Checks that InitUnit_XKGG registers exactly one catalogue entry, GGGGZ, with its caption, the
 * ARTV group and its type value. It then checks that executing the configurator for that id opens
 * the size-run window on its creation page at a minimum size of 800 by 600, titled with the group.
 * The registry is saved and restored around the call, so other tests keep their entries.
 */
#include "app/TriveltaStart.h"
#include "articles/TXKGGConfigurator.h"
#include "articles/TfrmXKGGEing.h"
#include "registry/Triveltaclass.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestModal.h"

#include <QTabWidget>
#include <gtest/gtest.h>

TEST(GGConfigurator, RegisteredAsGGGGZAndOpensTheWindowOnThePageOfSizeRuns) {
    TestDatenbank::Oeffne();
    const QList<TXKKatalogEintrag> vorher = XKRegistryEintraege();
    XKRegistryEintraege().clear();
    InitUnit_XKGG();
    ASSERT_EQ(XKRegistryEintraege().size(), 1);
    const TXKKatalogEintrag e = XKRegistryEintraege().first();
    XKRegistryEintraege() = vorher;
    EXPECT_EQ(e.Id, "GGGGZ");
    EXPECT_EQ(e.Caption, "Größengänge");
    EXPECT_EQ(e.Klasse->Groups("GGGGZ"), "ARTV");
    EXPECT_EQ(TXKGGConfigurator::ActiveOnTypes(), 182);

    QString caption;
    TestModal::Dann([&](TQLNForm& f) {
        auto& frm = static_cast<TfrmXKGGEing&>(f);
        caption = frm.windowTitle();
        EXPECT_EQ(frm.pcMain->currentWidget(), frm.tshAnlage);
        EXPECT_EQ(frm.minimumSize(), QSize(800, 600));
        return 0;
    }, "TfrmXKGGEing");
    TXKGGConfigurator c;
    EXPECT_TRUE(c.Execute("GGGGZ"));
    EXPECT_EQ(caption, "Größengangverwaltung - Testgruppe");
}
