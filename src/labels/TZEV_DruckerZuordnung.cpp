/*
 * Stores printer assignments per computer and per named template in the printer-assignment file,
 * keyed by template name, computer number and printer type. Computer rows carry an empty template
 * name and template rows carry computer 0, so one read routine (LeseZiel) and one replace routine
 * (SchreibeZiel) serve both. The public writers validate first (computer numbers against TRVRTab,
 * template names by PruefeVorlage), so bad input throws before any QLNBuchung posting opens.
 * Kopiere and WendeVorlageAn read their source once, outside the posting, and then rewrite every
 * target inside one posting.
 */
#include "TZEV_DruckerZuordnung.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TRVRTab.h"
#include "host/records/Tetiklayfile.h"
#include "host/records/Tgmerfile.h"

#include <QCollator>
#include <QPrinterInfo>

namespace TZEV_DruckerZuordnung {
const QString CPdfDrucker = QStringLiteral("PDF-Datei");

namespace {
// The file opened and filtered on the rows of one computer or template.
void OeffneZiel(Tdruckzuofile& f, int modus, const QString& vorlage, int rnr) {
    f.Open(modus);
    f.SetIndex(f.IndexPrimaer);
    f.ExtendedFilterClear();
    // Both key parts are filtered together. ("", 11) selects only computer 11's rows, and ("X", 0)
    // selects only template X's rows, because the two kinds never share a row.
    f.ExtendedFilterAdd(f.Vorlage, TExtFilterOp::Gleich, vorlage);
    f.ExtendedFilterAdd(f.Rnr, TExtFilterOp::Gleich, rnr);
}

Zuordnung LeseZiel(const QString& vorlage, int rnr) {
    Zuordnung z;
    Tdruckzuofile f;
    OeffneZiel(f, 0, vorlage, rnr);
    // Each row becomes one map entry keyed by printer type. QMap::insert replaces, so a second row
    // with the same type would overwrite the first.
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) z.insert(f.DruckerTyp.GetWert(), f.Drucker.GetWert());
    f.Close();
    return z;
}

// Replaces the rows of one computer or template; runs inside the caller's posting.
void SchreibeZiel(const QString& vorlage, int rnr, const Zuordnung& z) {
    Tdruckzuofile f;
    OeffneZiel(f, 2, vorlage, rnr);
    QList<TIntPair> alt;
    // The types are collected first and deleted in a second pass, so no row is deleted while the
    // filtered scan is still walking the rows.
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) alt << f.DruckerTyp.GetWert();
    // The filter is cleared so that Get_eq finds each row by its full key (template, computer,
    // type). A row is deleted only if it is still found.
    f.ExtendedFilterClear();
    for (const TIntPair& typ : alt) {
        f.ClearBuffer();
        f.Vorlage.SetWert(vorlage);
        f.Rnr.SetWert(rnr);
        f.DruckerTyp.SetWert(typ);
        if (f.Get_eq()) f.Write(wrdonDelete);
    }
    // Blank printers are skipped. An empty or all-blank map therefore leaves the target with no
    // rows at all, which is how LoescheVorlage deletes.
    for (auto it = z.begin(); it != z.end(); ++it) {
        const QString drucker = it.value().trimmed();
        if (drucker.isEmpty()) continue;
        // Throwing here happens after the old rows were already deleted and inside the caller's
        // posting, so Buchung's Ende call is not reached.
        if (drucker.size() > 200) throw Exception::BenutzerFehler(QStringLiteral("Der Druckername ist zu lang."));
        f.ClearBuffer();
        f.Vorlage.SetWert(vorlage);
        f.Rnr.SetWert(rnr);
        f.DruckerTyp.SetWert(it.key());
        f.Drucker.SetWert(drucker);
        f.Write(wrdonInsert);
    }
    f.Close();
}

QString PruefeVorlage(const QString& name) {
    // The name is trimmed before it is checked and returned, so "  A " and "A" address the same
    // template. The length limit applies to the trimmed name.
    const QString n = name.trimmed();
    if (n.isEmpty()) throw Exception::BenutzerFehler(QStringLiteral("Bitte geben Sie einen Namen für die Vorlage ein."));
    if (n.size() > CVorlageLaenge)
        throw Exception::BenutzerFehler(QStringLiteral("Der Name der Vorlage darf höchstens 30 Zeichen haben."));
    return n;
}

// Assignments belong to registered computers only.
void PruefeRechner(const QList<int>& rnr) {
    // Each number must be known to GetRNrUmfang, or the whole call is refused. An empty list
    // passes.
    const TRVRTab tab;
    for (int r : rnr)
        if (!tab.GetRNrUmfang(r))
            throw Exception::BenutzerFehler(QStringLiteral("Den Rechner %1 gibt es nicht.").arg(r));
}

// Wraps f in a QLNBuchung opened and ended with the same operation name. If f throws, Ende is
// skipped.
template <class F>
void Buchung(const QString& operation, F&& f) {
    QLNBuchung b(3, operation);
    f();
    b.Ende(operation);
}
}  // namespace

