#pragma once
// What one call of the command line gave, in-process or as a process.

#include <QString>
#include <QStringList>
#include <ostream>

struct TCliLauf {
    int Code = -1;
    QString Aus;
    QString Fehler;
    QStringList Zeilen() const { return Aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
