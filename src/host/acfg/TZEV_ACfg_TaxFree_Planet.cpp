/*
 * Implements the three tax-free settings declared in the header: the connection data with its
 * installation presets, address parsing and check, the article attribute that excludes articles,
 * and the thermal-print fonts. Each data class writes its fields under fixed keys in
 * WerteSchreiben and reads the same keys back in WerteLesen, so a key renamed on one side only
 * loses the stored value. Pruefe judges the websocket address through SplitIntoHostPortAndSSL, and
 * ConstructDefault fills the connection struct from the preset section that UmgebungAbschnitt
 * names.
 */
#include "TZEV_ACfg_TaxFree_Planet.h"

#include "TZEV_ACfg_Verk_Schalter.h"
#include "host/TZEV_Dienstvorgaben.h"
#include "host/managers/TZEV_MerkmalMani.h"

#include <QUrl>

// ---- 108 -----------------------------------------------------------------

QString TZEV_TaxFree_PlanetVerbindungsdaten::UmgebungAbschnitt(Umgebung u) {
    // Each environment has a section name of its own.
    switch (u) {
        case uTestOesterreichA4: return QStringLiteral("PLANET_TEST_AT_A4");
        case uTestOesterreichThermal: return QStringLiteral("PLANET_TEST_AT_THERMAL");
        case uTestDeutschlandThermal: return QStringLiteral("PLANET_TEST_DE_THERMAL");
        case uLive: return QStringLiteral("PLANET_LIVE");
    }
    // A value outside the enum gives an empty section name.
    return {};
}

std::optional<TZEV_TaxFree_PlanetVerbindungsdaten> TZEV_TaxFree_PlanetVerbindungsdaten::ConstructDefault(Umgebung u) {
    // With no section for the environment the result is nullopt, not a struct of empty fields.
    const auto werte = TZEV_Dienstvorgaben::Abschnitt(UmgebungAbschnitt(u));
    if (!werte) return std::nullopt;
    // Starting from Init leaves 0 or an empty text in any field the section lacks.
    TZEV_TaxFree_PlanetVerbindungsdaten d = Init();
    d.Websocket = werte->value(QStringLiteral("WEBSOCKET")).trimmed();
    d.MerchantID = werte->value(QStringLiteral("MERCHANTID")).trimmed().toInt();  // 0 when not a number
    d.VATNumber = werte->value(QStringLiteral("VATNUMBER")).trimmed();
    // As with MerchantID, a CountryCode that is not a number becomes 0, which Pruefe then refuses.
    d.CountryCode = werte->value(QStringLiteral("COUNTRYCODE")).trimmed().toInt();
    // The activation code is taken as given, without trimming.
    d.ActivationCode = werte->value(QStringLiteral("ACTIVATIONCODE"));
    return d;
}

bool TZEV_TaxFree_PlanetVerbindungsdaten::SplitIntoHostPortAndSSL(const QString& adresse, QString& host,
                                                                   QString& pfad, int& port, TQLN_TriState& ssl) {
    // The outputs are reset first, so on every false return the caller sees an empty host and
    // path, port 0 and tsUndefiniert.
    host.clear();
    pfad.clear();
    port = 0;
    ssl = TQLN_TriState::tsUndefiniert;
    const QString a = adresse.trimmed();
    if (a.isEmpty() || a.contains(QLatin1Char(' '))) return false;
    const bool mitSchema = a.contains(QStringLiteral("://"));
    const QUrl url(mitSchema ? a : QStringLiteral("ws://") + a, QUrl::StrictMode);
    // User info such as "user@host" refuses the address.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
    const QString schema = url.scheme().toLower();
    TQLN_TriState sicher = TQLN_TriState::tsUndefiniert;
    int standardPort = -1;
    if (mitSchema) {
        if (schema == QLatin1String("wss")) {
            sicher = TQLN_TriState::tsJa;
            standardPort = 443;
        } else if (schema == QLatin1String("ws")) {
            sicher = TQLN_TriState::tsNein;
            standardPort = 80;
        } else {
            return false;
        }
    }
    const int p = url.port(standardPort);  // without a scheme the port must be given
    if (p < 1 || p > 65535) return false;
    host = url.host();
    pfad = url.path(QUrl::FullyEncoded);
    if (url.hasQuery()) pfad += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    port = p;
    ssl = sicher;
    return true;
}

// The first failing check returns, so the frame's focus lands on the earliest field in this order;
// a default Pruefbefund has Feld -1 and counts as Ok.
TZEV_Pruefbefund TZEV_TaxFree_PlanetVerbindungsdaten::Pruefe() const {
    QString host, pfad;
    int port = 0;
    TQLN_TriState ssl;
    // The empty case is checked before parsing so that a missing address gets its own text rather
    // than "not valid".
    if (Websocket.trimmed().isEmpty()) return {fWebsocket, QStringLiteral("die Adresse des Websocket an")};
    if (!SplitIntoHostPortAndSSL(Websocket, host, pfad, port, ssl))
        return {fWebsocket, QStringLiteral("eine gültige Adresse für den Websocket an")};
    if (MerchantID == 0) return {fMerchantID, QStringLiteral("die MerchantID")};
    if (VATNumber.trimmed().isEmpty()) return {fVATNumber, QStringLiteral("die VATNumber")};
    if (CountryCode == 0) return {fCountryCode, QStringLiteral("den CountryCode")};
    if (ActivationCode.trimmed().isEmpty()) return {fActivationCode, QStringLiteral("den AktcvationCode")};
    return {};
}

int TZEV_ACfg_TaxFree_Planet_Verbindungsdaten::RTypen() { return CACfg_RTypen_Verkauf; }

