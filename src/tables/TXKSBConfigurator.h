#pragma once
// "SAIBEZ": season designations (the short codes seasons are named with).
// Designations whose "änderbar" is "nein" are given by the system; one that a
// season uses is not deleted.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tsbfile.h"

class TXKSBConfigurator : public TXKCodeTabConfigurator<Tsbfile> {
public:
    static constexpr const char* KlassenName = "TXKSBConfigurator";
    TXKSBConfigurator();
    static int ActiveOnTypes() { return 134; }

    enum : int { FFieldIndKuerzel, FFieldIndAktPas, FFieldIndAendKz, FFieldIndBezeichnung };
};

void InitUnit_XKSB();
