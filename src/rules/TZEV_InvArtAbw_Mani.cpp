/*
 * Reads and writes the devaluation rules of a fiscal year, spread over three record files.
 * Tiabmfile holds one head per rule (id, year, kind, attribute), Tiafile the rule's rows (key,
 * description, code), and Tiazfile its goods-group and client assignments. Lade joins the three
 * into rule objects, Schreibe writes all three, and Entferne deletes them. Each Buche method runs
 * inside its own QLNBuchung, which also supplies new ids. Konkurrenz is checked before anything is
 * written.
 */
#include "TZEV_InvArtAbw_Mani.h"

#include "TZEV_RegelTeile.h"

#include "common/QLNDatum.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/TParameter.h"
#include "host/TQLNProgramm.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "host/records/Tiabmfile.h"

#include <QMap>
#include <QSet>
#include <algorithm>

namespace {
// Converts to the stored date form used by the WJahr fields and filters.
TDateTime Tag(const QDate& d) { return QLNDatum::AusDatum(d); }
}  // namespace

TZEV_InvArtAbw_Mani::TZEV_InvArtAbw_Mani(const QDate& wirtsJahr) : FWirtsJahr(wirtsJahr) {}

QDate TZEV_InvArtAbw_Mani::AktWirtschaftsjahr(const QDate& heute, int startMonat) {
    if (startMonat < 1 || startMonat > 12)
        throw Exception::BenutzerFehler(
            QStringLiteral("Der Parameter STARTMON (%1) ist kein Monat. Bitte tragen Sie einen Wert von 1 bis 12 ein.")
                .arg(startMonat));
    // Example with startMonat 4: on 15 February of year Y the start is 1 April Y, which lies
    // ahead, so 1 April Y-1 is returned; on 1 April Y or later, 1 April Y itself is returned.
    const QDate start(heute.year(), startMonat, 1);
    return start > heute ? start.addYears(-1) : start;
}

QDate TZEV_InvArtAbw_Mani::AktWirtschaftsjahr() {
    return AktWirtschaftsjahr(QLNDatum::ZuDatum(QLNDatum::Heute()), TParameter::GetIntegerValueByName(QStringLiteral("STARTMON")));
}

// A set keeps each year once, and the current year is included even when no record exists. Years
// are gathered from the rule heads and from the rule rows.
QList<QDate> TZEV_InvArtAbw_Mani::Wirtschaftsjahre() {
    QSet<QDate> jahre{AktWirtschaftsjahr()};
    Tiabmfile r;
    r.Open(254, -1);
    r.ClearBuffer();
    r.SetIndex(r.IndexWJahr);
    for (bool ok = r.Get_first(); ok; ok = r.Get_next()) jahre.insert(QLNDatum::ZuDatum(r.WJahr.GetWert()));
    r.Close();
    Tiafile d;
    d.Open(254, -1);
    d.ClearBuffer();
    d.SetIndex(d.IndexWJahr);
    for (bool ok = d.Get_first(); ok; ok = d.Get_next()) jahre.insert(QLNDatum::ZuDatum(d.WJahr.GetWert()));
    d.Close();
    // QSet has no order, hence the sort.
    QList<QDate> liste(jahre.begin(), jahre.end());
    std::sort(liste.begin(), liste.end());
    return liste;
}

QString TZEV_InvArtAbw_Mani::WirtsJahrText(const QDate& start) {
    // The end is the last day of the month eleven months on, so a year starting on the first of
    // month 4 ends on the last day of month 3; daysInMonth gives February its 28 or 29 days.
    const QDate ende = start.addMonths(11);
    return start.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
           QDate(ende.year(), ende.month(), ende.daysInMonth()).toString(QStringLiteral("dd.MM.yyyy"));
}

// Code 0..9 maps to 0..90 percent in steps of ten (3 gives 30); any other code gives 0.
int TZEV_InvArtAbw_Mani::GetProzent_4_AbwKz(int abwKz) { return abwKz >= 0 && abwKz <= 9 ? abwKz * 10 : 0; }

