#pragma once
// "DRUCKTYP": the printer types (type "D" of the general file) that workstation
// settings assign printers to. The system's own types cannot be changed; a
// designation names one type only.

#include "TXKGmerConfigurator.h"

class TXKDruckerTypenConfigurator : public TXKGmerConfigurator {
public:
    static constexpr const char* KlassenName = "TXKDruckerTypenConfigurator";
    TXKDruckerTypenConfigurator();
    static int ActiveOnTypes() { return 134; }

    enum : int { FFieldIndTyp, FFieldIndRnr, FFieldIndLnr, FFieldIndBezeichnung };

protected:
    bool LoeschenErlaubt(const QStringList& line) override;
    QString PruefeWerte(const QString& code, const QStringList& alt, const QStringList& neu) override;
    void FuelleWerte(const QStringList& neu, bool neuerSatz) override;
};

void InitUnit_XKDruckerTypen();
