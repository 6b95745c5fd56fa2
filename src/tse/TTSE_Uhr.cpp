/*
 * Provides the real clock behind a replaceable process-wide instance; Warte waits in slices while
 * the window keeps handling its messages.
 */
#include "TTSE_Uhr.h"

#include "host/TQLNInfo.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {
std::unique_ptr<TTSE_Uhr>& Installiert() {
    static std::unique_ptr<TTSE_Uhr> u;
    return u;
}
}  // namespace

qint64 TTSE_Uhr::JetztMs() const { return QDateTime::currentMSecsSinceEpoch(); }

// Each slice handles messages for at most 50 ms or the rest, e.g. ms=120 gives 50, 50, 20.
void TTSE_Uhr::Warte(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) TQLNInfo::QLNInfoProcessMessages(int(qMin<qint64>(50, ms - t.elapsed())));
}

TTSE_Uhr& TTSE_Uhr::Instanz() {
    if (!Installiert()) Installiert() = std::make_unique<TTSE_Uhr>();
    return *Installiert();
}

void TTSE_Uhr::Install(std::unique_ptr<TTSE_Uhr> uhr) { Installiert() = std::move(uhr); }
