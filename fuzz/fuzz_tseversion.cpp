// The driver version file as the update server sends it: reading any text
// never crashes, a complete section names a plain ZIP package, and comparing
// the version read with itself and with a neighbour stays consistent.

#include "tse/TTSE_VersionsInfo.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray text(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    for (const QString& abschnitt : {TTSE_VersionsInfo::Abschnitt(), QStringLiteral("Epson_Windows32bit")}) {
        const TTSE_VersionsInfo i = TTSE_VersionsInfo::Lies(text, abschnitt);
        if (i.Vollstaendig()) {
            if (!TTSE_ZipNameGueltig(i.Dateiname) || i.Dateiname.contains(u'/') || i.Dateiname.contains(u'\\') ||
                i.Dateiname.contains(QStringLiteral("..")))
                std::abort();
        }
        if (TTSE_VersionVergleich(i.Version, i.Version) != 0) std::abort();
        const int a = TTSE_VersionVergleich(i.Version, i.Verzeichnis);
        if (a != -TTSE_VersionVergleich(i.Verzeichnis, i.Version)) std::abort();
    }
    return 0;
}
