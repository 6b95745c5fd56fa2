#pragma once
// Read access to goods groups, their systems and main groups, for windows that
// show or choose goods groups. Every call opens its own files.

#include <QList>
#include <QPair>
#include <QString>

struct TWGNEintrag {
    QString Wgn;  // group number as stored (trimmed)
    QString Bezeichnung;
    QString Hg;  // main group code
};

class TWGNMani {
public:
    // Identifier of the primary goods-group system ("P"); empty when there is none.
    static QString GetPrimWGSKennung();
    // The hierarchy text of a system ("122": three places); its length is the
    // length of the system's full group numbers. Empty when the system is unknown.
    static QString GetWGSHierarchie(const QString& wgs);
    // Designation of a goods group of a system; empty when it is unknown.
    static QString Get_GWNText(const QString& wgs, const QString& wgn);
    static QString GetHG_Text(const QString& hg);
    // All main groups as (code, designation), by code.
    static QList<QPair<QString, QString>> GetHGKennungUndBezeichnung();
    // The groups of a system in number order; with stellen > 0 only those whose
    // number has exactly that many characters.
    static QList<TWGNEintrag> Warengruppen(const QString& wgs, int stellen = 0);
};
