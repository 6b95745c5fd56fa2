#include "ACfgVerkTest.h"

// Every till type this unit binds has a data class and a frame of the right kind.
TEST_F(ACfgVerkTest, JederRegistrierteTypHatKlasseUndFrame) {
    for (auto it = TZEV_ACfg_Registry::Registrierungen().Typen.cbegin();
         it != TZEV_ACfg_Registry::Registrierungen().Typen.cend(); ++it) {
        TZEV_ACfGType_RegData reg;
        ASSERT_TRUE(TZEV_ACfg_Registry::GetRegData(it.key(), reg)) << int(it.key());
        ASSERT_NE(reg.FrameClass, nullptr) << int(it.key());
        if (reg.Art == acfgArtKonfiguration) {
            EXPECT_NE(reg.DataClass, nullptr) << int(it.key());
            EXPECT_TRUE(reg.FrameClass->IstEinzelFrame()) << int(it.key());
        } else {
            EXPECT_EQ(reg.Art, acfgArtGruppe) << int(it.key());
            EXPECT_TRUE(reg.FrameClass->IstGruppenFrame()) << int(it.key());
        }
    }
}
