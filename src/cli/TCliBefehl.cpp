/*
 * Implements the helpers that the parser and the commands share: reading option values and numbers
 * from a checked call, writing escaped tab-separated result lines and stderr messages, and finding
 * an option or a sub-command by its exact name.
 */
#include "TCliBefehl.h"

#include <QTextStream>

QString TCliAufruf::Wert(const QString& option) const {
    const QStringList w = Optionen.value(option);
    // Only the first value is returned, so for an option given twice the second is ignored here;
    // Werte returns all of them.
    return w.isEmpty() ? QString() : w.first();
}

int TCliAufruf::Nummer(const QString& option, int ohne) const {
    // The value is parsed only when the option was given, so a missing option returns ohne without
    // any check.
    return Hat(option) ? AlsNummer(option, Wert(option)) : ohne;
}

int TCliAufruf::AlsNummer(const QString& option, const QString& wert) {
    bool ok = false;
    const int n = wert.trimmed().toInt(&ok);
    // Surrounding blanks are ignored and zero, negative and non-numeric values are all rejected: "
    // 12 " gives 12, while "0" or "x" throws.
    if (!ok || n <= 0)
        throw TCliAufrufFehler(
            QStringLiteral("--%1 erwartet eine Nummer größer als 0, nicht \"%2\".").arg(option, wert));
    return n;
}

void TCliKontext::Zeile(const QStringList& felder) {
    QStringList aus;
    aus.reserve(felder.size());
    for (const QString& f : felder) {
        QString t;
        t.reserve(f.size());
        for (const QChar c : f) {
            switch (c.unicode()) {
                case u'\\':
                    t += QStringLiteral("\\\\");
                    break;
                case u'\t':
                    t += QStringLiteral("\\t");
                    break;
                case u'\n':
                    t += QStringLiteral("\\n");
                    break;
                case u'\r':
                    t += QStringLiteral("\\r");
                    break;
                default:
                    t += c;
            }
        }
        aus << t;
    }
    // The escaping above keeps embedded tabs out of the fields, so the joined tabs are the only
    // field separators on the line.
    Aus << aus.join(QLatin1Char('\t')) << '\n';
}

void TCliKontext::Meldung(const QString& text) { Fehler << text << '\n'; }

const TCliOption* TCliBefehl::Option(const QString& name) const {
    for (const TCliOption& o : Optionen)
        if (o.Name == name) return &o;
    return nullptr;
}

const TCliBefehl* TCliBefehl::Unterbefehl(const QString& name) const {
    for (const TCliBefehl& b : Unterbefehle)
        if (b.Name == name) return &b;
    return nullptr;
}
