/*
 * Drives the attribute window TfrmXKMerkmale through its buttons and grids, both for attribute
 * catalogue ids and for the processing-method id. Fenster turns a catalogue id into a mode and
 * type via TXKMMConfigurator::ModusVon and prepares the window as Execute does. Its helpers read
 * and fill the grids of the embedded attribute frame. Messages the window raises are announced
 * beforehand with TestMeldungen::Erwarte, with the answer to give where one is needed. Modal forms
 * are answered by a handler registered with TestModal::Dann before the click that opens them.
 */
#include "StammTestHilfe.h"
#include "host/TIntTrioText.h"
#include "host/ui/TFraAllgMerkmaleAnlage.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TfrmAllgTabEinzel.h"
#include "stamm/TXKBearbVerfConfigurator.h"
#include "stamm/TXKMMConfigurator.h"
#include "stamm/TfrmXKMerkmale.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The attribute window of an id, set up as Execute sets it up.
struct Fenster {
    std::unique_ptr<TfrmXKMerkmale> frm;
    // Both ModusVon and Vorbereiten are expected to succeed. A failure is reported, but the object
    // is still built.
    explicit Fenster(const QString& id) {
        int modus = 0, typ = 0;
        EXPECT_TRUE(TXKMMConfigurator::ModusVon(id, modus, typ));
        frm = std::make_unique<TfrmXKMerkmale>(modus, typ);
        EXPECT_TRUE(frm->Vorbereiten());
    }
    TFraAllgMerkmaleAnlage& fra() { return *frm->fraMerkmale; }
    QStringList Liste() {
        QStringList l;
        // Reads column 0 of each listed attribute row, in grid order.
        for (int i = 0; i < fra().vriMerkmale->Rows().Count(); ++i) l << fra().vriMerkmale->Rows().Row(i).Text(0);
        return l;
    }
    void Wert(const QString& kurz, const QString& lang) {
        TVTQLNVRList& g = *fra().vriWerte;
        // Typing a short name into the blank line appends a new row at the end of Rows(). That row
        // is then taken as Count() - 1 to set its long text in column 1.
        ASSERT_TRUE(g.SetzeZelle(g.Leerzeile(), 0, kurz));
        TVRRow& neu = g.Rows().Row(g.Rows().Count() - 1);
        ASSERT_TRUE(g.SetzeZelle(&neu, 1, lang));
    }
    // Selects the combo entry whose item data equals the kind, not the entry at that index.
    void Datenart(int art) { fra().cbxDatenart->setCurrentIndex(fra().cbxDatenart->findData(art)); }
};

// Fills the processing method's single form and confirms it.
void Formular(const QString& bezeichnung, bool erwarteZu = true) {
    // The handler applies to the next modal form of class TfrmAllgTabEinzel, so it must be
    // registered before the click that opens that form.
    TestModal::Dann(
        [=](TQLNForm& f) {
            auto& dlg = static_cast<TfrmAllgTabEinzel&>(f);
            // Only the first 30 characters of the title are compared.
            EXPECT_EQ(dlg.windowTitle().left(30), QStringLiteral("Bearbeitungsverfahren von Ware"));
            dlg.SetWert(1, bezeichnung);
            // When Bestaetigen refuses the entered values, the handler closes the form as
            // rejected, standing for a user who gives up.
            const bool ok = dlg.Bestaetigen(dlg.Werte());
            EXPECT_EQ(ok, erwarteZu);
            return ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
        },
        "TfrmAllgTabEinzel");
}
}  // namespace

