// CSV files as spreadsheets and the export write them: any text reads without
// a crash; what reads whole, written again, reads back as the same records on
// the same lines' count, and a reading stopped by an error names a line.

#include "FuzzHilfe.h"
#include "host/TZEV_DelimitedText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    if (n == 0) return 0;
    const QChar trenner = daten[0] % 3 == 0 ? u';' : daten[0] % 3 == 1 ? u',' : u'\t';
    const QString text = FuzzText(daten + 1, n - 1);
    const auto d = TZEV_DelimitedText::CsvLesen(text, trenner);
    FUZZ_PRUEFE(d.Zeilen.size() == d.ZeilenNr.size());
    for (qsizetype i = 1; i < d.ZeilenNr.size(); ++i) FUZZ_PRUEFE(d.ZeilenNr[i] > d.ZeilenNr[i - 1]);
    if (!d.Fehler.isEmpty()) {
        FUZZ_PRUEFE(d.Fehler.startsWith(QStringLiteral("Zeile ")));
        return 0;
    }
    QString wieder;
    for (const QStringList& z : d.Zeilen) {
        FUZZ_PRUEFE(!z.isEmpty());
        wieder += TZEV_DelimitedText::CsvZeile(z, trenner);
    }
    const auto w = TZEV_DelimitedText::CsvLesen(wieder, trenner);
    FUZZ_PRUEFE(w.Fehler.isEmpty());
    FUZZ_PRUEFE(w.Zeilen == d.Zeilen);
    return 0;
}
