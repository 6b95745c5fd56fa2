#pragma once
// Till tables whose columns the administrator arranges: receipt positions (3),
// document selection at cancellation (6) and at return (7), tax-free
// documents (110), customer attributes in customer editing (161) and the
// service-type buttons of customer orders (95). Each object keeps the stored
// column text (and sorting text) as read, so a text from another version or a
// damaged one is kept until the administrator saves the frame.

#include "TZEV_ACfgData_Base.h"
#include "TZEV_ACfg_Verk_Schalter.h"
#include "common/TIntPair.h"
#include "host/TZEV_TabeConf.h"

#include <array>

// ---- column sets ----------------------------------------------------------

// A column set fixed in the program: key, caption, hint, class, decimals, formula use.
struct TZEV_TabeConf_SpaltenDef {
    const char* Kennung;
    const char* Bezeichnung;
    const char* Hint;
    TZEV_TabeConf_Sichtbarkeit Sichtbarkeit;
    TZEV_TabeConf_Nachkommastellen Nachkommastellen = tcnKeine;
    bool Formelfeld = false;
};

template <class Basis>
class TZEV_TabeConf_FesteSpalten : public Basis {
public:
    int AnzahlSpalten() const override { return int(FSpalten.size()); }
    QString GetDBKennung_4_Column(int s) const override { return QString::fromUtf8(Def(s).Kennung); }
    QString GetBezeichnung_4_Column(int s) const override { return QString::fromUtf8(Def(s).Bezeichnung); }
    QString GetHint_4_Column(int s) const override { return QString::fromUtf8(Def(s).Hint); }
    TZEV_TabeConf_Sichtbarkeit GetSichtbarkeit_4_Column(int s) const override { return Def(s).Sichtbarkeit; }
    TZEV_TabeConf_Nachkommastellen GetAnzahlNachkommastellenKonfigurierbar_4_Column(int s) const override {
        return Def(s).Nachkommastellen;
    }

protected:
    explicit TZEV_TabeConf_FesteSpalten(QList<TZEV_TabeConf_SpaltenDef> spalten) : FSpalten(std::move(spalten)) {}
    const TZEV_TabeConf_SpaltenDef& Def(int s) const { return FSpalten.at(s); }

private:
    QList<TZEV_TabeConf_SpaltenDef> FSpalten;
};

// A self-defined formula column: its number (part of its key, so that
// renaming it keeps its place), name and stored formula.
struct TZEV_TabeConf_Formelfeld {
    int Nr = 0;
    QString Name;
    QString Formel;
    bool operator==(const TZEV_TabeConf_Formelfeld&) const = default;
};

// Receipt positions: colours, own captions and decimals; the number columns
// may be combined in own formula columns, which follow the fixed ones.
class TZEV_TabeConf_BonPosTree : public TZEV_TabeConf_FesteSpalten<TZEV_TabeConfPlusFormel_Handler> {
public:
    TZEV_TabeConf_BonPosTree();
    bool HintergrundfarbeKonfigurierbar() const override { return true; }
    bool EigeneSpaltenBezeichnungKonfigurierbar() const override { return true; }
    bool AnzahlNachkommastellenVonDoubleSpaltenKonfigurierbar() const override { return true; }

    void SetFormelfelder(const QList<TZEV_TabeConf_Formelfeld>& felder) { FFormeln = felder; }
    const QList<TZEV_TabeConf_Formelfeld>& Formelfelder() const { return FFormeln; }
    static QString FormelKennung(int nr) { return QStringLiteral("FORMEL%1").arg(nr); }

