/*
 * Implements the devaluation rule. Each rule has a kind from 1 to 6. It turns typed or chosen text
 * into a normalised key and description, ranks keys in the kind's own order, and keeps its detail
 * rows sorted by that order. AddDetail runs SchluesselAusText first, then the code and duplicate
 * checks, and then inserts the row at the place VergleicheSchluessel gives. Kinds 5 and 6 get
 * fixed rows from the constructor, and these rows are also the starting details. IstZugeordnet
 * uses the goods-group and client assignment to decide whether a rule applies.
 */
#include "TZEV_Inv_ArtAbwert_Regel.h"

#include "host/managers/TSaisonListe.h"

#include <QDate>
#include <algorithm>

namespace {
constexpr const char* CDatumFormat = "dd.MM.yyyy";

const QList<TZEV_InvArtAbwert_Detail>& Zustaende() {
    // The three condition rows of kind 5 are built once and shared by every rule of that kind;
    // their order here is also their sort order, and each starts with code 0.
    static const QList<TZEV_InvArtAbwert_Detail> z{{QStringLiteral("N"), QStringLiteral("Neuware"), 0},
                                                    {QStringLiteral("R"), QStringLiteral("Reduzierte Ware"), 0},
                                                    {QStringLiteral("M"), QStringLiteral("Mängelware"), 0}};
    return z;
}

// A season key "FS 2026" as (year, code) for ordering; seasons without year first.
std::pair<int, QString> SaisonOrdnung(const QString& s) {
    // Splits at the last blank: "FS 2026" gives (2026, "FS"), while "Winter" or a non-numeric tail
    // gives (0, whole text), so such seasons sort before any season with a year; a blank at
    // position 0 also counts as no year.
    const int blank = int(s.lastIndexOf(QLatin1Char(' ')));
    bool ok = false;
    const int jahr = blank > 0 ? s.mid(blank + 1).toInt(&ok) : 0;
    return ok ? std::pair{jahr, s.left(blank)} : std::pair{0, s};
}

// Uses only operator< in both directions, so it serves pairs, QDate and int alike and returns -1,
// 0 or 1.
int Vorzeichen(auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); }
}  // namespace

QString CZEV_Inv_ArtAbwert_RegelArt_2_Bezeichnung(int art) {
    static const char* namen[] = {"Saison", "Alter in Monaten", "Letzter Wareneingang bis", "Monate ohne Verkauf",
                                  "Warenzustand", "Merkmal"};
    // Kind n takes namen[n - 1], so 3 gives "Letzter Wareneingang bis"; anything outside 1..6
    // gives an empty string.
    return art >= CInvArtAbwArtMin && art <= CInvArtAbwArtMax ? QString::fromUtf8(namen[art - 1]) : QString();
}

void TZEV_InvArtABw_ZuordnungZu_WG_Mandant::FillByLists(const QStringList& wg, const QList<TIntPair>& mand) {
    FWG.clear();
    FMand.clear();
    // Entries are compared after trimming, so " 10" and "10" end up as the single entry "10".
    for (const QString& w : wg)
        if (!w.trimmed().isEmpty() && !FWG.contains(w.trimmed())) FWG << w.trimmed();
    for (const TIntPair& m : mand)
        if (!m.IsNull() && !FMand.contains(m)) FMand << m;
}

TZEV_Inv_ArtAbwert_Regel_Base::TZEV_Inv_ArtAbwert_Regel_Base(int art, const TIntTrio& merkmal,
                                                             const QString& merkmalName,
                                                             const QList<TZEV_InvArtAbwert_Detail>& merkmalWerte)
    : Merkmal(art == CInvArtAbwArtMerkmal ? merkmal : TIntTrio{}), MerkmalName(merkmalName), FArt(art) {
    if (art == 5) FFest = Zustaende();
    if (art == CInvArtAbwArtMerkmal)
        for (TZEV_InvArtAbwert_Detail d : merkmalWerte) {
            d.AbwKz = 0;
            FFest << d;
        }
    // The details start as a copy of the fixed rows, so kinds 5 and 6 already hold every row at
    // code 0, and adding one of those keys again is refused as a duplicate until DetailsLoeschen
    // runs.
    FDetails = FFest;
}

QString TZEV_Inv_ArtAbwert_Regel_Base::TypText() const {
    const QString name = CZEV_Inv_ArtAbwert_RegelArt_2_Bezeichnung(FArt);
    return FArt == CInvArtAbwArtMerkmal && !MerkmalName.isEmpty() ? name + QLatin1Char(' ') + MerkmalName : name;
}

bool TZEV_Inv_ArtAbwert_Regel_Base::IstZugeordnet(const QString& wg, const TIntPair& mandant) const {
    // An empty goods group matches only a rule without goods groups; an empty client list matches
    // every client.
    const bool wgPasst = wg.isEmpty() ? Zuordnung.WGCount() == 0 : Zuordnung.ContainsWG(wg);
    return wgPasst && (Zuordnung.MandCount() == 0 || Zuordnung.ContainsMandant(mandant));
}

