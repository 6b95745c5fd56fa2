/*
 * Loads, compares and writes the options of the accounting-export and invoice-control windows. For
 * the export, Zeilen turns the stored per-client lists into one row per current client, and
 * AusZeilen turns edited rows back into lists that Schreiben compares with the stored ones. For
 * invoice control, Laden reads named parameters and the two client lists, the Uebernehmen
 * functions filter edited list rows, and Schreiben writes only the fields that differ, all inside
 * one posting.
 */
#include "TZEV_FibuReKoLogik.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TParameter.h"

namespace TZEV_FibuLogik {
QList<TFibuZeile> Zeilen(const QList<TMandantEintrag>& mandanten, const TZEV_Fibu_Options& gespeichert) {
    QList<TFibuZeile> out;
    for (const TMandantEintrag& m : mandanten) {
        // Each row starts with computer 1 and the code for spec 0. Both stored lists are scanned
        // to the end, so with duplicate entries for one client the last one wins, and stored
        // entries for clients missing from mandanten get no row.
        TFibuZeile z{m.Id, m.Name, 1, CZEV_ErloesKontenSpez_2_CharRep(0)};
        for (const TMandRechner& r : gespeichert.MandRechner)
            if (r.Mandant == m.Id) z.Rechner = r.Rechner;
        for (const TMandErloesOC& e : gespeichert.MandErloesOC)
            if (e.Mandant == m.Id) z.Erloes = e.Code;
        out << z;
    }
    return out;
}

// Builds one entry per row in each list, in row order. A client without a row is absent from the
// result and so from what Schreiben passes on.
TZEV_Fibu_Options AusZeilen(const QList<TFibuZeile>& zeilen) {
    TZEV_Fibu_Options o;
    for (const TFibuZeile& z : zeilen) {
        o.MandRechner.append({z.Mandant, z.Rechner});
        o.MandErloesOC.append({z.Mandant, z.Erloes});
    }
    return o;
}

bool Schreiben(const TZEV_Fibu_Options& gespeichert, const TZEV_Fibu_Options& neu) {
    // The defaulted == compares the lists element by element, so the same entries in another order
    // count as a change and are written.
    if (gespeichert == neu) return false;
    const QString op = QStringLiteral("TfrmXKFibu.Werte_in_DB_schreiben");
    QLNBuchung b(67, op);
    MandKonfFibuSpeichern(neu.MandRechner, neu.MandErloesOC);
    b.Ende(op);
    return true;
}
}  // namespace TZEV_FibuLogik

namespace TZEV_ReKoLogik {
namespace {
// Ties a parameter name to a bool member, so Laden and Schreiben walk the same table and a name
// cannot be paired with the wrong field.
struct TBoolParm {
    const char* Name;
    bool TZEV_ReKo_Options::*Feld;
};
const TBoolParm CBoolParms[] = {
    {"GUKOKTRL", &TZEV_ReKo_Options::GuKo},         {"REKOLITE", &TZEV_ReKo_Options::LiefNaReDa},
    {"REKOFIMA", &TZEV_ReKo_Options::WEMandFilter}, {"REKOLIAB", &TZEV_ReKo_Options::WarnLIRESTAB},
    {"REKOSHER", &TZEV_ReKo_Options::Schnellerf},   {"RKINVLSO", &TZEV_ReKo_Options::InvoicLSOnly},
    {"RKWEAEUN", &TZEV_ReKo_Options::WESchutzUnvo},
};
QString N(const char* s) { return QString::fromLatin1(s); }
}  // namespace

TZEV_ReKo_Options Laden() {
    TZEV_ReKo_Options o;
    o.Tage_Minus = TParameter::GetIntegerValueByName(N("REKODWAR"));
    for (const TBoolParm& p : CBoolParms) o.*p.Feld = TParameter::GetBooleanValueByName(N(p.Name));
    // Only 'K' gives true; any other stored char, 'D' included, reads as false.
    o.ZR = TParameter::GetCharValueByName(N("ZENTRREG")) == QChar('K');
    o.MandFriends = MandFriendsLaden();
    o.MandOrge = MandOrgesLaden();
    return o;
}

QList<TMandFriend> FriendsUebernehmen(const QList<TMandFriend>& zeilen) {
    QList<TMandFriend> out;
    for (const TMandFriend& z : zeilen) {
        if (z.A.IsNull() || z.B.IsNull()) continue;
        bool doppelt = false;
        // Rows missing either client are skipped before this check. Example: (a,b), (a,c), (d,b),
        // (e,f) keeps (a,b) and (e,f); (a,c) repeats an A and (d,b) repeats a B.
        for (const TMandFriend& o : out) doppelt = doppelt || o.A == z.A || o.B == z.B;
        if (!doppelt) out << z;
    }
    return out;
}

QList<TMandOrge> OrgesUebernehmen(const QList<TMandOrge>& zeilen) {
    QList<TMandOrge> out;
    for (const TMandOrge& z : zeilen) {
        if (z.Mandant.IsNull() || z.Adresse.IsNull()) continue;
        bool doppelt = false;
        for (const TMandOrge& o : out) doppelt = doppelt || o.Mandant == z.Mandant;
        if (!doppelt) out << z;
    }
    return out;
}

int Schreiben(const TZEV_ReKo_Options& alt, const TZEV_ReKo_Options& neu) {
    // The range is checked before the equality test, so an out-of-range value throws even when
    // nothing else changed, and nothing is posted.
    if (neu.Tage_Minus < 1 || neu.Tage_Minus > 99999)
        throw Exception(QStringLiteral("Die Tage vor dem Tagesdatum müssen zwischen 1 und 99999 liegen."));
    if (alt == neu) return gsNichts;
    // Bits of TGeschrieben collect what was written; changing GuKo and the friend list gives 1 | 2
    // = 3.
    int geschrieben = gsNichts;
    const QString op = QStringLiteral("TfrmXKReko.Werte_in_DB_schreiben");
    QLNBuchung b(67, op);
    if (alt.Tage_Minus != neu.Tage_Minus) {
        TParameter::SetIntegerValueByName(N("REKODWAR"), neu.Tage_Minus);
        geschrieben |= gsParameter;
    }
    for (const TBoolParm& p : CBoolParms)
        if (alt.*p.Feld != neu.*p.Feld) {
            TParameter::SetBooleanValueByName(N(p.Name), neu.*p.Feld);
            geschrieben |= gsParameter;
        }
    if (alt.ZR != neu.ZR) {
        TParameter::SetCharValueByName(N("ZENTRREG"), neu.ZR ? QChar('K') : QChar('D'));
        geschrieben |= gsParameter;
    }
    if (alt.MandFriends != neu.MandFriends) {
        MandFriendsSpeichern(neu.MandFriends);
        geschrieben |= gsFriends;
    }
    if (alt.MandOrge != neu.MandOrge) {
        MandOrgesSpeichern(neu.MandOrge);
        geschrieben |= gsOrges;
    }
    b.Ende(op);
    return geschrieben;
}
}  // namespace TZEV_ReKoLogik
