#pragma once
// "ABKZ": devaluation marks of the inventory (mark 1 to 9 and its percentage).
// Opening needs the inventory rights; changing them needs the right to maintain
// devaluation marks as well.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tabkzfile.h"

class TXKABKZConfigurator : public TXKCodeTabConfigurator<Tabkzfile> {
public:
    static constexpr const char* KlassenName = "TXKABKZConfigurator";
    TXKABKZConfigurator();
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("INVT"); }
    static bool RechtFuerKonfigVorhanden(const TXKConfiguratorClass& cls);

    void SetAllowedModes() override;

    enum : int { FFieldIndNummer, FFieldIndProzSatz };
};

void InitUnit_XKABKZ();
