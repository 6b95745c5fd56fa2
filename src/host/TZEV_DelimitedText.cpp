/*
 * Splits and joins the host's blank-tolerant delimited lists (Teile, Text) and reads and writes
 * CSV records (CsvLesen, CsvZeile). Text writes lists in the form Teile reads back, and CsvZeile
 * writes records in the form CsvLesen reads. Each parser walks the text once with one index that
 * its small lambdas share.
 */
#include "TZEV_DelimitedText.h"

namespace {
// Every code up to and including the space counts as blank, so tabs and line breaks do too.
bool IstLeer(QChar c) { return c.unicode() <= u' '; }
}  // namespace

QStringList TZEV_DelimitedText::Teile(const QString& text, QChar trenner, bool* offen) {
    QStringList out;
    if (offen) *offen = false;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto ueberspringe = [&] {
        while (i < n && IstLeer(text[i])) ++i;
    };
    ueberspringe();
    // Each pass reads one item: an optional quoted part, then any unquoted characters glued to it,
    // so "a b"c gives the item a bc.
    while (i < n) {
        QString teil;
        if (text[i] == u'"') {
            bool geschlossen = false;
            // The loop's own ++i also steps over the closing quote; a doubled quote adds one quote
            // and skips its partner.
            for (++i; i < n && !geschlossen; ++i) {
                if (text[i] != u'"') {
                    teil += text[i];
                } else if (i + 1 < n && text[i + 1] == u'"') {
                    teil += u'"';
                    ++i;
                } else {
                    geschlossen = true;
                }
            }
            // An open quote has consumed the rest of the text, so its item is the last one.
            if (!geschlossen && offen) *offen = true;
        }
        // Unquoted characters up to the next separator or blank (also right after a closing quote).
        while (i < n && !IstLeer(text[i]) && text[i] != trenner) teil += text[i++];
        out << teil;
        ueberspringe();
        // A separator followed only by blanks up to the end gives a last empty item ("a, " gives a
        // and an empty item); a blank between items with no separator simply starts the next item,
        // so "a b" gives a and b.
        if (i < n && text[i] == trenner) {
            ++i;
            ueberspringe();
            if (i == n) out << QString();
        }
    }
    return out;
}

QString TZEV_DelimitedText::Text(const QStringList& teile, QChar trenner) {
    // Without this the single empty item would become an empty text, which Teile reads as no item
    // at all; other empty items need no quotes, because the separators keep their place: ["a", ""]
    // is written "a," and reads back the same.
    if (teile.size() == 1 && teile.first().isEmpty()) return QStringLiteral("\"\"");
    QStringList out;
    for (const QString& t : teile) {
        bool quoten = false;
        // Anything that Teile would take for a blank or a separator forces quotes.
        for (QChar c : t) quoten = quoten || c.unicode() <= 32 || c == u'"' || c == trenner;
        if (!quoten) {
            out << t;
            continue;
        }
        QString q = t;
        q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        out << u'"' + q + u'"';
    }
    return out.join(trenner);
}

TZEV_DelimitedText::TCsvDatei TZEV_DelimitedText::CsvLesen(const QString& text, QChar trenner) {
    TCsvDatei out;
    const qsizetype n = text.size();
    // A leading byte order mark (U+FEFF) is skipped once.
    qsizetype i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    int zeile = 1;
    const auto zeilenende = [&](qsizetype p) {
        return text[p] == u'\n' || text[p] == u'\r';
    };
    // past one line end (CRLF counts once)
    const auto ueberZeilenende = [&] {
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        ++i;
        ++zeile;
    };
    while (i < n) {
        QStringList felder;
        // The start line is added before the fields and removed again on either error, so ZeilenNr
        // and Zeilen always have the same length.
        out.ZeilenNr << zeile;
        const int start = zeile;
        bool satzEnde = false;
        while (!satzEnde) {
            QString feld;
            if (i < n && text[i] == u'"') {
                bool geschlossen = false;
                for (++i; i < n; ++i) {
                    if (text[i] == u'"') {
                        if (i + 1 < n && text[i + 1] == u'"') {
                            feld += u'"';
                            ++i;
                            continue;
                        }
                        geschlossen = true;
                        ++i;
                        break;
                    }
                    // Line breaks inside a quoted field stay in the field and advance the line
                    // count; a CR directly before an LF is not counted, so CRLF counts once.
                    if (text[i] == u'\n' || (text[i] == u'\r' && !(i + 1 < n && text[i + 1] == u'\n'))) ++zeile;
                    feld += text[i];
                }
                if (!geschlossen) {
                    out.ZeilenNr.removeLast();
                    out.Fehler = QStringLiteral("Zeile %1: Ein Anführungszeichen wird bis zum Ende der Datei nicht "
                                                "geschlossen.")
                                     .arg(start);
                    return out;
                }
                // Only the separator, a line end or the end of the text may follow a closing
                // quote, so "ab"c is refused; the line named is the current one, which is later
                // than start when the field spans lines.
                if (i < n && text[i] != trenner && !zeilenende(i)) {
                    out.ZeilenNr.removeLast();
                    out.Fehler = QStringLiteral("Zeile %1: Nach dem schließenden Anführungszeichen folgt ein Zeichen "
                                                "statt des Trennzeichens „%2“.")
                                     .arg(zeile)
                                     .arg(trenner);
                    return out;
                }
            } else {
                // Unquoted fields keep their blanks and end at the separator or a line end; a
                // quote inside them is plain data.
                const qsizetype von = i;
                while (i < n && text[i] != trenner && !zeilenende(i)) ++i;
                feld = text.mid(von, i - von);
            }
            felder << feld;
            // A separator as the last character runs the field loop once more and adds an empty
            // last field ("a," gives a and an empty field). A line end that finishes the text ends
            // the outer loop, so no empty record follows it. An empty line in the middle gives a
            // record of one empty field.
            if (i >= n) {
                satzEnde = true;
            } else if (text[i] == trenner) {
                ++i;
            } else {
                ueberZeilenende();
                satzEnde = true;
            }
        }
        out.Zeilen << felder;
    }
    return out;
}

QString TZEV_DelimitedText::CsvZeile(const QStringList& felder, QChar trenner) {
    QString out;
    for (qsizetype k = 0; k < felder.size(); ++k) {
        if (k) out += trenner;
        const QString& f = felder[k];
        // a leading byte order mark would be taken for the file's own
        bool quoten = f.startsWith(QChar(0xFEFF));
        // Unlike Text, blanks and control characters other than CR and LF stay unquoted, since
        // CsvLesen keeps them as data.
        for (QChar c : f) quoten = quoten || c == trenner || c == u'"' || c == u'\n' || c == u'\r';
        if (!quoten) {
            out += f;
            continue;
        }
        QString q = f;
        q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        out += u'"' + q + u'"';
    }
    return out + QStringLiteral("\r\n");
}
