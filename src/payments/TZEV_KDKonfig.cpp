/*
 * Reads, checks and stores the customer-display settings kept per computer under TSimpleMask keys,
 * and prepares media files for the display. Laden reads one computer's values with defaults.
 * Befehle queues the write commands for one computer, and Speichern queues them for every target
 * from BuchenZiele before running them in one posting. The duration helpers turn text into a
 * bounded number. TempDateiAnlegen writes media bytes to a new file with an unused name, and
 * BildLaden turns an image file into PNG bytes after size checks.
 */
#include "TZEV_KDKonfig.h"

#include "host/QLNBuchung.h"
#include "host/TParameter.h"
#include "host/TSimpleMask.h"
#include "host/TIntPair2String.h"
#include "host/managers/TZEV_MediMani.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QBuffer>
#include <QPalette>
#include <QRegularExpression>

namespace TZEV_KDKonfig {
namespace {
QString JN(bool b) { return b ? QStringLiteral("J") : QStringLiteral("N"); }
// Blank text gives the default; otherwise only "J" after trimming and upper-casing is true, so "j
// " is true and "X" is false.
bool IstJ(const QString& t, bool vorgabe) {
    const QString s = t.trimmed().toUpper();
    return s.isEmpty() ? vorgabe : s == QLatin1String("J");
}
TSimpleMask Maske(int rnr) {
    TSimpleMask m(CMaske, CProgrammteil);
    m.SetLocalKey(QString::number(rnr));
    return m;
}
}  // namespace

const QStringList& Kennungen1() {
    static const QStringList l{QStringLiteral("BONDRUCK"), QStringLiteral("BELI"), QStringLiteral("BRIEF"),
                               QStringLiteral("LIEF"), QStringLiteral("ALLGPHAS")};
    return l;
}

const QStringList& Kennungen2() {
    static const QStringList l{QStringLiteral("BONKOPF"),  QStringLiteral("BRIEFKO"),  QStringLiteral("LISTEN"),
                               QStringLiteral("ETIKETT"),  QStringLiteral("RECHNUNG"), QStringLiteral("LIEFLOGO"),
                               QStringLiteral("BELEGKO"),  QStringLiteral("BELEGFU")};
    return l;
}

// Always "#rrggbb", so alpha is dropped; TextFarbe reads the same form back.
QString FarbeText(const QColor& c) { return c.name(QColor::HexRgb); }

QColor TextFarbe(const QString& text, const QColor& vorgabe) {
    // Accepts what QColor::fromString parses, such as "#ff0000" or a color name; anything else
    // yields vorgabe.
    const QColor c = QColor::fromString(text.trimmed());
    return c.isValid() ? c : vorgabe;
}

QColor Buttonface() { return QApplication::palette().color(QPalette::Button); }

TZEV_KDEinstellungen Laden(int rnr) {
    const TSimpleMask m = Maske(rnr);
    TZEV_KDEinstellungen e;
    // Computer numbers of 0 or below never read KUNDDISP, so the value stays false.
    e.KundDisp = rnr > 0 && TParameter::BooleanParamRead(QStringLiteral("KUNDDISP"), rnr);
    e.LogoKen1 = m.ReadLocalDef(QStringLiteral("LOGOKEN1"), {});
    e.LogoKen2 = m.ReadLocalDef(QStringLiteral("LOGOKEN2"), {});
    e.LogoName = m.ReadLocalDef(QStringLiteral("LOGONAME"), {});
    e.FarbPrim = TextFarbe(m.ReadLocalDef(QStringLiteral("FARBPRIM"), {}), Qt::white);
    e.FarbSek = TextFarbe(m.ReadLocalDef(QStringLiteral("FARBSEK"), {}), Buttonface());
    e.FarbSchrift = TextFarbe(m.ReadLocalDef(QStringLiteral("FARBSHR"), {}), Qt::black);
    e.FarbLogoBa = TextFarbe(m.ReadLocalDef(QStringLiteral("FARBLOBA"), {}), Buttonface());
    e.MedDelay = m.ReadLocalDef(QStringLiteral("MEDDELAY"), QStringLiteral("0"));
    e.MedienId = m.ReadLocalDef(QStringLiteral("MEDIENID"), TIntPair2String(CNullIntPair));
    e.HersStattBez = IstJ(m.ReadLocalDef(QStringLiteral("HERSSTATTBEZ"), QStringLiteral("N")), false);
    e.SumHervor = IstJ(m.ReadLocalDef(QStringLiteral("SUMHERVOR"), QStringLiteral("J")), true);
    e.GroeAnz = IstJ(m.ReadLocalDef(QStringLiteral("GROEANZ"), QStringLiteral("J")), true);
    // Clamped to 0..9: "12" gives 9, and text that is no number gives 0 through toInt.
    e.VbMonitor = qBound(0, m.ReadLocalDef(QStringLiteral("VBMONITOR"), QStringLiteral("0")).toInt(), 9);
    return e;
}

void Befehle(TSimpleMask& m, int rnr, const TZEV_KDEinstellungen& e) {
    // The local key is set per computer so the commands that follow belong to rnr; Speichern
    // relies on this when it queues several computers on one mask.
    m.SetLocalKey(QString::number(rnr));
    // Empty logo keys queue no command, while the name is always written, cut to 32 characters.
    if (!e.LogoKen1.isEmpty()) m.AddLocalWriteCommand(QStringLiteral("LOGOKEN1"), e.LogoKen1.left(8));
    if (!e.LogoKen2.isEmpty()) m.AddLocalWriteCommand(QStringLiteral("LOGOKEN2"), e.LogoKen2.left(8));
    m.AddLocalWriteCommand(QStringLiteral("LOGONAME"), e.LogoName.left(32));
    m.AddLocalWriteCommand(QStringLiteral("FARBPRIM"), FarbeText(e.FarbPrim));
    m.AddLocalWriteCommand(QStringLiteral("FARBSEK"), FarbeText(e.FarbSek));
    m.AddLocalWriteCommand(QStringLiteral("FARBSHR"), FarbeText(e.FarbSchrift));
    m.AddLocalWriteCommand(QStringLiteral("FARBLOBA"), FarbeText(e.FarbLogoBa));
    // At most 4 digits; anything else is no delay.
    static const QRegularExpression ziffern(QStringLiteral("^\\d{1,4}$"));
    const QString delay = e.MedDelay.trimmed();
    m.AddLocalWriteCommand(QStringLiteral("MEDDELAY"), ziffern.match(delay).hasMatch() ? delay : QStringLiteral("0"));
    // Only an id that parses to a non-null pair is written; an empty or null id queues nothing.
    if (!e.MedienId.isEmpty() && !String2TIntPair(e.MedienId).IsNull())
        m.AddLocalWriteCommand(QStringLiteral("MEDIENID"), e.MedienId);
    m.AddLocalWriteCommand(QStringLiteral("HERSSTATTBEZ"), JN(e.HersStattBez));
    m.AddLocalWriteCommand(QStringLiteral("SUMHERVOR"), JN(e.SumHervor));
    m.AddLocalWriteCommand(QStringLiteral("GROEANZ"), JN(e.GroeAnz));
    m.AddLocalWriteCommand(QStringLiteral("VBMONITOR"), QString::number(qBound(0, e.VbMonitor, 9)));
}

void Speichern(const QList<int>& rechner, const TZEV_KDEinstellungen& e) {
    // An empty list returns before a posting is opened.
    if (rechner.isEmpty()) return;
    const QString op = QStringLiteral("TZEV_KDKonfig.Speichern");
    QLNBuchung b(3, op);
    TSimpleMask m(CMaske, CProgrammteil);
    // All commands for all computers run in one ExecuteCommands call. KUNDDISP is written
    // afterwards, and only for numbers above 0.
    for (const int rnr : rechner) Befehle(m, rnr, e);
    m.ExecuteCommands();
    for (const int rnr : rechner)
        if (rnr > 0) TParameter::StringParamWrite(QStringLiteral("KUNDDISP"), JN(e.KundDisp), rnr);
    b.Ende(op);
}

QList<int> BuchenZiele(TRTyp_Erw eigenerTyp, int eigeneRnr, const QList<int>& angehakt, QString& fehler) {
    fehler.clear();
    // Types 3 and 4 save only to their own computer, whatever is ticked. Otherwise ticked numbers
    // above 0 are kept once each in their order, so [5, 0, 5, 2] gives [5, 2]. The error is set
    // only when nothing was ticked.
    if (eigenerTyp == 3 || eigenerTyp == 4) return {eigeneRnr};
    QList<int> out;
    for (const int r : angehakt)
        if (r > 0 && !out.contains(r)) out << r;
    if (angehakt.isEmpty()) fehler = CKeinRechner;
    return out;
}

bool RechnerSeiteSichtbar(TRTyp_Erw typ) { return typ == 1 || typ == 2 || typ == 7; }

qint32 VorgabeDauer(const QString& feld) {
    bool ok = false;
    // Example: " 90 " gives 90; "abc", "0" or "-5" give 60; a value above CMaxDauer is cut down to
    // it.
    const qint64 n = feld.trimmed().toLongLong(&ok);
    return ok && n > 0 ? qint32(qMin(n, CMaxDauer)) : 60;
}

qint32 DauerFuerAblage(qint32 eigeneDauer, const QString& vorgabeFeld) {
    return eigeneDauer > 0 ? eigeneDauer : VorgabeDauer(vorgabeFeld);
}

qint32 DauerAusText(const QString& text, const QString& vorgabeFeld) {
    static const QRegularExpression zahl(QStringLiteral("^\\d{1,10}$"));
    const QString t = text.trimmed();
    // Only 1 to 10 digits count as a number, so "12x" or "" falls back to the default field, while
    // "0" passes and returns 0.
    if (!zahl.match(t).hasMatch()) return VorgabeDauer(vorgabeFeld);
    return qint32(qMin(t.toLongLong(), CMaxDauer));
}

bool DarfLoeschen(TRTyp_Erw eigenerTyp, int eigeneRnr, const TIntPair& medium) {
    // These types may delete any medium; the others may delete only media whose A equals their own
    // computer number.
    if (eigenerTyp == 1 || eigenerTyp == 2 || eigenerTyp == 4 || eigenerTyp == 7) return true;
    return medium.A == eigeneRnr;
}

QString TempDateiAnlegen(const QString& verzeichnis, const QString& pid, int typ, const QString& mediumName,
                         const QByteArray& inhalt, int& zaehler) {
    QString ext;
    if (typ == CMedienTypBild) {
        ext = CBildErweiterung;
    } else {
        // Only a suffix of 1 to 5 letters or digits is kept: "clip.mp4" gives ".mp4", while
        // "a.mpeg-2" gives no extension.
        static const QRegularExpression sicher(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
        const QString suffix = QFileInfo(mediumName).suffix();
        if (sicher.match(suffix).hasMatch()) ext = QLatin1Char('.') + suffix;
    }
    const QDir dir(verzeichnis);
    // Example: pid "42", zaehler 7 and an image give "kdmedium-42-000007" plus CBildErweiterung.
    // NewOnly makes open fail on an existing name, so names taken by a file or a link move on to
    // the next number; any other failure ends the search with an empty result.
    for (; zaehler < 1000000; ++zaehler) {
        const QString pfad = dir.filePath(
            QStringLiteral("kdmedium-%1-%2%3").arg(pid).arg(zaehler, 6, 10, QLatin1Char('0')).arg(ext));
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(pfad) || QFileInfo(pfad).isSymLink()) continue;
            return {};  // the folder does not take files
        }
        // A short write removes the partial file and returns empty.
        const bool ok = f.write(inhalt) == inhalt.size();
        f.close();
        if (!ok) {
            QFile::remove(pfad);
            return {};
        }
        // zaehler is moved past the used number so the next call starts at a fresh name.
        ++zaehler;
        return pfad;
    }
    return {};
}

