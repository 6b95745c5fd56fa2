// trivelta-cli konfiguratoren: the configurators the centre lists on a computer.

#include "TCliInstallation.h"
#include "TCliProgramm.h"
#include "app/TXKConfListe.h"

#include <algorithm>

namespace {
int Konfiguratoren(const TCliAufruf& aufruf, TCliKontext& k) {
    const int rnr = aufruf.Nummer(TCliInstallation::OptionRechner().Name);
    TCliInstallation::Oeffne(k.DbIni);
    // The configurators decide by the session's computer (type, country, parameters).
    TCliInstallation::Sitzung(rnr);
    TXKConfListe liste;
    liste.LadeAusRegistry();
    QList<int> aktiv = liste.Filtere(false, {}, {});
    // In the centre's order: by caption, without regard to case.
    std::stable_sort(aktiv.begin(), aktiv.end(), [&](int a, int b) {
        return liste.Eintraege()[a].Caption.compare(liste.Eintraege()[b].Caption, Qt::CaseInsensitive) < 0;
    });
    for (const int i : aktiv) k.Zeile({liste.Eintraege()[i].Id, liste.Eintraege()[i].Caption});
    return cliOk;
}
}  // namespace

TCliBefehl CliBefehlKonfiguratoren() {
    return {
        .Name = QStringLiteral("konfiguratoren"),
        .Kurz = QStringLiteral("die Konfiguratoren, die auf einem Rechner aktiv sind"),
        .Beschreibung = QStringLiteral(
            "Listet die Konfiguratoren, die das Konfigurations-Center auf dem Rechner anbietet, in seiner\n"
            "Reihenfolge (nach Bezeichnung). Eine Zeile je Konfigurator: ID<TAB>Bezeichnung"),
        .Aufruf = QStringLiteral("[--rechner N]"),
        .Optionen = {TCliInstallation::OptionRechner()},
        .Datenbank = true,
        .Ausfuehren = &Konfiguratoren,
    };
}
