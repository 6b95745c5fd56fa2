#pragma once
// Turnover planning of a branch for one year, month by month:
//
// - Vorjahresumsatz: the average of the booked turnover of that month over the
//   up to three years before the plan year that have one (table ums).
// - Umsatzstufe: the highest level of the turnover scale whose "ab Umsatz" the
//   turnover reaches; the branch's own scale, else the common one (branch 0).
// - Stunden: the planned staff hours; when an expected turnover is entered,
//   the proposal is the hours of its level, the user may type other hours.
//
// Laden reads everything for branch and year, Buchen writes the plan of that
// branch and year in one posting (months without an entry leave no row).

#include <QList>
#include <QString>
#include <array>
#include <optional>

struct TZEV_UmsatzStufe {
    int Stufe = 0;
    double AbUmsatz = 0;
    double Stunden = 0;
};

struct TZEV_UmsatzPlanMonat {
    std::optional<double> Vorjahr;    // average of the previous years; none without turnover
    std::optional<double> Erwartet;   // entered by the user
    std::optional<double> Stunden;    // planned hours
};

class TZEV_UmsatzPlanung {
public:
    static constexpr int CVorjahre = 3;
    static constexpr double CMaxUmsatz = 1e9;
    static constexpr double CMaxStunden = 24.0 * 31 * 50;  // 50 employees around the clock

    // Reads turnover, scale and plan; throws Exception when the database cannot be read.
    void Laden(int filiale, int jahr);
    void Buchen();  // throws Exception; nothing is written then

    int Filiale() const { return FFiliale; }
    int Jahr() const { return FJahr; }
    const TZEV_UmsatzPlanMonat& Monat(int monat) const { return FMonate[size_t(monat - 1)]; }  // 1 to 12
    const QList<TZEV_UmsatzStufe>& Staffel() const { return FStaffel; }
    bool Geaendert() const { return FGeaendert; }

    // The level a turnover reaches; none below the first level or without a scale.
    static std::optional<TZEV_UmsatzStufe> StufeZu(const QList<TZEV_UmsatzStufe>& staffel, double umsatz);
    std::optional<TZEV_UmsatzStufe> StufeZu(double umsatz) const { return StufeZu(FStaffel, umsatz); }
    // Sum of the months that have a value.
    std::optional<double> SummeVorjahr() const;
    std::optional<double> SummeErwartet() const;

    // Entering: empty text clears the entry. A refused text leaves the month
    // as it was and returns the reason in German. Entering a turnover sets the
    // hours to its level's proposal.
    QString SetzeErwartet(int monat, const QString& text);
    QString SetzeStunden(int monat, const QString& text);

    // "12.345,67" or "12345.67" (thousands points only with a decimal comma).
    static bool ZahlAusText(const QString& text, double& wert);

private:
    int FFiliale = 0;
    int FJahr = 0;
    std::array<TZEV_UmsatzPlanMonat, 12> FMonate{};
    QList<TZEV_UmsatzStufe> FStaffel;
    bool FGeaendert = false;
};
