/*
 * Implements the TSE window's values. QR-code modes convert to and from their parameter character
 * and radio index. Three till parameters are read and written through TParameter, device codes get
 * their status texts, and the [TSE] settings come from the program ini. All mode conversions use
 * one character table indexed by the enum's value, so the enum order and the table order must
 * match. Each setting is read from the ini file on every call.
 */
#include "TTSE_Typen.h"

#include "host/HostPaths.h"
#include "host/IniWert.h"
#include "host/QLNBuchung.h"
#include "host/TAppExec.h"
#include "host/TParameter.h"

#include <QDir>
#include <QSettings>

namespace {
// Indexed by the enum's value, from qrOhne to qrDruckenUndBmp.
constexpr QChar CModusZeichen[] = {u'N', u'J', u'B'};

// Opens the program ini anew on each call, so edits to the file take effect at once.
QString IniTse(const QString& schluessel) {
    QSettings ini(HostPaths::ProgramIniFile(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("TSE"));
    return IniText(ini, schluessel).trimmed();
}
}  // namespace

TTSE_QRCodeModus Char2QRCodeModus(QChar c) {
    for (int i = 0; i < 3; ++i)
        if (CModusZeichen[i] == c.toUpper()) return TTSE_QRCodeModus(i);
    return TTSE_QRCodeModus::qrOhne;
}

QChar CTSE_QRCodeModusChar(TTSE_QRCodeModus m) { return CModusZeichen[int(m)]; }
int CTSE_QRCodeModus(TTSE_QRCodeModus m) { return int(m); }
TTSE_QRCodeModus Integer2QRCodeModus(int index) {
    // Out-of-range indexes, e.g. 3 or -1, fall back to qrOhne.
    return index >= 0 && index <= 2 ? TTSE_QRCodeModus(index) : TTSE_QRCodeModus::qrOhne;
}

TZEV_TSE_Options TZEV_TSE_Options::Lesen() {
    TZEV_TSE_Options o;
    o.KundenKennung = TParameter::GetStringValueByName(QStringLiteral("KUNDKENN")).trimmed();
    o.DebugLog = TParameter::GetBooleanValueByName(QStringLiteral("TSEDEBUG"));
    o.QRCodeModus = Char2QRCodeModus(TParameter::GetCharValueByName(QStringLiteral("TSEQRCOD")));
    return o;
}

bool TZEV_TSE_Options::Schreiben(const TZEV_TSE_Options& alt, const TZEV_TSE_Options& neu) {
    // Equal values mean no posting is opened.
    if (alt == neu) return false;
    const QString name = QStringLiteral("TfrmXKTSE.Werte_in_DB_schreiben");
    // The parameter writes happen inside this posting, which Ende closes under the same name; only
    // changed parameters are written.
    QLNBuchung b(67, name);
    if (alt.KundenKennung != neu.KundenKennung)
        TParameter::SetStringValueByName(QStringLiteral("KUNDKENN"), neu.KundenKennung);
    if (alt.DebugLog != neu.DebugLog) TParameter::SetBooleanValueByName(QStringLiteral("TSEDEBUG"), neu.DebugLog);
    if (alt.QRCodeModus != neu.QRCodeModus)
        TParameter::SetCharValueByName(QStringLiteral("TSEQRCOD"), CTSE_QRCodeModusChar(neu.QRCodeModus));
    b.Ende(name);
    return true;
}

bool TZEV_TSE_Options::KundenKennungGesetzt(const QString& kennung) {
    // E.g. "12345678" counts as set and "#1234567" as the placeholder; a 7-character value is
    // neither.
    return kennung.size() == 8 && !kennung.startsWith(u'#');
}

bool TZEV_TSE_Options::KundenKennungPlatzhalter(const QString& kennung) {
    return kennung.size() == 8 && kennung.startsWith(u'#');
}

QString CTSE_Status_ToDo(int status) {
    // Codes 0 to 10 have texts; any other code gets a general text with its number.
    switch (status) {
        case 0: return QStringLiteral("Keine Verbindung zum TSE-Treiber");
        case 1: return QStringLiteral("TSE noch nicht abgefragt - bitte Verbindungs-Test durchführen");
        case 2: return QStringLiteral("Keine TSE gefunden");
        case 3: return QStringLiteral("Neue TSE gefunden - die Kasse kann für die TSE aktiviert werden");
        case 4: return QStringLiteral("Die TSE ist bereits aktiviert");
        case 5: return QStringLiteral("TSE ist initialisiert - die Kasse kann mit der TSE verbunden werden");
        case 6: return QStringLiteral("TSE ist aktiv und mit dieser Kasse verbunden");
        case 7: return QStringLiteral("TSE ist aktiv - Zertifikat oder Signaturen gehen zu Ende, bitte TSE tauschen");
        case 8: return QStringLiteral("Admin-PIN oder Time-Admin-PIN ist falsch");
        case 9: return QStringLiteral("Die PUK ist falsch");
        case 10: return QStringLiteral("Die TSE ist noch nicht initialisiert");
        default: return QStringLiteral("Unbekannter TSE-Status %1").arg(status);
    }
}

namespace TTSE_Einstellung {
// Case-insensitive, so "simulation" also counts.
bool GeraetSimuliert() { return IniTse(QStringLiteral("Geraet")).compare(QStringLiteral("Simulation"), Qt::CaseInsensitive) == 0; }
bool TreiberSimuliert() { return IniTse(QStringLiteral("Treiber")).compare(QStringLiteral("Simulation"), Qt::CaseInsensitive) == 0; }
QString UpdateServer() {
    QString s = IniTse(QStringLiteral("UpdateServer"));
    while (s.endsWith(u'/')) s.chop(1);
    return s;
}
QString DownloadVerzeichnis() {
    QString dir = GetDirWwsByName(QStringLiteral("DOWNLOAD"));
    // Falls back to the data directory's "download"; the folder is created on every call.
    if (dir.isEmpty()) dir = QDir(HostPaths::DataDir()).filePath(QStringLiteral("download"));
    QDir().mkpath(dir);
    return dir;
}
}  // namespace TTSE_Einstellung
