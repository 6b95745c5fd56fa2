/*
 * Serialises the price-reduction settings under keys of the form list.index.field with a
 * zero-based index, and renders amounts with two decimals and a decimal comma. Position and
 * receipt proposals share one implementation. A predefined reduction can also be packed into the
 * integer pair that a barcode carries. The reason lists are stored one per kind under "Liste.0" to
 * "Liste.8".
 */
#include "TZEV_ACfg_Verk_Reduzierungen.h"

#include "host/CZEV_IndexTexte.h"
#include "host/Exception.h"

#include <cmath>

namespace {
// Formats 12.5 as "12,50".
QString Zahl(double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }
QString Schluessel(const char* liste, int i, const char* feld) {
    return QStringLiteral("%1.%2.%3").arg(QLatin1String(liste)).arg(i).arg(QLatin1String(feld));
}
}  // namespace

// ---- 27, 28 -------------------------------------------------------------------

QString TZEV_ACfg_Verk_ReduVorschlaege::WertText() const {
    QStringList t;
    for (const auto& v : Vorschlaege) {
        // Any kind other than percent or amount is shown as "KVK"; WerteLesen only lets kinds 1, 2
        // and 4 through.
        if (v.Art == CVorschlagProzent) t << Zahl(v.Wert) + QStringLiteral(" %");
        else if (v.Art == CVorschlagBetrag) t << Zahl(v.Wert);
        else t << QStringLiteral("KVK");
    }
    return t.isEmpty() ? QStringLiteral("keine Vorschläge") : t.join(QStringLiteral("; "));
}

void TZEV_ACfg_Verk_ReduVorschlaege::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetInt(QStringLiteral("Anzahl"), Vorschlaege.size());
    for (int i = 0; i < Vorschlaege.size(); ++i) {
        w.SetInt(Schluessel("Vorschlag", i, "Art"), Vorschlaege[i].Art);
        w.SetDouble(Schluessel("Vorschlag", i, "Wert"), Vorschlaege[i].Wert);
    }
}

void TZEV_ACfg_Verk_ReduVorschlaege::WerteLesen(const TZEV_ACfgWerte& w, int) {
    const int n = w.GetAnzahl(QStringLiteral("Anzahl"), 1000);
    QList<TZEV_Verk_PreisreduzierungsVorschlag> neu;
    for (int i = 0; i < n; ++i) {
        TZEV_Verk_PreisreduzierungsVorschlag v;
        // Kinds are bounded to 1 to 4, and 3 is rejected separately because it lies inside that
        // range but names no kind.
        v.Art = quint8(w.GetInt(Schluessel("Vorschlag", i, "Art"), 0, 1, 4));
        if (v.Art == 3) throw Exception(QStringLiteral("Die Vorschlagsart 3 gibt es nicht."));
        v.Wert = w.GetDouble(Schluessel("Vorschlag", i, "Wert"));
        neu << v;
    }
    Vorschlaege = neu;
}

// ---- 30 -------------------------------------------------------------------

TIntPair TZEV_Verk_VordefReduzierung::ToLsIntPair() const {
    // Rounding to whole hundredths absorbs floating-point noise before the range check; the
    // negated comparison !(x >= 0) also rejects NaN.
    const double hundertstel = std::round(Wert * 100);
    if (Art < 1 || Art > 9 || Grund < 0 || Grund > 9999 || !(hundertstel >= 0) || hundertstel > 999999)
        throw Exception::BenutzerFehler(
            QStringLiteral("Diese Reduzierung lässt sich nicht als Barcode darstellen (Grund höchstens 9999, Wert "
                           "höchstens 9999,99)."));
    // Example: kind 2, reason 15 and value 12.5 give {20015, 1250}. The bounds above keep both
    // halves within int and the kind in the leading digit.
    return {Art * 10000 + Grund, int(hundertstel)};
}

QString TZEV_ACfg_Verk_VordefReduzierungen::WertText() const {
    if (Reduzierungen.isEmpty()) return QStringLiteral("keine");
    return Reduzierungen.size() == 1 ? QStringLiteral("1 Reduzierung")
                                     : QStringLiteral("%1 Reduzierungen").arg(Reduzierungen.size());
}

void TZEV_ACfg_Verk_VordefReduzierungen::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetInt(QStringLiteral("Anzahl"), Reduzierungen.size());
    for (int i = 0; i < Reduzierungen.size(); ++i) {
        w.SetInt(Schluessel("Reduzierung", i, "Art"), Reduzierungen[i].Art);
        w.SetDouble(Schluessel("Reduzierung", i, "Wert"), Reduzierungen[i].Wert);
        w.SetInt(Schluessel("Reduzierung", i, "Grund"), Reduzierungen[i].Grund);
    }
}

void TZEV_ACfg_Verk_VordefReduzierungen::WerteLesen(const TZEV_ACfgWerte& w, int) {
    const int n = w.GetAnzahl(QStringLiteral("Anzahl"), 1000);
    QList<TZEV_Verk_VordefReduzierung> neu;
    for (int i = 0; i < n; ++i) {
        TZEV_Verk_VordefReduzierung r;
        // The kind falls back to 1, the struct's default; the reason is read with no range.
        r.Art = quint8(w.GetInt(Schluessel("Reduzierung", i, "Art"), 1, 0, 255));
        r.Wert = w.GetDouble(Schluessel("Reduzierung", i, "Wert"));
        r.Grund = qint32(w.GetInt(Schluessel("Reduzierung", i, "Grund")));
        neu << r;
    }
    Reduzierungen = neu;
}

// ---- 31 -------------------------------------------------------------------

QString TZEV_ACfg_Verk_RedTypGrund::WertText() const {
    int belegt = 0;
    // Only whether any list is non-empty matters; the text does not name the reasons.
    for (const QList<int>& l : Gruende) belegt += l.isEmpty() ? 0 : 1;
    return belegt == 0 ? QStringLiteral("keine Zuordnung") : QStringLiteral("zugeordnet");
}

void TZEV_ACfg_Verk_RedTypGrund::WerteSchreiben(TZEV_ACfgWerte& w) const {
    // All nine lists are written, empty ones included, so reading them back restores the exact
    // array.
    for (int i = 0; i < Anzahl; ++i) w.SetIntList(QStringLiteral("Liste.%1").arg(i), Gruende[size_t(i)]);
}

void TZEV_ACfg_Verk_RedTypGrund::WerteLesen(const TZEV_ACfgWerte& w, int) {
    std::array<QList<int>, Anzahl> neu;
    for (int i = 0; i < Anzahl; ++i) neu[size_t(i)] = w.GetIntList(QStringLiteral("Liste.%1").arg(i));
    Gruende = neu;
}
