/*
 * Detects the AUTO and EXPORT command-line switches and runs the unattended export: it loads all
 * layouts, then saves and builds a report for each instance layout whose TestData passes, and
 * counts them.
 */
#include "TEtikAutoExport.h"

#include "TEtikLayMani.h"
#include "host/TQLNInfo.h"

namespace TEtikAutoExport {
bool HatSchalter(const QStringList& argumente, const QString& schalter) {
    for (const QString& a : argumente)
        if ((a.startsWith(u'-') || a.startsWith(u'/')) && a.mid(1).compare(schalter, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool IstAutoExport(const QStringList& argumente) {
    return HatSchalter(argumente, QStringLiteral("AUTO")) && HatSchalter(argumente, QStringLiteral("EXPORT"));
}

int Lauf(bool mitTest) {
    TEtikLayMani m;
    // With the test requested, a true TestOwnLayoutsOK ends the run with 0 before anything is
    // loaded.
    if (mitTest && m.TestOwnLayoutsOK()) return 0;
    m.LoadLayouts();
    int anzahl = 0;
    for (int i = 0; i < m.GetCount(); ++i) {
        if (!m.GetHasInstance(i)) continue;
        try {
            m.LoadLayout(TEtikLay::NummerText(m.GetNr(i)));
            if (m.TestData(false) != TEtikLayMani::CTestOK) continue;
            m.SaveLayout();
            m.ReportErzeugen();
            ++anzahl;
        } catch (const std::exception& e) {
            TQLNInfo::RegisterException(QStringLiteral("TEtikAutoExport.Lauf"), e, false);
        }
    }
    return anzahl;
}
}  // namespace TEtikAutoExport
