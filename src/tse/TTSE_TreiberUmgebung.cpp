/*
 * Finds the installed TSE driver and reports its services' states. Lesen walks the environment's
 * candidate folders in order and takes the first whose driver subfolder holds all four programs.
 * It reads versions and service names from that folder's manifest, then asks the environment for
 * each service state. Instanz creates one process-wide environment on first use, chosen by the
 * program ini, unless Install has set one; both use the same static holder. Linux reads states
 * from systemctl or a dienste.ini. The simulation writes that file itself, storing start times in
 * ms that DienstStatus compares with TTSE_Uhr.
 */
#include "TTSE_TreiberUmgebung.h"

#include "TTSE_Typen.h"
#include "TTSE_Uhr.h"
#include "host/HostPaths.h"
#include "host/IniWert.h"
#include "host/TAppExec.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace {
// A function-local static, so the holder exists on first use.
std::unique_ptr<TTSE_TreiberUmgebung>& Installiert() {
    static std::unique_ptr<TTSE_TreiberUmgebung> u;
    return u;
}

QString IniWert(const QString& datei, const QString& schluessel) {
    // Checking first means a missing file gives an empty string.
    if (!QFileInfo(datei).isFile()) return {};
    QSettings ini(datei, QSettings::IniFormat);
    return IniText(ini, schluessel).trimmed();
}

// "a.b.c.d" with four numbers, else empty.
QString Versionstext(const QString& t, int* zahlen = nullptr) {
    const QStringList teile = t.split(u'.');
    // Exactly four dot-separated parts, each a non-negative integer, e.g. "1.2.3" or "1.2.-3.4"
    // give an empty text.
    if (teile.size() != 4) return {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int v = teile[i].trimmed().toInt(&ok);
        if (!ok || v < 0) return {};
        if (zahlen) zahlen[i] = v;
    }
    return QStringLiteral("%1.%2.%3.%4").arg(teile[0].trimmed().toInt()).arg(teile[1].trimmed().toInt())
        .arg(teile[2].trimmed().toInt()).arg(teile[3].trimmed().toInt());
}
}  // namespace

bool TTSE_TreiberStatus::TreiberOK() const {
    // States other than "Running", such as "Starting", count as not OK. That is what ends the
    // installer polling only once the services are up; the storage handler's and monitor's states
    // are not checked.
    return !FTSEManagerVersionText.isEmpty() && !FePOSDeviceVersionText.isEmpty() &&
           !FStorageHandlerVersionText.isEmpty() && !FTSEMonitorVersionText.isEmpty() &&
           FTSEManagerDienstStatus == QLatin1String("Running") && FePOSDeviceDienstStatus == QLatin1String("Running");
}

const QStringList& TTSE_TreiberUmgebung::Programme() {
    static const QStringList p{QStringLiteral("TSEManager"), QStringLiteral("ePOSDevice"), QStringLiteral("StorageHandler"),
                               QStringLiteral("EpsonTSEMonitor")};
    return p;
}

QString TTSE_TreiberUmgebung::DienstAusDatei(const QString& ordner, const QString& dienst) {
    const QString w = IniWert(QDir(ordner).filePath(QStringLiteral("dienste.ini")), QStringLiteral("Dienste/") + dienst);
    // An empty or missing value counts as not found.
    return w.isEmpty() ? CDienstNichtGefunden : w;
}

