#pragma once
// What the customer-display window decides without widgets: the settings of
// one computer (mask "KASSECFG"/"KDISPLAY" under the computer's number, and the
// computer parameter "KUNDDISP"), which computers "Buchen" writes, the display
// times of sequence rows, who may delete a medium, the names of temporary
// files, and reading picture files within size limits.

#include "common/TIntPair.h"
#include "host/TQLNProgramm.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class TSimpleMask;

struct TZEV_KDEinstellungen {
    bool KundDisp = false;
    QString LogoKen1, LogoKen2, LogoName;  // empty: none chosen
    QColor FarbPrim, FarbSek, FarbSchrift, FarbLogoBa;
    QString MedDelay = QStringLiteral("0");
    QString MedienId;  // the id pair as text; empty: no medium chosen
    bool HersStattBez = false;
    bool SumHervor = true;
    bool GroeAnz = true;
    int VbMonitor = 0;
};

namespace TZEV_KDKonfig {
inline const QString CMaske = QStringLiteral("KASSECFG");
inline const QString CProgrammteil = QStringLiteral("KDISPLAY");
const QStringList& Kennungen1();
const QStringList& Kennungen2();

// The colours as stored: "#rrggbb", or a colour name.
QString FarbeText(const QColor& c);
QColor TextFarbe(const QString& text, const QColor& vorgabe);
QColor Buttonface();  // the system's button-face colour

// The settings of computer n with every default for what is not stored.
TZEV_KDEinstellungen Laden(int rnr);
// Adds the write commands for computer n (n >= 0) to the mask: "KUNDDISP" goes
// straight to the parameter store only for n > 0, so the caller writes it
// after the mask's commands (see Speichern).
void Befehle(TSimpleMask& maske, int rnr, const TZEV_KDEinstellungen& e);
// Saves the settings for the computers in one posting, mask values and parameters together.
void Speichern(const QList<int>& rechner, const TZEV_KDEinstellungen& e);

// The computers "Buchen" writes: on a till (types 3 and 4) the own one;
// elsewhere the ticked ones with a number > 0. Empty with fehler set when a
// central computer has none ticked.
QList<int> BuchenZiele(TRTyp_Erw eigenerTyp, int eigeneRnr, const QList<int>& angehakt, QString& fehler);
inline const QString CKeinRechner = QStringLiteral("Bitte wählen Sie die Rechner aus, deren Parameter Sie ändern möchten.");
// Whether the computer list is shown: on computers of types 1, 2 and 7.
bool RechnerSeiteSichtbar(TRTyp_Erw typ);

// Display times: the largest value the stored field holds.
constexpr qint64 CMaxDauer = 2147483647;
// The default duration field as a number: 60 when it is not a positive number.
qint32 VorgabeDauer(const QString& feld);
// A medium dropped into the sequence: its own time, or the default when that is 0.
qint32 DauerFuerAblage(qint32 eigeneDauer, const QString& vorgabeFeld);
// A typed duration (up to 10 digits): not a number falls back to the default;
// a number beyond the field is cut to CMaxDauer.
qint32 DauerAusText(const QString& text, const QString& vorgabeFeld);

// Any medium on types 1, 2, 4 and 7; elsewhere only media created on this computer.
bool DarfLoeschen(TRTyp_Erw eigenerTyp, int eigeneRnr, const TIntPair& medium);
inline const QString CNurEigeneMedien =
    QStringLiteral("Sie können nur Medien löschen, die auf Ihrem Rechner angelegt wurden.");

// A fresh file in verzeichnis for opening a medium: "kdmedium-<pid>-<counter><ext>",
// created exclusively so no other file is touched. The name never comes from
// the medium; the extension is the picture extension for pictures, else the
// medium name's when it is 1 to 5 letters or digits. Empty when none could be made.
QString TempDateiAnlegen(const QString& verzeichnis, const QString& pid, int typ, const QString& mediumName,
                         const QByteArray& inhalt, int& zaehler);

// Pictures are read up to this size (pixels per side, and bytes of the file).
constexpr int CMaxBildSeite = 8192;
constexpr qint64 CMaxDateiGroesse = 64ll * 1024 * 1024;
// The picture of the file as PNG; false with a reason when it cannot be read
// or is too large.
bool BildLaden(const QString& datei, QByteArray& png, QString& fehler);
}  // namespace TZEV_KDKonfig
