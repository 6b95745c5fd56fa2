/*
 * Edits which pay-in and pay-out kinds the till offers, as a switch list whose rows carry the
 * kind's index. Konfig_2_Frame lists only the kinds ArtAngeboten allows under the current
 * parameters. Frame_2_Konfig asks Schalter for every index, including those with no row.
 */
#include "TZEV_ACfg_EditFrame_EinAuszahlungen.h"

#include "host/CZEV_IndexTexte.h"
#include "host/TParameter.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"

TZEV_ACfg_EditFrame_EinAuszahlungen::TZEV_ACfg_EditFrame_EinAuszahlungen(QWidget* owner)
    : TZEV_ACfg_SchalterListeFrame(owner) {
    InitVTree(QStringLiteral("Ein- und Auslagen"), QStringLiteral("Aktiviert"), QStringLiteral("Beschreibung"));
}

bool TZEV_ACfg_EditFrame_EinAuszahlungen::ArtAngeboten(int index) {
    // The parameters are read on each call, so the offer follows their values at the moment of
    // loading.
    if (index == 5 || index == 6) return TParameter::GetBooleanValueByName(QStringLiteral("VERAGUTS"));
    if (index == 19) return TParameter::GetBooleanValueByName(QStringLiteral("USEBSW"));
    return true;
}

void TZEV_ACfg_EditFrame_EinAuszahlungen::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_EinAuszahlungen.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_EinAuszahlungen&>(konfig);
        vtList->BeginUpdate();
        vtList->Rows().Clear();
        // Showing changes nothing: a kind left out here is switched off on writing.
        for (int i = 0; i < CZEV_EinAuszahlungen_Anzahl; ++i)
            if (ArtAngeboten(i))
                ZeileAnfuegen(CZEV_EinAuszahlungen_Text(i), k.Get_EinAus(i), CZEV_EinAuszahlungen_Beschreibung(i), i);
        vtList->EndUpdate();
        SpaltenAnpassen();
    });
}

bool TZEV_ACfg_EditFrame_EinAuszahlungen::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_EinAuszahlungen.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_EinAuszahlungen&>(konfig);
        // Loops over the full kind count rather than the shown rows, so each index is written on
        // every save.
        for (int i = 0; i < CZEV_EinAuszahlungen_Anzahl; ++i) k.Set_EinAus(i, Schalter(i));
        return true;
    });
}
