/*
 * Builds the list of processing methods whose designation contains the filter text, ignoring case,
 * by walking Tbavffile in designation order; an empty filter matches every record.
 */
#include "TZEV_WerkstattMani.h"

#include "host/records/Tmmfile.h"

void TZEV_WerkstattMani::VerfahrenHolen(const TZEV_BearbVerf_Filter& filter, TZEV_VerfahrenList& liste) const {
    liste.clear();
    Tbavffile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexBezeichnung);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) {
        const QString bez = f.Bezeichnung.GetWert();
        if (bez.contains(filter.BezeichnungEnthaelt, Qt::CaseInsensitive)) liste << TZEV_BearbVerfahren{f.VerfahrenId.GetWert(), bez};
    }
    f.Close();
}
