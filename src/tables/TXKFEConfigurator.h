#pragma once
// "ETIKFORM": label formats (type "E" of the general file), numbered per computer.

#include "TXKGmerConfigurator.h"

class TXKFEConfigurator : public TXKGmerConfigurator {
public:
    static constexpr const char* KlassenName = "TXKFEConfigurator";
    TXKFEConfigurator();
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("INVT,VERK"); }

    enum : int { FFieldIndRnr, FFieldIndLnr, FFieldIndBezeichnung, FFieldIndFormat };

protected:
    int NaechsteLnr() override { return NaechsteLnrEtikettFormat(*FFile); }
};

void InitUnit_XKFE();
