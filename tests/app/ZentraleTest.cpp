// The configuration centre window, headless: listing, details, search, starts,
// single-configurator mode and closing.

#include "TestConfs.h"
#include "app/TZEV_HiddenMainForm_Trivelta.h"
#include "app/TfrmTriveltaMain.h"
#include "host/Exception.h"
#include "host/TQLNProgramm.h"
#include "host/ui/TAutoCompleteDlg.h"
#include "host/ui/TVTQLNVRList.h"
#include "params/TfrmXKParmEdt.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

// Sends press and release directly to the widget with sendEvent, so no event loop is needed and
// any modal the key opens runs before Taste returns.
void Taste(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Texts of one column over the visible rows only, in their displayed order.
QStringList Zeilen(TVTQLNVRList* grid, int spalte = 0) {
    QStringList z;
    for (TVRRow* r : grid->VisibleRows()) z << r->Text(spalte);
    return z;
}

QString Ausgewaehlt(const TfrmTriveltaMain& frm) {
    const QList<TVRRow*> sel = frm.vriConfigurators->SelectedRows();
    // Column 3 holds the configurator id (see the column check in the first test), so an empty
    // string means no selection.
    return sel.isEmpty() ? QString() : sel.first()->Text(3);
}

// Counts how often a centre window is shown, whoever shows it.
class Sichtbarkeit : public QObject {
public:
    // An application-wide filter, so Show events of centre windows count whoever creates them.
    // Returning false lets every event through unchanged.
    Sichtbarkeit() { qApp->installEventFilter(this); }
    ~Sichtbarkeit() override { qApp->removeEventFilter(this); }
    int Gezeigt = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<TfrmTriveltaMain*>(o)) ++Gezeigt;
        return false;
    }
};

// Counts centre windows that exist as top-level widgets, shown or hidden. This is how a hidden
// centre is detected during Execute and after it is released.
int Zentralen() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<TfrmTriveltaMain*>(w) != nullptr;
    return n;
}

class Zentrale : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Registration order is not caption order.
        RegistriereTest("ZAHL", "Zahlungsmittel", "Zahlungsmittel der Kassen.", "Kasse, Bar");
        RegistriereTest("FARBEN", "Farben", "Definieren Sie die Farben.", "Farbe, Artikel");
        RegistriereTest("MATERIAL", "Material", "Materialien der Artikel.", "Stoff, Leder");
    }
};

}  // namespace

// Inactive entries (MATERIAL, AAA) are left out, the rest is sorted by caption and the first row
// is selected. Id column 3 and column 2 are hidden.
TEST_F(Zentrale, ListsActiveEntriesSortedByCaptionWithTheFirstSelected) {
    TestConfZustand::Z().Inaktiv = {"MATERIAL"};
    RegistriereTest("AAA", "Abwertung");
    TestConfZustand::Z().Inaktiv << "AAA";
    TfrmTriveltaMain frm({});
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Konfigurations-Center - Testgruppe"));
    EXPECT_EQ(TQLNProgramm::GetTitle(), QStringLiteral("Konfigurations-Center"));
    EXPECT_EQ(frm.pnlHeader->text(), QStringLiteral("Konfigurations-Center"));
    EXPECT_EQ(Zeilen(frm.vriConfigurators), QStringList({"Farben", "Zahlungsmittel"}));
    EXPECT_EQ(Zeilen(frm.vriConfigurators, 3), QStringList({"FARBEN", "ZAHL"}));
    EXPECT_FALSE(frm.vriConfigurators->IsColumnVisible(2));
    EXPECT_FALSE(frm.vriConfigurators->IsColumnVisible(3));
    EXPECT_TRUE(frm.vriConfigurators->IsColumnVisible(1));
    EXPECT_EQ(Ausgewaehlt(frm), QStringLiteral("FARBEN"));
    EXPECT_TRUE(frm.SingleConf().isEmpty());
    // The selected row's details.
    EXPECT_EQ(frm.lblBezeichnung->text(), QStringLiteral("Farben"));
    EXPECT_EQ(frm.memBeschreibung->toPlainText(), QStringLiteral("Definieren Sie die Farben."));
    EXPECT_EQ(frm.memSchlagwort->toPlainText(), QStringLiteral("Farbe, Artikel"));
    // Details follow the selection.
    frm.vriConfigurators->SelectRow(frm.vriConfigurators->VisibleRows().at(1));
    EXPECT_EQ(frm.lblBezeichnung->text(), QStringLiteral("Zahlungsmittel"));
    EXPECT_EQ(frm.memSchlagwort->toPlainText(), QStringLiteral("Kasse, Bar"));
    // A null row, as for a click on empty space, keeps the shown details.
    frm.ShowDetails(nullptr);  // empty space changes nothing
    EXPECT_EQ(frm.lblBezeichnung->text(), QStringLiteral("Zahlungsmittel"));
}

