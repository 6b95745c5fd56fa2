/*
 * Reads every customer-number type once on construction, keeps its id, trimmed name and main type,
 * and sorts the list by name. Lookups are linear searches over that sorted list, and the main-type
 * texts come from a fixed table.
 */
#include "TZEV_KundenNummernTypen_Getter.h"

#include "host/records/Tknrtypfile.h"

#include <algorithm>
#include <array>

TZEV_KundenNummernTypen_Getter::TZEV_KundenNummernTypen_Getter() {
    Tknrtypfile f;
    f.OpenNew(-1);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next())
        FTypen.append({f.Id.GetWert(), f.Name.GetWert().trimmed(), f.Haupttyp.GetWert()});
    f.Close();
    // stable_sort keeps the file order of types with equal names, which decides which one counts
    // as first for a main type.
    std::stable_sort(FTypen.begin(), FTypen.end(),
                     [](const Typ& a, const Typ& b) { return QString::localeAwareCompare(a.Name, b.Name) < 0; });
}

QString TZEV_KundenNummernTypen_Getter::Bezeichnung(const TIntPair& id) const {
    for (const Typ& t : FTypen)
        if (t.Id == id) return t.Name;
    return {};
}

TIntPair TZEV_KundenNummernTypen_Getter::GetKundennummernTypID_4_MainType(int haupttyp) const {
    for (const Typ& t : FTypen)
        if (t.Haupttyp == haupttyp) return t.Id;
    return {};
}

QString TZEV_KundenNummernTypen_Getter::GetBezeichnung_4_KNrMainType(int haupttyp) {
    static const std::array<const char*, CHaupttypen> texte{
        "Kundennummer", "Kundenkarte", "Bonuskarte", "Mitarbeiterausweis", "CRM-Kundenkarte",
        "Kundenkonto im Online-Shop"};
    // Outside 1 to 6 the result is empty. Main type 3 gives texte[2], "Bonuskarte".
    if (haupttyp < 1 || haupttyp > CHaupttypen) return {};
    return QString::fromUtf8(texte[size_t(haupttyp - 1)]);
}
