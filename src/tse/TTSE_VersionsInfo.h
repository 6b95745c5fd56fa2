#pragma once
// The driver update's version file "TSETreiber_Versioninfo.txt", the
// comparison of versions and the rule for package names. Qt Core only.

#include <QByteArray>
#include <QString>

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