TTSE_TreiberStatus TTSE_TreiberUmgebung::Lesen() const {
    TTSE_TreiberStatus s;
    for (const QString& k : Kandidaten()) {
        // An empty candidate, such as an unset host directory, is skipped.
        if (k.isEmpty()) continue;
        const QDir d(QDir(k).filePath(Unterordner()));
        bool alle = d.exists();
        // Once one program is missing, alle stays false.
        for (const QString& p : Programme()) alle = alle && QFileInfo(d.filePath(p)).isFile();
        if (!alle) continue;
        s.FWindowsProgrammVerzeichnis = d.absolutePath();
        const QString manifest = d.filePath(Manifest());
        s.FTSEManagerVersionText = Versionstext(IniWert(manifest, QStringLiteral("Versionen/TSEManager")));
        s.FePOSDeviceVersionText = Versionstext(IniWert(manifest, QStringLiteral("Versionen/ePOSDevice")));
        s.FStorageHandlerVersionText =
            Versionstext(IniWert(manifest, QStringLiteral("Versionen/StorageHandler")), s.FStorageHandlerVersion);
        s.FTSEMonitorVersionText = Versionstext(IniWert(manifest, QStringLiteral("Versionen/EpsonTSEMonitor")));
        s.FStorageHandlerDienstName = IniWert(manifest, QStringLiteral("Dienste/StorageHandler"));
        s.FTSEMonitorDienstName = IniWert(manifest, QStringLiteral("Dienste/TSEMonitor"));
        // The first complete folder wins; later candidates are not looked at.
        break;
    }
    // These two are asked for even when no driver folder was found. The storage handler and
    // monitor are asked only if the manifest named them; otherwise their states stay empty.
    s.FTSEManagerDienstStatus = DienstStatus(QStringLiteral("TSEManager"));
    s.FePOSDeviceDienstStatus = DienstStatus(QStringLiteral("ePOSDevice"));
    if (!s.FStorageHandlerDienstName.isEmpty()) s.FStorageHandlerDienstStatus = DienstStatus(s.FStorageHandlerDienstName);
    if (!s.FTSEMonitorDienstName.isEmpty()) s.FTSEMonitorDienstStatus = DienstStatus(s.FTSEMonitorDienstName);
    return s;
}

TTSE_TreiberUmgebung& TTSE_TreiberUmgebung::Instanz() {
    // The ini is read only on the first call; after that, only Install can change the choice, and
    // Install(nullptr) makes the next call read it again.
    if (!Installiert()) {
        if (TTSE_Einstellung::TreiberSimuliert()) Installiert() = std::make_unique<TTSE_SimUmgebung>();
        else Installiert() = std::make_unique<TTSE_LinuxUmgebung>();
    }
    return *Installiert();
}

void TTSE_TreiberUmgebung::Install(std::unique_ptr<TTSE_TreiberUmgebung> umgebung) { Installiert() = std::move(umgebung); }

// --- Linux

QStringList TTSE_LinuxUmgebung::Kandidaten() const {
    return {GetDirWwsByName(QStringLiteral("TSETREIBER")), QStringLiteral("/opt"), QStringLiteral("/usr/local"),
            QStringLiteral("/usr/lib")};
}

QString TTSE_LinuxUmgebung::SystemdZustand(const QString& activeState, const QString& subState) {
    // E.g. active/reload gives "Status Changing" and active/running gives "Running". An unknown
    // state, such as "maintenance", is treated as not found.
    if (activeState == QLatin1String("active")) return subState == QLatin1String("reload") ? QStringLiteral("Status Changing") : QStringLiteral("Running");
    if (activeState == QLatin1String("activating")) return QStringLiteral("Starting");
    if (activeState == QLatin1String("deactivating")) return QStringLiteral("Stopping");
    if (activeState == QLatin1String("reloading")) return QStringLiteral("Status Changing");
    if (activeState == QLatin1String("inactive") || activeState == QLatin1String("failed")) return QStringLiteral("Stopped");
    return CDienstNichtGefunden;
}

