// "DL_EK_Berechnung": the percentage of the service-article purchase price in
// its window, started alone from the command line, stored through the mask
// settings file; refused input leaves the stored value as it was.

#include "app/TZEV_HiddenMainForm_Trivelta.h"
#include "host/TZEV_MaskIniFile.h"
#include "registry/Triveltaclass.h"
#include "tables/TXK_DL_EK_Berechnung.h"
#include "tables/TZEV_XK_DL_EK_Berechnung.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestFenster.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The entry as its unit registers it (once per process; the registry is put back after each test).
const TXKKatalogEintrag& Eintrag() {
    // value(0) gives a default entry when the unit registers nothing, so the check on Klasse below
    // fails instead of crashing.
    static const TXKKatalogEintrag e = [] {
        const QList<TXKKatalogEintrag> vorher = XKRegistryEintraege();
        XKRegistryEintraege().clear();
        InitUnit_XK_DL_EK_Berechnung();
        const TXKKatalogEintrag eintrag = XKRegistryEintraege().value(0);
        XKRegistryEintraege() = vorher;
        return eintrag;
    }();
    return e;
}

// Window and test read the same mask settings file, which keeps the value under [DL_EK_CALC]
// PROZENT.
TZEV_MaskIniFile Datei() { return TZEV_MaskIniFile("DEU", "Berechnungsvorschr. EK Dienstl.", "DLEKCALC", "ARTV"); }

// Replaces the field text through key events, so the validator sees each typed character, unlike
// setText.
void Tippe(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

class DL_EK_Berechnung : public ::testing::Test {
protected:
    void SetUp() override { TestDatenbank::Oeffne(); }
};
}  // namespace

TEST_F(DL_EK_Berechnung, IsRegisteredForGroupNoneAndOpensAloneFromTheCommandLine) {
    const TXKKatalogEintrag& e = Eintrag();
    ASSERT_EQ(e.Klasse, &XKClass<TXK_DL_EK_Berechnung>());
    EXPECT_EQ(e.Id, QStringLiteral("DL_EK_Berechnung"));
    EXPECT_EQ(e.Caption, QStringLiteral("Dienstleistung EK-Berechnung"));
    EXPECT_EQ(e.Klasse->Groups(e.Id), QStringLiteral("NONE"));
    // Registers the entry so that the command line below can find it.
    XKRegistryEintraege().append(e);

    TDL_EK_Berechnungsvorschrift::SchreibeProzent(12.5);
    TestModal::Dann([](TQLNForm& f) {
        auto& w = static_cast<TZEV_XK_DL_EK_Berechnung&>(f);
        EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Berechnungsvorschrift EK bei Dienstleistungen - ")));
        // The stored 12.5 is shown with a decimal comma and two decimals.
        EXPECT_EQ(w.edtProzent->text(), QStringLiteral("12,50"));
        EXPECT_TRUE(TestFenster::Aktiviere(w));
        Tippe(w.edtProzent, QStringLiteral("33,33"));
        EXPECT_TRUE(w.Geaendert());
        QTest::keyClick(&w, Qt::Key_F5);
        EXPECT_EQ(w.lblStatus->text(), QStringLiteral("Gespeichert."));
        EXPECT_TRUE(w.isVisible());  // stays open after posting
        EXPECT_FALSE(w.Geaendert());
        QTest::keyClick(&w, Qt::Key_Escape);  // nothing unsaved: no question
        EXPECT_FALSE(w.isVisible());
        return int(QDialog::Rejected);
    }, "TZEV_XK_DL_EK_Berechnung");
    // The command line opens the window alone; exactly one modal window must have been answered.
    TZEV_HiddenMainForm_Trivelta({"-CONFLIST:DL_EK_Berechnung"}).Execute();
    EXPECT_EQ(TestModal::Anzahl(), 1);

    // The value is stored with a decimal point, while the field shows a comma.
    EXPECT_EQ(Datei().ReadString("DL_EK_CALC", "PROZENT", {}), QStringLiteral("33.33"));
    TZEV_XK_DL_EK_Berechnung wieder;
    EXPECT_EQ(wieder.edtProzent->text(), QStringLiteral("33,33"));
}

