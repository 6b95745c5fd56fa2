// Tax-free connection data (108) and thermal-print fonts (111).
#include "ACfgWeitereTest.h"
#include "acfg/weitere/TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame.h"
#include "acfg/weitere/TZEV_ACfg_TFP_ThermalDruckFont_EditFrame.h"
#include "acfg/weitere/TZEV_ACfg_TFP_Verbindungsdaten_EditFrame.h"
#include "host/TQLNDruckerSchriften.h"
#include "host/acfg/TZEV_ACfg_TaxFree_Planet.h"
#include "host/managers/TZEV_MerkmalMani.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using VFrame = TZEV_ACfg_TFP_Verbindungsdaten_EditFrame;
using FFrame = TZEV_ACfg_TFP_ThermalDruckFont_EditFrame;
using D = TZEV_TaxFree_PlanetVerbindungsdaten;

namespace {
// Fills every field that Pruefe checks with a valid value, so these data pass all checks.
D Vollstaendig() {
    D d;
    d.Websocket = "wss://tf.example.test:8443/ws";
    d.MerchantID = 4711;
    d.VATNumber = "ATU12345678";
    d.CountryCode = 40;
    d.ActivationCode = "geheim-42";
    return d;
}

// Types the data into the frame's fields. A non-empty merchant text replaces the number, so
// invalid input such as letters can be typed.
void Tippe(VFrame& f, const D& d, const QString& merchant = {}) {
    f.edtWebsocket->setText(d.Websocket);
    f.edtMerchantID->setText(merchant.isEmpty() ? QString::number(d.MerchantID) : merchant);
    f.edtVATNumber->setText(d.VATNumber);
    f.edtCountryCode->setText(QString::number(d.CountryCode));
    f.edtActivationCode->setText(d.ActivationCode);
}
}  // namespace

// A wss scheme gives SSL yes and a ws scheme gives SSL no. No port after ws means 80, and without
// a scheme SSL stays undefined. The path keeps its query string. Refused: no port, a wrong scheme,
// an empty host, port 0 or above 65535, spaces in the host, and user info.
TEST(TaxFreeVerbindung, AddressesSplitIntoHostPathPortAndSecurity) {
    QString host, pfad;
    int port = 0;
    TQLN_TriState ssl;
    ASSERT_TRUE(D::SplitIntoHostPortAndSSL("wss://tf.example.test:8443/ws?x=1", host, pfad, port, ssl));
    EXPECT_EQ(host, "tf.example.test");
    EXPECT_EQ(pfad, "/ws?x=1");
    EXPECT_EQ(port, 8443);
    EXPECT_EQ(ssl, TQLN_TriState::tsJa);
    ASSERT_TRUE(D::SplitIntoHostPortAndSSL("ws://10.0.0.5", host, pfad, port, ssl));
    EXPECT_EQ(port, 80);
    EXPECT_EQ(ssl, TQLN_TriState::tsNein);
    ASSERT_TRUE(D::SplitIntoHostPortAndSSL("kasse-tf:9000", host, pfad, port, ssl));
    EXPECT_EQ(host, "kasse-tf");
    EXPECT_EQ(port, 9000);
    EXPECT_EQ(ssl, TQLN_TriState::tsUndefiniert);
    for (const char* falsch : {"", "tf.example.test", "http://tf.example.test", "wss://:443", "ws://h:0",
                               "ws://h:70000", "ws://h o:80", "wss://user:pw@h:443"})
        EXPECT_FALSE(D::SplitIntoHostPortAndSSL(falsch, host, pfad, port, ssl)) << falsch;
}

// Pruefe reports only the first failing field, in the fixed order websocket, merchant id, VAT
// number, country code, activation code. Each text is a fragment that the message completes, for
// example "Bitte geben Sie die MerchantID an.". A blank VAT number counts as missing.
TEST(TaxFreeVerbindung, ChecksRunInOrderAndStopAtTheFirst) {
    D d;
    const auto text = [&] { return d.Pruefe().Text; };
    EXPECT_EQ(text(), "die Adresse des Websocket an");
    d.Websocket = "nur-ein-name";
    EXPECT_EQ(text(), "eine gültige Adresse für den Websocket an");
    d.Websocket = "ws://tf:80";
    EXPECT_EQ(d.Pruefe().Feld, D::fMerchantID);
    EXPECT_EQ(text(), "die MerchantID");
    d.MerchantID = 1;
    EXPECT_EQ(text(), "die VATNumber");
    d.VATNumber = "  ";
    EXPECT_EQ(text(), "die VATNumber");
    d.VATNumber = "DE1";
    EXPECT_EQ(text(), "den CountryCode");
    d.CountryCode = 276;
    EXPECT_EQ(d.Pruefe().Feld, D::fActivationCode);
    EXPECT_EQ(text(), "den AktcvationCode");
    d.ActivationCode = "x";
    EXPECT_TRUE(d.Pruefe().Ok());
}

