/*
 * Lists the system's non-private font families, sorted case-insensitively.
 */
#include "TQLNDruckerSchriften.h"

#include <QFontDatabase>

namespace TQLNDruckerSchriften {

QStringList Liste() {
    QStringList namen;
    for (const QString& f : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(f)) namen << f;
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

}  // namespace TQLNDruckerSchriften
