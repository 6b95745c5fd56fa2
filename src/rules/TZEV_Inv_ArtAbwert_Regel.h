#pragma once
// An inventory devaluation rule: its kind (season, age, date of the last
// receipt, months without sale, stock condition, an article attribute), the
// detail rows key -> devaluation code and the goods groups and clients it is
// assigned to. The rule turns typed keys into key and description, orders its
// rows and refuses rows that do not fit its kind.

#include "common/TIntPair.h"

#include <QList>
#include <QString>
#include <QStringList>

constexpr int CInvArtAbwArtMin = 1;
constexpr int CInvArtAbwArtMax = 6;
constexpr int CInvArtAbwArtMerkmal = 6;

// The name of a kind (1..6); empty for an unknown kind.
QString CZEV_Inv_ArtAbwert_RegelArt_2_Bezeichnung(int art);

// The kind plus, for kind 6, the attribute: rules with equal keys compete for
// the same goods group and client.
struct TZEV_InvArtAbwert_RegelArt_PlusZusatz {
    int Art = 0;
    TIntTrio Merkmal;
    auto operator<=>(const TZEV_InvArtAbwert_RegelArt_PlusZusatz&) const = default;
};

struct TZEV_InvArtAbwert_Detail {
    QString Schluessel;
    QString Bezeichnung;
    int AbwKz = 0;  // 0..9
    bool operator==(const TZEV_InvArtAbwert_Detail&) const = default;
};

// Goods groups (empty: all) and clients (empty: all) of a rule.
class TZEV_InvArtABw_ZuordnungZu_WG_Mandant {
public:
    const QStringList& WGArray() const { return FWG; }
    const QList<TIntPair>& MandantenArray() const { return FMand; }
    int WGCount() const { return int(FWG.size()); }
    int MandCount() const { return int(FMand.size()); }
    bool ContainsWG(const QString& wg) const { return FWG.contains(wg); }
    bool ContainsMandant(const TIntPair& m) const { return FMand.contains(m); }
    // Takes both lists; repeats and empty entries are dropped.
    void FillByLists(const QStringList& wg, const QList<TIntPair>& mand);
    bool operator==(const TZEV_InvArtABw_ZuordnungZu_WG_Mandant&) const = default;

private:
    QStringList FWG;
    QList<TIntPair> FMand;
};

class TZEV_Inv_ArtAbwert_Regel_Base {
public:
    TZEV_Inv_ArtAbwert_Regel_Base() = default;
    // merkmalWerte: the fixed rows of kind 6 as (short value, description).
    TZEV_Inv_ArtAbwert_Regel_Base(int art, const TIntTrio& merkmal = {}, const QString& merkmalName = {},
                                  const QList<TZEV_InvArtAbwert_Detail>& merkmalWerte = {});

    TIntTrio Id;
    TIntTrio Merkmal;
    QString MerkmalName;
    TZEV_InvArtABw_ZuordnungZu_WG_Mandant Zuordnung;

    int Art() const { return FArt; }
    TZEV_InvArtAbwert_RegelArt_PlusZusatz ArtPlusZusatz() const { return {FArt, FArt == CInvArtAbwArtMerkmal ? Merkmal : TIntTrio{}}; }
    QString TypText() const;
    // Rows can be added and deleted (kinds 1 to 4); kinds 5 and 6 have fixed rows.
    bool ZeilenVeraenderbar() const { return FArt >= 1 && FArt <= 4; }
    // The key is typed (kinds 2, 3 and 4); kind 1 chooses a season.
    bool SchluesselGetippt() const { return FArt >= 2 && FArt <= 4; }

    // Applies to the goods group (the empty key: the rule is for all goods
    // groups) and the client.
    bool IstZugeordnet(const QString& wg, const TIntPair& mandant) const;

    const QList<TZEV_InvArtAbwert_Detail>& Details() const { return FDetails; }
    void DetailsLoeschen() { FDetails.clear(); }
    // Turns a typed (or, kind 1, chosen) key into key and description;
    // false and a German reason when the key does not fit the kind.
    bool SchluesselAusText(const QString& text, QString& schluessel, QString& bezeichnung, QString* grund = nullptr) const;
    // Adds a row (key as typed or as stored) in key order; false when the key
    // does not fit, is already there, is not one of the fixed rows, or the
    // code is outside 0..9.
    bool AddDetail(const QString& schluessel, int abwKz, QString* grund = nullptr);
    // Sets the rows as read from the database, in their stored order.
    void SetzeDetails(const QList<TZEV_InvArtAbwert_Detail>& details) { FDetails = details; }
    // -1, 0, 1: the kind's own order of two keys.
    int VergleicheSchluessel(const QString& a, const QString& b) const;
    // The fixed rows of kinds 5 and 6 (code 0); empty for the other kinds.
    const QList<TZEV_InvArtAbwert_Detail>& FesteZeilen() const { return FFest; }

private:
    int FArt = 0;
    QList<TZEV_InvArtAbwert_Detail> FDetails;
    QList<TZEV_InvArtAbwert_Detail> FFest;
};
