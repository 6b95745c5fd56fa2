#pragma once
// The download and the extraction of a driver package.

#include "TTSE_VersionsInfo.h"

#include <QUrl>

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
