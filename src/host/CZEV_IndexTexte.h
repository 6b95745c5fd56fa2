#pragma once
// The host's tables of texts by index: payment means of the till, the switches
// of stock display, customer attributes, pay-ins/pay-outs and remark, and the
// article-text sources the till can show. Frames fill their rows from here.
// An index outside a table gives an empty text.

#include <QList>
#include <QString>
#include <QStringList>

// ---- payment means of the till, numbers 1 to 44 ---------------------------
constexpr int CQLN_ZM_Anzahl = 44;
// Numbers 35 to 39 are the five payment means the installation names itself.
constexpr int CQLN_ZM_UserErste = 35;
constexpr int CQLN_ZM_UserLetzte = 39;

QString CQLN_ZM_2_Kuerzel(int nummer);
QString CQLN_ZM_2_Beschreibung(int nummer);
bool CQLN_ZM_IstUserZM(int nummer);

// The five captions of the user-defined payment means as stored (the
// installation's parameters ZMUSER1 to ZMUSER5), untouched.
QStringList ZMUser_UserZM_Bez_Laden_Alle();
// The five captions of the user-defined payment means as the till shows
// them: when the first caption is empty, none has been defined and all five
// are the short codes; a single empty caption falls back to its short code.
QStringList ZMUser_Captions(const QStringList& geladen);
// Caption of a user-defined payment means (35 to 39) from the five captions
// as loaded, by the rule above; empty for every other number.
QString ZMCaptionGet(int nummer, const QStringList& geladen);
// Description shown in payment-means lists: the table's description, for
// 35 to 39 the user-defined caption.
QString ZMBeschreibungGet(int nummer, const QStringList& geladen);

// ---- switch tables --------------------------------------------------------
constexpr int CZEV_Bestandsanzeige_Anzahl = 6;
QString CZEV_Bestandsanzeige_Text(int index);
QString CZEV_Bestandsanzeige_Beschreibung(int index);

constexpr int CZEV_Merkmale_Anzahl = 5;
QString CZEV_Merkmale_Text(int index);
QString CZEV_Merkmale_Beschreibung(int index);
// The order in which the till settings list the customer attributes.
QList<int> CZEV_Merkmale_Reihenfolge();

constexpr int CZEV_EinAuszahlungen_Anzahl = 20;
QString CZEV_EinAuszahlungen_Text(int index);
QString CZEV_EinAuszahlungen_Beschreibung(int index);

constexpr int CZEV_Bemerkung_Anzahl = 1;
QString CZEV_Bemerkung_Text(int index);
QString CZEV_Bemerkung_Beschreibung(int index);

// ---- kinds of price change of a predefined reduction ---------------------
// 1 a percentage, 2 an amount off, 3 a new price (amounts in the company currency).
constexpr int CZEV_ArtPreisAenderung_Anzahl = 3;
QString CZEV_ArtPreisAenderung_2_Bezeichnung(int art);

// ---- article-text sources of the till's remark ----------------------------
// Codes 1 to n; the combo lists them in code order.
QList<int> ArtBeschrAus_Codes();
QString ArtBeschrAus_Text(int code);
int ArtBeschrAus_Code(const QString& text);  // 0 when the text names no source
