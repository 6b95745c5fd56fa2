/*
 * Builds the shared bottom row of the payment windows and wires its buttons to the caller's
 * posting callback and to the dialog's reject.
 */
#include "TZahlFenster.h"

#include "host/ui/TListenKnoepfe.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShortcut>

namespace TZahlFenster {
TLeiste BuchenBeenden(TQLNForm* fenster, QBoxLayout* layout, const std::function<void()>& buchen) {
    auto* reihe = new QHBoxLayout;
    TLeiste l{TListenKnoepfe::Knopf(fenster, reihe, QStringLiteral("Buchen (F5)"), "btnBuchen"), nullptr};
    reihe->addStretch(1);
    l.Beenden = TListenKnoepfe::Knopf(fenster, reihe, QStringLiteral("Beenden (Esc)"), "btnBeenden");
    layout->addLayout(reihe);
    // The same callback serves the button and F5, so F5 posts even when focus is elsewhere in the
    // window.
    QObject::connect(l.Buchen, &QPushButton::clicked, fenster, buchen);
    QObject::connect(l.Beenden, &QPushButton::clicked, fenster, &QDialog::reject);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F5), fenster), &QShortcut::activated, fenster, buchen);
    return l;
}
}  // namespace TZahlFenster
