// Mandatory fields of article management: the catalogues as the program
// ships them, the rules of the transaction grid, the store, and the window's
// questions as the user meets them.

#include "articles/TZEV_Artv_PflichtfelderDaten.h"
#include "articles/TZEV_XK_Artv_Pflichtfelder.h"
#include "host/Exception.h"
#include "host/managers/TQLN_ArtBuchSegCtrl.h"
#include "host/ui/TQLN_FeldAutoCompleteDlg.h"
#include "host/ui/TVTQLNVRList.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Wraps an id, a UTF-8 name and a field list into one transaction entry as Aufbauen takes it.
TQLN_BuchGV_Info GV(int id, const char* name, QList<TQLN_BuchGV_Feld> felder) {
    return {id, QString::fromUtf8(name), felder};
}

// Two disposition transactions and one master-data transaction.
TZEV_Artv_PflichtfelderDaten Daten() {
    TZEV_Artv_PflichtfelderDaten d;
    // The first list holds the disposition transactions and the second the master-data one. Field
    // 1101 is posted by all three with kind 0. Field 10884 is posted by 201 and 101 with kind 2.
    // Field 1402 is posted only by 203, with kind 2.
    d.Aufbauen({GV(201, "Disposition", {{1001, 2}, {1101, 0}, {10884, 2}}), GV(203, "Wareneingang", {{1101, 0}, {1402, 2}})},
               {GV(101, "Artikel anlegen", {{1002, 2}, {1101, 0}, {10884, 2}})});
    return d;
}

// Reduces grid rows to their Zustand values, so a whole grid compares in one expression.
QList<int> Zustaende(const QList<TZEV_Artv_PflichtGVZeile>& zeilen) {
    QList<int> z;
    for (const auto& r : zeilen) z << r.Zustand;
    return z;
}
}  // namespace

TEST(ArtvPflichtfelder, MitgelieferteKatalogeSindVollstaendig) {
    const auto dwsp = TQLN_ArtBuchSegCtrl_DWSP::BuchGVs_VerfuegbarInKlasse();
    const auto stamm = TQLN_ArtBuchSegCtrl_Stamm::BuchGVs_VerfuegbarInKlasse();
    ASSERT_FALSE(dwsp.isEmpty());
    ASSERT_FALSE(stamm.isEmpty());
    // Every field id that either shipped catalogue posts must resolve in the standard field
    // catalogue; the streamed id names the one that does not.
    for (const auto& gv : dwsp + stamm)
        for (const auto& f : gv.Felder) EXPECT_NE(TQLN_FeldKatalog::Standard().Feld(f.FKId), nullptr) << f.FKId;
    // A broken line names itself instead of being skipped.
    const TQLN_FeldKatalog k = TQLN_FeldKatalog::AusText("1|A|4|N\n2|B|1|J\n");
    // With a field catalogue that knows only ids 1 and 2, field 1 of transaction 7 is read with
    // the kind written after its colon, so Pflichtart comes back as 2.
    EXPECT_EQ(TQLN_BuchGV_Katalog::AusText("DWSP|7|X|1:2,2\n", "DWSP", k).value(0).Feld(1)->Pflichtart, 2);
    EXPECT_THROW(TQLN_BuchGV_Katalog::AusText("DWSP|7|X|1,3\n", "DWSP", k), Exception);    // unknown field
    EXPECT_THROW(TQLN_BuchGV_Katalog::AusText("DWSP|7|X|1:1\n", "DWSP", k), Exception);    // unknown kind
    EXPECT_THROW(TQLN_BuchGV_Katalog::AusText("DWSP|7|X|1\nSTAMM|7|Y|2\n", "DWSP", k), Exception);  // id twice
    // A field catalogue line is refused in the same way when its third column holds 9.
    EXPECT_THROW(TQLN_FeldKatalog::AusText("1|A|9|N\n"), Exception);
}

