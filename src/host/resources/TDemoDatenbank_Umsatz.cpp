// The demo's turnover: a year of monthly turnover of every branch before the
// current year, the common turnover scale and the head office's own, and a
// plan of the head office for the first quarter of the current year.

#include "TDemoDatenbank.h"

#include "common/QLNDatum.h"
#include "host/records/Tumsfile.h"

#include <cmath>

void TDemoDatenbank::FuelleUmsatz() {
    const int jahr = QLNDatum::ZuDatum(QLNDatum::Heute()).year();
    // Fashion retail: quiet January and February, spring and autumn seasons, the Christmas trade.
    const double saison[12] = {0.72, 0.68, 0.95, 1.02, 1.00, 0.93, 0.98, 0.86, 1.04, 1.08, 1.12, 1.62};
    const struct {
        int Filiale;
        double Monatsmittel;
    } filialen[] = {{1, 142000}, {2, 68500}, {3, 41200}, {10, 55800}};
    Tumsfile u;
    u.OpenNew(-1);
    for (const auto& f : filialen)
        for (int m = 1; m <= 12; ++m) {
            u.ClearBuffer();
            u.Filiale.SetWert(f.Filiale);
            u.Jahr.SetWert(jahr - 1);
            u.Monat.SetWert(m);
            // A small steady wobble so the months do not look computed.
            const double wobble = 1.0 + 0.03 * (((m * 7 + f.Filiale * 3) % 5) - 2);
            u.Umsatz.SetWert(std::round(f.Monatsmittel * saison[m - 1] * wobble));
            u.Write(wrdonInsert);
        }

    Tumsstfile s;
    s.OpenNew(-1);
    const struct {
        int Filiale, Stufe;
        double Ab, Stunden;
    } stufen[] = {{0, 1, 0, 320},      {0, 2, 40000, 480},   {0, 3, 60000, 640},   {0, 4, 80000, 800},
                  {0, 5, 110000, 960}, {1, 1, 0, 900},       {1, 2, 100000, 1100}, {1, 3, 140000, 1350},
                  {1, 4, 180000, 1600}, {1, 5, 230000, 1900}};
    for (const auto& st : stufen) {
        s.ClearBuffer();
        s.Filiale.SetWert(st.Filiale);
        s.Stufe.SetWert(st.Stufe);
        s.AbUmsatz.SetWert(st.Ab);
        s.Stunden.SetWert(st.Stunden);
        s.Write(wrdonInsert);
    }

    Tumsplfile p;
    p.OpenNew(-1);
    const double plan[3][2] = {{108000, 1100}, {102000, 1100}, {140000, 1350}};
    for (int m = 1; m <= 3; ++m) {
        p.ClearBuffer();
        p.Filiale.SetWert(1);
        p.Jahr.SetWert(jahr);
        p.Monat.SetWert(m);
        p.Erwartet.SetWert(plan[m - 1][0]);
        p.Stunden.SetWert(plan[m - 1][1]);
        p.Write(wrdonInsert);
    }
}
