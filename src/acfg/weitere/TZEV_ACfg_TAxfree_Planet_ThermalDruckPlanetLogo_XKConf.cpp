/*
 * Creates the logo window, calls FormShow then ShowModal, and destroys it on return; the id is
 * ignored and the result is always true.
 */
#include "TZEV_ACfg_TAxfree_Planet_ThermalDruckPlanetLogo_XKConf.h"

#include "TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm.h"

#include <memory>

bool TZEV_ACfg_TAxfree_Planet_ThermalDruckPlanetLogo_XKConf::Execute(const QString&) {
    auto frm = std::make_unique<TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm>();
    frm->FormShow();
    frm->ShowModal();
    return true;
}