TEST(ArtvPflichtfelder, KategorienUndFeldliste) {
    const auto d = Daten();
    ASSERT_EQ(d.BuchGVs().size(), 3);
    EXPECT_EQ(d.BuchGVs()[0].Id, 201);  // dispositions first
    // KatZuordnung gives positions in BuchGVs. Category 2 covers indices 0 to 1 (201 and 203),
    // category 1 covers index 2 (101), and category 0 returns -1 for both.
    EXPECT_EQ(d.KatZuordnung(2), qMakePair(0, 1));
    EXPECT_EQ(d.KatZuordnung(1), qMakePair(2, 2));
    EXPECT_EQ(d.KatZuordnung(0), qMakePair(-1, -1));
    // Field ids come in order of first appearance, transaction by transaction, each once: 1001,
    // 1101 and 10884 from 201, then 1402 from 203, then 1002 from 101, with the repeats dropped.
    EXPECT_EQ(d.AlleFelder(), (QList<int>{1001, 1101, 10884, 1402, 1002}));
    EXPECT_EQ(d.ListenFelder(), (QList<int>{1001, 1101, 1402, 1002}));  // 10884 is never offered

    // The shipped catalogues: 10884 is posted everywhere and still never listed.
    TZEV_Artv_PflichtfelderDaten echt;
    echt.Aufbauen(TQLN_ArtBuchSegCtrl_DWSP::BuchGVs_VerfuegbarInKlasse(),
                  TQLN_ArtBuchSegCtrl_Stamm::BuchGVs_VerfuegbarInKlasse());
    EXPECT_TRUE(echt.AlleFelder().contains(10884));
    EXPECT_FALSE(echt.ListenFelder().contains(10884));
}

TEST(ArtvPflichtfelder, ZustaendeUmschaltenUndFesteEintraege) {
    auto d = Daten();
    // FeldWaehlen returns one row per transaction posting the field, in BuchGVs order, and makes
    // that field current; for 1101 the rows are 201, 203 and 101, all of kind 0.
    auto zeilen = d.FeldWaehlen(1101);
    EXPECT_EQ(Zustaende(zeilen), (QList<int>{0, 0, 0}));
    EXPECT_EQ(d.AktConfig().Kategorie, 1);  // the last transaction posting the field decides
    // Umschalten takes the row by reference, flips it between 0 and 1, and adds or removes that
    // row's transaction in the field's setting.
    ASSERT_TRUE(d.Umschalten(zeilen[1]));
    EXPECT_EQ(zeilen[1].Zustand, 1);
    EXPECT_EQ(d.Settings().value(1101).GVIds, QList<int>{203});
    ASSERT_TRUE(d.Umschalten(zeilen[1]));
    EXPECT_EQ(zeilen[1].Zustand, 0);
    EXPECT_TRUE(d.Settings().value(1101).GVIds.isEmpty());

    // 1402 appears only in 203 and with kind 2, so its single row starts fixed in state 2 and the
    // field falls into category 2.
    auto fest = d.FeldWaehlen(1402);
    ASSERT_EQ(Zustaende(fest), QList<int>{2});
    EXPECT_EQ(d.AktConfig().Kategorie, 2);
    EXPECT_FALSE(d.Umschalten(fest[0]));  // always mandatory: stays
    EXPECT_EQ(fest[0].Zustand, 2);
    // A refused switch creates no setting for the field.
    EXPECT_FALSE(d.Settings().contains(1402));
}

TEST(ArtvPflichtfelder, FeldwahlBeginntMitDessenEinstellung) {
    auto d = Daten();
    auto zeilen = d.FeldWaehlen(1101);
    // Marks 201 and 101 for 1101, the first and last of its three rows.
    d.Umschalten(zeilen[0]);
    d.Umschalten(zeilen[2]);
    // The next field must not inherit the list of the one before.
    auto andere = d.FeldWaehlen(1001);
    EXPECT_EQ(Zustaende(andere), QList<int>{2});
    EXPECT_TRUE(d.AktConfig().GVIds.isEmpty());
    EXPECT_EQ(d.AktConfig().FKId, 1001);
    // Coming back to 1101 restores its own marks: 1 for 201 and 101, and 0 for 203.
    EXPECT_EQ(Zustaende(d.FeldWaehlen(1101)), (QList<int>{1, 0, 1}));

    d.FeldAufStandard();  // leaves an empty setting
    ASSERT_TRUE(d.Settings().contains(1101));
    EXPECT_TRUE(d.Settings().value(1101).GVIds.isEmpty());
    // With the empty setting, the rows fall back to their catalogue kinds, which are all 0 here.
    EXPECT_EQ(Zustaende(d.FeldWaehlen(1101)), (QList<int>{0, 0, 0}));

    d.Umschalten(zeilen[0]);
    d.AlleAufStandard();  // removes every setting
    EXPECT_TRUE(d.Settings().isEmpty());
    // Resetting all also clears the current field's working list, not just the stored settings.
    EXPECT_TRUE(d.AktConfig().GVIds.isEmpty());
}

