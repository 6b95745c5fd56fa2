/*
 * Tests the service type store, its selection dialog and the pick-up options. The store test shows
 * which records Speichern refuses and that refusals leave nothing behind. The dialog test scripts
 * nested modal windows with TestModal::Dann: each handler is queued before the call that opens the
 * window and returns that window's result. The pick-up test checks that Speichern compares old and
 * new lists and writes only the entries that differ.
 */
#include "PaymentsTestHilfe.h"
#include "host/managers/TZEV_LarMani_Simple.h"
#include "host/records/Tmkonffile.h"
#include "host/ui/TVTQLNVRList.h"
#include "payments/TQLN_LARSelektDialog.h"
#include "payments/TfrmAmazonCCOptions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

TEST_F(PaymentsTest, ServiceTypeStoreRefusesBadEntries) {
    // The first record, number 1, is stored as new.
    TZEV_LarMani::Speichern({1, "Absätze", true, 24.9, "V"}, true);
    // Speichern refuses, in turn, a number already taken, a blank name, number 0, a negative
    // value, and a non-new save (false) for number 4, which is not stored.
    EXPECT_THROW(TZEV_LarMani::Speichern({1, "Doppelt", true, 0, ""}, true), Exception);
    EXPECT_THROW(TZEV_LarMani::Speichern({2, "  ", true, 0, ""}, true), Exception);
    EXPECT_THROW(TZEV_LarMani::Speichern({0, "Null", true, 0, ""}, true), Exception);
    EXPECT_THROW(TZEV_LarMani::Speichern({3, "Negativ", true, -1, ""}, true), Exception);
    EXPECT_THROW(TZEV_LarMani::Speichern({4, "Fehlt", true, 0, ""}, false), Exception);
    // The next number is still 2, so none of the refused records was stored.
    EXPECT_EQ(TZEV_LarMani::NaechsteNummer(), 2);
    TLeistungsartSatz s;
    ASSERT_TRUE(TZEV_LarMani::Lesen(1, s));
    // The stored record reads back equal in every field.
    EXPECT_EQ(s, (TLeistungsartSatz{1, "Absätze", true, 24.9, "V"}));
}

TEST_F(PaymentsTest, ServiceTypeDialogCreatesEditsAndDeletes) {
    TZEV_LarMani::Speichern({1, "Absätze", false, 24.9, ""}, true);
    TQLN_LARSelektDialog dlg;
    dlg.SetNeuErlaubt(true);
    dlg.SetBearbeitenErlaubt(true);
    dlg.SetLoeschenErlaubt(true);
    // Inactive records are listed too, so the inactive record 1 shows.
    dlg.SetNurAktive(false);
    // The back button then finishes the dialog, which lets Execute return.
    dlg.SetZurueckAlsBeenden(true);
    TestModal::Dann([](TQLNForm& f) {
        auto& d = dynamic_cast<TQLN_LARSelektDialog&>(f);
        EXPECT_EQ(d.vtListe->Rows().Count(), 1);  // the inactive one is listed
        TestModal::Dann([](TQLNForm& e) {
            auto& b = dynamic_cast<TfrmLARBearbeiten&>(e);
            // A new entry proposes the next free number, 2.
            EXPECT_EQ(b.seNummer->value(), 2);
            b.edBezeichnung->setText(QStringLiteral("Hose kürzen"));
            b.btnOkClick();
            return b.result();
        });
        d.btnNeuClick();
        EXPECT_EQ(d.vtListe->Rows().Count(), 2);
        // After creation the focus moves to the new row, whose Tag is its number.
        EXPECT_EQ(d.vtListe->FocusedRow()->Tag, 2);
        TestModal::Dann([](TQLNForm& e) {
            auto& b = dynamic_cast<TfrmLARBearbeiten&>(e);
            // While editing, the number is locked.
            EXPECT_FALSE(b.seNummer->isEnabled());
            b.edBezeichnung->setText(QStringLiteral("Hose säumen"));
            b.btnOkClick();
            return b.result();
        });
        d.btnBearbeitenClick();
        TestMeldungen::Erwarte("wirklich löschen", mrJa);
        // Row 0 is record 1, so only record 2 remains after the deletion.
        d.vtListe->SelectRow(&d.vtListe->Rows().Row(0));
        d.btnLoeschenClick();
        d.btnZurueck->click();
        return d.result();
    });
    EXPECT_TRUE(dlg.Execute(CNullIntPair, CLeeresIntTrio, QString()));
    const QList<TLeistungsart> l = TZEV_LarMani_Simple::GetAllLeistungsarten();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].Nummer, 2);
    EXPECT_EQ(l[0].Bezeichnung, "Hose säumen");
}

TEST_F(PaymentsTest, PickUpOptionsWriteChangedBranchesOnly) {
    QList<TAbholOption> alt = TZEV_AbholOptionen::Laden();
    ASSERT_EQ(alt.size(), 2);
    EXPECT_FALSE(alt[0].Aktiv);
    // Saving an unchanged list writes no branch and returns 0.
    EXPECT_EQ(TZEV_AbholOptionen::Speichern(alt, alt), 0);
    QList<TAbholOption> neu = alt;
    neu[1].Aktiv = true;
    neu[1].Abholtage = 5;
    neu[1].Hinweis = QStringLiteral("Abholung an der Kasse");
    // Only the second entry differs, so one branch is written, and reloading gives the new list.
    EXPECT_EQ(TZEV_AbholOptionen::Speichern(alt, neu), 1);
    EXPECT_EQ(TZEV_AbholOptionen::Laden(), neu);
    neu[0].Aktiv = true;
    neu[0].Abholtage = 0;
    // An active option with 0 pick-up days is refused with an exception.
    EXPECT_THROW(TZEV_AbholOptionen::Speichern(alt, neu), Exception);
}
