#pragma once
// Decimal input fields of the price windows: a line edit that takes digits,
// one comma (or point) and at most the given decimals, and the value read
// back with either separator.

#include <QLineEdit>
#include <optional>

namespace TDezimalFeld {
// mitMinus: a leading minus may be typed (a calculation below 0).
QLineEdit* Erzeuge(QWidget* parent, int laenge, int vorkomma, int nachkomma, bool mitMinus = false);
// The value, or none when the text is no number.
std::optional<double> Lies(const QString& text);
QString Text(double wert);  // with a comma and two decimals
}  // namespace TDezimalFeld