    int AnzahlSpalten() const override { return FFest + int(FFormeln.size()); }
    QString GetDBKennung_4_Column(int s) const override;
    QString GetBezeichnung_4_Column(int s) const override;
    QString GetHint_4_Column(int s) const override;
    TZEV_TabeConf_Sichtbarkeit GetSichtbarkeit_4_Column(int s) const override;
    TZEV_TabeConf_Nachkommastellen GetAnzahlNachkommastellenKonfigurierbar_4_Column(int s) const override;
    // Formula columns are not used in formulas themselves (no cycles).
    bool GetFormelfeld_4_Column(int s) const override { return s >= 0 && s < FFest && Def(s).Formelfeld; }

private:
    const TZEV_TabeConf_Formelfeld* Formelfeld(int s) const {
        return s >= FFest && s < AnzahlSpalten() ? &FFormeln[s - FFest] : nullptr;
    }
    int FFest = 0;
    QList<TZEV_TabeConf_Formelfeld> FFormeln;
};

// Document selection with sorting: colours and own captions.
class TZEV_TabeConfAndSort_BelegauswahlTree : public TZEV_TabeConf_FesteSpalten<TZEV_TabeConfPlusSort_Handler> {
public:
    TZEV_TabeConfAndSort_BelegauswahlTree();
    bool HintergrundfarbeKonfigurierbar() const override { return true; }
    bool EigeneSpaltenBezeichnungKonfigurierbar() const override { return true; }
    TZEV_TabeConf_Sortierung GetDefaultSortierung() const override;

protected:
    explicit TZEV_TabeConfAndSort_BelegauswahlTree(QList<TZEV_TabeConf_SpaltenDef> spalten)
        : TZEV_TabeConf_FesteSpalten(std::move(spalten)) {}
};

// The same for tax-free documents, with the refund columns.
class TZEV_TabeConfAndSort_BelegauswahlTree_PTF : public TZEV_TabeConfAndSort_BelegauswahlTree {
public:
    TZEV_TabeConfAndSort_BelegauswahlTree_PTF();
};

// Columns enumerated at run time: a list of keys with their captions.
class TZEV_TabeConf_Laufzeitspalten : public TZEV_TabeConf_Handler {
public:
    int AnzahlSpalten() const override { return int(FKennungen.size()); }
    QString GetDBKennung_4_Column(int s) const override { return FKennungen.value(s); }
    QString GetBezeichnung_4_Column(int s) const override { return FBezeichnungen.value(s); }

protected:
    void Add(const QString& kennung, const QString& bezeichnung) {
        FKennungen << kennung;
        FBezeichnungen << bezeichnung;
    }

private:
    QStringList FKennungen;
    QStringList FBezeichnungen;
};

// Customer attributes by name: the user-defined attributes of the customer master.
class TZEV_GP_GBMER_AnzeigeCfgHandler : public TZEV_TabeConf_Laufzeitspalten {
public:
    TZEV_GP_GBMER_AnzeigeCfgHandler();  // reads the attributes from the database
    explicit TZEV_GP_GBMER_AnzeigeCfgHandler(const QStringList& namen);
};

// Service types by number trio (service-type number, 0, 0); button colours configurable.
class TZEV_MutlBtnsConf_EbsLar : public TZEV_TabeConf_Laufzeitspalten {
public:
    TZEV_MutlBtnsConf_EbsLar();  // reads the active service types from the database
    explicit TZEV_MutlBtnsConf_EbsLar(const QList<std::pair<TIntTrio, QString>>& leistungsarten);
    bool HintergrundfarbeKonfigurierbar() const override { return true; }
    static QString Kennung(const TIntTrio& t);
    TIntTrio Leistungsart(int spalte) const;
};

// ---- data classes ---------------------------------------------------------

// The stored column text of one table, with the handler's view of it.
class TZEV_ACfg_TabeConf_Konfig : public TZEV_ACfgData_Base {
public:
    static constexpr int Version = 1;
    QString Spalten;  // stored column text

protected:
    using TZEV_ACfgData_Base::TZEV_ACfgData_Base;
    void WerteSchreiben(TZEV_ACfgWerte& w) const override { w.SetString(QStringLiteral("Spalten"), Spalten); }
    void WerteLesen(const TZEV_ACfgWerte& w, int) override { Spalten = w.GetString(QStringLiteral("Spalten")); }
    // The visible columns' captions (or keys when the handler is not at hand).
    static QString SpaltenText(const QString& text, const TZEV_TabeConf_Handler* handler);
};

