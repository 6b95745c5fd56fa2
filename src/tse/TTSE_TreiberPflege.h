#pragma once
// The driver side of the TSE window: reads the driver status, asks the update
// server for the current driver, and runs an update (download, extraction,
// installer, waiting for the driver to come up). Plain logic; the window
// shows what it leaves in its fields and passes hints and the progress
// display in as functions.

#include "TTSE_TreiberUmgebung.h"
#include "TTSE_Update.h"

#include <functional>

class TTSE_TreiberPflege {
public:
    // server: the update server's download folder; leer: none set (unreachable).
    explicit TTSE_TreiberPflege(QString server, QString downloadVerzeichnis);

    static inline const QString CVersionsDatei = QStringLiteral("TSETreiber_Versioninfo.txt");
    static constexpr int CVersionsTimeoutMs = 2500;
    static constexpr int CPaketTimeoutMs = 60000;  // without a byte for this long the download fails
    static constexpr qint64 CPaketMaxBytes = qint64(1024) * 1024 * 1024;
    static constexpr int CWarteMs = 12000;
    static constexpr int CMaxWarten = 100;

    void StatusLesen();
    // Loads and reads the version file, fills the memo text and FTreiberUpdate.
    void UpdateInfoLesen();

    // Hints during the update ("" clears); the progress display with the
    // waits so far (-1: hide it); whether the user stopped the waiting.
    struct Rueckmeldung {
        std::function<void(const QString&)> Hinweis;
        std::function<void(int)> Fortschritt;
        std::function<bool()> Abgebrochen;
    };
    // The whole update; returns the result text for the user.
    QString Aktualisieren(const Rueckmeldung& r);

    TTSE_TreiberStatus FStatus;
    bool FTreiberOK = false;
    bool FTreiberUpdate = false;
    QString FMemo;
    QString FStorageHandlerVersionInfo;  // the installed driver version
    TTSE_VersionsInfo FServer;           // valid when FServerErreichbar
    bool FServerErreichbar = false;
    int FWarten = 0;                     // waits of the last installation

private:
    QString FServerUrl;
    QString FDownloadVerzeichnis;
};
