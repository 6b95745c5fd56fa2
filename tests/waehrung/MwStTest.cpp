/*
 * Tests the VAT-rate table configurator TXKMWSTConfigurator through the Konfig fixture. Inserts,
 * changes and deletes run through TAllgTabProtokoll::Ausfuehren, single checks run through
 * BuchenTesten, and results are read back as display rows with Zeilen(). Each expected message is
 * announced with TestMeldungen::Erwarte before the step that raises it, and where a button is
 * given, the question is answered with it. The cases cover the zero-percent question, field
 * checks, key changes, negative rates, duplicate keys, the delete test against articles and prices
 * in a worker thread, and deleting from the opened window.
 */
#include "WaehrungTestHilfe.h"
#include "host/records/TAAFile.h"
#include "host/records/Tatpafile.h"
#include "host/records/Tlarfile.h"
#include "host/records/Tmwfile.h"
#include "host/ui/TAllgTabProtokoll.h"
#include "host/ui/TQLNForm.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TfrmAllgTab.h"
#include "tables/TXKMWSTConfigurator.h"
#include "testkit/TestFenster.h"
#include "testkit/TestModal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace WaehrungTest;

namespace {
// Fixture helpers that build rows in the column order land, short name, long name, valid-from
// date, percentage.
class MwSt : public Konfig<TXKMWSTConfigurator> {
protected:
    bool Neu(const QString& land, const QString& kurz, const QString& lang, const QString& ab, const QString& prozent) {
        // An insert has no old row, so the old row is passed empty.
        return TAllgTabProtokoll::Ausfuehren(*k, wrdonInsert, {}, {land, kurz, lang, ab, prozent});
    }
    // Old and new row are the same, so the delete is driven by the key the displayed row carries.
    bool Loesche(const QStringList& z) { return TAllgTabProtokoll::Ausfuehren(*k, wrdonDelete, z, z); }
};
}  // namespace

// An empty percentage raises a question: answered No, the insert fails and nothing is stored;
// answered Yes, the row is stored as 0,00. A blank "  " counts as empty too.
TEST_F(MwSt, AnEmptyPercentageIsWrittenAsZeroOnlyAfterYes) {
    TestMeldungen::Erwarte("Kein Prozentsatz angeben.\nSoll ein MWST.-Satz mit Prozentsatz = 0,00 % gebucht", mrNein);
    EXPECT_FALSE(Neu("D", "OHNE", "steuerfrei", "01.01.2020", ""));
    EXPECT_TRUE(Zeilen().isEmpty());
    TestMeldungen::Erwarte("Prozentsatz = 0,00 %", mrJa);
    EXPECT_TRUE(Neu("D", "OHNE", "steuerfrei", "01.01.2020", "  "));
    EXPECT_EQ(Zeilen(), (QList<QStringList>{{"D", "OHNE", "steuerfrei", "01.01.2020", "0,00"}}));
    // Besides its text, the question shown is checked for its message number 981 and category
    // STANDARD.
    EXPECT_EQ(TestMeldungen::Gezeigt().first().Nummer, 981);
    EXPECT_EQ(TestMeldungen::Gezeigt().first().Kategorie, "STANDARD");
    // a real percentage asks nothing
    EXPECT_TRUE(Neu("D", "VOLL", "Regelsteuersatz", "01.01.2007", "19"));
}

// A new line is prefilled with land D and the date Tag(0). The key field land is locked in edit
// mode while the percentage stays editable.
TEST_F(MwSt, ChecksAndTheNewLineFollowTheSession) {
    QStringList neu;
    k->FillNewLine(neu);
    EXPECT_EQ(neu, (QStringList{"D", "", "", Tag(0), ""}));
    EXPECT_FALSE(k->SwitchControlEnabled_4_Mode_Edit(k->FFieldIndLand));
    EXPECT_TRUE(k->SwitchControlEnabled_4_Mode_Edit(k->FFieldIndProzent));
    TestMeldungen::Erwarte("Bitte geben Sie ein Land ein.");
    // Each check refuses one bad field: a blank land, an empty long name, an empty short name, and
    // 31.02.2007, a date that does not exist.
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, {" ", "VOLL", "Regel", "01.01.2007", "19"}));
    TestMeldungen::Erwarte("Langbezeichnung");
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, {"D", "VOLL", "", "01.01.2007", "19"}));
    TestMeldungen::Erwarte("Kurzbezeichnung");
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, {"D", "", "Regel", "01.01.2007", "19"}));
    TestMeldungen::Erwarte("Ab-Datum");
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, {"D", "VOLL", "Regel", "31.02.2007", "19"}));
}

