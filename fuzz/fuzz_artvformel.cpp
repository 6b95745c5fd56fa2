// Formulas of the own key figures from any source: parsing never crashes, a
// refused text always says why, an accepted one names only fields it checked,
// its program runs without a fault and a second parse gives the same program.

#include "FuzzHilfe.h"
#include "host/managers/TZEV_Artv_Formel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4 * TZEV_Artv_Formel::CMaxLaenge) return 0;
    const QString text = FuzzText(data, size);
    // Fields with an even number are refused, as the catalogue refuses unknown ones.
    const auto pruefe = [](const TZEV_FF_FKId_ZRId& r) {
        return r.FKId % 2 == 0 ? QStringLiteral("Feld %1 gibt es nicht.").arg(r.FKId) : QString();
    };
    TZEV_Artv_FormelProgramm p;
    QString fehler;
    if (!TZEV_Artv_Formel::Uebersetze(text, p, fehler, pruefe)) {
        FUZZ_PRUEFE(!fehler.isEmpty() && p.Schritte.isEmpty());
        return 0;
    }
    FUZZ_PRUEFE(fehler.isEmpty() && !p.Schritte.isEmpty());
    for (const auto& r : p.Felder) {
        FUZZ_PRUEFE(r.FKId % 2 == 1);
        TZEV_FF_FKId_ZRId zurueck;
        FUZZ_PRUEFE(TZEV_FF_FKId_ZRId::FromString(r.ToString(), zurueck) && zurueck == r);
    }
    TZEV_Artv_FormelProgramm nochmal;
    FUZZ_PRUEFE(TZEV_Artv_Formel::Uebersetze(text, nochmal, fehler, pruefe) && nochmal.Schritte == p.Schritte);
    const auto w = TZEV_Artv_Formel::Auswerten(p, [](const TZEV_FF_FKId_ZRId& r) -> std::optional<double> {
        if (r.ZRId == 3) return std::nullopt;  // a period without value
        return r.FKId * 0.5 - r.ZRId;
    });
    if (w) FUZZ_PRUEFE(std::isfinite(*w));
    return 0;
}
