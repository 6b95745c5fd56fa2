/*
 * Keeps attribute definitions in Tmmfile, their value sets in Tmmwvfile (one row per entry,
 * numbered by Lnr) and object values in Tmmwertfile keyed by attribute and object. Tbmmmfile is
 * only read to see whether an attribute is assigned. Pruefe, WertPruefen and LoeschenPruefen
 * return a German refusal text; Buchen, Loeschen and WertSchreiben throw any such text as a user
 * error through FehlerWennNicht before writing. TZEV_ArtikelMerkmal_Helper keeps the result of
 * Liste for one type and answers lookups from that copy.
 */
#include "TZEV_MerkmalMani.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/records/Tbmhmfile.h"
#include "host/records/Tmmfile.h"

#include <QDate>
#include <QLocale>
#include <QSet>
#include <algorithm>

// Short names in value-set order, untrimmed.
QStringList TZEV_Merkmal::Kurzbezeichnungen() const {
    QStringList out;
    for (const TZEV_MerkmalWert& w : Wertevorrat) out << w.Kurz;
    return out;
}

namespace TZEV_MerkmalMani {
namespace {
// Prefix of the posting names, e.g. "TZEV_MerkmalMani.Buchen".
const QString CKontext = QStringLiteral("TZEV_MerkmalMani");

// The entries of one attribute, in their order, on the next ext reads.
void FilterWertevorrat(Tmmwvfile& wv, const TIntTrio& id) {
    wv.ClearBuffer();
    // Drops any filter of an earlier read, so a previous attribute's filter cannot narrow this
    // one.
    wv.ExtendedFilterClear();
    wv.SetIndex(wv.IndexPrimaer);
    wv.MmId.SetFilter(id);
}

// An attribute without entries deletes nothing.
void LoescheWertevorrat(Tmmwvfile& wv, const TIntTrio& id) {
    FilterWertevorrat(wv, id);
    for (bool ok = wv.Get_first_extMode(); ok; ok = wv.Get_next_extMode()) wv.Write(wrdonDelete);
}

// Appends to m.Wertevorrat, so it expects an attribute whose value set is still empty, as
// AusPuffer returns it.
void LeseWertevorrat(Tmmwvfile& wv, TZEV_Merkmal& m) {
    FilterWertevorrat(wv, m.Id);
    for (bool ok = wv.Get_first_extMode(); ok; ok = wv.Get_next_extMode())
        m.Wertevorrat << TZEV_MerkmalWert{wv.Kurz.GetWert(), wv.Bezeichnung.GetWert()};
}

// Header fields only; the value set is read separately.
TZEV_Merkmal AusPuffer(const Tmmfile& f) {
    TZEV_Merkmal m;
    m.Id = f.MmId.GetWert();
    m.Typ = f.Typ.GetWert();
    m.Name = f.Name.GetWert();
    m.Datenart = f.Datenart.GetWert();
    return m;
}

// The values objects carry for the attribute: object -> value.
QList<std::pair<QString, QString>> GespeicherteWerte(const TIntTrio& id, int hoechstens = 0) {
    Tmmwertfile w;
    w.Open(254, -1);
    w.ClearBuffer();
    w.ExtendedFilterClear();
    w.SetIndex(w.IndexPrimaer);
    w.MmId.SetFilter(id);
    // With hoechstens above 0 the read stops after that many rows. LoeschenPruefen asks for 1,
    // since one value already blocks the delete.
    if (hoechstens > 0) w.ExtendedMaxReceive_Set(hoechstens);
    QList<std::pair<QString, QString>> out;
    for (bool ok = w.Get_first_extMode(); ok; ok = w.Get_next_extMode()) out.append({w.Objekt.GetWert(), w.Wert.GetWert()});
    w.Close();
    return out;
}

bool InZuordnung(const TIntTrio& id) {
    Tbmmmfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.MmId.SetFilter(id);
    f.ExtendedMaxReceive_Set(1);
    // One matching assignment row is enough, hence the read capped at one.
    const bool da = f.Get_exists_extMode();
    f.Close();
    return da;
}

void FehlerWennNicht(const QString& text) {
    // An empty text means no refusal.
    if (!text.isEmpty()) throw Exception::BenutzerFehler(text);
}
}  // namespace

// Every kind the enum defines, in enum order.
QList<int> Datenarten() { return {mdaJaNein, mdaGanzzahl, mdaText, mdaDezimal, mdaDatum, mdaTextMitVorschlag, mdaWerteliste}; }

QString DatenartText(int datenart) {
    switch (datenart) {
    case mdaJaNein: return QStringLiteral("Ja/Nein");
    case mdaGanzzahl: return QStringLiteral("Ganzzahl");
    case mdaText: return QStringLiteral("Text");
    case mdaDezimal: return QStringLiteral("Dezimalzahl");
    case mdaDatum: return QStringLiteral("Datum");
    case mdaTextMitVorschlag: return QStringLiteral("Text mit Vorschlägen");
    case mdaWerteliste: return QStringLiteral("Werteliste");
    default: return {};
    }
}

// A Boolean, whole number, decimal or date never takes a value set.
bool DatenartMitWertevorrat(int datenart) {
    return datenart == mdaText || datenart == mdaTextMitVorschlag || datenart == mdaWerteliste;
}

QList<TZEV_Merkmal> Liste(int typ) {
    Tmmfile f;
    Tmmwvfile wv;
    f.Open(254, -1);
    wv.Open(254, -1);
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexTypName);
    f.Typ.SetFilter(typ);
    QList<TZEV_Merkmal> out;
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) out << AusPuffer(f);
    for (TZEV_Merkmal& m : out) LeseWertevorrat(wv, m);
    wv.Close();
    f.Close();
    // Names are compared ignoring case, and the sort is stable, so names that differ only in case
    // keep the IndexTypName read order.
    std::stable_sort(out.begin(), out.end(), [](const TZEV_Merkmal& a, const TZEV_Merkmal& b) {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
    });
    return out;
}

