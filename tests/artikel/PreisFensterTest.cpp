// The price-point window and the collective-article windows as the user
// drives them: a level entered and posted, a past level without "Bearbeiten",
// marking goods groups, the price window's checks, a run aborted through the
// progress dialog and then completed.

#include "articles/TfrmPS56anlage.h"
#include "articles/TfrmPreise.h"
#include "articles/TfrmXKEckpreise.h"
#include "common/QLNDatum.h"
#include "host/TQLNProgramm.h"
#include "host/ui/TQLNDatumEdit.h"
#include "host/ui/TQLNStdProgressDialog.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/resources/TDemoDatenbank.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// A fixed clock makes the default start day and the split into past and current levels independent
// of the day the tests run.
QDateTime FesteUhr() { return QDateTime(QDate(2026, 6, 15), QTime(12, 0)); }

class PreisFenster : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is installed before the database is filled, and TearDown resets it to nullptr
        // so later tests see the real time again.
        QLNDatum::SetzeUhr(&FesteUhr);
        TestDatenbank::Oeffne();
        TDemoDatenbank::Fuelle();
    }
    void TearDown() override { QLNDatum::SetzeUhr(nullptr); }
};

// Fills the upper bound and the price point, then adds the row as a click on the add button would.
// The values are typed with a decimal comma.
void Eckpreis(TfrmXKEckpreise& f, const char* bis, const char* eck) {
    f.edtBis->setText(QString::fromUtf8(bis));
    f.edtEckpreis->setText(QString::fromUtf8(eck));
    f.btnHinzufuegen->click();
}

TEST_F(PreisFenster, ALevelIsEnteredPostedAndShownAgain) {
    TfrmXKEckpreise f;
    // A new window starts in view mode, with only the New button shown and the group for entering
    // a level hidden.
    EXPECT_EQ(f.AktModus(), TfrmXKEckpreise::emAnsicht);
    EXPECT_TRUE(f.btnNeu->isVisibleTo(&f));
    EXPECT_FALSE(f.grpNeu->isVisibleTo(&f));
    f.btnNeu->click();
    ASSERT_EQ(f.AktModus(), TfrmXKEckpreise::emNeu);
    // The start day defaults to the day of FesteUhr, shown as dd.MM.yyyy.
    EXPECT_EQ(f.edtAbDatum->Text(), QStringLiteral("15.06.2026"));
    EXPECT_EQ(f.cbLage->currentText(), QStringLiteral("CHF"));  // the first currency
    f.cbLage->setCurrentIndex(f.cbLage->findText(QStringLiteral("EUR")));
    Eckpreis(f, "10", "9,99");
    EXPECT_EQ(f.edtBis->text(), QStringLiteral("20,00"));  // the next entry with the same step
    Eckpreis(f, "30", "29,99");
    // The bound of 20 is entered after 30 to exercise the grid with rows not typed in order of
    // their bounds.
    Eckpreis(f, "20", "19,99");
    ASSERT_EQ(f.vriEckpreise->Rows().Count(), 3);
    EXPECT_EQ(f.vriEckpreise->Rows().Row(2).Cells[0].toDouble(), 20.0);
    // The price point of a row is typed into the grid and tested against its interval.
    EXPECT_FALSE(f.vriEckpreise->SetzeZelle(&f.vriEckpreise->Rows().Row(1), 2, QStringLiteral("25")));
    // The refused cell edit shows message 1038 and reports false.
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1038);
    EXPECT_TRUE(f.vriEckpreise->SetzeZelle(&f.vriEckpreise->Rows().Row(1), 2, QStringLiteral("15")));
    // The answer Yes is queued before ZeileLoeschen raises the question that contains "wirklich
    // löschen".
    TestMeldungen::Erwarte(QStringLiteral("wirklich löschen"), mrJa);
    f.ZeileLoeschen(1);
    ASSERT_EQ(f.vriEckpreise->Rows().Count(), 2);
    EXPECT_EQ(f.vriEckpreise->Rows().Row(1).Cells[0].toDouble(), 10.0);
    TestMeldungen::Erwarte(QStringLiteral("buchen"), mrJa);
    f.btnBuchen->click();
    EXPECT_EQ(f.AktModus(), TfrmXKEckpreise::emAnsicht);
    // After posting, the combo lists the level as its currency followed by its start day.
    EXPECT_EQ(f.cbLage->currentText(), QStringLiteral("EUR - ab 15.06.2026"));
    EXPECT_EQ(f.vriEckpreise->Rows().Count(), 2);
    EXPECT_TRUE(f.btnBearbeiten->isVisibleTo(&f));
    // The same currency and day once more is refused.
    TestMeldungen::Erwarte(QStringLiteral("übernommen"), mrNein);
    f.btnNeu->click();
    TestMeldungen::Erwarte(QStringLiteral("buchen"), mrJa);
    f.btnBuchen->click();
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1036);
    EXPECT_EQ(f.AktModus(), TfrmXKEckpreise::emNeu);
}

// The level starts the day before the fixed clock's day, so it is past and may not be edited.
TEST_F(PreisFenster, APastLevelShowsNoEditButton) {
    TZEV_EckPreisUmrechnMani m;
    m.EckPreiseSpeichern(m.EckPreisLageHinzufuegen(QStringLiteral("EUR"), QDate(2026, 6, 14)), {{10, 9.99}});
    TfrmXKEckpreise f;
    EXPECT_EQ(f.vriEckpreise->Rows().Count(), 1);
    EXPECT_FALSE(f.btnBearbeiten->isVisibleTo(&f));
}

