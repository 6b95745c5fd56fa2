#pragma once
// Organisational units of clients and customers (Torgefile), and the products
// and projects of clients (Tprodfile): lists for the choosers and names by id.

#include "common/TIntPair.h"

#include <QList>
#include <QString>

struct TOrgeEintrag {
    TIntPair Id;
    TIntPair Besitzer;
    QString Name;
    bool Geschaeftsbereich = false;
};

struct TProdEintrag {
    TIntTrio Id;
    QString Art;
    TIntPair Mandant;
    QString Kurzname;
    QString Name;
};

class TZEV_OrgeMani {
public:
    // The units of the owner (client or customer), by name; with nurBereiche only business areas.
    static QList<TOrgeEintrag> Liste(const TIntPair& besitzer, bool nurBereiche = false);
    static bool Suche(const TIntPair& id, TOrgeEintrag& eintrag);
    // A new unit in a posting of its own; its id is (own computer, protocol id).
    static TIntPair Anlegen(const TIntPair& besitzer, const QString& name, bool geschaeftsbereich);

    // Products (Tprodfile::CArtProdukt) or projects of the client, by short name.
    static QList<TProdEintrag> ProdListe(const QString& art, const TIntPair& mandant);
    static bool ProdSuche(const TIntTrio& id, TProdEintrag& eintrag);
    static TIntTrio ProdAnlegen(const QString& art, const TIntPair& mandant, const QString& kurzname,
                                const QString& name);
};
