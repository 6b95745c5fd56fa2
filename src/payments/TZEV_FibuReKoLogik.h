#pragma once
// The rules of the accounting-export and invoice-control windows without
// widgets: rows per current client, what counts as changed, which list rows
// are taken, and the one posting that writes only what changed.

#include "host/managers/TMandantenListe.h"
#include "host/managers/TZEV_MandKonf.h"

#include <QList>

// ---- accounting export ------------------------------------------------------
struct TFibuZeile {
    TIntPair Mandant;
    QString Name;
    int Rechner = 1;
    QChar Erloes;
};

struct TZEV_Fibu_Options {
    QList<TMandRechner> MandRechner;
    QList<TMandErloesOC> MandErloesOC;
    bool operator==(const TZEV_Fibu_Options&) const = default;
};

namespace TZEV_FibuLogik {
// One row per current client, its stored values found by the client's id
// (a client without entry: computer 1, no split).
QList<TFibuZeile> Zeilen(const QList<TMandantEintrag>& mandanten, const TZEV_Fibu_Options& gespeichert);
TZEV_Fibu_Options AusZeilen(const QList<TFibuZeile>& zeilen);
// Writes both lists in one posting when they differ from the stored ones;
// true when something was written.
bool Schreiben(const TZEV_Fibu_Options& gespeichert, const TZEV_Fibu_Options& neu);
}  // namespace TZEV_FibuLogik

// ---- invoice control --------------------------------------------------------
struct TZEV_ReKo_Options {
    int Tage_Minus = 30;
    bool GuKo = false;
    bool ZR = false;  // stored as "K" (used) or "D"
    bool LiefNaReDa = false;
    bool WEMandFilter = false;
    bool WarnLIRESTAB = false;
    bool Schnellerf = false;
    bool InvoicLSOnly = false;
    bool WESchutzUnvo = false;
    QList<TMandFriend> MandFriends;
    QList<TMandOrge> MandOrge;
    bool operator==(const TZEV_ReKo_Options&) const = default;
};

namespace TZEV_ReKoLogik {
TZEV_ReKo_Options Laden();
// Pairs with both clients whose client A and client B occur in no earlier
// taken pair (each in its own column).
QList<TMandFriend> FriendsUebernehmen(const QList<TMandFriend>& zeilen);
// Addresses with client and address, one per client (the first wins).
QList<TMandOrge> OrgesUebernehmen(const QList<TMandOrge>& zeilen);
// What Schreiben wrote.
enum TGeschrieben : int { gsNichts = 0, gsParameter = 1, gsFriends = 2, gsOrges = 4 };
// Writes the changed parameters and the changed lists in one posting.
int Schreiben(const TZEV_ReKo_Options& gespeichert, const TZEV_ReKo_Options& neu);
}  // namespace TZEV_ReKoLogik