TEST_F(PreisFenster, ThePriceWindowChecksItsFieldsAndReadsTheLevelsBack) {
    TfrmPreise f;
    f.edtKalkulation->setText(QStringLiteral("150"));
    // Posting without any price level is refused with an OK message, and the dialog's result stays
    // 0.
    TestMeldungen::Erwarte(QStringLiteral("mindestens eine Preislage"), mrOk);
    f.btnBuchen->click();
    EXPECT_EQ(f.result(), 0);
    f.edtPreis->setText(QStringLiteral("49,95"));
    f.btnPlus->click();
    f.edtPreis->setText(QStringLiteral("49,95"));
    f.btnPlus->click();  // listed once
    EXPECT_EQ(f.lstPreise->count(), 1);
    // The handler answers the next modal window, the one btnAuto opens. First 10, step 5 and
    // maximum 22 give 10, 15 and 20, which join 49,95 for four entries.
    TestModal::Dann([](TQLNForm& w) {
        auto& r = static_cast<TfrmPreislagen&>(w);
        r.edtErster->setText(QStringLiteral("10"));
        r.edtSchritt->setText(QStringLiteral("5"));
        r.edtMaximal->setText(QStringLiteral("22"));
        r.btnUebernehmenClick();
        return r.result();
    });
    f.btnAuto->click();
    EXPECT_EQ(f.lstPreise->count(), 4);
    // A calculation of 0 is refused just as a missing price is.
    f.edtKalkulation->setText(QStringLiteral("0"));
    TestMeldungen::Erwarte(QStringLiteral("Kalkulation"), mrOk);
    f.btnBuchen->click();
    EXPECT_EQ(f.result(), 0);
    f.edtKalkulation->setText(QStringLiteral("150"));
    f.btnBuchen->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    const TPS56Vorgaben v = f.Vorgaben();
    ASSERT_EQ(v.Preise.size(), 4);
    EXPECT_DOUBLE_EQ(v.Preise[0].SVK, 49.95);
    // Entry 0 is the price typed by hand, and entry 3 is the last level of the automatic run.
    EXPECT_DOUBLE_EQ(v.Preise[3].SVK, 20.0);
    // Season and VAT are never entered in this test, so these are the values the window supplies.
    EXPECT_EQ(v.Saison, QStringLiteral("ALT"));
    EXPECT_EQ(v.MwSt, QStringLiteral("VOLL"));
}

TEST_F(PreisFenster, ARunAbortedThroughTheProgressDialogAndThenCompleted) {
    TfrmPS56anlage f;
    // The demo data gives nine goods groups.
    ASSERT_EQ(f.vriWGN->Rows().Count(), 9);
    TestMeldungen::Erwarte(QStringLiteral("mindestens eine Warengruppe"), mrOk);
    f.btnAnlegen->click();
    // Row 1 is goods group 110.
    f.vriWGN->SelectRow(&f.vriWGN->Rows().Row(1));  // 110
    f.btnMarkieren->click();
    EXPECT_EQ(f.vriWGN->Rows().Row(1).Cells[0].toString(), QStringLiteral("X"));
    EXPECT_EQ(f.Anlage().SelektierteWGN(), 1);
    TPS56Vorgaben v;
    v.Preise << TfrmPreise_Preise{15, 6, QStringLiteral("EUR")} << TfrmPreise_Preise{25, 10, QStringLiteral("EUR")};
    v.Saison = QStringLiteral("ALT");
    v.MwSt = QStringLiteral("VOLL");
    // The zero-delay timer fires once SammelartikelAnlegen enters an event loop with its progress
    // dialog shown, and cancels through that dialog's btnAbbrechen. The null check keeps the
    // lambda from clicking when no dialog exists.
    QTimer::singleShot(0, &f, [&f] {
        if (f.Fortschritt()) f.Fortschritt()->findChild<QPushButton*>(QStringLiteral("btnAbbrechen"))->click();
    });
    // The run is cancelled before any article is created, so it returns 0 and sets Abbruch.
    EXPECT_EQ(f.SammelartikelAnlegen(v), 0);
    EXPECT_TRUE(f.Anlage().Abbruch);
    // Completed through the button and the price window, as the user does it;
    // the goods groups are read again afterwards, the marks are gone.
    TestModal::Dann([](TQLNForm& w) {
        auto& p = static_cast<TfrmPreise&>(w);
        p.edtKalkulation->setText(QStringLiteral("150"));
        for (const char* preis : {"15", "25"}) {
            p.edtPreis->setText(QString::fromUtf8(preis));
            p.btnPlus->click();
        }
        p.btnBuchenClick();
        return p.result();
    });
    f.btnAnlegen->click();
    EXPECT_FALSE(f.Anlage().Abbruch);
    // Column 3 now shows that group 110 has collective articles.
    EXPECT_EQ(f.vriWGN->Rows().Row(1).Cells[3].toString(), QStringLiteral("Ja"));
    EXPECT_EQ(f.Anlage().SelektierteWGN(), 0);
    // Moving the focus shows the group's prices.
    f.vriWGN->SelectRow(&f.vriWGN->Rows().Row(1));
    ASSERT_EQ(f.vriPreise->Rows().Count(), 2);
    // Prices in this grid are shown with two decimals and a leading space.
    EXPECT_EQ(f.vriPreise->Rows().Row(0).Cells[0].toString(), QStringLiteral(" 15.00"));
}
}  // namespace
