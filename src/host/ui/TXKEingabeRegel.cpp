/*
 * Checks and cleans field input by the rules of an input field FFeld (type, allowed characters,
 * case, length, range). Zeichen decides for one character whether it is kept and in which case.
 * Bereinige applies Zeichen to a whole text and cuts it to the maximum length. Pruefe checks a
 * finished value and returns a German message, or an empty string when the value passes.
 * TXKEingabeValidator uses Bereinige on every keystroke, so typing and the final check share the
 * same character rules.
 */
#include "TXKEingabeRegel.h"

#include "TQLNDatumEdit.h"


// A class code is "c" or "C" followed only by "0", "9" or blanks; for example "C09" passes and
// "C9X" does not, and so does any text not starting with c/C.
bool TXKEingabeRegel::IstKlassenCode(const QString& erlaubt) {
    // "c" or "C", then only "0", "9" and blanks; by hand, as it is asked for every character checked
    if (erlaubt.isEmpty() || (erlaubt[0] != u'c' && erlaubt[0] != u'C')) return false;
    for (qsizetype i = 1; i < erlaubt.size(); ++i)
        if (erlaubt[i] != u'0' && erlaubt[i] != u'9' && erlaubt[i] != u' ') return false;
    return true;
}

// Upper case applies when the field asks for it, or when the class code starts with a capital "C";
// a class code starting with "c" keeps the typed case.
bool TXKEingabeRegel::UpperCase() const {
    return FFeld.CharCase == TEditCharCase::ecUpperCase ||
           (IstKlassenCode(FFeld.Erlaubt) && FFeld.Erlaubt.startsWith(QLatin1Char('C')));
}

// Returns the character to keep, already upper-cased when UpperCase holds, or a null QChar when it
// is refused. Number fields ignore Erlaubt and accept only digits, "-" and, for Float, "," or ".";
// an empty Erlaubt accepts anything.
QChar TXKEingabeRegel::Zeichen(QChar c) const {
    const QChar z = UpperCase() ? c.toUpper() : c;
    const QString& e = FFeld.Erlaubt;
    if (FFeld.Art == TXKFeldArt::Integer) {
        return (z.isDigit() || z == QLatin1Char('-')) ? z : QChar();
    }
    if (FFeld.Art == TXKFeldArt::Float) {
        return (z.isDigit() || z == QLatin1Char('-') || z == QLatin1Char(',') || z == QLatin1Char('.')) ? z : QChar();
    }
    if (e.isEmpty()) return z;
    if (IstKlassenCode(e)) {
        if (z.isLetter()) return z;
        // In a class code any letter passes; an ASCII digit passes when the code holds "0" or "9",
        // and a blank passes only when the code holds a blank.
        if (z.isDigit() && z.unicode() < 128) return (e.contains(QLatin1Char('9')) || e.contains(QLatin1Char('0'))) ? z : QChar();
        if (z == QLatin1Char(' ')) return e.contains(QLatin1Char(' ')) ? z : QChar();
        return QChar();
    }
    return e.contains(z) ? z : QChar();
}

QString TXKEingabeRegel::Bereinige(const QString& text) const {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const QChar z = Zeichen(c);
        if (!z.isNull()) out += z;
    }
    // Cutting happens after refused characters are dropped; with MaxLaenge 3, "ab-cd" and Erlaubt
    // "abcd" first gives "abcd", then "abc".
    if (FFeld.MaxLaenge > 0 && out.size() > FFeld.MaxLaenge) out.truncate(FFeld.MaxLaenge);
    return out;
}

