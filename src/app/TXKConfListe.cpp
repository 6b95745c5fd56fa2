/*
 * Holds a copy of the configurator catalogue and filters it for the centre. LadeAusRegistry must
 * run first. Filtere then picks the indices and fills SingleConf and NichtVerfuegbar, which
 * NichtVerfuegbarHinweis turns into a message.
 */
#include "TXKConfListe.h"

#include "host/TQLNProgramm.h"

#include <QSet>

namespace {
// A function-local static returned by reference, so the setter assigns through it and every
// instance shares the value.
const TXKConfiguratorClass*& ParmKlasse() {
    static const TXKConfiguratorClass* k = nullptr;
    return k;
}
const QString CMehrereConfs = QStringLiteral("#~MehrereConfs~#");
}  // namespace

void TXKConfListe::SetParmConfiguratorClass(const TXKConfiguratorClass* klasse) { ParmKlasse() = klasse; }
const TXKConfiguratorClass* TXKConfListe::ParmConfiguratorClass() { return ParmKlasse(); }

void TXKConfListe::LadeAusRegistry() {
    // Cleared first, so loading again replaces the copy instead of adding to it.
    FEintraege.clear();
    EnumXKConfigurator([this](const TXKConfiguratorClass& k, const QString& id, const QString& caption,
                              const QString& beschreibung, const QString& schlagworte) {
        FEintraege.append({&k, id, caption, beschreibung, schlagworte});
    });
}

QList<int> TXKConfListe::Filtere(bool schalterF, const QStringList& externList, const QString& externGroup) {
    FSingleConf.clear();
    FNichtVerfuegbar.clear();
    QSet<QString> verfuegbar;  // listed ids with an active entry, upper case
    QList<int> out;
    for (int i = 0; i < FEintraege.size(); ++i) {
        const TXKKatalogEintrag& e = FEintraege[i];
        // the user sees only what his roles let him open
        const bool aktiv = (schalterF ? (ParmKlasse() && e.Klasse == ParmKlasse()) : e.Klasse->Active(e.Id)) &&
                           TQLNProgramm::KonfiguratorErlaubt(e.Id);
        const bool inListe = externList.isEmpty() || externList.contains(e.Id, Qt::CaseInsensitive);
        if (!aktiv || !inListe) continue;
        // Recorded before the group test, so an id dropped only for its group is not reported as
        // unavailable.
        verfuegbar.insert(e.Id.toUpper());
        // Groups is asked only for entries that passed the other tests.
        if (!externGroup.isEmpty() && !e.Klasse->Groups(e.Id).contains(externGroup, Qt::CaseSensitive)) continue;
        out.append(i);
        // The first passing entry stores its id and a second stores the marker, which is emptied
        // below. One passing entry gives its id; none or several give an empty string.
        FSingleConf = FSingleConf.isEmpty() ? e.Id : CMehrereConfs;
    }
    if (FSingleConf == CMehrereConfs) FSingleConf.clear();
    for (const QString& id : externList) {
        const QString schluessel = id.toUpper();
        // Empty ids are skipped. Ids are compared in upper case, and the first spelling given is
        // the one reported.
        if (schluessel.isEmpty() || verfuegbar.contains(schluessel)) continue;
        verfuegbar.insert(schluessel);  // a repeated id is named once
        FNichtVerfuegbar.append(id);
    }
    return out;
}

QString TXKConfListe::NichtVerfuegbarHinweis() const {
    if (FNichtVerfuegbar.isEmpty()) return {};
    if (FNichtVerfuegbar.size() == 1)
        return QStringLiteral("Der Konfigurator %1 ist auf diesem Rechner oder für Sie nicht verfügbar.")
            .arg(FNichtVerfuegbar.first());
    return QStringLiteral("Die Konfiguratoren %1 sind auf diesem Rechner oder für Sie nicht verfügbar.")
        .arg(FNichtVerfuegbar.join(QStringLiteral(", ")));
}

int TXKConfListe::GetConfiguratorIndexByName(const QString& id) const {
    for (int i = 0; i < FEintraege.size(); ++i)
        if (FEintraege[i].Id.compare(id, Qt::CaseInsensitive) == 0) return i;
    return -1;
}
