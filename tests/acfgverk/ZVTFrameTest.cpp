/*
 * Tests the ZVT terminal setting: the masked IP address type, the edit frame's checks when saving,
 * its status label, its connection test, and how the ZVT component refuses addresses it cannot
 * read. The ZVTFrame fixture stores a setting for computer 11 with Speichere, opens a frame filled
 * from the stored object with Oeffne, and reads the last shown message and the label colour.
 * Single tests swap the component factory and the local-address lookup of TQLNZVT, and TearDown
 * clears both before the base teardown runs. Tests of refused saves compare the serialized object
 * before and after to show that a refusal leaves it unchanged.
 */
#include "ACfgVerkTest.h"

#include "acfg/verk/TZEV_ACfg_EditFrame_ZVT_Config.h"
#include "host/TParameter.h"
#include "host/TQLNZVT.h"
#include "host/acfg/TZEV_ACfg_Verk_ZVT_Config.h"
#include "host/ui/TQLNMaskEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>

namespace {
using ZVT = TZEV_ACfg_Verk_ZVT_Config;
using Frame38 = TZEV_ACfg_EditFrame_ZVT_Config;

class ZVTFrame : public ACfgVerkTest {
protected:
    void TearDown() override {
        // Clearing both hooks stops a replaced component or a fixed local address installed by one
        // test from reaching the tests after it.
        TQLNZVT::InstallFabrik({});
        TQLNZVT::InstallLocalIP({});
        ACfgVerkTest::TearDown();
    }
    // Stores the terminal for computer 11 at the address and port.
    static void Speichere(const QString& ip, quint32 port) {
        // The object is saved only for computer 11. Because ASSERT_TRUE sits inside a helper, a
        // failure ends this helper, not the calling test.
        auto k = NeuesObjekt<ZVT>(38);
        k->Config.IP = TZEV_IPAdresse::AusText(ip);
        k->Config.Port = port;
        ASSERT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(*k, {11}));
    }
    // A frame filled from the computer's object.
    std::unique_ptr<Frame38> Oeffne(int rnr) {
        auto f = NeuerFrame<Frame38>(38);
        f->Konfig_2_Frame(*Lade<ZVT>(38, rnr));
        return f;
    }
    // QList::value returns an empty QString for index -1, so with no messages shown this gives ""
    // and does not crash.
    static QString Letzte() { return TestMeldungen::Texte().value(TestMeldungen::Texte().size() - 1); }
    // The colour comes back as a "#rrggbb" name, so tests compare it with hex strings.
    static QString Farbe(const Frame38& f) { return f.lblErgebnis->palette().color(QPalette::WindowText).name(); }
};

// A component whose library is not installed.
class OhneBibliothek : public TQLNZVT {
public:
    // Only BibliothekFehlt says yes. Einrichten records a failure if it is reached, which proves
    // the frame checks for the library before it sets anything up.
    bool BibliothekFehlt() const override { return true; }
    void Einrichten(const TQLNZVT_Einstellung&) override { ADD_FAILURE() << "eingerichtet ohne Bibliothek"; }
    bool Verbinden() override { return false; }
    bool Verbunden() const override { return false; }
    bool Trennen() override { return false; }
};
}  // namespace

TEST(IPAdresse, IsCutAtFixedPositionsAndComparedAsNumbers) {
    // Each part is padded to three digits (1 becomes 001, 20 becomes 020), and reading the mask
    // text back gives an equal address.
    EXPECT_EQ(TZEV_IPAdresse::AusText("192.168.1.20").MaskenText(), "192.168.001.020");
    EXPECT_EQ(TZEV_IPAdresse::AusMaskenText("192.168.001.020"), TZEV_IPAdresse::AusText("192.168.1.20"));
    // Blanks of untyped places are ignored; a part of blanks, letters or above 255 is not.
    EXPECT_EQ(TZEV_IPAdresse::AusMaskenText("10 .0  .0  .5  ").Text(), "10.0.0.5");
    // The cases in turn: a part above 255, an all-blank part, a letter in a part, only three
    // parts, a four-digit part, and a fifth part.
    for (const char* falsch : {"300.168.001.020", "192.168.   .020", "192.168.0a1.020", "192.168.001", "1921.68.001.02",
                               "192.168.001.020.7"})
        EXPECT_FALSE(TZEV_IPAdresse::AusMaskenText(falsch).Definiert()) << falsch;
    // Leading zeros are read as numbers, so 010 equals 10.
    EXPECT_EQ(TZEV_IPAdresse::AusText("010.000.000.005"), TZEV_IPAdresse::AusText("10.0.0.5"));
    EXPECT_FALSE(TZEV_IPAdresse::AusText("10.0.0").Definiert());
    // A default address is not defined and gives an empty mask text.
    EXPECT_TRUE(TZEV_IPAdresse().MaskenText().isEmpty());
}

