/*
 * Edits the tax-free connection data in five line editors, with FDaten behind them. Konfig_2_Frame
 * copies the stored data into FDaten and shows it; the preset buttons replace FDaten with one
 * environment's installation defaults and show those. Lesen builds a fresh record from the editors
 * and lets the record's own check decide, reporting a refusal through BefundZeigen. Frame_2_Konfig
 * writes only an accepted record. FDaten only feeds the display; saved values always come from the
 * editors.
 */
#include "TZEV_ACfg_TFP_Verbindungsdaten_EditFrame.h"

#include "TZEV_ACfg_WeitereHilfe.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace H = TZEV_ACfg_WeitereHilfe;
using D = TZEV_TaxFree_PlanetVerbindungsdaten;

TZEV_ACfg_TFP_Verbindungsdaten_EditFrame::TZEV_ACfg_TFP_Verbindungsdaten_EditFrame(QWidget* owner) : QWidget(owner) {
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QLabel(QStringLiteral("Was sind die Verbindungsdaten?"), this);
    kopf->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(kopf);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // Every editor accepts at most 60 characters; the form was added to the layout first, so Feld
    // can parent to its widget.
    edtWebsocket = H::Feld(*form, "edtWebsocket", QStringLiteral("Websocket:"), 60);
    edtMerchantID = H::Feld(*form, "edtMerchantID", QStringLiteral("MerchantID:"), 60);
    edtVATNumber = H::Feld(*form, "edtVATNumber", QStringLiteral("VATNumber:"), 60);
    edtCountryCode = H::Feld(*form, "edtCountryCode", QStringLiteral("CountryCode:"), 60);
    // The activation code is typed masked.
    edtActivationCode = H::Feld(*form, "edtActivationCode", QStringLiteral("Activation Code:"), 60, true);
    auto* knoepfe = new QGridLayout;
    layout->addLayout(knoepfe);
    const auto knopf = [&](const char* name, const QString& text, int zeile, int spalte, auto klick) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        knoepfe->addWidget(b, zeile, spalte);
        // With this as context the connection is removed when the frame is destroyed; each lambda
        // captures the environment it loads.
        connect(b, &QPushButton::clicked, this, klick);
        return b;
    };
    btnTestAtA4 = knopf("btnTestAtA4", QStringLiteral("Testserver Österreich - A4-Druck"), 0, 0,
                        [this] { VorgabeUebernehmen(D::uTestOesterreichA4); });
    btnTestAtThermal = knopf("btnTestAtThermal", QStringLiteral("Testserver Österreich - Thermal-Druck"), 0, 1,
                             [this] { VorgabeUebernehmen(D::uTestOesterreichThermal); });
    btnTestDeThermal = knopf("btnTestDeThermal", QStringLiteral("Testserver Deutschland - Thermal-Druck"), 1, 0,
                             [this] { VorgabeUebernehmen(D::uTestDeutschlandThermal); });
    btnLive = knopf("btnLive", QStringLiteral("Liveserver"), 1, 1, [this] { VorgabeUebernehmen(D::uLive); });
    btnVerbindungTesten = knopf("btnVerbindungTesten", QStringLiteral("Verbindungsdaten testen"), 2, 0,
                                [this] { btnVerbindungTestenClick(); });
    layout->addStretch(1);
    setEnabled(false);  // the editing window enables it
}

void TZEV_ACfg_TFP_Verbindungsdaten_EditFrame::Zeigen() {
    edtWebsocket->setText(FDaten.Websocket);
    // Numbers are shown as text, so a stored 0 shows as "0" and reads back as 0.
    edtMerchantID->setText(QString::number(FDaten.MerchantID));
    edtVATNumber->setText(FDaten.VATNumber);
    edtCountryCode->setText(QString::number(FDaten.CountryCode));
    edtActivationCode->setText(FDaten.ActivationCode);
}

bool TZEV_ACfg_TFP_Verbindungsdaten_EditFrame::Lesen(D& daten) {
    // Starting from Init leaves any field without an editor at its default rather than at whatever
    // daten held.
    daten = D::Init();
    daten.Websocket = edtWebsocket->text().trimmed();
    // Zahl turns non-numeric input into 0, so the check judges 0, not the typed text.
    daten.MerchantID = H::Zahl(*edtMerchantID);
    daten.VATNumber = edtVATNumber->text().trimmed();
    daten.CountryCode = H::Zahl(*edtCountryCode);
    daten.ActivationCode = edtActivationCode->text().trimmed();
    // The list order must match the field indices of the check's result, because BefundZeigen
    // focuses felder[befund.Feld].
    return H::BefundZeigen(daten.Pruefe(),
                           {edtWebsocket, edtMerchantID, edtVATNumber, edtCountryCode, edtActivationCode});
}

void TZEV_ACfg_TFP_Verbindungsdaten_EditFrame::VorgabeUebernehmen(D::Umgebung umgebung) {
    ACfgFrameSchritt("TZEV_ACfg_TFP_Verbindungsdaten_EditFrame.VorgabeUebernehmen", [&] {
        const auto vorgabe = D::ConstructDefault(umgebung);
        // An empty result means the installation holds no data for this environment; the editors
        // keep what they show.
        if (!vorgabe) {
            H::Hinweis(QStringLiteral("Für diese Umgebung sind in der Installation keine Verbindungsdaten "
                                      "hinterlegt (Abschnitt [%1] der Datei der Dienstvorgaben).")
                           .arg(D::UmgebungAbschnitt(umgebung)));
            return;
        }
        FDaten = *vorgabe;
        Zeigen();
    });
}

void TZEV_ACfg_TFP_Verbindungsdaten_EditFrame::btnVerbindungTestenClick() {
    ACfgFrameSchritt("TZEV_ACfg_TFP_Verbindungsdaten_EditFrame.btnVerbindungTestenClick", [&] {
        D daten;
        // The record is dropped: only the message and focus of a refusal are visible, and neither
        // FDaten nor any configuration changes.
        Lesen(daten);
    });
}

void TZEV_ACfg_TFP_Verbindungsdaten_EditFrame::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_TFP_Verbindungsdaten_EditFrame.Konfig_2_Frame", [&] {
        FDaten = dynamic_cast<TZEV_ACfg_TaxFree_Planet_Verbindungsdaten&>(konfig).Config_Get();
        Zeigen();
    });
}

bool TZEV_ACfg_TFP_Verbindungsdaten_EditFrame::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_TFP_Verbindungsdaten_EditFrame.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_TaxFree_Planet_Verbindungsdaten&>(konfig);
        D daten;
        // On refusal the configuration stays untouched and false goes back to the caller.
        if (!Lesen(daten)) return false;
        k.Config_Get() = daten;
        return true;
    });
}
