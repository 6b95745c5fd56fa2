/*
 * Edits the customer-card type the till checks directly on scan, through one combo. The
 * constructor fills it with "Keine" and then each type from TZEV_KundenNummernTypen_Getter, every
 * item holding its id pair as a two-element list. Konfig_2_Frame selects the item whose pair
 * equals the stored type, and Frame_2_Konfig reads the pair back from the current item.
 */
#include "TZEV_ACfg_EditFrame_DirekterScanKundenkarte.h"

#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"
#include "host/managers/TZEV_KundenNummernTypen_Getter.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Packs the pair as a QVariant list so it can be stored as item data.
QVariant Daten(const TIntPair& id) { return QList<QVariant>{id.A, id.B}; }
TIntPair Id(const QVariant& v) {
    const QList<QVariant> l = v.toList();
    // Anything other than a two-element list, such as an invalid variant, gives a default-built
    // TIntPair.
    return l.size() == 2 ? TIntPair{l[0].toInt(), l[1].toInt()} : TIntPair{};
}
}  // namespace

TZEV_ACfg_EditFrame_DirekterScanKundenkarte::TZEV_ACfg_EditFrame_DirekterScanKundenkarte(QWidget* owner)
    : QWidget(owner) {
    auto* l = new QVBoxLayout(this);
    auto* lbl = new QLabel(
        QStringLiteral("Bitte wählen Sie hier den Kundenkartentyp für den direkt eine Prüfung durchgeführt werden soll:"),
        this);
    lbl->setWordWrap(true);
    cmbKnrTyp = new QComboBox(this);
    cmbKnrTyp->setObjectName(QStringLiteral("cmbKnrTyp"));
    lbl->setBuddy(cmbKnrTyp);
    l->addWidget(lbl);
    l->addWidget(cmbKnrTyp);
    l->addStretch(1);
    cmbKnrTyp->addItem(QStringLiteral("Keine"), Daten({}));
    const TZEV_KundenNummernTypen_Getter typen;
    for (const auto& t : typen.Typen()) cmbKnrTyp->addItem(t.Name, Daten(t.Id));
}

void TZEV_ACfg_EditFrame_DirekterScanKundenkarte::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_DirekterScanKundenkarte.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_DirekterScanKundenkarte&>(konfig);
        // Starts at "Keine", so a stored type missing from the list shows as none and is written
        // back as the pair of "Keine".
        cmbKnrTyp->setCurrentIndex(0);
        if (k.KnrTyp.IsNull()) return;
        // Starts at 1 to skip "Keine"; if two items share a pair, the last match stays selected.
        for (int i = 1; i < cmbKnrTyp->count(); ++i)
            if (Id(cmbKnrTyp->itemData(i)) == k.KnrTyp) cmbKnrTyp->setCurrentIndex(i);
    });
}

bool TZEV_ACfg_EditFrame_DirekterScanKundenkarte::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_DirekterScanKundenkarte.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_DirekterScanKundenkarte&>(konfig);
        k.KnrTyp = Id(cmbKnrTyp->currentData());
        return true;
    });
}
