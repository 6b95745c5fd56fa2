#pragma once
// The host's workshop manager as the workshop configurators use it: the
// processing methods (Tbavffile), filtered by a part of their designation.

#include "common/TIntPair.h"

#include <QList>
#include <QString>

struct TZEV_BearbVerfahren {
    TIntTrio Id;
    QString Bezeichnung;
};
using TZEV_VerfahrenList = QList<TZEV_BearbVerfahren>;

struct TZEV_BearbVerf_Filter {
    QString BezeichnungEnthaelt;  // empty: every method
    static TZEV_BearbVerf_Filter EmptyGet() { return {}; }
};

class TZEV_WerkstattMani {
public:
    // Replaces the list's contents by the matching methods, by designation.
    void VerfahrenHolen(const TZEV_BearbVerf_Filter& filter, TZEV_VerfahrenList& liste) const;
};
