#pragma once
// "HISTORIE": the change history of the whole installation.

#include "registry/TXKConfigurator.h"

class TXKHistorieConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKHistorieConfigurator";
    static int ActiveOnTypes() { return 134; }  // head office, branch server, service computer
    bool Execute(const QString& id) override;
};

void InitUnit_XKHistorie();
