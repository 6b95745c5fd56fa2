/*
 * Builds right-aligned decimal line edits whose validator limits the digits before and after a
 * point or comma, and converts their text to and from double.
 */
#include "TDezimalFeld.h"

#include <QLocale>
#include <QRegularExpressionValidator>

namespace TDezimalFeld {
QLineEdit* Erzeuge(QWidget* parent, int laenge, int vorkomma, int nachkomma, bool mitMinus) {
    auto* e = new QLineEdit(parent);
    e->setMaxLength(laenge);
    e->setAlignment(Qt::AlignRight);
    // For vorkomma 4 and nachkomma 2 without minus the pattern is \d{0,4}([.,]\d{0,2})?, so
    // "1234,56" passes and "12345" does not.
    const QString muster = QStringLiteral("%1\\d{0,%2}([.,]\\d{0,%3})?").arg(mitMinus ? QStringLiteral("-?") : QString()).arg(vorkomma).arg(nachkomma);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), e));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('9')) * (laenge + 2));
    return e;
}

std::optional<double> Lies(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double w = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return w;
}

QString Text(double wert) { return QLocale(QLocale::German).toString(wert, 'f', 2); }
}  // namespace TDezimalFeld
