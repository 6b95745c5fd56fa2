/*
 * Runs the printer choice before a printout: a function installed in a static slot, or a
 * QPrintDialog otherwise.
 */
#include "TQLNDruckerWahl.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
TQLNDruckerWahl::Wahl& Installiert() {
    static TQLNDruckerWahl::Wahl w;
    return w;
}
}  // namespace

void TQLNDruckerWahl::Installiere(Wahl wahl) { Installiert() = std::move(wahl); }

bool TQLNDruckerWahl::Waehle(QPrinter& printer, QWidget* parent, const QString& titel) {
    // An installed choice replaces the dialog, and the title is then unused.
    if (Installiert()) return Installiert()(printer, parent);
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("%1 drucken").arg(titel));
    return dlg.exec() == QDialog::Accepted;
}
