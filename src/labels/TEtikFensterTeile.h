#pragma once
// Small parts the label windows are built from the same way.

#include <QKeySequence>
#include <QString>

class QBoxLayout;
class QDoubleSpinBox;
class QPushButton;
class QWidget;

namespace TEtikFensterTeile {
// A button of the row that never takes Enter, with its key when given.
QPushButton* Knopf(QWidget* fenster, QBoxLayout* reihe, const QString& text, const char* name, QKeySequence taste = {});
// A measure in mm: 0 to 9999.00, two decimals; a value counts once it is entered.
QDoubleSpinBox* MMFeld(QWidget* owner, const char* name);
}  // namespace TEtikFensterTeile