// Letters in the merchant id are read as no id, which gives the standard message 1109. Bearbeite
// returns false and the stored data stay at Init.
TEST_F(ACfgWeitereTest, TaxFreeConnectionRefusesLettersAsMerchantIdAndStoresNothing) {
    EXPECT_FALSE(Bearbeite<VFrame>(108, 11, [](VFrame& f) {
        EXPECT_EQ(f.edtActivationCode->echoMode(), QLineEdit::Password);
        Tippe(f, Vollstaendig(), "abc");
    }));
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    const TestMeldung& m = TestMeldungen::Gezeigt().first();
    EXPECT_EQ(m.Kategorie, "STANDARD");
    EXPECT_EQ(m.Nummer, 1109);
    EXPECT_EQ(m.Text, "Bitte geben Sie die MerchantID an.");
    EXPECT_EQ(Lade<TZEV_ACfg_TaxFree_Planet_Verbindungsdaten>(108, 11)->Config_Get(), D::Init());
}

// The test button runs the same checks. On a failure it shows the message and moves the focus to
// the failing field.
TEST_F(ACfgWeitereTest, TaxFreeConnectionRoundTripsAndHidesTheActivationCode) {
    ASSERT_TRUE(Bearbeite<VFrame>(108, 11, [](VFrame& f) {
        // A valid address is still refused when it cannot be split; the focus goes to it.
        Tippe(f, Vollstaendig());
        f.edtWebsocket->setText("tf.example.test");
        f.btnVerbindungTesten->click();
        EXPECT_EQ(TestMeldungen::Texte().value(0), "Bitte geben Sie eine gültige Adresse für den Websocket an.");
        EXPECT_TRUE(f.edtWebsocket->hasFocus());
        f.edtWebsocket->setText(Vollstaendig().Websocket);
        f.btnVerbindungTesten->click();  // all checks pass: nothing is shown
        // Passing checks add no message, so the count stays at the one from the earlier refusal.
        EXPECT_EQ(TestMeldungen::Gezeigt().size(), 1);
    }));
    auto k = Lade<TZEV_ACfg_TaxFree_Planet_Verbindungsdaten>(108, 11);
    EXPECT_EQ(k->Config_Get(), Vollstaendig());
    // The value text names the merchant id but leaves out the activation code.
    EXPECT_FALSE(k->WertText().contains("geheim"));
    EXPECT_TRUE(k->WertText().contains("4711"));
    ASSERT_TRUE(Bearbeite<VFrame>(108, 11, [](VFrame& f) {
        EXPECT_EQ(f.edtMerchantID->text(), "4711");
        EXPECT_EQ(f.edtCountryCode->text(), "40");
        EXPECT_EQ(f.edtActivationCode->text(), "geheim-42");
    }));
    // Another till keeps its own.
    EXPECT_EQ(Lade<TZEV_ACfg_TaxFree_Planet_Verbindungsdaten>(108, 12)->Config_Get(), D::Init());
}

// Each preset button copies its section from the installation presets into the fields. A missing
// section is named in a message and the fields are left unchanged. The copied values are then
// saved like typed ones.
TEST_F(ACfgWeitereTest, TaxFreePresetsComeFromTheInstallation) {
    Dienstvorgaben("[PLANET_TEST_DE_THERMAL]\nWEBSOCKET=wss://test-de.example.test:443/tf\nMERCHANTID=12\n"
                   "VATNUMBER=DE999\nCOUNTRYCODE=276\nACTIVATIONCODE=aktiv-de\n");
    ASSERT_TRUE(Bearbeite<VFrame>(108, 11, [](VFrame& f) {
        f.btnLive->click();  // not kept by this installation: the fields stay as they are
        EXPECT_TRUE(TestMeldungen::Texte().value(0).contains("[PLANET_LIVE]"));
        EXPECT_EQ(f.edtWebsocket->text(), "");
        f.btnTestDeThermal->click();
        EXPECT_EQ(f.edtWebsocket->text(), "wss://test-de.example.test:443/tf");
        EXPECT_EQ(f.edtCountryCode->text(), "276");
    }));
    auto k = Lade<TZEV_ACfg_TaxFree_Planet_Verbindungsdaten>(108, 11);
    EXPECT_EQ(k->Config_Get().ActivationCode, "aktiv-de");
    EXPECT_EQ(k->Config_Get().MerchantID, 12);
}

