/*
 * Registers the edit frames and data classes of the configuration types 108 to 174 handled here,
 * and the catalogue configurator of type 112, with the registry. InitUnit_ACfgWeitereFrames guards
 * the registration with a static flag, so later calls do nothing, while
 * TZEV_ACfg_WeitereFrames_Registrieren itself runs unguarded on every call.
 */
#include "TZEV_ACfg_WeitereFrames.h"

#include "TZEV_ACfg_Crm_Zubito_Webservice_EditFrame.h"
#include "TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame.h"
#include "TZEV_ACfg_TAxfree_Planet_ThermalDruckPlanetLogo_XKConf.h"
#include "TZEV_ACfg_TFP_ThermalDruckFont_EditFrame.h"
#include "TZEV_ACfg_TFP_Verbindungsdaten_EditFrame.h"
#include "TZEV_ACfg_Zewi_EditFrame_Feiertage.h"
#include "TZEV_ACfg_Zewi_EditFrame_TextPlannerItems.h"
#include "host/acfg/TZEV_ACfg_CRM_Zubito.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/acfg/TZEV_ACfg_TaxFree_Planet.h"
#include "host/acfg/TZEV_ACfg_Zewi_Pep.h"

void InitUnit_ACfgWeitereFrames() {
    static bool erledigt = false;
    if (erledigt) return;
    // The flag is set before registering, so a call reached from within the registration returns
    // at once.
    erledigt = true;
    TZEV_ACfg_WeitereFrames_Registrieren();
}

void TZEV_ACfg_WeitereFrames_Registrieren() {
    using R = TZEV_ACfg_Registry;
    // In type-catalogue order.
    R::RegisterACfgClass(108, ACfgFrameClass<TZEV_ACfg_TFP_Verbindungsdaten_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_TaxFree_Planet_Verbindungsdaten>());
    R::RegisterACfgClass(109, ACfgFrameClass<TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen>());
    R::RegisterACfgClass(111, ACfgFrameClass<TZEV_ACfg_TFP_ThermalDruckFont_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_TaxFree_Planet_Thermaldruck>());
    // Type 112 gets a catalogue configurator instead of a frame and data pair; the four strings
    // are passed as given, the last one empty.
    R::RegisterXKConfigurator(XKClass<TZEV_ACfg_TAxfree_Planet_ThermalDruckPlanetLogo_XKConf>(), 112,
                              QStringLiteral("Logo, Planet, Icon"),
                              QStringLiteral("Das Logo von Planet, falls beim Thermaldruck benötigt"),
                              QStringLiteral("Planet-Logo"), QString());
    R::RegisterACfgClass(128, ACfgFrameClass<TZEV_ACfg_Crm_Zubito_Webservice_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_CRM_Zubito_Verbindunsgdaten>());
    // Type 168 is a group: its multi-row frame edits every view at once, while 169 to 172 each get
    // the one-row frame for a single view.
    R::RegisterACfgGroup_EditFrame(168, ACfgFrameClass<TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Multi>());
    // One frame class is shared by the four view types; each registration pairs it with that
    // view's own data class.
    const auto& single = ACfgFrameClass<TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Single>();
    R::RegisterACfgClass(169, single, ACfgDataClass<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Tag>());
    R::RegisterACfgClass(170, single, ACfgDataClass<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Woche>());
    R::RegisterACfgClass(171, single, ACfgDataClass<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Monat>());
    R::RegisterACfgClass(172, single, ACfgDataClass<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Jahr>());
    R::RegisterACfgClass(174, ACfgFrameClass<TZEV_ACfg_Zewi_EditFrame_Feiertage>(),
                         ACfgDataClass<TZEV_ACfg_Zewi_Pep_FeiertagsAnzeige>());
}
