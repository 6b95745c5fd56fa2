/*
 * Reads every Tlarfile record along the primary index, from first to last, into number, trimmed
 * designation and active flag.
 */
#include "TZEV_LarMani_Simple.h"

#include "host/records/Tlarfile.h"

QList<TLeistungsart> TZEV_LarMani_Simple::GetAllLeistungsarten() {
    QList<TLeistungsart> liste;
    Tlarfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next())
        liste.append({f.Nummer.GetWert(), f.Bezeichnung.GetWert().trimmed(), f.Aktiv.GetWert()});
    f.Close();
    return liste;
}
