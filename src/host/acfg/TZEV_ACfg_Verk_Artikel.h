#pragma once
// Till settings that name articles: the additional articles a till adds to a
// receipt with one button (33) and the service article that complaints
// charge repair costs with (18). Articles are held by their product id, sizes
// by their index within the article's size run.

#include "TZEV_ACfg_Verk_Schalter.h"
#include "common/TIntPair.h"

// ---- 33: additional articles ------------------------------------------------
struct TZEV_Nebenartikel {
    static constexpr int CBeschreibungLaenge = 50;
    TIntTrio ProduktId;
    quint8 GGIndex = 0;   // slot of the size within the article's size run
    double IstVK = 0;     // preset actual selling price (when not StdPreis)
    QString Beschreibung;  // shown on the till
    bool StdPreis = true;  // the article's target selling price is preset instead
    bool Rueckgabe = false;  // the line starts as a return
    bool operator==(const TZEV_Nebenartikel&) const = default;
};

class TZEV_ACfg_Verk_Nebenartikel : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_Nebenartikel";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_Verk_Nebenartikel(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Verk_Nebenartikel>(), typ) {}

    int AnzahlNebenartikel_Get() const { return int(FListe.size()); }
    const TZEV_Nebenartikel& GetNebenartikel(int index) const { return FListe.at(index); }
    void AddNebenartikel(const TZEV_Nebenartikel& n) { FListe.append(n); }
    void Clear() { FListe.clear(); }

    QString WertText() const override;  // the descriptions in order

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    // Throws Exception for a description longer than 50 characters or a size index above 255.
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;

private:
    QList<TZEV_Nebenartikel> FListe;
};

// ---- 18: repair-cost article ------------------------------------------------
class TZEV_ACfg_Verk_ReklamationsAblauf : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_ReklamationsAblauf";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_Verk_ReklamationsAblauf(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Verk_ReklamationsAblauf>(), typ) {}

    TIntTrio ReparaturArtikel;  // product id; empty: none
    void Clear() { ReparaturArtikel = {}; }

    // The article's number (read from the article master), or a note that none is set or it is gone.
    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};