std::optional<TZEV_Inv_ArtAbwert_Regel_Base> TZEV_InvArtAbw_Mani::CreateRegel(int art, const TIntTrio& merkmal) const {
    // Only the attribute kind needs more than the kind number; other valid kinds get an empty
    // rule.
    if (art < CInvArtAbwArtMin || art > CInvArtAbwArtMax) return std::nullopt;
    if (art != CInvArtAbwArtMerkmal) return TZEV_Inv_ArtAbwert_Regel_Base(art);
    const std::optional<TZEV_Merkmal> m = TZEV_MerkmalMani::Lese(merkmal);
    if (!m) return std::nullopt;
    QList<TZEV_InvArtAbwert_Detail> werte;
    // A yes/no attribute gets the rows J and N ahead of any values in its value set. Every row
    // starts with code 0, and a value without a description shows its short key.
    if (m->IstBoolean())
        werte = {{QStringLiteral("J"), QStringLiteral("Ja"), 0}, {QStringLiteral("N"), QStringLiteral("Nein"), 0}};
    for (const TZEV_MerkmalWert& w : m->Wertevorrat)
        werte << TZEV_InvArtAbwert_Detail{w.Kurz, w.Bezeichnung.isEmpty() ? w.Kurz : w.Bezeichnung, 0};
    return TZEV_Inv_ArtAbwert_Regel_Base(art, merkmal, m->Name, werte);
}

// With `nurId` the one head with that primary key is read, without filtering on `jahr`; otherwise
// every head whose WJahr equals `jahr` is read. Each head is then completed with its rows and
// assignments.
QList<TZEV_Inv_ArtAbwert_Regel_Base> TZEV_InvArtAbw_Mani::Lade(const QDate& jahr, const TIntTrio* nurId) const {
    QList<TZEV_Inv_ArtAbwert_Regel_Base> regeln;
    Tiabmfile r;
    r.Open(254, -1);
    r.ClearBuffer();
    if (nurId) {
        r.SetIndex(r.IndexPrimaer);
        r.Id.SetKeyWert(*nurId);
        if (r.Get_eq()) regeln << TZEV_Inv_ArtAbwert_Regel_Base(r.Art.GetWert(), r.Merkmal.GetWert());
        // The id is copied only when Get_eq found the head.
        if (!regeln.isEmpty()) regeln.last().Id = r.Id.GetWert();
    } else {
        r.SetIndex(r.IndexWJahr);
        r.ExtendedFilterClear();
        r.WJahr.SetFilter(Tag(jahr));
        for (bool ok = r.Get_first_extMode(); ok; ok = r.Get_next_extMode()) {
            regeln << TZEV_Inv_ArtAbwert_Regel_Base(r.Art.GetWert(), r.Merkmal.GetWert());
            regeln.last().Id = r.Id.GetWert();
        }
    }
    r.Close();
    // Without heads there is nothing to complete, and the row and assignment files are not opened.
    if (regeln.isEmpty()) return regeln;
    const TZEV_ArtikelMerkmal_Helper merkmale;
    Tiafile d;
    d.Open(254, -1);
    Tiazfile z;
    z.Open(254, -1);
    for (TZEV_Inv_ArtAbwert_Regel_Base& regel : regeln) {
        // An attribute rule is rebuilt from the attribute as it stands now, keeping the stored id.
        // If the attribute can no longer be read, the rule keeps its stored kind and attribute and
        // only gets the name.
        if (regel.Art() == CInvArtAbwArtMerkmal) {
            regel.MerkmalName = merkmale.GetMerkmalName_4_ID(regel.Merkmal);
            if (const auto neu = CreateRegel(regel.Art(), regel.Merkmal)) {  // the attribute's values as fixed rows
                const TIntTrio id = regel.Id;
                regel = *neu;
                regel.Id = id;
            }
        }
        QList<TZEV_InvArtAbwert_Detail> details;
        d.ClearBuffer();
        d.ExtendedFilterClear();
        d.SetIndex(d.IndexPrimaer);
        // Filtering on the rule id yields all rows of this rule and no others.
        d.Id.SetFilter(regel.Id);
        for (bool ok = d.Get_first_extMode(); ok; ok = d.Get_next_extMode())
            details << TZEV_InvArtAbwert_Detail{d.Schluessel.GetWert(), d.Bezeichnung.GetWert(), d.AbwKz.GetWert()};
        // Rules with changeable rows take the stored rows as they are. For fixed rows, a stored
        // code is taken over only where its key is still a fixed row, so a stored row whose key is
        // gone is dropped. Example: fixed J and N, stored J with 5 and X with 2 gives J 5 and N 0.
        // Without fixed rows the stored rows are kept.
        if (regel.ZeilenVeraenderbar()) {
            regel.SetzeDetails(details);
        } else {
            // fixed rows as the kind has them now, with the stored codes; a new
            // attribute value shows with code 0
            QList<TZEV_InvArtAbwert_Detail> fest = regel.FesteZeilen();
            for (TZEV_InvArtAbwert_Detail& f : fest)
                for (const TZEV_InvArtAbwert_Detail& d : details)
                    if (d.Schluessel == f.Schluessel) f.AbwKz = d.AbwKz;
            regel.SetzeDetails(fest.isEmpty() ? details : fest);
        }
        QStringList wg;
        QList<TIntPair> mand;
        z.ClearBuffer();
        z.ExtendedFilterClear();
        z.SetIndex(z.IndexPrimaer);
        z.Id.SetFilter(regel.Id);
        // An assignment record holds either a goods group or a client; the empty or null field is
        // skipped, so each record adds only what it carries.
        for (bool ok = z.Get_first_extMode(); ok; ok = z.Get_next_extMode()) {
            if (!z.Wgn.GetWert().isEmpty()) wg << z.Wgn.GetWert();
            if (!z.Mandant.GetWert().IsNull()) mand << z.Mandant.GetWert();
        }
        regel.Zuordnung.FillByLists(wg, mand);
    }
    d.Close();
    z.Close();
    return regeln;
}

