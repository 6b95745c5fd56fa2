/*
 * Tests TZEV_ACfg_EditierungsProvider by driving its modal edit window. TestModal::Dann scripts
 * the next window, Tippe fills the frame and presses F5 to store, and Escape cancels. The cases
 * cover a refused check, frames designed disabled, cancelling, storing for many computers in one
 * posting and its rollback, refusals before any window opens, broken stored objects, group frames,
 * configurator types and the read-only display.
 */
#include "ACfgTestKlassen.h"
#include "host/acfg/TZEV_ACfg_EditierungsProvider.h"
#include "registry/TXKACfgDienst.h"
#include "testkit/TestFenster.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"

#include <QPushButton>
#include <QTest>

namespace {
using P = TZEV_ACfg_EditierungsProvider;
using C = TZEV_Glob_ACfg_Controller;

// The frames have no meta-object of their own: findChild cannot tell them apart.
TTestFrame* Frame(QWidget& w) { return dynamic_cast<TTestFrame*>(static_cast<TZEV_ACfgEditFrm&>(w).Frame()); }

// Types text into the frame and confirms with F5; returns the window's result.
int Tippe(TQLNForm& f, const QString& text) {
    // Key clicks reach the form only once it is active.
    EXPECT_TRUE(TestFenster::Aktiviere(f));
    Frame(f)->edtText->setText(text);
    QTest::keyClick(&f, Qt::Key_F5);
    // The result is 0 while the window is still open after a refused check.
    return f.result();
}

class ACfgProviderTest : public ACfgTest {
protected:
    // The Kasse and terminal types get TTestFrame as their editor.
    void SetUp() override {
        ACfgTest::SetUp();
        Installation();
        RegistriereKasse();
        TZEV_ACfg_Registry::RegisterACfgClass(CTypTerminal, ACfgFrameClass<TTestFrame>(),
                                              ACfgDataClass<TTestTerminalKonfig>());
    }
    static std::unique_ptr<TTestTerminalKonfig> Terminal(const QString& adresse) {
        auto t = std::make_unique<TTestTerminalKonfig>(CTypTerminal);
        t->Adresse = adresse;
        return t;
    }
};

class TTestConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TTestConfigurator";
    // Collects every id that Execute receives; a test clears it before use.
    inline static QStringList Gestartet;
    bool Execute(const QString& id) override {
        Gestartet << id;
        return true;
    }
};
}  // namespace

TEST_F(ACfgProviderTest, ARefusedCheckStoresNothingAndAFreshCopyIsCheckedAgain) {
    ASSERT_TRUE(C::SetKonfigForACfgType(*Kasse("vorher", 5), {2}));
    TestModal::Dann([](TQLNForm& f) {
        auto& frm = static_cast<TZEV_ACfgEditFrm&>(f);
        EXPECT_EQ(frm.windowTitle(), "Konfiguration Kassenlade - Testgruppe");
        EXPECT_EQ(frm.RechnerText(), "Rechner: 2");
        EXPECT_EQ(Frame(frm)->edtText->text(), "vorher");
        // The message is shown, and the stored text stays untouched while the window is open.
        EXPECT_EQ(Tippe(f, ""), 0);  // refused: the window stays open
        EXPECT_TRUE(TestMeldungen::Texte().contains("Bitte geben Sie einen Text ein!"));
        EXPECT_EQ(Gespeichert(CTypKasse, 2), Kasse("vorher", 5)->Serialisieren());
        return Tippe(f, "nachher");
    }, "TZEV_ACfgEditFrm");
    // Two F5 presses read the frame twice (Gelesen is 2), yet Anzahl goes from 5 only to 6.
    EXPECT_TRUE(P::Execute_KonfigEditierung(CTypKasse, 2));
    EXPECT_EQ(TTestFrame::Gelesen, 2);
    const auto k = Lade<TTestKassenKonfig>(CTypKasse, 2);
    EXPECT_EQ(k->Text, "nachher");
    EXPECT_EQ(k->Anzahl, 6);  // one increment: the refused attempt's copy was thrown away
}

// A frame designed disabled, as some are until they edit something.
class TTestAusFrame : public TTestFrame {
public:
    static constexpr const char* KlassenName = "TTestAusFrame";
    explicit TTestAusFrame(QWidget* owner) : TTestFrame(owner) { setEnabled(false); }
};

TEST_F(ACfgProviderTest, AFrameDesignedDisabledCanBeEditedButNotInADisplay) {
    // Clears the registrations so that only TTestAusFrame edits the Kasse type.
    TZEV_ACfg_Registry::Registrierungen() = {};
    TZEV_ACfg_Registry::RegisterACfgClass(CTypKasse, ACfgFrameClass<TTestAusFrame>(), ACfgDataClass<TTestKassenKonfig>());
    TestModal::Dann([](TQLNForm& f) {
        // The edit window enables the frame, while the display below keeps its designed state.
        EXPECT_TRUE(Frame(f)->isEnabled());
        return Tippe(f, "bearbeitet");
    }, "TZEV_ACfgEditFrm");
    EXPECT_TRUE(P::Execute_KonfigEditierung(CTypKasse, 2));
    TZEV_ACfgEditFrm frm;
    ASSERT_TRUE(P::Execute_KonfigAnzeige(CTypKasse, 2, &frm));
    EXPECT_FALSE(Frame(frm)->isEnabled());
}

