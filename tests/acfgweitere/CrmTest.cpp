// CRM web service (128): checks, presets per installation, the connection test
// over HTTP against a local server.
#include "ACfgWeitereTest.h"
#include "TestHttpServer.h"
#include "acfg/weitere/TZEV_ACfg_Crm_Zubito_Webservice_EditFrame.h"
#include "host/TZEV_Crm_Zubito_API.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

using CFrame = TZEV_ACfg_Crm_Zubito_Webservice_EditFrame;
using C = TZEV_CRM_Zubito_Webservice_Config;

namespace {
// Presets for customer K-0815 that hold only a test section; no live section exists.
const char* const CVorgaben =
    "[ZUBITO]\nKUNDENKENNUNG=K-0815\n"
    "[ZUBITO_TEST]\nURLAUTH=https://test.zubito.example.test\nURLKUNDENSUCHE=https://test.zubito.example.test\n"
    "BENUTZERNAME=kasse\nPASSWORT=test-pw\nCLUBMATEHEADER=club-test\nPFADAUTHTOKEN=/auth/token\n"
    "PFADKUNDENSUCHE=/customers/search\n";

// Fills every field the check requires, using the same URL for sign-on and customer search.
void Tippe(CFrame& f, const QString& url) {
    f.edtUrl_Auth->setText(url);
    f.edtUrl_Kundensuche->setText(url);
    f.edtBenutzername->setText("kasse");
    f.edtPasswort->setText("streng-geheim");
    f.edtClubmateHeader->setText("club-42");
    f.edtPathAuthToken->setText("/auth/token");
    f.edtPathKundensuche->setText("/customers");
}
}  // namespace

TEST(CrmVerbindung, ChecksRunInOrder) {
    C c;
    QStringList texte;
    QList<int> felder;
    // Each step records the check's message and field before filling one more field. The lists
    // therefore show which field the check reports next once the earlier fields are set.
    const auto schritt = [&](QString C::*feld, const char* wert) {
        texte << c.Pruefe().Text;
        felder << c.Pruefe().Feld;
        c.*feld = QString::fromLatin1(wert);
    };
    schritt(&C::UrlAuth, "https://a");
    schritt(&C::Benutzername, "u");
    // With all seven fields filled, the check passes.
    schritt(&C::Passwort, " ");  // a password of blanks is a password
    schritt(&C::ClubmateHeader, "h");
    schritt(&C::PathAuthToken, "/t");
    schritt(&C::UrlKundensuche, "https://k");
    schritt(&C::PathKundensuche, "/k");
    EXPECT_EQ(texte, QStringList({"eine Url", "den Benutzernamen", "das Passwort", "den ClubmateHeader", "den Pfad",
                                  "eine Url", "den Pfad"}));
    EXPECT_EQ(felder, QList<int>({C::fUrlAuth, C::fBenutzername, C::fPasswort, C::fClubmateHeader, C::fPathAuthToken,
                                  C::fUrlKundensuche, C::fPathKundensuche}));
    EXPECT_TRUE(c.Pruefe().Ok());
}

TEST(CrmVerbindung, SignsOnAtALocalServerWithinItsTimeOut) {
    TestHttpServer server;
    // A password with a blank and quotes tests the JSON escaping. The final true marks the call as
    // a connection test only.
    TZEV_Crm_Zubito_BaseDataApi daten{server.Url() + "/", "", "kasse", "pw \"1\"", "club-42", "/auth/token", "", true};
    TZEV_Crm_Zubito_API api;
    api.TimeoutMs = 3000;
    server.Antwort = R"({"access_token":"abc"})";
    EXPECT_TRUE(api.InitializeApi(daten)) << api.Fehler().toStdString();
    EXPECT_TRUE(api.Token().isEmpty());  // a connection test keeps no token
    EXPECT_TRUE(server.LetzteAnfrage.startsWith("POST /auth/token HTTP/1.1"));
    EXPECT_TRUE(server.LetzteAnfrage.contains("Clubmate: club-42"));
    // The request body starts after the blank line that ends the HTTP headers.
    const QByteArray koerper = server.LetzteAnfrage.mid(server.LetzteAnfrage.indexOf("\r\n\r\n") + 4);
    EXPECT_EQ(QJsonDocument::fromJson(koerper).object().value("password").toString(), "pw \"1\"");

    daten.NurVerbindungstest = false;
    EXPECT_TRUE(api.InitializeApi(daten));
    EXPECT_EQ(api.Token(), "abc");
    // A successful answer without access_token fails and leaves the token empty.
    server.Antwort = R"({"fehler":"kein token"})";
    EXPECT_FALSE(api.InitializeApi(daten));
    EXPECT_TRUE(api.Token().isEmpty());
    server.Status = 401;
    EXPECT_FALSE(api.InitializeApi(daten));
    EXPECT_TRUE(api.Fehler().contains("401"));

    // A silent server must fail after TimeoutMs. The 2500 ms bound shows that the new 300 ms limit
    // applies, not the earlier 3000 ms.
    server.Schweigen = true;
    api.TimeoutMs = 300;
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(api.InitializeApi(daten));
    EXPECT_LT(uhr.elapsed(), 2500);
    EXPECT_TRUE(api.Fehler().contains("nicht innerhalb")) << api.Fehler().toStdString();

    // A non-HTTP scheme is refused before any request is sent.
    daten.UrlAuth = "ftp://127.0.0.1";
    EXPECT_FALSE(api.InitializeApi(daten));
    EXPECT_TRUE(api.Fehler().contains("keine gültige"));
}

