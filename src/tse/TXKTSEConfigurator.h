#pragma once
// Catalogue entry "TSE": the TSE window of this till (computer types 3 and 4).

#include "registry/TXKConfigurator.h"

class TXKTSEConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKTSEConfigurator";
    static int ActiveOnTypes() { return 24; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("VERK"); }
    bool Execute(const QString& id) override;
};

void InitUnit_XKTSE();
