#pragma once
// "LARVERW" and "ACC": the service types, edited in the service-type dialog,
// and the pick-up options of the branches.

#include "registry/TXKConfigurator.h"

class TXKLARConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKLARConfigurator";
    static int ActiveOnTypes() { return 134; }
    static bool RechtFuerKonfigVorhanden(const TXKConfiguratorClass& cls);
    bool Execute(const QString& id) override;
};

class TXKAmazonCCOptionsConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKAmazonCCOptionsConfigurator";
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString& id, const TXKConfiguratorClass& cls);
    bool Execute(const QString& id) override;
};

void InitUnit_XKLAR();
