#pragma once
// What the mandatory-field window works on, without widgets: the posting
// transactions of both classes with the range of each category, the fields
// they post, the settings being edited and the setting of the selected field.

#include "host/managers/TQLN_ArtBuchSegCtrl.h"
#include "host/managers/TZEV_Artv_Pflichtfelder_LoadSave.h"

#include <QList>
#include <array>

// One row of the transaction grid.
struct TZEV_Artv_PflichtGVZeile {
    QString Name;
    int Zustand = 0;  // 0 not mandatory, 1 made mandatory by the user, 2 always mandatory
    int GVId = 0;
};

class TZEV_Artv_PflichtfelderDaten {
public:
    static constexpr int CVerborgenesFeld = 10884;  // posted by every transaction for itself, never offered

    // The transactions of category 2, then of category 1, as the controllers deliver them.
    void Aufbauen(const QList<TQLN_BuchGV_Info>& dwsp, const QList<TQLN_BuchGV_Info>& stamm);

    const QList<TQLN_BuchGV_Info>& BuchGVs() const { return FBuchGVs; }
    // First and last position of each category's transactions in BuchGVs(); (-1, -1) without any.
    QPair<int, int> KatZuordnung(int kategorie) const { return FKatZuordnung[size_t(kategorie)]; }
    int KategorieVon(int position) const;
    // Every field the transactions post, in order of first appearance.
    const QList<int>& AlleFelder() const { return FAlleFelder; }
    // The fields the user may configure: all but the hidden one.
    QList<int> ListenFelder() const;

    TZEV_Artv_Pflichtfeld_Settings& Settings() { return FSettings; }
    const TZEV_Artv_Pflichtfeld_Config& AktConfig() const { return FAktConfig; }
    int AktFeld() const { return FAktFeld; }

    // Selecting a field: the rows of the transactions posting it. The current
    // setting starts anew for the field (the stored one, or an empty one).
    QList<TZEV_Artv_PflichtGVZeile> FeldWaehlen(int fkid);
    // A click on the mandatory cell: 0 <-> 1, 2 stays. True when it changed.
    bool Umschalten(TZEV_Artv_PflichtGVZeile& zeile);
    void AlleAufStandard();
    void FeldAufStandard();

private:
    QList<TQLN_BuchGV_Info> FBuchGVs;
    std::array<QPair<int, int>, 3> FKatZuordnung{{{-1, -1}, {-1, -1}, {-1, -1}}};
    QList<int> FAlleFelder;
    TZEV_Artv_Pflichtfeld_Settings FSettings;
    TZEV_Artv_Pflichtfeld_Config FAktConfig;
    int FAktFeld = 0;
};