TEST_F(DL_EK_Berechnung, InvalidInputIsRefusedAndTheStoredValueStays) {
    TDL_EK_Berechnungsvorschrift::SchreibeProzent(33.33);
    TZEV_XK_DL_EK_Berechnung w;
    ASSERT_TRUE(TestFenster::Aktiviere(w));
    const QList<std::pair<QString, QString>> faelle{
        {"100,01", "„EK-Prozentsatz“ muss zwischen 0,00 und 100,00 liegen."},
        {"-5", "„EK-Prozentsatz“ muss zwischen 0,00 und 100,00 liegen."},
        {"12,345", "„EK-Prozentsatz“ darf höchstens 2 Nachkommastellen haben."},
        {"zwölf", "„EK-Prozentsatz“ muss eine Zahl sein."},
        {"", "Bitte geben Sie „EK-Prozentsatz“ ein."},
    };
    for (const auto& [eingabe, meldung] : faelle) {
        w.edtProzent->setText(eingabe);  // past the validator, as pasted text might come
        TestMeldungen::Erwarte(meldung);
        // Each refused input shows its message, leaves the stored value at 33.33 and leaves the
        // status text empty.
        w.btnBuchen->click();
        EXPECT_EQ(TestMeldungen::Texte().last(), meldung) << eingabe.toStdString();
        EXPECT_EQ(TDL_EK_Berechnungsvorschrift::LiesProzent(), 33.33) << eingabe.toStdString();
        EXPECT_TRUE(w.lblStatus->text().isEmpty());
    }
    // The writer itself refuses values above 100, apart from the window's checks.
    EXPECT_THROW(TDL_EK_Berechnungsvorschrift::SchreibeProzent(100.5), std::exception);
    EXPECT_EQ(TDL_EK_Berechnungsvorschrift::LiesProzent(), 33.33);

    // letters never reach the field when typed
    Tippe(w.edtProzent, QStringLiteral("1a2,5"));
    // The validator drops the letter while the other characters stay.
    EXPECT_EQ(w.edtProzent->text(), QStringLiteral("12,5"));
}

TEST_F(DL_EK_Berechnung, ClosingWithAnUnsavedChangeAsksFirst) {
    TZEV_XK_DL_EK_Berechnung w;
    ASSERT_TRUE(TestFenster::Aktiviere(w));
    EXPECT_EQ(w.edtProzent->text(), QStringLiteral("0,00"));  // nothing stored yet
    Tippe(w.edtProzent, QStringLiteral("7"));
    // "No" keeps the window open with the change; "Yes" closes it without saving, so no value is
    // written.
    TestMeldungen::Erwarte("Es sind Änderungen vorhanden", mrNein);
    w.btnZurueck->click();
    EXPECT_TRUE(w.isVisible());
    TestMeldungen::Erwarte("Es sind Änderungen vorhanden", mrJa);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Datei().ValueExists("DL_EK_CALC", "PROZENT"));
}

TEST_F(DL_EK_Berechnung, AStoredTextThatDoesNotReadShowsZeroAndIsReported) {
    TZEV_MaskIniFile ini = Datei();
    ini.WriteString("DL_EK_CALC", "PROZENT", "viel");
    ini.UpdateFile();
    // The unreadable text is reported while the window is being built.
    TestMeldungen::Erwarte("„viel“ von [DL_EK_CALC] PROZENT");
    TZEV_XK_DL_EK_Berechnung w;
    EXPECT_EQ(w.edtProzent->text(), QStringLiteral("0,00"));
    // Showing 0,00 does not write the file.
    EXPECT_EQ(Datei().ReadString("DL_EK_CALC", "PROZENT", {}), QStringLiteral("viel"));  // until it is overwritten
}
