#pragma once
// Ends the program as if the user closed every window when the process is
// asked to stop (SIGTERM at logout or from the service manager, SIGINT,
// SIGHUP): every event loop returns, so modal windows close, window positions
// are stored, an open posting rolls back, and the exit code says which signal
// it was (128 + number). While the object lives; it restores the previous
// handlers when it goes.

#include <QObject>
#include <csignal>

class QSocketNotifier;

class TSignalEnde : public QObject {
public:
    explicit TSignalEnde(QObject* parent = nullptr);
    ~TSignalEnde() override;
    // The signal that ended the program, 0 while none came.
    int Signal() const { return FSignal; }

private:
    void Lesen();
    QSocketNotifier* FNotifier = nullptr;
    int FSignal = 0;
    struct sigaction FAlt[3];
};
