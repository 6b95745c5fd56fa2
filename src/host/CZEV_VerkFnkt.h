#pragma once
// The till's function types 1 to 159 as its function list names and explains
// them, the functions the sales entry offers, and the captions of the till's
// document kinds. Function pages and other till lists fill their rows from here.
// A number outside a table gives an empty text.

#include <QList>
#include <QString>

constexpr int CZEV_VerkFnkt_Anzahl = 159;

// Caption and description of function type typ (1 to 159).
QString CZEV_VerkFnkt_Typen_2_Caption(int typ);
QString CZEV_VerkFnkt_Typen_2_Beschreibung(int typ);

// The function types the sales entry offers, ascending: all but those that
// only make sense in the order head, the stock display or at payment.
QList<int> CZEV_FnktTypen_ModusLesestift();

// Document kinds of the till: 1 Bon, 2 Rechnung, 3 Auswahl, 4 Reservierung,
// 5 Kundenbestellung, 6 Lieferschein.
constexpr int CZEV_VerkBelTyp_Anzahl = 6;
QString CZEV_VerkBelTyp_2_Bezeichung(int belTyp);
