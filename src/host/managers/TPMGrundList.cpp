/*
 * Reads the price-reduction reasons once and keeps them as a list sorted by caption; lookups by
 * number scan that list linearly.
 */
#include "TPMGrundList.h"

#include "host/records/Tgmerfile.h"

#include <algorithm>

TPMGrundList::TPMGrundList() {
    Tgmerfile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.Typ.SetKeyWert(QStringLiteral("P"));
    // Starts at the first key of type "P" and stops at the first record of another type, so it
    // relies on the file being ordered by type.
    for (bool ok = f.Get_ge(); ok && f.Typ.GetWert() == QLatin1String("P"); ok = f.Get_next()) {
        // A reason posted on several computers counts once.
        if (IndexOf(f.Lnr.GetWert()) < 0) FGruende.append({f.Lnr.GetWert(), f.Bezeichnung.GetWert().trimmed()});
    }
    f.Close();
    // Sorted by the locale's collation; the sort is stable, so equal captions keep their read
    // order.
    std::stable_sort(FGruende.begin(), FGruende.end(), [](const Grund& a, const Grund& b) {
        return QString::localeAwareCompare(a.Bezeichnung, b.Bezeichnung) < 0;
    });
}

void TPMGrundList::CopyTo(QStringList& captions, QList<int>& nummern) const {
    captions.clear();
    nummern.clear();
    for (const Grund& g : FGruende) {
        captions << g.Bezeichnung;
        nummern << g.Nummer;
    }
}

int TPMGrundList::IndexOf(int nummer) const {
    for (int i = 0; i < FGruende.size(); ++i)
        if (FGruende[i].Nummer == nummer) return i;
    return -1;
}

QString TPMGrundList::Bezeichnung_4_ReduGrundNr(int nummer) const {
    const int i = IndexOf(nummer);
    return i < 0 ? QString() : FGruende[i].Bezeichnung;
}
