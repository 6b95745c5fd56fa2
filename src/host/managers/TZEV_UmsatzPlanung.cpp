/*
 * Holds the sales plan of one branch and year for twelve months. Laden fills each month with the
 * average sales of earlier years and the planned sales and hours, and reads the scale of sales
 * levels that proposes hours. The Setze methods parse the user's text into a month and mark the
 * plan changed; for planned sales they also take the hours of the level reached. Buchen writes the
 * months back in one posting and clears the changed flag. Laden must run before the other calls,
 * since it sets branch and year.
 */
#include "TZEV_UmsatzPlanung.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/records/Tumsfile.h"

#include <QLocale>
#include <cmath>

namespace {
QList<TZEV_UmsatzStufe> LeseStaffel(int filiale) {
    QList<TZEV_UmsatzStufe> s;
    Tumsstfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Filiale.SetKeyWert(filiale);
    f.Stufe.SetKeyWert(0);
    // The scale is read from level 0 onward and ends at the first record of another branch.
    for (bool ok = f.Get_ge(); ok && f.Filiale.GetWert() == filiale; ok = f.Get_next())
        s << TZEV_UmsatzStufe{f.Stufe.GetWert(), f.AbUmsatz.GetWert(), f.Stunden.GetWert()};
    f.Close();
    // By amount: a scale whose levels were typed out of order still gives the
    // level an amount reaches.
    std::stable_sort(s.begin(), s.end(), [](const auto& a, const auto& b) { return a.AbUmsatz < b.AbUmsatz; });
    return s;
}
}  // namespace

void TZEV_UmsatzPlanung::Laden(int filiale, int jahr) {
    FFiliale = filiale;
    FJahr = jahr;
    // Every month starts empty, so a month without records keeps no value from a previous load.
    FMonate = {};
    FGeaendert = false;
    std::array<double, 12> summe{};
    std::array<int, 12> jahre{};
    Tumsfile u;
    u.Open(254, -1);
    u.ClearBuffer();
    u.SetIndex(u.IndexPrimaer);
    u.Filiale.SetKeyWert(filiale);
    u.Jahr.SetKeyWert(jahr - CVorjahre);
    u.Monat.SetKeyWert(0);
    // The walk covers the CVorjahre years before jahr, excluding jahr itself, and stops at another
    // branch.
    for (bool ok = u.Get_ge(); ok && u.Filiale.GetWert() == filiale && u.Jahr.GetWert() < jahr; ok = u.Get_next()) {
        const int m = u.Monat.GetWert();
        // Months outside 1 to 12 and non-finite amounts are skipped and not counted.
        if (m < 1 || m > 12 || !std::isfinite(u.Umsatz.GetWert())) continue;
        summe[size_t(m - 1)] += u.Umsatz.GetWert();
        ++jahre[size_t(m - 1)];
    }
    u.Close();
    for (size_t m = 0; m < 12; ++m)
        if (jahre[m] > 0) FMonate[m].Vorjahr = summe[m] / jahre[m];

    FStaffel = LeseStaffel(filiale);
    // A branch without a scale of its own falls back to the scale of branch 0.
    if (FStaffel.isEmpty() && filiale != 0) FStaffel = LeseStaffel(0);

    Tumsplfile p;
    p.Open(254, -1);
    p.ClearBuffer();
    p.SetIndex(p.IndexPrimaer);
    p.Filiale.SetKeyWert(filiale);
    p.Jahr.SetKeyWert(jahr);
    p.Monat.SetKeyWert(0);
    for (bool ok = p.Get_ge(); ok && p.Filiale.GetWert() == filiale && p.Jahr.GetWert() == jahr; ok = p.Get_next()) {
        const int m = p.Monat.GetWert();
        if (m < 1 || m > 12) continue;
        FMonate[size_t(m - 1)].Erwartet = p.Erwartet.GetWert();
        FMonate[size_t(m - 1)].Stunden = p.Stunden.GetWert();
    }
    p.Close();
}

