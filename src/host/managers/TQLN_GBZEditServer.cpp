/*
 * Keeps business-area assignments in Tgbzfile and works out each one's validity from the date of
 * the unit's next record. Laden collects every kind and unit pair ever recorded for the client and
 * area. It keeps a unit only if its assignment valid on the date still names this client and area,
 * and the result goes into FGeladen. ListeFuellen turns FGeladen into grouped rows, looking names
 * up through Tgpfile, the product search or TZEV_OrgeMani, so it shows only what the last Laden
 * left. Pruefen is meant to pass before Buchen inserts a record inside a posting; Loeschen removes
 * a record by its id.
 */
#include "TQLN_GBZEditServer.h"

#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/managers/TZEV_OrgeMani.h"
#include "host/records/Tgbzfile.h"
#include "host/records/Tgpfile.h"
#include "host/records/Tprodfile.h"
#include "host/ui/TVRList.h"

#include <algorithm>

namespace {
// Copies one record out of the file buffer. Bis stays 0 here and is set only by GueltigeZuordnung.
TQLN_GBZEditServer::TZuordnung Satz(const Tgbzfile& f) {
    TQLN_GBZEditServer::TZuordnung z;
    z.Id = f.ZuordId.GetWert();
    z.Typ = f.Typ.GetWert();
    z.Mandant = f.Mandant.GetWert();
    z.Bereich = f.Bereich.GetWert();
    z.Einheit = f.Einheit.GetWert();
    z.Verknuepft = f.Verknuepft.GetWert();
    z.Ab = f.AbDatum.GetWert();
    return z;
}

// Dates of 0 or below give empty text, so an open-ended Bis of 0 shows as a blank cell.
QString DatumText(TDateTime t) { return t > 0 ? QLNDatum::ZuDatum(t).toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// Every refusal in Pruefen reports its reason through this notice.
void Hinweis(const QString& text) { TQLNInfo::ShowMeldung(mkHinweis, {text}, QStringLiteral("STANDARD"), 994); }

// Drops the trio's third number, so a unit can be matched against pair keys such as partner ids,
// org-unit ids, the area or an owner.
TIntPair Paar(const TIntTrio& t) { return {t.A, t.B}; }
}  // namespace

// The order matches the CSp constants 0 to 6; only the two id columns are hidden.
QList<TGBZSpalte> IQLN_GBZEditServer::Spalten() {
    return {{QStringLiteral("Name"), 300, true},       {QStringLiteral("Nummer"), 150, true},
            {QStringLiteral("Gültig ab"), 90, true},   {QStringLiteral("Gültig bis"), 90, true},
            {QStringLiteral("Zuordnung zu"), 100, true}, {QStringLiteral("Id1"), 60, false},
            {QStringLiteral("Id2"), 60, false}};
}

QString TQLN_GBZEditServer::TypText(int typ) {
    switch (typ) {
        case gbztKunde: return QStringLiteral("Kunden");
        case gbztMitarbeiter: return QStringLiteral("Mitarbeiter");
        case gbztProdukt: return QStringLiteral("Produkte");
        case gbztProjekt: return QStringLiteral("Projekte");
        case gbztOrgEinheit: return QStringLiteral("Organisationseinheiten");
    }
    // An unknown kind gives empty text.
    return {};
}

// Every call opens its own file, so callers that loop over units open it once per unit.
QList<TQLN_GBZEditServer::TZuordnung> TQLN_GBZEditServer::ZuordnungenDerEinheit(int typ, const TIntTrio& einheit) {
    QList<TZuordnung> out;
    Tgbzfile f;
    f.Open(0, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexEinheit);
    f.Typ.SetFilter(typ);
    f.Einheit.SetFilter(einheit);
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) out << Satz(f);
    f.Close();
    return out;  // by date
}

bool TQLN_GBZEditServer::GueltigeZuordnung(int typ, const TIntTrio& einheit, TDateTime datum, TZuordnung& z) {
    const QList<TZuordnung> alle = ZuordnungenDerEinheit(typ, einheit);
    // Walks backwards and takes the latest record starting on or before the date, relying on date
    // order. Example: records from 100, 200 and 300 with date 250: 300 is skipped, 200 is taken,
    // and Bis = 300 - 1 = 299. With date 50 no record qualifies and the result is false.
    for (int i = int(alle.size()) - 1; i >= 0; --i) {
        if (alle[i].Ab > datum) continue;
        z = alle[i];
        z.Bis = i + 1 < alle.size() ? alle[i + 1].Ab - 1 : 0;
        return true;
    }
    return false;
}

