#pragma once
// The program's catalogue and settings-tree registrations, made once per test
// process; the registries are left as they were, so tests that register their
// own doubles are not disturbed.

#include "host/acfg/TZEV_ACfg_Registry.h"
#include "registry/Triveltaclass.h"

struct TestProgrammKatalog {
    QList<TXKKatalogEintrag> Eintraege;
    TZEV_ACfg_Registrierungen ACfg;
};

const TestProgrammKatalog& ProgrammKatalog();
const TXKKatalogEintrag* ProgrammEintrag(const QString& id);  // nullptr when the program has none
