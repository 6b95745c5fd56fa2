#pragma once
// "GGGGZ": size runs and size-run assignments in their own window.

#include "registry/TXKConfigurator.h"

class TXKGGConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKGGConfigurator";
    static int ActiveOnTypes() { return 182; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV"); }

    bool Execute(const QString& id) override;
};

void InitUnit_XKGG();
