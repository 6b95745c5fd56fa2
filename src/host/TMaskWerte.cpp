/*
 * Implements the name checks and one locale-independent text form for numbers and switches. Each
 * check throws a user error with a German sentence. Each reader returns nullopt instead of
 * throwing.
 */
#include "TMaskWerte.h"

#include "Exception.h"

#include <QLocale>
#include <cmath>

namespace TMaskWerte {

void PruefeBezeichner(const QString& name, const QString& was, int maxLaenge) {
    // The unicode() < 128 test limits isLetterOrNumber to ASCII, so a name such as "Größe" is
    // refused; the length counts UTF-16 units.
    bool ok = !name.isEmpty() && name.size() <= maxLaenge;
    for (const QChar c : name)
        ok = ok && c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    if (!ok)
        throw Exception::BenutzerFehler(QStringLiteral("%1 „%2“ ist ungültig: erlaubt sind 1 bis %3 Buchstaben (A-Z), "
                                                       "Ziffern und Unterstriche.")
                                            .arg(was, name)
                                            .arg(maxLaenge));
}

void PruefeText(const QString& name, const QString& was, int maxLaenge, const QString& verboten, bool leerErlaubt) {
    // With leerErlaubt the empty text passes here, before the length rule that otherwise demands
    // at least one character.
    if (name.isEmpty() && leerErlaubt) return;
    // trimmed() == name refuses leading or trailing whitespace, e.g. " Kasse" or "Kasse ".
    bool ok = !name.isEmpty() && name.size() <= maxLaenge && name.trimmed() == name;
    for (const QChar c : name) ok = ok && c.isPrint() && !verboten.contains(c);
    if (!ok) {
        QString regel = QStringLiteral("1 bis %1 druckbare Zeichen ohne Leerzeichen am Anfang und Ende").arg(maxLaenge);
        if (!verboten.isEmpty()) regel += QStringLiteral(" und ohne %1").arg(verboten);
        throw Exception::BenutzerFehler(QStringLiteral("%1 „%2“ ist ungültig: erlaubt sind %3.").arg(was, name, regel));
    }
}

QString AusFloat(double wert) {
    if (!std::isfinite(wert)) throw Exception(QStringLiteral("Nur endliche Zahlen können gespeichert werden."));
    // 'g' with FloatingPointShortest writes 0.1 as "0.1" rather than with seventeen digits, and
    // QString::number always uses "." whatever the locale.
    return QString::number(wert, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> AlsFloat(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);  // the C locale: "." separates the decimals
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString AusInteger(int wert) { return QString::number(wert); }

std::optional<int> AlsInteger(const QString& text) {
    bool ok = false;
    // toInt also reads in the C locale; trimming lets " 12 " read as 12, while "12.0" or a number
    // beyond int range gives nullopt.
    const int v = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

QString AusBool(bool wert) { return wert ? QStringLiteral("1") : QStringLiteral("0"); }

std::optional<bool> AlsBool(const QString& text) {
    const std::optional<int> v = AlsInteger(text);
    if (!v) return std::nullopt;
    // E.g. "2" and "-1" read as on, "0" as off, "ja" as none.
    return *v != 0;
}

}  // namespace TMaskWerte
