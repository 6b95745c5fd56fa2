#pragma once
// The shell's "open": a document opened with the program the desktop chooses
// for it. Tests install a recorder.

#include <QString>
#include <functional>

class TQLNShell {
public:
    // True when the desktop took the file.
    static bool Oeffne(const QString& datei);
    // Seam: an empty function restores the desktop.
    static void Install(std::function<bool(const QString&)> oeffner);
};
