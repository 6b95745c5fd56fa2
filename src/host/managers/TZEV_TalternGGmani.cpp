#include "TZEV_TalternGGmani.h"

#include "host/records/TAAGGFile.h"
#include "host/records/Tggtyfile.h"

QList<TZEV_GGTYDaten> TZEV_TalternGGmani::GGTYList_Get() const {
    QList<TZEV_GGTYDaten> liste;
    Tggtyfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) liste.append({f.Typ.GetWert(), f.Bezeichnung.GetWert()});
    f.Close();
    return liste;
}

bool TZEV_TalternGGmani::GGTYVorhanden(const QString& typ) const {
    for (const TZEV_GGTYDaten& d : GGTYList_Get())
        if (d.Typ == typ) return true;
    return false;
}

bool TZEV_TalternGGmani::GGInRegeln(const QString& gg) const {
    // The rules are few; their key begins with the purpose, so both roles are read through.
    TAAGGFile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next())
        if (f.Gg.GetWert() == gg || f.GgVerwenden.GetWert() == gg) return true;
    return false;
}

void TZEV_TalternGGmani::AAGGLoeschen4GGZLoeschen(const QString& zuordGG, const QString& mainGG) const {
    TAAGGFile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.ExtendedFilterClear();
    f.Gg.SetFilter(zuordGG);
    f.GgVerwenden.SetFilter(mainGG);
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) f.Write(wrdonDelete);
}
