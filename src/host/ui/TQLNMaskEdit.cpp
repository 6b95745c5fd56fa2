/*
 * A QLineEdit whose input rules depend on a field type and on optional masks. Field type 1
 * upper-cases user edits, type 2 accepts signed decimals with a comma and is right-aligned, and
 * type 6 is only right-aligned. SetMaske and SetBereich install validators. SetFesteMaske instead
 * sets a Qt input mask and records its first literal as the separator. Once a separator exists,
 * keyPressEvent restarts a part when a digit is typed at its start, and jumps to the next part on
 * Space or the separator.
 */
#include "TQLNMaskEdit.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

TQLNMaskEdit::TQLNMaskEdit(int feldTyp, int maxLaenge, QWidget* parent) : QLineEdit(parent), FFeldTyp(feldTyp) {
    // A length of 0 or less still allows one character.
    setMaxLength(qMax(1, maxLaenge));
    switch (feldTyp) {
        case 1:
            // textEdited comes only from user edits, so text set by code is not upper-cased.
            connect(this, &QLineEdit::textEdited, this, &TQLNMaskEdit::Grossschreiben);
            break;
        case 2:
            // The whole text must match, so "", "-", "-12," and "-12,5" all pass, but "1.5" does
            // not.
            setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*(,[0-9]*)?")), this));
            setAlignment(Qt::AlignRight);
            break;
        case 6:
            setAlignment(Qt::AlignRight);
            break;
        default:
            break;
    }
}

void TQLNMaskEdit::Grossschreiben(const QString& text) {
    const QString gross = text.toUpper();
    if (gross == text) return;
    const int pos = cursorPosition();
    // setText moves the cursor to the end, so the position is restored afterwards.
    setText(gross);
    setCursorPosition(pos);
}

void TQLNMaskEdit::SetMaske(const QString& maske) {
    FMaske = maske;
    // "c" any character, "9" a digit, anything else a literal; ";0" ends the mask.
    const QString m = maske.section(QLatin1Char(';'), 0, 0);
    QString re;
    for (const QChar c : m) {
        if (c == QLatin1Char('c'))
            re += QStringLiteral(".?");
        else if (c == QLatin1Char('9'))
            re += QStringLiteral("[0-9]?");
        else
            re += QRegularExpression::escape(QString(c)) + QLatin1Char('?');
    }
    setMaxLength(qMax(1, int(m.size())));
    setValidator(new QRegularExpressionValidator(QRegularExpression(re), this));
}

void TQLNMaskEdit::SetBereich(int minimum, int maximum) {
    FMin = minimum;
    FMax = maximum;
    setValidator(new QIntValidator(minimum, maximum, this));
}

void TQLNMaskEdit::SetFesteMaske(const QString& maske) {
    FMaske = maske;
    QString m;
    for (const QChar c : maske) {
        if (c == u'9') {
            m += u'0';  // a digit may be left out
        } else {
            // Only the first literal is kept as the separator. Example: "99.99.9999" gives
            // "00\.00\.0000" with the separator '.'.
            if (FTrenner.isNull()) FTrenner = c;
            m += u'\\' + QString(c);  // a literal, never a mask character
        }
    }
    setValidator(nullptr);
    // "; " makes unfilled positions show as spaces.
    setInputMask(m + QStringLiteral("; "));
}

// With an input mask, displayText shows every mask position, separators and blanks included.
QString TQLNMaskEdit::MaskenText() const { return inputMask().isEmpty() ? text() : displayText(); }

void TQLNMaskEdit::keyPressEvent(QKeyEvent* e) {
    // A digit typed at the start of a part begins the part anew.
    if (!FTrenner.isNull() && e->text().size() == 1 && e->text().at(0).isDigit() && !hasSelectedText()) {
        const int pos = cursorPosition();
        // A part starts at position 0 or right after a literal. Example: "12.05.2024" with the
        // cursor at 3 becomes "12.  .2024" before the digit is inserted.
        if (pos < FMaske.size() && (pos == 0 || FMaske.at(pos - 1) != u'9')) {
            QString t = displayText();
            for (int i = pos; i < FMaske.size() && i < t.size() && FMaske.at(i) == u'9'; ++i) t[i] = u' ';
            setText(t);
            setCursorPosition(pos);
        }
    }
    const bool weiter = e->key() == Qt::Key_Space || e->text() == QString(FTrenner);
    // Only Shift and keypad modifiers are allowed, so Ctrl+Space and similar keys get the default
    // handling.
    if (!FTrenner.isNull() && weiter && !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        // What still stands in this part is cleared: "1" typed over "000" is 1, not 100.
        const int pos = cursorPosition();
        // Right after a literal the part was filled and the cursor moved on already.
        if (pos > 0 && pos <= FMaske.size() && FMaske.at(pos - 1) != u'9') return;
        int literal = pos;
        while (literal < FMaske.size() && FMaske.at(literal) == u'9') ++literal;
        // In the last part there is no literal to jump past, so the key is swallowed.
        if (literal >= FMaske.size()) return;
        QString t = displayText();
        for (int i = pos; i < literal && i < t.size(); ++i) t[i] = u' ';
        setText(t);
        // The cursor lands just past the separator, at the start of the next part.
        setCursorPosition(literal + 1);
        return;
    }
    // All other keys, and every key when no fixed mask is set, get the default handling.
    QLineEdit::keyPressEvent(e);
}
