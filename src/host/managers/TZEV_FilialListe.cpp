/*
 * Loads the clients and every branch into memory and answers lookups by branch or client number by
 * a linear search over those lists. Laden must run before any lookup, and a second Laden replaces
 * the branch list.
 */
#include "TZEV_FilialListe.h"

#include "host/records/Tmandfile.h"

// Clients load first because a branch with an empty country takes its client's country through
// Mandant.
void TZEV_FilialListe::Laden() {
    FMandanten.Laden();
    FFilialen.clear();
    Tfilfile fil;
    fil.Open(254, -1);
    fil.ClearBuffer();
    fil.SetIndex(fil.IndexPrimaer);
    for (bool ok = fil.Get_first(); ok; ok = fil.Get_next()) {
        QString land = fil.Land.GetWert().trimmed();
        if (land.isEmpty())
            if (const TMandantEintrag* m = Mandant(fil.Mandant.GetWert())) land = m->Land;
        FFilialen.append({fil.Filiale.GetWert(), fil.Name.GetWert(), fil.Mandant.GetWert(), fil.Ort.GetWert(), land});
    }
    fil.Close();
}

// The pointer points into the loaded list, so it is only valid until the next Laden clears that
// list.
const TFilialEintrag* TZEV_FilialListe::Filiale(int nummer) const {
    for (const TFilialEintrag& f : FFilialen)
        if (f.Nummer == nummer) return &f;
    return nullptr;
}

const TMandantEintrag* TZEV_FilialListe::Mandant(int nummer) const {
    for (const TMandantEintrag& m : Mandanten())
        if (m.Nummer == nummer) return &m;
    return nullptr;
}

QList<int> TZEV_FilialListe::FilialenVonMandant(int mandant) const {
    QList<int> out;
    for (const TFilialEintrag& f : FFilialen)
        if (f.Mandant == mandant) out.append(f.Nummer);
    return out;
}

QString TZEV_FilialListe::FilialText(int nummer) const {
    const TFilialEintrag* f = Filiale(nummer);
    // For branch 2 named "Filiale Karlsruhe" this gives "2 - Filiale Karlsruhe".
    return f ? QStringLiteral("%1 - %2").arg(nummer).arg(f->Name) : QString::number(nummer);
}
