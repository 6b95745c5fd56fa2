/*
 * Tests for the TSE configuration window TfrmXKTSE, driven only through its public steps:
 * Aktivierung, the button click methods and the widgets they update. SetUp opens the test database
 * and makes till 11 the current session. It also points the program ini's update server at a local
 * HTTP server and installs a clock that jumps instead of sleeping, a simulated driver environment
 * and a device factory that counts calls. Each test then shapes the driver folder, the version
 * file, the device file or the parameters, and checks the widgets, shown messages, stored
 * parameters and the device call count. TearDown removes the installed globals again.
 */
#include "TseTestHilfe.h"
#include "host/HostPaths.h"
#include "host/Exception.h"
#include "host/TParameter.h"
#include "host/records/Tbondrfile.h"
#include "host/ui/TQLNStdProgressDialog.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestUmgebung.h"
#include "tse/TTSE_BonTexte.h"
#include "tse/TTSE_TreiberUmgebung.h"
#include "tse/TfrmXKTSE.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {
// Till id used for the session, the parameter writes and the device; the tests expect it to show
// as "KASSE-011".
constexpr int CKasse = 11;

// Shared fixture; each test builds its own window after SetUp has installed every global the
// window reads.
class TseFensterTest : public ::testing::Test {
protected:
    // The database is opened first because the session and the parameter write at the end of SetUp
    // go through it.
    void SetUp() override {
        TestDatenbank::Oeffne();
        auto s = TestUmgebung::StandardSitzung();
        s.RId = CKasse;
        s.RTyp = 3;
        TestUmgebung::SetzeSitzung(s);
        QSettings ini(HostPaths::ProgramIniFile(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("TSE/UpdateServer"), QString(FServer.Url() + QStringLiteral("/treiber/")));
        ini.sync();
        // The raw pointer is taken before ownership moves into TTSE_Uhr, so tests can read
        // Wartezeiten afterwards.
        auto uhr = std::make_unique<TestUhr>();
        FUhr = uhr.get();
        TTSE_Uhr::Install(std::move(uhr));
        // The driver root starts empty; a test sees an installed driver only after
        // TseTreiber::Installiere has written it.
        TTSE_TreiberUmgebung::Install(std::make_unique<TTSE_SimUmgebung>(TseTreiber::Wurzel()));
        // Aufrufe is static and so survives across tests; it is reset here so each test counts
        // from zero.
        ZaehlGeraet::Aufrufe = 0;
        // Every device the window creates works on the same tse.ini, so state written by one
        // instance, or by Geraet(), is seen by the next.
        TZEV_TSE_Mani::InstallFabrik([] { return std::make_unique<ZaehlGeraet>(GeraetDatei()); });
        // A filled customer identification, so activation does not stop at that check unless a
        // test replaces it.
        Parameter(QStringLiteral("KUNDKENN"), QStringLiteral("BRM4K011"));
    }
    // Clears the globals so the factory, environment and clock of this fixture do not reach tests
    // that run later.
    void TearDown() override {
        TZEV_TSE_Mani::InstallFabrik({});
        TTSE_TreiberUmgebung::Install(nullptr);
        TTSE_Uhr::Install(nullptr);
    }

    // State file of the simulated device in the test's directory.
    static QString GeraetDatei() { return QDir(TestUmgebung::Verzeichnis()).filePath(QStringLiteral("tse.ini")); }
    // Sets one key in the Geraet section of the device file, e.g. Zustand or KasseOffen, to steer
    // what the device reports.
    static void Geraet(const QString& schluessel, const QVariant& wert) {
        TTSE_SimGeraet g(GeraetDatei());
        QString s;
        g.TSE_Inaktiv_Daten(s);  // a new device writes its state first
        QSettings ini(GeraetDatei(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Geraet/") + schluessel, wert);
    }
    // Writes a string parameter for till CKasse only.
    static void Parameter(const QString& kennung, const QString& wert) { TParameter::StringParamWrite(kennung, wert, CKasse); }

    // The version file of the server offers the version with its package.
    void Server(const QString& version, const QByteArray& paket = {}, qint64 groesse = -1) {
        const QString name = QStringLiteral("TSETreiber_") + QString(version).remove(u'.') + QStringLiteral(".zip");
        // BytesFileSize is the package size unless groesse is given; passing size + 1 announces a
        // size the download cannot match.
        FServer.Pfade["/treiber/TSETreiber_Versioninfo.txt"] = {
            200, "[Epson_Windows64bit]\r\nVersion=" + version.toUtf8() + "\r\nVerzeichnis=pakete\\tse\r\nDateiname=" + name.toUtf8() +
                     "\r\nBytesFileSize=" + QByteArray::number(groesse >= 0 ? groesse : paket.size()) + "\r\n"};
        // The package is served under forward slashes, so the window only finds it when it turns
        // the backslash of Verzeichnis into a path separator.
        FServer.Pfade["/treiber/pakete/tse/" + name.toUtf8()] = {200, paket};  // the folder was given the Windows way
        // Kept so a test can check that the downloaded package does not stay in the download
        // folder.
        FPaketName = name;
    }

    // All texts shown to the user so far, oldest first; tests mostly read the last one.
    static QStringList Texte() { return TestMeldungen::Texte(); }

    // A member, so it is listening before SetUp builds the update URL from its port.
    TseHttpServer FServer;
    // Non-owning; the clock is owned by TTSE_Uhr after Install.
    TestUhr* FUhr = nullptr;
    QString FPaketName;
};

// The device that answers with a code the window does not know, or fails.
class FremdGeraet : public TTSE_KeinGeraet {
public:
    // Every status query answers 42, a code the window has no text for.
    int TSE_Aktiv_Daten(TTSE_KassenDaten&) override { return 42; }
    // Activation fails with an exception, so the window's error path and its log entry are
    // exercised.
    int TSE_Aktivieren(int, int, int, int, TTSE_KassenDaten&) override {
        throw Exception(QStringLiteral("Die TSE antwortet nicht."));
    }
};

// An installer that starts but never brings the driver up.
class TotUmgebung : public TTSE_SimUmgebung {
public:
    using TTSE_SimUmgebung::TTSE_SimUmgebung;
    // Reports a started installer but installs nothing, so the driver folder never becomes
    // complete and the window waits until its limit.
    bool InstallerStarten(const QString&, const QStringList&) override { return true; }
};
}  // namespace

TEST_F(TseFensterTest, DriverWithAStoppedServiceIsNotInOrderAndOffersTheInstallationButNoDeviceCall) {
    TseTreiber::Installiere(QStringLiteral("1.0.0.0"), QStringLiteral("Running"), QStringLiteral("Stopped"));
    Server(QStringLiteral("2.0.0.0"));
    TfrmXKTSE frm(QStringLiteral("TSE"));
    // Saving is disabled until Aktivierung has run once.
    EXPECT_FALSE(frm.btnBuchen->isEnabled());  // until the first activation has run
    frm.Aktivierung();
    EXPECT_FALSE(frm.Treiber().FTreiberOK);
    EXPECT_EQ(frm.Status(), 1);
    EXPECT_TRUE(frm.lblStatus->text().startsWith(QStringLiteral("1: ")));
    // With the driver not in order the window never calls the device.
    EXPECT_EQ(ZaehlGeraet::Aufrufe, 0);
    // Device actions stay off while only the driver update is offered.
    for (QPushButton* b : {frm.btnTest, frm.btnAktivieren, frm.btnVerbinden}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(frm.btnTreiberUpdate->isEnabled());
    EXPECT_TRUE(frm.memUpdate->toPlainText().endsWith(
        QStringLiteral("Es ist noch kein TSE-Treiber installiert. Bitte installieren Sie die neue Version.")));
    EXPECT_TRUE(frm.lblePOSDevice->text().contains(QStringLiteral("Stopped")));
    EXPECT_TRUE(frm.btnBuchen->isEnabled());
    EXPECT_TRUE(frm.btnBeenden->isEnabled());
}

// One window is reactivated once per server version against an installed 1.9.0.0.
TEST_F(TseFensterTest, TheServerVersionDecidesWhetherAnUpdateIsOffered) {
    TseTreiber::Installiere(QStringLiteral("1.9.0.0"));
    TfrmXKTSE frm(QStringLiteral("TSE"));
    struct Fall {
        const char* Server;
        const char* Text;
        bool Update;
    };
    for (const Fall& f : {Fall{"1.10.0.0", "Es ist ein Update des TSE-Treibers nötig. Bitte installieren Sie die neue Version.", true},
                          Fall{"1.9.0.0", "Es ist bereits die neuste Version installiert.", false},
                          Fall{"1.8.9.9", "Es ist bereits eine neuere Version installiert.", false}}) {
        // Each round replaces the version file on the server.
        Server(QString::fromLatin1(f.Server));
        frm.Aktivierung();
        // A driver with all services running is in order whatever the server offers.
        EXPECT_TRUE(frm.Treiber().FTreiberOK);
        const QString memo = frm.memUpdate->toPlainText();
        EXPECT_TRUE(memo.startsWith(QStringLiteral("Auf dem Update-Server ist folgende Version des TSE-Treibers verfügbar: ") +
                                    f.Server + "\n\nEs ist schon ein Treiber installiert \nAktuell installierte Version: 1.9.0.0\n\n"))
            << memo.toStdString();
        EXPECT_TRUE(memo.endsWith(QString::fromUtf8(f.Text))) << memo.toStdString();
        // Only a newer server version enables the update.
        EXPECT_EQ(frm.btnTreiberUpdate->isEnabled(), f.Update) << f.Server;
    }
    // a new device: activation offered, connection not
    EXPECT_EQ(frm.Status(), 3);
    // Activation is offered and enabled, while connecting stays hidden.
    EXPECT_TRUE(frm.btnAktivieren->isEnabled());
    EXPECT_FALSE(frm.btnAktivieren->isHidden());
    EXPECT_TRUE(frm.btnVerbinden->isHidden());
    EXPECT_TRUE(frm.grpAktivierung->isEnabled());
    // The window switches to the activation page.
    EXPECT_EQ(frm.pgcSeiten->currentWidget(), frm.tsAktivieren);
}

// Three broken version files: none at all, one without Dateiname and one whose Dateiname leads out
// of the folder with "../". Each must give the same memo as an unreachable server.
TEST_F(TseFensterTest, AMissingOrIncompleteVersionFileCountsAsAnUnreachableServer) {
    TseTreiber::Installiere(QStringLiteral("1.0.0.0"));
    TfrmXKTSE frm(QStringLiteral("TSE"));
    // The empty entry stands for a missing file.
    const QList<QByteArray> dateien{{}, "[Epson_Windows64bit]\nVersion=2.0.0.0\nVerzeichnis=tse\n",
                                    "[Epson_Windows64bit]\nVersion=2.0.0.0\nVerzeichnis=tse\nDateiname=../../boese.zip\n"};
    for (const QByteArray& datei : dateien) {
        // Removing the path makes the test server answer 404.
        if (datei.isEmpty()) FServer.Pfade.remove("/treiber/TSETreiber_Versioninfo.txt");
        else FServer.Pfade["/treiber/TSETreiber_Versioninfo.txt"] = {200, datei};
        frm.Aktivierung();
        EXPECT_EQ(frm.memUpdate->toPlainText(), QStringLiteral("Update-Server für TSE-Treiber nicht erreichbar!"));
        EXPECT_FALSE(frm.btnTreiberUpdate->isEnabled());
    }
}

// Each rejected click must leave the device call count unchanged.
TEST_F(TseFensterTest, ActivationChecksItsInputsBeforeTheDeviceIsCalled) {
    TseTreiber::Installiere(QStringLiteral("1.0.0.0"));
    Server(QStringLiteral("1.0.0.0"));
    TfrmXKTSE frm(QStringLiteral("TSE"));
    frm.Aktivierung();
    ASSERT_EQ(frm.Status(), 3);
    // Aktivierung itself queries the device, so the count is taken after it.
    const int nachAktivierung = ZaehlGeraet::Aufrufe;
    frm.edtTimeAdminPin->setText("22222");
    frm.edtPuk->setText("333333");
    // Time admin PIN and PUK are set, but the admin PIN is empty.
    EXPECT_FALSE(frm.btnAktivierenClick());
    EXPECT_EQ(Texte().last(), QStringLiteral("Bitte geben Sie eine Admin-PIN ein!"));
    frm.edtAdminPin->setText("00000");  // 0 counts as missing
    EXPECT_FALSE(frm.btnAktivierenClick());
    EXPECT_EQ(Texte().last(), QStringLiteral("Bitte geben Sie eine Admin-PIN ein!"));
    frm.edtAdminPin->setText("11111");
    // Admin PIN valid now, so the missing PUK is what gets reported.
    frm.edtPuk->clear();
    EXPECT_FALSE(frm.btnAktivierenClick());
    EXPECT_EQ(Texte().last(), QStringLiteral("Bitte geben Sie eine PUK ein!"));
    EXPECT_EQ(ZaehlGeraet::Aufrufe, nachAktivierung);

    // without customer identification, and with an open till while TSE is off
    frm.edtPuk->setText("333333");
    // The customer identification check runs only after a new Aktivierung has read the parameter
    // again.
    Parameter(QStringLiteral("KUNDKENN"), QStringLiteral("#0000000"));
    frm.Aktivierung();
    EXPECT_FALSE(frm.btnAktivierenClick());
    EXPECT_EQ(Texte().last(), QStringLiteral("Die Kundenkennung ist nicht gesetzt!"));
    Parameter(QStringLiteral("KUNDKENN"), QStringLiteral("BRM4K011"));
    // The device file now reports an open till.
    Geraet(QStringLiteral("KasseOffen"), true);
    frm.Aktivierung();
    EXPECT_FALSE(frm.btnAktivierenClick());
    // The open till is reported through the numbered message of category TSEDLL rather than as a
    // plain text.
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Kategorie, QStringLiteral("TSEDLL"));
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1012);
    EXPECT_EQ(ZaehlGeraet::Aufrufe, nachAktivierung + 2);  // the two activation sequences only
}

// The QUITUEBE row stored for till 11 must reach the device's receipt texts as ZAHLUBER after a
// successful activation.
TEST_F(TseFensterTest, ActivationPreparesTheReceiptTextsAndShowsTheActiveDevice) {
    TseTreiber::Installiere(QStringLiteral("1.0.0.0"));
    Server(QStringLiteral("1.0.0.0"));
    {
        // The block closes the file before the window opens its own.
        Tbondrfile f;
        f.OpenNew(-1);
        f.ClearBuffer();
        f.Name.SetWert(QStringLiteral("QUITUEBE"));
        f.RNr.SetWert(CKasse);
        f.Text.SetWert("Q u i t t u n g");
        f.Write(wrdonInsert);
        f.Close();
    }
    TfrmXKTSE frm(QStringLiteral("TSE"));
    frm.Aktivierung();
    frm.edtAdminPin->setText("11111");
    // The leading zero is typed on purpose; the later reactivation must show it again.
    frm.edtTimeAdminPin->setText("02222");
    frm.edtPuk->setText("333333");
    // The rest of the test depends on an active device, so it stops here on failure.
    ASSERT_TRUE(frm.btnAktivierenClick());
    EXPECT_EQ(frm.Status(), 6);
    EXPECT_EQ(frm.lblKassenId->text(), QStringLiteral("KASSE-011"));
    EXPECT_FALSE(frm.lblSeriennummer->text().isEmpty());
    EXPECT_FALSE(frm.lblGueltigBis->text().isEmpty());
    EXPECT_TRUE(frm.lblSignaturen->text().startsWith(QStringLiteral("Verbleibende Signaturen: ")));
    EXPECT_FALSE(frm.btnAktivieren->isEnabled());
    EXPECT_FALSE(frm.grpAktivierung->isEnabled());
    // After activation the window moves on to the parameter page.
    EXPECT_EQ(frm.pgcSeiten->currentWidget(), frm.tsParameter);
    // The PUK field is emptied after use.
    EXPECT_TRUE(frm.edtPuk->text().isEmpty());
    Tbondrfile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.Name.SetWert(QStringLiteral("ZAHLUBER"));
    f.RNr.SetWert(CKasse);
    // Looks up the row by the Name and RNr set in the buffer.
    ASSERT_TRUE(f.Get_eq());
    EXPECT_EQ(f.Text.GetWert(), "Z a h l u n g");
    f.Close();

    // the next activation shows the device's PINs; PINs and PUK are not in the log
    TParameter::SetBooleanValueByName(QStringLiteral("TSEAKTIV"), true);
    // Clearing the modified flags lets Aktivierung replace the fields with the device's PINs,
    // unlike a field the user has changed.
    frm.edtAdminPin->setModified(false);
    frm.edtTimeAdminPin->setModified(false);
    frm.Aktivierung();
    EXPECT_EQ(frm.edtTimeAdminPin->text(), QStringLiteral("02222"));
    // The admin PIN is shown masked.
    EXPECT_EQ(frm.edtAdminPin->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(frm.btnPinsAendern->isEnabled());
    EXPECT_EQ(frm.pgcSeiten->currentWidget(), frm.tsPinsZuruecksetzen);

    // PINs reset with the PUK
    frm.edtResetPuk->setText("999999");
    frm.edtNeueAdminPin->setText("44444");
    frm.edtNeueTimeAdminPin->setText("55555");
    ASSERT_TRUE(frm.btnPinsAendernClick());
    EXPECT_EQ(frm.Status(), 9);  // wrong PUK
    frm.edtResetPuk->setText("333333");
    // With the PUK used at activation the reset succeeds and the device returns to status 6.
    ASSERT_TRUE(frm.btnPinsAendernClick());
    EXPECT_EQ(frm.Status(), 6);
    TTSE_KassenDaten d;
    // A fresh simulated device on the same file reads the stored PINs back.
    TTSE_SimGeraet(GeraetDatei()).TSE_Aktiv_Daten(d);
    EXPECT_EQ(d.AdminPin, 44444);
    QFile simDatei(GeraetDatei());
    ASSERT_TRUE(simDatei.open(QIODevice::ReadOnly));
    EXPECT_FALSE(simDatei.readAll().contains("333333"));  // the device keeps a hash of the PUK only
}

// Vorbereiten derives ZAHL* rows from QUIT* rows of one till, replacing "Quittung" with "Zahlung"
// in the text. A ZAHL row that already exists is kept, and other tills are not touched.
TEST_F(TseFensterTest, ReceiptTextsArePreparedOnceAndPerComputer) {
    Tbondrfile f;
    f.OpenNew(-1);
    // Writes one row through the open file; the buffer is cleared first so no field of the row
    // before is carried over.
    const auto schreibe = [&](const char* name, int rid, const QByteArray& text) {
        f.ClearBuffer();
        f.Name.SetWert(QString::fromLatin1(name));
        f.RNr.SetWert(rid);
        f.Text.SetWert(text);
        f.Write(wrdonInsert);
    };
    schreibe("QUITENDE", CKasse, "Danke");
    schreibe("QUITKOPF", CKasse, "Quittung Kopf");
    schreibe("QUITUEBE", CKasse, "Quittung Nr. / Q u i t t u n g");
    schreibe("ZAHLKOPF", CKasse, "schon da");
    // Till 12's row must stay without a ZAHLUBER copy.
    schreibe("QUITUEBE", 12, "Quittung");
    // Two rows are created, ZAHLENDE and ZAHLUBER; ZAHLKOPF already exists, and a second call
    // finds nothing left to do.
    EXPECT_EQ(TTSE_BonTexte::Vorbereiten(CKasse), 2);
    EXPECT_EQ(TTSE_BonTexte::Vorbereiten(CKasse), 0);
    // Reads one row's text, or "<fehlt>" when no row with that name and till exists.
    const auto text = [&](const char* name, int rid) {
        f.ClearBuffer();
        f.Name.SetWert(QString::fromLatin1(name));
        f.RNr.SetWert(rid);
        return f.Get_eq() ? QString::fromUtf8(f.Text.GetWert()) : QStringLiteral("<fehlt>");
    };
    EXPECT_EQ(text("ZAHLENDE", CKasse), "Danke");
    EXPECT_EQ(text("ZAHLKOPF", CKasse), "schon da");
    // "Quittung Nr. / Q u i t t u n g" becomes "Zahlung Nr. / Z a h l u n g".
    EXPECT_EQ(text("ZAHLUBER", CKasse), "Zahlung Nr. / Z a h l u n g");
    EXPECT_EQ(text("ZAHLUBER", 12), "<fehlt>");
    // The five rows written plus the two created.
    EXPECT_EQ(f.GetCount(), 7);
    f.Close();
}

// The device was activated at till 12 with admin PIN 12345, time admin PIN 54321 and PUK 111111,
// so this till has to connect to it rather than activate it again.
TEST_F(TseFensterTest, ConnectionAsksAboutTheClosingWithoutCountAndNeedsThePins) {
    TseTreiber::Installiere(QStringLiteral("1.0.0.0"));
    Server(QStringLiteral("1.0.0.0"));
    TTSE_KassenDaten d;
    TTSE_SimGeraet(GeraetDatei()).TSE_Aktivieren(12345, 54321, 111111, 12, d);  // initialised at till 12
    Geraet(QStringLiteral("Zustand"), 5);
    Parameter(QStringLiteral("KBVORERL"), QStringLiteral("J"));
    TfrmXKTSE frm(QStringLiteral("TSE"));
    frm.Aktivierung();
    ASSERT_EQ(frm.Status(), 5);
    EXPECT_TRUE(frm.btnVerbinden->isEnabled());
    // Connecting needs no PUK, so its field is disabled and its label hidden.
    EXPECT_FALSE(frm.edtPuk->isEnabled());
    EXPECT_TRUE(frm.lblPuk->isHidden());
    EXPECT_FALSE(frm.lblErklaerungVerbinden->isHidden());
    EXPECT_TRUE(frm.edtAdminPin->text().isEmpty());
    // a PIN typed before the window is activated again stays
    frm.edtAdminPin->setText("99999");
    // A modified field is kept when the window is activated again.
    frm.edtAdminPin->setModified(true);
    frm.Aktivierung();
    EXPECT_EQ(frm.edtAdminPin->text(), QStringLiteral("99999"));
    frm.edtAdminPin->clear();
    const int vorher = ZaehlGeraet::Aufrufe;
    // Each click asks the closing question anew, so an answer is queued before every click; "Nein"
    // stops the connection.
    TestMeldungen::Erwarte(QStringLiteral("Ein Kassenabschluss ohne Zählung"), mrNein);
    EXPECT_FALSE(frm.btnVerbindenClick());
    TestMeldungen::Erwarte(QStringLiteral("Ein Kassenabschluss ohne Zählung"), mrJa);
    // After "Ja" the empty admin PIN is reported, still without any device call.
    EXPECT_FALSE(frm.btnVerbindenClick());
    EXPECT_TRUE(Texte().last().startsWith(QStringLiteral("Bitte geben Sie die Admin-PIN ein, die Sie bei Aktivierung")));
    EXPECT_EQ(ZaehlGeraet::Aufrufe, vorher);
    frm.edtAdminPin->setText("12345");
    // Right admin PIN but a wrong time admin PIN: the device answers status 8 and connecting stays
    // possible.
    frm.edtTimeAdminPin->setText("11111");
    TestMeldungen::Erwarte(QStringLiteral("Ein Kassenabschluss ohne Zählung"), mrJa);
    ASSERT_TRUE(frm.btnVerbindenClick());
    EXPECT_EQ(frm.Status(), 8);
    EXPECT_TRUE(frm.btnVerbinden->isEnabled());
    // With both PINs right the device is connected and now reports this till's id.
    frm.edtTimeAdminPin->setText("54321");
    TestMeldungen::Erwarte(QStringLiteral("Ein Kassenabschluss ohne Zählung"), mrJa);
    ASSERT_TRUE(frm.btnVerbindenClick());
    EXPECT_EQ(frm.Status(), 6);
    EXPECT_EQ(frm.lblKassenId->text(), QStringLiteral("KASSE-011"));
    EXPECT_FALSE(frm.btnVerbinden->isEnabled());
    EXPECT_FALSE(frm.grpAktivierung->isEnabled());
}

// The leading "#" marks a placeholder, which is why the field is editable here.
TEST_F(TseFensterTest, CustomerIdentificationIsEditableOnlyAsPlaceholderAndOnlyChangesAreWritten) {
    Parameter(QStringLiteral("KUNDKENN"), QStringLiteral("#1234567"));
    TfrmXKTSE frm(QStringLiteral("TSE"));
    frm.Aktivierung();
    EXPECT_FALSE(frm.edtKundenKennung->isReadOnly());
    EXPECT_TRUE(frm.rbQRCode[1]->isChecked());  // the catalogue's default J
    frm.edtKundenKennung->setText(QStringLiteral("abc4567"));
    // Seven characters fail the length check, and nothing is written.
    EXPECT_FALSE(frm.btnBuchenClick());
    // The last two messages: the specific reason and the general one.
    EXPECT_EQ(Texte().mid(Texte().size() - 2),
              (QStringList{"Die Kundenkennung besteht nicht aus 8 Zeichen", "Die Werte sind nicht korrekt gefüllt"}));
    EXPECT_EQ(TParameter::StringParamRead(QStringLiteral("KUNDKENN"), CKasse), QStringLiteral("#1234567"));

    // unsaved edits survive the window's reactivation
    frm.edtKundenKennung->setText(QStringLiteral("abc45678"));
    frm.rbQRCode[2]->setChecked(true);
    frm.Aktivierung();
    EXPECT_EQ(frm.edtKundenKennung->text(), QStringLiteral("abc45678"));
    EXPECT_TRUE(frm.rbQRCode[2]->isChecked());

    ASSERT_TRUE(frm.btnBuchenClick());
    EXPECT_EQ(Texte().last(), QStringLiteral("Die Parameter wurden gespeichert"));
    // The identification is stored in capitals.
    EXPECT_EQ(TParameter::StringParamRead(QStringLiteral("KUNDKENN"), CKasse), QStringLiteral("ABC45678"));
    EXPECT_EQ(TParameter::StringParamRead(QStringLiteral("TSEQRCOD"), CKasse), QStringLiteral("B"));
    // Only parameters that differ from what the window loaded are written.
    EXPECT_FALSE(TParameter::HatEigenenWert(QStringLiteral("TSEDEBUG"), CKasse));  // unchanged, not written
    // Once a real identification is stored, the field becomes read-only.
    EXPECT_TRUE(frm.edtKundenKennung->isReadOnly());
    EXPECT_FALSE(frm.btnBuchenClick());  // nothing differs any more
    frm.Aktivierung();
    // The stored character maps back to the mode of the third radio button.
    EXPECT_EQ(Char2QRCodeModus(TParameter::GetCharValueByName(QStringLiteral("TSEQRCOD"))), TTSE_QRCodeModus::qrDruckenUndBmp);
    EXPECT_TRUE(frm.rbQRCode[2]->isChecked());
}

// The failing device replaces the fixture's counting one for this window.
TEST_F(TseFensterTest, UnknownStatusIsShownGenericallyAndAFailingDeviceKeepsThePinsOutOfTheLog) {
    TseTreiber::Installiere(QStringLiteral("1.0.0.0"));
    Server(QStringLiteral("1.0.0.0"));
    TZEV_TSE_Mani::InstallFabrik([] { return std::make_unique<FremdGeraet>(); });
    TfrmXKTSE frm(QStringLiteral("TSE"));
    frm.Aktivierung();
    EXPECT_EQ(frm.lblStatus->text(), QStringLiteral("42: Unbekannter TSE-Status 42"));
    // With a status it does not know, the window offers no device action.
    for (QPushButton* b : {frm.btnTest, frm.btnAktivieren, frm.btnVerbinden, frm.btnPinsAendern}) EXPECT_FALSE(b->isEnabled());

    frm.edtAdminPin->setText("71717");
    frm.edtTimeAdminPin->setText("82828");
    frm.edtPuk->setText("939393");
    // The exception text is expected as a shown message.
    TestMeldungen::Erwarte(QStringLiteral("Die TSE antwortet nicht."));
    EXPECT_FALSE(frm.btnAktivierenClick());
    QFile log(TQLNInfo::LogFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray inhalt = log.readAll();
    EXPECT_TRUE(inhalt.contains("TfrmXKTSE.btnAktivierenClick"));
    // The log names the failing method but none of the typed PINs or PUK.
    for (const char* geheim : {"71717", "82828", "939393"}) EXPECT_FALSE(inhalt.contains(geheim)) << geheim;
}

// No driver is installed, so the server's version is offered and the whole download, unpack and
// install path runs.
TEST_F(TseFensterTest, TheSimulatedInstallerBringsTheDriverIntoOrder) {
    Server(QStringLiteral("2.0.0.0"), TseZip::Treiberpaket(QStringLiteral("TSETreiber_2000.exe"), QStringLiteral("2.0.0.0")));
    TfrmXKTSE frm(QStringLiteral("TSE"));
    frm.Aktivierung();
    ASSERT_TRUE(frm.btnTreiberUpdate->isEnabled());
    EXPECT_TRUE(frm.btnTreiberUpdateClick());
    EXPECT_EQ(Texte().last(), QStringLiteral("Der Treiber wurde installiert."));
    // the services come up after a minute: five waits of twelve seconds
    EXPECT_EQ(FUhr->Wartezeiten, 5);
    EXPECT_TRUE(frm.Treiber().FTreiberOK);
    EXPECT_TRUE(frm.lblStorageHandler->text().startsWith(QStringLiteral("2.0.0.0")));
    EXPECT_TRUE(frm.memUpdate->toPlainText().endsWith(QStringLiteral("Es ist bereits die neuste Version installiert.")));
    EXPECT_FALSE(frm.btnTreiberUpdate->isEnabled());
    // The progress dialog exists but is hidden once the installation has ended.
    ASSERT_NE(frm.Progress(), nullptr);
    EXPECT_TRUE(frm.Progress()->isHidden());
    const QDir download(TTSE_Einstellung::DownloadVerzeichnis());
    // Neither the downloaded package nor its unpacked folder stays in the download folder.
    EXPECT_FALSE(download.exists(FPaketName));
    EXPECT_FALSE(download.exists(QStringLiteral("TSETreiber_2000")));
    // the device can be tested now
    EXPECT_EQ(frm.Status(), 1);
    EXPECT_TRUE(frm.btnTest->isEnabled());
}

// The installer never brings the driver up, so the window gives up after its maximum number of
// waits.
TEST_F(TseFensterTest, AnInstallationThatNeverComesUpEndsAfterAHundredWaits) {
    TTSE_TreiberUmgebung::Install(std::make_unique<TotUmgebung>(TseTreiber::Wurzel()));
    Server(QStringLiteral("2.0.0.0"), TseZip::Treiberpaket(QStringLiteral("TSETreiber_2000.exe"), QStringLiteral("2.0.0.0")));
    TfrmXKTSE frm(QStringLiteral("TSE"));
    frm.Aktivierung();
    EXPECT_FALSE(frm.btnTreiberUpdateClick());
    EXPECT_EQ(Texte().last(), QStringLiteral("Der Treiber konnte nicht installiert werden."));
    EXPECT_EQ(FUhr->Wartezeiten, 100);
}

// Two packages that must stop before the installer is started.
TEST_F(TseFensterTest, APackageOfTheWrongSizeOrWithHostileEntriesIsNotInstalled) {
    const QByteArray paket = TseZip::Treiberpaket(QStringLiteral("TSETreiber_2000.exe"), QStringLiteral("2.0.0.0"));
    // The announced size is one byte more than the package, so the download counts as failed.
    Server(QStringLiteral("2.0.0.0"), paket, paket.size() + 1);
    TfrmXKTSE frm(QStringLiteral("TSE"));
    frm.Aktivierung();
    EXPECT_FALSE(frm.btnTreiberUpdateClick());
    EXPECT_TRUE(Texte().last().startsWith(QStringLiteral("Der Treiber konnte nicht herutergeladen werden.")));

    // A valid driver program next to an entry whose path leaves the unpack folder.
    const QByteArray boese = TseZip::Baue({{QStringLiteral("TSETreiber_2000.exe"), "x"}, {QStringLiteral("../../boese.sh"), "x"}});
    Server(QStringLiteral("2.0.0.0"), boese);
    frm.Aktivierung();
    EXPECT_FALSE(frm.btnTreiberUpdateClick());
    EXPECT_TRUE(Texte().last().startsWith(QStringLiteral("Der Treiber konnte nicht entpackt werden.")));
    // Nothing may be written above the download folder, neither two levels nor one level up.
    EXPECT_FALSE(QFileInfo::exists(QDir(TTSE_Einstellung::DownloadVerzeichnis()).filePath(QStringLiteral("../../boese.sh"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(TTSE_Einstellung::DownloadVerzeichnis()).filePath(QStringLiteral("../boese.sh"))));
    // No wait happened, so the installer was never started.
    EXPECT_EQ(FUhr->Wartezeiten, 0);
    EXPECT_FALSE(frm.Treiber().FTreiberOK);
}

// The device is already activated at till 11, so the connection test finds it active while
// TSEAKTIV is still off.
TEST_F(TseFensterTest, TheConnectionTestOffersToSwitchTheParameterOnForAnActiveDevice) {
    TseTreiber::Installiere(QStringLiteral("1.0.0.0"));
    Server(QStringLiteral("1.0.0.0"));
    TTSE_KassenDaten d;
    TTSE_SimGeraet(GeraetDatei()).TSE_Aktivieren(12345, 54321, 111111, CKasse, d);
    TfrmXKTSE frm(QStringLiteral("TSE"));
    frm.Aktivierung();
    // Answering "Ja" to the offer switches the parameter on.
    TestMeldungen::Erwarte(QStringLiteral("Soll er eingeschaltet werden?"), mrJa);
    EXPECT_TRUE(frm.btnTestClick());
    EXPECT_TRUE(TParameter::GetBooleanValueByName(QStringLiteral("TSEAKTIV")));
    EXPECT_EQ(frm.lblKassenId->text(), QStringLiteral("KASSE-011"));
    // Till 11 has no computer record in the test database, which the test reports without failing.
    EXPECT_TRUE(Texte().contains(QStringLiteral("Stammdaten der Kasse unvollständig:\nDer Rechner 11 ist nicht angelegt.")));
    // An unplugged device is reported and sets status 2.
    Geraet(QStringLiteral("Eingesteckt"), false);
    EXPECT_TRUE(frm.btnTestClick());
    EXPECT_EQ(Texte().last(), QStringLiteral("Möglicherweise ist die TSE nicht korrekt eingesteckt."));
    EXPECT_EQ(frm.Status(), 2);
}
