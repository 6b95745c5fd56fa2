#include "TZEV_ACfg_VerkFrames.h"

#include "host/acfg/TZEV_ACfg_Registry.h"

void InitUnit_ACfgVerkFrames() {
    static bool erledigt = false;
    if (erledigt) return;
    erledigt = true;
    TZEV_ACfg_VerkFrames_Registrieren();
}

void TZEV_ACfg_VerkFrames_Registrieren() {
    // One line per type, in type-catalogue order.
}
