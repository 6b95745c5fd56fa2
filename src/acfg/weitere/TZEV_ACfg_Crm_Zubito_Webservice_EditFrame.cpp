/*
 * Edits the web service's connection data in seven text fields. Two buttons load the stored live
 * or test defaults, and a third tries a connection. FDaten holds the data shown: Zeigen copies it
 * into the fields, and Lesen reads the fields into a fresh configuration and checks it.
 * Konfig_2_Frame loads FDaten from the configuration object. Frame_2_Konfig writes back only when
 * the check passes, and the connection test reads and checks the fields the same way before
 * contacting the service.
 */
#include "TZEV_ACfg_Crm_Zubito_Webservice_EditFrame.h"

#include "TZEV_ACfg_WeitereHilfe.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace H = TZEV_ACfg_WeitereHilfe;
using D = TZEV_CRM_Zubito_Webservice_Config;

TZEV_ACfg_Crm_Zubito_Webservice_EditFrame::TZEV_ACfg_Crm_Zubito_Webservice_EditFrame(QWidget* owner)
    : QWidget(owner) {
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QLabel(QStringLiteral("Wie sind die Verbindungsdaten des Webservices?"), this);
    kopf->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(kopf);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    edtBenutzername = H::Feld(*form, "edtBenutzername", QStringLiteral("Benutzername:"), 60);
    edtPasswort = H::Feld(*form, "edtPasswort", QStringLiteral("Passwort:"), 60, true);
    edtClubmateHeader = H::Feld(*form, "edtClubmateHeader", QStringLiteral("ClubmateHeader:"), 60);
    edtUrl_Auth = H::Feld(*form, "edtUrl_Auth", QStringLiteral("Url AuthToken"), 60);
    edtPathAuthToken = H::Feld(*form, "edtPathAuthToken", QStringLiteral("Pfad AuthToken:"), 60);
    edtUrl_Kundensuche = H::Feld(*form, "edtUrl_Kundensuche", QStringLiteral("URL CustomerDataRequest: "), 60);
    // Its own caption: the check asks for a path here, not for a second URL.
    edtPathKundensuche = H::Feld(*form, "edtPathKundensuche", QStringLiteral("Pfad CustomerDataRequest:"), 100);
    auto* knoepfe = new QHBoxLayout;
    layout->addLayout(knoepfe);
    // Creates a named button in the button row and connects its click to klick.
    const auto knopf = [&](const char* name, const QString& text, auto klick) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        knoepfe->addWidget(b);
        connect(b, &QPushButton::clicked, this, klick);
        return b;
    };
    btnDefaultLive = knopf("btnDefaultLive", QStringLiteral("Default - Live"), [this] { btnDefaultLiveClick(); });
    btnDefaultTest = knopf("btnDefaultTest", QStringLiteral("Default - Test"), [this] { btnDefaultTestClick(); });
    btnVerbindungTesten = knopf("btnVerbindungTesten", QStringLiteral("Verbindungsdaten testen"),
                                [this] { btnVerbindungTestenClick(); });
    knoepfe->addStretch(1);
    layout->addStretch(1);
    setEnabled(false);  // the editing window enables it
}

void TZEV_ACfg_Crm_Zubito_Webservice_EditFrame::Zeigen() {
    edtUrl_Auth->setText(FDaten.UrlAuth);
    edtUrl_Kundensuche->setText(FDaten.UrlKundensuche);
    edtBenutzername->setText(FDaten.Benutzername);
    edtPasswort->setText(FDaten.Passwort);
    edtClubmateHeader->setText(FDaten.ClubmateHeader);
    edtPathAuthToken->setText(FDaten.PathAuthToken);
    edtPathKundensuche->setText(FDaten.PathKundensuche);
}

bool TZEV_ACfg_Crm_Zubito_Webservice_EditFrame::Lesen(D& daten) {
    // Starts from Init, so any setting that no field of this frame covers takes its initial value
    // rather than one left over in daten.
    daten = D::Init();
    daten.UrlAuth = edtUrl_Auth->text().trimmed();
    daten.UrlKundensuche = edtUrl_Kundensuche->text().trimmed();
    daten.Benutzername = edtBenutzername->text().trimmed();
    // The password is not trimmed, so leading or trailing spaces stay part of it.
    daten.Passwort = edtPasswort->text();
    daten.ClubmateHeader = edtClubmateHeader->text().trimmed();
    daten.PathAuthToken = edtPathAuthToken->text().trimmed();
    daten.PathKundensuche = edtPathKundensuche->text().trimmed();
    // The check's findings are shown against the listed fields, and BefundZeigen's result decides
    // whether the caller may use daten.
    return H::BefundZeigen(daten.Pruefe(), {edtUrl_Auth, edtUrl_Kundensuche, edtBenutzername, edtPasswort,
                                            edtClubmateHeader, edtPathAuthToken, edtPathKundensuche});
}