// The update moves the row from 01.01.2007 to 01.07.2020, so one row remains, not two, and "16,5"
// comes back formatted as "16,50".
TEST_F(MwSt, AChangeReplacesTheRecordUnderItsNewDate) {
    ASSERT_TRUE(Neu("D", "VOLL", "Regelsteuersatz", "01.01.2007", "19"));
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, Zeilen().value(0),
                                              {"D", "VOLL", "Regelsteuersatz", "01.07.2020", "16,5"}));
    EXPECT_EQ(Zeilen(), (QList<QStringList>{{"D", "VOLL", "Regelsteuersatz", "01.07.2020", "16,50"}}));
}

// Five rates are stored and four are referenced: VOLL by an article record, DL by a Tlarfile
// record, and ERM and EK as the sale and purchase VAT of one Tatpafile record. Only the unused
// OHNE may be deleted.
TEST_F(MwSt, TheDeleteTestLooksInArticlesServicesAndBothPricesInAWorker) {
    for (const char* kz : {"VOLL", "ERM", "DL", "EK", "OHNE"}) ASSERT_TRUE(Neu("D", kz, "Satz", "01.01.2020", "7"));
    TAAFile aa;
    aa.OpenNew(-1);
    aa.ClearBuffer();
    aa.ArtNr.SetWert("1");
    aa.MwSt.SetWert("VOLL");
    aa.Write(wrdonInsert);
    Tlarfile lar;
    lar.OpenNew(-1);
    lar.ClearBuffer();
    lar.Nummer.SetWert(1);
    lar.MwSt.SetWert("DL");
    lar.Write(wrdonInsert);
    Tatpafile atpa;
    atpa.OpenNew(-1);
    atpa.ClearBuffer();
    atpa.ArtNr.SetWert("1");
    atpa.VkMwSt.SetWert("ERM");
    atpa.EkMwSt.SetWert("EK");  // the purchase VAT: the fourth file object
    atpa.Write(wrdonInsert);

    TQLNForm fenster;
    // The delete test reports to the active window. The pointer is reset at the end so the
    // configurator does not keep the address of the local form after it is gone.
    k->SetAktivesFenster(&fenster);
    bool progress = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { progress = progress || fenster.ProgressVisible(); });
    timer.start(5);
    // Finds the displayed row by its short name in column 1, or returns an empty list if none
    // matches.
    const auto zeile = [&](const QString& kz) {
        for (const QStringList& z : Zeilen())
            if (z[1] == kz) return z;
        return QStringList();
    };
    for (const char* kz : {"VOLL", "ERM", "DL", "EK"}) {
        TestMeldungen::Erwarte("Dieser MwSt.-Satz ist in Benutzung. Löschen nicht möglich.");
        EXPECT_FALSE(Loesche(zeile(kz))) << kz;
    }
    EXPECT_TRUE(Loesche(zeile("OHNE")));
    EXPECT_EQ(Zeilen().size(), 4);
    // After the deletes, no progress indicator may stay visible on the window.
    EXPECT_FALSE(fenster.ProgressVisible());
    k->SetAktivesFenster(nullptr);
}

// The worker is called directly without a window: it returns 1 when the rate is found in use (here
// EK as a purchase VAT) and 0 when not, and it has finished when Ausfuehren returns.
TEST(MwStWorker, ReturnsOneAtTheFirstFileThatUsesTheRateAndZeroOtherwise) {
    TestDatenbank::Oeffne();
    Tatpafile atpa;
    atpa.OpenNew(-1);
    atpa.ClearBuffer();
    atpa.ArtNr.SetWert("7");
    atpa.EkMwSt.SetWert("EK");
    atpa.Write(wrdonInsert);
    TMwStBuchenTestenThread benutzt(QStringLiteral("EK"));
    EXPECT_EQ(benutzt.Ausfuehren(nullptr), 1);
    EXPECT_TRUE(benutzt.isFinished());
    TMwStBuchenTestenThread frei(QStringLiteral("ERM"));
    EXPECT_EQ(frei.Ausfuehren(nullptr), 0);
}

