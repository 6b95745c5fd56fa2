#pragma once
// Purchasing areas of employees: the working copy of one row of the window
// (values now, values before editing, action code), the names the window
// shows for ids, and the posting of all changed rows in one transaction.

#include "common/TIntPair.h"

#include <QList>
#include <QMap>
#include <QString>

struct TZEV_MIEBSatz {
    TIntPair MA;
    QString WG;
    TIntPair Lief;
    int Fil = 0;
    QString Wrdon;  // wrdonInsert / wrdonUpdate / wrdonDelete; empty: unchanged
    TIntPair MA_vEd;
    QString WG_vED;
    TIntPair Lief_vED;
    int Fil_vED = 0;
};

// Names and choices for the window, read once per listing.
struct TMiebStamm {
    QMap<TIntPair, QString> Mitarbeiter;  // "Nachname, Vorname"
    QMap<TIntPair, QString> Lieferanten;
    QMap<int, QString> Filialen;          // number -> name
    int WgLaenge = 0;                     // digits of a goods group of the primary system

    void Laden();
    static QString MitarbeiterName(const QString& nachname, const QString& vorname);
    QString FilialText(int fil) const;  // "1 - Karlsruhe"; empty for 0
    // The choice texts of the auto-complete editors: names, made unique by the
    // partner's number where two are equal; and back to the id.
    QStringList Auswahl(const QMap<TIntPair, QString>& namen) const;
    bool IdVon(const QMap<TIntPair, QString>& namen, const QString& text, TIntPair& id) const;
};

namespace TMiebBuchung {
// Every stored record, in key order, as unchanged rows with their before-values.
QList<TZEV_MIEBSatz> Lesen();
// Posts the rows with an action and an employee in one transaction "TfrmXKMieb.Buchen":
// update and delete remove the record of the before-values (when found), update
// and insert store the values as a new record. A new record whose key exists
// already is refused and nothing is stored. Returns the number of rows posted.
int Buchen(const QList<TZEV_MIEBSatz>& zeilen);
}  // namespace TMiebBuchung
