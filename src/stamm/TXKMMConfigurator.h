#pragma once
// "ARTMM", "ARTBEWMM", "WAGRMM", "BELMM", "BearbVerf": the attribute window
// in the mode and attribute type of the id.

#include "registry/TXKConfigurator.h"

class TXKMMConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKMMConfigurator";
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString& id, const TXKConfiguratorClass& cls);

    // Mode and attribute type of an id; false for an id it does not serve.
    static bool ModusVon(const QString& id, int& maskenModus, int& merkmalstyp);
    bool Execute(const QString& id) override;
};

void InitUnit_XKMM();
