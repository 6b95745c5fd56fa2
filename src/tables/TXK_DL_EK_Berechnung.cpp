/*
 * Keeps the purchase-price percentage for service articles in a mask settings file and offers
 * reading, checking, writing and display around one shared input rule. Regel builds the decimal
 * rule once, and both Pruefe and Text go through it, so typed text is checked and stored values
 * are shown the same way. LiesProzent and SchreibeProzent each open the file afresh through Datei.
 * SchreibeProzent refuses values outside the bounds before it writes anything. The configurator
 * registered here has no logic of its own: Execute only shows the window modally.
 */
#include "TXK_DL_EK_Berechnung.h"

#include "TZEV_XK_DL_EK_Berechnung.h"
#include "host/Exception.h"
#include "host/TZEV_MaskIniFile.h"
#include "registry/Triveltaclass.h"

namespace {
const QString CSektion = QStringLiteral("DL_EK_CALC");
const QString CSchluessel = QStringLiteral("PROZENT");
// Shared by the input rule and by the range check in SchreibeProzent, so the window and the writer
// accept the same range.
constexpr double CMinimum = 0;
constexpr double CMaximum = 100;

TZEV_MaskIniFile Datei() {
    return TZEV_MaskIniFile(QStringLiteral("DEU"), QStringLiteral("Berechnungsvorschr. EK Dienstl."),
                            QStringLiteral("DLEKCALC"), QStringLiteral("ARTV"));
}
}  // namespace

const TVRZellRegel& TDL_EK_Berechnungsvorschrift::Regel() {
    // Built on the first call only; C++ runs this initialisation of a function-local static once,
    // even with concurrent callers.
    static const TVRZellRegel regel = [] {
        TVRSpaltenEditor e;
        e.Art = TVRZellArt::Dezimal;
        e.MaxLaenge = 6;
        e.Nachkommastellen = 2;
        e.Minimum = CMinimum;
        e.Maximum = CMaximum;
        e.Pflicht = true;
        return TVRZellRegel(e, QStringLiteral("EK-Prozentsatz"));
    }();
    return regel;
}

double TDL_EK_Berechnungsvorschrift::LiesProzent() { return Datei().ReadFloat(CSektion, CSchluessel, 0); }

std::optional<double> TDL_EK_Berechnungsvorschrift::Pruefe(const QString& text, QString& fehler) {
    const QVariant v = Regel().Wert(text, fehler);
    if (!fehler.isEmpty() || !v.isValid()) return std::nullopt;
    return v.toDouble();
}

void TDL_EK_Berechnungsvorschrift::SchreibeProzent(double prozent) {
    // Written as a negated range test so that NaN is refused too, because every comparison with
    // NaN is false. For example, 100.5 throws, and 100 passes.
    if (!(prozent >= CMinimum && prozent <= CMaximum))
        throw Exception::BenutzerFehler(
            QStringLiteral("Der EK-Prozentsatz muss zwischen 0 und 100 liegen (nicht %1).").arg(Text(prozent)));
    // WriteFloat and UpdateFile must run on the same instance, so the file object is kept in a
    // local variable instead of calling Datei twice.
    TZEV_MaskIniFile ini = Datei();
    ini.WriteFloat(CSektion, CSchluessel, prozent);
    ini.UpdateFile();
}

QString TDL_EK_Berechnungsvorschrift::Text(double prozent) { return Regel().Text(prozent); }

bool TXK_DL_EK_Berechnung::Execute(const QString&) {
    TZEV_XK_DL_EK_Berechnung frm;
    frm.ShowModal();
    return true;
}

void InitUnit_XK_DL_EK_Berechnung() {
    static int zaehler = 0;
    // Only the first call registers the configurator. The counter goes from 0 to 1 on that call,
    // and every later call returns at once.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXK_DL_EK_Berechnung>(), QStringLiteral("DL_EK_Berechnung"),
                           QStringLiteral("Dienstleistung EK-Berechnung"),
                           QStringLiteral("Legen Sie hier fest, wie der Einkaufspreis (EK) von Dienstleistungsartikeln "
                                          "berechnet wird: als Prozentsatz vom tatsächlichen Verkaufspreis (Ist-VK)."),
                           QStringLiteral("Dienstleistung, EK, Einkaufspreis, Berechnung, Prozent, VK"));
}
