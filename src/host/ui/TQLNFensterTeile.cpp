/*
 * Builds the recurring pieces of windows: a bold, scaled heading, and a right-aligned row of two
 * buttons whose object names are fixed, as btnBuchen plus btnAbbrechen or btnBeenden.
 */
#include "TQLNFensterTeile.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace TQLNFensterTeile {

void Ueberschrift(QLabel& label, double faktor) {
    QFont f = label.font();
    f.setBold(true);
    // Example: a 10 pt font with the default factor becomes 13 pt.
    f.setPointSizeF(f.pointSizeF() * faktor);
    label.setFont(f);
}

namespace {
// The stretch comes first, so both buttons sit at the right end; the caller gets them back through
// the pointer references.
void Knopfreihe(QBoxLayout& layout, QWidget* owner, QPushButton*& buchen, QPushButton*& zweiter, const QString& text,
                const QString& name) {
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    // The & marks the Alt mnemonic; "F5" is caption text only, and no shortcut is bound here.
    buchen = new QPushButton(QStringLiteral("&Buchen (F5)"), owner);
    buchen->setObjectName(QStringLiteral("btnBuchen"));
    zweiter = new QPushButton(text, owner);
    zweiter->setObjectName(name);
    for (auto* b : {buchen, zweiter}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    layout.addLayout(knoepfe);
}
}  // namespace

void BuchenAbbrechen(QBoxLayout& layout, QWidget* owner, QPushButton*& buchen, QPushButton*& abbrechen) {
    Knopfreihe(layout, owner, buchen, abbrechen, QStringLiteral("&Abbrechen (Esc)"), QStringLiteral("btnAbbrechen"));
}

void BuchenBeenden(QBoxLayout& layout, QWidget* owner, QPushButton*& buchen, QPushButton*& beenden) {
    Knopfreihe(layout, owner, buchen, beenden, QStringLiteral("B&eenden (Esc)"), QStringLiteral("btnBeenden"));
}

}  // namespace TQLNFensterTeile
