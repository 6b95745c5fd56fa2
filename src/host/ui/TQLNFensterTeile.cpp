#include "TQLNFensterTeile.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace TQLNFensterTeile {

void Ueberschrift(QLabel& label, double faktor) {
    QFont f = label.font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * faktor);
    label.setFont(f);
}

void BuchenAbbrechen(QBoxLayout& layout, QWidget* owner, QPushButton*& buchen, QPushButton*& abbrechen) {
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    buchen = new QPushButton(QStringLiteral("&Buchen (F5)"), owner);
    buchen->setObjectName(QStringLiteral("btnBuchen"));
    abbrechen = new QPushButton(QStringLiteral("&Abbrechen (Esc)"), owner);
    abbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    for (auto* b : {buchen, abbrechen}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    layout.addLayout(knoepfe);
}

}  // namespace TQLNFensterTeile
