#pragma once
// The choice of printer (or PDF file) before a printout, one place for every
// report. Tests install their own choice instead of the print dialog.

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace TQLNDruckerWahl {
// Sets up printer (true: print) or cancels (false).
using Wahl = std::function<bool(QPrinter& printer, QWidget* parent)>;
void Installiere(Wahl wahl);  // empty restores the print dialog
// The installed choice, or the print dialog titled "<titel> drucken".
bool Waehle(QPrinter& printer, QWidget* parent, const QString& titel);
}  // namespace TQLNDruckerWahl
