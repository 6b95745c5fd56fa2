/*
 * Builds the parts shared by the label windows: row buttons whose optional key sequence clicks
 * them through a window-wide shortcut, and spin boxes for measures in millimetres.
 */
#include "TEtikFensterTeile.h"

#include "TEtikLayout.h"
#include "host/ui/TListenKnoepfe.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QShortcut>

namespace TEtikFensterTeile {
QPushButton* Knopf(QWidget* fenster, QBoxLayout* reihe, const QString& text, const char* name, QKeySequence taste) {
    QPushButton* b = TListenKnoepfe::Knopf(fenster, reihe, text, name);
    // The shortcut belongs to the window, not the button, so the key works wherever the focus is
    // in that window; an empty sequence adds no shortcut.
    if (!taste.isEmpty()) QObject::connect(new QShortcut(taste, fenster), &QShortcut::activated, b, &QPushButton::click);
    return b;
}

QDoubleSpinBox* MMFeld(QWidget* owner, const char* name) {
    auto* e = new QDoubleSpinBox(owner);
    e->setObjectName(QLatin1String(name));
    // The upper bound is the layout maximum that the file reader also enforces.
    e->setRange(0, TEtikLay::CMaxMM);
    e->setDecimals(2);
    e->setSuffix(QStringLiteral(" mm"));
    e->setKeyboardTracking(false);  // one change per entry, not per key
    return e;
}
}  // namespace TEtikFensterTeile
