// Demo devaluation rules (this fiscal year and the one before) and search
// strategies of the order cockpit, written through their record files.

#include "TDemoDatenbank.h"

#include "common/QLNDatum.h"
#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "host/records/Tiabmfile.h"
#include "host/records/Tocsfile.h"

namespace TDemoDatenbank {
namespace {
// Describes one devaluation rule. Art selects the rule kind and Merkmal an attribute id, which is
// empty except for Art 6 here. Wg and Mand are the goods groups and clients the rule is limited
// to, and Zeilen are its steps.
struct TDemoRegel {
    int Art;
    TIntTrio Merkmal;
    QStringList Wg;
    QList<TIntPair> Mand;
    QList<std::tuple<QString, QString, int>> Zeilen;  // key, description, code
};

// Writes one rule for the fiscal year starting at jahr inside a single posting whose id becomes
// the rule id. The header goes to Tiabmfile, the steps to Tiafile numbered from 1, and the limits
// to Tiazfile.
void Regel(const QDate& jahr, const TDemoRegel& r) {
    const QString op = QStringLiteral("TDemoDatenbank.Regel");
    QLNBuchung b(1, op);
    const TIntTrio id = TIntTrioText::AusBuchung(b);
    const TDateTime wj = QLNDatum::AusDatum(jahr);
    Tiabmfile m;
    m.OpenNew(-1);
    m.ClearBuffer();
    m.Id.SetWert(id);
    m.WJahr.SetWert(wj);
    m.Art.SetWert(r.Art);
    m.Merkmal.SetWert(r.Merkmal);
    m.Write(wrdonInsert);
    Tiafile d;
    d.OpenNew(-1);
    int lfd = 0;
    for (const auto& [key, bez, kz] : r.Zeilen) {
        d.ClearBuffer();
        d.Id.SetWert(id);
        d.Lfd.SetWert(++lfd);
        d.WJahr.SetWert(wj);
        d.Schluessel.SetWert(key);
        d.Bezeichnung.SetWert(bez);
        d.AbwKz.SetWert(kz);
        d.Write(wrdonInsert);
    }
    Tiazfile z;
    z.OpenNew(-1);
    // Groups and clients share one Lfd sequence: groups come first and clients continue the count.
    // For example, Wg {"100"} and Mand {{1,1}} give Lfd 1 to the group and Lfd 2 to the client.
    lfd = 0;
    for (const QString& wg : r.Wg) {
        z.ClearBuffer();
        z.Id.SetWert(id);
        z.Lfd.SetWert(++lfd);
        z.Wgn.SetWert(wg);
        z.Write(wrdonInsert);
    }
    for (const TIntPair& mand : r.Mand) {
        z.ClearBuffer();
        z.Id.SetWert(id);
        z.Lfd.SetWert(++lfd);
        z.Mandant.SetWert(mand);
        z.Write(wrdonInsert);
    }
    b.Ende(op);
}

// Writes a strategy header, its rules and its dispatch rows, each pairing a branch with the branch
// that ships for it. All three are keyed by the strategy name.
void Strategie(const char* name, const char* beschreibung, const QList<std::tuple<int, QString, bool>>& regeln,
               const QList<QPair<int, int>>& versand, int offen) {
    Tocsfile s;
    s.OpenNew(-1);
    s.ClearBuffer();
    s.Name.SetWert(QString::fromUtf8(name));
    s.Beschreibung.SetWert(QString::fromUtf8(beschreibung));
    s.Aktiv.SetWert(true);
    s.OffenVersFil.SetWert(offen);
    s.Write(wrdonInsert);
    Tocsrfile r;
    r.OpenNew(-1);
    int lfd = 0;
    for (const auto& [typ, filialen, aktiv] : regeln) {
        r.ClearBuffer();
        r.Name.SetWert(QString::fromUtf8(name));
        // Strategy rules are numbered from 0, unlike the rule steps in Regel, which start at 1.
        r.Lfd.SetWert(lfd++);
        r.Typ.SetWert(typ);
        r.Filialen.SetWert(filialen);
        r.Aktiv.SetWert(aktiv);
        r.Write(wrdonInsert);
    }
    Tocsvfile v;
    v.OpenNew(-1);
    for (const auto& [fil, vers] : versand) {
        v.ClearBuffer();
        v.Name.SetWert(QString::fromUtf8(name));
        v.Filiale.SetWert(fil);
        v.VersFil.SetWert(vers);
        v.Write(wrdonInsert);
    }
}
}  // namespace

void FuelleRegeln() {
    // fiscal years begin in January (STARTMON 1)
    const QDate heute = QLNDatum::ZuDatum(QLNDatum::Heute());
    const QDate dieses(heute.year(), 1, 1), voriges = dieses.addYears(-1);
    // the demo seasons are those of the calendar year
    const int saisonJahr = QDate::currentDate().year();
    const QString jahr = QString::number(saisonJahr), vorjahr = QString::number(saisonJahr - 1);
    // The same age rule is written for last fiscal year and this one, so each year has its own
    // copy under a separate id.
    const TDemoRegel alter{2, {}, {}, {}, {{"12", "ab 12 Monaten", 2}, {"24", "ab 24 Monaten", 5}, {"36", "ab 36 Monaten", 8}}};
    Regel(voriges, alter);
    Regel(dieses, alter);
    // The season keys are built from calendar-year numbers: "F " and "H " with last year's number,
    // and "F " with this year's.
    Regel(dieses, {1, {}, {QStringLiteral("100")}, {{1, 1}},
                   {{"F " + vorjahr, "F " + vorjahr + " - Frühjahr/Sommer", 4},
                    {"H " + vorjahr, "H " + vorjahr + " - Herbst/Winter", 3},
                    {"F " + jahr, "F " + jahr + " - Frühjahr/Sommer", 1}}});
    Regel(dieses, {2, {}, {QStringLiteral("110")}, {{1, 1}}, {{"6", "ab 6 Monaten", 3}, {"12", "ab 12 Monaten", 6}}});
    const TZEV_ArtikelMerkmal_Helper merkmale;
    // A type-6 rule is written only if an attribute named "Obermaterial" exists. Without one, this
    // loop writes nothing.
    for (const TZEV_Merkmal& m : merkmale.MerkmalListe())
        if (m.Name == QLatin1String("Obermaterial"))
            Regel(dieses, {6, m.Id, {QStringLiteral("400"), QStringLiteral("410")}, {},
                           {{"LED", "Leder", 1}, {"VEL", "Veloursleder", 2}, {"TEX", "Textil", 3}, {"SYN", "Synthetik", 5}}});

    // STANDARD has branches 1, 2, 3 and 10 all shipped from branch 1. EXPRESS has branch 1 shipped
    // from 1 and branches 2 and 3 from 2.
    Strategie("STANDARD", "Alle Filialen, Versand aus der Zentrale", {{1, QString(), true}}, {{1, 1}, {2, 1}, {3, 1}, {10, 1}}, 1);
    Strategie("EXPRESS", "Erst die Zentrale, dann der größte Bestand", {{4, QStringLiteral("1"), true}, {2, QStringLiteral("2,3"), true}},
              {{1, 1}, {2, 2}, {3, 2}}, 1);
}
}  // namespace TDemoDatenbank
