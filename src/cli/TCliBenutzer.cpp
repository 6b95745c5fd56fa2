// trivelta-cli benutzer: the installation's users with their roles (administrators only).

#include "TCliInstallation.h"
#include "TCliProgramm.h"
#include "host/Exception.h"
#include "host/TQLNBenutzer.h"

namespace {
// The session is opened as the own computer of the program ini, and the administrator check needs
// that session.
int Benutzer(const TCliAufruf&, TCliKontext& k) {
    TCliInstallation::Oeffne(k.DbIni);
    TCliInstallation::Sitzung(0);
    if (!TQLNProgramm::IstAdministrator())
        throw Exception::BenutzerFehler(QStringLiteral("Die Benutzer kann nur ein Administrator auflisten."));
    const TQLNBenutzerBestand b = TQLNBenutzerBestand::Lade();
    for (const TQLNBenutzerSatz& u : b.Benutzer)
        k.Zeile({u.Login, u.Rollen.join(QLatin1Char(','))});
    return cliOk;
}
}  // namespace

TCliBefehl CliBefehlBenutzer() {
    return {
        .Name = QStringLiteral("benutzer"),
        .Kurz = QStringLiteral("die Benutzer der Installation mit ihren Rollen"),
        .Beschreibung = QStringLiteral("Listet die Benutzer der Installation (nur für Administratoren). Eine Zeile je "
                                       "Benutzer:\nBenutzer<TAB>Rollen (durch Kommas getrennt)"),
        .Aufruf = QString(),
        .Optionen = {},
        .Datenbank = true,
        .Ausfuehren = &Benutzer,
    };
}
