/*
 * Declares the planner view enum and its label helpers, the value struct for planner entry texts,
 * a shared data class that stores and reads that struct, and a template that makes one final class
 * per view. Each template class takes its class name and its Ansicht() from the template argument.
 * The holiday class keeps a two-bit mask and clamps it on both set and read. All these classes are
 * valid once (Einmal) and for all computer types.
 */
#pragma once
// Settings of the staff-deployment planner: the texts of planner entries per
// view (169 day, 170 week, 171 month, 172 year; edited together in group
// 168) and where holidays are shown (174). One object for the installation.

#include "TZEV_ACfgData_Base.h"

// The planner's views (host table of planning views).
enum TZEV_Zewi_Pep_Ansicht : int { pepAnsichtTag = 1, pepAnsichtWoche = 2, pepAnsichtMonat = 3, pepAnsichtJahr = 4 };
QString CZEV_Zewi_Pep_Ansicht_2_Bezeichnung(int ansicht);  // empty for an unknown view

// What part-day entries show besides the text, by index 0 to 2.
constexpr int CZEV_Zewi_Pep_TextTeiltaegigeItems_Anzahl = 3;
QString CZEV_Zewi_Pep_TextTeiltaegigeItems_2_Bezeichnung(int index);  // empty outside 0 to 2
// The order of the names is the order of the indices that TeiltaegigTageszeitraum stores.
QStringList CZEV_Zewi_Pep_TextTeiltaegigeItems_Bezeichnungen();

struct TZEV_Zewi_Pep_TextPlannerItems {
    int TeiltaegigSchriftgroesse = 8;
    // This is an index into the names list; WerteLesen caps it at
    // CZEV_Zewi_Pep_TextTeiltaegigeItems_Anzahl - 1.
    quint8 TeiltaegigTageszeitraum = 0;  // 0 to 2
    bool TeiltaegigTaetigkeit = true;
    int GanztaegigSchriftgroesse = 8;
    bool GanztaegigTaetigkeit = true;
    bool GanztaegigMitarbeiter = false;
    bool operator==(const TZEV_Zewi_Pep_TextPlannerItems&) const = default;
};

class TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base : public TZEV_ACfgData_Base {
public:
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_Einmal; }
    static int RTypen() { return C_RTypen_Alle; }

    // Each concrete class returns its template argument, so code holding only the base can tell
    // which view an object serves.
    virtual int Ansicht() const = 0;
    TZEV_Zewi_Pep_TextPlannerItems& TextPlannerItems_Get() { return FItems; }
    const TZEV_Zewi_Pep_TextPlannerItems& TextPlannerItems_Get() const { return FItems; }
    QString WertText() const override;

protected:
    using TZEV_ACfgData_Base::TZEV_ACfgData_Base;
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;

private:
    TZEV_Zewi_Pep_TextPlannerItems FItems;
};

template <int A>
class TZEV_ACfg_Zewi_Pep_TextPlannerItems final : public TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base {
public:
    // The name is chosen at compile time. Any argument other than the Tag, Woche or Monat view
    // gets the Jahr name.
    static constexpr const char* KlassenName = A == pepAnsichtTag     ? "TZEV_ACfg_Zewi_Pep_TextPlannerItems_Tag"
                                               : A == pepAnsichtWoche ? "TZEV_ACfg_Zewi_Pep_TextPlannerItems_Woche"
                                               : A == pepAnsichtMonat ? "TZEV_ACfg_Zewi_Pep_TextPlannerItems_Monat"
                                                                      : "TZEV_ACfg_Zewi_Pep_TextPlannerItems_Jahr";
    // Static counterpart of Ansicht(), usable without an object.
    static int AnsichtDerKlasse() { return A; }
    explicit TZEV_ACfg_Zewi_Pep_TextPlannerItems(TZEV_ACfgType_Erw typ)
        : TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base(ACfgDataClass<TZEV_ACfg_Zewi_Pep_TextPlannerItems>(), typ) {}
    int Ansicht() const override { return A; }
};
using TZEV_ACfg_Zewi_Pep_TextPlannerItems_Tag = TZEV_ACfg_Zewi_Pep_TextPlannerItems<pepAnsichtTag>;
using TZEV_ACfg_Zewi_Pep_TextPlannerItems_Woche = TZEV_ACfg_Zewi_Pep_TextPlannerItems<pepAnsichtWoche>;
using TZEV_ACfg_Zewi_Pep_TextPlannerItems_Monat = TZEV_ACfg_Zewi_Pep_TextPlannerItems<pepAnsichtMonat>;
using TZEV_ACfg_Zewi_Pep_TextPlannerItems_Jahr = TZEV_ACfg_Zewi_Pep_TextPlannerItems<pepAnsichtJahr>;

// ---- 174 -----------------------------------------------------------------
enum TZEV_PEP_FeiertagsAnzeigeEnum : int { pepFeiertagExtraleiste = 1, pepFeiertagAlleZellen = 2 };  // bit values

class TZEV_ACfg_Zewi_Pep_FeiertagsAnzeige : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Zewi_Pep_FeiertagsAnzeige";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_Einmal; }
    static int RTypen() { return C_RTypen_Alle; }
    explicit TZEV_ACfg_Zewi_Pep_FeiertagsAnzeige(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Zewi_Pep_FeiertagsAnzeige>(), typ) {}

    int FeiertagsAnzeige_Get() const { return FAnzeige; }
    // Only the two defined bits are kept: 7 becomes 3.
    void FeiertagsAnzeige_Set(int bits) { FAnzeige = bits & 3; }
    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override { w.SetInt(QStringLiteral("Anzeige"), FAnzeige); }
    // Reading is bounded 0 to 3, matching the setter's mask.
    void WerteLesen(const TZEV_ACfgWerte& w, int) override { FAnzeige = int(w.GetInt(QStringLiteral("Anzeige"), FAnzeige, 0, 3)); }

private:
    // By default holidays are shown in the extra bar only.
    int FAnzeige = pepFeiertagExtraleiste;
};
