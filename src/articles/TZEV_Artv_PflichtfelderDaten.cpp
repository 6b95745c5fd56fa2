/*
 * Holds the data behind the mandatory-field window. Aufbauen lays the posting transactions of both
 * categories into one list and collects their fields. FeldWaehlen turns one field into grid rows
 * and loads that field's setting into the current configuration. Umschalten and the two reset
 * methods then edit that configuration and write it back to FSettings. A field must be selected
 * with FeldWaehlen first, because Umschalten and FeldAufStandard do nothing while FAktFeld is 0.
 */
#include "TZEV_Artv_PflichtfelderDaten.h"

void TZEV_Artv_PflichtfelderDaten::Aufbauen(const QList<TQLN_BuchGV_Info>& dwsp, const QList<TQLN_BuchGV_Info>& stamm) {
    FBuchGVs.clear();
    FAlleFelder.clear();
    FKatZuordnung = {{{-1, -1}, {-1, -1}, {-1, -1}}};
    const auto anhaengen = [&](int kategorie, const QList<TQLN_BuchGV_Info>& gvs) {
        if (gvs.isEmpty()) return;
        // Positions are counted across both lists. For example, three category-2 transactions give
        // (0, 2), and two category-1 transactions appended after them give (3, 4).
        FKatZuordnung[size_t(kategorie)] = {int(FBuchGVs.size()), int(FBuchGVs.size() + gvs.size() - 1)};
        for (const auto& gv : gvs) {
            FBuchGVs << gv;
            for (const auto& f : gv.Felder)
                if (!FAlleFelder.contains(f.FKId)) FAlleFelder << f.FKId;
        }
    };
    anhaengen(2, dwsp);
    anhaengen(1, stamm);
    FAktConfig.Clear();
    FAktFeld = 0;
}

int TZEV_Artv_PflichtfelderDaten::KategorieVon(int position) const {
    for (int k = 0; k < 3; ++k)
        if (position >= FKatZuordnung[size_t(k)].first && position <= FKatZuordnung[size_t(k)].second) return k;
    // A position outside every range falls to category 0.
    return 0;
}

QList<int> TZEV_Artv_PflichtfelderDaten::ListenFelder() const {
    QList<int> r = FAlleFelder;
    r.removeAll(CVerborgenesFeld);
    return r;
}

QList<TZEV_Artv_PflichtGVZeile> TZEV_Artv_PflichtfelderDaten::FeldWaehlen(int fkid) {
    // A new field starts from its stored setting or from nothing: the list of
    // the field selected before never carries over.
    FAktFeld = fkid;
    // A field with no stored setting gets a default-constructed one, which is why FKId is set
    // explicitly on the next line.
    FAktConfig = FSettings.value(TQLN_FeldKatalog_Id(fkid));
    FAktConfig.FKId = TQLN_FeldKatalog_Id(fkid);
    QList<TZEV_Artv_PflichtGVZeile> zeilen;
    for (int i = 0; i < FBuchGVs.size(); ++i) {
        const auto* f = FBuchGVs[i].Feld(fkid);
        if (!f) continue;
        TZEV_Artv_PflichtGVZeile z{FBuchGVs[i].Name, 0, FBuchGVs[i].Id};
        // An always-mandatory transaction shows 2 even when the user's list also names it.
        if (f->Pflichtart == TQLN_BuchGV_Feld::CImmerPflicht) z.Zustand = 2;
        else if (FAktConfig.GVIds.contains(z.GVId)) z.Zustand = 1;
        FAktConfig.Kategorie = quint8(KategorieVon(i));  // the last transaction posting the field decides
        zeilen << z;
    }
    return zeilen;
}

bool TZEV_Artv_PflichtfelderDaten::Umschalten(TZEV_Artv_PflichtGVZeile& zeile) {
    // With no field selected, or on a fixed row, nothing changes and nothing is stored.
    if (FAktFeld == 0 || zeile.Zustand == 2) return false;
    if (zeile.Zustand == 0) {
        zeile.Zustand = 1;
        if (!FAktConfig.GVIds.contains(zeile.GVId)) FAktConfig.GVIds << zeile.GVId;
    } else {
        zeile.Zustand = 0;
        FAktConfig.GVIds.removeAll(zeile.GVId);
    }
    // Each toggle is stored at once, so FSettings keeps in step with the grid.
    FSettings.insert(FAktConfig.FKId, FAktConfig);
    return true;
}

void TZEV_Artv_PflichtfelderDaten::AlleAufStandard() {
    FSettings.clear();
    // The current setting is emptied too, so a later toggle cannot write the old list back.
    FAktConfig.GVIds.clear();
}

void TZEV_Artv_PflichtfelderDaten::FeldAufStandard() {
    if (FAktFeld == 0) return;
    FAktConfig.GVIds.clear();
    FSettings.insert(FAktConfig.FKId, FAktConfig);
}
