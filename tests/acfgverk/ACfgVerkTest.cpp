/*
 * Prepares each till-frame test with a fresh demo database, an emptied registry and the real till
 * registrations, and restores the saved registrations afterwards.
 */
#include "ACfgVerkTest.h"

#include "host/resources/TDemoDatenbank.h"

void ACfgVerkTest::SetUp() {
    TestDatenbank::Oeffne();
    FAlt = TZEV_ACfg_Registry::Registrierungen();
    TZEV_ACfg_Registry::Registrierungen() = {};
    TDemoDatenbank::Fuelle();
    TZEV_ACfg_VerkFrames_Registrieren();
}

void ACfgVerkTest::TearDown() { TZEV_ACfg_Registry::Registrierungen() = FAlt; }
