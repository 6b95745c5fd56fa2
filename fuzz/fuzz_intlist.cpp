// Number lists as short text ("1-3,7"): a text that reads gives a list that
// is written and read back unchanged.

#include "FuzzHilfe.h"
#include "host/Exception.h"
#include "host/acfg/TZEV_IntList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    try {
        const QList<int> liste = TZEV_IntList::IntArray_FromBeschreibenderText(FuzzText(daten, n));
        const QString text = TZEV_IntList::IntArray_ToBeschreibenderText(liste);
        FUZZ_PRUEFE(TZEV_IntList::IntArray_FromBeschreibenderText(text) == liste);
    } catch (const Exception&) {
    }
    return 0;
}
