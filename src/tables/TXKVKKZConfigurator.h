#pragma once
// "VKKZ": sales marks of articles, one digit each. Marks whose "änderbar" is
// "nein" are given by the system and can be neither changed nor deleted.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tvkzfile.h"

class TXKVKKZConfigurator : public TXKCodeTabConfigurator<Tvkzfile> {
public:
    static constexpr const char* KlassenName = "TXKVKKZConfigurator";
    TXKVKKZConfigurator();
    static int ActiveOnTypes() { return 158; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("VERK"); }

    enum : int { FFieldIndVkkz, FFieldIndAendKz, FFieldIndBezeichnung };
};

void InitUnit_XKVKKZ();
