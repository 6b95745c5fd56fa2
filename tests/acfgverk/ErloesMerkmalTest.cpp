/*
 * Tests the frame of type 80 that picks the attribute used for revenue: after a first entry for no
 * attribute, only value-list attributes with short enough codes are offered, and the choice is
 * stored as the attribute id.
 */
#include "ACfgVerkTest.h"
#include "acfg/verk/TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"
#include "host/managers/TZEV_MerkmalMani.h"

#include <QComboBox>

namespace {
using EFrame = TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame;

// Books a new attribute whose value list pairs each short code with that code followed by " lang",
// and returns the booked id.
TIntTrio Merkmal(const QString& name, int datenart, const QStringList& kurz) {
    TZEV_Merkmal m;
    m.Name = name;
    m.Datenart = datenart;
    for (const QString& k : kurz) m.Wertevorrat.append({k, k + QStringLiteral(" lang")});
    return TZEV_MerkmalMani::Buchen(m);
}
}  // namespace

TEST_F(ACfgVerkTest, RevenueAttributeOffersValueListsWithShortCodesOnly) {
    const TIntTrio passend = Merkmal("Erlösgruppe", mdaWerteliste, {"SCHUH", "TEXTIL"});
    // One seven-character code keeps this list out, while TEXTIL with six passes.
    Merkmal("Zu lang", mdaWerteliste, {"SCHUHE1"});
    // A text attribute is not offered, whatever its values.
    Merkmal("Freitext", mdaText, {"A"});
    QStringList angeboten;
    ASSERT_TRUE(Bearbeite<EFrame>(80, 0, [&](EFrame& f) {
        EXPECT_TRUE(f.isEnabled());  // designed disabled, opened by the editing window
        for (int i = 0; i < f.cmbMerkmal->count(); ++i) angeboten << f.cmbMerkmal->itemText(i);
        EXPECT_EQ(f.cmbMerkmal->currentIndex(), 0);
        f.cmbMerkmal->setCurrentIndex(f.cmbMerkmal->findText("Erlösgruppe"));
    }));
    EXPECT_EQ(angeboten.first(), "Kein Merkmal gewählt");
    EXPECT_TRUE(angeboten.contains("Erlösgruppe"));
    EXPECT_FALSE(angeboten.contains("Zu lang") || angeboten.contains("Freitext"));
    auto k = Lade<TZEV_ACfg_ErloeseArtikelMerkmal>(80, 0);
    EXPECT_EQ(k->MerkmalId, passend);
    EXPECT_EQ(k->WertText(), "Erlösgruppe");
    ASSERT_TRUE(Bearbeite<EFrame>(80, 0, [](EFrame& f) {
        EXPECT_EQ(f.cmbMerkmal->currentText(), "Erlösgruppe");
        // Index 0 is the no-attribute entry, which stores an empty id.
        f.cmbMerkmal->setCurrentIndex(0);
    }));
    EXPECT_TRUE(Lade<TZEV_ACfg_ErloeseArtikelMerkmal>(80, 0)->MerkmalId.IsEmpty());
}