// The address is shown masked and accepted as shown; the object names its computer.
TEST_F(ZVTFrame, AddressAndPortAreCheckedAndARefusalKeepsTheObject) {
    TestMeldungen::Zuruecksetzen();
    Speichere("192.168.1.20", 20007);
    // Bearbeite returns whether the save was accepted. The frame shows the stored address in
    // padded form.
    ASSERT_TRUE(Bearbeite<Frame38>(38, 11, [](Frame38& f) {
        EXPECT_EQ(f.edtIP->MaskenText(), "192.168.001.020");
        EXPECT_EQ(f.edtPasswort->text(), "000000");
        EXPECT_EQ(f.cmbDruckBreite->currentText(), "80");
        f.edtPort->setText("65535");
        f.chbKasseDruckt->setChecked(true);
        // Index 0 of the width box stands for 40 characters, as the loaded DruckBreite shows.
        f.cmbDruckBreite->setCurrentIndex(0);
    }));
    auto k = Lade<ZVT>(38, 11);
    EXPECT_EQ(k->Config.IP.Text(), "192.168.1.20");
    EXPECT_EQ(k->Config.Port, 65535u);
    EXPECT_EQ(k->Config.DruckBreite, 40);
    EXPECT_EQ(k->EigeneRNr(), 11);
    EXPECT_EQ(k->WertText(), "192.168.1.20:65535, Belege auf dem Bondrucker (40 Zeichen)");
    const QString gespeichert = k->Serialisieren();

    // Each pair holds a change that must make the save fail and the message expected. With the
    // guard on and its field cleared, the message quotes the empty mask text.
    const QList<std::pair<std::function<void(Frame38&)>, QString>> falsch{
        {[](Frame38& f) { f.edtIP->setText("300.168.001.020"); }, "Die IP-Adresse 300.168.001.020 ist ungültig!"},
        {[](Frame38& f) { f.edtPort->setText("65536"); }, "Der Port ist ungültig!"},
        {[](Frame38& f) { f.edtPort->clear(); }, "Der Port ist ungültig!"},
        {[](Frame38& f) { f.edtPort->setText("0"); }, "Der Port ist ungültig!"},
        {[](Frame38& f) { f.edtPasswort->clear(); }, "Das Passwort ist ungültig! Es besteht aus höchstens sechs Ziffern."},
        {[](Frame38& f) {
             f.chbIPSchutz->setChecked(true);
             f.edtSchutzIP->clear();
         },
         "Die IP-Adresse    .   .   .    ist ungültig!"}};
    // After each refusal, the last message must match and the stored object must serialize exactly
    // as before.
    for (const auto& [aendern, meldung] : falsch) {
        EXPECT_FALSE(Bearbeite<Frame38>(38, 11, aendern));
        EXPECT_EQ(Letzte(), meldung);
        EXPECT_EQ(Lade<ZVT>(38, 11)->Serialisieren(), gespeichert);
    }
    // The guard address counts only while the guard is on; typed, a blank moves to the next part.
    ASSERT_TRUE(Bearbeite<Frame38>(38, 11, [](Frame38& f) { f.edtSchutzIP->clear(); }));
    ASSERT_TRUE(Bearbeite<Frame38>(38, 11, [](Frame38& f) {
        f.chbIPSchutz->setChecked(true);
        f.edtSchutzIP->clear();
        f.edtSchutzIP->setFocus();
        f.edtSchutzIP->home(false);
        // Typed into an empty mask, each blank jumps to the next part, so "10 0 0 5" becomes
        // 10.0.0.5.
        QTest::keyClicks(f.edtSchutzIP, "10 0 0 5");
        // Typed over a shown address, a blank ends the part: "1" over "000" is 1.
        f.edtIP->setFocus();
        f.edtIP->home(false);
        QTest::keyClicks(f.edtIP, "192 168 1 20");
        // The mask still holds blanks after 1 and 20, yet the saved address reads 192.168.1.20.
        EXPECT_EQ(f.edtIP->MaskenText(), "192.168.1  .20 ");
    }));
    k = Lade<ZVT>(38, 11);
    EXPECT_TRUE(k->Config.IPSchutz);
    EXPECT_EQ(k->Config.SchutzIP.Text(), "10.0.0.5");
    EXPECT_EQ(k->Config.IP.Text(), "192.168.1.20");
    // A fresh object with no address describes itself as "keine Adresse".
    EXPECT_EQ(NeuesObjekt<ZVT>(38)->WertText(), "keine Adresse");
}

