/*
 * Opens a file through the installed opener function when one is set, otherwise through the
 * desktop's handler for a local-file URL built from the path.
 */
#include "TQLNShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<bool(const QString&)>& Oeffner() {
    static std::function<bool(const QString&)> f;
    return f;
}
}  // namespace

bool TQLNShell::Oeffne(const QString& datei) {
    if (Oeffner()) return Oeffner()(datei);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
}

void TQLNShell::Install(std::function<bool(const QString&)> oeffner) { Oeffner() = std::move(oeffner); }
