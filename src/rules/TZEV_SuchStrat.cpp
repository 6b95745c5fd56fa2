/*
 * Implements search strategies: the type tables, rule and strategy helpers, storage in three
 * record files, and the checks and dispatch-mapping logic the editor uses. A strategy is stored as
 * one header record, one record per rule numbered by position, and one record per
 * stock-to-dispatch pair, all linked by the upper-case name. TZEV_SuchStratMani caches the loaded
 * strategies in FAlle, and saving or deleting clears that cache, so the next load without reload
 * reads the files again. The editor functions in TZEV_SuchStratLogik work only on the values
 * passed in and return texts or a TVersandStand, so they touch no files.
 */
#include "TZEV_SuchStrat.h"

#include "TZEV_RegelTeile.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/managers/TZEV_FilialListe.h"
#include "host/records/Tocsfile.h"

#include <QSet>
#include <algorithm>

namespace {
struct TTyp {
    const char* Text;
    char Code;
};
// Type n uses entry n - 1, so type 2 has code 'B'; the functions below accept only
// 1..CSuchStratTypMax.
const TTyp CTypen[] = {{"Filialen in fester Reihenfolge", 'R'},
                       {"Filiale mit dem größten Bestand", 'B'},
                       {"Komplettlieferung aus einer Filiale", 'K'},
                       {"Versandfiliale zuerst", 'V'}};
}  // namespace

QString CZEV_SuchStratTypen_2_Text(int typ) {
    return typ >= 1 && typ <= CSuchStratTypMax ? QString::fromUtf8(CTypen[typ - 1].Text) : QString();
}
QChar SuchStratTypen_2_Char(int typ) {
    return typ >= 1 && typ <= CSuchStratTypMax ? QChar::fromLatin1(CTypen[typ - 1].Code) : QChar();
}
int SuchStratTypen_4_Char(QChar c) {
    // Reverse lookup: 'K' gives 3, and any other character gives 0.
    for (int t = 1; t <= CSuchStratTypMax; ++t)
        if (QChar::fromLatin1(CTypen[t - 1].Code) == c) return t;
    return 0;
}

void TZEV_SuchStratRegel::Fill(int typ, const QList<int>& filialen, bool aktiv) {
    Typ = typ;
    Filialen = filialen;
    // Only an empty list outside type 3 means all branches; Fill(3, {}, true) keeps none, so
    // FilialText is empty and PruefeRegeln refuses such a first rule.
    AlleFilialen = filialen.isEmpty() && typ != CSuchStratTypNurListe;
    Aktiv = aktiv;
}

QString TZEV_SuchStratRegel::FilialText() const {
    if (AlleFilialen) return QStringLiteral("ALLE");
    QStringList t;
    for (const int f : Filialen) t << QString::number(f);
    return t.join(QStringLiteral(", "));
}

void TZEV_SuchStrat::InsertSuchStratRegel(const TZEV_SuchStratRegel& r, int index) {
    // The index is clamped: -1 inserts at the front, and any index past the end appends.
    Regeln.insert(std::clamp(index, 0, int(Regeln.size())), r);
}

int TZEV_SuchStrat::VersFil4Fil(int filiale) const {
    // The first pair for the branch with a positive dispatch branch wins; pairs with 0 or less are
    // skipped.
    for (const auto& [fil, vers] : Versand)
        if (fil == filiale && vers > 0) return vers;
    return -1;
}

QList<int> TZEV_SuchStrat::AlleVersandFilialen() const {
    QList<int> l;
    // Each dispatch branch above 0 appears once: (1,5),(2,5),(3,7) gives 5, 7.
    for (const auto& [fil, vers] : Versand)
        if (vers > 0 && !l.contains(vers)) l << vers;
    return l;
}

bool TZEV_SuchStrat::StandardSuchStrat_Exits(const QList<TZEV_SuchStrat>& alle) {
    // A case-sensitive prefix test on Name; stored names are upper case because SaveOCSuchStrat
    // writes them that way.
    return std::any_of(alle.begin(), alle.end(), [](const TZEV_SuchStrat& s) { return s.IstStandard(); });
}

QList<int> FilNrn_4_Suchstrategie(const TZEV_SuchStrat& s, const TZEV_FilialListe& filialen) {
    QList<int> l;
    // Inactive rules count too: rules (3, 1) followed by an ALLE rule over a list with branches 1,
    // 2, 3, 4 give 3, 1, 2, 4.
    for (const TZEV_SuchStratRegel& r : s.Regeln) {
        if (r.AlleFilialen) {
            for (const TFilialEintrag& f : filialen.Filialen())
                if (!l.contains(f.Nummer)) l << f.Nummer;
        } else {
            for (const int f : r.Filialen)
                if (!l.contains(f)) l << f;
        }
    }
    return l;
}

