/*
 * Takes one history entry back by posting its reverse through the configurator whose table made
 * it. In order, Zuruecknehmen checks for secret fields, that the entry is the record's newest, the
 * configurator and the user's right to it, the key against the table declaration, and that fields
 * and key are shown. It then opens the configurator through TOffen, reads the stored line, builds
 * the reverse booking and posts it under that configurator's name. It returns an empty string on
 * success and otherwise the reason, prefixed with CNicht.
 */
#include "TXKHistorieRuecknahme.h"

#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/db/TQLNDatenbank.h"
#include "host/records/Tabellen.h"
#include "host/ui/TAllgTabCsv.h"
#include "host/ui/TAllgTabProtokoll.h"
#include "registry/TXKAllgTabConfigurator.h"
#include "registry/Triveltaclass.h"
#include "tables/TXKCodeTabConfigurator.h"

namespace TXKHistorieRuecknahme {
namespace {
const QString CNicht = QStringLiteral("Die Änderung kann nicht zurückgenommen werden: ");

// The configurator opened as the centre opens it, closed again on every way out.
class TOffen {
public:
    // Init runs only for a table configurator, and FOffen lets Done run only then; a code table
    // gets its short name before Init.
    explicit TOffen(const TXKKatalogEintrag& k) : FConf(k.Klasse->Create()) {
        Tabelle = dynamic_cast<TXKAllgTabConfigurator*>(FConf.get());
        if (!Tabelle) return;
        // a code table serving several ids reads the records of this one
        if (auto* code = dynamic_cast<TXKCodeTabBasis*>(Tabelle)) code->SetKurzName(k.Id);
        FConf->Init();
        FOffen = true;
    }
    ~TOffen() {
        // A std::exception from Done is logged and not rethrown, so an early return or an
        // exception still leaves the destructor normally.
        try {
            if (FOffen) FConf->Done();
        } catch (const std::exception& e) {
            TQLNInfo::RegisterException(QStringLiteral("TXKHistorieRuecknahme.Done"), e, false);
        }
    }
    TOffen(const TOffen&) = delete;
    TOffen& operator=(const TOffen&) = delete;
    TXKAllgTabConfigurator* Tabelle = nullptr;

private:
    TXKConfiguratorPtr FConf;
    bool FOffen = false;
};

// Looks up a column by field name, ignoring case; returns -1 when the configurator has no such
// field.
int Spalte(const QList<TXKFeld>& felder, const QString& name) {
    for (int i = 0; i < felder.size(); ++i)
        if (felder[i].Name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Compares stored values without surrounding blanks.
bool Gleich(const QString& a, const QString& b) { return a.trimmed() == b.trimmed(); }
}  // namespace

QString Zuruecknehmen(const THistorieEintrag& e) {
    for (const THistorieFeld& f : e.Felder)
        if (f.Geheim)
            return CNicht + QStringLiteral("Das Feld „%1“ ist geheim; sein alter Wert wurde nicht gespeichert.").arg(f.Name);
    // Only the newest entry of a record: an older one would undo the later changes as well.
    THistorieFilter filter;
    filter.Tabelle = e.Tabelle;
    filter.Schluessel = e.Schluessel;
    // Reads only one entry, the newest for this table and key, and compares it by Id and Nr with
    // the entry to take back.
    filter.Max = 1;
    const QList<THistorieEintrag> neueste = THistorie::Lesen(TQLNDatenbank::Verbindung(), filter);
    if (neueste.isEmpty() || neueste[0].Id != e.Id || neueste[0].Nr != e.Nr) {
        // When no entry is found, date and user in the message stay empty.
        const QString wann = neueste.isEmpty() ? QString()
                                               : QLNDatum::ZuDatumZeit(neueste[0].Zeit).toString(
                                                     QStringLiteral("dd.MM.yyyy hh:mm"));
        return CNicht + QStringLiteral("Der Datensatz wurde danach noch einmal geändert (%1 von %2). Bitte nehmen Sie "
                                       "zuerst die neuere Änderung zurück.")
                            .arg(wann, neueste.isEmpty() ? QString() : neueste[0].Benutzer);
    }
    const TXKKatalogEintrag* k = nullptr;
    // The last matching registry entry wins, and an entry with no configurator name finds none.
    for (const TXKKatalogEintrag& r : XKRegistryEintraege())
        if (!e.Konfigurator.isEmpty() && r.Id.compare(e.Konfigurator, Qt::CaseInsensitive) == 0) k = &r;
    if (!k)
        return CNicht + QStringLiteral("Sie wurde nicht in der Tabelle eines Konfigurators gemacht. Bitte ändern Sie "
                                       "den Wert dort, wo er eingestellt wird.");
    // taking a change back is a change in that configurator: the user needs its right, as when typing it
    if (!TQLNProgramm::KonfiguratorErlaubt(k->Id))
        return CNicht + QStringLiteral("Sie haben nicht das Recht, „%1“ zu öffnen.").arg(k->Id);
    QStringList pk;
    for (const TTabellenDeklaration& d : Tabellen::Deklarationen())
        if (d.Name.compare(e.Tabelle, Qt::CaseInsensitive) == 0) pk = d.Primaerschluessel;
    // A key such as "12 | A" splits into two parts and needs a two-column primary key; a table
    // with no declaration gives an empty key list and is refused.
    const QStringList schluessel = e.Schluessel.split(QStringLiteral(" | "));
    if (pk.isEmpty() || schluessel.size() != pk.size())
        return CNicht + QStringLiteral("Der Schlüssel „%1“ passt nicht zur Tabelle %2.").arg(e.Schluessel, e.Tabelle);

    TOffen offen(*k);
    if (!offen.Tabelle)
        return CNicht + QStringLiteral("Der Konfigurator „%1“ bearbeitet keine Tabelle.").arg(k->Id);
    TXKAllgTabConfigurator& tab = *offen.Tabelle;
    const QList<TXKFeld>& felder = tab.Felder();
    // The key fields the configurator shows find its line; those it sets itself (a
    // record type, say) it sets again on a new line.
    QStringList zeile;
    // Defaults come first, then each key value goes into its column; key fields the configurator
    // does not show keep their default.
    tab.FillNewLine(zeile);
    QList<int> pkSpalten;
    for (qsizetype i = 0; i < pk.size(); ++i)
        if (const int s = Spalte(felder, pk[i]); s >= 0) {
            zeile[s] = schluessel[i];
            pkSpalten << s;
        }
    // Each key column the configurator uses must be one filled from the history key; if one is
    // not, the list is emptied and the revert refused.
    for (const int s : TAllgTabProtokoll::Schluesselfelder(tab))
        if (!pkSpalten.contains(s)) pkSpalten.clear();
    if (pkSpalten.isEmpty())
        return CNicht + QStringLiteral("Der Konfigurator „%1“ zeigt den Schlüssel der Tabelle %2 nicht.")
                            .arg(k->Id, e.Tabelle);
    QList<int> spalten;
    for (const THistorieFeld& f : e.Felder) {
        const int s = Spalte(felder, f.Name);
        // A field the configurator does not show is allowed only as part of the key, whose value
        // is already in the line; it gets column -1 and is skipped below.
        if (s < 0 && !pk.contains(f.Name, Qt::CaseInsensitive))
            return CNicht + QStringLiteral("Das Feld „%1“ wird im Konfigurator „%2“ nicht bearbeitet.")
                                .arg(f.Name, k->Id);
        spalten << s;
    }
    QStringList gespeichert;
    const bool da = tab.LiesGespeicherteZeile(zeile, gespeichert);
    QString code;
    QStringList alt, neu;
    // A deleted record is inserted again from the new-line defaults plus the old values, and alt
    // stays empty.
    if (e.Aktion == wrdonDelete) {
        if (da) return CNicht + QStringLiteral("Der Datensatz %1 wurde inzwischen wieder angelegt.").arg(e.Schluessel);
        code = wrdonInsert;
        neu = zeile;
        for (qsizetype i = 0; i < e.Felder.size(); ++i)
            if (spalten[i] >= 0) neu[spalten[i]] = e.Felder[i].Alt;
    } else {
        if (!da) return CNicht + QStringLiteral("Der Datensatz %1 ist nicht mehr vorhanden.").arg(e.Schluessel);
        // Before an existing record is changed, each shown field must still hold the value the
        // entry wrote, compared without blanks, so a later change is not overwritten.
        for (qsizetype i = 0; i < e.Felder.size(); ++i)
            if (spalten[i] >= 0 && !Gleich(gespeichert.value(spalten[i]), e.Felder[i].Neu))
                return CNicht + QStringLiteral("Das Feld „%1“ hat inzwischen den Wert „%2“ statt „%3“.")
                                    .arg(felder[spalten[i]].Caption, gespeichert.value(spalten[i]), e.Felder[i].Neu);
        alt = gespeichert;
        neu = gespeichert;
        // Taking back an insert deletes the current line; taking back an update writes the old
        // values over the stored line.
        if (e.Aktion == wrdonInsert) {
            code = wrdonDelete;
        } else {
            code = wrdonUpdate;
            for (qsizetype i = 0; i < e.Felder.size(); ++i)
                if (spalten[i] >= 0) neu[spalten[i]] = e.Felder[i].Alt;
        }
    }
    // Maps the booking code to the edit mode the configurator must allow.
    const int modus = code == wrdonInsert ? xkefNew : code == wrdonDelete ? xkefDelete : xkefEdit;
    if (!tab.AllowedModes().contains(modus))
        return CNicht + QStringLiteral("Der Konfigurator „%1“ erlaubt diese Buchung nicht.").arg(k->Id);
    // The revert is a change of that configurator like any other: its own history entry names it.
    struct TKonfiguratorName {
        // Saves the current configurator name and restores it when the block ends, also when
        // BucheZeile throws.
        const QString Vorher = THistorie::Konfigurator();
        explicit TKonfiguratorName(const QString& id) { THistorie::SetzeKonfigurator(id); }
        ~TKonfiguratorName() { THistorie::SetzeKonfigurator(Vorher); }
    } name(k->Id);
    const QString grund = TAllgTabCsv::BucheZeile(tab, code, alt, neu);
    // An empty reason from BucheZeile means the line was posted.
    return grund.isEmpty() ? QString() : CNicht + grund;
}
}  // namespace TXKHistorieRuecknahme
