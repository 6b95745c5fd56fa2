#include "TZEV_ACfg_VerkFrames.h"

#include "TZEV_ACfg_EditFrame_RechnerUndFil.h"
#include "TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/acfg/TZEV_ACfg_Verk_Ebs_Zielfilialen.h"
#include "host/acfg/TZEV_ACfg_Verk_RechnerUndFil.h"

void InitUnit_ACfgVerkFrames() {
    static bool erledigt = false;
    if (erledigt) return;
    erledigt = true;
    TZEV_ACfg_VerkFrames_Registrieren();
}

void TZEV_ACfg_VerkFrames_Registrieren() {
    // One line per type, in type-catalogue order.
    TZEV_ACfg_Registry::RegisterACfgClass(101, ACfgFrameClass<TZEV_ACfg_EditFrame_RechnerUndFil>(),
                                          ACfgDataClass<TZEV_ACfg_Verk_RechnerUndFil>());
    TZEV_ACfg_Registry::RegisterACfgClass(96, ACfgFrameClass<TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen>(),
                                          ACfgDataClass<TZEV_ACfg_Verk_Ebs_Zielfilialen>());
}
