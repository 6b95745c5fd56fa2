// Stored configurations: whatever a row of the configuration table holds,
// reading it gives an object or an Exception, and an object read writes the
// text back that reads to an equal object.

#include "FuzzHilfe.h"
#include "host/Exception.h"
#include "host/acfg/TZEV_ACfg_Verk_Reduzierungen.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"
#include "host/acfg/TZEV_BooleanParmConfigBase.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    static const std::array<const TZEV_ACfgDataClass*, 8> klassen{
        &ACfgDataClass<TZEV_ACfg_Verk_Kassenlade>(),          &ACfgDataClass<TZEV_ACfg_Verk_Bestandsanzeige>(),
        &ACfgDataClass<TZEV_ACfg_Verk_Bemerkung>(),           &ACfgDataClass<TZEV_ACfg_Verk_OffenPostenZeigen>(),
        &ACfgDataClass<TZEV_ACfg_Verk_PosReduVorschlaege>(),  &ACfgDataClass<TZEV_ACfg_Verk_VordefReduzierungen>(),
        &ACfgDataClass<TZEV_ACfg_Verk_RedTypGrund>(),         &ACfgDataClass<TZEV_ACfg_BoolParm<0>>()};
    if (n == 0) return 0;
    const TZEV_ACfgDataClass& klasse = *klassen[daten[0] % klassen.size()];
    // The header is given, so that the values themselves get the fuzzer's attention.
    const QString text = QStringLiteral("ACFG|%1|%2\n").arg(klasse.ClassName()).arg(klasse.Version()) +
                         FuzzText(daten + 1, n - 1);
    try {
        const auto k = klasse.AusText(1, text);
        const QString geschrieben = k->Serialisieren();
        const auto wieder = klasse.AusText(1, geschrieben);
        FUZZ_PRUEFE(wieder->Compare(*k) == 0);
        FUZZ_PRUEFE(wieder->Serialisieren() == geschrieben);
        (void)k->WertText();
    } catch (const Exception&) {
    }
    return 0;
}
