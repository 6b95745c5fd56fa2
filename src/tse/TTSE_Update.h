#pragma once
// The pieces of a driver update: the version file of the update server, the
// comparison of versions, the download and the extraction of the package.

#include <QByteArray>
#include <QString>
#include <QUrl>

// One section of the version file "TSETreiber_Versioninfo.txt".
struct TTSE_VersionsInfo {
    QString Version;
    QString Verzeichnis;  // folder on the server
    QString Dateiname;    // the package, a plain "*.zip" name
    qint64 BytesFileSize = 0;

    // Version, folder and a plain ZIP name given, the size a number: else the
    // file counts as if the server could not be reached.
    bool Vollstaendig() const;

    // Reads the section of an ini text. The driver maker writes the file for
    // the Windows profile functions, whose rules are kept here rather than
    // QSettings' (which would read "," as a list and "\" as an escape):
    // section and key names ignore case and surrounding blanks, the first of
    // repeated sections and keys counts, ";" starts a comment line, a value
    // is trimmed and loses one pair of enclosing double quotes. Lines without
    // "=" are ignored; a byte-order mark at the start is skipped.
    static TTSE_VersionsInfo Lies(const QByteArray& text, const QString& abschnitt);
    // The section of this computer: "Epson_Windows64bit" on 64-bit systems, else "Epson_Windows32bit".
    static QString Abschnitt();
};

// Compares dotted versions by their numbers ("1.10" > "1.9"); missing parts are 0, at most four count.
int TTSE_VersionVergleich(const QString& a, const QString& b);

// A name without any folder, ending in ".zip" (case ignored), of letters, digits, "-", "_" and ".".
bool TTSE_ZipNameGueltig(const QString& name);

class TTSE_Download {
public:
    // Loads the URL into the file (replaced only on success). Fails on an
    // HTTP error, when nothing arrives within timeoutMs, when the body is
    // shorter than announced, when it exceeds maxBytes, or when
    // erwarteteBytes > 0 and the size differs. fehler: why (German).
    static bool Hole(const QUrl& url, const QString& datei, int timeoutMs, qint64 erwarteteBytes, qint64 maxBytes,
                     QString& fehler);
};

class TTSE_Entpacker {
public:
    // Extracts the ZIP archive into ordner, which is made afresh (an old one
    // is removed). Refused, with nothing left behind: entries with an
    // absolute path, a drive letter, a ".." part or a backslash, links and
    // other special entries, more than maxBytes in all. fehler: why (German).
    static bool Entpacke(const QString& zip, const QString& ordner, QString& fehler,
                         qint64 maxBytes = qint64(2) * 1024 * 1024 * 1024);
};