std::optional<TZEV_Merkmal> Lese(const TIntTrio& id) {
    // An empty id returns nothing without opening the file. For an unknown id the value set is not
    // read either.
    if (id.IsEmpty()) return std::nullopt;
    Tmmfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.MmId.SetKeyWert(id);
    std::optional<TZEV_Merkmal> m;
    if (f.Get_eq()) m = AusPuffer(f);
    f.Close();
    if (m) {
        Tmmwvfile wv;
        wv.Open(254, -1);
        LeseWertevorrat(wv, *m);
        wv.Close();
    }
    return m;
}

QString WertPruefen(const TZEV_Merkmal& m, const QString& wert) {
    const QString w = wert.trimmed();
    // A blank value is always valid, as it means no value; otherwise the trimmed value is checked.
    // Plain text kinds are checked for length only.
    if (w.isEmpty()) return {};
    const QString vor = QStringLiteral("Der Wert „%1“ passt nicht zum Merkmal „%2“: ").arg(w, m.Name);
    if (w.size() > CWertLaenge) return vor + QStringLiteral("er hat mehr als %1 Zeichen.").arg(CWertLaenge);
    bool ok = true;
    switch (m.Datenart) {
    case mdaJaNein:
        // Case-sensitive: "j" is refused.
        if (w != QLatin1String("J") && w != QLatin1String("N")) return vor + QStringLiteral("erlaubt sind J und N.");
        break;
    case mdaGanzzahl:
        w.toInt(&ok);
        if (!ok) return vor + QStringLiteral("eine ganze Zahl wird erwartet.");
        break;
    case mdaDezimal:
        // The decimal comma applies: "3,5" passes.
        QLocale(QLocale::German).toDouble(w, &ok);
        if (!ok) return vor + QStringLiteral("eine Zahl wird erwartet.");
        break;
    case mdaDatum:
        // An impossible day, such as the 31st of February, fails.
        if (!QDate::fromString(w, QStringLiteral("dd.MM.yyyy")).isValid())
            return vor + QStringLiteral("ein Datum (TT.MM.JJJJ) wird erwartet.");
        break;
    case mdaWerteliste:
        // Exact match against the short names: "rot" fails against "Rot", and a short name stored
        // with a blank would never match.
        if (!m.Kurzbezeichnungen().contains(w)) return vor + QStringLiteral("er steht nicht im Wertevorrat.");
        break;
    default: break;
    }
    return {};
}

