#pragma once
// Function pages of the till (types 32, 35, 36, 97, 99, 100): pages of
// buttons, each button a function or a payment means with the parameter some
// functions carry. One data class serves all six till contexts; the type of
// the object tells which.
//
// A page keeps every entry it was stored with, also when it has more or
// fewer than the seven buttons a page shows.

#include "TZEV_ACfg_Verk_Schalter.h"
#include "common/TIntPair.h"

// Content of one button.
struct TZEV_Verk_Fnkt_ZM {
    quint8 FnktTyp = 0;  // 0: no function
    quint8 ZM = 0;       // payment means; 0: none
    QString Warengruppe;  // function 51
    TIntPair KNrTyp;      // function 90: customer-number type
    TIntTrio Leistungsart;  // function 19
    qint16 Filiale = 0;     // functions 40 and 41
    quint8 BelTyp = 0;      // function 83: document kind

    static TZEV_Verk_Fnkt_ZM CreateForFnkt(int fnktTyp);
    static TZEV_Verk_Fnkt_ZM CreateForZM(int zm);
    bool Defined() const { return FnktTyp != 0 || ZM != 0; }
    bool operator==(const TZEV_Verk_Fnkt_ZM&) const = default;
};

using TZEV_Verk_FnktSeite = QList<TZEV_Verk_Fnkt_ZM>;

class TZEV_ACfg_Verk_FnktView : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_FnktView";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_Verk_FnktView(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Verk_FnktView>(), typ) {}

    int AnzahlSeiten_Get() const { return int(FSeiten.size()); }
    const TZEV_Verk_FnktSeite& GetSeite(int index) const { return FSeiten.at(index); }
    void AddSeite(const TZEV_Verk_FnktSeite& seite) { FSeiten.append(seite); }
    void Clear() { FSeiten.clear(); }

    // "2 Seiten, 9 Knöpfe belegt"; "keine Seiten" when none is stored.
    QString WertText() const override;

protected:
    // Only what is set is written, so equal pages give equal texts.
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    // Throws Exception for a value outside its field (a function type above 255, ...).
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;

private:
    QList<TZEV_Verk_FnktSeite> FSeiten;
};
