/*
 * Lets the user pick one yes/no article attribute, or none, for the tax-free exclusion. The
 * constructor fills the combo with a "none" entry and every boolean attribute, and keeps FIds
 * parallel to it, so combo index n stands for FIds[n]. Konfig_2_Frame selects the stored attribute
 * and appends a marked entry to both lists when it is not there. Frame_2_Konfig writes back the
 * identity at the current index.
 */
#include "TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame.h"

#include "host/acfg/TZEV_ACfg_TaxFree_Planet.h"
#include "host/managers/TZEV_MerkmalMani.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame::TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame(QWidget* owner)
    : QWidget(owner) {
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        QStringLiteral("Sie können festlegen, dass einzelne Artikel für die MwSt.-Erstattung über Planet ausgeschlossen "
                       "werden. Hierfür können Sie ein entsprechendes Artikelmerkmal mit einem Bool-Wert (Ja/Nein) "
                       "definieren. Geben Sie hier das entsprechende Merkmal an.  Ist ein Artikel, der dieses Merkmal "
                       "hat, Teil eines Kaufes für denn die MwSt.-Erstattung über Planet durchgeführt wird, so teilt das "
                       "Programm Planet mit, dass für diesen Artikel keine MwSt.-Erstattung zulässig ist."),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    layout->addStretch(1);
    cmbMerkmal = new QComboBox(this);
    cmbMerkmal->setObjectName(QStringLiteral("cmbMerkmal"));
    form->addRow(QStringLiteral("Merkmal:"), cmbMerkmal);
    cmbMerkmal->addItem(QStringLiteral("Kein Merkmal gewählt"));
    // Index 0 pairs with the "none" entry, so choosing it stores the empty identity.
    FIds << CLeeresIntTrio;
    const TZEV_ArtikelMerkmal_Helper merkmale;
    for (const TZEV_Merkmal& m : merkmale.MerkmalListe())
        if (m.IstBoolean()) {
            cmbMerkmal->addItem(m.Name);
            FIds << m.Id;
        }
    setEnabled(false);  // the editing window enables it
}

void TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen&>(konfig);
        // indexOf compares whole identities; an attribute that is deleted or no longer boolean is
        // absent from FIds and gives -1.
        int index = int(FIds.indexOf(k.Merkmal));
        if (index < 0) {
            cmbMerkmal->addItem(k.WertText() + QStringLiteral(" – kein Ja/Nein-Merkmal"));
            FIds << k.Merkmal;
            // The new entry is last in both lists: with four entries before it, it lands at index
            // 4 in each. A later load of the same attribute finds it and appends nothing.
            index = int(FIds.size()) - 1;
        }
        cmbMerkmal->setCurrentIndex(index);
    });
}

bool TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen&>(konfig);
        // value() falls back to the empty identity when the index is out of range, e.g. -1 when
        // nothing is selected.
        k.Merkmal = FIds.value(cmbMerkmal->currentIndex(), CLeeresIntTrio);
        return true;
    });
}