QList<TZEV_DruckerTyp> DruckerTypen() {
    QList<TZEV_DruckerTyp> l;
    Tgmerfile f;
    f.Open(0);
    f.SetIndex(f.IndexPrimaer);
    f.ExtendedFilterClear();
    // Only rows of type "D" in the general file are printer types. Their Id is the row's Rnr/Lnr
    // pair.
    f.ExtendedFilterAdd(f.Typ, TExtFilterOp::Gleich, QStringLiteral("D"));
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode())
        l << TZEV_DruckerTyp{{f.Rnr.GetWert(), f.Lnr.GetWert()}, f.Bezeichnung.GetWert().trimmed()};
    f.Close();
    // Sorted by designation with German collation, ignoring case. stable_sort keeps file order for
    // equal designations, which decides which type DruckerFuer finds first.
    QCollator c(QLocale::German);
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(l.begin(), l.end(),
                     [&](const TZEV_DruckerTyp& a, const TZEV_DruckerTyp& b) { return c.compare(a.Bezeichnung, b.Bezeichnung) < 0; });
    return l;
}

QStringList Geraete() {
    QStringList l = QPrinterInfo::availablePrinterNames();
    // The system queues are sorted case-insensitively, and the PDF entry is appended afterwards,
    // so it always stays last.
    l.sort(Qt::CaseInsensitive);
    l << CPdfDrucker;
    return l;
}

Zuordnung Lese(int rnr) { return LeseZiel({}, rnr); }

// The designation must match exactly (designations are trimmed in DruckerTypen) and the first
// matching type wins. The result is empty when no type matches or the computer has no printer for
// that type.
QString DruckerFuer(int rnr, const QString& druckerTyp) {
    const Zuordnung z = Lese(rnr);
    for (const TZEV_DruckerTyp& t : DruckerTypen())
        if (t.Bezeichnung == druckerTyp) return z.value(t.Id);
    return {};
}

void Schreibe(int rnr, const Zuordnung& z) {
    PruefeRechner({rnr});
    Buchung(QStringLiteral("TZEV_DruckerZuordnung.Schreibe"), [&] { SchreibeZiel({}, rnr, z); });
}

// The targets are checked and the source is read before the posting. The source itself is skipped
// among the targets, so copying 11 to {11, 12} rewrites only 12.
void Kopiere(int vonRnr, const QList<int>& nachRnr) {
    PruefeRechner(nachRnr);
    const Zuordnung z = Lese(vonRnr);
    Buchung(QStringLiteral("TZEV_DruckerZuordnung.Kopiere"), [&] {
        for (int rnr : nachRnr)
            if (rnr != vonRnr) SchreibeZiel({}, rnr, z);
    });
}

QStringList Vorlagen() {
    QStringList l;
    Tdruckzuofile f;
    f.Open(0);
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) {
        const QString v = f.Vorlage.GetWert();
        // Computer rows have an empty name and are skipped. Each template name is listed once, in
        // primary-index order.
        if (!v.isEmpty() && !l.contains(v)) l << v;
    }
    f.Close();
    return l;
}

// Trimmed here as well, matching the name PruefeVorlage stores.
Zuordnung LeseVorlage(const QString& name) { return LeseZiel(name.trimmed(), 0); }

void SchreibeVorlage(const QString& name, const Zuordnung& z) {
    const QString n = PruefeVorlage(name);
    // A template needs at least one non-blank printer. An empty one would have no rows and would
    // read like a missing template, which WendeVorlageAn refuses.
    if (std::none_of(z.begin(), z.end(), [](const QString& d) { return !d.trimmed().isEmpty(); }))
        throw Exception::BenutzerFehler(QStringLiteral("Eine Vorlage braucht mindestens eine Druckerzuordnung."));
    Buchung(QStringLiteral("TZEV_DruckerZuordnung.SchreibeVorlage"), [&] { SchreibeZiel(n, 0, z); });
}

void LoescheVorlage(const QString& name) {
    const QString n = PruefeVorlage(name);
    // Deleting a template is replacing its rows with an empty map.
    Buchung(QStringLiteral("TZEV_DruckerZuordnung.LoescheVorlage"), [&] { SchreibeZiel(n, 0, {}); });
}

void WendeVorlageAn(const QString& name, const QList<int>& nachRnr) {
    PruefeRechner(nachRnr);
    const Zuordnung z = LeseVorlage(name);
    // No rows for the name means the template does not exist, so no computer is touched.
    if (z.isEmpty()) throw Exception::BenutzerFehler(QStringLiteral("Die Vorlage „%1“ gibt es nicht.").arg(name));
    Buchung(QStringLiteral("TZEV_DruckerZuordnung.WendeVorlageAn"), [&] {
        for (int rnr : nachRnr) SchreibeZiel({}, rnr, z);
    });
}
}  // namespace TZEV_DruckerZuordnung