// Negative rates are refused both on insert and on update. Even -0,01 fails, so the stored 0,00
// stays.
TEST_F(MwSt, ANegativeRateIsRefusedAndNothingStored) {
    TestMeldungen::Erwarte("Der Prozentsatz darf nicht negativ sein.");
    EXPECT_FALSE(Neu("D", "TEST", "Testsatz", "01.01.2027", "-5"));
    EXPECT_TRUE(Zeilen().isEmpty());
    ASSERT_TRUE(Neu("D", "OHNE", "steuerfrei", "01.01.2027", "0"));
    TestMeldungen::Erwarte("nicht negativ");
    EXPECT_FALSE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, Zeilen().value(0),
                                               {"D", "OHNE", "steuerfrei", "01.01.2027", "-0,01"}));
    EXPECT_EQ(Zeilen().value(0).value(4), "0,00");
}

// The key is land, short name and date, compared without regard to case and date format, so "voll"
// with "1.1.2007" hits the stored D/VOLL/01.01.2007. The message quotes the values as typed. An
// update that moves the second row onto the first row's date is refused the same way.
TEST_F(MwSt, AKeyThatExistsIsRefusedInGermanAlsoWhenAChangeMovesOntoIt) {
    ASSERT_TRUE(Neu("D", "VOLL", "Regelsteuersatz", "01.01.2007", "19"));
    ASSERT_TRUE(Neu("D", "VOLL", "Regelsteuersatz", "01.07.2020", "16"));
    const QList<QStringList> vorher = Zeilen();
    // typed in lower case and with a short date: the same key
    TestMeldungen::Erwarte("In der Tabelle Mehrwertsteuer gibt es bereits einen Eintrag mit Land „D“, "
                           "Kurzbezeichnung „voll“, gültig ab „1.1.2007“.");
    EXPECT_FALSE(Neu("D", "voll", "doppelt", "1.1.2007", "19"));
    TestMeldungen::Erwarte("gibt es bereits einen Eintrag mit Land „D“, Kurzbezeichnung „VOLL“, gültig ab „01.01.2007“");
    EXPECT_FALSE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, vorher.value(1),
                                               {"D", "VOLL", "Regelsteuersatz", "01.01.2007", "16"}));
    EXPECT_EQ(Zeilen(), vorher);
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), 2);  // the refusals only, no database error
    // a change that keeps its key, and one that moves it to a free date, pass
    EXPECT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, vorher.value(1),
                                              {"D", "VOLL", "Regelsteuersatz", "01.07.2020", "16,5"}));
    EXPECT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, Zeilen().value(1),
                                              {"D", "VOLL", "Regelsteuersatz", "01.01.2021", "16,5"}));
}

// TestModal::Dann runs the callback once the TfrmAllgTab window opens from Execute("MWST").
// Returning Rejected closes it again. The rows are ERM, OHNE, VOLL, so row 1 is OHNE; deleting it
// selects VOLL. After the second delete only ERM is left.
TEST_F(MwSt, AfterADeleteTheNextRowIsSelectedAndTheKeysStayOnTheList) {
    for (const char* kz : {"ERM", "OHNE", "VOLL"}) ASSERT_TRUE(Neu("D", kz, "Satz", "01.01.2020", "7"));
    TestModal::Dann([&](TQLNForm& f) {
        auto& ueb = static_cast<TfrmAllgTab&>(f);
        EXPECT_TRUE(TestFenster::Aktiviere(ueb));
        ueb.Liste()->SelectRow(&ueb.Liste()->Rows().Row(1));
        ueb.Liste()->setFocus();
        // the delete test runs in a worker under the window's progress indicator
        TestMeldungen::Erwarte("„D OHNE Satz 01.01.2020 7,00“ wirklich löschen", mrJa);
        QTest::keyClick(ueb.Liste(), Qt::Key_Delete);
        EXPECT_EQ(ueb.AktuelleZeile().value(1), "VOLL");
        EXPECT_EQ(QApplication::focusWidget(), ueb.Liste());
        // the next Del goes to the list, not into the search box
        TestMeldungen::Erwarte("„D VOLL Satz 01.01.2020 7,00“ wirklich löschen", mrJa);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        EXPECT_EQ(QApplication::focusWidget(), ueb.Liste());
        EXPECT_TRUE(ueb.edtSuche->text().isEmpty());
        return int(QDialog::Rejected);
    }, "TfrmAllgTab");
    k->Execute("MWST");
    EXPECT_EQ(Zeilen().size(), 1);
}
