/*
 * Tests the article lookup service and two configuration frames that take articles: the
 * additional-article list of type 33 with its entry dialog, and the repair article of the
 * complaint flow of type 18. Each frame test runs through Bearbeite, which opens the frame for a
 * type and till and runs the given lambda on it; a false result goes with a refused input, and the
 * tests then reload the stored object with Lade and compare its fields. Modal dialogs are answered
 * by callbacks queued with TestModal::Dann before the action that opens them. Shown messages are
 * checked through TestMeldungen, mostly via Letzte.
 */
#include "ACfgVerkTest.h"

#include "acfg/verk/TZEV_ACfg_EditFrame_Nebenartikel.h"
#include "acfg/verk/TZEV_ACfg_EditFrame_Rekla_Ablauf.h"
#include "acfg/verk/TZEV_NebenartikelAnlageFrm.h"
#include "host/acfg/TZEV_ACfg_Verk_Artikel.h"
#include "host/managers/TZEV_ArtikelDienst.h"
#include "host/records/TAAFile.h"
#include "host/ui/TVTQLNVRList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using Neben = TZEV_ACfg_Verk_Nebenartikel;
using Frame33 = TZEV_ACfg_EditFrame_Nebenartikel;
using Dlg = TZEV_NebenartikelAnlageFrm;

// The first demo article of a size run.
TZEV_Artikel ArtikelMit(const QString& gg) {
    TAAFile aa;
    aa.Open(254);
    aa.ClearBuffer();
    // Walks the records in file order and stops at the first whose Gg equals gg, so when several
    // articles share a size run the first record decides.
    for (bool ok = aa.Get_first(); ok; ok = aa.Get_next())
        if (aa.Gg.GetWert() == gg) {
            TZEV_Artikel a;
            EXPECT_TRUE(TZEV_ArtikelDienst::Artikel_4_ArtNr(aa.ArtNr.GetWert(), a));
            return a;
        }
    // Reached only when no record matched: the test is marked failed but goes on with an empty
    // article, so later expectations fail instead of the run stopping here.
    ADD_FAILURE() << "kein Artikel mit " << gg.toStdString();
    return {};
}

QString Letzte() {
    // With nothing shown the fixed text is returned, so a comparison against an expected message
    // fails with a readable value.
    if (TestMeldungen::Gezeigt().isEmpty()) return QStringLiteral("keine Meldung");
    const TestMeldung& m = TestMeldungen::Gezeigt().last();
    // Formats the latest message as category, number and text, for example "STANDARD 997: Bitte
    // geben Sie eine Beschreibung an!".
    return QStringLiteral("%1 %2: %3").arg(m.Kategorie).arg(m.Nummer).arg(m.Text);
}

// The next additional-article dialog is handed to fuellen; F5 closes it when it may.
void DialogDann(const std::function<void(Dlg&)>& fuellen) {
    // The queued callback receives the next modal form with this class name; a form of another
    // class makes the dynamic_cast throw std::bad_cast.
    TestModal::Dann(
        [fuellen](TQLNForm& f) {
            auto& d = dynamic_cast<Dlg&>(f);
            EXPECT_TRUE(TestFenster::Aktiviere(d));
            fuellen(d);
            QCoreApplication::processEvents();  // "Buchen" closes once its guard is released
            // The dialog's result after the guard is released is handed back as the modal answer.
            return d.result();
        },
        "TZEV_NebenartikelAnlageFrm");
}
}  // namespace