void TZEV_UmsatzPlanung::Buchen() {
    const QString op = QStringLiteral("TZEV_UmsatzPlanung.Buchen");
    // A branch of 0 or below is refused before the posting opens.
    if (FFiliale <= 0) throw Exception::BenutzerFehler(QStringLiteral("Bitte wählen Sie eine Filiale aus."));
    QLNBuchung b(1, op);
    Tumsplfile p;
    p.Open(254, -1);
    for (int m = 1; m <= 12; ++m) {
        p.ClearBuffer();
        p.SetIndex(p.IndexPrimaer);
        p.Filiale.SetKeyWert(FFiliale);
        p.Jahr.SetKeyWert(FJahr);
        p.Monat.SetKeyWert(m);
        const bool da = p.Get_eq();
        const auto& mo = Monat(m);
        // A month with neither planned sales nor hours has no record. An existing record is
        // deleted, and a missing one is not created.
        if (!mo.Erwartet && !mo.Stunden) {
            if (da) p.Write(wrdonDelete);
            continue;
        }
        p.Filiale.SetWert(FFiliale);
        p.Jahr.SetWert(FJahr);
        p.Monat.SetWert(m);
        // A month with only one of the two values stores 0 for the other.
        p.Erwartet.SetWert(mo.Erwartet.value_or(0));
        p.Stunden.SetWert(mo.Stunden.value_or(0));
        p.Write(da ? wrdonUpdate : wrdonInsert);
    }
    p.Close();
    b.Ende(op);
    FGeaendert = false;
}

std::optional<TZEV_UmsatzStufe> TZEV_UmsatzPlanung::StufeZu(const QList<TZEV_UmsatzStufe>& staffel, double umsatz) {
    std::optional<TZEV_UmsatzStufe> r;
    for (const auto& s : staffel)
        if (umsatz >= s.AbUmsatz) r = s;
    return r;
}

namespace {
template <class F>
std::optional<double> Summe(const std::array<TZEV_UmsatzPlanMonat, 12>& monate, F wert) {
    std::optional<double> s;
    for (const auto& m : monate)
        if (const auto w = wert(m)) s = s.value_or(0) + *w;
    return s;
}
}  // namespace

std::optional<double> TZEV_UmsatzPlanung::SummeVorjahr() const {
    return Summe(FMonate, [](const TZEV_UmsatzPlanMonat& m) { return m.Vorjahr; });
}

std::optional<double> TZEV_UmsatzPlanung::SummeErwartet() const {
    return Summe(FMonate, [](const TZEV_UmsatzPlanMonat& m) { return m.Erwartet; });
}

bool TZEV_UmsatzPlanung::ZahlAusText(const QString& text, double& wert) {
    QString t = text.trimmed();
    t.remove(u' ');
    // With a comma present, points are removed and the comma becomes the decimal point: "1.234,5"
    // gives 1234.5. Without a comma the point is read as a decimal point, so "1.234" gives 1.234.
    if (t.contains(u',')) t.remove(u'.').replace(u',', u'.');  // German form: points group thousands
    bool ok = false;
    wert = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(wert);
}

namespace {
QString Eintragen(std::optional<double>& ziel, const QString& text, double max, const QString& was) {
    // Blank text clears the value and is not an error.
    if (text.trimmed().isEmpty()) {
        ziel.reset();
        return {};
    }
    double w = 0;
    if (!TZEV_UmsatzPlanung::ZahlAusText(text, w)) return QStringLiteral("„%1“ ist keine Zahl.").arg(text.trimmed());
    if (w < 0 || w > max)
        return QStringLiteral("%1 muss zwischen 0 und %2 liegen.").arg(was, QLocale(QLocale::German).toString(max, 'f', 0));
    // The value is rounded to cents: 12.3456 becomes 12.35.
    ziel = std::round(w * 100) / 100;
    return {};
}
}  // namespace

QString TZEV_UmsatzPlanung::SetzeErwartet(int monat, const QString& text) {
    if (monat < 1 || monat > 12) return QStringLiteral("Den Monat %1 gibt es nicht.").arg(monat);
    auto& m = FMonate[size_t(monat - 1)];
    std::optional<double> neu;
    if (const QString g = Eintragen(neu, text, CMaxUmsatz, QStringLiteral("Der erwartete Umsatz")); !g.isEmpty())
        return g;
    // An unchanged value leaves the hours and the changed flag as they are.
    if (neu == m.Erwartet) return {};
    m.Erwartet = neu;
    if (neu) {
        // When a level is found for the new amount, its hours replace the month's hours. Clearing
        // the amount, or finding no level, keeps the hours already entered.
        if (const auto s = StufeZu(*neu)) m.Stunden = s->Stunden;
    }
    FGeaendert = true;
    return {};
}

QString TZEV_UmsatzPlanung::SetzeStunden(int monat, const QString& text) {
    if (monat < 1 || monat > 12) return QStringLiteral("Den Monat %1 gibt es nicht.").arg(monat);
    auto& m = FMonate[size_t(monat - 1)];
    std::optional<double> neu;
    if (const QString g = Eintragen(neu, text, CMaxStunden, QStringLiteral("Die geplanten Stunden")); !g.isEmpty())
        return g;
    // Setting hours never touches the planned sales.
    if (neu == m.Stunden) return {};
    m.Stunden = neu;
    FGeaendert = true;
    return {};
}
