/*
 * Fills a combo box with the attributes Geeignet accepts, each item carrying its three-part id as
 * item data, and moves that id between the combo and the configuration object. Konfig_2_Frame
 * selects the item whose id matches the stored one and otherwise the leading "Kein Merkmal
 * gewählt" item. Frame_2_Konfig writes the current item's id back, so that leading item stores an
 * empty id.
 */
#include "TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame.h"

#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"
#include "host/managers/TZEV_MerkmalMani.h"

#include <QComboBox>
#include <QFormLayout>

namespace {
QVariant Daten(const TIntTrio& id) { return QList<QVariant>{id.A, id.B, id.C}; }
// Anything that is not a list of exactly three values, such as an invalid QVariant, yields a
// default TIntTrio.
TIntTrio Id(const QVariant& v) {
    const QList<QVariant> l = v.toList();
    return l.size() == 3 ? TIntTrio{l[0].toInt(), l[1].toInt(), l[2].toInt()} : TIntTrio{};
}
}  // namespace

bool TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame::Geeignet(const TZEV_Merkmal& m) {
    // Only value lists with at least one value qualify. A single value with a short name longer
    // than six characters rejects the whole attribute.
    if (m.Datenart != mdaWerteliste || m.Wertevorrat.isEmpty()) return false;
    for (const TZEV_MerkmalWert& w : m.Wertevorrat)
        if (w.Kurz.size() > 6) return false;
    return true;
}

TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame::TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame(QWidget* owner)
    : QWidget(owner) {
    auto* l = new QFormLayout(this);
    cmbMerkmal = new QComboBox(this);
    cmbMerkmal->setObjectName(QStringLiteral("cmbMerkmal"));
    l->addRow(QStringLiteral("&Merkmal:"), cmbMerkmal);
    cmbMerkmal->addItem(QStringLiteral("Kein Merkmal gewählt"), Daten({}));
    const TZEV_ArtikelMerkmal_Helper merkmale;
    for (const TZEV_Merkmal& m : merkmale.MerkmalListe())
        if (Geeignet(m)) cmbMerkmal->addItem(m.Name, Daten(m.Id));
    setEnabled(false);  // the editing window opens it
}

void TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_ErloeseArtikelMerkmal&>(konfig);
        // Index 0 is set first, so a stored id that no offered attribute carries shows as "Kein
        // Merkmal gewählt". The loop starts at 1 because item 0 holds the empty id.
        cmbMerkmal->setCurrentIndex(0);
        for (int i = 1; i < cmbMerkmal->count(); ++i)
            if (Id(cmbMerkmal->itemData(i)) == k.MerkmalId) cmbMerkmal->setCurrentIndex(i);
    });
}

bool TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_ErloeseArtikelMerkmal_EditFrame.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_ErloeseArtikelMerkmal&>(konfig);
        k.MerkmalId = Id(cmbMerkmal->currentData());
        return true;
    });
}
