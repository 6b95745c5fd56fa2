/*
 * Two helpers shared by the rule editors and managers: one deletes every record that passes a
 * filter set by the caller, and one builds the right-aligned button row of a wizard page.
 */
#include "TZEV_RegelTeile.h"

#include <QBoxLayout>
#include <QPushButton>

namespace TZEV_RegelTeile {
void LoescheGefilterte(TZEV_DBFile& datei, const std::function<void()>& filtern) {
    datei.Open(254, -1);
    datei.ClearBuffer();
    datei.ExtendedFilterClear();
    // After each delete, the first matching record is read again, until none is found.
    filtern();
    while (datei.Get_first_extMode()) datei.Write(wrdonDelete);
    datei.Close();
}

void WeiterKnoepfe(QBoxLayout& layout, QWidget* owner, const QString& buchenText, QPushButton*& abbrechen,
                   QPushButton*& weiter, QPushButton*& buchen) {
    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), owner);
    weiter = new QPushButton(QStringLiteral("&Weiter"), owner);
    buchen = new QPushButton(buchenText, owner);
    for (QPushButton* b : {abbrechen, weiter, buchen}) {
        // Without auto-default, none of the buttons fires on Enter.
        b->setAutoDefault(false);
        reihe->addWidget(b);
    }
    layout.addLayout(reihe);
}
}  // namespace TZEV_RegelTeile