TEST_F(ACfgVerkTest, ArticleServiceFindsArticlesAndConvertsSizes) {
    TZEV_Artikel rep;
    // Blanks around the number are accepted, and converting the product id back gives the number
    // without them.
    ASSERT_TRUE(TZEV_ArtikelDienst::Artikel_4_ArtNr(" 900001 ", rep));
    EXPECT_EQ(rep.Bezeichnung, "Reparatur");
    EXPECT_EQ(TZEV_ArtikelDienst::Pruefschaerfe_4_Prodid(rep.ProduktId), TZEV_ArtikelDienst::CPruefschaerfeDienstleistung);
    // An unknown product id has no check strictness and yields -1.
    EXPECT_EQ(TZEV_ArtikelDienst::Pruefschaerfe_4_Prodid({9, 9, 9}), -1);
    EXPECT_EQ(TZEV_ArtikelDienst::ArtNr_4_ProdId(rep.ProduktId), "900001");
    TZEV_Artikel x;
    // An empty number and an empty product id both fail the lookup.
    EXPECT_FALSE(TZEV_ArtikelDienst::Artikel_4_ArtNr("", x));
    EXPECT_FALSE(TZEV_ArtikelDienst::Artikel_4_ProdId({}, x));

    // Ladies' shoes 35 to 42 in halves: till size 385 is slot 7, and back.
    const TZEV_Artikel schuh = ArtikelMit("D01");
    EXPECT_EQ(TZEV_ArtikelDienst::Pruefschaerfe_4_Prodid(schuh.ProduktId), 0);
    EXPECT_EQ(TZEV_ArtikelDienst::GetGGIndex4ProdIdKassenGroesse(schuh.ProduktId, 385), 7);
    // 387 lies between the half sizes 385 and 390, and 0 is no size, so both give -1.
    EXPECT_EQ(TZEV_ArtikelDienst::GetGGIndex4ProdIdKassenGroesse(schuh.ProduktId, 387), -1);
    EXPECT_EQ(TZEV_ArtikelDienst::GetGGIndex4ProdIdKassenGroesse(schuh.ProduktId, 0), -1);
    qint32 gr = 0;
    // Slot 7 counts seven half steps up from 350: 350 + 7 × 5 = 385.
    ASSERT_TRUE(TZEV_ArtikelDienst::GetKassenGroesse4ProdIdGGIndex(schuh.ProduktId, 7, gr));
    EXPECT_EQ(gr, 385);
    // 35 to 42 in halves has 15 slots, 0 to 14, so slot 20 has no till size.
    EXPECT_FALSE(TZEV_ArtikelDienst::GetKassenGroesse4ProdIdGGIndex(schuh.ProduktId, 20, gr));
    EXPECT_EQ(TZEV_ArtikelDienst::GetGGIndex4ProdIdKassenGroesse(rep.ProduktId, 1), 0);  // one size

    // By number prefix in number order, by designation for a text with letters.
    // The repair service 900001, then the workshop services and collective articles after it.
    const QList<TZEV_Artikel> nr = TZEV_ArtikelDienst::Suchen("900");
    ASSERT_GE(nr.size(), 2);
    EXPECT_EQ(nr[0].ArtNr, "900001");
    // Each number must be strictly greater than the one before, which also rules out duplicates.
    for (int i = 1; i < nr.size(); ++i) EXPECT_LT(nr[i - 1].ArtNr, nr[i].ArtNr);
    const QList<TZEV_Artikel> text = TZEV_ArtikelDienst::Suchen("repara");
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0].ArtNr, "900001");
    // The second argument caps the hits at 3.
    EXPECT_EQ(TZEV_ArtikelDienst::Suchen("1000", 3).size(), 3);
}

