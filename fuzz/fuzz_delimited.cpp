// Delimited lists: any text splits into items; items joined and split again
// are the same items.

#include "FuzzHilfe.h"
#include "host/TZEV_DelimitedText.h"
#include "host/managers/TZEV_FilialListe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    if (n == 0) return 0;
    const QChar trenner = daten[0] % 2 ? u',' : u';';
    const QStringList teile = TZEV_DelimitedText::Teile(FuzzText(daten + 1, n - 1), trenner);
    FUZZ_PRUEFE(TZEV_DelimitedText::Teile(TZEV_DelimitedText::Text(teile, trenner), trenner) == teile);
    // Branch lists stored in the till's mask settings.
    QList<int> filialen;
    if (TZEV_FilialListe::FilialListeAusText(FuzzText(daten, n), filialen)) {
        QList<int> wieder;
        FUZZ_PRUEFE(TZEV_FilialListe::FilialListeAusText(TZEV_FilialListe::FilialListeText(filialen), wieder));
        FUZZ_PRUEFE(wieder == filialen);
    }
    return 0;
}