QList<TZEV_Inv_ArtAbwert_Regel_Base> TZEV_InvArtAbw_Mani::GetRegeln() const { return Lade(FWirtsJahr, nullptr); }

QList<TZEV_Inv_ArtAbwert_Regel_Base> TZEV_InvArtAbw_Mani::GetRegeln_4_WG(const QString& wg) const {
    QList<TZEV_Inv_ArtAbwert_Regel_Base> r = GetRegeln();
    // For a non-empty key, only rules that name that group stay, and rules for all goods groups
    // are left out. For the empty key, only rules without any group stay.
    r.removeIf([&](const TZEV_Inv_ArtAbwert_Regel_Base& x) {
        return wg.isEmpty() ? x.Zuordnung.WGCount() != 0 : !x.Zuordnung.ContainsWG(wg);
    });
    return r;
}

std::optional<TZEV_Inv_ArtAbwert_Regel_Base> TZEV_InvArtAbw_Mani::GetRegelForRegelID(const TIntTrio& id) const {
    const QList<TZEV_Inv_ArtAbwert_Regel_Base> r = Lade(FWirtsJahr, &id);
    if (r.isEmpty()) return std::nullopt;
    return r.first();
}

void TZEV_InvArtAbw_Mani::Schreibe(const TZEV_Inv_ArtAbwert_Regel_Base& regel, const QDate& jahr) {
    // The check comes before the first write, so a refused rule leaves no head behind.
    if (regel.Details().isEmpty())
        throw Exception::BenutzerFehler(QStringLiteral("Die Regel hat keine Abwertungskennzeichen."));
    Tiabmfile r;
    r.Open(254, -1);
    r.ClearBuffer();
    r.Id.SetWert(regel.Id);
    r.WJahr.SetWert(Tag(jahr));
    r.Art.SetWert(regel.Art());
    r.Merkmal.SetWert(regel.Merkmal);
    r.Write(wrdonInsert);
    r.Close();
    Tiafile d;
    d.Open(254, -1);
    // Rows are numbered 1..n in the rule's order.
    int lfd = 0;
    for (const TZEV_InvArtAbwert_Detail& x : regel.Details()) {
        d.ClearBuffer();
        d.Id.SetWert(regel.Id);
        d.Lfd.SetWert(++lfd);
        d.WJahr.SetWert(Tag(jahr));
        d.Schluessel.SetWert(x.Schluessel);
        d.Bezeichnung.SetWert(x.Bezeichnung);
        d.AbwKz.SetWert(x.AbwKz);
        d.Write(wrdonInsert);
    }
    d.Close();
    Tiazfile z;
    z.Open(254, -1);
    // Assignment records share one running number: groups first, then clients. With two groups and
    // one client, the groups get 1 and 2 and the client 3. Writing no group or no client records
    // means "all".
    lfd = 0;
    for (const QString& wg : regel.Zuordnung.WGArray()) {
        z.ClearBuffer();
        z.Id.SetWert(regel.Id);
        z.Lfd.SetWert(++lfd);
        z.Wgn.SetWert(wg);
        z.Write(wrdonInsert);
    }
    for (const TIntPair& m : regel.Zuordnung.MandantenArray()) {
        z.ClearBuffer();
        z.Id.SetWert(regel.Id);
        z.Lfd.SetWert(++lfd);
        z.Mandant.SetWert(m);
        z.Write(wrdonInsert);
    }
    z.Close();
}