QString TTSE_LinuxUmgebung::DienstStatus(const QString& dienst) const {
    const QString systemctl = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    // The folder /run/systemd/system exists only when systemd runs the system, so systemctl alone
    // is not enough.
    if (systemctl.isEmpty() || !QFileInfo(QStringLiteral("/run/systemd/system")).isDir()) {
        // No service manager: the driver keeps its services' states itself.
        for (const QString& k : Kandidaten()) {
            const QString ordner = QDir(k).filePath(Unterordner());
            // The first candidate with a dienste.ini answers, even when that file lacks this
            // service.
            if (!k.isEmpty() && QFileInfo(QDir(ordner).filePath(QStringLiteral("dienste.ini"))).isFile())
                return DienstAusDatei(ordner, dienst);
        }
        return CDienstNichtGefunden;
    }
    QProcess p;
    p.start(systemctl, {QStringLiteral("show"), QStringLiteral("--property=LoadState,ActiveState,SubState"),
                        dienst + QStringLiteral(".service")});
    // Waits up to 5 s; a timeout or a non-zero exit counts as not found.
    if (!p.waitForFinished(5000) || p.exitCode() != 0) return CDienstNichtGefunden;
    QHash<QString, QString> w;
    for (const QString& z : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const int i = z.indexOf(u'=');
        // Splits "Key=Value" lines; lines without a key before "=" are ignored.
        if (i > 0) w.insert(z.left(i), z.mid(i + 1).trimmed());
    }
    // Any other load state, e.g. "not-found", means systemd does not know the unit.
    if (w.value(QStringLiteral("LoadState")) != QLatin1String("loaded")) return CDienstNichtGefunden;
    return SystemdZustand(w.value(QStringLiteral("ActiveState")), w.value(QStringLiteral("SubState")));
}

bool TTSE_LinuxUmgebung::InstallerStarten(const QString& programm, const QStringList& argumente) {
    const QFileInfo f(programm);
    // The program's folder and file name are passed separately.
    return TAppExec().Starte(f.absolutePath(), f.fileName(), argumente);
}

// --- Simulation

TTSE_SimUmgebung::TTSE_SimUmgebung(QString wurzel) : FWurzel(std::move(wurzel)) {
    if (FWurzel.isEmpty()) FWurzel = QDir(HostPaths::DataDir()).filePath(QStringLiteral("tse-treiber"));
}

QString TTSE_SimUmgebung::DienstStatus(const QString& dienst) const {
    const QString w = DienstAusDatei(QDir(FWurzel).filePath(Unterordner()), dienst);
    bool zahl = false;
    // A number is a start time in ms; any other text is taken as the state itself.
    const qint64 ab = w.toLongLong(&zahl);
    if (!zahl) return w;
    return TTSE_Uhr::Instanz().JetztMs() >= ab ? QStringLiteral("Running") : QStringLiteral("Starting");
}

bool TTSE_SimUmgebung::InstallerStarten(const QString& programm, const QStringList& argumente) {
    const QFileInfo f(programm);
    const QDir paket = f.absoluteDir();
    // Without the manifest beside the program the package is rejected and nothing is copied.
    if (!f.isFile() || !QFileInfo(paket.filePath(Manifest())).isFile()) return false;
    const QDir ziel(QDir(FWurzel).filePath(Unterordner()));
    if (!QDir().mkpath(ziel.absolutePath())) return false;
    // Only the package folder's own files are copied, not its subfolders.
    QDirIterator it(paket.absolutePath(), QDir::Files);
    while (it.hasNext()) {
        const QString quelle = it.next();
        const QString nach = ziel.filePath(QFileInfo(quelle).fileName());
        // QFile::copy does not overwrite, so the old file is removed first.
        QFile::remove(nach);
        if (!QFile::copy(quelle, nach)) return false;
    }
    // The services start a while after the installer: a start time stands in for their state.
    const qint64 ab = TTSE_Uhr::Instanz().JetztMs() + CDienstStartMs;
    QSettings dienste(ziel.filePath(QStringLiteral("dienste.ini")), QSettings::IniFormat);
    dienste.beginGroup(QStringLiteral("Dienste"));
    for (const QString& d : {QStringLiteral("TSEManager"), QStringLiteral("ePOSDevice")}) dienste.setValue(d, ab);
    const QString manifest = paket.filePath(Manifest());
    // The storage handler and monitor get entries only under the names the package's manifest
    // gives.
    for (const QString& k : {QStringLiteral("Dienste/StorageHandler"), QStringLiteral("Dienste/TSEMonitor")}) {
        const QString name = IniWert(manifest, k);
        if (!name.isEmpty()) dienste.setValue(name, ab);
    }
    dienste.sync();
    // The result depends on the ini being written.
    return dienste.status() == QSettings::NoError;
}
