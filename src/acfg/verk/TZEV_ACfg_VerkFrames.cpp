/*
 * Registers the sales configuration editors: each config type number is paired with the frame
 * class that edits it and the data class that holds it. Groups 45 and 58 get only an edit frame,
 * and their member types are registered by TZEV_BoolParms_Registrieren. Several types share one
 * frame class: the six function-page types share one frame and one data class, and 27 and 28 share
 * a frame with different data classes. InitUnit_ACfgVerkFrames runs the registration once per
 * process through a static flag.
 */
#include "TZEV_ACfg_VerkFrames.h"

#include "TACfg_Verk_VordefReduzierungen_EditFrame.h"
#include "TACfg_VorschlagReduzierung_EditFrame.h"
#include "TZEV_ACfg_EditFrame_Bemerkung.h"
#include "TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame.h"
#include "TZEV_ACfg_EditFrame_Bestandsanzeige.h"
#include "TZEV_ACfg_EditFrame_DirekterScanKundenkarte.h"
#include "TZEV_ACfg_EditFrame_EinAuszahlungen.h"
#include "TZEV_ACfg_EditFrame_Kassenlade.h"
#include "TZEV_ACfg_EditFrame_Merkmale.h"
#include "TZEV_ACfg_EditFrame_Nebenartikel.h"
#include "TZEV_ACfg_EditFrame_OffenPostenZeigen.h"
#include "TZEV_ACfg_EditFrame_RechnerUndFil.h"
#include "TZEV_ACfg_EditFrame_RedTypGrund.h"
#include "TZEV_ACfg_EditFrame_Rekla_Ablauf.h"
#include "TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen.h"
#include "TZEV_ACfg_EditFrame_ZVT_Config.h"
#include "TZEV_ACfg_FnktPagesView.h"
#include "TZEV_ACfg_TabeConfAndSortFrame.h"
#include "TZEV_ACfg_Verk_TabeBonPos_EditFrame.h"
#include "TZEV_ACfg_Verk_TabeConf_EditFrame.h"
#include "TZEV_ACfg_Vstat_EditFrame_MarbKZ.h"
#include "TZEV_EditFrame_MultBoolParms.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/acfg/TZEV_ACfg_Verk_Artikel.h"
#include "host/acfg/TZEV_ACfg_Verk_Ebs_Zielfilialen.h"
#include "host/acfg/TZEV_ACfg_Verk_FnktView.h"
#include "host/acfg/TZEV_ACfg_Verk_RechnerUndFil.h"
#include "host/acfg/TZEV_ACfg_Verk_Reduzierungen.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"
#include "host/acfg/TZEV_ACfg_Verk_ZVT_Config.h"
#include "host/acfg/TZEV_ACfg_Verk_Tabellen.h"
#include "host/acfg/TZEV_BooleanParmConfigBase.h"

void InitUnit_ACfgVerkFrames() {
    // The flag is set before registering, so a call made while registration is under way returns
    // at once, and a registration that throws is not retried.
    static bool erledigt = false;
    if (erledigt) return;
    erledigt = true;
    TZEV_ACfg_VerkFrames_Registrieren();
}

