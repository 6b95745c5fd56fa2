#pragma once
// The catalogue configurator of type 112: opens the logo window of the
// tax-free form on head-office and service computers.

#include "registry/TXKConfigurator.h"

class TZEV_ACfg_TAxfree_Planet_ThermalDruckPlanetLogo_XKConf : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_TAxfree_Planet_ThermalDruckPlanetLogo_XKConf";
    static int ActiveOnTypes() { return 130; }  // computer types 1 and 7
    bool Execute(const QString& id) override;
};
