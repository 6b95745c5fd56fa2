#pragma once
// What settings masks and mask settings files share: the checks of the names
// callers pass (a bad one is refused with a German sentence before anything
// is read or written) and the one stored text form of numbers and switches.

#include <QString>
#include <optional>

namespace TMaskWerte {
// Letters A-Z/a-z, digits and "_", 1 to maxLaenge characters. was names the
// kind of name in the refusal ("Die Kennung", "Der Wertname", ...).
void PruefeBezeichner(const QString& name, const QString& was, int maxLaenge);
// Any printable text of 1 to maxLaenge characters without blanks at either
// end; verboten lists further characters it may not hold. leerErlaubt admits the empty text.
void PruefeText(const QString& name, const QString& was, int maxLaenge, const QString& verboten = {},
                bool leerErlaubt = false);

// Numbers are stored in one form whatever the locale: "-12.5", the shortest
// text that reads back to the same double. Not finite numbers are refused.
QString AusFloat(double wert);
std::optional<double> AlsFloat(const QString& text);  // none for text that is no such number
QString AusInteger(int wert);
std::optional<int> AlsInteger(const QString& text);
// Switches are stored as "1" and "0"; any whole number other than 0 reads as on.
QString AusBool(bool wert);
std::optional<bool> AlsBool(const QString& text);
}  // namespace TMaskWerte
