/*
 * Three check boxes edit the three flags of the open-items configuration. Konfig_2_Frame copies
 * Gutscheine, Gutschriften and Boni into the boxes, and Frame_2_Konfig copies the check states
 * back. Writing always returns true, since every combination of the three flags is accepted. Both
 * casts are dynamic_casts to a reference, so any object of another type throws std::bad_cast.
 */
#include "TZEV_ACfg_EditFrame_OffenPostenZeigen.h"

#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"

#include <QCheckBox>
#include <QVBoxLayout>

TZEV_ACfg_EditFrame_OffenPostenZeigen::TZEV_ACfg_EditFrame_OffenPostenZeigen(QWidget* owner) : QWidget(owner) {
    auto* l = new QVBoxLayout(this);
    chbGutscheine = new QCheckBox(QStringLiteral("Gutscheine anzeigen"), this);
    chbGutschriften = new QCheckBox(QStringLiteral("Gutschriften anzeigen"), this);
    chbBoni = new QCheckBox(QStringLiteral("Boni anzeigen"), this);
    for (QCheckBox* c : {chbGutscheine, chbGutschriften, chbBoni}) l->addWidget(c);
    // The stretch after the boxes keeps them packed at the top when the frame is taller than its
    // content.
    l->addStretch(1);
}

void TZEV_ACfg_EditFrame_OffenPostenZeigen::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_OffenPostenZeigen.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_OffenPostenZeigen&>(konfig);
        chbGutscheine->setChecked(k.Gutscheine);
        chbGutschriften->setChecked(k.Gutschriften);
        chbBoni->setChecked(k.Boni);
    });
}

bool TZEV_ACfg_EditFrame_OffenPostenZeigen::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_OffenPostenZeigen.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_OffenPostenZeigen&>(konfig);
        k.Gutscheine = chbGutscheine->isChecked();
        k.Gutschriften = chbGutschriften->isChecked();
        k.Boni = chbBoni->isChecked();
        return true;
    });
}
