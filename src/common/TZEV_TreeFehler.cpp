/*
 * Keeps one process-wide reporter and sends tree failures to it. Melde falls back to the Qt
 * warning log when no Melde callback is set. Both functions swallow anything the callbacks throw,
 * so they keep their noexcept promise.
 */
#include "TZEV_TreeFehler.h"

#include <QtGlobal>

namespace {
TZEV_TreeMelder& Installierter() {
    static TZEV_TreeMelder melder;
    return melder;
}
}  // namespace

TZEV_TreeMelder TZEV_TreeBericht::Installiere(TZEV_TreeMelder melder) {
    // The previous reporter is moved out before the new one is stored, so the caller gets it back
    // intact to restore later.
    TZEV_TreeMelder alt = std::move(Installierter());
    Installierter() = std::move(melder);
    return alt;
}

void TZEV_TreeBericht::Melde(const QString& context, const std::exception& e, bool show) noexcept {
    try {
        if (const auto& melde = Installierter().Melde) {
            melde(context, e, show);
            return;
        }
        qWarning("%s: %s", qUtf8Printable(context), e.what());
    } catch (...) {
        // A failing reporter must not fail the tree.
    }
}

void TZEV_TreeBericht::Abschluss(const QString& context) noexcept {
    try {
        if (const auto& abschluss = Installierter().Abschluss) abschluss(context);
    } catch (...) {
    }
}