// 3: receipt positions.
class TZEV_ACfg_Verk_TabeBonPos_Konfig : public TZEV_ACfg_TabeConf_Konfig {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_TabeBonPos_Konfig";
    static constexpr int CMerkmale = 10;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_Verk_TabeBonPos_Konfig(TZEV_ACfgType_Erw typ)
        : TZEV_ACfg_TabeConf_Konfig(ACfgDataClass<TZEV_ACfg_Verk_TabeBonPos_Konfig>(), typ) {}

    bool ReduziertRot = false;  // a reduced actual price in red
    std::array<QString, CMerkmale> Merkmale;  // attribute names shown in columns "Merkmal 1" to "Merkmal 10"
    QList<TZEV_TabeConf_Formelfeld> Formeln;  // own formula columns

    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};

// 6, 7, 110: document selection with sorting.
class TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig : public TZEV_ACfg_TabeConf_Konfig {
public:
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    QString Sortierung;  // stored sorting text
    QString WertText() const override;
    // The handler of the column set (tax-free documents have their own).
    virtual std::unique_ptr<TZEV_TabeConfPlusSort_Handler> Handler() const;

protected:
    using TZEV_ACfg_TabeConf_Konfig::TZEV_ACfg_TabeConf_Konfig;
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};

class TZEV_ACfg_Verk_TabeBelegstorno_Konfig : public TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_TabeBelegstorno_Konfig";
    static TZEV_ACfgType_Erw ConfigType() { return 6; }
    explicit TZEV_ACfg_Verk_TabeBelegstorno_Konfig(TZEV_ACfgType_Erw typ)
        : TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig(ACfgDataClass<TZEV_ACfg_Verk_TabeBelegstorno_Konfig>(), typ) {}
};

class TZEV_ACfg_Verk_TabeRuecknahmeBeleg_Konfig : public TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_TabeRuecknahmeBeleg_Konfig";
    static TZEV_ACfgType_Erw ConfigType() { return 7; }
    explicit TZEV_ACfg_Verk_TabeRuecknahmeBeleg_Konfig(TZEV_ACfgType_Erw typ)
        : TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig(ACfgDataClass<TZEV_ACfg_Verk_TabeRuecknahmeBeleg_Konfig>(), typ) {}
};

class TZEV_ACfg_Verk_TabePlanetTaxFree_Konfig : public TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_TabePlanetTaxFree_Konfig";
    static TZEV_ACfgType_Erw ConfigType() { return 110; }
    explicit TZEV_ACfg_Verk_TabePlanetTaxFree_Konfig(TZEV_ACfgType_Erw typ)
        : TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig(ACfgDataClass<TZEV_ACfg_Verk_TabePlanetTaxFree_Konfig>(), typ) {}
    std::unique_ptr<TZEV_TabeConfPlusSort_Handler> Handler() const override;
};

// 161: which customer attributes customer editing shows, in which order (one for the installation).
class TZEV_ACfg_Kundenmerkmale_Anzeige : public TZEV_ACfg_TabeConf_Konfig {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Kundenmerkmale_Anzeige";
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_Einmal; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_Kundenmerkmale_Anzeige(TZEV_ACfgType_Erw typ)
        : TZEV_ACfg_TabeConf_Konfig(ACfgDataClass<TZEV_ACfg_Kundenmerkmale_Anzeige>(), typ) {}
    QString WertText() const override { return SpaltenText(Spalten, nullptr); }
};

// 95: the service-type buttons of customer orders.
class TZEV_ACfg_Verk_MutlBtnsEbsLar : public TZEV_ACfg_TabeConf_Konfig {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_MutlBtnsEbsLar";
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_Verk_MutlBtnsEbsLar(TZEV_ACfgType_Erw typ)
        : TZEV_ACfg_TabeConf_Konfig(ACfgDataClass<TZEV_ACfg_Verk_MutlBtnsEbsLar>(), typ) {}
    QString WertText() const override { return SpaltenText(Spalten, nullptr); }
};
