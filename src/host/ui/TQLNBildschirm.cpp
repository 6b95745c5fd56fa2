/*
 * Returns the primary screen's logical DPI unless a positive fixed value has been set, which then
 * takes precedence.
 */
#include "TQLNBildschirm.h"

#include <QGuiApplication>
#include <QScreen>

namespace TQLNBildschirm {
namespace {
double& Fest() {
    static double dpi = 0;
    return dpi;
}
}  // namespace

double PixelProZoll() {
    if (Fest() > 0) return Fest();
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 0;
    return dpi > 0 ? dpi : 96.0;
}

// Zero or negative clears the fixed value, so the screen is read again.
void SetPixelProZoll(double dpi) { Fest() = dpi > 0 ? dpi : 0; }
}  // namespace TQLNBildschirm