// This function has no guard of its own; each direct call registers every pair again, so repeated
// registration is kept off only by calling it through InitUnit_ACfgVerkFrames.
void TZEV_ACfg_VerkFrames_Registrieren() {
    using R = TZEV_ACfg_Registry;
    // In type-catalogue order.
    R::RegisterACfgClass(66, ACfgFrameClass<TZEV_ACfg_EditFrame_Kassenlade>(), ACfgDataClass<TZEV_ACfg_Verk_Kassenlade>());
    R::RegisterACfgClass(67, ACfgFrameClass<TZEV_ACfg_EditFrame_EinAuszahlungen>(),
                         ACfgDataClass<TZEV_ACfg_Verk_EinAuszahlungen>());
    R::RegisterACfgClass(71, ACfgFrameClass<TZEV_ACfg_EditFrame_OffenPostenZeigen>(),
                         ACfgDataClass<TZEV_ACfg_Verk_OffenPostenZeigen>());
    R::RegisterACfgClass(38, ACfgFrameClass<TZEV_ACfg_EditFrame_ZVT_Config>(), ACfgDataClass<TZEV_ACfg_Verk_ZVT_Config>());
    // All six types get the same frame class and the same data class; one registration call is
    // made per number, in the order listed.
    for (TZEV_ACfgType_Erw typ : {32, 99, 97, 100, 35, 36})
        R::RegisterACfgClass(typ, ACfgFrameClass<TZEV_ACfg_FnktPagesView>(), ACfgDataClass<TZEV_ACfg_Verk_FnktView>());
    R::RegisterACfgClass(3, ACfgFrameClass<TZEV_ACfg_Verk_TabeBonPos_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_Verk_TabeBonPos_Konfig>());
    // The number comes from the data class's ConfigType, so the frame and data pairing follows
    // whatever number that class declares. Cancellation and return both use
    // TZEV_ACfg_Verk_TabeBelegAuswahl_EditFrame, each with its own data class.
    R::RegisterACfgClass(TZEV_ACfg_Verk_TabeBelegstorno_Konfig::ConfigType(),
                         ACfgFrameClass<TZEV_ACfg_Verk_TabeBelegAuswahl_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_Verk_TabeBelegstorno_Konfig>());
    R::RegisterACfgClass(TZEV_ACfg_Verk_TabeRuecknahmeBeleg_Konfig::ConfigType(),
                         ACfgFrameClass<TZEV_ACfg_Verk_TabeBelegAuswahl_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_Verk_TabeRuecknahmeBeleg_Konfig>());
    R::RegisterACfgClass(95, ACfgFrameClass<TZEV_ACfg_Verk_MutlBtnsEbsLar_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_Verk_MutlBtnsEbsLar>());
    // Types 27 and 28 share TACfg_VorschlagReduzierung_EditFrame; only the data class differs.
    R::RegisterACfgClass(27, ACfgFrameClass<TACfg_VorschlagReduzierung_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_Verk_PosReduVorschlaege>());
    R::RegisterACfgClass(28, ACfgFrameClass<TACfg_VorschlagReduzierung_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_Verk_BonrabattVorschlaege>());
    R::RegisterACfgClass(30, ACfgFrameClass<TACfg_Verk_VordefReduzierungen_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_Verk_VordefReduzierungen>());
    R::RegisterACfgClass(31, ACfgFrameClass<TZEV_ACfg_EditFrame_RedTypGrund>(),
                         ACfgDataClass<TZEV_ACfg_Verk_RedTypGrund>());
    R::RegisterACfgClass(18, ACfgFrameClass<TZEV_ACfg_EditFrame_Rekla_Ablauf>(),
                         ACfgDataClass<TZEV_ACfg_Verk_ReklamationsAblauf>());
    R::RegisterACfgClass(33, ACfgFrameClass<TZEV_ACfg_EditFrame_Nebenartikel>(),
                         ACfgDataClass<TZEV_ACfg_Verk_Nebenartikel>());
    R::RegisterACfgClass(44, ACfgFrameClass<TZEV_ACfg_EditFrame_Bestandsanzeige>(),
                         ACfgDataClass<TZEV_ACfg_Verk_Bestandsanzeige>());
    R::RegisterACfgClass(88, ACfgFrameClass<TZEV_ACfg_EditFrame_Bemerkung>(), ACfgDataClass<TZEV_ACfg_Verk_Bemerkung>());
    R::RegisterACfgClass(41, ACfgFrameClass<TZEV_ACfg_EditFrame_Merkmale>(), ACfgDataClass<TZEV_ACfg_Verk_Merkmale>());
    R::RegisterACfgClass(43, ACfgFrameClass<TZEV_ACfg_EditFrame_DirekterScanKundenkarte>(),
                         ACfgDataClass<TZEV_ACfg_Verk_DirekterScanKundenkarte>());
    R::RegisterACfgClass(101, ACfgFrameClass<TZEV_ACfg_EditFrame_RechnerUndFil>(),
                         ACfgDataClass<TZEV_ACfg_Verk_RechnerUndFil>());
    R::RegisterACfgClass(96, ACfgFrameClass<TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen>(),
                         ACfgDataClass<TZEV_ACfg_Verk_Ebs_Zielfilialen>());
    // The tax-free selection also takes its number from its data class, with its own frame
    // subclass of TZEV_ACfg_TabeConfAndSortFrame.
    R::RegisterACfgClass(TZEV_ACfg_Verk_TabePlanetTaxFree_Konfig::ConfigType(),
                         ACfgFrameClass<TZEV_ACfg_Verk_TabePlanetTaxFree_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_Verk_TabePlanetTaxFree_Konfig>());
    // Only a frame class is registered for groups 58 and 45, through the group call rather than
    // RegisterACfgClass, and with no data class.
    R::RegisterACfgGroup_EditFrame(58, ACfgFrameClass<TZEV_EditFrame_MultBoolParms>());
    R::RegisterACfgGroup_EditFrame(45, ACfgFrameClass<TZEV_EditFrame_MultBoolParms>());
    // Type 80 sits between the group frames and the registration of their member types.
    R::RegisterACfgClass(80, ACfgFrameClass<TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_ErloeseArtikelMerkmal>());
    TZEV_BoolParms_Registrieren();  // the members of 45 and 58
    // Types 161 and 158 are registered after the boolean parameters, each pairing a frame with its
    // data class like the entries above.
    R::RegisterACfgClass(161, ACfgFrameClass<TZEV_ACfg_Kundenmerkmale_Anzeige_EditFrame>(),
                         ACfgDataClass<TZEV_ACfg_Kundenmerkmale_Anzeige>());
    R::RegisterACfgClass(158, ACfgFrameClass<TZEV_ACfg_Vstat_EditFrame_MarbKZ>(),
                         ACfgDataClass<TZEV_ACfg_VStat_MarbKZ>());
}
