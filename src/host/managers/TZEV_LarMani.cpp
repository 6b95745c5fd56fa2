/*
 * Reads, checks, inserts, updates and deletes service-type records by number, and supplies the
 * next free number and the VAT short codes for input masks. Each call opens its own file.
 * Speichern validates its input before it touches the file.
 */
#include "TZEV_LarMani.h"

#include "host/Exception.h"
#include "host/records/Tlarfile.h"
#include "host/records/Tmwfile.h"

namespace {
bool Lies(Tlarfile& f, int nummer) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Nummer.SetKeyWert(nummer);
    return f.Get_eq();
}
}  // namespace

// When the number is not found, satz is left unchanged.
bool TZEV_LarMani::Lesen(int nummer, TLeistungsartSatz& satz) {
    Tlarfile f;
    f.Open(254, -1);
    const bool da = Lies(f, nummer);
    if (da)
        satz = {f.Nummer.GetWert(), f.Bezeichnung.GetWert().trimmed(), f.Aktiv.GetWert(), f.Preis.GetWert(),
                f.MwSt.GetWert().trimmed()};
    f.Close();
    return da;
}

// Checks in order: number in 1 to 99999, non-empty trimmed description, trimmed length at most
// CMaxBezeichnung, and price not negative. Only then is the file read.
void TZEV_LarMani::Speichern(const TLeistungsartSatz& satz, bool neu) {
    const QString bez = satz.Bezeichnung.trimmed();
    if (satz.Nummer < 1 || satz.Nummer > 99999)
        throw Exception(QStringLiteral("Die Nummer einer Leistungsart liegt zwischen 1 und 99999."));
    if (bez.isEmpty()) throw Exception(QStringLiteral("Bitte geben Sie eine Bezeichnung ein."));
    if (bez.size() > CMaxBezeichnung)
        throw Exception(QStringLiteral("Die Bezeichnung hat höchstens %1 Zeichen.").arg(CMaxBezeichnung));
    if (satz.Preis < 0) throw Exception(QStringLiteral("Der Preis darf nicht negativ sein."));
    Tlarfile f;
    f.OpenNew(-1);
    const bool da = Lies(f, satz.Nummer);
    if (neu && da) throw Exception(QStringLiteral("Die Leistungsart %1 gibt es bereits.").arg(satz.Nummer));
    if (!neu && !da) throw Exception(QStringLiteral("Die Leistungsart %1 gibt es nicht mehr.").arg(satz.Nummer));
    // An update writes over the buffer of the record just read; an insert starts from a cleared
    // one.
    if (neu) f.ClearBuffer();
    f.Nummer.SetWert(satz.Nummer);
    f.Bezeichnung.SetWert(bez);
    f.Aktiv.SetWert(satz.Aktiv);
    f.Preis.SetWert(satz.Preis);
    f.MwSt.SetWert(satz.MwSt.trimmed());
    f.Write(neu ? wrdonInsert : wrdonUpdate);
    f.Close();
}

void TZEV_LarMani::Loeschen(int nummer) {
    Tlarfile f;
    f.OpenNew(-1);
    if (!Lies(f, nummer)) throw Exception(QStringLiteral("Die Leistungsart %1 gibt es nicht.").arg(nummer));
    f.Write(wrdonDelete);
    f.Close();
}

int TZEV_LarMani::NaechsteNummer() {
    Tlarfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    // The number is the highest stored number plus 1, or 1 for an empty table. It is not reserved:
    // if another record takes it first, Speichern with neu refuses it as already existing.
    const int n = f.Get_last() ? f.Nummer.GetWert() + 1 : 1;
    f.Close();
    return n;
}

QStringList TZEV_LarMani::MwStKuerzel() {
    QStringList out;
    Tmwfile mw;
    mw.Open(254, -1);
    mw.ClearBuffer();
    mw.SetIndex(mw.IndexPrimaer);
    for (bool ok = mw.Get_first(); ok; ok = mw.Get_next())
        if (!out.contains(mw.KurzBez.GetWert().trimmed())) out << mw.KurzBez.GetWert().trimmed();
    out.sort();
    return out;
}
