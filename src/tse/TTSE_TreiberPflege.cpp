/*
 * Runs the driver update of the TSE window. StatusLesen copies the installed driver's state from
 * the active TTSE_TreiberUmgebung into the fields. UpdateInfoLesen loads the server's version file
 * and decides whether an update is needed. Aktualisieren downloads, unpacks and starts the
 * installer, then polls until the driver reports at least the server's version. Aktualisieren
 * relies on the fields UpdateInfoLesen left, and UpdateInfoLesen compares against what StatusLesen
 * read, so the calls go in that order.
 */
#include "TTSE_TreiberPflege.h"

#include "TTSE_Uhr.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

TTSE_TreiberPflege::TTSE_TreiberPflege(QString server, QString downloadVerzeichnis)
    : FServerUrl(std::move(server)), FDownloadVerzeichnis(std::move(downloadVerzeichnis)) {}

// Reads the whole status anew; only the storage handler's version takes part in the comparison
// with the server.
void TTSE_TreiberPflege::StatusLesen() {
    FStatus = TTSE_TreiberUmgebung::Instanz().Lesen();
    FTreiberOK = FStatus.TreiberOK();
    FStorageHandlerVersionInfo = FStatus.FStorageHandlerVersionText;
}

// All three results are reset first, so a failed fetch never keeps an earlier server's data or
// update flag.
void TTSE_TreiberPflege::UpdateInfoLesen() {
    FTreiberUpdate = false;
    FServerErreichbar = false;
    FServer = {};
    const QString datei = QDir(FDownloadVerzeichnis).filePath(CVersionsDatei);
    // Deleting the old copy keeps a failed download from being read as the current file.
    QFile::remove(datei);
    QString fehler;
    // An empty server URL skips the download entirely; the version file is capped at 1 MiB.
    if (!FServerUrl.isEmpty() &&
        TTSE_Download::Hole(QUrl(FServerUrl + QLatin1Char('/') + CVersionsDatei), datei, CVersionsTimeoutMs, 0,
                            1024 * 1024, fehler)) {
        QFile f(datei);
        if (f.open(QIODevice::ReadOnly)) FServer = TTSE_VersionsInfo::Lies(f.readAll(), TTSE_VersionsInfo::Abschnitt());
        // Reachable means the file parsed completely, so a file that downloads but is incomplete
        // is treated like no answer and cleared below.
        FServerErreichbar = FServer.Vollstaendig();
    }
    if (!FServerErreichbar) {
        FServer = {};
        FMemo = QStringLiteral("Update-Server für TSE-Treiber nicht erreichbar!");
        return;
    }
    FMemo = QStringLiteral("Auf dem Update-Server ist folgende Version des TSE-Treibers verfügbar: ") + FServer.Version +
            QStringLiteral("\n\n");
    if (FTreiberOK) {
        FMemo += QStringLiteral("Es ist schon ein Treiber installiert \nAktuell installierte Version: ") +
                 FStorageHandlerVersionInfo + QStringLiteral("\n\n");
        const int v = TTSE_VersionVergleich(FServer.Version, FStorageHandlerVersionInfo);
        // A positive result is taken to mean that the server's version is newer than the installed
        // one.
        if (v > 0) {
            FMemo += QStringLiteral("Es ist ein Update des TSE-Treibers nötig. Bitte installieren Sie die neue Version.");
            FTreiberUpdate = true;
        } else if (v < 0) FMemo += QStringLiteral("Es ist bereits eine neuere Version installiert.");
        else FMemo += QStringLiteral("Es ist bereits die neuste Version installiert.");
    } else {
        // Without a working driver an update is always flagged, whatever the versions.
        FMemo += QStringLiteral("Es ist noch kein TSE-Treiber installiert. Bitte installieren Sie die neue Version.");
        FTreiberUpdate = true;
    }
}

