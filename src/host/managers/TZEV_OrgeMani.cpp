/*
 * Reads and creates records in two tables: organisational units in Torgefile and products or
 * projects in Tprodfile, each turned into an entry by a small converter from the record buffer.
 * Lists walk a filtered index, and lookups read one record by id; both lookups return false
 * without opening the file when the id is null or empty. Creation opens a posting, builds the new
 * id from the computer's id and the posting's protocol id, inserts the record and ends the
 * posting.
 */
#include "TZEV_OrgeMani.h"

#include "host/QLNBuchung.h"
#include "host/TQLNProgramm.h"
#include "host/records/Torgefile.h"
#include "host/records/Tprodfile.h"

namespace {
TOrgeEintrag Orge(const Torgefile& f) {
    return {f.OrgeId.GetWert(), f.Besitzer.GetWert(), f.Name.GetWert(), f.Geschaeftsbereich.GetWert()};
}
TProdEintrag Prod(const Tprodfile& f) {
    return {f.ProdId.GetWert(), f.Art.GetWert(), f.Mandant.GetWert(), f.Kurzname.GetWert(), f.Name.GetWert()};
}
}  // namespace

QList<TOrgeEintrag> TZEV_OrgeMani::Liste(const TIntPair& besitzer, bool nurBereiche) {
    QList<TOrgeEintrag> out;
    Torgefile f;
    f.Open(0, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexBesitzer);
    f.Besitzer.SetFilter(besitzer);
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode())
        if (!nurBereiche || f.Geschaeftsbereich.GetWert()) out << Orge(f);
    f.Close();
    return out;
}

bool TZEV_OrgeMani::Suche(const TIntPair& id, TOrgeEintrag& eintrag) {
    // A null id is answered without opening the file. eintrag is written only when the record is
    // found, so it keeps its old value otherwise.
    if (id.IsNull()) return false;
    Torgefile f;
    f.Open(0, -1);
    f.ClearBuffer();
    f.OrgeId.SetKeyWert(id);
    const bool ok = f.Get_eq();
    if (ok) eintrag = Orge(f);
    f.Close();
    return ok;
}

TIntPair TZEV_OrgeMani::Anlegen(const TIntPair& besitzer, const QString& name, bool geschaeftsbereich) {
    QLNBuchung b(3, QStringLiteral("TZEV_OrgeMani.Anlegen"));
    // The second half of the id is the protocol id of the posting opened just above, narrowed to
    // qint32.
    const TIntPair id{TQLNProgramm::GetRId(), qint32(b.ProtokollId())};
    Torgefile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.OrgeId.SetWert(id);
    f.Besitzer.SetWert(besitzer);
    f.Name.SetWert(name);
    f.Geschaeftsbereich.SetWert(geschaeftsbereich);
    f.Write(wrdonInsert);
    b.Ende(QStringLiteral("TZEV_OrgeMani.Anlegen"));
    return id;
}

QList<TProdEintrag> TZEV_OrgeMani::ProdListe(const QString& art, const TIntPair& mandant) {
    QList<TProdEintrag> out;
    Tprodfile f;
    f.Open(0, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexMandant);
    // The list is filtered by kind and client together, and IndexMandant sets its order.
    f.Art.SetFilter(art);
    f.Mandant.SetFilter(mandant);
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) out << Prod(f);
    f.Close();
    return out;
}

bool TZEV_OrgeMani::ProdSuche(const TIntTrio& id, TProdEintrag& eintrag) {
    if (id.IsEmpty()) return false;
    Tprodfile f;
    f.Open(0, -1);
    f.ClearBuffer();
    f.ProdId.SetKeyWert(id);
    const bool ok = f.Get_eq();
    if (ok) eintrag = Prod(f);
    f.Close();
    return ok;
}

TIntTrio TZEV_OrgeMani::ProdAnlegen(const QString& art, const TIntPair& mandant, const QString& kurzname,
                                    const QString& name) {
    QLNBuchung b(3, QStringLiteral("TZEV_OrgeMani.ProdAnlegen"));
    // The id follows the same scheme as in Anlegen, with a third part fixed at 0.
    const TIntTrio id{TQLNProgramm::GetRId(), qint32(b.ProtokollId()), 0};
    Tprodfile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.ProdId.SetWert(id);
    f.Art.SetWert(art);
    f.Mandant.SetWert(mandant);
    f.Kurzname.SetWert(kurzname);
    f.Name.SetWert(name);
    f.Write(wrdonInsert);
    b.Ende(QStringLiteral("TZEV_OrgeMani.ProdAnlegen"));
    return id;
}
