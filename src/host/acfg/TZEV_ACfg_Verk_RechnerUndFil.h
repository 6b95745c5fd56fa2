#pragma once
// Branches a till may sell from (type 101), per computer: an ordered list of
// branches, each chosen automatically or only by hand. The empty list means:
// only the computer's own branch (from the computer register), automatic.
// The object names its computer (HatEigeneRNr).

#include "TZEV_ACfgData_Base.h"

#include <QList>

struct TZEV_Fil_Auto {
    qint16 Filiale = 0;
    bool Automatik = false;
    bool operator==(const TZEV_Fil_Auto&) const = default;
};

class TZEV_ACfg_Verk_RechnerUndFil : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_RechnerUndFil";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    // Branch servers, tills and mobile devices sell.
    static int RTypen() { return (1 << 2) | (1 << 3) | (1 << 5); }
    static bool HatEigeneRNr() { return true; }
    explicit TZEV_ACfg_Verk_RechnerUndFil(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Verk_RechnerUndFil>(), typ) {}

    int Count() const { return int(FFilialen.size()); }
    const TZEV_Fil_Auto& Get(int i) const { return FFilialen.at(i); }
    const QList<TZEV_Fil_Auto>& Filialen() const { return FFilialen; }
    void Add(const TZEV_Fil_Auto& f) { FFilialen.append(f); }
    void Clear() { FFilialen.clear(); }

    // "2 (Automatik), 3"; the empty list: "Eigene Filiale (Automatik)".
    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& werte) const override;
    void WerteLesen(const TZEV_ACfgWerte& werte, int version) override;

private:
    QList<TZEV_Fil_Auto> FFilialen;
};
