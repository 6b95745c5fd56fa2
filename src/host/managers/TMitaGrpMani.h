#pragma once
// The host's employee groups: list, create, rename, delete. Each operation is
// one posting and returns its success; a refusal (empty or duplicate name,
// a group employees still belong to) is told by Pruefe / LoeschenPruefen
// before, and logged when it happens anyway.

#include "common/TIntPair.h"

#include <QList>
#include <QString>

struct TMitaGrpRecord {
    TIntTrio Id;  // all zero for a new group
    QString Name;
    static TMitaGrpRecord LeererRecord() { return {}; }
};

class TMitaGrpMani {
public:
    static constexpr int CNameLaenge = 30;
    bool holeAlleMitarbeitergruppen(QList<TMitaGrpRecord>& liste);  // by name
    bool bucheNeueMitarbeitergruppe(TMitaGrpRecord& record);        // sets the new id
    bool bucheVorhandeneMitarbeitergruppe(const TMitaGrpRecord& record);
    bool loescheMitarbeitergruppe(const TMitaGrpRecord& record);

    // Refusal of the name for the group (case ignored against the others); empty when fine.
    static QString Pruefe(const TMitaGrpRecord& record);
    static QString LoeschenPruefen(const TMitaGrpRecord& record);
};