bool TQLN_GBZEditServer::Laden(const TIntPair& mandant, const TIntPair& bereich, TDateTime datum) {
    // Cleared first, so a load refused for a missing client or area leaves an empty list.
    FGeladen.clear();
    if (mandant.IsNull() || bereich.IsNull()) return false;
    // Every unit that was ever in the area; which of them is there on the date
    // decides the unit's whole history.
    QList<QPair<int, TIntTrio>> einheiten;
    Tgbzfile f;
    f.Open(0, -1);
    f.ClearBuffer();
    f.Mandant.SetFilter(mandant);
    f.Bereich.SetFilter(bereich);
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) {
        const QPair<int, TIntTrio> e{f.Typ.GetWert(), f.Einheit.GetWert()};
        // Duplicates are dropped while the first-seen order is kept.
        if (!einheiten.contains(e)) einheiten << e;
    }
    f.Close();
    for (const auto& [typ, einheit] : einheiten) {
        TZuordnung z;
        // Drops units that another area or client holds on the date. It also drops units whose
        // first assignment lies after the date.
        if (GueltigeZuordnung(typ, einheit, datum, z) && z.Bereich == bereich && z.Mandant == mandant) FGeladen << z;
    }
    return true;
}

bool TQLN_GBZEditServer::Einheit(int typ, const TIntPair& mandant, const TIntTrio& einheit, QString& name,
                                 QString& nummer) {
    switch (typ) {
        case gbztKunde:
        case gbztMitarbeiter: {
            Tgpfile gp;
            gp.Open(0, -1);
            gp.ClearBuffer();
            gp.GepId.SetKeyWert(Paar(einheit));
            // The partner must exist, belong to the client and have the kind that matches the
            // type. Name and number are filled from the buffer even when this fails.
            const bool ok = gp.Get_eq() && gp.Mandant.GetWert() == mandant &&
                            gp.Art.GetWert() == (typ == gbztKunde ? Tgpfile::CArtKunde : Tgpfile::CArtMitarbeiter);
            name = gp.Name.GetWert();
            nummer = QString::number(gp.Nummer.GetWert());
            gp.Close();
            return ok;
        }
        case gbztProdukt:
        case gbztProjekt: {
            TProdEintrag p;
            if (!TZEV_OrgeMani::ProdSuche(einheit, p) || p.Mandant != mandant ||
                p.Art != (typ == gbztProdukt ? Tprodfile::CArtProdukt : Tprodfile::CArtProjekt))
                return false;
            name = p.Name;
            nummer = p.Kurzname;
            return true;
        }
        case gbztOrgEinheit: {
            TOrgeEintrag o;
            // Only the owner is checked; nummer is left unchanged for org units.
            if (!TZEV_OrgeMani::Suche(Paar(einheit), o) || o.Besitzer != mandant) return false;
            name = o.Name;
            return true;
        }
    }
    // An unknown kind is never a unit of the client.
    return false;
}

void TQLN_GBZEditServer::ListeFuellen(TVRList& liste) const {
    liste.Clear();
    // One pass per kind, from customer to org unit in enum order. A kind without rows gets no
    // group row.
    for (int typ = gbztKunde; typ <= gbztOrgEinheit; ++typ) {
        QList<QList<QVariant>> zeilen;
        for (const TZuordnung& z : FGeladen) {
            if (z.Typ != typ) continue;
            QString name, nummer;
            // A unit that can no longer be found still gets a row, with a placeholder name.
            if (!Einheit(typ, z.Mandant, z.Einheit, name, nummer)) name = QStringLiteral("(nicht mehr vorhanden)");
            TOrgeEintrag verk;
            // Only customers show a linked org unit.
            const QString verknuepft = typ == gbztKunde && TZEV_OrgeMani::Suche(z.Verknuepft, verk) ? verk.Name : QString();
            zeilen.append({name, nummer, DatumText(z.Ab), DatumText(z.Bis), verknuepft, z.Id.A, z.Id.B});
        }
        if (zeilen.isEmpty()) continue;
        // The group row carries the kind text and zero ids. The group row and its children are
        // tagged with the kind.
        TVRRow& gruppe = liste.AddRow({TypText(typ), QString(), QString(), QString(), QString(), 0, 0});
        gruppe.Tag = typ;
        // Rows within a group are sorted by name in locale order.
        std::sort(zeilen.begin(), zeilen.end(),
                  [](const auto& a, const auto& b) { return a[0].toString().localeAwareCompare(b[0].toString()) < 0; });
        for (const auto& z : zeilen) gruppe.ChildList().AddRow(z).Tag = typ;
    }
}