TEST_F(ACfgProviderTest, CancelStoresNothing) {
    TestModal::Dann([](TQLNForm& f) {
        EXPECT_TRUE(TestFenster::Aktiviere(f));
        Frame(f)->edtText->setText("nie gespeichert");
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        return f.result();
    });
    // Escape hides the window and returns false; the frame is never read.
    EXPECT_FALSE(P::Execute_KonfigEditierung(CTypKasse, 2));
    EXPECT_EQ(TTestFrame::Gelesen, 0);
    EXPECT_TRUE(Gespeichert(CTypKasse, 2).isEmpty());
}

TEST_F(ACfgProviderTest, AnAcceptedObjectIsStoredForEveryListedComputerInOnePosting) {
    ASSERT_TRUE(C::SetKonfigForACfgType(*Terminal("10.0.0.2"), {2}));
    // 99 fails in the middle of the posting: nothing is stored and the window stays open.
    TestModal::Dann([](TQLNForm& f) {
        EXPECT_EQ(static_cast<TZEV_ACfgEditFrm&>(f).RechnerText(), "Für die Rechner: 2, 3, 99, 1");
        TestMeldungen::Erwarte("Rechner 99 ist nicht erreichbar");
        // Computers 2 and 3 come before 99 in the list, yet 3 stays empty because the whole
        // posting is rolled back.
        EXPECT_EQ(Tippe(f, "10.0.0.9"), 0);
        EXPECT_EQ(Gespeichert(CTypTerminal, 3), "");
        QTest::keyClick(&f, Qt::Key_Escape);
        return f.result();
    });
    // Computer 2 keeps its earlier text, and computer 1 is not written.
    EXPECT_FALSE(P::Execute_KonfigEditierung_OneConfig_Rechnerliste(CTypTerminal, {2, 3, 99, 1}));
    EXPECT_EQ(Gespeichert(CTypTerminal, 2), "ACFG|TTestTerminalKonfig|1|2\nAdresse=10.0.0.2");
    EXPECT_TRUE(Gespeichert(CTypTerminal, 1).isEmpty());

    TestModal::Dann([](TQLNForm& f) {
        auto& frm = static_cast<TZEV_ACfgEditFrm&>(f);
        // The lists {2, 3}, {} and {1, 3} cover computers 1, 2 and 3. Only 2 has a stored text, so
        // the settings differ and computer 2's is shown.
        EXPECT_TRUE(frm.RechnerText().contains("unterschiedliche Einstellungen; angezeigt wird die von Rechner 2"));
        EXPECT_EQ(Frame(f)->edtText->text(), "10.0.0.2");
        return Tippe(f, "10.0.0.9");
    });
    EXPECT_TRUE(P::Execute_KonfigEditierung_OneConfig_MultipleRechnerlisten(CTypTerminal, {{2, 3}, {}, {1, 3}}));
    // Each stored text names its own computer in the header.
    for (const int rnr : {1, 2, 3})
        EXPECT_EQ(Gespeichert(CTypTerminal, rnr), QStringLiteral("ACFG|TTestTerminalKonfig|1|%1\nAdresse=10.0.0.9").arg(rnr));
}

TEST_F(ACfgProviderTest, ComputersWithoutTheConfigurationAreRefusedBeforeEditing) {
    TestMeldungen::Erwarte("gibt es für den Rechner 4 nicht");
    EXPECT_FALSE(P::Execute_KonfigEditierung_OneConfig_Rechnerliste(CTypKasse, {2, 4}));
    TestMeldungen::Erwarte("kein Rechner angegeben");
    EXPECT_FALSE(P::Execute_KonfigEditierung_OneConfig_MultipleRechnerlisten(CTypKasse, {{}, {}}));
    TestMeldungen::Erwarte("kein Bearbeitungsfenster registriert");
    EXPECT_FALSE(P::Execute_KonfigEditierung(CTypSystem, 1));
    // Every refusal comes before a window, so none was opened.
    EXPECT_EQ(TestModal::Anzahl(), 0);
}