QString TZEV_ACfg_TaxFree_Planet_Verbindungsdaten::WertText() const {
    const auto& c = FConfig;
    // Only when websocket, MerchantID and VATNumber are all empty or zero does the setting count
    // as not set up; a CountryCode or ActivationCode alone does not change that.
    if (c.Websocket.isEmpty() && c.MerchantID == 0 && c.VATNumber.isEmpty()) return QStringLiteral("nicht eingerichtet");
    // Without the activation code: a credential.
    return QStringLiteral("Websocket %1, MerchantID %2, VATNumber %3, CountryCode %4")
        .arg(c.Websocket)
        .arg(c.MerchantID)
        .arg(c.VATNumber)
        .arg(c.CountryCode);
}

namespace {
// The activation code never reaches the change history.
[[maybe_unused]] const bool CAktivierungGeheim = (TZEV_ACfgWerte::Geheim(QStringLiteral("ActivationCode")), true);
}  // namespace

void TZEV_ACfg_TaxFree_Planet_Verbindungsdaten::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetString(QStringLiteral("Websocket"), FConfig.Websocket);
    w.SetInt(QStringLiteral("MerchantID"), FConfig.MerchantID);
    w.SetString(QStringLiteral("VATNumber"), FConfig.VATNumber);
    w.SetInt(QStringLiteral("CountryCode"), FConfig.CountryCode);
    w.SetString(QStringLiteral("ActivationCode"), FConfig.ActivationCode);
}

void TZEV_ACfg_TaxFree_Planet_Verbindungsdaten::WerteLesen(const TZEV_ACfgWerte& w, int) {
    FConfig.Websocket = w.GetString(QStringLiteral("Websocket"));
    FConfig.MerchantID = int(w.GetInt(QStringLiteral("MerchantID")));
    FConfig.VATNumber = w.GetString(QStringLiteral("VATNumber"));
    FConfig.CountryCode = int(w.GetInt(QStringLiteral("CountryCode")));
    FConfig.ActivationCode = w.GetString(QStringLiteral("ActivationCode"));
}

// ---- 109 -----------------------------------------------------------------

int TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen::RTypen() { return CACfg_RTypen_Verkauf; }

QString TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen::WertText() const {
    // CLeeresIntTrio marks that no attribute is chosen.
    if (Merkmal == CLeeresIntTrio) return QStringLiteral("Kein Merkmal gewählt");
    const QString name = TZEV_ArtikelMerkmal_Helper().GetMerkmalName_4_ID(Merkmal);
    // An empty name means the attribute id is no longer found; the text then shows its three
    // numbers, e.g. "Merkmal 3/1/7 (nicht mehr vorhanden)".
    return name.isEmpty() ? QStringLiteral("Merkmal %1/%2/%3 (nicht mehr vorhanden)").arg(Merkmal.A).arg(Merkmal.B).arg(Merkmal.C)
                          : name;
}

// ---- 111 -----------------------------------------------------------------

QStringList TZEV_TaxFree_Planet_ThermaldruckFont::Groessen() {
    QStringList g;
    // From CMinGroesse to CMaxGroesse inclusive: 15 entries, "6" to "20".
    for (int i = CMinGroesse; i <= CMaxGroesse; ++i) g << QString::number(i);
    return g;
}

int TZEV_ACfg_TaxFree_Planet_Thermaldruck::RTypen() { return CACfg_RTypen_Verkauf; }

QString TZEV_ACfg_TaxFree_Planet_Thermaldruck::WertText() const {
    const auto& f = FFont;
    // With the struct defaults this gives "Courier New 8/12 pt, Barcode Libre Barcode 128 10 pt".
    return QStringLiteral("%1 %2/%3 pt, Barcode %4 %5 pt")
        .arg(f.Schriftname)
        .arg(f.SchriftgroesseStandard)
        .arg(f.SchriftgroesseGross)
        .arg(f.SchriftnameBarcode)
        .arg(f.SchriftgroesseBarcode);
}

void TZEV_ACfg_TaxFree_Planet_Thermaldruck::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetInt(QStringLiteral("SchriftgroesseStandard"), FFont.SchriftgroesseStandard);
    w.SetInt(QStringLiteral("SchriftgroesseGross"), FFont.SchriftgroesseGross);
    w.SetInt(QStringLiteral("SchriftgroesseBarcode"), FFont.SchriftgroesseBarcode);
    w.SetString(QStringLiteral("Schriftname"), FFont.Schriftname);
    w.SetString(QStringLiteral("SchriftnameBarcode"), FFont.SchriftnameBarcode);
}

void TZEV_ACfg_TaxFree_Planet_Thermaldruck::WerteLesen(const TZEV_ACfgWerte& w, int) {
    // Each size passes its current value (the struct default on a fresh object) as GetInt's
    // fallback, with 1 and CGroesseHoechstens as the bounds.
    const auto groesse = [&](const char* key, int vorgabe) {
        return int(w.GetInt(QLatin1String(key), vorgabe, 1, TZEV_TaxFree_Planet_ThermaldruckFont::CGroesseHoechstens));
    };
    FFont.SchriftgroesseStandard = groesse("SchriftgroesseStandard", FFont.SchriftgroesseStandard);
    FFont.SchriftgroesseGross = groesse("SchriftgroesseGross", FFont.SchriftgroesseGross);
    FFont.SchriftgroesseBarcode = groesse("SchriftgroesseBarcode", FFont.SchriftgroesseBarcode);
    // The font names likewise fall back to their current values.
    FFont.Schriftname = w.GetString(QStringLiteral("Schriftname"), FFont.Schriftname);
    FFont.SchriftnameBarcode = w.GetString(QStringLiteral("SchriftnameBarcode"), FFont.SchriftnameBarcode);
}
