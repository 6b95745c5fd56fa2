#pragma once
// Till settings made of yes/no switches: cash drawer (66), stock display (44),
// customer attributes (41), pay-ins and pay-outs (67), article remark (88) and
// open items at payment (71). Each is held per computer, for the computers
// that sell.
//
// A row of switches is stored as the compact list of the indices that are on
// ("An=0-2,5"), so equal settings give equal texts whatever their history.

#include "TZEV_ACfgData_Base.h"
#include "common/TIntPair.h"

#include <array>

// Computers that sell: branch servers, tills, workstations and mobile devices.
constexpr int CACfg_RTypen_Verkauf = C_RTypen_NonHPcZEVPc;

// N switches, index 0 to N-1; T is the data class (its KlassenName etc.).
template <class T, int N>
class TZEV_ACfg_SchalterKonfig : public TZEV_ACfgData_Base {
public:
    static constexpr int Anzahl = N;
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }

    // An index outside 0 to N-1 reads off and is not written.
    bool Schalter(int index) const { return index >= 0 && index < N && FSchalter[size_t(index)]; }
    void SetSchalter(int index, bool an) {
        if (index >= 0 && index < N) FSchalter[size_t(index)] = an;
    }

protected:
    explicit TZEV_ACfg_SchalterKonfig(TZEV_ACfgType_Erw typ, std::initializer_list<int> vorgabeAn = {})
        : TZEV_ACfgData_Base(ACfgDataClass<T>(), typ) {
        for (int i : vorgabeAn) SetSchalter(i, true);
    }
    void WerteSchreiben(TZEV_ACfgWerte& w) const override { w.SetIntList(QStringLiteral("An"), AnListe()); }
    void WerteLesen(const TZEV_ACfgWerte& w, int) override { SetzeAn(w.GetIntList(QStringLiteral("An"), AnListe())); }
    // The captions of the switches that are on, comma-separated; "keine" when none.
    QString AnText(QString (*caption)(int)) const;

private:
    QList<int> AnListe() const {
        QList<int> an;
        for (int i = 0; i < N; ++i)
            if (FSchalter[size_t(i)]) an << i;
        return an;
    }
    // Throws Exception for an index outside the row (a broken text).
    void SetzeAn(const QList<int>& an);
    std::array<bool, N> FSchalter{};
};

// ---- 66: when the cash drawer opens --------------------------------------
class TZEV_ACfg_Verk_Kassenlade : public TZEV_ACfg_SchalterKonfig<TZEV_ACfg_Verk_Kassenlade, 44> {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_Kassenlade";
    // Cash, cheque, foreign cash and change-like means open the drawer.
    explicit TZEV_ACfg_Verk_Kassenlade(TZEV_ACfgType_Erw typ);

    // By payment-means number 1 to 44.
    bool KassenladeOeffnenGet(int zm) const { return Schalter(zm - 1); }
    void KassenladeOeffnenSet(int zm, bool an) { SetSchalter(zm - 1, an); }

    bool BeiRueckgabenImmer = true;
    bool BeiStornoImmer = true;
    bool BeiGutscheinverkaufImmer = false;
    bool BeiBelegtypRechnungImmer = false;
    bool BeiBelegtypAuswahlImmer = false;
    bool BeiBelegtypReservierungImmer = false;

    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};

// ---- 44: stock display ----------------------------------------------------
// Switch 0 shows every branch; without it the till shows the branches chosen
// at the till itself (kept in the till's mask settings, not here). Switch 5
// only counts while switch 4 is on. The object names its computer, so that
// the frame knows whether the till's own selection can be made here.
class TZEV_ACfg_Verk_Bestandsanzeige : public TZEV_ACfg_SchalterKonfig<TZEV_ACfg_Verk_Bestandsanzeige, 6> {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_Bestandsanzeige";
    static bool HatEigeneRNr() { return true; }
    explicit TZEV_ACfg_Verk_Bestandsanzeige(TZEV_ACfgType_Erw typ) : TZEV_ACfg_SchalterKonfig(typ, {0, 1}) {}
    QString WertText() const override;
};

// ---- 41: customer attributes on the till --------------------------------
class TZEV_ACfg_Verk_Merkmale : public TZEV_ACfg_SchalterKonfig<TZEV_ACfg_Verk_Merkmale, 5> {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_Merkmale";
    explicit TZEV_ACfg_Verk_Merkmale(TZEV_ACfgType_Erw typ) : TZEV_ACfg_SchalterKonfig(typ, {0, 1}) {}
    QString WertText() const override;
};

// ---- 67: pay-in and pay-out kinds ----------------------------------------
class TZEV_ACfg_Verk_EinAuszahlungen : public TZEV_ACfg_SchalterKonfig<TZEV_ACfg_Verk_EinAuszahlungen, 20> {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_EinAuszahlungen";
    explicit TZEV_ACfg_Verk_EinAuszahlungen(TZEV_ACfgType_Erw typ) : TZEV_ACfg_SchalterKonfig(typ, {0, 1}) {}
    bool Get_EinAus(int index) const { return Schalter(index); }
    void Set_EinAus(int index, bool an) { SetSchalter(index, an); }
    QString WertText() const override;
};

// ---- 88: article remark on the till --------------------------------------
// Switch 0 shows a remark; Quelle is the article-text source it shows
// (ArtBeschrAus_Codes of the host).
class TZEV_ACfg_Verk_Bemerkung : public TZEV_ACfg_SchalterKonfig<TZEV_ACfg_Verk_Bemerkung, 1> {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_Bemerkung";
    explicit TZEV_ACfg_Verk_Bemerkung(TZEV_ACfgType_Erw typ) : TZEV_ACfg_SchalterKonfig(typ) {}
    int Quelle = 1;
    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};

// ---- 71: open items offered at payment -----------------------------------
class TZEV_ACfg_Verk_OffenPostenZeigen : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_OffenPostenZeigen";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_Verk_OffenPostenZeigen(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Verk_OffenPostenZeigen>(), typ) {}

    bool Gutscheine = true;
    bool Gutschriften = true;
    bool Boni = true;

    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};

// ---- 43: the customer-number type checked directly on every scan ----------
class TZEV_ACfg_Verk_DirekterScanKundenkarte : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_DirekterScanKundenkarte";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_Verk_DirekterScanKundenkarte(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Verk_DirekterScanKundenkarte>(), typ) {}

    TIntPair KnrTyp;  // the empty pair: none

    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override { w.SetIntPair(QStringLiteral("KnrTyp"), KnrTyp); }
    void WerteLesen(const TZEV_ACfgWerte& w, int) override { KnrTyp = w.GetIntPair(QStringLiteral("KnrTyp")); }
};

// ---- 80: the article attribute that selects the revenue account of a sale --
// One setting for the installation.
class TZEV_ACfg_ErloeseArtikelMerkmal : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_ErloeseArtikelMerkmal";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_Einmal; }
    static int RTypen() { return C_RTypen_Alle; }
    explicit TZEV_ACfg_ErloeseArtikelMerkmal(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_ErloeseArtikelMerkmal>(), typ) {}

    TIntTrio MerkmalId;  // empty: no attribute

    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override { w.SetIntTrio(QStringLiteral("Merkmal"), MerkmalId); }
    void WerteLesen(const TZEV_ACfgWerte& w, int) override { MerkmalId = w.GetIntTrio(QStringLiteral("Merkmal")); }
};
