#pragma once
// Types 169 to 172 (one planner view each) and group 168 (every view at once):
// the texts of planner entries, one row per view. Font sizes and the part-day
// time span are chosen from lists; the yes/no columns toggle on a click.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Zewi_Pep.h"
#include "host/ui/TVTQLNVRList.h"

class QLabel;

class TZEV_ACfg_Zewi_EditFrame_TextPlannerItems : public QWidget {
    Q_OBJECT
public:
    enum {
        CSpalteAnsicht,
        CSpalteTeilSchrift,
        CSpalteTeilZeitraum,
        CSpalteTeilTaetigkeit,
        CSpalteGanzSchrift,
        CSpalteGanzTaetigkeit,
        CSpalteGanzMitarbeiter
    };
    static constexpr int CStandardSchrift = 8;  // for a size cell that holds no number

    TVTQLNVRList* vtTextPlanneritems;
    QLabel* lblErklaerung;

    // "6" to "14", the sizes the size columns offer.
    static QStringList Schriftgroessen();
    // The values of a row; false when the grid has no row for the view.
    bool ZeileLesen(int ansicht, TZEV_Zewi_Pep_TextPlannerItems& items) const;
    QSize sizeHint() const override { return {900, 300}; }

protected:
    explicit TZEV_ACfg_Zewi_EditFrame_TextPlannerItems(QWidget* owner);
    void ZeilenLeeren();
    void ZeileAnfuegen(int ansicht, const TZEV_Zewi_Pep_TextPlannerItems& items);
    void ZeilenZeigen();  // after adding: show the rows and fit the columns
};

class TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Single : public TZEV_ACfg_Zewi_EditFrame_TextPlannerItems,
                                                         public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Single(QWidget* owner)
        : TZEV_ACfg_Zewi_EditFrame_TextPlannerItems(owner) {}
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;
};

class TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Multi : public TZEV_ACfg_Zewi_EditFrame_TextPlannerItems,
                                                        public IZEV_MultKonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Multi(QWidget* owner)
        : TZEV_ACfg_Zewi_EditFrame_TextPlannerItems(owner) {}
    void Konfigs_2_Frame(TZEV_ACfgDataListe& konfigs) override;
    // Every view's row must be there: all are checked before any object is written.
    bool Frame_2_Konfigs(TZEV_ACfgDataListe& konfigs) override;
};