// A new entry: cleared fields and every refusal with the dialog left open;
// then a second entry, moved before the first; the stored order is the shown one.
TEST_F(ACfgVerkTest, AdditionalArticlesAreAddedThroughTheDialogAndKeepTheirOrder) {
    TestMeldungen::Zuruecksetzen();
    const TZEV_Artikel schuh = ArtikelMit("D01");
    bool verweigert = false;
    // The dialog opens modally and its callback runs only while it is open, so every answer below
    // is queued before the action that opens it.
    ASSERT_TRUE(Bearbeite<Frame33>(33, 11, [&](Frame33& f) {
        DialogDann([&](Dlg& d) {
            EXPECT_EQ(d.windowTitle(), "Neuanlage Nebenartikel");
            EXPECT_EQ(d.edtGroesse->text(), "0");
            EXPECT_TRUE(d.edtArtNr->text().isEmpty() && d.edtBeschreibung->text().isEmpty());
            EXPECT_TRUE(d.chbStdPreis->isChecked());
            EXPECT_FALSE(d.chbRueckgabe->isChecked());
            EXPECT_FALSE(d.edtIstVK->isEnabled());
            d.edtArtNr->setText("XYZ");
            // F5 with an unknown number is refused with message 2003 and the dialog stays open.
            QTest::keyClick(&d, Qt::Key_F5);
            EXPECT_EQ(Letzte(), "VERKERFA 2003: Den Artikel „XYZ“ gibt es nicht.");
            d.edtArtNr->setText("900001");
            // Buchen is called directly to see its result; it is false while the description is
            // empty.
            EXPECT_FALSE(d.Buchen());
            EXPECT_EQ(Letzte(), "STANDARD 997: Bitte geben Sie eine Beschreibung an!");
            d.edtBeschreibung->setText("Reparatur");
            d.edtGroesse->setText("5");
            EXPECT_FALSE(d.Buchen());
            // Size 5 is not in the single-size run EHG of the repair article.
            EXPECT_EQ(Letzte(), "STANDARD 997: Die Größe „5“ gibt es im Größengang EHG des Artikels 900001 nicht!");
            // Checked inside the dialog: after the three refusals the result is still 0 and the
            // typed description is kept, so no refusal closed the dialog or cleared its input.
            verweigert = d.result() == 0 && d.edtBeschreibung->text() == "Reparatur";
            d.edtGroesse->setText("1");
            // 1 is the one till size of the repair article, so this F5 books and closes the
            // dialog.
            QTest::keyClick(&d, Qt::Key_F5);
        });
        // Opens the first dialog, answered by the first callback.
        f.btnHinzufuegen->click();
        DialogDann([&](Dlg& d) {
            // The number is typed in lower case and must still find the shoe, as the stored
            // product id below shows.
            d.edtArtNr->setText(schuh.ArtNr.toLower());
            d.edtGroesse->setText("385");
            d.edtBeschreibung->setText("Pflegeset");
            // Unticking the standard price is what enables the actual price field.
            d.chbStdPreis->setChecked(false);
            EXPECT_TRUE(d.edtIstVK->isEnabled());
            // A comma decimal, stored as 12.5.
            d.edtIstVK->setText("12,5");
            d.chbRueckgabe->setChecked(true);
            EXPECT_TRUE(d.Buchen());
        });
        ASSERT_TRUE(TestFenster::Aktiviere(*f.window()));  // offscreen does not hand activation back
        // F3 opens the second dialog; its booked row is appended as row 1 and gets the focus.
        QTest::keyClick(f.vtList, Qt::Key_F3);
        ASSERT_EQ(f.vtList->Rows().Count(), 2);
        ASSERT_EQ(f.vtList->FocusedRow(), &f.vtList->Rows().Row(1));
        EXPECT_EQ(f.vtList->FocusedRow()->Text(Frame33::spGroesse), "385");
        EXPECT_TRUE(f.btnHoch->isEnabled());
        // Moves the new row before the repair row, so it is stored first.
        f.btnHoch->click();
        EXPECT_TRUE(TestFenster::Aktiviere(*f.window()));  // for the F5 that saves
    }));
    EXPECT_TRUE(verweigert);
    auto k = Lade<Neben>(33, 11);
    ASSERT_EQ(k->AnzahlNebenartikel_Get(), 2);
    const TZEV_Nebenartikel& a = k->GetNebenartikel(0);
    EXPECT_EQ(a.ProduktId, schuh.ProduktId);
    // Till size 385 is stored as slot 7, the same mapping the service test checks.
    EXPECT_EQ(a.GGIndex, 7);
    EXPECT_FALSE(a.StdPreis);
    EXPECT_DOUBLE_EQ(a.IstVK, 12.5);
    EXPECT_TRUE(a.Rueckgabe);
    const TZEV_Nebenartikel& b = k->GetNebenartikel(1);
    EXPECT_EQ(b.Beschreibung, "Reparatur");
    EXPECT_TRUE(b.StdPreis);
    // With the standard price kept the actual price stays 0.
    EXPECT_DOUBLE_EQ(b.IstVK, 0);
    // The value text joins the descriptions in stored order.
    EXPECT_EQ(k->WertText(), "Pflegeset, Reparatur");
    // Serialising and reading back through the class gives an equal object.
    EXPECT_TRUE(Gleich(*k, *k->Klasse().AusText(33, k->Serialisieren())));
}

