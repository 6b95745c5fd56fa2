/*
 * Edits the article-remark setting through a one-row switch list and a combo of article-text
 * sources. Konfig_2_Frame fills the row and the combo from the setting and enables the combo only
 * while switch 0 is on. SchalterGeaendert keeps that rule while the user toggles. Frame_2_Konfig
 * writes the switch and the selected source code back.
 */
#include "TZEV_ACfg_EditFrame_Bemerkung.h"

#include "host/CZEV_IndexTexte.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

TZEV_ACfg_EditFrame_Bemerkung::TZEV_ACfg_EditFrame_Bemerkung(QWidget* owner) : TZEV_ACfg_SchalterListeFrame(owner) {
    InitVTree(QStringLiteral("Artikeltexte"), QStringLiteral("Aktiviert"), QStringLiteral("Beschreibung"));
    vtList->setMaximumHeight(90);
    auto* lbl = new QLabel(QStringLiteral("Welche Bemerkung zum Artikel soll an der Kasse angezeigt werden?"), this);
    cbQuelle = new QComboBox(this);
    cbQuelle->setObjectName(QStringLiteral("cbQuelle"));
    lbl->setBuddy(cbQuelle);
    FLayout->addWidget(lbl);
    FLayout->addWidget(cbQuelle);
    FLayout->addStretch(1);
    // Preselects code 1 so the combo is filled before Konfig_2_Frame sets the stored source.
    ArtBeschrAus_Combo_Einstellen(*cbQuelle, 1);
}

void TZEV_ACfg_EditFrame_Bemerkung::ArtBeschrAus_Combo_Einstellen(QComboBox& combo, int code) {
    combo.clear();
    // Each item carries its code as data, so reading back uses the code and not the position;
    // after clear() the first added item becomes current, so an unknown code leaves the first
    // entry selected.
    for (int c : ArtBeschrAus_Codes()) {
        combo.addItem(ArtBeschrAus_Text(c), c);
        if (c == code) combo.setCurrentIndex(combo.count() - 1);
    }
}

int TZEV_ACfg_EditFrame_Bemerkung::ArtBeschrAus_Combo_Auslesen(const QComboBox& combo) {
    // With no item selected the data is invalid and toInt gives 0.
    return combo.currentData().toInt();
}

void TZEV_ACfg_EditFrame_Bemerkung::SchalterGeaendert(int index, bool an) {
    if (index == 0) cbQuelle->setEnabled(an);
}

void TZEV_ACfg_EditFrame_Bemerkung::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_Bemerkung.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_Bemerkung&>(konfig);
        vtList->BeginUpdate();
        vtList->Rows().Clear();
        // Only row 0 is shown, and only switch 0 is written back.
        ZeileAnfuegen(CZEV_Bemerkung_Text(0), k.Schalter(0), CZEV_Bemerkung_Beschreibung(0), 0);
        vtList->EndUpdate();
        SpaltenAnpassen();
        ArtBeschrAus_Combo_Einstellen(*cbQuelle, k.Quelle);
        // Applies the same rule as SchalterGeaendert, so the combo starts in the state the loaded
        // switch implies.
        cbQuelle->setEnabled(k.Schalter(0));
    });
}

bool TZEV_ACfg_EditFrame_Bemerkung::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_Bemerkung.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_Bemerkung&>(konfig);
        k.SetSchalter(0, Schalter(0));
        k.Quelle = ArtBeschrAus_Combo_Auslesen(*cbQuelle);
        return true;
    });
}
