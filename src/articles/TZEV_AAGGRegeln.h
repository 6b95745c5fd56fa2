#pragma once
// What the windows of the rules for alternative size runs decide without
// widgets: the rows of the overview, the editor's checks in their order, the
// rule built from the editor's entries and the column headers of a size run.

#include "host/managers/TZEV_GGTab.h"
#include "host/managers/TZEV_TalternGGmani.h"

#include <QMap>
#include <QStringList>
#include <functional>

class TVRList;

namespace TZEV_AAGGRegeln {
// Columns of the overview.
enum { CSpTyp, CSpGG, CSpVerwenden, CSpBedingung, CSpMerkmal, CSpWert, CSpPos, CSpAnzahl };
inline const QString CManuell = QStringLiteral("Manuelle Zuweisung");
inline const QString CMehrere = QStringLiteral("mehrere Einschränkungen");
// The assignment methods; only the first is offered.
QStringList Zuweisungsarten();

// The display text of a condition value (type, Wert) -> text.
using TWert2Text = std::function<QString(int typ, const QString& wert)>;

// "Merkmal" and "Wert" cells of a condition.
QString MerkmalZelle(const TZEV_AAGBDaten& b, const TWert2Text& w2t);
QString WertZelle(const TZEV_AAGBDaten& b, const TWert2Text& w2t);

// Fills the overview rows (hidden column: the rule's position) and sorts
// them by size run and then, keeping that order, by type.
void UebersichtFuellen(TVRList& rows, const TZEV_AAGGDatenList& regeln, const QMap<QString, QString>& ggDict,
                       const QMap<QString, QString>& typDict, const TWert2Text& w2t);
void UebersichtSortieren(TVRList& rows);

// Three header lines of a size slot: till size as three digits, short, long.
QString SpaltenKopf(const TZEV_GG_Slot& s);
// The slots of the size run's used range, in order.
QList<int> Spalten(const TZEV_Intv100_Sortiment_ZEV_GG& gg);

// One row of the editor's condition grid.
struct TBedingungsZeile {
    QString Bedingung;  // type text
    QString Merkmal;
    QString Wert;       // display value
    int Typ = 0;
    QString WertA;      // the stored Wert
};
TBedingungsZeile ZeileVon(const TZEV_AAGBDaten& b, const TWert2Text& w2t);

// What the rule editor holds when "Buchen" is pressed.
struct TRegelMaske {
    QString TypCode;  // empty: no type chosen
    QString TypText;
    bool ZuweisungGewaehlt = false;
    QString GG;       // empty: no size run chosen
    QList<TBedingungsZeile> Bedingungen;  // without the add row
    QStringList Zuweisungen;              // the assignment row, one text per column; empty: no row
    QList<int> Slots;                     // the slot of each column
};
// The first failing check's text, empty when the rule may be posted.
QString Pruefen(const TRegelMaske& m);
// The rule built from the entries.
TZEV_AAGGDaten RegelAus(const TRegelMaske& m);
}  // namespace TZEV_AAGGRegeln