// Checks in a fixed order and returns only the first refusal: name, kind, value set against kind,
// each entry, clash with another attribute's name, and last the values already stored.
QString Pruefe(const TZEV_Merkmal& m) {
    const QString name = m.Name.trimmed();
    if (name.isEmpty()) return QStringLiteral("Bitte geben Sie eine Bezeichnung für das Merkmal ein.");
    if (name.size() > CNameLaenge)
        return QStringLiteral("Die Bezeichnung des Merkmals darf höchstens %1 Zeichen haben.").arg(CNameLaenge);
    if (DatenartText(m.Datenart).isEmpty()) return QStringLiteral("Bitte wählen Sie die Datenart des Merkmals.");
    if (m.HatWertevorrat() && !DatenartMitWertevorrat(m.Datenart))
        return QStringLiteral("Ein Merkmal der Datenart „%1“ kann keinen Wertevorrat haben.").arg(DatenartText(m.Datenart));
    if (m.Datenart == mdaWerteliste && !m.HatWertevorrat())
        return QStringLiteral("Bitte geben Sie für die Werteliste mindestens einen Wert ein.");
    // Short names are compared trimmed and case-folded, so "Rot" and " rot" count as one entry.
    QSet<QString> kurz;
    for (const TZEV_MerkmalWert& w : m.Wertevorrat) {
        const QString k = w.Kurz.trimmed();
        if (k.isEmpty()) return QStringLiteral("Bitte geben Sie für jeden Wert des Wertevorrats eine Kurzbezeichnung ein.");
        if (k.size() > CKurzLaenge)
            return QStringLiteral("Die Kurzbezeichnung „%1“ hat mehr als %2 Zeichen.").arg(k).arg(CKurzLaenge);
        if (w.Bezeichnung.trimmed().size() > CNameLaenge)
            return QStringLiteral("Die Bezeichnung des Werts „%1“ hat mehr als %2 Zeichen.").arg(k).arg(CNameLaenge);
        if (kurz.contains(k.toCaseFolded()))
            return QStringLiteral("Der Wert „%1“ steht mehrfach im Wertevorrat.").arg(k);
        kurz.insert(k.toCaseFolded());
    }
    // A new attribute's empty Id matches no stored one, so it is compared with every attribute of
    // its type.
    for (const TZEV_Merkmal& anderes : Liste(m.Typ))
        if (anderes.Id != m.Id && anderes.Name.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Ein Merkmal mit der Bezeichnung „%1“ existiert bereits.").arg(anderes.Name);
    // Only a stored attribute can carry values. The copy trims the short names as Buchen stores
    // them, so an entry " A" still accepts a stored "A". Changing the kind from text to whole
    // number is refused while any object holds a non-number, and the object is named.
    if (!m.Id.IsEmpty()) {
        TZEV_Merkmal getrimmt = m;
        for (TZEV_MerkmalWert& w : getrimmt.Wertevorrat) w.Kurz = w.Kurz.trimmed();
        for (const auto& [objekt, wert] : GespeicherteWerte(m.Id))
            if (const QString f = WertPruefen(getrimmt, wert); !f.isEmpty())
                return f + QStringLiteral(" Er ist bei „%1“ gespeichert.").arg(objekt);
    }
    return {};
}

TIntTrio Buchen(const TZEV_Merkmal& m) {
    QLNBuchung b(1, CKontext + QStringLiteral(".Buchen"));
    // checked inside the posting: another workstation may have stored the name meanwhile
    FehlerWennNicht(Pruefe(m));
    Tmmfile f;
    Tmmwvfile wv;
    f.Open(254, -1);
    wv.Open(254, -1);
    TIntTrio id = m.Id;
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    // An empty id means insert, with an id taken from the posting. Otherwise the row must still
    // exist, and Get_eq also positions the file for the update.
    const bool neu = id.IsEmpty();
    if (neu) {
        id = TIntTrioText::AusBuchung(b);
        f.MmId.SetWert(id);
    } else {
        f.MmId.SetKeyWert(id);
        if (!f.Get_eq())
            throw Exception::BenutzerFehler(
                QStringLiteral("Das Merkmal „%1“ existiert nicht mehr. Es wurde inzwischen gelöscht.").arg(m.Name));
    }
    f.Typ.SetWert(m.Typ);
    f.Name.SetWert(m.Name.trimmed());
    f.Datenart.SetWert(m.Datenart);
    f.Write(neu ? wrdonInsert : wrdonUpdate);
    // the value set is written anew, in the order given
    LoescheWertevorrat(wv, id);
    // Lnr runs 1 to n, so the entries read back in the given order.
    for (int i = 0; i < m.Wertevorrat.size(); ++i) {
        wv.ClearBuffer();
        wv.MmId.SetWert(id);
        wv.Lnr.SetWert(i + 1);
        wv.Kurz.SetWert(m.Wertevorrat[i].Kurz.trimmed());
        wv.Bezeichnung.SetWert(m.Wertevorrat[i].Bezeichnung.trimmed());
        wv.Write(wrdonInsert);
    }
    wv.Close();
    f.Close();
    b.Ende(CKontext + QStringLiteral(".Buchen"));
    return id;
}

QString LoeschenPruefen(const TIntTrio& id) {
    const auto m = Lese(id);
    // An unknown id gives no refusal, so Loeschen of a missing attribute writes nothing and
    // succeeds.
    if (!m) return {};
    // Only the first object holding a value is named.
    if (const auto werte = GespeicherteWerte(id, 1); !werte.isEmpty())
        return QStringLiteral("Das Merkmal „%1“ kann nicht gelöscht werden: „%2“ hat einen Wert dafür.")
            .arg(m->Name, werte.first().first);
    if (InZuordnung(id))
        return QStringLiteral("Das Merkmal „%1“ kann nicht gelöscht werden: ihm ist eine Merkmalbezeichnung eines "
                              "Mandanten zugeordnet.")
            .arg(m->Name);
    return {};
}

void Loeschen(const TIntTrio& id) {
    QLNBuchung b(1, CKontext + QStringLiteral(".Loeschen"));
    FehlerWennNicht(LoeschenPruefen(id));
    Tmmfile f;
    Tmmwvfile wv;
    f.Open(254, -1);
    wv.Open(254, -1);
    // The value set is removed before the attribute row.
    LoescheWertevorrat(wv, id);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.MmId.SetKeyWert(id);
    if (f.Get_eq()) f.Write(wrdonDelete);
    wv.Close();
    f.Close();
    b.Ende(CKontext + QStringLiteral(".Loeschen"));
}

void WertSchreiben(const TIntTrio& id, const QString& objekt, const QString& wert) {
    // The definition is read and the value checked before the posting opens, unlike Buchen.
    const auto m = Lese(id);
    if (!m) throw Exception::BenutzerFehler(QStringLiteral("Das Merkmal existiert nicht."));
    FehlerWennNicht(WertPruefen(*m, wert));
    QLNBuchung b(1, CKontext + QStringLiteral(".WertSchreiben"));
    Tmmwertfile w;
    w.Open(254, -1);
    w.ClearBuffer();
    w.SetIndex(w.IndexPrimaer);
    w.MmId.SetKeyWert(id);
    w.Objekt.SetKeyWert(objekt);
    const bool da = w.Get_eq();
    // An empty value deletes an existing row or does nothing. Otherwise the trimmed value updates
    // the row found or goes into a new one.
    if (wert.trimmed().isEmpty()) {
        if (da) w.Write(wrdonDelete);
    } else {
        if (!da) {
            // After a missed Get_eq the buffer holds no matching row, so it is cleared and the key
            // fields are set before the insert.
            w.ClearBuffer();
            w.MmId.SetWert(id);
            w.Objekt.SetWert(objekt);
        }
        w.Wert.SetWert(wert.trimmed());
        w.Write(da ? wrdonUpdate : wrdonInsert);
    }
    w.Close();
    b.Ende(CKontext + QStringLiteral(".WertSchreiben"));
}

QString WertLesen(const TIntTrio& id, const QString& objekt) {
    Tmmwertfile w;
    w.Open(254, -1);
    w.ClearBuffer();
    w.SetIndex(w.IndexPrimaer);
    w.MmId.SetKeyWert(id);
    w.Objekt.SetKeyWert(objekt);
    // Empty both for no stored value and for an unknown attribute.
    const QString wert = w.Get_eq() ? w.Wert.GetWert() : QString();
    w.Close();
    return wert;
}
}  // namespace TZEV_MerkmalMani

// Loads at once, so the cache reflects the files as they were at construction; later changes need
// Laden.
TZEV_ArtikelMerkmal_Helper::TZEV_ArtikelMerkmal_Helper(int typ) : FTyp(typ) { Laden(); }

void TZEV_ArtikelMerkmal_Helper::Laden() {
    FListe = TZEV_MerkmalMani::Liste(FTyp);
    // FMitWV holds copies keyed by id and is rebuilt from scratch on each Laden.
    FMitWV.clear();
    for (const TZEV_Merkmal& m : FListe)
        if (m.HatWertevorrat() || m.IstBoolean()) FMitWV.insert(m.Id, m);
}

// Points into FListe and stays valid only until the next Laden replaces the list.
const TZEV_Merkmal* TZEV_ArtikelMerkmal_Helper::Suche(const TIntTrio& id) const {
    for (const TZEV_Merkmal& m : FListe)
        if (m.Id == id) return &m;
    return nullptr;
}

QString TZEV_ArtikelMerkmal_Helper::GetMerkmalName_4_ID(const TIntTrio& id) const {
    // An empty id skips the search.
    const TZEV_Merkmal* m = id.IsEmpty() ? nullptr : Suche(id);
    return m ? m->Name : QString();
}
