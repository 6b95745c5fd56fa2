/*
 * Edits which customer attributes the till uses: one switch row per attribute, in the order
 * CZEV_Merkmale_Reihenfolge gives, each row carrying its attribute index. Frame_2_Konfig writes
 * each row back by that index, so the display order does not change what is stored.
 */
#include "TZEV_ACfg_EditFrame_Merkmale.h"

#include "host/CZEV_IndexTexte.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"

TZEV_ACfg_EditFrame_Merkmale::TZEV_ACfg_EditFrame_Merkmale(QWidget* owner) : TZEV_ACfg_SchalterListeFrame(owner) {
    InitVTree(QStringLiteral("Kundenmerkmal"), QStringLiteral("Aktiviert"), QStringLiteral("Beschreibung"));
}

void TZEV_ACfg_EditFrame_Merkmale::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_Merkmale.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_Merkmale&>(konfig);
        vtList->BeginUpdate();
        vtList->Rows().Clear();
        for (int i : CZEV_Merkmale_Reihenfolge())
            ZeileAnfuegen(CZEV_Merkmale_Text(i), k.Schalter(i), CZEV_Merkmale_Beschreibung(i), i);
        vtList->EndUpdate();
        SpaltenAnpassen();
    });
}

bool TZEV_ACfg_EditFrame_Merkmale::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_Merkmale.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_Merkmale&>(konfig);
        // Uses the row's attribute index, not its position, as the switch number.
        FuerJedeZeile([&](int i, bool an) { k.SetSchalter(i, an); });
        return true;
    });
}