// The parameter-catalogue entries are listed under /f although TTestParmConf is never active by
// itself. No entry has group ARTV, so the group window lists nothing.
TEST_F(Zentrale, SwitchFKeepsTheCaptionBareAndListsTheParameterCatalogue) {
    RegisterXKConfigurator(XKClass<TTestParmConf>(), "INTPARMLIST", "Interne Systemparameter", "", "");
    RegisterXKConfigurator(XKClass<TTestParmConf>(), "ALLPARMLIST", "Liste aller Benutzerparameter", "", "");
    TXKConfListe::SetParmConfiguratorClass(&XKClass<TTestParmConf>());
    TfrmTriveltaMain frm({"/f"});
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Konfigurations-Center"));
    EXPECT_EQ(Zeilen(frm.vriConfigurators), QStringList({"Interne Systemparameter", "Liste aller Benutzerparameter"}));
    TfrmTriveltaMain gruppe({"-CONFGROUP:ARTV"});
    EXPECT_EQ(gruppe.windowTitle(), QStringLiteral("Konfigurations-Center - Testgruppe"));
    EXPECT_EQ(Zeilen(gruppe.vriConfigurators), QStringList());
}

// MATERIAL is inactive, so FARBEN is the only passing entry. It runs with the centre existing but
// hidden, the window is never shown, and it is released afterwards.
TEST_F(Zentrale, TheOnlyPassingEntryStartsWithoutTheWindowEverShowing) {
    TestConfZustand::Z().Inaktiv = {"MATERIAL"};
    const Sichtbarkeit sicht;
    int zentralenWaehrend = -1;
    TestConfZustand::Z().BeimExecute = [&](const QString&) { zentralenWaehrend = Zentralen(); };
    TZEV_HiddenMainForm_Trivelta hauptform({"-CONFLIST:material,Farben"});
    hauptform.Execute();
    EXPECT_EQ(TestConfZustand::Z().Protokoll, QStringList({"Execute FARBEN"}));
    EXPECT_EQ(sicht.Gezeigt, 0);
    EXPECT_EQ(TestModal::Anzahl(), 0);
    EXPECT_EQ(zentralenWaehrend, 1);  // it exists, hidden, while the configurator runs
    EXPECT_EQ(Zentralen(), 0);        // and is released afterwards
}

// The two replies are used in call order: the first centre lists both passing entries and the
// second, for an unknown id, lists none. Neither run executes a configurator.
TEST_F(Zentrale, SeveralOrNoPassingEntriesShowTheWindow) {
    TestModal::Dann([](TQLNForm& f) {
        EXPECT_EQ(Zeilen(static_cast<TfrmTriveltaMain&>(f).vriConfigurators), QStringList({"Farben", "Material"}));
        return int(QDialog::Rejected);
    }, "TfrmTriveltaMain");
    TestModal::Dann([](TQLNForm& f) {
        EXPECT_TRUE(Zeilen(static_cast<TfrmTriveltaMain&>(f).vriConfigurators).isEmpty());
        return int(QDialog::Rejected);
    }, "TfrmTriveltaMain");
    TZEV_HiddenMainForm_Trivelta({"-CONFLIST:FARBEN,MATERIAL"}).Execute();
    TZEV_HiddenMainForm_Trivelta({"-CONFLIST:UNBEKANNT"}).Execute();
    EXPECT_TRUE(TestConfZustand::Z().Protokoll.isEmpty());
    EXPECT_EQ(Zentralen(), 0);
}

