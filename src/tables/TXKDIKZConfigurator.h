#pragma once
// "DIKZ": order (purchase planning) marks of articles, up to eight characters.
// Marks whose "änderbar" is "nein" are given by the system and can be neither
// changed nor deleted.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tvkzfile.h"

class TXKDIKZConfigurator : public TXKCodeTabConfigurator<Tdikzfile> {
public:
    static constexpr const char* KlassenName = "TXKDIKZConfigurator";
    TXKDIKZConfigurator();
    static int ActiveOnTypes() { return 182; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV"); }

    enum : int { FFieldIndDikz, FFieldIndAendKz, FFieldIndBezeichnung };
};

void InitUnit_XKDIKZ();
