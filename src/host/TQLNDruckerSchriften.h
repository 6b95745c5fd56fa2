#pragma once
// The fonts a printer can print with: Qt prints with the fonts of the system
// (its font database), so the list is the same for every printer. Sorted,
// without the system's private fonts.

#include <QStringList>

namespace TQLNDruckerSchriften {
QStringList Liste();
}
