#pragma once
// The host's delimited lists: items joined by a separator, quoted where they
// must be. Used for stored column texts and the till's proposal lists.
//
// Writing: an item holding a character with code 0 to 32 (reading takes
// them all for blanks), a double quote or the separator is enclosed in
// double quotes, each inner quote doubled; other items, empty ones too, are
// written as they are. A list of exactly one empty
// item is written as "" (two quotes), so that it reads back as one item.
// Reading: quoting is honoured; unquoted blanks and control characters
// separate as the separator does and are ignored around items; an empty text
// gives no item; a separator at the end gives a last empty item. A quote
// left open takes the rest of the text into its item; offen then tells so.

#include <QChar>
#include <QString>
#include <QList>
#include <QStringList>

namespace TZEV_DelimitedText {
QStringList Teile(const QString& text, QChar trenner, bool* offen = nullptr);
QString Text(const QStringList& teile, QChar trenner);

// Files of records (CSV as spreadsheets write it): one record a line, fields
// joined by the separator; a field holding the separator, a double quote or
// a line break is enclosed in double quotes, inner quotes doubled. Blanks are
// data here, and a quoted field may span lines.
struct TCsvDatei {
    QList<QStringList> Zeilen;
    QList<int> ZeilenNr;  // the line each record starts on, from 1
    QString Fehler;       // empty when the whole text was read
};
// Reads the whole text: CRLF, LF or CR end a record; a byte order mark at
// the start is skipped; a line break at the end adds no record. A quote left
// open, or a character between a closing quote and the separator, stops the
// reading with a German Fehler naming the line; Zeilen then holds the records
// before it.
TCsvDatei CsvLesen(const QString& text, QChar trenner);
// One record with CRLF at its end.
QString CsvZeile(const QStringList& felder, QChar trenner);
}  // namespace TZEV_DelimitedText
