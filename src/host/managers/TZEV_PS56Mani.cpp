/*
 * Reads the collective-article table by its primary key, which starts with system and goods group.
 * One function collects the distinct groups of a system; the other asks whether a given group has
 * any record.
 */
#include "TZEV_PS56Mani.h"

#include "host/records/Tps56file.h"

QStringList TZEV_PS56Mani::Warengruppen_MitZugeordnetenPS56Artikeln(const QString& wgs) {
    const QString system = wgs.trimmed();
    QStringList gruppen;
    Tps56file f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Wgs.SetWert(system);
    // The key starts with system and group, so one walk gives each group once, in order.
    for (bool ok = f.Get_ge(); ok && f.Wgs.GetWert().trimmed() == system; ok = f.Get_next()) {
        const QString wgn = f.Wgn.GetWert().trimmed();
        if (gruppen.isEmpty() || gruppen.last() != wgn) gruppen << wgn;
    }
    f.Close();
    return gruppen;
}

bool TZEV_PS56Mani::HatPS56Artikel(const QString& wgs, const QString& wgn) {
    Tps56file f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Wgs.SetWert(wgs.trimmed());
    f.Wgn.SetWert(wgn.trimmed());
    // Get_ge lands on the first key at or after system and group. The record counts only if both
    // parts match after trimming, so landing on a later group gives false.
    const bool vorhanden = f.Get_ge() && f.Wgs.GetWert().trimmed() == wgs.trimmed() && f.Wgn.GetWert().trimmed() == wgn.trimmed();
    f.Close();
    return vorhanden;
}