bool TZEV_Inv_ArtAbwert_Regel_Base::SchluesselAusText(const QString& text, QString& schluessel, QString& bezeichnung,
                                                      QString* grund) const {
    const QString t = text.trimmed();
    auto nein = [&](const QString& warum) {
        if (grund) *grund = warum;
        return false;
    };
    switch (FArt) {
    case 1: {
        // The season list is loaded anew on each call; the key is the season's text, with its
        // description appended after " - " when it has one.
        TSaisonListe saisons;
        saisons.Laden();
        const TSaisonEintrag* s = saisons.Suche(t);
        if (!s) return nein(QStringLiteral("Die Saison „%1“ ist nicht bekannt.").arg(t));
        schluessel = s->Text();
        bezeichnung = s->Bezeichnung.isEmpty() ? schluessel : schluessel + QStringLiteral(" - ") + s->Bezeichnung;
        return true;
    }
    case 2:
    case 4: {
        bool ok = false;
        const int n = t.toInt(&ok);
        // At most three characters after trimming: "007" passes and is stored as "7", while "1000"
        // and "-1" are refused.
        if (!ok || t.size() > 3 || n < 0 || n > 999)
            return nein(QStringLiteral("Bitte geben Sie eine Zahl von 0 bis 999 ein."));
        schluessel = QString::number(n);
        bezeichnung = FArt == 2 ? QStringLiteral("ab %1 Monaten").arg(n)
                                : QStringLiteral("ab %1 Monaten ohne Verkauf").arg(n);
        return true;
    }
    case 3: {
        const QDate d = QDate::fromString(t, QLatin1String(CDatumFormat));
        if (t.size() > 10 || !d.isValid())
            return nein(QStringLiteral("Bitte geben Sie ein Datum in der Form TT.MM.JJJJ ein."));
        // The key is rebuilt from the parsed date, so it always has the form dd.MM.yyyy.
        schluessel = d.toString(QLatin1String(CDatumFormat));
        bezeichnung = QStringLiteral("Wareneingang bis ") + schluessel;
        return true;
    }
    default:
        // Only the exact key of a fixed row is accepted, and its description is taken along; a
        // kind without fixed rows refuses every key here.
        for (const TZEV_InvArtAbwert_Detail& f : FFest)
            if (f.Schluessel == t) {
                schluessel = f.Schluessel;
                bezeichnung = f.Bezeichnung;
                return true;
            }
        return nein(QStringLiteral("„%1“ gehört nicht zu den Zeilen dieser Regel.").arg(t));
    }
}

int TZEV_Inv_ArtAbwert_Regel_Base::VergleicheSchluessel(const QString& a, const QString& b) const {
    switch (FArt) {
    case 1:
        return Vorzeichen(SaisonOrdnung(a), SaisonOrdnung(b));
    case 2:
    case 4:
        // Numeric order, so "9" ranks before "12", unlike string order.
        return Vorzeichen(a.toInt(), b.toInt());
    case 3:
        return Vorzeichen(QDate::fromString(a, QLatin1String(CDatumFormat)),
                          QDate::fromString(b, QLatin1String(CDatumFormat)));
    default: {  // fixed rows keep their own order
        // A key that is not among the fixed rows gets position FFest.size(), so it ranks after all
        // fixed rows and equal to any other unknown key.
        auto pos = [this](const QString& s) {
            for (int i = 0; i < FFest.size(); ++i)
                if (FFest[i].Schluessel == s) return i;
            return int(FFest.size());
        };
        return Vorzeichen(pos(a), pos(b));
    }
    }
}

bool TZEV_Inv_ArtAbwert_Regel_Base::AddDetail(const QString& schluessel, int abwKz, QString* grund) {
    TZEV_InvArtAbwert_Detail d;
    // The key is normalised first, so duplicates are found on the stored form: "007" collides with
    // an existing "7".
    if (!SchluesselAusText(schluessel, d.Schluessel, d.Bezeichnung, grund)) return false;
    if (abwKz < 0 || abwKz > 9) {
        if (grund) *grund = QStringLiteral("Das Abwertungskennzeichen muss zwischen 0 und 9 liegen.");
        return false;
    }
    for (const TZEV_InvArtAbwert_Detail& x : FDetails)
        if (x.Schluessel == d.Schluessel) {
            if (grund) *grund = QStringLiteral("„%1“ ist bereits erfasst.").arg(d.Bezeichnung);
            return false;
        }
    d.AbwKz = abwKz;
    // upper_bound places the row after every row of equal rank; key order is kept provided the
    // rows already follow it, as rows added through AddDetail do.
    const auto pos = std::upper_bound(FDetails.begin(), FDetails.end(), d, [this](const auto& a, const auto& b) {
        return VergleicheSchluessel(a.Schluessel, b.Schluessel) < 0;
    });
    FDetails.insert(pos, d);
    return true;
}
