// "ARTIKELNUMMERNFORMATE" in the catalogue and on the demo installation:
// its entry and computer types, that it opens alone from the
// command line, and that the demo's articles carry a format that exists.

#include "app/TfrmTriveltaMain.h"
#include "articles/TXKArtFmtUeb.h"
#include "host/managers/TArtFmtMani.h"
#include "host/records/TAAFile.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestModal.h"

#include <gtest/gtest.h>

TEST(ArtFmtKatalog, EntryTypesAndOpeningAloneOnTheDemo) {
    TestDatenbank::Oeffne();
    TDemoDatenbank::Fuelle();
    // Its place among all entries is checked with the whole catalogue in tests/params.
    XKRegistryEintraege().clear();
    InitUnit_XKArtFmt();
    ASSERT_EQ(XKRegistryEintraege().size(), 1);
    EXPECT_EQ(XKRegistryEintraege()[0].Id, QStringLiteral("ARTIKELNUMMERNFORMATE"));
    EXPECT_EQ(XKRegistryEintraege()[0].Caption, QStringLiteral("Artikelnummernformate"));
    EXPECT_EQ(XKClass<TXKArtFmtUeb>().ActiveOnTypes(), 130);

    TfrmTriveltaMain frm({QStringLiteral("-CONFLIST:ARTIKELNUMMERNFORMATE")});
    ASSERT_EQ(frm.SingleConf(), QStringLiteral("ARTIKELNUMMERNFORMATE"));
    int zeilen = -1;
    TestModal::Dann([&](TQLNForm& w) {
        zeilen = w.findChild<TVTQLNVRList*>(QStringLiteral("vriFormate"))->Rows().Count();
        return int(QDialog::Rejected);
    }, "TfrmXKArtFmtUeb");
    frm.StartSingleConfig();
    EXPECT_EQ(zeilen, 2);

    // The demo articles are numbered by the standard format, which has its range on the head office.
    const TArtFmtList liste;
    ASSERT_TRUE(liste.Standard());
    const QString standard = liste.Standard()->Kennung;
    const TArtNrKreis kreis = *TArtFmtMani::Nummernkreis(1, standard);
    EXPECT_EQ(kreis.Bis, 999999);
    TAAFile aa;
    aa.OpenNew(-1);
    for (bool ok = aa.Get_first(); ok; ok = aa.Get_next()) {
        ASSERT_EQ(aa.ArtNrFormat.GetWert(), standard);
        EXPECT_EQ(aa.ArtNr.GetWert().size(), liste.Standard()->GesamtLaenge());
        EXPECT_LT(aa.ArtNr.GetWert().toLongLong(), kreis.Naechste);  // new numbers never meet a demo article
    }
    EXPECT_TRUE(TArtFmtMani::InVerwendung(standard));
}
