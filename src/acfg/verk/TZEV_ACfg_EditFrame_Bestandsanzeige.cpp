/*
 * Edits the stock-display setting: a switch list plus a branch tree whose selection lives in this
 * computer's mask settings, not in the setting. Konfig_2_Frame loads the switches and decides
 * whether the setting belongs to this computer (FAuswahlHier); only then does it read the local
 * branch choice into the tree. Anpassen hides the branch panel while switch 0 is on and shows row
 * 5 only with switch 4. Frame_2_Konfig refuses an empty branch choice, writes the choice locally,
 * then stores the switches.
 */
#include "TZEV_ACfg_EditFrame_Bestandsanzeige.h"

#include "host/CZEV_IndexTexte.h"
#include "host/TQLNProgramm.h"
#include "host/TSimpleMask.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"
#include "host/ui/TZEV_KaeKaeViewFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TZEV_ACfg_EditFrame_Bestandsanzeige::TZEV_ACfg_EditFrame_Bestandsanzeige(QWidget* owner)
    : TZEV_ACfg_SchalterListeFrame(owner) {
    InitVTree(QStringLiteral("Bestandsanzeige"), QStringLiteral("Aktiviert"), QStringLiteral("Beschreibung"));
    pnlFilialen = new QGroupBox(QStringLiteral("Von welchen Filialen sollen die Bestände angezeigt werden?"), this);
    pnlFilialen->setObjectName(QStringLiteral("pnlFilialen"));
    auto* l = new QVBoxLayout(pnlFilialen);
    lblNurAnDerKasse = new QLabel(
        QStringLiteral("Die Filialen wählt jede Kasse für sich; die Auswahl wird an der Kasse selbst getroffen."),
        pnlFilialen);
    lblNurAnDerKasse->setWordWrap(true);
    l->addWidget(lblNurAnDerKasse);
    FilialBaum = new TZEV_KaeKaeViewFrame(pnlFilialen);
    l->addWidget(FilialBaum, 1);
    FLayout->addWidget(pnlFilialen, 1);
}

void TZEV_ACfg_EditFrame_Bestandsanzeige::Anpassen() {
    // Switch 0 shows all branches: then the list takes the whole frame.
    pnlFilialen->setVisible(!Schalter(0));
    // Row 5 depends on switch 4; SchalterGeaendert clears it before this hides it.
    ZeileZeigen(5, Schalter(4));
}

void TZEV_ACfg_EditFrame_Bestandsanzeige::SchalterGeaendert(int index, bool an) {
    // Clearing 5 first means a row that Anpassen is about to hide never stays checked.
    if (index == 4 && !an) SetzeSchalter(5, false);
    Anpassen();
}

void TZEV_ACfg_EditFrame_Bestandsanzeige::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_Bestandsanzeige.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_Bestandsanzeige&>(konfig);
        vtList->BeginUpdate();
        vtList->Rows().Clear();
        for (int i = 0; i < CZEV_Bestandsanzeige_Anzahl; ++i)
            ZeileAnfuegen(CZEV_Bestandsanzeige_Text(i), k.Schalter(i), CZEV_Bestandsanzeige_Beschreibung(i), i);
        vtList->EndUpdate();
        SpaltenAnpassen();
        // Only when the setting's own computer number equals this program's is the tree enabled
        // and the local value read or written.
        FAuswahlHier = k.EigeneRNr() == TQLNProgramm::GetRId();
        lblNurAnDerKasse->setVisible(!FAuswahlHier);
        FilialBaum->setEnabled(FAuswahlHier);
        // The branch list is loaded before the tree so the tree has entries to show; it is
        // reloaded on every call.
        FFilialen.Laden();
        FilialBaum->Laden(FFilialen);
        // Another computer's choice is not readable here: its terminal is not known.
        if (FAuswahlHier)
            FilialBaum->SelFilText_Set(TSimpleMask(QString::fromLatin1(CMaske1), QString::fromLatin1(CMaske2))
                                           .ReadLocalDef(QString::fromLatin1(CWertName), QString()));
        // Runs last so the panel and row 5 match the switches just loaded.
        Anpassen();
    });
}

bool TZEV_ACfg_EditFrame_Bestandsanzeige::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_Bestandsanzeige.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_Bestandsanzeige&>(konfig);
        const bool alle = Schalter(0);
        if (FAuswahlHier) {
            // Checked only when the choice is made here, and only with switch 0 off, since "all
            // branches" needs no selection.
            if (!alle && FilialBaum->SelFils_Get().isEmpty()) {
                TQLNInfo::ShowMeldung(mkHinweis,
                                      {QStringLiteral("Bitte wählen Sie mindestens eine Filiale aus, deren Bestände "
                                                      "angezeigt werden sollen, oder schalten Sie „%1“ ein.")
                                           .arg(CZEV_Bestandsanzeige_Text(0))},
                                      QStringLiteral("STANDARD"), 997);
                // Nothing has been written to the setting or the mask yet, so a refusal leaves
                // both unchanged.
                return false;
            }
            TSimpleMask maske(QString::fromLatin1(CMaske1), QString::fromLatin1(CMaske2));
            // With switch 0 on an empty value is written instead of the tree's selection.
            maske.AddLocalWriteCommand(QString::fromLatin1(CWertName), alle ? QString() : FilialBaum->SelFilText_Get());
            maske.ExecuteCommands();
        }
        // Switch 5 is shown only with 4; a hidden 5 is stored off.
        FuerJedeZeile([&](int i, bool an) { k.SetSchalter(i, an && (i != 5 || Schalter(4))); });
        return true;
    });
}
