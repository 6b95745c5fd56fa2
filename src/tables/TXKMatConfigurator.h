/*
 * Declares the material configurator over Tmatfile records, with static hooks for the registry.
 */
#pragma once
// "MATERIAL": the materials that articles reference, numbered like the colours.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tfarbfile.h"

class TXKMatConfigurator : public TXKCodeTabConfigurator<Tmatfile> {
public:
    static constexpr const char* KlassenName = "TXKMatConfigurator";
    TXKMatConfigurator();
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV"); }

    // These indices follow the order of the columns in the constructor: number first, then
    // description.
    enum : int { FFieldIndNummer, FFieldIndBezeichnung };
};

void InitUnit_XKMat();
