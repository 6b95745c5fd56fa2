/*
 * Edits the target branches for customer orders with a TZEV_FilialAuswahlView that also offers
 * "Systemweit". Konfig_2_Frame loads the branch table into the view on its first call only. It
 * then marks the stored branches and names those the view could not mark. Frame_2_Konfig reads the
 * selection back, refuses an empty choice unless Systemweit is set, and replaces k's list.
 */
#include "TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen.h"

#include "host/TQLNInfo.h"
#include "host/acfg/TZEV_ACfg_Verk_Ebs_Zielfilialen.h"
#include "host/acfg/TZEV_IntList.h"
#include "host/ui/TZEV_FilialAuswahlView.h"

#include <QLabel>
#include <QVBoxLayout>

TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen::TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen(QWidget* owner)
    : QWidget(owner) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* frage = new QLabel(QStringLiteral("An welche Filialen dürfen Kundenbestellungen dieses Rechners gehen?"), this);
    frage->setWordWrap(true);
    FAuswahl = new TZEV_FilialAuswahlView(this);
    FAuswahl->SystemweitAnbieten(true);
    l->addWidget(frage);
    l->addWidget(FAuswahl, 1);
    // Focus given to the frame is passed on to the selection view.
    setFocusProxy(FAuswahl);
}

void TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_Ebs_Zielfilialen&>(konfig);
        if (!FListeGeladen) {
            FListe.Laden();
            FAuswahl->Laden(FListe);
            FListeGeladen = true;
        }
        // SelFilList_Set returns the stored numbers it could not mark. They are only reported
        // here; since they stay unselected, Frame_2_Konfig does not write them back.
        const QList<int> fehlend = FAuswahl->SelFilList_Set(k.Filialen());
        if (!fehlend.isEmpty())
            TQLNInfo::ShowMeldung(
                0,
                {QStringLiteral("Die Zielfilialen %1 gibt es nicht mehr; beim Speichern werden sie nicht übernommen.")
                     .arg(TZEV_IntList::IntArray_ToBeschreibenderText(fehlend, QStringLiteral(", ")))},
                QStringLiteral("STANDARD"), 994);
    });
}

bool TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_Verk_Ebs_Zielfilialen.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_Ebs_Zielfilialen&>(konfig);
        const QList<int> filialen = FAuswahl->SelectedFils_Get();
        if (!FAuswahl->Systemweit() && filialen.isEmpty()) {
            TQLNInfo::ShowMeldung(
                0, {QStringLiteral("Bitte wählen Sie mindestens eine Zielfiliale aus oder wählen Sie „Systemweit“.")},
                QStringLiteral("STANDARD"), 994);
            return false;
        }
        k.Clear();
        // k receives exactly the numbers SelectedFils_Get returned, in the same order.
        for (int f : filialen) k.Add(f);
        return true;
    });
}
