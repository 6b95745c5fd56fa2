#pragma once
// Till settings of price reductions: the proposals offered for a position
// (27) and for the whole receipt (28), predefined reductions that are printed
// as barcodes and scanned at the till (30), and which reduction reasons the
// till offers for each kind of price reduction (31).

#include "TZEV_ACfg_Verk_Schalter.h"
#include "common/TIntPair.h"

#include <array>

// ---- 27, 28: proposals ------------------------------------------------------
constexpr quint8 CVorschlagProzent = 1;
constexpr quint8 CVorschlagBetrag = 2;
constexpr quint8 CVorschlagKVK = 4;  // back to the first selling price; value 0

struct TZEV_Verk_PreisreduzierungsVorschlag {
    quint8 Art = CVorschlagProzent;
    double Wert = 0;
    bool operator==(const TZEV_Verk_PreisreduzierungsVorschlag&) const = default;
};

class TZEV_ACfg_Verk_ReduVorschlaege : public TZEV_ACfgData_Base {
public:
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }

    QList<TZEV_Verk_PreisreduzierungsVorschlag> Vorschlaege;
    // Receipt discounts cannot return to the first selling price.
    virtual bool MitKVK() const { return true; }

    QString WertText() const override;

protected:
    using TZEV_ACfgData_Base::TZEV_ACfgData_Base;
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    // Throws Exception for an unknown kind.
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};

class TZEV_ACfg_Verk_PosReduVorschlaege final : public TZEV_ACfg_Verk_ReduVorschlaege {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_PosReduVorschlaege";
    explicit TZEV_ACfg_Verk_PosReduVorschlaege(TZEV_ACfgType_Erw typ)
        : TZEV_ACfg_Verk_ReduVorschlaege(ACfgDataClass<TZEV_ACfg_Verk_PosReduVorschlaege>(), typ) {}
};

class TZEV_ACfg_Verk_BonrabattVorschlaege final : public TZEV_ACfg_Verk_ReduVorschlaege {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_BonrabattVorschlaege";
    explicit TZEV_ACfg_Verk_BonrabattVorschlaege(TZEV_ACfgType_Erw typ)
        : TZEV_ACfg_Verk_ReduVorschlaege(ACfgDataClass<TZEV_ACfg_Verk_BonrabattVorschlaege>(), typ) {}
    bool MitKVK() const override { return false; }
};

// ---- 30: predefined reductions ---------------------------------------------
struct TZEV_Verk_VordefReduzierung {
    quint8 Art = 1;      // kind of price change, 1 to 3 (CZEV_ArtPreisAenderung_2_Bezeichnung)
    double Wert = 0;     // percentage (kind 1) or amount in the company currency
    qint32 Grund = 0;    // number of a price-reduction reason
    bool operator==(const TZEV_Verk_VordefReduzierung&) const = default;
    // The pair the barcode carries: kind * 10000 + reason, value in hundredths.
    // Throws Exception when a part does not fit (reason above 9999, value above 9999.99 or below 0).
    TIntPair ToLsIntPair() const;
};

class TZEV_ACfg_Verk_VordefReduzierungen : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_VordefReduzierungen";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_Verk_VordefReduzierungen(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Verk_VordefReduzierungen>(), typ) {}

    QList<TZEV_Verk_VordefReduzierung> Reduzierungen;

    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};

// ---- 31: reasons per kind of price reduction -------------------------------
// Nine lists of reason numbers; list 0 is not used and stays empty.
class TZEV_ACfg_Verk_RedTypGrund : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_RedTypGrund";
    static constexpr int Version = 1;
    static constexpr int Anzahl = 9;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_Verk_RedTypGrund(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Verk_RedTypGrund>(), typ) {}

    std::array<QList<int>, Anzahl> Gruende;

    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};