// The status line names each unavailable id, unknown or inactive, in singular or plural. It stays
// empty when no list was given.
TEST_F(Zentrale, TheStatusBarNamesListedIdsThatAreNotAvailableHere) {
    TestConfZustand::Z().Inaktiv = {"MATERIAL"};
    // Only unknown ids: the list stays empty, as before, and the line says why.
    TfrmTriveltaMain leer({"-CONFLIST:FARBN,xyz"});
    EXPECT_TRUE(Zeilen(leer.vriConfigurators).isEmpty());
    EXPECT_EQ(leer.stbStatus->currentMessage(),
              QStringLiteral("Die Konfiguratoren FARBN, xyz sind auf diesem Rechner oder für Sie nicht verfügbar."));
    // An inactive id is not available here either; the available ones are listed.
    TfrmTriveltaMain teils({"-CONFLIST:FARBEN,ZAHL,MATERIAL"});
    EXPECT_EQ(Zeilen(teils.vriConfigurators), QStringList({"Farben", "Zahlungsmittel"}));
    EXPECT_EQ(teils.stbStatus->currentMessage(),
              QStringLiteral("Der Konfigurator MATERIAL ist auf diesem Rechner oder für Sie nicht verfügbar."));
    TfrmTriveltaMain alle({});
    EXPECT_TRUE(alle.stbStatus->currentMessage().isEmpty());
}

// A user unknown to the installation and without rights gets an empty list, and the status line
// names both reasons.
TEST_F(Zentrale, AUserUnknownToTheInstallationSeesNothingAndIsToldWhy) {
    auto d = TestUmgebung::StandardSitzung();
    d.Benutzer = QStringLiteral("gast");
    d.BenutzerBekannt = false;
    d.Rechte = {};
    TestUmgebung::SetzeSitzung(d);
    TfrmTriveltaMain z({"-CONFLIST:FARBEN"});
    EXPECT_TRUE(Zeilen(z.vriConfigurators).isEmpty());
    EXPECT_TRUE(z.stbStatus->currentMessage().contains("\"gast\" ist in dieser Installation nicht"));
    EXPECT_TRUE(z.stbStatus->currentMessage().contains("keine Rechte"));
}

// During Execute the centre is hidden and disabled. A thrown exception is shown as its message,
// the window comes back usable, and the work flag is cleared, so a second start runs.
TEST_F(Zentrale, IsHiddenWhileAConfiguratorRunsAndBackAfterAFailingOne) {
    TfrmTriveltaMain frm({});
    frm.show();
    bool sichtbarWaehrend = true, bedienbarWaehrend = true;
    TestConfZustand::Z().BeimExecute = [&](const QString&) {
        sichtbarWaehrend = frm.isVisible();
        bedienbarWaehrend = frm.isEnabled();
        throw Exception(QStringLiteral("Farbdatei fehlt"));
    };
    TestMeldungen::Erwarte("Farbdatei fehlt");
    frm.btnAendernClick();
    EXPECT_EQ(TestConfZustand::Z().Protokoll, QStringList({"Execute FARBEN"}));
    EXPECT_FALSE(sichtbarWaehrend);
    EXPECT_FALSE(bedienbarWaehrend);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_TRUE(frm.isEnabled());
    EXPECT_FALSE(TQLNProgramm::Working(&frm));
    // The window is usable again: the next start runs.
    TestConfZustand::Z().BeimExecute = nullptr;
    frm.btnAendernClick();
    EXPECT_EQ(TestConfZustand::Z().Protokoll.size(), 2);
}

TEST_F(Zentrale, EnterStartsTheSelectedRowAndNothingWithoutOne) {
    TfrmTriveltaMain frm({});
    // The default button answers Enter only when it is visible, so the window is shown first.
    frm.show();  // the default button answers Enter only when it is visible
    // With no selection neither Enter nor the button starts anything.
    frm.vriConfigurators->clearSelection();
    Taste(frm.vriConfigurators, Qt::Key_Return, "\r");
    frm.btnAendernClick();
    EXPECT_TRUE(TestConfZustand::Z().Protokoll.isEmpty());
    // Row 1 is Material in caption order.
    frm.vriConfigurators->SelectRow(frm.vriConfigurators->VisibleRows().at(1));
    Taste(frm.vriConfigurators, Qt::Key_Return, "\r");
    EXPECT_EQ(TestConfZustand::Z().Protokoll, QStringList({"Execute MATERIAL"}));
    // Double click: the row under the mouse.
    TVRRow* zahl = frm.vriConfigurators->VisibleRows().at(2);
    // Double click starts the given row (ZAHL); a null row starts nothing.
    frm.vriConfiguratorsDblClick(zahl);
    frm.vriConfiguratorsDblClick(nullptr);
    EXPECT_EQ(TestConfZustand::Z().Protokoll, QStringList({"Execute MATERIAL", "Execute ZAHL"}));
}