// Ids match without regard to case ("artbewmm"). Each caption ends with " - Testgruppe".
TEST_F(StammTest, EachIdOpensItsModeWithHeaderAndCaption) {
    const struct {
        const char* Id;
        const char* Header;
        const char* Caption;
    } faelle[] = {{"ARTMM", "Eigene Artikelmerkmale", "Verwaltung von Artikelmerkmalen - Testgruppe"},
                  {"artbewmm", "Eigene Artikelbewegungsmerkmale", "Verwaltung von Artikelbewegungsmerkmalen - Testgruppe"},
                  {"WAGRMM", "Eigene Warengruppenmerkmale", "Verwaltung von Warengruppenmerkmalen - Testgruppe"},
                  {"BELMM", "Eigene Belegmerkmale", "Verwaltung von Belegmerkmalen - Testgruppe"},
                  {"BearbVerf", "Bearbeitungsverfahren definieren", "Verwaltung von Bearbeitungsverfahren - Testgruppe"}};
    for (const auto& f : faelle) {
        Fenster w(f.Id);
        EXPECT_EQ(w.frm->lblHeader->text(), QString::fromUtf8(f.Header)) << f.Id;
        EXPECT_EQ(w.frm->windowTitle(), QString::fromUtf8(f.Caption)) << f.Id;
    }
    // In the processing-method mode the post button is relabelled to open the form for editing.
    EXPECT_EQ(Fenster("BearbVerf").frm->btnBuchen->text(), "Bearbeiten (F5)");
    EXPECT_EQ(Fenster("BELMM").fra().Typ(), CQLN_MerkmalTyp_Beleg);
    // Groups also ignores the case of the id, and the processing methods belong to no group.
    EXPECT_EQ(TXKMMConfigurator::Groups("belmm", XKClass<TXKMMConfigurator>()), "OLSHOP");
    EXPECT_EQ(TXKMMConfigurator::Groups("Wagrmm", XKClass<TXKMMConfigurator>()), "ARTV,PRODUKTE");
    EXPECT_EQ(TXKMMConfigurator::Groups("BearbVerf", XKClass<TXKMMConfigurator>()), "");
}

TEST_F(StammTest, ModeOneWithoutTypeOrWithAnUnknownTypeIsReported) {
    TestMeldungen::Erwarte("Es ist kein Merkmalstyp gesetzt!");
    // Mode 1 refuses both a missing type and the document type, although BELMM opens the document
    // type under the mode ModusVon gives it.
    EXPECT_FALSE(TfrmXKMerkmale(1, CQLN_MerkmalTyp_Keiner).Vorbereiten());
    TestMeldungen::Erwarte("Unbekannte Kennung");
    EXPECT_FALSE(TfrmXKMerkmale(1, CQLN_MerkmalTyp_Beleg).Vorbereiten());
}

TEST_F(StammTest, AnAttributeWithAValueSetIsCreatedChangedAndDeletedInTheWindow) {
    {
        Fenster w("ARTMM");
        // An empty list leaves nothing to post or delete. Neu plus a typed name enables posting.
        EXPECT_FALSE(w.frm->btnBuchen->isEnabled());
        EXPECT_FALSE(w.frm->btnLoeschen->isEnabled());
        w.frm->btnNeuClick();
        w.fra().edtName->setText("Obermaterial");
        EXPECT_TRUE(w.frm->btnBuchen->isEnabled());
        w.Datenart(mdaWerteliste);
        w.fra().WVNeu();
        w.Wert("LED", "Leder");
        w.Wert("TEX", "Textil");
        w.frm->btnBuchenClick();
        EXPECT_EQ(w.Liste(), QStringList{"Obermaterial"});
        EXPECT_FALSE(w.frm->btnBuchen->isEnabled());  // stored: nothing to post
        EXPECT_TRUE(w.frm->btnLoeschen->isEnabled());
        // a duplicate value is refused with the reason, the input stays
        w.Wert("led", "noch einmal Leder");
        TestMeldungen::Erwarte("„led“ steht mehrfach");
        w.frm->btnBuchenClick();
        // The refused row stays, so the grid holds two stored values plus the duplicate. The
        // duplicate is removed again before the window goes.
        EXPECT_EQ(w.fra().vriWerte->Rows().Count(), 3);
        EXPECT_TRUE(w.fra().vriWerte->LoescheZeile(&w.fra().vriWerte->Rows().Row(2)));
    }
    // the window reads what it stored
    Fenster w("ARTMM");
    // A second window selects the stored attribute and shows its kind and its values in their
    // stored order.
    ASSERT_EQ(w.Liste(), QStringList{"Obermaterial"});
    EXPECT_EQ(w.fra().edtName->text(), "Obermaterial");
    EXPECT_EQ(w.fra().cbxDatenart->currentData().toInt(), int(mdaWerteliste));
    ASSERT_EQ(w.fra().vriWerte->Rows().Count(), 2);
    EXPECT_EQ(w.fra().vriWerte->Rows().Row(1).Text(1), "Textil");
    EXPECT_EQ(Fenster("WAGRMM").Liste(), QStringList());  // another type
    // a second attribute of the same name, in another case, is refused
    w.frm->btnNeuClick();
    w.fra().edtName->setText("OBERMATERIAL");
    TestMeldungen::Erwarte("existiert bereits");
    w.frm->btnBuchenClick();
    // There is still one article attribute after the refusal.
    EXPECT_EQ(TZEV_MerkmalMani::Liste(CQLN_MerkmalTyp_Artikel).size(), 1);
    // delete after the question
    w.fra().Reload({});
    // The question is answered Yes, and removing the attribute empties both the window list and
    // the store.
    TestMeldungen::Erwarte("Merkmal „Obermaterial“ mit seinem Wertevorrat wirklich löschen", mrJa);
    w.frm->btnLoeschenClick();
    EXPECT_EQ(w.Liste(), QStringList());
    EXPECT_TRUE(TZEV_MerkmalMani::Liste(CQLN_MerkmalTyp_Artikel).isEmpty());
}

