#pragma once
// Type 158: the evaluations of the sales statistics. An evaluation shows the
// key figures per employee; its figure columns can be broken down by main
// groups or sets of goods groups, extended by own formula columns, arranged
// and formatted (column configuration), and grouped by branch and employee
// group.
//
// The column set of an evaluation is built at run time by the handler
// TZEV_TabeConf_VStat_MarbKz: the raw columns first, then the figure columns
// of each breakdown, then the formula columns. Breakdowns and formula fields
// carry a number of their own that is part of their columns' keys, so that
// deleting one never hands its columns (or formulas using them) to another.

#include "TZEV_ACfgData_Base.h"
#include "TZEV_ACfg_Verk_Tabellen.h"

#include <memory>
#include <vector>

// ---- raw columns ------------------------------------------------------------

enum TZEV_Marbkz_RawColumnTypes : int {
    mkcMitarbeiterNr = 0,
    mkcMitarbeiter = 1,
    mkcFiliale = 2,
    mkcAnzahlBons = 3,
    mkcUmsatz = 4,
    mkcMitarbeiterGruppe = 5,
    mkcMenge = 6,
    mkcDurchschnittsbon = 7,
    mkcRohertrag = 8,
    mkcUmsatzanteil = 9,
    mkcArbeitsstunden = 10,
    mkcAnzahl = 11
};

struct TZEV_Marbkz_ColInfo {
    const char* Kennung;
    const char* Bezeichnung;
    const char* Hint;
    TZEV_TabeConf_Sichtbarkeit Sichtbarkeit;
    TZEV_TabeConf_Nachkommastellen Nachkommastellen;
    bool JeAufgliederung;  // repeated for every breakdown
};
// Indexed by raw type.
const TZEV_Marbkz_ColInfo& CZEV_Marbkz_Columns_VrColInfos(int rawTyp);
QString CZEV_Marbkz_RawColumn_Bezeichnung(int rawTyp);

using TZEV_Marbkz_Gruppierung = QList<int>;  // raw types, outermost first
// The groupings offered, in this order.
QList<TZEV_Marbkz_Gruppierung> CZEV_Marbkz_Gruppierungen();
// "Mitarbeitergruppe, Filiale"
QString CZEV_Marbkz_Gruppierung_2_Text(const TZEV_Marbkz_Gruppierung& g);

// ---- breakdowns, formula fields, evaluations --------------------------------

constexpr int CZEV_VStat_NamenLaenge = 40;

enum TZEV_HGWG_Typ : quint8 { hgwgKeine = 0, hgwgHauptgruppe = 1, hgwgWarengruppen = 2 };
QString CZEV_HGWG_Typ_2_Bezeichnung(quint8 typ);

struct TZEV_HGWG {
    int Nr = 0;  // unique within its evaluation, part of its columns' keys
    QString Name;
    quint8 Typ = hgwgKeine;
    QString HG;
    QStringList WGs;
    void Clear() {
        Name.clear();
        Typ = hgwgKeine;
        HG.clear();
        WGs.clear();
    }
    bool operator==(const TZEV_HGWG&) const = default;
    static TZEV_HGWG Leer(int nr) {
        TZEV_HGWG h;
        h.Nr = nr;
        return h;
    }
};

// A name made by the program for a field of CZEV_VStat_NamenLaenge
// characters: a longer one is shortened with "…" at its end, so the user sees
// that it was shortened.
QString VStat_Name_Kuerzen(const QString& name);

// Self-defined formula column: number, name and stored formula.
using TZEV_MarbKz_Formelfeld_Data = TZEV_TabeConf_Formelfeld;

struct TZEV_VStat_MarbKZ_SglCfg {
    QList<TZEV_HGWG> HGWGs;
    QString Name;
    QString Spalten;  // stored column text (kept as read until the frame saves)
    TZEV_Marbkz_Gruppierung Gruppierung;
    QList<TZEV_MarbKz_Formelfeld_Data> Formelfelder;

    void AssignFrom(const TZEV_VStat_MarbKZ_SglCfg& quelle) { *this = quelle; }
    int NaechsteHGWGNr() const;
    int NaechsteFormelNr() const;
    TZEV_HGWG* HGWG(int nr);
    TZEV_MarbKz_Formelfeld_Data* Formelfeld(int nr);
    bool operator==(const TZEV_VStat_MarbKZ_SglCfg&) const = default;
};

// ---- the column handler -----------------------------------------------------

class TZEV_TabeConf_VStat_MarbKz : public TZEV_TabeConfPlusFormel_Handler {
public:
    void Warengruppen_Set(const QList<TZEV_HGWG>& hgwgs);
    void SelfDefCols_Set(const QList<TZEV_MarbKz_Formelfeld_Data>& felder) { FFormeln = felder; }

    bool HintergrundfarbeKonfigurierbar() const override { return true; }
    bool EigeneSpaltenBezeichnungKonfigurierbar() const override { return true; }
    bool AnzahlNachkommastellenVonDoubleSpaltenKonfigurierbar() const override { return true; }

    int AnzahlSpalten() const override;
    QString GetDBKennung_4_Column(int s) const override;
    QString GetBezeichnung_4_Column(int s) const override;
    QString GetHint_4_Column(int s) const override;
    TZEV_TabeConf_Sichtbarkeit GetSichtbarkeit_4_Column(int s) const override;
    TZEV_TabeConf_Nachkommastellen GetAnzahlNachkommastellenKonfigurierbar_4_Column(int s) const override;
    // Raw and breakdown figures; formula columns are not used in formulas (no cycles).
    bool GetFormelfeld_4_Column(int s) const override;

    static QString FormelKennung(int nr) { return QStringLiteral("FORMEL%1").arg(nr); }

private:
    struct Spalte {
        int Raw = -1;             // raw type, -1 for a formula column
        const TZEV_HGWG* HGWG = nullptr;
        int Formel = -1;          // index into FFormeln
    };
    Spalte Info(int s) const;
    QList<TZEV_HGWG> FHGWGs;  // those with a kind
    QList<TZEV_MarbKz_Formelfeld_Data> FFormeln;
};

// Removes the formula fields whose formula is not valid for the evaluation's
// columns (from the last to the first); gives back their names.
QStringList VStat_UngueltigeFormelnEntfernen(TZEV_VStat_MarbKZ_SglCfg& cfg);

// ---- the data class ---------------------------------------------------------

class TZEV_ACfg_VStat_MarbKZ : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_VStat_MarbKZ";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_Einmal; }
    // One set of evaluations for the installation, edited and used on every kind of computer.
    static int RTypen() { return C_RTypen_Alle; }
    explicit TZEV_ACfg_VStat_MarbKZ(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_VStat_MarbKZ>(), typ) {}

    std::vector<std::unique_ptr<TZEV_VStat_MarbKZ_SglCfg>> Auswertungen;

    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};
