/*
 * Exercises three payment settings: the per-client accounting export, invoice control with its
 * client pairs, and cross-billing with its mode parameter. Each part loads stored options,
 * compares old with new, and writes only what differs; invalid values throw Exception instead of
 * being stored. The forms TfrmXKReko and TfrmXKQuerfaktura are driven directly through their click
 * handlers, and TestMeldungen answers their confirmation questions in advance. All tests share the
 * PaymentsTest fixture and its stored clients "Mandant 1" and "Mandant 2".
 */
#include "PaymentsTestHilfe.h"
#include "host/TParameter.h"
#include "host/ui/TVTQLNVRList.h"
#include "payments/TZEV_FibuReKoLogik.h"
#include "payments/TfrmXKQuerfaktura.h"
#include "payments/TfrmXKReko.h"
#include "testkit/TestFenster.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {
// Loads the current client list, so the export rows follow the clients as stored, including any
// deleted by a test.
QList<TMandantEintrag> Mandanten() {
    TMandantenListe l;
    l.Laden();
    return l.Eintraege();
}
}  // namespace

TEST_F(PaymentsTest, ExportRowsAreMatchedByClientIdNotByPosition) {
    // stored for client 2 only, and for a client that no longer exists
    MandKonfFibuSpeichern({{{2, 1}, 7}, {{9, 1}, 4}}, {{{2, 1}, CZEV_ErloesKontenSpez_2_CharRep(3)}});
    const TZEV_Fibu_Options gespeichert{MandRechnerLaden(), MandErloesOCLaden()};
    // Rows are built per existing client and matched by id: the {9,1} entry is dropped, client 1
    // gets computer 1 and revenue spec 0, and client 2 gets computer 7 and spec 3.
    const QList<TFibuZeile> z = TZEV_FibuLogik::Zeilen(Mandanten(), gespeichert);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].Name, "Mandant 1");
    EXPECT_EQ(z[0].Rechner, 1);  // no entry: computer 1
    EXPECT_EQ(z[0].Erloes, CZEV_ErloesKontenSpez_2_CharRep(0));
    EXPECT_EQ(z[1].Rechner, 7);
    EXPECT_EQ(z[1].Erloes, CZEV_ErloesKontenSpez_2_CharRep(3));
}

TEST_F(PaymentsTest, ExportWritesOnlyWhenSomethingChanged) {
    // Options built from the default rows are stored first, so the stored state equals alt and the
    // equal-options case has nothing to write.
    const TZEV_Fibu_Options alt = TZEV_FibuLogik::AusZeilen(TZEV_FibuLogik::Zeilen(Mandanten(), {}));
    MandKonfFibuSpeichern(alt.MandRechner, alt.MandErloesOC);
    // Schreiben returns false when old and new options are equal, and true after a write.
    EXPECT_FALSE(TZEV_FibuLogik::Schreiben(alt, alt));
    TZEV_Fibu_Options neu = alt;
    neu.MandRechner[1].Rechner = 11;
    EXPECT_TRUE(TZEV_FibuLogik::Schreiben(alt, neu));
    EXPECT_EQ(MandRechnerLaden(), neu.MandRechner);
    // Computer 10000 is refused with Exception, and the stored list still holds the 11 written
    // before.
    neu.MandRechner[0].Rechner = 10000;
    EXPECT_THROW(TZEV_FibuLogik::Schreiben(alt, neu), Exception);
    EXPECT_EQ(MandRechnerLaden()[1].Rechner, 11);  // the failed posting left the list
}

TEST_F(PaymentsTest, ClientPairsDropRepeatsOfEitherColumn) {
    const TIntPair m1{1, 1}, m2{2, 1}, m3{3, 1};
    const QList<TMandFriend> zeilen{{m1, m2}, {m3, m2}, {m1, m3}, {m2, {}}, {m2, m1}};
    // Traced: {m1,m2} taken; {m3,m2} dropped, m2 already second; {m1,m3} dropped, m1 already
    // first; {m2,{}} dropped for its empty partner; {m2,m1} taken.
    const QList<TMandFriend> genommen = TZEV_ReKoLogik::FriendsUebernehmen(zeilen);
    EXPECT_EQ(genommen, (QList<TMandFriend>{{m1, m2}, {m2, m1}}));
    const QList<TMandOrge> orge =
        TZEV_ReKoLogik::OrgesUebernehmen({{m1, {5, 1}, "A"}, {m1, {6, 1}, "B"}, {m2, {}, "C"}, {m2, {7, 1}, "D"}});
    ASSERT_EQ(orge.size(), 2);
    EXPECT_EQ(orge[0].Beschreibung, "A");
    EXPECT_EQ(orge[1].Beschreibung, "D");
}

TEST_F(PaymentsTest, InvoiceControlWritesOnlyTheChangedParts) {
    const TZEV_ReKo_Options alt = TZEV_ReKoLogik::Laden();
    // Schreiben returns flags for what it wrote: gsNichts for equal options, gsFriends when only
    // the pairs differ, and both flags when ZR changes too.
    EXPECT_EQ(TZEV_ReKoLogik::Schreiben(alt, alt), TZEV_ReKoLogik::gsNichts);
    TZEV_ReKo_Options neu = alt;
    neu.MandFriends = {{{1, 1}, {2, 1}}};
    EXPECT_EQ(TZEV_ReKoLogik::Schreiben(alt, neu), TZEV_ReKoLogik::gsFriends);
    TZEV_ReKo_Options dann = neu;
    dann.ZR = !neu.ZR;
    dann.MandFriends = {{{2, 1}, {1, 1}}};
    EXPECT_EQ(TZEV_ReKoLogik::Schreiben(neu, dann), TZEV_ReKoLogik::gsParameter | TZEV_ReKoLogik::gsFriends);
    // ZR is stored in ZENTRREG as 'K' when set and 'D' when not.
    EXPECT_EQ(TParameter::GetCharValueByName(QStringLiteral("ZENTRREG")), dann.ZR ? QChar('K') : QChar('D'));
    // Loading right after the write gives back exactly the written options.
    EXPECT_EQ(TZEV_ReKoLogik::Laden(), dann);
    // A Tage_Minus of 0 is refused with Exception.
    dann.Tage_Minus = 0;
    EXPECT_THROW(TZEV_ReKoLogik::Schreiben(neu, dann), Exception);
}

