#pragma once
// "HAUPTGR": main groups, the top level above the goods groups, with six
// attribute texts each. A main group that goods groups use is not deleted.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Thgfile.h"

class TXKHGConfigurator : public TXKCodeTabConfigurator<Thgfile> {
public:
    static constexpr const char* KlassenName = "TXKHGConfigurator";
    TXKHGConfigurator();
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV,PRODUKTE"); }

    enum : int { FFieldIndHg, FFieldIndBezeichnung, FFieldIndMM1 };  // then the other five attributes
};

void InitUnit_XKHG();
