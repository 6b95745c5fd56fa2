/*
 * Drives the payment means window TfrmXKKasse through its ZMUDView with simulated clicks and keys.
 * The view switches between new-entry mode (CNeuanlage) and view mode (CBetrachten). A post that
 * succeeds returns to view mode, while a refused one stays in new-entry mode with the focus on the
 * faulty field. The fixture turns the FIBUKASB parameter off, so no accounts are created unless a
 * test turns it back on.
 */
#include "PaymentsTestHilfe.h"
#include "host/TParameter.h"
#include "host/managers/Zmtyco.h"
#include "host/ui/TVTQLNVRList.h"
#include "payments/TQLN_ZMUDView.h"
#include "payments/TfrmXKKasse.h"
#include "testkit/TestFenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Selects the combo item whose data is the code's character from Zmtyco::Zeichen. If no item
// carries that character, findData gives -1 and the combo ends with no selection.
void WaehleCode(QComboBox* box, TZEV_ZMCode art, int code) {
    box->setCurrentIndex(box->findData(QString(Zmtyco::Zeichen(art, code))));
}
}  // namespace

class ZahlungsmittelFenster : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        // Turned off here so that posting in the window creates no accounts.
        TParameter::SetBooleanValueByName(QStringLiteral("FIBUKASB"), false);
    }
};

// F5 while the cursor is still in the short-code field: the key is built from
// the short code as typed, not from the one the field had when it was entered.
TEST_F(ZahlungsmittelFenster, F5InTheShortCodeFieldPostsTheFreshKey) {
    TfrmXKKasse frm(QStringLiteral("Gutscheine"));
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    TQLN_ZMUDView& v = *frm.ZMUDView;
    QTest::mouseClick(v.btnNeu, Qt::LeftButton);
    ASSERT_EQ(v.Modus(), TZMUDModus::CNeuanlage);
    WaehleCode(v.cbTyp, TZEV_ZMCode::Typ, Zmtyco::CTypRabattschein);
    // A discount coupon hides the voucher configuration group.
    EXPECT_TRUE(v.grpKonfig->isHidden());
    v.edBezeichnung->setFocus();
    QTest::keyClicks(v.edBezeichnung, "Zehn Prozent");
    v.chkAktiv1->setChecked(true);
    v.edKuerzel->setFocus();
    QTest::keyClicks(v.edKuerzel, "RS");
    // F5 posts while the focus is still in the short-code field, before the field has been left.
    QTest::keyClick(v.edKuerzel, Qt::Key_F5);
    // On failure, the collected messages are printed with the assertion.
    EXPECT_EQ(v.Modus(), TZMUDModus::CBetrachten) << TestMeldungen::Texte().join(" | ").toStdString();
    // The key combines the type with "RS". The stored record must be found under exactly this key.
    const QString kennung = ZahlungsmittelTypKennung2Kuerzel(Zmtyco::CTypRabattschein, QStringLiteral("RS"));
    TZEV_Zahlungsmittel_UserDef z;
    ASSERT_TRUE(TZEV_ZMUDMani().ZMUD_Kennung_2_ZMUD(kennung, z));
    // A discount coupon's clearing account is "ERLMI_" followed by the key.
    EXPECT_EQ(z.VerrKonto, "ERLMI_" + kennung);
    // Only the first area was ticked, so the stored code is CAktivBereich1.
    EXPECT_EQ(z.Aktiv, Zmtyco::CAktivBereich1);
    ASSERT_EQ(v.vtList->Rows().Count(), 1);
    EXPECT_EQ(v.vtList->Rows().Row(0).Text(TQLN_ZMUDView::CKennung), kennung);
}

TEST_F(ZahlungsmittelFenster, RefusalNamesTheFieldAndKeepsTheEntry) {
    TfrmXKKasse frm(QStringLiteral("Gutscheine"));
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    TQLN_ZMUDView& v = *frm.ZMUDView;
    QTest::mouseClick(v.btnNeu, Qt::LeftButton);
    WaehleCode(v.cbTyp, TZEV_ZMCode::Typ, Zmtyco::CTypGutschein);
    // The template button is offered only for vouchers and is used here before typing.
    EXPECT_TRUE(v.btnVorlage->isVisibleTo(&frm));
    QTest::mouseClick(v.btnVorlage, Qt::LeftButton);
    QTest::keyClicks(v.edKuerzel, "GS");
    QTest::keyClicks(v.edBezeichnung, "Geschenk");
    WaehleCode(v.cbSteuer, TZEV_ZMCode::Steuerrel, Zmtyco::CSteuerrelevant);
    TestMeldungen::Erwarte("Steuersatz");  // 3012: tax-relevant without a rate
    QTest::mouseClick(v.btnBuchen, Qt::LeftButton);
    // The refused post stays in new-entry mode, moves the focus to the VAT combo and stores
    // nothing.
    EXPECT_EQ(v.Modus(), TZMUDModus::CNeuanlage);
    EXPECT_EQ(QApplication::focusWidget(), v.cbMwSt);
    EXPECT_TRUE(TZEV_ZMUDMani().ZMUDListe().isEmpty());
    // "Abbrechen" with the unsaved entry asks first; No keeps it
    TestMeldungen::Erwarte("verwerfen", mrNein);
    // Answering No to the discard question keeps the unsaved entry. Answering Yes below drops it
    // and returns to view mode.
    QTest::mouseClick(v.btnAbbrechen, Qt::LeftButton);
    EXPECT_EQ(v.Modus(), TZMUDModus::CNeuanlage);
    TestMeldungen::Erwarte("verwerfen", mrJa);
    QTest::mouseClick(v.btnAbbrechen, Qt::LeftButton);
    EXPECT_EQ(v.Modus(), TZMUDModus::CBetrachten);
}

TEST_F(ZahlungsmittelFenster, AccountsCreatedAskToEditThem) {
    // This test turns the parameter on, so the post creates accounts.
    TParameter::SetBooleanValueByName(QStringLiteral("FIBUKASB"), true);
    TfrmXKKasse frm(QStringLiteral("Gutscheine"));
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    TQLN_ZMUDView& v = *frm.ZMUDView;
    QTest::mouseClick(v.btnNeu, Qt::LeftButton);
    WaehleCode(v.cbTyp, TZEV_ZMCode::Typ, Zmtyco::CTypRabattschein);
    QTest::keyClicks(v.edKuerzel, "RS");
    QTest::keyClicks(v.edBezeichnung, "Rabatt");
    v.chkAktiv2->setChecked(true);
    TestMeldungen::Erwarte("Erl.Mind.", mrNein);  // 3007
    QTest::mouseClick(v.btnBuchen, Qt::LeftButton);
    // A discount coupon has a clearing account only, so two accounts means one for each of the two
    // clients.
    EXPECT_EQ(Konten().size(), 2);  // one per client
    // delete: asked, and gone
    TestMeldungen::Erwarte("wirklich löschen", mrJa);
    QTest::mouseClick(v.btnLoeschen, Qt::LeftButton);
    EXPECT_EQ(v.vtList->Rows().Count(), 0);
}