TEST_F(ACfgWeitereTest, CrmPresetsOnlyForTheirInstallation) {
    Dienstvorgaben(CVorgaben);
    // For a foreign installation, both preset buttons show the no-defaults message, the fields
    // stay empty, and the save is refused.
    Kundenkennung("K-4711");  // a foreign installation
    EXPECT_FALSE(Bearbeite<CFrame>(128, 1, [](CFrame& f) {
        f.btnDefaultTest->click();
        f.btnDefaultLive->click();
        EXPECT_EQ(TestMeldungen::Texte(),
                  QStringList({"Es sind keine Default-Daten hinterlegt!", "Es sind keine Default-Daten hinterlegt!"}));
        EXPECT_EQ(TestMeldungen::Gezeigt().first().Nummer, 997);
        EXPECT_TRUE(f.edtUrl_Auth->text().isEmpty());
    }));
    Kundenkennung("K-0815");
    ASSERT_TRUE(Bearbeite<CFrame>(128, 1, [](CFrame& f) {
        EXPECT_EQ(f.edtPasswort->echoMode(), QLineEdit::Password);
        // The presets hold only a test section, so the live button fills nothing.
        f.btnDefaultLive->click();  // this installation keeps no live data
        EXPECT_TRUE(f.edtUrl_Auth->text().isEmpty());
        f.btnDefaultTest->click();
        EXPECT_EQ(f.edtPathKundensuche->text(), "/customers/search");
    }));
    const auto k = Lade<TZEV_ACfg_CRM_Zubito_Verbindunsgdaten>(128, 1);
    // The password taken from the presets is saved, but the object's value text shows the user
    // name and hides the password.
    EXPECT_EQ(k->Config_Get().Passwort, "test-pw");
    EXPECT_FALSE(k->WertText().contains("test-pw"));
    EXPECT_TRUE(k->WertText().contains("kasse"));
}

TEST_F(ACfgWeitereTest, CrmConnectionTestAndSaveRefusesAMissingPath) {
    TestHttpServer server;
    server.Antwort = R"({"token":"t"})";
    ASSERT_TRUE(Bearbeite<CFrame>(128, 1, [&](CFrame& f) {
        Tippe(f, server.Url());
        f.btnVerbindungTesten->click();
        // The second click meets status 500 and must report failure, and the button is enabled
        // again afterwards.
        server.Status = 500;
        f.btnVerbindungTesten->click();
        EXPECT_EQ(TestMeldungen::Texte().value(0), "Verbindung erfolgreich!");
        EXPECT_TRUE(TestMeldungen::Texte().value(1).startsWith("Verbindung konnte nicht hergestellt werden!"));
        EXPECT_TRUE(f.btnVerbindungTesten->isEnabled());
        f.edtPathKundensuche->clear();
        // An empty path stops the test before any request is made, and focus moves to that field.
        f.btnVerbindungTesten->click();  // refused before any request
        EXPECT_EQ(TestMeldungen::Texte().value(2), "Bitte geben Sie den Pfad an.");
        EXPECT_TRUE(f.edtPathKundensuche->hasFocus());
        f.edtPathKundensuche->setText("/customers");
    }));
    EXPECT_EQ(Lade<TZEV_ACfg_CRM_Zubito_Verbindunsgdaten>(128, 1)->Config_Get().Passwort, "streng-geheim");
    // Exactly three messages were shown, so saving after the path was restored added none.
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), 3);
}

TEST_F(ACfgWeitereTest, CrmConnectionTestHandsTheTypedDataToTheService) {
    // A double of the service: the test record is the typed data, marked as a test.
    // While it waits, the window is busy: it neither saves nor closes.
    struct Doppel : TZEV_Crm_Zubito_API {
        TZEV_Crm_Zubito_BaseDataApi* Ziel;
        const QWidget* Fenster;
        Doppel(TZEV_Crm_Zubito_BaseDataApi* z, const QWidget* f) : Ziel(z), Fenster(f) {}
        bool InitializeApi(const TZEV_Crm_Zubito_BaseDataApi& d) override {
            *Ziel = d;
            // The busy state is read while the call is running, so the flag stays true only if the
            // frame was busy during the request.
            Ziel->NurVerbindungstest = d.NurVerbindungstest && TQLNProgramm::Working(Fenster);
            return false;
        }
    };
    TZEV_Crm_Zubito_BaseDataApi erhalten;
    auto frame = NeuerFrame<CFrame>(128);
    // The factory hands out the double and is cleared right after the click, so no later test
    // receives it.
    TZEV_Crm_Zubito_API::InstallFabrik([&] { return std::make_unique<Doppel>(&erhalten, frame.get()); });
    frame->setEnabled(true);  // as the editing window does
    Tippe(*frame, "https://crm.example.test");
    frame->btnVerbindungTesten->click();
    TZEV_Crm_Zubito_API::InstallFabrik({});
    EXPECT_TRUE(erhalten.NurVerbindungstest);  // and the window was busy
    // Once the call has returned, the frame is no longer busy.
    EXPECT_FALSE(TQLNProgramm::Working(frame.get()));
    EXPECT_EQ(erhalten.Passwort, "streng-geheim");
    EXPECT_EQ(erhalten.PathKundensuche, "/customers");
    // The double returns false, so only the failure message appears.
    EXPECT_EQ(TestMeldungen::Texte(), QStringList({"Verbindung konnte nicht hergestellt werden!"}));
}
