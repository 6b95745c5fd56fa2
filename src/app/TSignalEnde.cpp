#include "TSignalEnde.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A signal handler may only write to a descriptor; the event loop reads it.
int gPaar[2] = {-1, -1};
constexpr int CSignale[3] = {SIGTERM, SIGINT, SIGHUP};

void Handler(int sig) {
    const int gesichert = errno;
    const char c = char(sig);
    [[maybe_unused]] const ssize_t n = ::write(gPaar[0], &c, 1);
    errno = gesichert;
}
}  // namespace

TSignalEnde::TSignalEnde(QObject* parent) : QObject(parent) {
    if (gPaar[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gPaar) != 0) return;
    FNotifier = new QSocketNotifier(gPaar[1], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TSignalEnde::Lesen);
    for (int i = 0; i < 3; ++i) {
        struct sigaction sa {};
        sa.sa_handler = Handler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(CSignale[i], &sa, &FAlt[i]);
    }
}

TSignalEnde::~TSignalEnde() {
    if (!FNotifier) return;
    for (int i = 0; i < 3; ++i) sigaction(CSignale[i], &FAlt[i], nullptr);
    delete FNotifier;
    ::close(gPaar[0]);
    ::close(gPaar[1]);
    gPaar[0] = gPaar[1] = -1;
}

void TSignalEnde::Lesen() {
    char c = 0;
    if (::read(gPaar[1], &c, 1) != 1) return;
    FSignal = c;
    // Every running event loop returns, and one started later returns at once.
    QCoreApplication::exit(128 + FSignal);
}
