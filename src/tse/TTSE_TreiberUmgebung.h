#pragma once
// Where the TSE driver of this computer lives and how its services run.
//
// A driver folder is a candidate folder's subfolder "EPSON/TSE" that holds
// all four programs (TSEManager, ePOSDevice, StorageHandler,
// EpsonTSEMonitor). The driver's installer leaves a manifest "versionen.ini"
// beside them: section [Versionen] with one "a.b.c.d" per program, section
// [Dienste] with the service names of the storage handler and the monitor.
//
// TTSE_LinuxUmgebung: candidate folders from the host directory "TSETREIBER",
// /opt, /usr/local and /usr/lib; service states from systemd where it runs,
// otherwise from the driver folder's "dienste.ini"; the installer is started
// as a program. TTSE_SimUmgebung (program ini [TSE] Treiber=Simulation): one
// candidate below the data directory, and an installer that is simulated: it
// copies the package and lets its services start within a minute.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The state of the driver installation, read anew each time.
struct TTSE_TreiberStatus {
    QString FWindowsProgrammVerzeichnis;  // the driver folder; empty when none is complete
    QString FTSEManagerVersionText;
    QString FTSEManagerDienstStatus;
    QString FePOSDeviceVersionText;
    QString FePOSDeviceDienstStatus;
    QString FStorageHandlerVersionText;
    int FStorageHandlerVersion[4] = {0, 0, 0, 0};
    QString FStorageHandlerDienstName;
    QString FStorageHandlerDienstStatus;
    QString FTSEMonitorVersionText;
    QString FTSEMonitorDienstName;
    QString FTSEMonitorDienstStatus;

    // All four versions known and both main services running.
    bool TreiberOK() const;
};

inline const QString CDienstNichtGefunden = QStringLiteral("NICHT GEFUNDEN");

class TTSE_TreiberUmgebung {
public:
    virtual ~TTSE_TreiberUmgebung() = default;

    // Folders that may hold "EPSON/TSE", in the order they are tried.
    virtual QStringList Kandidaten() const = 0;
    // "Stopped", "Starting", "Stopping", "Running", "Status Changing", "Paused" or CDienstNichtGefunden.
    virtual QString DienstStatus(const QString& dienst) const = 0;
    // Starts the installer without waiting; false when it did not start.
    virtual bool InstallerStarten(const QString& programm, const QStringList& argumente) = 0;

    // The status built from the folders and services.
    TTSE_TreiberStatus Lesen() const;

    static TTSE_TreiberUmgebung& Instanz();
    // Seam; nullptr restores the program ini's choice.
    static void Install(std::unique_ptr<TTSE_TreiberUmgebung> umgebung);

    static const QStringList& Programme();
    static QString Unterordner() { return QStringLiteral("EPSON/TSE"); }
    static QString Manifest() { return QStringLiteral("versionen.ini"); }
    // States kept in a folder's "dienste.ini" ([Dienste] name=state); CDienstNichtGefunden when not there.
    static QString DienstAusDatei(const QString& ordner, const QString& dienst);
};

class TTSE_LinuxUmgebung : public TTSE_TreiberUmgebung {
public:
    QStringList Kandidaten() const override;
    QString DienstStatus(const QString& dienst) const override;
    bool InstallerStarten(const QString& programm, const QStringList& argumente) override;
    // systemd's ActiveState/SubState as a service state.
    static QString SystemdZustand(const QString& activeState, const QString& subState);
};

class TTSE_SimUmgebung : public TTSE_TreiberUmgebung {
public:
    explicit TTSE_SimUmgebung(QString wurzel = {});  // empty: the data directory's "tse-treiber"
    QStringList Kandidaten() const override { return {FWurzel}; }
    // A simulated service runs once its start time has come.
    QString DienstStatus(const QString& dienst) const override;
    // Needs the package's manifest beside the program; copies the package into the driver folder.
    bool InstallerStarten(const QString& programm, const QStringList& argumente) override;
    static constexpr int CDienstStartMs = 60000;

private:
    QString FWurzel;
};