// Editing shows the stored slot as its till size; a cancelled dialog changes
// nothing; F4 replaces the row, Del removes one.
TEST_F(ACfgVerkTest, AdditionalArticlesAreEditedAndDeleted) {
    const TZEV_Artikel schuh = ArtikelMit("D01");
    auto k = NeuesObjekt<Neben>(33);
    // Stored as slot 7, which the dialog must show as till size 385.
    k->AddNebenartikel({schuh.ProduktId, 7, 0, "Schuh", true, false});
    k->AddNebenartikel({{1, 900001, 0}, 0, 3.5, "Reparatur", false, false});
    ASSERT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(*k, {11}));
    ASSERT_TRUE(Bearbeite<Frame33>(33, 11, [&](Frame33& f) {
        ASSERT_EQ(f.vtList->Rows().Count(), 2);
        EXPECT_EQ(f.vtList->Rows().Row(1).Text(Frame33::spArtNr), "900001");
        f.vtList->SelectRow(&f.vtList->Rows().Row(0));
        // The first edit is rejected: Bearbeiten returns false and the row is left as it was.
        TestModal::Dann([](TQLNForm& d) { d.reject(); return d.result(); }, "TZEV_NebenartikelAnlageFrm");
        EXPECT_FALSE(f.Bearbeiten());
        // This answer is used by the F4 below, which opens the selected row 0 for editing.
        DialogDann([&](Dlg& d) {
            EXPECT_EQ(d.windowTitle(), "Bearbeitung Nebenartikel");
            EXPECT_EQ(d.edtGroesse->text(), "385");
            EXPECT_EQ(d.edtArtNr->text(), schuh.ArtNr);
            // Till size 400 is slot 10: 350 + 10 × 5, as the reload below confirms.
            d.edtGroesse->setText("400");
            d.edtBeschreibung->setText("Schuh 40");
            QTest::keyClick(&d, Qt::Key_F5);
        });
        ASSERT_TRUE(TestFenster::Aktiviere(*f.window()));
        QTest::keyClick(f.vtList, Qt::Key_F4);
        f.vtList->SelectRow(&f.vtList->Rows().Row(1));
        // Row 1 is the repair article, so one entry is left.
        f.btnLoeschen->click();
        EXPECT_TRUE(TestFenster::Aktiviere(*f.window()));
    }));
    auto neu = Lade<Neben>(33, 11);
    ASSERT_EQ(neu->AnzahlNebenartikel_Get(), 1);
    EXPECT_EQ(neu->GetNebenartikel(0).Beschreibung, "Schuh 40");
    EXPECT_EQ(neu->GetNebenartikel(0).GGIndex, 10);
}

TEST_F(ACfgVerkTest, RepairArticleMustBeAServiceArticle) {
    TestMeldungen::Zuruecksetzen();
    const TZEV_Artikel schuh = ArtikelMit("H01");
    EXPECT_EQ(Lade<TZEV_ACfg_Verk_ReklamationsAblauf>(18, 11)->WertText(), "kein Artikel");
    using Frame18 = TZEV_ACfg_EditFrame_Rekla_Ablauf;
    // An unknown number is refused with message 1071 naming the input.
    EXPECT_FALSE(Bearbeite<Frame18>(18, 11, [](Frame18& f) { f.edtArtNr->setText("gibtsnicht"); }));
    EXPECT_EQ(Letzte(), "TRIVELTA 1071: Zur Eingabe „gibtsnicht“ wurde kein Artikel gefunden.");
    // An existing article whose check strictness is not the service one is refused as well.
    EXPECT_FALSE(Bearbeite<Frame18>(18, 11, [&](Frame18& f) { f.edtArtNr->setText(schuh.ArtNr); }));
    EXPECT_TRUE(Letzte().startsWith("TRIVELTA 1072: Der Artikel „" + schuh.ArtNr + "“ ist kein Dienstleistungsartikel"));
    // After both refusals nothing was stored.
    EXPECT_TRUE(Lade<TZEV_ACfg_Verk_ReklamationsAblauf>(18, 11)->ReparaturArtikel.IsEmpty());

    // The leading blank is trimmed before the lookup.
    ASSERT_TRUE(Bearbeite<Frame18>(18, 11, [](Frame18& f) { f.edtArtNr->setText(" 900001"); }));
    auto k = Lade<TZEV_ACfg_Verk_ReklamationsAblauf>(18, 11);
    // The repair article is kept as its product id triple.
    EXPECT_EQ(k->ReparaturArtikel, (TIntTrio{1, 900001, 0}));
    EXPECT_EQ(k->WertText(), "Artikel 900001");
    // Reopening shows the stored number without the blank, with its designation beside it.
    EXPECT_TRUE(Bearbeite<Frame18>(18, 11, [](Frame18& f) {
        EXPECT_EQ(f.edtArtNr->text(), "900001");
        EXPECT_EQ(f.lblBezeichnung->text(), "Reparatur");
    }));
}