bool TQLN_GBZEditServer::Pruefen(int typ, const TIntPair& mandant, const TIntPair& bereich, TDateTime abDatum,
                                 const TIntPair& verknuepft, const TIntTrio& einheit) {
    // Checks run in order, and the first failure shows its one notice and returns false.
    if (typ < gbztKunde || typ > gbztOrgEinheit) {
        Hinweis(QStringLiteral("Unbekannte Art der Zuordnung (%1).").arg(typ));
        return false;
    }
    if (mandant.IsNull()) {
        Hinweis(QStringLiteral("Bitte wählen Sie zunächst eine Firma aus."));
        return false;
    }
    TOrgeEintrag b;
    // The area must be an org entry flagged as a business area and owned by the client.
    if (!TZEV_OrgeMani::Suche(bereich, b) || !b.Geschaeftsbereich || b.Besitzer != mandant) {
        Hinweis(QStringLiteral("Bitte wählen Sie einen Geschäftsbereich der Firma aus."));
        return false;
    }
    QString name, nummer;
    if (!Einheit(typ, mandant, einheit, name, nummer)) {
        Hinweis(QStringLiteral("Die gewählte Einheit gehört nicht zu dieser Firma."));
        return false;
    }
    // An org unit is compared with the area by the unit's first two numbers.
    if (typ == gbztOrgEinheit && Paar(einheit) == bereich) {
        Hinweis(QStringLiteral("Ein Geschäftsbereich kann nicht sich selbst zugeordnet werden."));
        return false;
    }
    if (typ == gbztKunde && !verknuepft.IsNull()) {
        TOrgeEintrag o;
        // A linked org unit must be owned by this customer.
        if (!TZEV_OrgeMani::Suche(verknuepft, o) || o.Besitzer != Paar(einheit)) {
            Hinweis(QStringLiteral("Die Organisationseinheit gehört nicht zu diesem Kunden."));
            return false;
        }
    }
    if (abDatum < 1) {
        Hinweis(QStringLiteral("Bitte geben Sie ein AB-Datum für die Zuordnung ein."));
        return false;
    }
    for (const TZuordnung& z : ZuordnungenDerEinheit(typ, einheit)) {
        // Dates are compared with their fractional parts cut off, the same way Buchen stores them.
        if (qint64(z.Ab) == qint64(abDatum)) {
            Hinweis(QStringLiteral("%1 ist ab dem %2 bereits zugeordnet. Löschen Sie zuerst diese Zuordnung.")
                        .arg(name, DatumText(z.Ab)));
            return false;
        }
    }
    TZuordnung gueltig;
    // The assignment valid on the new date already has this area and link, so the new one would
    // change nothing.
    if (GueltigeZuordnung(typ, einheit, abDatum, gueltig) && gueltig.Bereich == bereich &&
        gueltig.Verknuepft == verknuepft) {
        Hinweis(QStringLiteral("%1 ist diesem Geschäftsbereich seit dem %2 bereits zugeordnet.")
                    .arg(name, DatumText(gueltig.Ab)));
        return false;
    }
    return true;
}

void TQLN_GBZEditServer::Buchen(int typ, const TIntPair& mandant, const TIntPair& bereich, TDateTime abDatum,
                                const TIntPair& verknuepft, const TIntTrio& einheit) {
    const QString op = QStringLiteral("TQLN_GBZEditServer.Buchen");
    QLNBuchung b(3, op);
    Tgbzfile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    // The new id is built from the program's RId and the posting's protocol id.
    f.ZuordId.SetWert({TQLNProgramm::GetRId(), qint32(b.ProtokollId())});
    f.Typ.SetWert(typ);
    f.Mandant.SetWert(mandant);
    f.Bereich.SetWert(bereich);
    f.Einheit.SetWert(einheit);
    f.Verknuepft.SetWert(verknuepft);
    // The date is stored without its fractional part, which matches the comparison in Pruefen.
    f.AbDatum.SetWert(double(qint64(abDatum)));
    f.Write(wrdonInsert);
    b.Ende(op);
}

bool TQLN_GBZEditServer::Loeschen(qint32 id1, qint32 id2) {
    const QString op = QStringLiteral("TQLN_GBZEditServer.Loeschen");
    QLNBuchung b(3, op);
    Tgbzfile f;
    f.Open(0, -1);
    f.ClearBuffer();
    f.ZuordId.SetKeyWert({id1, id2});
    // When no record has the id, the result is false and nothing is deleted.
    if (!f.Get_eq()) return false;
    f.Write(wrdonDelete);
    b.Ende(op);
    return true;
}