QString TZEV_InvArtAbw_Mani::Konkurrenz(const TZEV_Inv_ArtAbwert_Regel_Base& regel,
                                        const QList<TZEV_Inv_ArtAbwert_Regel_Base>& andere) {
    const auto& z = regel.Zuordnung;
    for (const TZEV_Inv_ArtAbwert_Regel_Base& a : andere) {
        // Skipping the same id lets a changed rule pass its own stored version; rules of another
        // kind key never compete.
        if (a.Id == regel.Id || a.ArtPlusZusatz() != regel.ArtPlusZusatz()) continue;
        QString wg;
        // Goods groups overlap when both rules are for all groups, or when the other rule names
        // one of this rule's groups; the first such group is named in the message.
        if (z.WGCount() == 0 && a.Zuordnung.WGCount() == 0) wg = QStringLiteral("alle Warengruppen");
        for (const QString& w : z.WGArray())
            if (wg.isEmpty() && a.Zuordnung.ContainsWG(w)) wg = QStringLiteral("die Warengruppe ") + w;
        // Clients overlap when both rules are for all clients, or when the other rule names one of
        // this rule's clients. Example: groups {110} with client 1 against groups {110,120} with
        // clients 1 and 2 is refused for "die Warengruppe 110".
        bool mand = z.MandCount() == 0 && a.Zuordnung.MandCount() == 0;
        for (const TIntPair& m : z.MandantenArray()) mand = mand || a.Zuordnung.ContainsMandant(m);
        if (!wg.isEmpty() && mand)
            return QStringLiteral("Für %1 gibt es bei denselben Mandanten bereits eine Regel der Art „%2“.")
                .arg(wg, a.TypText());
    }
    return {};
}

void TZEV_InvArtAbw_Mani::Entferne(const TIntTrio& id) {
    // rows first, the rule last
    Tiafile d;
    TZEV_RegelTeile::LoescheGefilterte(d, [&] { d.Id.SetFilter(id); });
    Tiazfile z;
    TZEV_RegelTeile::LoescheGefilterte(z, [&] { z.Id.SetFilter(id); });
    Tiabmfile r;
    TZEV_RegelTeile::LoescheGefilterte(r, [&] { r.Id.SetFilter(id); });
}

