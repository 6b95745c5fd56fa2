// The host's catalogues (parameters, configuration types, messages) read
// from text: a malformed text throws Exception, never more.

#include "FuzzHilfe.h"
#include "host/Exception.h"
#include "host/TQLNMeldungsKatalog.h"
#include "host/TQLN_Parm_Katalog.h"
#include "host/acfg/TZEV_ACfg_Tyco.h"

// The first byte picks one of three catalogue readers and the remaining bytes are the text they
// read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    // Without a byte there is nothing to pick with.
    if (n == 0) return 0;
    const QString text = FuzzText(daten + 1, n - 1);
    try {
        switch (daten[0] % 3) {
            case 0: {
                TQLN_Parm_KatalogDaten k;
                k.Lade(text, QStringLiteral("Fuzz"));
                break;
            }
            case 1: {
                const TZEV_ACfg_TypKatalog k(text, QStringLiteral("Fuzz"));
                // Asking a name for every type read makes the catalogue look up each entry it just
                // parsed.
                for (const TZEV_ACfgType_Erw t : k.Typen()) (void)k.Name(t);
                break;
            }
            default: {
                TQLNMeldungsKatalog k;
                k.Lade(text, QStringLiteral("Fuzz"));
                break;
            }
        }
    } catch (const Exception&) {
    }
    return 0;
}