TEST_F(PaymentsTest, SingleClientHidesPairsAndKeepsThemWhenPosting) {
    MandFriendsSpeichern({{{1, 1}, {2, 1}}});
    Tmandfile m;
    m.OpenNew(-1);
    m.ClearBuffer();
    // Deletes client 2 so that only one client remains; the pair group is then hidden, yet posting
    // must keep the stored pair.
    m.Mandant.SetKeyWert(2);
    ASSERT_TRUE(m.Get_eq());
    m.Write(wrdonDelete);
    m.Close();
    TfrmXKReko frm(QStringLiteral("REKO"));
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    EXPECT_TRUE(frm.grpMandanten->isHidden());
    frm.chkSchnellerf->toggle();
    frm.btnBuchenClick();
    EXPECT_EQ(MandFriendsLaden().size(), 1);
    // Posting stores the toggled quick-entry box in REKOSHER.
    EXPECT_EQ(TParameter::GetBooleanValueByName(QStringLiteral("REKOSHER")), frm.chkSchnellerf->isChecked());
}

TEST_F(PaymentsTest, InvoiceControlIconColumnDeletesAfterAsking) {
    MandFriendsSpeichern({{{1, 1}, {2, 1}}});
    TfrmXKReko frm(QStringLiteral("REKO"));
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    ASSERT_EQ(frm.vtFriends->Rows().Count(), 1);
    // Count is 1 while an empty row exists, so Count leaves the trailing empty row out.
    EXPECT_NE(frm.vtFriends->Leerzeile(), nullptr);  // the list ends with the empty row
    TestMeldungen::Erwarte("wirklich löschen", mrNein);
    // A click in the icon column asks first; No keeps the row, Yes removes it, and posting then
    // stores no pairs at all.
    frm.ListeKlick(frm.vtFriends, &frm.vtFriends->Rows().Row(0), TfrmXKReko::CBild);
    EXPECT_EQ(frm.vtFriends->Rows().Count(), 1);
    TestMeldungen::Erwarte("wirklich löschen", mrJa);
    frm.ListeKlick(frm.vtFriends, &frm.vtFriends->Rows().Row(0), TfrmXKReko::CBild);
    EXPECT_EQ(frm.vtFriends->Rows().Count(), 0);
    frm.btnBuchenClick();
    EXPECT_TRUE(MandFriendsLaden().isEmpty());
}

TEST_F(PaymentsTest, CrossBillingNoDiscardsTheEdits) {
    TfrmXKQuerfaktura frm(QStringLiteral("QUFA"));
    ASSERT_EQ(frm.vtListe->Rows().Count(), 2);
    ASSERT_TRUE(frm.vtListe->SetzeZelle(&frm.vtListe->Rows().Row(0), TfrmXKQuerfaktura::CQFMandant, "Mandant 2"));
    // Setting the client cell maps client {1,1} to {2,1} in Paare before anything is posted.
    EXPECT_EQ(frm.Paare().value({1, 1}), (TIntPair{2, 1}));
    // Answering No discards the edit and the cell is empty again; after Yes the pair is stored and
    // the cell keeps "Mandant 2".
    TestMeldungen::Erwarte("wirklich buchen", mrNein);
    frm.btnBuchenClick();
    EXPECT_TRUE(frm.vtListe->Rows().Row(0).Text(TfrmXKQuerfaktura::CQFMandant).isEmpty());
    ASSERT_TRUE(frm.vtListe->SetzeZelle(&frm.vtListe->Rows().Row(0), TfrmXKQuerfaktura::CQFMandant, "Mandant 2"));
    TestMeldungen::Erwarte("wirklich buchen", mrJa);
    frm.btnBuchenClick();
    QMap<TIntPair, TIntPair> paare;
    TZEV_QuerfakturaMani::MandPaareLesen(paare);
    EXPECT_EQ(paare.size(), 1);
    EXPECT_EQ(frm.vtListe->Rows().Row(0).Text(TfrmXKQuerfaktura::CQFMandant), "Mandant 2");
}

TEST_F(PaymentsTest, CrossBillingModeFromTheParameter) {
    // Only "2" and "3", surrounding spaces allowed, give a mode; "4" and "J" give 0.
    // QuerfakturaAktiv reads QUERFAMA and is false for 1 and true for 3.
    EXPECT_EQ(QuerfakturaModus("2"), 2);
    EXPECT_EQ(QuerfakturaModus(" 3 "), 3);
    EXPECT_EQ(QuerfakturaModus("4"), 0);
    EXPECT_EQ(QuerfakturaModus("J"), 0);
    TParameter::SetStringValueByName(QStringLiteral("QUERFAMA"), QStringLiteral("1"));
    EXPECT_FALSE(QuerfakturaAktiv());
    TParameter::SetStringValueByName(QStringLiteral("QUERFAMA"), QStringLiteral("3"));
    EXPECT_TRUE(QuerfakturaAktiv());
}