TEST(ArtvPflichtfelder, SpeicherHinUndZurueck) {
    TestDatenbank::Oeffne();
    const TZEV_Artv_Pflichtfelder_LoadSave store;
    TZEV_Artv_Pflichtfeld_Settings s;
    // Duplicate transaction ids are saved once, so {201, 203, 201} reads back as {201, 203}.
    s.insert(1101, {1101, 2, {201, 203, 201}});
    s.insert(1002, {1002, 1, {}});  // the standard: leaves no row
    store.Save(s);
    TZEV_Artv_Pflichtfeld_Settings gelesen;
    store.GetAktSettings(gelesen);
    // Only the 1101 setting comes back, so the 1002 setting with an empty list wrote nothing.
    ASSERT_EQ(gelesen.size(), 1);
    EXPECT_EQ(gelesen.value(1101), (TZEV_Artv_Pflichtfeld_Config{1101, 2, {201, 203}}));

    // A setting filed under another field's key is refused and nothing changes.
    TZEV_Artv_Pflichtfeld_Settings falsch;
    // The key 1001 does not match FKId 1002. Save throws, and the 1101 setting from the earlier
    // save is still read back unchanged.
    falsch.insert(1001, {1002, 1, {101}});
    EXPECT_THROW(store.Save(falsch), Exception);
    store.GetAktSettings(gelesen);
    EXPECT_EQ(gelesen.value(1101).GVIds, (QList<int>{201, 203}));

    // Saving an empty map deletes every stored setting.
    store.Save({});
    store.GetAktSettings(gelesen);
    EXPECT_TRUE(gelesen.isEmpty());
}

TEST(ArtvPflichtfelder, FensterFragtVorDemBuchenUndVerlassen) {
    TestDatenbank::Oeffne();
    {
        TZEV_XK_Artv_Pflichtfelder_Frm frm;
        int zu = 0;
        // Counts rejections of the dialog, which is how leaving by the back button or by Esc shows
        // up.
        QObject::connect(&frm, &QDialog::rejected, [&] { ++zu; });
        // The field list is already filled on construction, before the window is shown.
        EXPECT_FALSE(frm.vtFelderliste->Rows().IsEmpty());
        frm.show();
        frm.btnZurueckClick();  // nothing changed: no question
        QCoreApplication::processEvents();  // the window closes when its guarded handler has returned
        EXPECT_EQ(zu, 1);
        EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
    }
    TZEV_XK_Artv_Pflichtfelder_Frm frm;
    int zu = 0, gebucht = 0;
    QObject::connect(&frm, &QDialog::rejected, [&] { ++zu; });
    QObject::connect(&frm, &QDialog::accepted, [&] { ++gebucht; });
    frm.show();
    TVRRow* ek = nullptr;
    // Finds the list row whose column 1 holds field id 1101.
    for (int i = 0; i < frm.vtFelderliste->Rows().Count(); ++i)
        if (frm.vtFelderliste->Rows().Row(i).Cells.value(1).toInt() == 1101) ek = &frm.vtFelderliste->Rows().Row(i);
    ASSERT_NE(ek, nullptr);
    // Selecting the field fills vtConfig with one row per transaction posting it.
    frm.vtFelderliste->SelectRow(ek);
    ASSERT_GT(frm.vtConfig->Rows().Count(), 1);
    // Clicking the first row switches 201 to state 1, which shows in column 1 next to the
    // transaction id in column 2, and marks the window as changed.
    frm.vtConfigClick(&frm.vtConfig->Rows().Row(0));
    EXPECT_EQ(frm.vtConfig->Rows().Row(0).Cells.value(2).toInt(), 201);
    EXPECT_EQ(frm.vtConfig->Rows().Row(0).Cells.value(1).toInt(), 1);
    EXPECT_TRUE(frm.Changed());

    // Queues the answer for the next question; answering no keeps the window open, so the
    // rejection counter stays 0.
    TestMeldungen::Erwarte("noch nicht gebucht", mrNein);  // 1063: stay
    frm.reject();  // Esc asks the same
    QCoreApplication::processEvents();
    EXPECT_EQ(zu, 0);
    // Posting asks its own question. Answered yes, it accepts the dialog and clears the changed
    // flag.
    TestMeldungen::Erwarte("Pflichtfeld-Einstellungen gebucht", mrJa);  // 1060
    frm.btnBuchenClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(gebucht, 1);
    EXPECT_FALSE(frm.Changed());
    // Both questions were shown, the leave question first.
    EXPECT_EQ((QList<int>{TestMeldungen::Gezeigt()[0].Nummer, TestMeldungen::Gezeigt()[1].Nummer}),
              (QList<int>{1063, 1060}));

    TZEV_Artv_Pflichtfeld_Settings gelesen;
    TZEV_Artv_Pflichtfelder_LoadSave().GetAktSettings(gelesen);
    // The store now holds 201 as the only marked transaction for 1101.
    EXPECT_EQ(gelesen.value(1101).GVIds, QList<int>{201});
}

