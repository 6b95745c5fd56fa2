/*
 * Fills a combo box with the register's computers in ascending number order, each item carrying
 * its number as data, and reads or sets the selection by that number.
 */
#include "TZEV_RechnerCombobox.h"

#include "host/TQLNInfo.h"
#include "host/TRVRTab.h"

#include <QSignalBlocker>

TZEV_RechnerCombobox::TZEV_RechnerCombobox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void TZEV_RechnerCombobox::Laden() {
    // Signals stay blocked during clear and the adds, so listeners see no selection changes caused
    // by the reload.
    const QSignalBlocker block(this);
    clear();
    try {
        const TRVRTab tab;
        QList<const TRVRInfoUmfang*> liste;
        // The pointers point into tab and are used only while tab lives in this block.
        for (int i = 0; i < tab.GetUmfangCount(); ++i) liste.append(&tab.GetUmfang(i));
        std::sort(liste.begin(), liste.end(), [](auto* a, auto* b) { return a->RNr < b->RNr; });
        for (const TRVRInfoUmfang* u : liste) addItem(TRVRTab::RechnerText(u->RNr, u->Name, u->RTyp), u->RNr);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_RechnerCombobox.Laden"), e, true);
    }
}

// With no current item (index -1) the result is 0.
int TZEV_RechnerCombobox::RNr_Get() const { return currentIndex() < 0 ? 0 : currentData().toInt(); }

bool TZEV_RechnerCombobox::RNr_Set(int rnr) {
    const int i = findData(rnr);
    if (i < 0) return false;
    setCurrentIndex(i);
    return true;
}