TEST_F(ACfgProviderTest, ABrokenStoredObjectCanBeReplacedByTheDefaults) {
    SpeichereRoh(CTypKasse, 2, "ACFG|TTestKassenKonfig|2\nAnzahl=viele");
    TestMeldungen::Erwarte("mit den Standardwerten bearbeitet werden", mrNein);
    // Declining the offer of defaults opens no window and returns false.
    EXPECT_FALSE(P::Execute_KonfigEditierung(CTypKasse, 2));
    EXPECT_EQ(TestModal::Anzahl(), 0);

    // Accepting it opens the editor with the defaults; the message also names the reason.
    TestMeldungen::Erwarte("Der Wert „viele“ von Anzahl ist keine ganze Zahl", mrJa);
    TestModal::Dann([](TQLNForm& f) {
        EXPECT_EQ(Frame(f)->edtText->text(), "Standard");
        return Tippe(f, "repariert");
    });
    EXPECT_TRUE(P::Execute_KonfigEditierung(CTypKasse, 2));
    EXPECT_EQ(Lade<TTestKassenKonfig>(CTypKasse, 2)->Text, "repariert");
}

TEST_F(ACfgProviderTest, AGroupIsEditedInOneFrameAndStoredPerMember) {
    // Editing 61 opens the group frame with two boxes. Checking only the second box stores 61 on
    // and 59 off for computers 2 and 3, and nothing for 1.
    TZEV_ACfg_Registry::RegisterACfgGroup_EditFrame(CTypGruppe, ACfgFrameClass<TTestGruppenFrame>());
    TZEV_ACfg_Registry::RegisterACfgDataClass(59, ACfgDataClass<TTestSchalter>());
    TZEV_ACfg_Registry::RegisterACfgDataClass(61, ACfgDataClass<TTestSchalter>());
    TestModal::Dann([](TQLNForm& f) {
        auto* g = dynamic_cast<TTestGruppenFrame*>(static_cast<TZEV_ACfgEditFrm&>(f).Frame());
        EXPECT_EQ(g->Boxen.size(), 2);
        g->Boxen[1]->setChecked(true);
        EXPECT_TRUE(TestFenster::Aktiviere(f));
        QTest::keyClick(&f, Qt::Key_F5);
        return f.result();
    });
    // A member is edited in its group's frame.
    EXPECT_TRUE(P::Execute_KonfigEditierung_OneConfig_Rechnerliste(61, {2, 3}));
    for (const int rnr : {2, 3}) {
        EXPECT_FALSE(Lade<TTestSchalter>(59, rnr)->An);
        EXPECT_TRUE(Lade<TTestSchalter>(61, rnr)->An);
    }
    EXPECT_TRUE(Gespeichert(61, 1).isEmpty());
}

TEST_F(ACfgProviderTest, AConfiguratorTypeStartsItsConfigurator) {
    // Type 11 starts the configurator registered for it with the id MAENGEL. This is refused until
    // TXKACfgDienst is installed, and displaying the type is refused.
    TZEV_ACfg_Registry::RegisterXKConfigurator(XKClass<TTestConfigurator>(), 11, "", "", "", "MAENGEL");
    TestMeldungen::Erwarte("kann hier nicht gestartet werden");
    EXPECT_FALSE(P::Execute_KonfigEditierung(11, 1));
    TZEV_ACfg_Registry::InstallXKDienst(std::make_unique<TXKACfgDienst>());
    TTestConfigurator::Gestartet.clear();
    EXPECT_TRUE(P::Execute_KonfigEditierung(11, 1));
    EXPECT_EQ(TTestConfigurator::Gestartet, QStringList{"MAENGEL"});
    TestMeldungen::Erwarte("kann nicht angezeigt werden");
    EXPECT_FALSE(P::Execute_KonfigAnzeige(11, 1, nullptr));
}

// Display mode fills the given window: it is shown, the frame is disabled and there is no save
// button. A second call replaces the frame, and F5 stores nothing.
TEST_F(ACfgProviderTest, DisplayFillsTheGivenWindowAgainOnEveryCall) {
    ASSERT_TRUE(C::SetKonfigForACfgType(*Kasse("zwei"), {2}));
    ASSERT_TRUE(C::SetKonfigForACfgType(*Kasse("drei"), {3}));
    TZEV_ACfgEditFrm frm;
    ASSERT_TRUE(P::Execute_KonfigAnzeige(CTypKasse, 2, &frm));
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(Frame(frm)->edtText->text(), "zwei");
    EXPECT_FALSE(Frame(frm)->isEnabled());
    EXPECT_FALSE(frm.btnSpeichern->isVisible());
    ASSERT_TRUE(P::Execute_KonfigAnzeige(CTypKasse, 3, &frm));
    EXPECT_EQ(frm.findChildren<QLineEdit*>().size(), 1);  // the first frame is gone
    EXPECT_EQ(Frame(frm)->edtText->text(), "drei");
    QTest::keyClick(&frm, Qt::Key_F5);  // nothing to store in a display
    EXPECT_EQ(TTestFrame::Gelesen, 0);
    EXPECT_EQ(TestModal::Anzahl(), 0);

    TestModal::Dann([](TQLNForm& f) {
        EXPECT_EQ(Frame(f)->edtText->text(), "zwei");
        return 0;
    }, "TZEV_ACfgEditFrm");
    // Without a given window, the display opens one modally.
    EXPECT_TRUE(P::Execute_KonfigAnzeige(CTypKasse, 2, nullptr));
}