TEST(ArtvPflichtfelder, StandardKnoepfeFragenMitFeldname) {
    TestDatenbank::Oeffne();
    TZEV_XK_Artv_Pflichtfelder_Frm frm;
    // Selects the first field of the list; its visible name must appear in the question text.
    frm.vtFelderliste->SelectRow(&frm.vtFelderliste->Rows().Row(0));
    const QString name = frm.vtFelderliste->Rows().Row(0).Text(0);
    TestMeldungen::Erwarte(name, mrJa);  // 1062 names the field
    frm.btnFeldStandardClick();
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1062);
    // Resetting one field leaves an entry for the current field in the settings.
    EXPECT_TRUE(frm.Daten().Settings().contains(frm.Daten().AktFeld()));
    TestMeldungen::Erwarte("aller Felder", mrJa);  // 1061
    frm.btnAlleStandardClick();
    // After resetting all, the working data hold no setting, yet the window still counts as
    // changed.
    EXPECT_TRUE(frm.Daten().Settings().isEmpty());
    EXPECT_TRUE(frm.Changed());
}

TEST(ArtvPflichtfelder, TippenOeffnetDieFeldsucheUndZeigtDasFeld) {
    TestDatenbank::Oeffne();
    TZEV_XK_Artv_Pflichtfelder_Frm frm;
    QString start;
    // TestModal runs this handler in place of the next modal TAutoCompleteDlg. It records the
    // dialog's starting text, types a longer search, refreshes the matches, takes the choice and
    // hands back the dialog's result.
    TestModal::Dann(
        [&](TQLNForm& f) {
            auto& dlg = static_cast<TAutoCompleteDlg&>(f);
            start = dlg.Eingabe()->text();
            dlg.Eingabe()->setText(QStringLiteral("Liefermen"));
            dlg.Aktualisiere();
            dlg.Uebernehmen();
            return dlg.result();
        },
        "TAutoCompleteDlg");
    // Typing a letter into the field list opens that dialog.
    QTest::keyClicks(frm.vtFelderliste, QStringLiteral("L"));
    EXPECT_EQ(start, "L");  // the typed character starts the search and is consumed
    ASSERT_NE(frm.vtFelderliste->FocusedRow(), nullptr);
    // The chosen match, field 1402, becomes the focused list row.
    EXPECT_EQ(frm.vtFelderliste->FocusedRow()->Cells.value(1).toInt(), 1402);
    EXPECT_EQ(frm.Daten().AktFeld(), 1402);  // and the grid shows that field's transactions
    // OeffnetSuche decides which typed text opens the search.
    EXPECT_FALSE(TQLN_FeldAutoCompleteDlg::OeffnetSuche(QStringLiteral("+")));
    EXPECT_TRUE(TQLN_FeldAutoCompleteDlg::OeffnetSuche(QStringLiteral("(")));
}
