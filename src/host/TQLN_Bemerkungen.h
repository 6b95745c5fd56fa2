#pragma once
// The host's remark kinds of articles: three fixed ones (internal and external
// description, till remark) and up to seven further article texts (kinds 4
// to 10), whose count and names the installation sets in the mask settings
// file of language "DEU", program "ARTTFRAME", mask "ARTTEXTE", section
// "Artikeltexte" (keys "Anzahl" and "Name" + the kind's code). The settings
// are read on first use and again after BemerkungsInfosLadenWN.

#include <QChar>
#include <QString>

namespace TQLN_Bemerkungen {
constexpr int CErsteWeitere = 4;  // the first further article text
constexpr int CMaxWeitere = 7;
constexpr int CNameLaenge = 16;
inline const QString CSprache = QStringLiteral("DEU");
inline const QString CProgramm = QStringLiteral("ARTTFRAME");
inline const QString CMaske = QStringLiteral("ARTTEXTE");
inline const QString CSektion = QStringLiteral("Artikeltexte");

// The one-character code of a remark kind (1 to 10); a blank for any other.
QChar CQLN_Bemerkungen_2_Char(int art);
// How many further article texts the installation has (1 to 7).
int AnzahlBemerkungsTexteErw();
// The name of a remark kind: the stored one of a further text, or its default.
QString Bemerkung_2_Name(int art);
// Reads the settings anew (after they were stored).
void BemerkungsInfosLadenWN();
}  // namespace TQLN_Bemerkungen