// ---- storage ---------------------------------------------------------------

QList<TZEV_SuchStrat> TZEV_SuchStratMani::AllLoadedSuchStrats(bool neuLaden) {
    // An empty cache always reloads, even when neuLaden is false.
    if (!neuLaden && !FAlle.isEmpty()) return FAlle;
    FAlle.clear();
    Tocsfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    // Header records are read first; rules and dispatch pairs are attached per name in a second
    // pass.
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) {
        TZEV_SuchStrat s;
        s.Name = f.Name.GetWert();
        s.Beschreibung = f.Beschreibung.GetWert();
        s.Aktiv = f.Aktiv.GetWert();
        s.FreieDispos = f.FreieDispos.GetWert();
        s.OffenVersFil = f.OffenVersFil.GetWert();
        s.MinUmlag = f.MinUmlag.GetWert();
        FAlle << s;
    }
    f.Close();
    Tocsrfile r;
    r.Open(254, -1);
    Tocsvfile v;
    v.Open(254, -1);
    for (TZEV_SuchStrat& s : FAlle) {
        r.ClearBuffer();
        r.ExtendedFilterClear();
        r.Name.SetFilter(s.Name);
        for (bool ok = r.Get_first_extMode(); ok; ok = r.Get_next_extMode()) {
            TZEV_SuchStratRegel regel;
            QList<int> fil;
            // Branches are stored comma-joined; an empty text gives an empty list, which Fill
            // turns back into all branches except for type 3, matching how SaveOCSuchStrat writes
            // such a rule.
            for (const QString& t : r.Filialen.GetWert().split(QLatin1Char(','), Qt::SkipEmptyParts)) fil << t.toInt();
            regel.Fill(r.Typ.GetWert(), fil, r.Aktiv.GetWert());
            s.Regeln << regel;
        }
        v.ClearBuffer();
        v.ExtendedFilterClear();
        v.Name.SetFilter(s.Name);
        for (bool ok = v.Get_first_extMode(); ok; ok = v.Get_next_extMode())
            s.Versand << QPair<int, int>(v.Filiale.GetWert(), v.VersFil.GetWert());
    }
    r.Close();
    v.Close();
    return FAlle;
}

bool TZEV_SuchStratMani::LoadOCSuchStrat_4_Profilname(const QString& name, TZEV_SuchStrat& s) const {
    // A fresh manager reads the files anew, independent of this object's cache, which this const
    // method could not refresh.
    TZEV_SuchStratMani frisch;
    for (const TZEV_SuchStrat& x : frisch.AllLoadedSuchStrats(true))
        if (x.Name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            s = x;
            return true;
        }
    return false;
}

namespace {
void LoescheAlles(const QString& name) {
    // Removes the rule rows, then the dispatch rows, then the header record of that name.
    Tocsrfile r;
    TZEV_RegelTeile::LoescheGefilterte(r, [&] { r.Name.SetFilter(name); });
    Tocsvfile v;
    TZEV_RegelTeile::LoescheGefilterte(v, [&] { v.Name.SetFilter(name); });
    Tocsfile s;
    TZEV_RegelTeile::LoescheGefilterte(s, [&] { s.Name.SetFilter(name); });
}
}  // namespace

void TZEV_SuchStratMani::SaveOCSuchStrat(const TZEV_SuchStrat& s) {
    const QString name = s.Name.trimmed().toUpper();
    // All name checks run before the posting starts, so a refused name writes nothing.
    if (name.isEmpty()) throw Exception::BenutzerFehler(QStringLiteral("Bitte tragen Sie einen Namen für die Suchstrategie ein."));
    if (name.contains(QLatin1Char(' ')))
        throw Exception::BenutzerFehler(QStringLiteral("Leerzeichen innerhalb des Namens sind nicht erlaubt."));
    if (name.size() > CSuchStratNameLaenge)
        throw Exception::BenutzerFehler(
            QStringLiteral("Der Name der Suchstrategie darf höchstens %1 Zeichen haben.").arg(CSuchStratNameLaenge));
    const QString op = QStringLiteral("TZEV_SuchStratMani.SaveOCSuchStrat");
    QLNBuchung b(1, op);
    // Everything stored under the name is deleted first, so saving replaces the strategy and
    // dropped rules or pairs disappear.
    LoescheAlles(name);
    Tocsfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.Name.SetWert(name);
    // The description is cut to 50 characters.
    f.Beschreibung.SetWert(s.Beschreibung.left(CSuchStratBeschreibungLaenge));
    f.Aktiv.SetWert(s.Aktiv);
    f.FreieDispos.SetWert(s.FreieDispos);
    f.OffenVersFil.SetWert(s.OffenVersFil);
    f.MinUmlag.SetWert(s.MinUmlag);
    f.Write(wrdonInsert);
    f.Close();
    Tocsrfile r;
    r.Open(254, -1);
    for (int i = 0; i < s.Regeln.size(); ++i) {
        const TZEV_SuchStratRegel& regel = s.Regeln[i];
        QStringList fil;
        // A rule for all branches is stored with an empty branch list; Lfd records the rule's
        // position, which is its priority minus one.
        if (!regel.AlleFilialen)
            for (const int x : regel.Filialen) fil << QString::number(x);
        r.ClearBuffer();
        r.Name.SetWert(name);
        r.Lfd.SetWert(i);
        r.Typ.SetWert(regel.Typ);
        r.Filialen.SetWert(fil.join(QLatin1Char(',')));
        r.Aktiv.SetWert(regel.Aktiv);
        r.Write(wrdonInsert);
    }
    r.Close();
    Tocsvfile v;
    v.Open(254, -1);
    for (const auto& [fil, vers] : s.Versand) {
        v.ClearBuffer();
        v.Name.SetWert(name);
        v.Filiale.SetWert(fil);
        v.VersFil.SetWert(vers);
        v.Write(wrdonInsert);
    }
    v.Close();
    b.Ende(op);
    // Clearing the cache makes the next AllLoadedSuchStrats(false) read the files again.
    FAlle.clear();
}

