/*
 * Loads the computer register into a list when the object is made and answers lookups on it. The
 * version check builds a fresh register on each call and, for each computer whose type is in the
 * set, reads the version record keyed by computer number and upper-cased program name.
 */
#include "TRVRTab.h"

#include "records/Trechnerfile.h"
#include "records/Tupdvfile.h"

TRVRTab::TRVRTab() { Laden(); }

void TRVRTab::Laden() {
    FUmfang.clear();
    Trechnerfile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next())
        // A stored type outside 0..7 stays as it is: it is in no computer-type set.
        FUmfang.append({f.Rnr.GetWert(), f.RTyp.GetWert(), f.Name.GetWert(), f.Filiale.GetWert(),
                        f.Mandant.GetWert()});
    f.Close();
}

const TRVRInfoUmfang* TRVRTab::GetRNrUmfang(int rnr) const {
    // Linear search that returns the first match; the pointer points into FUmfang and holds only
    // until Laden clears the list or the object is destroyed.
    for (const TRVRInfoUmfang& u : FUmfang)
        if (u.RNr == rnr) return &u;
    return nullptr;
}

QString TRVRTab::RechnerText(int rnr, const QString& name, TRTyp_Erw typ) {
    // The two-argument arg fills %2 and %3 in one pass, so a percent sign inside the name is not
    // taken as a marker.
    return QStringLiteral("%1 - %2 (%3)").arg(rnr).arg(name, RTypBezeichnung(typ));
}

QString TRVRTab::RTypBezeichnung(TRTyp_Erw typ) {
    switch (typ) {
        case 0: return QStringLiteral("Sonstiger Rechner");
        case 1: return QStringLiteral("Zentrale");
        case 2: return QStringLiteral("Filialserver");
        case 3: return QStringLiteral("Kasse");
        case 4: return QStringLiteral("Arbeitsplatz");
        case 5: return QStringLiteral("Mobiles Gerät");
        case 6: return QStringLiteral("Online-Shop-Server");
        case 7: return QStringLiteral("Service-Rechner");
        default: return QStringLiteral("Rechnertyp %1").arg(typ);
    }
}

bool TUpdVersionen::TestVersionInstalliert(const QString& programm, const QDate& datum, int rtypen) {
    const TRVRTab tab;
    Tupdvfile v;
    v.OpenNew(-1);
    // Starts true, so with no computer of the types the test passes; the loop stops at the first
    // computer that fails, and the strict date compare fails a version of exactly that date.
    bool ok = true;
    for (int i = 0; ok && i < tab.GetUmfangCount(); ++i) {
        const TRVRInfoUmfang& u = tab.GetUmfang(i);
        if (!TQLNProgramm::RTypInSet(u.RTyp, rtypen)) continue;
        v.ClearBuffer();
        v.SetIndex(v.IndexPrimaer);
        v.Rnr.SetKeyWert(u.RNr);
        v.Programm.SetKeyWert(programm.toUpper());
        ok = v.Get_eq() && v.Datum.GetDatum() > datum;
    }
    v.Close();
    return ok;
}
