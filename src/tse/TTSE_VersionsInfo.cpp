/*
 * Parses one section of the ini-style version file, checks it for completeness, compares dotted
 * version strings and validates package names. Lies keeps the first value of each lower-cased key
 * in the first matching section, then maps four keys onto the struct. Vollstaendig relies on
 * TTSE_ZipNameGueltig and on Lies setting BytesFileSize to -1 when the size is not a number.
 */
#include "TTSE_VersionsInfo.h"

#include <QHash>
#include <QRegularExpression>
#include <QSysInfo>

// A missing bytesfilesize key counts as size 0 and passes; only a value that does not parse as an
// integer fails.
bool TTSE_VersionsInfo::Vollstaendig() const {
    return !Version.trimmed().isEmpty() && !Verzeichnis.trimmed().isEmpty() && TTSE_ZipNameGueltig(Dateiname) &&
           BytesFileSize >= 0;
}

TTSE_VersionsInfo TTSE_VersionsInfo::Lies(const QByteArray& text, const QString& abschnitt) {
    QString t = QString::fromUtf8(text);
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    QHash<QString, QString> werte;
    bool imAbschnitt = false, gesehen = false;
    // CRLF, LF and a lone CR all end a line, so files from any platform split the same way.
    for (QString z : t.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        z = z.trimmed();
        if (z.isEmpty() || z.startsWith(u';')) continue;
        if (z.startsWith(u'[')) {
            const int ende = z.indexOf(u']');
            const QString name = z.mid(1, ende < 0 ? -1 : ende - 1).trimmed();
            // Only the first section whose name matches sets imAbschnitt. A later section with the
            // same name is skipped, because gesehen stays true. A header without ']' takes the
            // rest of the line as its name.
            imAbschnitt = !gesehen && name.compare(abschnitt, Qt::CaseInsensitive) == 0;
            gesehen = gesehen || imAbschnitt;
            continue;
        }
        if (!imAbschnitt) continue;
        const int gleich = z.indexOf(u'=');
        // gleich <= 0 drops lines without '=' and lines that begin with '=', which would have an
        // empty key.
        if (gleich <= 0) continue;
        const QString schluessel = z.left(gleich).trimmed().toLower();
        QString wert = z.mid(gleich + 1).trimmed();
        // Only one enclosing pair is removed, so ""x"" becomes "x" with its inner quotes kept; a
        // value that is just one '"' stays as it is.
        if (wert.size() >= 2 && wert.startsWith(u'"') && wert.endsWith(u'"')) wert = wert.mid(1, wert.size() - 2);
        if (!werte.contains(schluessel)) werte.insert(schluessel, wert);
    }
    TTSE_VersionsInfo i;
    i.Version = werte.value(QStringLiteral("version"));
    i.Verzeichnis = werte.value(QStringLiteral("verzeichnis"));
    i.Dateiname = werte.value(QStringLiteral("dateiname"));
    bool ok = false;
    // A missing key defaults to "0". A value such as "abc" leaves ok false and gives -1, which
    // Vollstaendig then rejects.
    const qint64 groesse = werte.value(QStringLiteral("bytesfilesize"), QStringLiteral("0")).toLongLong(&ok);
    i.BytesFileSize = ok ? groesse : -1;
    return i;
}

QString TTSE_VersionsInfo::Abschnitt() {
    // QSysInfo::WordSize is the pointer width of this build.
    return QSysInfo::WordSize == 64 ? QStringLiteral("Epson_Windows64bit") : QStringLiteral("Epson_Windows32bit");
}

int TTSE_VersionVergleich(const QString& a, const QString& b) {
    const QStringList x = a.split(u'.'), y = b.split(u'.');
    for (int i = 0; i < 4; ++i) {
        const int u = x.value(i).trimmed().toInt(), v = y.value(i).trimmed().toInt();
        if (u != v) return u < v ? -1 : 1;
    }
    return 0;
}

bool TTSE_ZipNameGueltig(const QString& name) {
    // The first character may not be '.', so dot-leading names fail. ".." is also rejected
    // anywhere in the name, as in "a..zip".
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*\\.[zZ][iI][pP]$"));
    return muster.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}