void TZEV_ACfg_Crm_Zubito_Webservice_EditFrame::VorgabeUebernehmen(bool live) {
    const auto vorgabe = live ? D::ConstructDefaultLive() : D::ConstructDefaultTest();
    // An empty result means no defaults are stored for that choice, and the fields stay as they
    // are.
    if (!vorgabe) {
        H::Hinweis(QStringLiteral("Es sind keine Default-Daten hinterlegt!"));
        return;
    }
    // Only FDaten and the fields change; the configuration object changes only through
    // Frame_2_Konfig.
    FDaten = *vorgabe;
    Zeigen();
}

void TZEV_ACfg_Crm_Zubito_Webservice_EditFrame::btnDefaultLiveClick() {
    ACfgFrameSchritt("TZEV_ACfg_Crm_Zubito_Webservice_EditFrame.btnDefaultLiveClick", [&] { VorgabeUebernehmen(true); });
}

void TZEV_ACfg_Crm_Zubito_Webservice_EditFrame::btnDefaultTestClick() {
    ACfgFrameSchritt("TZEV_ACfg_Crm_Zubito_Webservice_EditFrame.btnDefaultTestClick", [&] { VorgabeUebernehmen(false); });
}

void TZEV_ACfg_Crm_Zubito_Webservice_EditFrame::btnVerbindungTestenClick() {
    ACfgFrameSchritt("TZEV_ACfg_Crm_Zubito_Webservice_EditFrame.btnVerbindungTestenClick", [&] {
        D daten;
        // Fields that fail the check stop the test before any connection is tried.
        if (!Lesen(daten)) return;
        const TZEV_Crm_Zubito_BaseDataApi api{daten.UrlAuth,       daten.UrlKundensuche, daten.Benutzername,
                                              daten.Passwort,      daten.ClubmateHeader, daten.PathAuthToken,
                                              daten.PathKundensuche, true};
        std::unique_ptr<TZEV_Crm_Zubito_API> verbindung = TZEV_Crm_Zubito_API::Erzeuge();
        // The test waits for the service: the window is busy (it neither saves nor
        // closes meanwhile) and the button takes no second click, whatever happens.
        const TQLNWorkGuard arbeit(window(), QStringLiteral("Verbindungsdaten testen"));
        // When the guard cannot be taken, the test does not start at all.
        if (!arbeit) return;
        bool ok = false;
        {
            // The destructor restores the cursor and re-enables the button even when InitializeApi
            // throws.
            struct Warten {
                QPushButton* Knopf;
                explicit Warten(QPushButton* k) : Knopf(k) {
                    Knopf->setEnabled(false);
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                }
                ~Warten() {
                    QApplication::restoreOverrideCursor();
                    Knopf->setEnabled(true);
                }
            } warten(btnVerbindungTesten);
            // Blocks until the service answers or fails.
            ok = verbindung->InitializeApi(api);
        }
        // On failure, the connection's error text is added on a new line, but only when it is not
        // empty.
        if (ok)
            H::Hinweis(QStringLiteral("Verbindung erfolgreich!"));
        else
            H::Hinweis(QStringLiteral("Verbindung konnte nicht hergestellt werden!") +
                       (verbindung->Fehler().isEmpty() ? QString() : QStringLiteral("\n") + verbindung->Fehler()));
    });
}

void TZEV_ACfg_Crm_Zubito_Webservice_EditFrame::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_Crm_Zubito_Webservice_EditFrame.Konfig_2_Frame", [&] {
        // A configuration of another type makes the reference cast throw std::bad_cast.
        FDaten = dynamic_cast<TZEV_ACfg_CRM_Zubito_Verbindunsgdaten&>(konfig).Config_Get();
        Zeigen();
    });
}

bool TZEV_ACfg_Crm_Zubito_Webservice_EditFrame::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_Crm_Zubito_Webservice_EditFrame.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_CRM_Zubito_Verbindunsgdaten&>(konfig);
        D daten;
        // A failed check returns false and leaves the configuration unchanged.
        if (!Lesen(daten)) return false;
        k.Config_Get() = daten;
        return true;
    });
}