TEST_F(StammTest, ProcessingMethodsAreCheckedThenStoredWithAnIdFromThePosting) {
    Offen<TXKBearbVerfConfigurator> c;
    EXPECT_TRUE(c->Bereit());
    TestMeldungen::Erwarte("Bitte geben Sie eine Bezeichnung ein.");
    // Neu takes a row of id and description. The id column is left empty here and filled from the
    // posting.
    EXPECT_FALSE(c.Neu({"", "  "}));
    EXPECT_TRUE(c.Neu({"", "Beflockung"}));
    const QList<QStringList> zeilen = c.Zeilen();
    ASSERT_EQ(zeilen.size(), 1);
    // The id is the 17-digit text form of a trio taken from the posting, as in the id tests above.
    EXPECT_EQ(zeilen[0][0].size(), 17);
    EXPECT_EQ(zeilen[0][0].left(5), "00001");  // this computer
    EXPECT_EQ(c->FBAVFSatz().Bezeichnung, "Beflockung");
    TestMeldungen::Erwarte("Das Verfahren, das Sie eingeben möchten, existiert bereits.");
    // Descriptions are compared without regard to case.
    EXPECT_FALSE(c.Neu({"", "BEFLOCKUNG"}));
    // a change that keeps the description finds it in the file too
    TestMeldungen::Erwarte("Das Verfahren, das Sie eingeben möchten, existiert bereits.");
    EXPECT_FALSE(c.Aendern(zeilen[0], {zeilen[0][0], "Beflockung"}));
    TestMeldungen::Erwarte("Die ID ist leer.");
    // BuchenTesten posts directly, and an update whose new row has an empty id is refused with the
    // empty-id message.
    EXPECT_FALSE(c->BuchenTesten(wrdonUpdate, zeilen[0], {"", "Druck"}));
    // A real change of description keeps the id and replaces the single row.
    EXPECT_TRUE(c.Aendern(zeilen[0], {zeilen[0][0], "Flockdruck"}));
    EXPECT_EQ(c.Zeilen(), (QList<QStringList>{{zeilen[0][0], "Flockdruck"}}));
    EXPECT_TRUE(c.Loeschen(c.Zeilen()[0]));
    EXPECT_TRUE(c.Zeilen().isEmpty());
}

