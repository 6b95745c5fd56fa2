#pragma once
// "VARIANTEN": user-defined article attributes; an article carries up to three.
// The picture variants ("BILDVAR", TXKBVRConfigurator) share everything but
// their file, their windows and the table that must not lose a variant.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tvrfile.h"

class TXKVRConfigurator : public TXKCodeTabConfigurator<Tvrfile> {
public:
    static constexpr const char* KlassenName = "TXKVRConfigurator";
    TXKVRConfigurator();
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV"); }

    enum : int { FFieldIndVariante, FFieldIndBeschreibung };

protected:
    TXKVRConfigurator(const char* klasse, const QString& kurz, const QString& caption, TXKVerwendung verwendung);
};

void InitUnit_XKVR();