bool BildLaden(const QString& datei, QByteArray& png, QString& fehler) {
    const QFileInfo info(datei);
    if (!info.isFile() || !info.isReadable()) {
        fehler = QStringLiteral("Datei kann nicht gelesen werden: ") + info.fileName();
        return false;
    }
    // The file size and the header's image size are both checked before decoding, so a file that
    // is too large or a picture with too many pixels is rejected without reading its pixels.
    if (info.size() > CMaxDateiGroesse) {
        fehler = QStringLiteral("Die Datei ist zu groß: ") + info.fileName();
        return false;
    }
    QImageReader r(datei);
    r.setAllocationLimit(256);  // MB: a forged header cannot make us allocate more
    const QSize s = r.size();
    if (!r.canRead() || !s.isValid()) {
        fehler = QStringLiteral("Dateityp wird derzeit nicht unterstützt: ") + info.fileName();
        return false;
    }
    if (s.width() > CMaxBildSeite || s.height() > CMaxBildSeite) {
        fehler = QStringLiteral("Das Bild ist zu groß (höchstens %1 × %1 Bildpunkte): ").arg(CMaxBildSeite) +
                 info.fileName();
        return false;
    }
    const QImage bild = r.read();
    if (bild.isNull()) {
        fehler = QStringLiteral("Dateityp wird derzeit nicht unterstützt: ") + info.fileName();
        return false;
    }
    // The image is re-encoded as PNG into png, whatever format it was read from.
    png.clear();
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) {
        fehler = QStringLiteral("Das Bild kann nicht gespeichert werden: ") + info.fileName();
        return false;
    }
    return true;
}
}  // namespace TZEV_KDKonfig