TEST_F(StammTest, TheWindowEditsProcessingMethodsThroughTheConfigurator) {
    Fenster w("BearbVerf");
    // The attribute group box is hidden in this mode, and posting stays off until a method exists.
    EXPECT_FALSE(w.fra().grpMerkmal->isVisibleTo(w.frm.get()));
    EXPECT_TRUE(w.frm->btnNeu->isEnabled());
    EXPECT_FALSE(w.frm->btnBuchen->isEnabled());
    // Each Formular call is paired with the Neu click that opens the form, and the description
    // entered becomes a listed row.
    Formular("Beflockung");
    w.frm->btnNeuClick();
    Formular("Stickerei");
    w.frm->btnNeuClick();
    EXPECT_EQ(w.Liste(), (QStringList{"Beflockung", "Stickerei"}));
    // the new method is selected; "Bearbeiten" changes it
    ASSERT_TRUE(w.fra().SelectedBAVFSatzGet());
    EXPECT_EQ(w.fra().SelectedBAVFSatzGet()->Bezeichnung, "Stickerei");
    EXPECT_TRUE(w.frm->isEnabled());
    Formular("Beflockung", false);  // refused: the form stays open, the user gives up
    // This message comes from the refused confirmation inside the form. The handler then rejects,
    // so no change is stored.
    TestMeldungen::Erwarte("existiert bereits");
    w.frm->btnBuchenClick();
    // This time the form is confirmed, and the list and the selection show the new description.
    Formular("Stickerei mit Namen");
    w.frm->btnBuchenClick();
    EXPECT_EQ(w.Liste(), (QStringList{"Beflockung", "Stickerei mit Namen"}));
    EXPECT_EQ(w.fra().SelectedBAVFSatzGet()->Bezeichnung, "Stickerei mit Namen");
    // Deleting asks first. Yes removes the selected method and leaves the window usable.
    TestMeldungen::Erwarte("Bearbeitungsverfahren „Stickerei mit Namen“ wirklich löschen", mrJa);
    w.frm->btnLoeschenClick();
    EXPECT_EQ(w.Liste(), QStringList{"Beflockung"});
    EXPECT_TRUE(w.frm->isEnabled());
}

TEST_F(StammTest, UnpostedChangesOfAnAttributeAreNotDroppedWithoutAsking) {
    TZEV_MerkmalMani::Buchen(Merkmal("Absatz", mdaText));
    TZEV_MerkmalMani::Buchen(Merkmal("Futter", mdaText));
    Fenster w("ARTMM");
    // Opening the window selects the first attribute in the list.
    ASSERT_EQ(w.fra().edtName->text(), "Absatz");
    w.fra().edtName->setText("Absatzform");
    // another row: No keeps the attribute and the input
    TestMeldungen::Erwarte("Die Änderungen am Merkmal „Absatz“ sind noch nicht gebucht.", mrNein);
    // Answering No keeps the typed name and leaves the focus on the first row.
    w.fra().vriMerkmale->SelectRow(&w.fra().vriMerkmale->Rows().Row(1));
    EXPECT_EQ(w.fra().edtName->text(), "Absatzform");
    EXPECT_EQ(w.fra().vriMerkmale->FocusedRow(), &w.fra().vriMerkmale->Rows().Row(0));
    TestMeldungen::Erwarte("noch nicht gebucht", mrNein);
    // Neu and closing the window ask the same question. No leaves the input in place, and the
    // window result stays 0.
    w.frm->btnNeuClick();
    EXPECT_EQ(w.fra().edtName->text(), "Absatzform");
    TestMeldungen::Erwarte("noch nicht gebucht", mrNein);
    w.frm->reject();
    EXPECT_EQ(w.frm->result(), 0);
    // Yes lets them go
    TestMeldungen::Erwarte("noch nicht gebucht", mrJa);
    w.fra().vriMerkmale->SelectRow(&w.fra().vriMerkmale->Rows().Row(1));
    EXPECT_EQ(w.fra().edtName->text(), "Futter");
    // The abandoned rename was never posted, so the stored name is unchanged.
    EXPECT_EQ(TZEV_MerkmalMani::Liste(CQLN_MerkmalTyp_Artikel).first().Name, "Absatz");
}