TEST_F(Zentrale, TypingALetterOrDigitOpensTheSearchWithIt) {
    TfrmTriveltaMain frm({});
    QString getippt;
    TestModal::Dann([&](TQLNForm& f) {
        getippt = static_cast<TAutoCompleteDlg&>(f).Eingabe()->text();
        return int(QDialog::Rejected);
    }, "TAutoCompleteDlg");
    // A letter typed on the list opens the search dialog already holding that letter.
    Taste(frm.vriConfigurators, Qt::Key_F, "f");
    EXPECT_EQ(getippt, QStringLiteral("f"));
    // Shown, the dialog keeps the letter as typed: the next one is appended.
    TestModal::Dann([&](TQLNForm& f) {
        auto& dlg = static_cast<TAutoCompleteDlg&>(f);
        // Shown, the dialog takes further keys into its field, so "ar" is appended to the seed
        // "f".
        dlg.show();
        QTest::keyClicks(dlg.Eingabe(), "ar");
        getippt = dlg.Eingabe()->text();
        return int(QDialog::Rejected);
    }, "TAutoCompleteDlg");
    Taste(frm.vriConfigurators, Qt::Key_F, "f");
    EXPECT_EQ(getippt, QStringLiteral("far"));
    EXPECT_EQ(TestModal::Anzahl(), 2);
    EXPECT_FALSE(TQLNProgramm::Working(&frm));
    // No letter of the search: neither on the list nor on the window itself.
    Taste(frm.vriConfigurators, Qt::Key_Adiaeresis, QStringLiteral("ä"));
    Taste(&frm, Qt::Key_Adiaeresis, QStringLiteral("ä"));
    Taste(&frm, Qt::Key_Minus, "-");
    EXPECT_EQ(TestModal::Anzahl(), 2);
    // A digit on a button reaches the window too.
    TestModal::Dann([&](TQLNForm& f) {
        getippt = static_cast<TAutoCompleteDlg&>(f).Eingabe()->text();
        return int(QDialog::Rejected);
    }, "TAutoCompleteDlg");
    // A digit typed on the close button also reaches the window and opens the search; it does not
    // press the button.
    Taste(frm.btnClose, Qt::Key_7, "7");
    EXPECT_EQ(getippt, QStringLiteral("7"));
    EXPECT_TRUE(TestConfZustand::Z().Protokoll.isEmpty());
}

TEST_F(Zentrale, PickingASearchResultSelectsItsRow) {
    TfrmTriveltaMain frm({});
    QStringList vorschlaege;
    TestModal::Dann([&](TQLNForm& f) {
        auto& dlg = static_cast<TAutoCompleteDlg&>(f);
        EXPECT_EQ(dlg.Eingabe()->text(), QStringLiteral("l"));
        QTest::keyClicks(dlg.Eingabe(), "ed");  // "led": the keyword "Leder" of Material
        for (int i = 0; i < dlg.Liste()->count(); ++i) vorschlaege << dlg.Liste()->item(i)->text();
        Taste(dlg.Eingabe(), Qt::Key_Return, "\r");
        return dlg.result();
    }, "TAutoCompleteDlg");
    // Typed into the search field: the field is emptied, the text goes to the dialog.
    QTest::keyClicks(frm.edtSuche, "l");
    ASSERT_FALSE(vorschlaege.isEmpty());
    EXPECT_TRUE(vorschlaege[0].startsWith("Material"));
    // after the one configurator only settings and parameters that mention it
    for (qsizetype i = 1; i < vorschlaege.size(); ++i)
        EXPECT_TRUE(vorschlaege[i].contains("(Einstellung je Rechner)") || vorschlaege[i].contains("(Programmparameter "))
            << vorschlaege[i].toStdString();
    EXPECT_EQ(Ausgewaehlt(frm), QStringLiteral("MATERIAL"));
    EXPECT_EQ(frm.lblBezeichnung->text(), QStringLiteral("Material"));
    EXPECT_TRUE(frm.edtSuche->text().isEmpty());
    // Picking selects the row and shows its details but starts nothing.
    EXPECT_TRUE(TestConfZustand::Z().Protokoll.isEmpty());  // picking only selects

    // Cancelled: the selection stays.
    TestModal::Dann([](TQLNForm&) { return int(QDialog::Rejected); }, "TAutoCompleteDlg");
    frm.btnSuche->click();
    EXPECT_EQ(Ausgewaehlt(frm), QStringLiteral("MATERIAL"));
}