// Every size list offers 15 sizes from 6 to 20. The font list is the printer font list. A size
// that is no number, or an empty font name, keeps the Init value, while valid choices are saved
// and shown again on reopening.
TEST_F(ACfgWeitereTest, ThermalFontsOfferSizesAndFontsAndKeepDefaultsForBadInput) {
    const auto init = TZEV_TaxFree_Planet_ThermaldruckFont::Init();
    const QStringList schriften = TQLNDruckerSchriften::Liste();
    ASSERT_TRUE(Bearbeite<FFrame>(111, 11, [&](FFrame& f) {
        ASSERT_EQ(f.cmbSchriftgroesseGross->count(), 15);
        EXPECT_EQ(f.cmbSchriftgroesseGross->itemText(0), "6");
        EXPECT_EQ(f.cmbSchriftgroesseGross->itemText(14), "20");
        EXPECT_EQ(f.cmbSchriftname->count(), schriften.size());
        EXPECT_EQ(f.cmbSchriftgroesseStandard->currentText(), QString::number(init.SchriftgroesseStandard));
        EXPECT_EQ(f.cmbSchriftname->currentText(), init.Schriftname);
        f.cmbSchriftgroesseStandard->setCurrentText("11");
        f.cmbSchriftgroesseGross->setCurrentText("groß");  // no number: the default stays
        f.cmbSchriftgroesseBarcode->setCurrentText("14");
        f.cmbSchriftname->setCurrentText("");  // empty: the default stays
        f.cmbSchriftnameBarcode->setCurrentText("Code 39");
    }));
    const auto k = Lade<TZEV_ACfg_TaxFree_Planet_Thermaldruck>(111, 11);
    const auto& g = k->ThermaldruckFont_Get();
    EXPECT_EQ(g.SchriftgroesseStandard, 11);
    EXPECT_EQ(g.SchriftgroesseGross, init.SchriftgroesseGross);
    EXPECT_EQ(g.SchriftgroesseBarcode, 14);
    EXPECT_EQ(g.Schriftname, init.Schriftname);
    EXPECT_EQ(g.SchriftnameBarcode, "Code 39");
    ASSERT_TRUE(Bearbeite<FFrame>(111, 11, [](FFrame& f) {
        EXPECT_EQ(f.cmbSchriftgroesseStandard->currentText(), "11");
        EXPECT_EQ(f.cmbSchriftnameBarcode->currentText(), "Code 39");
    }));
}

TEST_F(ACfgWeitereTest, ExcludedArticlesOfferTheYesNoArticleAttributes) {
    using AFrame = TZEV_ACfg_TFP_ArtikelAusschliessen_EditFrame;
    TZEV_Merkmal neu;
    neu.Name = "Keine Erstattung";
    neu.Datenart = mdaJaNein;
    // Creates a yes/no attribute and keeps its key for the checks below.
    const TIntTrio keine = TZEV_MerkmalMani::Buchen(neu);
    // The list starts with a placeholder, followed by the yes/no attributes in the order of
    // MerkmalListe.
    QStringList erwartet{"Kein Merkmal gewählt"};
    const TZEV_ArtikelMerkmal_Helper merkmale;
    for (const TZEV_Merkmal& m : merkmale.MerkmalListe())
        if (m.IstBoolean()) erwartet << m.Name;
    ASSERT_GE(erwartet.size(), 3);  // the demo's and the new one
    ASSERT_TRUE(Bearbeite<AFrame>(109, 11, [&](AFrame& f) {
        QStringList eintraege;
        for (int i = 0; i < f.cmbMerkmal->count(); ++i) eintraege << f.cmbMerkmal->itemText(i);
        EXPECT_EQ(eintraege, erwartet);
        EXPECT_EQ(f.cmbMerkmal->currentIndex(), 0);
        f.cmbMerkmal->setCurrentText("Keine Erstattung");
    }));
    auto k = Lade<TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen>(109, 11);
    EXPECT_EQ(k->Merkmal, keine);
    EXPECT_EQ(k->WertText(), "Keine Erstattung");
    // An attribute that is gone stays chosen until the user picks another.
    TZEV_MerkmalMani::Loeschen(keine);
    ASSERT_TRUE(Bearbeite<AFrame>(109, 11, [](AFrame& f) {
        EXPECT_TRUE(f.cmbMerkmal->currentText().contains("nicht mehr vorhanden"));
    }));
    EXPECT_EQ(Lade<TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen>(109, 11)->Merkmal, keine);
    ASSERT_TRUE(Bearbeite<AFrame>(109, 11, [](AFrame& f) { f.cmbMerkmal->setCurrentIndex(0); }));
    EXPECT_EQ(Lade<TZEV_ACfg_TaxFree_Planet_ArtikelAusschliessen>(109, 11)->Merkmal, CLeeresIntTrio);
}