QString TTSE_TreiberPflege::Aktualisieren(const Rueckmeldung& r) {
    // The callbacks are optional; these wrappers skip empty ones.
    const auto hinweis = [&](const QString& t) { if (r.Hinweis) r.Hinweis(t); };
    const auto fortschritt = [&](int warten) { if (r.Fortschritt) r.Fortschritt(warten); };
    if (!FServerErreichbar || !FTreiberUpdate) return QStringLiteral("Es ist kein Update des TSE-Treibers verfügbar.");
    // A copy, because the final UpdateInfoLesen replaces FServer.
    const TTSE_VersionsInfo server = FServer;
    const QString zip = QDir(FDownloadVerzeichnis).filePath(server.Dateiname);
    // Drops the last four characters, e.g. "download/tse.zip" gives the folder "download/tse".
    const QString ordner = zip.left(zip.size() - 4);  // the package's own folder
    QString programmName = server.Dateiname;
    // Case-insensitive, e.g. "Treiber.ZIP" becomes "Treiber.exe"; a name without ".zip" stays as
    // it is.
    programmName.replace(QRegularExpression(QStringLiteral("\\.zip$"), QRegularExpression::CaseInsensitiveOption),
                         QStringLiteral(".exe"));
    const QString programm = QDir(ordner).filePath(programmName);
    const auto aufraeumen = [&] {
        QFile::remove(zip);
        QDir(ordner).removeRecursively();
        hinweis({});
    };
    // Removes leftovers of an earlier attempt before downloading.
    aufraeumen();

    hinweis(QStringLiteral("Bitte warten - TSE-Treiber wird heruntergeladen ..."));
    QString fehler;
    // The folder may be written the Windows way ("tse\\win64").
    const QUrl url(FServerUrl + QLatin1Char('/') + QString(server.Verzeichnis).replace(u'\\', u'/') + QLatin1Char('/') +
                   server.Dateiname);
    // Checked against the server's stated size and a 1 GiB cap.
    if (!TTSE_Download::Hole(url, zip, CPaketTimeoutMs, server.BytesFileSize, CPaketMaxBytes, fehler)) {
        aufraeumen();
        return QStringLiteral("Der Treiber konnte nicht herutergeladen werden.\n") + fehler;
    }
    hinweis(QStringLiteral("Bitte warten - TSE-Treiber wird entpackt..."));
    // Even a successful extraction fails when the expected program is not in it; then fehler is
    // still empty and gets its own text.
    if (!TTSE_Entpacker::Entpacke(zip, ordner, fehler) || !QFileInfo(programm).isFile()) {
        if (fehler.isEmpty()) fehler = QStringLiteral("Das Archiv enthält kein Programm „%1“.").arg(programmName);
        aufraeumen();
        return QStringLiteral("Der Treiber konnte nicht entpackt werden.\n") + fehler;
    }
    hinweis(QStringLiteral("Bitte warten - TSE-Treiber wird installiert..."));
    if (!TTSE_TreiberUmgebung::Instanz().InstallerStarten(programm, {QStringLiteral("-q")})) {
        aufraeumen();
        return QStringLiteral("Der Treiber konnte nicht installiert werden.");
    }
    // The wait ends when the driver runs in the server's version, at the latest after CMaxWarten waits.
    FWarten = 0;
    fortschritt(0);
    StatusLesen();
    // With 100 waits of 12 s, at most 20 minutes. The loop also stops when the user cancels or
    // when the driver is OK at the server's version or newer.
    while (FWarten < CMaxWarten && !(r.Abgebrochen && r.Abgebrochen()) &&
           !(FTreiberOK && TTSE_VersionVergleich(FStorageHandlerVersionInfo, server.Version) >= 0)) {
        TTSE_Uhr::Instanz().Warte(CWarteMs);
        fortschritt(++FWarten);
        StatusLesen();
    }
    // -1 hides the progress display.
    fortschritt(-1);
    // Re-reading recomputes FTreiberUpdate against the newly installed version. Success needs a
    // working driver with no update still pending.
    if (FTreiberOK) UpdateInfoLesen();
    const bool ok = FTreiberOK && !FTreiberUpdate;
    // Every path, success or failure, removes the zip and the unpacked folder.
    aufraeumen();
    return ok ? QStringLiteral("Der Treiber wurde installiert.") : QStringLiteral("Der Treiber konnte nicht installiert werden.");
}