TIntTrio TZEV_InvArtAbw_Mani::BucheRegelNeuanlage(const TZEV_Inv_ArtAbwert_Regel_Base& regel) {
    const QString op = QStringLiteral("TZEV_InvArtAbw_Mani.BucheRegelNeuanlage");
    QLNBuchung b(1, op);
    // The check reads the year's rules inside the posting, and a refusal throws before the id is
    // taken or anything is written.
    if (const QString k = Konkurrenz(regel, GetRegeln()); !k.isEmpty()) throw Exception::BenutzerFehler(k);
    TZEV_Inv_ArtAbwert_Regel_Base neu = regel;
    // The new id comes from the posting itself.
    neu.Id = TIntTrioText::AusBuchung(b);
    Schreibe(neu, FWirtsJahr);
    b.Ende(op);
    return neu.Id;
}

void TZEV_InvArtAbw_Mani::BucheRegelAenderung(const TZEV_Inv_ArtAbwert_Regel_Base& regel) {
    const QString op = QStringLiteral("TZEV_InvArtAbw_Mani.BucheRegelAenderung");
    QLNBuchung b(1, op);
    // Refused if the rule was deleted since it was loaded.
    if (!GetRegelForRegelID(regel.Id))
        throw Exception::BenutzerFehler(QStringLiteral("Die Regel existiert nicht mehr."));
    // The rule's own stored version has the same id and is skipped by Konkurrenz.
    if (const QString k = Konkurrenz(regel, GetRegeln()); !k.isEmpty()) throw Exception::BenutzerFehler(k);
    // The old records are deleted and the rule is written anew under the same id, so row and
    // assignment numbers restart at 1.
    Entferne(regel.Id);
    Schreibe(regel, FWirtsJahr);
    b.Ende(op);
}

void TZEV_InvArtAbw_Mani::BucheRegelLoeschung(const TIntTrio& id) {
    const QString op = QStringLiteral("TZEV_InvArtAbw_Mani.BucheRegelLoeschung");
    QLNBuchung b(1, op);
    Entferne(id);
    b.Ende(op);
}

int TZEV_InvArtAbw_Mani::KopiereAlleRegelnEinesWirtschaftsjahresInEinAnderesWirtschaftsjahr(const QDate& nach,
                                                                                            const QDate& von) {
    // A missing right gives -1 without an exception; a source year that is invalid or not earlier
    // throws.
    if (!TQLNProgramm::UserRechtPruefen(QStringLiteral("pqr"))) return -1;
    if (!von.isValid() || !nach.isValid() || von >= nach)
        throw Exception::BenutzerFehler(QStringLiteral("Regeln können nur aus einem früheren Wirtschaftsjahr übernommen werden."));
    const QString op = QStringLiteral("TZEV_InvArtAbw_Mani.KopiereAlleRegeln");
    QLNBuchung b(1, op);
    // The target's rules are loaded once and extended with each copy, so later source rules are
    // also checked against rules copied in this run.
    QList<TZEV_Inv_ArtAbwert_Regel_Base> vorhanden = Lade(nach, nullptr);
    auto gleich = [](const TZEV_Inv_ArtAbwert_Regel_Base& a, const TZEV_Inv_ArtAbwert_Regel_Base& x) {
        return a.ArtPlusZusatz() == x.ArtPlusZusatz() && a.Zuordnung == x.Zuordnung && a.Details() == x.Details();
    };
    int anzahl = 0;
    for (TZEV_Inv_ArtAbwert_Regel_Base regel : Lade(von, nullptr)) {
        if (std::any_of(vorhanden.begin(), vorhanden.end(), [&](const auto& v) { return gleich(regel, v); })) continue;
        // With its id cleared, the copy is compared with every rule of the target year and none of
        // them counts as itself.
        regel.Id = {};
        if (!Konkurrenz(regel, vorhanden).isEmpty()) continue;  // the year's own rule stays
        // a posting of its own inside the copy gives each rule its own id
        const QString opRegel = QStringLiteral("TZEV_InvArtAbw_Mani.KopiereRegel");
        QLNBuchung einzeln(1, opRegel);
        regel.Id = TIntTrioText::AusBuchung(einzeln);
        Schreibe(regel, nach);
        einzeln.Ende(opRegel);
        vorhanden << regel;
        ++anzahl;
    }
    b.Ende(op);
    return anzahl;
}
