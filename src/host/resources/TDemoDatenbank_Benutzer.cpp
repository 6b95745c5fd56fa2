// The demo's users: the installing user as administrator, a branch manager who
// keeps the branch's tables, and a cashier who may look at his till's printers
// and fiscal device but change nothing.

#include "TDemoDatenbank.h"
#include "host/TQLNBenutzer.h"
#include "host/TZEV_WPF_Rechte.h"

namespace TDemoDatenbank {
void FuelleBenutzer() {
    using namespace TZEV_WPF_Rechte;
    const auto oeffnen = [](std::initializer_list<const char*> ids) {
        QSet<QString> s;
        for (const char* id : ids) s.insert(KonfiguratorCode(QString::fromLatin1(id)));
        return s;
    };
    TQLNBenutzerBestand b;
    b.Rollen.append({QStringLiteral("ADMIN"), QStringLiteral("Administrator"), true, {}, {}});
    TQLNRolleSatz filiale{QStringLiteral("FILIALLEITUNG"), QStringLiteral("Filialleitung"), false,
                          {CInventurAbwertungAnsehen, CInventurAbwertungBearbeiten, CLeistungsartenAnsehen,
                           CLeistungsartenPflegen},
                          oeffnen({"FARBEN", "MATERIAL", "VARIANTEN", "MARKEN", "SAIS", "SAIBEZ", "ETIKFORM",
                                   "DRUCKCFG", "DRUCKERW", "DRUCKTYP", "GGGGZ", "EPL", "UMSPLA", "LARVERW", "ABKZ",
                                   "InvArtAbw", "VERK15", "TSE"})};
    filiale.Codes << CDatenAendern << QStringLiteral("pq");
    b.Rollen.append(filiale);
    b.Rollen.append({QStringLiteral("KASSE"), QStringLiteral("Kasse"), false, {}, oeffnen({"DRUCKCFG", "TSE"})});
    const QString admin = TQLNBenutzerBestand::SitzungsBenutzer();
    b.Benutzer.append({admin, QStringLiteral("Administrator (%1)").arg(admin), true, {}, {QStringLiteral("ADMIN")}});
    if (admin != QLatin1String("filialleitung"))
        b.Benutzer.append({QStringLiteral("filialleitung"), QStringLiteral("Petra Hahn, Filiale Innenstadt"), true, {},
                           {QStringLiteral("FILIALLEITUNG")}});
    if (admin != QLatin1String("kasse"))
        b.Benutzer.append({QStringLiteral("kasse"), QStringLiteral("Jonas Weber, Kasse Innenstadt"), true, {},
                           {QStringLiteral("KASSE")}});
    // the server roles wait for the administrator: the demo's logins need not exist there
    b.Buche(false);
}
}  // namespace TDemoDatenbank