TEST_F(Zentrale, ClosingAndActionsAreRefusedWhileWorkRuns) {
    TfrmTriveltaMain frm({});
    frm.show();
    // While work is registered on the window, close, Escape, the buttons, typing and start are all
    // refused, and no modal opens. After WorkDone, Escape closes it.
    ASSERT_TRUE(TQLNProgramm::WorkStartTry(&frm, "Test.Arbeit", 5));
    EXPECT_FALSE(frm.close());
    Taste(frm.vriConfigurators, Qt::Key_Escape);
    frm.btnClose->click();
    EXPECT_TRUE(frm.isVisible());
    Taste(frm.vriConfigurators, Qt::Key_G, "g");  // the search does not open
    frm.btnSuche->click();
    frm.btnAendernClick();
    EXPECT_EQ(TestModal::Anzahl(), 0);
    EXPECT_TRUE(TestConfZustand::Z().Protokoll.isEmpty());
    TQLNProgramm::WorkDone(&frm);
    Taste(frm.vriConfigurators, Qt::Key_Escape);
    EXPECT_FALSE(frm.isVisible());
}

TEST_F(Zentrale, TheOnlyEntryStartsDirectlyWithOrWithoutConfList) {
    XKRegistryEintraege().clear();
    // With DBCONFIG as the only entry, the database dialog opens directly, with or without
    // -CONFLIST, and no test configurator is involved.
    RegistriereProgrammEintrag("DBCONFIG");
    // The only entry that passes starts directly, with or without -CONFLIST:.
    TestModal::Dann([](TQLNForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Datenbank-Konfiguration"));
        return int(QDialog::Rejected);
    }, "TfrmDatenbankConfig");
    TZEV_HiddenMainForm_Trivelta({}).Execute();
    TestModal::Dann([](TQLNForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Datenbank-Konfiguration"));
        return int(QDialog::Rejected);
    }, "TfrmDatenbankConfig");
    TZEV_HiddenMainForm_Trivelta({"-CONFLIST:DBCONFIG"}).Execute();
    EXPECT_EQ(TestModal::Anzahl(), 2);
    EXPECT_TRUE(TestConfZustand::Z().Protokoll.isEmpty());
}

TEST_F(Zentrale, TheSearchFindsAParameterAndOpensItsEditor) {
    // The parameter editor reads the parameter's values, so a database must be open.
    TestDatenbank::Oeffne();  // the editor reads the parameter's values
    TfrmTriveltaMain frm({});
    QStringList vorschlaege;
    TestModal::Dann([&](TQLNForm& f) {
        auto& dlg = static_cast<TAutoCompleteDlg&>(f);
        QTest::keyClicks(dlg.Eingabe(), "groessen je");
        for (int i = 0; i < dlg.Liste()->count(); ++i) vorschlaege << dlg.Liste()->item(i)->text();
        Taste(dlg.Eingabe(), Qt::Key_Return, "\r");
        return dlg.result();
    }, "TAutoCompleteDlg");
    QString geoeffnet;
    TestModal::Dann([&](TQLNForm& f) {
        geoeffnet = static_cast<TfrmXKParmEdt&>(f).Daten().FParmKennung;
        return int(QDialog::Rejected);
    }, "TfrmXKParmEdt");
    // The search "groessen je" puts the SORTBREI parameter first. Enter opens its editor for that
    // id.
    frm.btnSuche->click();
    ASSERT_FALSE(vorschlaege.isEmpty());
    EXPECT_EQ(vorschlaege.first(), QStringLiteral("Anzahl Größen je Größengang   (Programmparameter SORTBREI)"));
    EXPECT_EQ(geoeffnet, QStringLiteral("SORTBREI"));
}