TEST_F(ZVTFrame, LabelTellsWhetherTheTerminalIsSwitchedOn) {
    auto f = Oeffne(11);
    EXPECT_EQ(f->lblErgebnis->text(), "Der ZVT-Parameter ist aktiv");
    auto aus = NeuerFrame<Frame38>(38);
    auto k = NeuesObjekt<ZVT>(38);
    k->EigeneRNr_Set(31);  // no "USEZVT" of its own, and the default is off
    aus->Konfig_2_Frame(*k);
    EXPECT_TRUE(aus->lblErgebnis->text().startsWith("ACHTUNG: Der ZVT-Parameter ist nicht aktiv."));
}

// The connection test against a listener on this computer and a closed port.
TEST_F(ZVTFrame, ConnectionTestOpensAndClosesARealConnection) {
    QTcpServer server;
    // Listening on port 0 lets the system pick a free port, and that port is what gets stored.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    Speichere("127.0.0.1", server.serverPort());
    auto f = Oeffne(11);
    f->btnTest->click();
    EXPECT_EQ(f->lblErgebnis->text(), "Test erfolgreich");
    EXPECT_EQ(Farbe(*f), "#008000");
    // The listener really received the connection the button opened.
    EXPECT_TRUE(server.waitForNewConnection(1000));

    // Switched off for this computer: the test passes, the label says what is missing.
    TParameter::StringParamWrite("USEZVT", "N", 11);
    f->TestStarten();
    EXPECT_TRUE(f->lblErgebnis->text().startsWith("Der Verbindungstest war erfolgreich. Die ZVT ist jedoch nicht"));
    EXPECT_EQ(Farbe(*f), "#ff0000");

    const quint16 port = server.serverPort();
    // Once the listener is closed, the next test fails, and the port field keeps its value.
    server.close();
    f->TestStarten();
    EXPECT_EQ(f->lblErgebnis->text(), "Verbindung nicht erfolgreich!");
    EXPECT_EQ(f->edtPort->text().toInt(), port);

    TestMeldungen::Zuruecksetzen();
    // 70000 is above 65535. The fields are checked before any connection is tried, so the port
    // message appears instead.
    f->edtPort->setText("70000");
    f->TestStarten();
    EXPECT_EQ(f->lblErgebnis->text(), "Die Konfiguration enthält fehlerhafte Daten");
    EXPECT_EQ(Letzte(), "Der Port ist ungültig!");
}

TEST_F(ZVTFrame, ConnectionTestChecksTheGuardAddressAndTheLibrary) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    Speichere("127.0.0.1", server.serverPort());
    // A fixed local address makes the guard comparison independent of the machine running the
    // test.
    TQLNZVT::InstallLocalIP([] { return QStringLiteral("10.0.0.5"); });
    auto f = Oeffne(11);
    f->chbIPSchutz->setChecked(true);
    f->edtSchutzIP->setText("010.000.000.005");  // the same address as numbers
    f->TestStarten();
    EXPECT_EQ(f->lblErgebnis->text(), "Test erfolgreich");
    f->edtSchutzIP->setText("010.000.000.006");
    f->TestStarten();
    EXPECT_EQ(f->lblErgebnis->text(), "Der aktuelle Rechner hat nicht die zugelassene IP.");

    f->chbIPSchutz->setChecked(false);
    // With the guard off, only the library check can fail now that the factory hands out
    // OhneBibliothek.
    TQLNZVT::InstallFabrik([] { return std::make_unique<OhneBibliothek>(); });
    f->TestStarten();
    EXPECT_EQ(f->lblErgebnis->text(), "ZVT steht nicht zur Verfügung (ZVT-DLL fehlt vermutlich)!");
}

TEST(QLNZVT, RefusesAnAddressItCannotRead) {
    auto zvt = TQLNZVT::Neu();
    TQLNZVT_Einstellung e;
    // Port zero is refused.
    e.Adresse = "127.000.000.001:00000";
    EXPECT_THROW(zvt->Einrichten(e), Exception);
    // A part of 256 is above 255.
    e.Adresse = "127.000.000.256:00080";
    EXPECT_THROW(zvt->Einrichten(e), Exception);
    e.Adresse = "127.000.000.001:00080";
    // Setting a serial port next to a readable address is refused as well.
    e.SeriellerPort = 1;
    EXPECT_THROW(zvt->Einrichten(e), Exception);
    EXPECT_THROW(zvt->Verbinden(), Exception);  // not set up
}
