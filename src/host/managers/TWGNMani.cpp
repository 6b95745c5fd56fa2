/*
 * Reads goods-group systems, goods groups and main groups. Each function opens its own file, reads
 * through the primary index and closes the file again. Every text it returns is trimmed.
 */
#include "TWGNMani.h"

#include "host/records/Thgfile.h"
#include "host/records/Twgnfile.h"
#include "host/records/Twgsfile.h"

QString TWGNMani::GetPrimWGSKennung() {
    Twgsfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    QString kennung;
    // The loop stops at the first record whose PrimAlt is "P", ignoring case and blanks. When
    // several are marked, the first in index order wins.
    for (bool ok = f.Get_first(); ok && kennung.isEmpty(); ok = f.Get_next())
        if (f.PrimAlt.GetWert().trimmed().compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)
            kennung = f.Kennung.GetWert().trimmed();
    f.Close();
    return kennung;
}

QString TWGNMani::GetWGSHierarchie(const QString& wgs) {
    Twgsfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung.SetWert(wgs.trimmed());
    // An unknown system gives empty text, with no error.
    const QString text = f.Get_eq() ? f.Hierarchie.GetWert().trimmed() : QString();
    f.Close();
    return text;
}

QString TWGNMani::Get_GWNText(const QString& wgs, const QString& wgn) {
    Twgnfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    // Both key parts are set trimmed to match the stored keys.
    f.Wgs.SetWert(wgs.trimmed());
    f.Wgn.SetWert(wgn.trimmed());
    const QString text = f.Get_eq() ? f.Bezeichnung.GetWert().trimmed() : QString();
    f.Close();
    return text;
}

QString TWGNMani::GetHG_Text(const QString& hg) {
    Thgfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Hg.SetWert(hg.trimmed());
    const QString text = f.Get_eq() ? f.Bezeichnung.GetWert().trimmed() : QString();
    f.Close();
    return text;
}

QList<QPair<QString, QString>> TWGNMani::GetHGKennungUndBezeichnung() {
    QList<QPair<QString, QString>> liste;
    Thgfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    // A full scan, so the list follows primary index order.
    for (bool ok = f.Get_first(); ok; ok = f.Get_next())
        liste.append({f.Hg.GetWert().trimmed(), f.Bezeichnung.GetWert().trimmed()});
    f.Close();
    return liste;
}

QList<TWGNEintrag> TWGNMani::Warengruppen(const QString& wgs, int stellen) {
    QList<TWGNEintrag> liste;
    const QString system = wgs.trimmed();
    Twgnfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Wgs.SetWert(system);
    // The index is (system, number): read from the system's first group until the system changes.
    for (bool ok = f.Get_ge(); ok && f.Wgs.GetWert().trimmed() == system; ok = f.Get_next()) {
        const QString wgn = f.Wgn.GetWert().trimmed();
        // With stellen 3, "123" is kept and "12" is skipped; with stellen 0 every group is kept.
        if (stellen > 0 && wgn.size() != stellen) continue;
        liste.append({wgn, f.Bezeichnung.GetWert().trimmed(), f.Hg.GetWert().trimmed()});
    }
    f.Close();
    return liste;
}
