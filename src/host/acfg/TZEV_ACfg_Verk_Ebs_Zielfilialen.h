#pragma once
// Target branches of customer orders (type 96), per computer: the branches an
// order taken at this till may go to. The empty list means system-wide.

#include "TZEV_ACfgData_Base.h"

#include <QList>

class TZEV_ACfg_Verk_Ebs_Zielfilialen : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_Ebs_Zielfilialen";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    // Branch servers, tills and mobile devices take customer orders.
    static int RTypen() { return (1 << 2) | (1 << 3) | (1 << 5); }
    explicit TZEV_ACfg_Verk_Ebs_Zielfilialen(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Verk_Ebs_Zielfilialen>(), typ) {}

    const QList<int>& Filialen() const { return FFilialen; }
    void Add(int filiale) { FFilialen.append(filiale); }
    void Clear() { FFilialen.clear(); }
    bool Systemweit() const { return FFilialen.isEmpty(); }

    // "Systemweit" or "Filialen 1-3, 10".
    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& werte) const override;
    void WerteLesen(const TZEV_ACfgWerte& werte, int version) override;

private:
    QList<int> FFilialen;
};
