/*
 * Builds the rights catalogue from the configurators registered now. Each configurator gives one
 * group that starts with its "open" right and adds the matching entries of the rights catalogue.
 * The groups are sorted by caption and placed after a fixed installation group.
 */
#include "TBenutzerRechteKatalog.h"

#include "host/TZEV_WPF_Rechte.h"
#include "registry/Triveltaclass.h"

#include <QSet>
#include <algorithm>

namespace TBenutzerRechteKatalog {
QList<TRechtGruppe> Gruppen() {
    QList<TRechtGruppe> out;
    QList<TRechtGruppe> konf;
    QSet<QString> ids;
    EnumXKConfigurator([&](const TXKConfiguratorClass&, const QString& id, const QString& caption, const QString&,
                           const QString&) {
        if (ids.contains(id.toUpper())) return;  // one class may be registered under an id once only
        ids.insert(id.toUpper());
        // Every group starts with right number 0, carrying the configurator's own code as its
        // "Öffnen" right.
        TRechtGruppe g{id, caption, {{0, TZEV_WPF_Rechte::KonfiguratorCode(id), QStringLiteral("Öffnen")}}};
        for (const TZEV_WPF_Rechte::TRechtEintrag& r : TZEV_WPF_Rechte::Katalog())
            if (r.KonfigId.compare(id, Qt::CaseInsensitive) == 0)
                g.Rechte.append({r.Nummer, r.Code,
                                 r.Code.isEmpty() ? QStringLiteral("%1 (Recht %2)").arg(r.Bezeichnung).arg(r.Nummer)
                                                  : QStringLiteral("%1 (%2)").arg(r.Bezeichnung, r.Code)});
        konf.append(g);
    });
    // The stable sort keeps registration order among groups whose captions differ only in letter
    // case.
    std::stable_sort(konf.begin(), konf.end(), [](const TRechtGruppe& a, const TRechtGruppe& b) {
        return a.Caption.compare(b.Caption, Qt::CaseInsensitive) < 0;
    });
    // The installation group is prepended after sorting, so it always comes first.
    out.append({{}, QStringLiteral("Installation"),
                {{0, TZEV_WPF_Rechte::CDatenAendern, QStringLiteral("Daten ändern (Buchen)")}}});
    out += konf;
    return out;
}
}  // namespace TBenutzerRechteKatalog