void TZEV_SuchStratMani::DeleteOCSuchStrat_4_Name(const QString& name) {
    // The name is normalised as in SaveOCSuchStrat, so " standard2" is refused as well.
    if (name.trimmed().toUpper().startsWith(CSuchStratStandard))
        throw Exception::BenutzerFehler(QStringLiteral("Standardprofile können nicht gelöscht werden."));
    const QString op = QStringLiteral("TZEV_SuchStratMani.DeleteOCSuchStrat_4_Name");
    QLNBuchung b(1, op);
    LoescheAlles(name.trimmed().toUpper());
    b.Ende(op);
    FAlle.clear();
}

// ---- editor logic ----------------------------------------------------------

namespace TZEV_SuchStratLogik {
QString NameEingabe(const QString& text, bool* leerzeichen) {
    // For example, "ab c" becomes "ABC" with leerzeichen true; the result is cut to 11 characters.
    QString t = text.toUpper();
    const bool blank = t.contains(QLatin1Char(' '));
    if (leerzeichen) *leerzeichen = blank;
    t.remove(QLatin1Char(' '));
    return t.left(CSuchStratNameEingabe);
}

// At most 18 characters plus "_C" stay within the 20-character limit; "STANDARD" yields
// "STANDARD_C", which KopieNamePruefen still refuses.
QString KopieVorschlag(const QString& name) { return name.trimmed().left(CSuchStratNameLaenge - 2) + QStringLiteral("_C"); }

namespace {
bool Existiert(const QString& name, const QList<TZEV_SuchStrat>& alle) {
    return std::any_of(alle.begin(), alle.end(), [&](const TZEV_SuchStrat& s) {
        return s.Name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    });
}
}  // namespace

QString KopieNamePruefen(const QString& neu, const QList<TZEV_SuchStrat>& alle) {
    // The checks run in this order, and the first one that fails gives the text.
    const QString t = neu.trimmed();
    if (t.isEmpty()) return QStringLiteral("Bitte tragen Sie einen Namen für die Suchstrategie ein.");
    if (t.contains(QLatin1Char(' '))) return QStringLiteral("Leerzeichen innerhalb des Namens sind nicht erlaubt.");
    if (t.size() > CSuchStratNameLaenge)
        return QStringLiteral("Der Name der Suchstrategie darf höchstens %1 Zeichen haben.").arg(CSuchStratNameLaenge);
    // A copy may not take a standard name; the prefix test ignores case.
    if (t.toUpper().startsWith(CSuchStratStandard))
        return QStringLiteral("Der Name darf nicht mit \" STANDARD \" starten.");
    // Existence is tested case-insensitively on trimmed names, so "abc" collides with "ABC".
    if (Existiert(t, alle)) return QStringLiteral("Eine Suchstrategie mit diesem Namen existiert bereits.");
    return {};
}

QString RegelPruefen(int typ, const QList<int>& filialen, bool alle) {
    if (typ < 1 || typ > CSuchStratTypMax) return QStringLiteral("Bitte wählen Sie den Typ der Suchstrategie.");
    // An empty list passes only when all branches are chosen and the type is not 3.
    if (filialen.isEmpty() && (!alle || typ == CSuchStratTypNurListe))
        return QStringLiteral("Bitte wählen Sie mindestens eine Filiale aus.");
    return {};
}

TPruefung PruefeRegeln(const TZEV_SuchStrat& s, bool neu, const QList<TZEV_SuchStrat>& alle) {
    if (s.Name.trimmed().isEmpty())
        return {QStringLiteral("Bitte tragen Sie einen Namen für die Suchstrategie ein."), TFokus::Name};
    if (neu && Existiert(s.Name, alle))
        return {QStringLiteral("Eine Suchstrategie mit diesem Namen existiert bereits."), TFokus::Name};
    // Only the first rule is checked for type and branches, and "ALLE" counts as a branch text; at
    // least one rule anywhere must be active.
    const bool ersteGueltig = !s.Regeln.isEmpty() && s.Regeln.first().Typ >= 1 &&
                              !s.Regeln.first().FilialText().isEmpty();
    const bool eineAktiv = std::any_of(s.Regeln.begin(), s.Regeln.end(), [](const auto& r) { return r.Aktiv; });
    if (!ersteGueltig || !eineAktiv) return {QStringLiteral("Suchstrategieregel fehlt oder ungültig."), TFokus::Regeln};
    return {};
}

TPruefung PruefeStrategie(const TZEV_SuchStrat& s, bool neu, const QList<TZEV_SuchStrat>& alle) {
    TPruefung p = PruefeRegeln(s, neu, alle);
    if (!p.Fehler.isEmpty()) return p;
    // The mapping is open when there are no pairs at all or any pair has a dispatch branch of 0 or
    // less.
    const bool offen = s.Versand.isEmpty() ||
                       std::any_of(s.Versand.begin(), s.Versand.end(), [](const auto& z) { return z.second <= 0; });
    if (offen) return {QStringLiteral("Bitte Ordnen Sie Ihren Filialen eine Versandfiliale zu."), TFokus::Versand};
    return {};
}

namespace {
// The one dispatch branch every row uses; 0 when rows differ or one is unset.
int EinzigeVersandfiliale(const TVersandStand& v) {
    // Rows (1,5),(2,5) give 5; rows (1,5),(2,6), any unset row, or an empty list give 0.
    int einzige = 0;
    for (const auto& [fil, vers] : v.Zeilen) {
        if (vers <= 0 || (einzige != 0 && vers != einzige)) return 0;
        einzige = vers;
    }
    return einzige;
}
}  // namespace

TVersandStand VersandAbgleich(const TZEV_SuchStrat& s, const QList<int>& lagerFilialen) {
    TVersandStand v;
    v.OffenVersFil = s.OffenVersFil;
    // Each stock branch gets a row; a branch without a mapping gets -1 from VersFil4Fil and shows
    // as 0, which means unset.
    for (const int f : lagerFilialen) v.Zeilen << QPair<int, int>(f, std::max(0, s.VersFil4Fil(f)));
    const bool keineOffen = std::none_of(v.Zeilen.begin(), v.Zeilen.end(), [](const auto& z) { return z.second <= 0; });
    const int einzige = EinzigeVersandfiliale(v);
    // Fixed and locked only when no row is open and either there is one stock branch or all rows
    // share one dispatch branch: rows (1,5),(2,5) give fixed branch 5 and open demand also to 5,
    // while (1,1),(2,2) leave OffenVersFil as the strategy had it.
    if (!v.Zeilen.isEmpty() && keineOffen && (lagerFilialen.size() == 1 || einzige > 0)) {
        v.FesteVersFil = v.Zeilen.first().second;
        v.OffenVersFil = v.FesteVersFil;
        v.OffenGesperrt = true;
    }
    return v;
}

void FesteVersandfiliale(TVersandStand& v, int filiale) {
    // A branch of zero or less is ignored and leaves the mapping unchanged.
    if (filiale <= 0) return;
    v.FesteVersFil = filiale;
    for (auto& z : v.Zeilen) z.second = filiale;
    // NachAenderung then locks open demand to that branch, since all rows now agree.
    NachAenderung(v);
}

void FilialweiseVersenden(TVersandStand& v) {
    // Each branch dispatches itself and the fixed branch is cleared; NachAenderung then locks open
    // demand only if all rows still share one branch, as with a single row.
    for (auto& z : v.Zeilen) z.second = z.first;
    v.FesteVersFil = 0;
    NachAenderung(v);
}

void NachAenderung(TVersandStand& v) {
    // The lock is dropped first, so it holds only while every row uses the same dispatch branch;
    // FesteVersFil is not touched here.
    v.OffenGesperrt = false;
    if (const int einzige = EinzigeVersandfiliale(v); einzige > 0 && !v.Zeilen.isEmpty()) {
        v.OffenVersFil = einzige;
        v.OffenGesperrt = true;
    }
}
}  // namespace TZEV_SuchStratLogik
