#pragma once
// "GCPL": the length of the GS1 company prefix below a GTIN number range.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tgcplfile.h"

class TXKGCPLConfigurator : public TXKCodeTabConfigurator<Tgcplfile> {
public:
    static constexpr const char* KlassenName = "TXKGCPLConfigurator";
    TXKGCPLConfigurator();
    static int ActiveOnTypes() { return 134; }

    enum : int { FFieldIndGtinNk, FFieldIndPrefLen };
};

void InitUnit_XKGCPL();
