/*
 * Loads every yes/no parameter configuration of the group into the switch list and writes the
 * ticks back. Konfigs_2_Frame adds one row for each entry that is a TZEV_BooleanParmConfigBase and
 * skips the others. Frame_2_Konfigs walks the rows and sets each configuration whose type matches
 * a row to "J" or "N".
 */
#include "TZEV_EditFrame_MultBoolParms.h"

#include "host/TQLN_Parm_Katalog.h"
#include "host/acfg/TZEV_BooleanParmConfigBase.h"

TZEV_EditFrame_MultBoolParms::TZEV_EditFrame_MultBoolParms(QWidget* owner) : TZEV_ACfg_SchalterListeFrame(owner) {
    InitVTree(QStringLiteral("Ablaufsteuerung"), QStringLiteral("Aktiviert"), QStringLiteral("Beschreibung"));
}

void TZEV_EditFrame_MultBoolParms::Konfigs_2_Frame(TZEV_ACfgDataListe& konfigs) {
    ACfgFrameSchritt("TZEV_EditFrame_MultBoolParms.Konfigs_2_Frame", [&] {
        vtList->BeginUpdate();
        vtList->Rows().Clear();
        for (int i = 0; i < konfigs.Count(); ++i) {
            const auto* p = dynamic_cast<const TZEV_BooleanParmConfigBase*>(&konfigs.Get(i));
            if (!p) continue;
            // The catalogue is searched by the parameter's id, and a null def means it has no
            // entry for that id.
            const TQLN_Parm_Def* def = TQLN_Parm_Katalog::ParmWert_Def_ByKennung(p->ParmKennung());
            // Without catalogue texts the switch still shows, under its id.
            ZeileAnfuegen(def ? def->Bezeichnung : p->ParmKennung(), p->Wert, def ? def->Hilfe : QString(),
                          p->ACfgTyp());
        }
        vtList->EndUpdate();
        SpaltenAnpassen();
    });
}

bool TZEV_EditFrame_MultBoolParms::Frame_2_Konfigs(TZEV_ACfgDataListe& konfigs) {
    return ACfgFrameSchritt("TZEV_EditFrame_MultBoolParms.Frame_2_Konfigs", [&] {
        FuerJedeZeile([&](int typ, bool an) {
            // Every configuration of the row's type takes the value, so two entries sharing a type
            // both follow the one row.
            for (int i = 0; i < konfigs.Count(); ++i)
                if (auto* p = dynamic_cast<TZEV_BooleanParmConfigBase*>(&konfigs.Get(i)); p && p->ACfgTyp() == typ)
                    p->SetWertJN(an ? QStringLiteral("J") : QStringLiteral("N"));
        });
        // Always true, because no row is ever refused here.
        return true;
    });
}
