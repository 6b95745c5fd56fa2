#pragma once
// Yes/no settings of a till held as configurations: the members of the groups
// "Automatische Fehlerbehandlung" (45) and "Ablaufsteuerung" (58), edited all
// at once in the group's frame. Each names a switch of the parameter
// catalogue (an ACFG line) whose caption and help describe it.

#include "TZEV_ACfg_Verk_Schalter.h"

#include <array>

class TZEV_BooleanParmConfigBase : public TZEV_ACfgData_Base {
public:
    bool Wert = false;

    // The switch's id in the parameter catalogue.
    virtual QString ParmKennung() const = 0;
    // "J" or "N", as the host writes yes/no parameters.
    QString WertJN() const { return Wert ? QStringLiteral("J") : QStringLiteral("N"); }
    // Throws Exception for anything but "J" or "N".
    void SetWertJN(const QString& jn);

    QString WertText() const override { return Wert ? QStringLiteral("Ja") : QStringLiteral("Nein"); }

protected:
    using TZEV_ACfgData_Base::TZEV_ACfgData_Base;
    void WerteSchreiben(TZEV_ACfgWerte& w) const override { w.SetBool(QStringLiteral("Wert"), Wert); }
    void WerteLesen(const TZEV_ACfgWerte& w, int) override { Wert = w.GetBool(QStringLiteral("Wert"), Wert); }
};

struct TZEV_BoolParmDef {
    TZEV_ACfgType_Erw Typ;
    const char* Kennung;      // in the parameter catalogue
    const char* KlassenName;  // of the stored objects
    bool Vorgabe;
};

inline constexpr std::array<TZEV_BoolParmDef, 9> CZEV_BoolParms{{
    {46, "FEHLPROT", "TZEV_ACfg_AutoFehler_ProtokollSenden", true},
    {47, "DRUCKWDH", "TZEV_ACfg_AutoFehler_DruckWiederholen", true},
    {48, "VERBNEU", "TZEV_ACfg_AutoFehler_VerbindungNeu", true},
    {49, "FEHLANZ", "TZEV_ACfg_AutoFehler_MeldungAnzeigen", false},
    {59, "VKJEBON", "TZEV_ACfg_Verk_VerkaeuferJeBon", false},
    {60, "KDVORABS", "TZEV_ACfg_Verk_KundeVorAbschluss", false},
    {61, "BONAUTDR", "TZEV_ACfg_Verk_BonDruckAutomatisch", true},
    {62, "RGBESTAE", "TZEV_ACfg_Verk_RueckgeldBestaetigen", false},
    {63, "PRAEGRND", "TZEV_ACfg_Verk_PreisaenderungMitGrund", false},
}};

// The data class of the I-th entry of CZEV_BoolParms.
template <size_t I>
class TZEV_ACfg_BoolParm final : public TZEV_BooleanParmConfigBase {
public:
    static constexpr const char* KlassenName = CZEV_BoolParms[I].KlassenName;
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    explicit TZEV_ACfg_BoolParm(TZEV_ACfgType_Erw typ)
        : TZEV_BooleanParmConfigBase(ACfgDataClass<TZEV_ACfg_BoolParm>(), typ) {
        Wert = CZEV_BoolParms[I].Vorgabe;
    }
    QString ParmKennung() const override { return QString::fromLatin1(CZEV_BoolParms[I].Kennung); }
};

// Registers the data class of every entry of CZEV_BoolParms for its type.
void TZEV_BoolParms_Registrieren();
