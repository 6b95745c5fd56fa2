/*
 * Builds the program's catalogue and settings-tree registrations once per process, saving both
 * registries first and restoring them afterwards, and looks entries up by id.
 */
#include "TestProgramm.h"

#include "app/TriveltaStart.h"

const TestProgrammKatalog& ProgrammKatalog() {
    static const TestProgrammKatalog katalog = [] {
        const QList<TXKKatalogEintrag> vorher = XKRegistryEintraege();
        const TZEV_ACfg_Registrierungen vorherACfg = TZEV_ACfg_Registry::Registrierungen();
        // Clearing first leaves only what InitialisiereUnits registers in the snapshot.
        XKRegistryEintraege().clear();
        InitialisiereUnits();
        TestProgrammKatalog k{XKRegistryEintraege(), TZEV_ACfg_Registry::Registrierungen()};
        XKRegistryEintraege() = vorher;
        TZEV_ACfg_Registry::Registrierungen() = vorherACfg;
        return k;
    }();
    return katalog;
}

const TXKKatalogEintrag* ProgrammEintrag(const QString& id) {
    for (const TXKKatalogEintrag& e : ProgrammKatalog().Eintraege)
        if (e.Id == id) return &e;
    return nullptr;
}
