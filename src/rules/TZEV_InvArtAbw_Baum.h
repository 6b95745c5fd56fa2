#pragma once
// The goods-group tree of the devaluation rules and the rules in effect per
// goods group. The tree holds the keys of the primary system's goods groups
// below a root with the empty key (all goods groups); a group hangs below the
// group its number names on the level above ("110" below "100" in "122").
//
// In effect for a group and a client is, per kind key, the group's own client
// rule, else its own all-client rule, else what its parent has in effect.

#include "TZEV_Inv_ArtAbwert_Regel.h"
#include "common/TZEV_Tree.h"
#include "host/managers/TWGNMani.h"

#include <QHash>
#include <memory>

struct TVRRow;

class TZEV_InvArtAbw_WGBaum {
public:
    // The primary system's groups.
    void Laden();
    void Laden(const QString& hierarchie, const QList<TWGNEintrag>& gruppen);
    TZEV_Tree<QString>& Baum() { return *FBaum; }
    TZEV_TreeNode<QString>* Wurzel() const { return FBaum ? FBaum->Root() : nullptr; }
    // "110 - Stiefeletten"; the root "Alle Warengruppen".
    QString Text(const QString& wgn) const;
    // The parent's key of a group number under the hierarchy ("" for the top level).
    static QString ElternNummer(const QString& wgn, const QString& hierarchie, const QSet<QString>& vorhanden);

private:
    std::unique_ptr<TZEV_Tree<QString>> FBaum;
    QHash<QString, QString> FTexte;
};

struct TZEV_InvArtAbw_WirksameRegel {
    int Regel = -1;         // index into the rule list
    QList<int> Positionen;  // positions of the selected clients it is in effect for
    bool Vererbt = false;   // not one of the group's own rules
};

struct TZEV_InvArtAbw_WGErgebnis {
    bool EigeneRegeln = false;  // the group or one below it has own rules
    QList<TZEV_InvArtAbw_WirksameRegel> Regeln;
};

// The rules in effect for every group of the tree and the selected clients.
QHash<QString, TZEV_InvArtAbw_WGErgebnis> WirksameRegeln(TZEV_TreeNode<QString>& wurzel,
                                                         const QList<TZEV_Inv_ArtAbwert_Regel_Base>& regeln,
                                                         const QList<TIntPair>& mandanten);

// Order of sibling rows in the rules tree: rule rows (Tag 1) before group rows
// (Tag 0), own rules before inherited ones; inherited is the given cell.
int InvArtAbwBaumVorrang(const TVRRow& a, const TVRRow& b, int spalteVererbt);