QString TXKEingabeRegel::Pruefe(const QString& wert, bool leerErlaubt) const {
    const QString t = wert.trimmed();
    const QString& cap = FFeld.Caption;
    if (FFeld.Art == TXKFeldArt::String || FFeld.Art == TXKFeldArt::Listbox) {
        if (t.isEmpty()) {
            if (FFeld.MinLaenge > 0 && !leerErlaubt) return QStringLiteral("Bitte geben Sie „%1“ ein.").arg(cap);
            return {};
        }
        // A value-list field holds the shown word of a code the configurator
        // offers; length and characters are those of the stored code.
        if (FFeld.Wertevorrat) return {};
        if (FFeld.Art == TXKFeldArt::String && t.size() < FFeld.MinLaenge)
            return QStringLiteral("„%1“ muss mindestens %2 Zeichen lang sein.").arg(cap).arg(FFeld.MinLaenge);
        if (FFeld.MaxLaenge > 0 && wert.size() > FFeld.MaxLaenge)
            return QStringLiteral("„%1“ darf höchstens %2 Zeichen lang sein.").arg(cap).arg(FFeld.MaxLaenge);
        // The untrimmed value is compared with its cleaned form, and both sides are upper-cased on
        // an upper-case field, so lower-case letters there are no error but any refused character
        // is.
        if (FFeld.Art == TXKFeldArt::String && Bereinige(wert) != (UpperCase() ? wert.toUpper() : wert))
            return QStringLiteral("„%1“ enthält Zeichen, die hier nicht erlaubt sind.").arg(cap);
        return {};
    }
    if (FFeld.Art == TXKFeldArt::Integer) {
        if (t.isEmpty()) return {};
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok);
        // The value is read as 64-bit and then held to the 32-bit range, so a number that is too
        // large gets the same message as text that is not a number.
        if (!ok || v < -2147483648LL || v > 2147483647LL) return QStringLiteral("„%1“ muss eine ganze Zahl sein.").arg(cap);
        // Minimum and Maximum both 0 means the field has no range.
        if ((FFeld.Minimum != 0 || FFeld.Maximum != 0) && (v < FFeld.Minimum || v > FFeld.Maximum))
            return QStringLiteral("„%1“ muss zwischen %2 und %3 liegen.").arg(cap).arg(FFeld.Minimum).arg(FFeld.Maximum);
        return {};
    }
    if (FFeld.Art == TXKFeldArt::Float) {
        if (t.isEmpty()) return {};
        QString n = t;
        n.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        n.toDouble(&ok);
        // digits, sign and separator only: "nan", "inf" and "1e9" are no amounts
        if (!ok || Bereinige(t) != t) return QStringLiteral("„%1“ muss eine Zahl sein.").arg(cap);
        // Digits are counted without the sign. For "-12,345": n is "-12.345", the point is at
        // index 2, so vor is 2 and nach is 3; with Nachkomma 2 the value fails.
        const QString ohneVorzeichen = n.startsWith(QLatin1Char('-')) ? n.mid(1) : n;
        const int punkt = ohneVorzeichen.indexOf(QLatin1Char('.'));
        const int vor = punkt < 0 ? ohneVorzeichen.size() : punkt;
        const int nach = punkt < 0 ? 0 : ohneVorzeichen.size() - punkt - 1;
        if (FFeld.Vorkomma > 0 && vor > FFeld.Vorkomma)
            return QStringLiteral("„%1“ darf höchstens %2 Stellen vor dem Komma haben.").arg(cap).arg(FFeld.Vorkomma);
        if (nach > FFeld.Nachkomma)
            return FFeld.Nachkomma == 0
                       ? QStringLiteral("„%1“ darf keine Nachkommastellen haben.").arg(cap)
                       : QStringLiteral("„%1“ darf höchstens %2 Nachkommastellen haben.").arg(cap).arg(FFeld.Nachkomma);
        return {};
    }
    if (FFeld.Art == TXKFeldArt::Date) {
        if (t.isEmpty()) return {};
        if (!TQLNDatumEdit::Lies(t).isValid())
            return QStringLiteral("„%1“ ist kein gültiges Datum. Bitte geben Sie es als TT.MM.JJJJ ein.").arg(cap);
        return {};
    }
    return {};
}

// Cleaning that only changes case keeps the length, so the cased text replaces the input. If
// cleaning drops characters, the keystroke is refused. For example, on an upper-case field "ab"
// becomes "AB" and is accepted, while "a1" with digits refused becomes "A" and is Invalid.
QValidator::State TXKEingabeValidator::validate(QString& input, int& pos) const {
    const QString bereinigt = FRegel.Bereinige(input);
    if (bereinigt != input) {
        // Case is applied as the user types; refused characters are refused.
        if (bereinigt.size() == input.size()) {
            input = bereinigt;
            return Acceptable;
        }
        return Invalid;
    }
    Q_UNUSED(pos);
    Q_UNUSED(FFeld);
    return Acceptable;
}

void TXKEingabeValidator::fixup(QString& input) const { input = FRegel.Bereinige(input); }
