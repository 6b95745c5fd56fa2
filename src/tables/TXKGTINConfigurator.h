#pragma once
// "GTINBER": the GTIN company prefixes of the installation (number ranges of
// kind 1, code "GTI"), each for internal or external use.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tnkfile.h"

class TXKGTINConfigurator : public TXKCodeTabConfigurator<Tnkfile> {
public:
    static constexpr const char* KlassenName = "TXKGTINConfigurator";
    TXKGTINConfigurator();
    static int ActiveOnTypes() { return 130; }

    // Whether a start number has an accepted count of digits (3, 7, 8 or 9),
    // counted on its value: leading zeros do not count.
    static bool StartnummerGueltig(const QString& start);

    enum : int { FFieldIndBlockStart, FFieldIndExtInt, FFieldIndBlockEnde };

protected:
    QString PruefeWerte(const QString& code, const QStringList& alt, const QStringList& neu) override;
    void FuelleWerte(const QStringList& neu, bool neuerSatz) override;
};

void InitUnit_XKGTIN();
