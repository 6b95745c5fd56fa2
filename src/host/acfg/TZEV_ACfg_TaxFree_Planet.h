#pragma once
// Settings of the tax-free refund service "Planet" at the tills: the
// connection data (108), the article attribute that excludes articles from
// the refund (109) and the fonts of the form printed on a thermal printer (111).
//
// The activation code is a credential: it is stored, but no display text
// shows it.

#include "TZEV_ACfgData_Base.h"
#include "common/TIntPair.h"
#include "common/TQLN_TriState.h"

#include <optional>

// The field of a refused check (the frame moves the focus there) and the
// text of message "STANDARD" 1109.
struct TZEV_Pruefbefund {
    int Feld = -1;  // -1: nothing refused
    QString Text;
    bool Ok() const { return Feld < 0; }
};

// ---- 108 -----------------------------------------------------------------
struct TZEV_TaxFree_PlanetVerbindungsdaten {
    enum Feld { fWebsocket, fMerchantID, fVATNumber, fCountryCode, fActivationCode };
    QString Websocket;
    int MerchantID = 0;
    QString VATNumber;
    int CountryCode = 0;
    QString ActivationCode;

    static TZEV_TaxFree_PlanetVerbindungsdaten Init() { return {}; }
    // The presets of the installation (section of TZEV_Dienstvorgaben); none
    // when the installation keeps none for that environment.
    enum Umgebung { uTestOesterreichA4, uTestOesterreichThermal, uTestDeutschlandThermal, uLive };
    static QString UmgebungAbschnitt(Umgebung u);
    static std::optional<TZEV_TaxFree_PlanetVerbindungsdaten> ConstructDefault(Umgebung u);

    // "ws://host:port/pfad", "wss://..." or "host:port". Host and port (1 to
    // 65535; ws 80 and wss 443 when not given) must be there; secure is
    // tsUndefiniert without a scheme. False for anything else.
    static bool SplitIntoHostPortAndSSL(const QString& adresse, QString& host, QString& pfad, int& port,
                                        TQLN_TriState& ssl);
    // The checks in their order; the first refusal.
    TZEV_Pruefbefund Pruefe() const;
    bool operator==(const TZEV_TaxFree_PlanetVerbindungsdaten&) const = default;
};

// Computers that sell; the tax-free settings belong to the tills.
class TZEV_ACfg_TaxFree_Planet_Verbindungsdaten : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_TaxFree_Planet_Verbindungsdaten";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen();
    explicit TZEV_ACfg_TaxFree_Planet_Verbindungsdaten(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_TaxFree_Planet_Verbindungsdaten>(), typ) {}

    TZEV_TaxFree_PlanetVerbindungsdaten& Config_Get() { return FConfig; }
    const TZEV_TaxFree_PlanetVerbindungsdaten& Config_Get() const { return FConfig; }
    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;

private:
    TZEV_TaxFree_PlanetVerbindungsdaten FConfig;
};

// ---- 109 -----------------------------------------------------------------
class TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen();
    explicit TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen>(), typ) {}

    TIntTrio Merkmal;  // a yes/no article attribute; empty: none
    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override { w.SetIntTrio(QStringLiteral("Merkmal"), Merkmal); }
    void WerteLesen(const TZEV_ACfgWerte& w, int) override { Merkmal = w.GetIntTrio(QStringLiteral("Merkmal")); }
};

// ---- 111 -----------------------------------------------------------------
struct TZEV_TaxFree_Planet_ThermaldruckFont {
    int SchriftgroesseStandard = 8;
    int SchriftgroesseGross = 12;
    int SchriftgroesseBarcode = 10;
    QString Schriftname = QStringLiteral("Courier New");
    QString SchriftnameBarcode = QStringLiteral("Libre Barcode 128");
    static constexpr int CMinGroesse = 6;
    static constexpr int CMaxGroesse = 20;
    static constexpr int CGroesseHoechstens = 200;  // typed sizes above are not taken

    static TZEV_TaxFree_Planet_ThermaldruckFont Init() { return {}; }
    // "6" to "20", as the size combos offer them.
    static QStringList Groessen();
};

class TZEV_ACfg_TaxFree_Planet_Thermaldruck : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_TaxFree_Planet_Thermaldruck";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen();
    explicit TZEV_ACfg_TaxFree_Planet_Thermaldruck(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_TaxFree_Planet_Thermaldruck>(), typ) {}

    TZEV_TaxFree_Planet_ThermaldruckFont& ThermaldruckFont_Get() { return FFont; }
    const TZEV_TaxFree_Planet_ThermaldruckFont& ThermaldruckFont_Get() const { return FFont; }
    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;

private:
    TZEV_TaxFree_Planet_ThermaldruckFont FFont;
};
