#pragma once
// "BILDVAR": the variants that article pictures are told apart by.

#include "TXKVRConfigurator.h"

class TXKBVRConfigurator : public TXKVRConfigurator {
public:
    static constexpr const char* KlassenName = "TXKBVRConfigurator";
    TXKBVRConfigurator();

protected:
    std::unique_ptr<Tvrfile> ErzeugeDatei() override { return std::make_unique<Tbvrfile>(); }
};

void InitUnit_XKBVR();
