#pragma once
// Values of the TSE window: the three till parameters it keeps, the QR-code
// modes with their conversion tables, the status texts of the device and the
// settings of the program ini that choose device, driver and update server.

#include <QString>

// How the till prints the signature's QR code.
enum class TTSE_QRCodeModus { qrOhne = 0, qrDrucken = 1, qrDruckenUndBmp = 2 };

// Parameter character to mode; an unknown character prints no QR code.
TTSE_QRCodeModus Char2QRCodeModus(QChar c);
// Mode to parameter character.
QChar CTSE_QRCodeModusChar(TTSE_QRCodeModus m);
// Mode to radio index and back.
int CTSE_QRCodeModus(TTSE_QRCodeModus m);
TTSE_QRCodeModus Integer2QRCodeModus(int index);

// The till parameters of the device (KUNDKENN, TSEDEBUG, TSEQRCOD).
struct TZEV_TSE_Options {
    QString KundenKennung;
    bool DebugLog = false;
    TTSE_QRCodeModus QRCodeModus = TTSE_QRCodeModus::qrOhne;

    bool operator==(const TZEV_TSE_Options&) const = default;

    // The current computer's values.
    static TZEV_TSE_Options Lesen();
    // Writes the values that differ from alt, in one posting; false when nothing differs.
    static bool Schreiben(const TZEV_TSE_Options& alt, const TZEV_TSE_Options& neu);
    // 8 characters, not the placeholder that begins with "#".
    static bool KundenKennungGesetzt(const QString& kennung);
    // The placeholder: the field may be edited only while it is stored.
    static bool KundenKennungPlatzhalter(const QString& kennung);
};

// Display text of a device status code; unknown codes get a general text.
QString CTSE_Status_ToDo(int status);

// Settings of section "TSE" of the program ini.
namespace TTSE_Einstellung {
// "Geraet=Simulation": the simulated device of demo installations.
bool GeraetSimuliert();
// "Treiber=Simulation": a simulated driver installation below the data directory.
bool TreiberSimuliert();
// "UpdateServer=http://...": the download folder of the driver updates; empty when none is set.
QString UpdateServer();
// The local download folder (host directory "DOWNLOAD", else below the data directory).
QString DownloadVerzeichnis();
}  // namespace TTSE_Einstellung
