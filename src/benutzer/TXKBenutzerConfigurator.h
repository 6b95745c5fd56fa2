#pragma once
// "BENUTZER": users, roles and the rights of the roles; only for administrators.

#include "registry/TXKConfigurator.h"

class TXKBenutzerConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKBenutzerConfigurator";
    static int ActiveOnTypes() { return 134; }  // head office, branch server, service computer
    static bool RechtFuerKonfigVorhanden(const TXKConfiguratorClass& cls);
    bool Execute(const QString& id) override;
};

void InitUnit_XKBenutzer();
