// The windows of the processing positions and of the method prices, driven as
// a user would: symbol clicks, "Buchen", price entry and checks.

#include "WerkstattTestHilfe.h"
#include "host/ui/TVTQLNVRList.h"
#include "workshop/TBePoConfigFrm.h"
#include "workshop/TBePrConfigFrm.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// Collects the text of one column from the visible rows, top to bottom.
QStringList Spalte(TVTQLNVRList& l, int spalte) {
    QStringList t;
    for (const TVRRow* r : l.VisibleRows()) t << r->Text(spalte);
    return t;
}
// Returns the first visible row whose column shows the text, or nullptr.
TVRRow* Zeile(TVTQLNVRList& l, int spalte, const QString& text) {
    for (TVRRow* r : l.VisibleRows())
        if (r->Text(spalte) == text) return r;
    return nullptr;
}
// Stores a position directly through a fresh manager before a window is opened.
void Position(const char* name, const char* kurz) {
    TZEV_WV_Element e{QString::fromUtf8(name), QString::fromUtf8(kurz), {}};
    TBePoMani().Speichern(e);
}
}  // namespace

// The "Neuanlage" row stays on top whatever the sort. By default the rows follow the name; sorted
// by short name descending, RUE comes before BRL. The edit panel starts hidden.
TEST_F(WerkstattTest, PositionWindowListsTheNewRowFirstInEitherSortOrder) {
    Position("Rücken", "RUE");
    Position("Brust links", "BRL");
    TBePoConfigFrm f;
    EXPECT_TRUE(f.pnlEdit->isHidden());
    EXPECT_EQ(Spalte(*f.vtListe, TBePoConfigFrm::CSpName), (QStringList{"Neuanlage", "Brust links", "Rücken"}));
    f.vtListe->SortByColumn(TBePoConfigFrm::CSpKurz, Qt::DescendingOrder);
    EXPECT_EQ(Spalte(*f.vtListe, TBePoConfigFrm::CSpName), (QStringList{"Neuanlage", "Rücken", "Brust links"}));
}

// A symbol click on "Neuanlage" opens the editor, and saving focuses the new row with its short
// name upper-cased. Selecting a row loads it into the editor, and saving renames it in place. A
// symbol click on a record row deletes it at once, with no message shown, and clears focus,
// selection, panel and name field.
TEST_F(WerkstattTest, PositionWindowCreatesChangesAndDeletesWithoutAQuestion) {
    Position("Rücken", "RUE");
    TBePoConfigFrm f;
    f.btnBuchenClick();  // nothing selected: nothing happens
    EXPECT_EQ(TBePoMani().GetPositionen().size(), 1);

    f.SymbolClick(Zeile(*f.vtListe, TBePoConfigFrm::CSpName, QStringLiteral("Neuanlage")));
    ASSERT_FALSE(f.pnlEdit->isHidden());
    f.edtName->setText(QStringLiteral("Schulter links"));
    f.edtKurz->setText(QStringLiteral("scl"));
    f.btnBuchenClick();
    ASSERT_NE(f.vtListe->FocusedRow(), nullptr);
    EXPECT_EQ(f.vtListe->FocusedRow()->Text(TBePoConfigFrm::CSpName), QStringLiteral("Schulter links"));
    EXPECT_EQ(f.vtListe->FocusedRow()->Text(TBePoConfigFrm::CSpKurz), QStringLiteral("SCL"));

    f.vtListe->SelectRow(Zeile(*f.vtListe, TBePoConfigFrm::CSpName, QStringLiteral("Rücken")));
    EXPECT_EQ(f.edtKurz->text(), QStringLiteral("RUE"));
    f.edtName->setText(QStringLiteral("Rücken oben"));
    f.btnBuchenClick();
    EXPECT_EQ(Spalte(*f.vtListe, TBePoConfigFrm::CSpName), (QStringList{"Neuanlage", "Rücken oben", "Schulter links"}));

    f.SymbolClick(Zeile(*f.vtListe, TBePoConfigFrm::CSpName, QStringLiteral("Rücken oben")));
    EXPECT_EQ(Spalte(*f.vtListe, TBePoConfigFrm::CSpName), (QStringList{"Neuanlage", "Schulter links"}));
    EXPECT_EQ(f.vtListe->FocusedRow(), nullptr);
    EXPECT_TRUE(f.vtListe->SelectedRows().isEmpty());
    EXPECT_TRUE(f.pnlEdit->isHidden());
    EXPECT_TRUE(f.edtName->text().isEmpty());
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
}

// The manager's refusal is shown as a message, the typed name stays in the field, and only the
// original position remains stored.
TEST_F(WerkstattTest, PositionWindowShowsTheManagersRefusalAndKeepsTheInput) {
    Position("Rücken", "RUE");
    TBePoConfigFrm f;
    f.SymbolClick(Zeile(*f.vtListe, TBePoConfigFrm::CSpName, QStringLiteral("Neuanlage")));
    f.edtName->setText(QStringLiteral("Rücken unten"));
    f.edtKurz->setText(QStringLiteral("RUE"));
    TestMeldungen::Erwarte(QStringLiteral("bereits an die Bearbeitungsposition"));
    f.btnBuchenClick();
    EXPECT_EQ(f.edtName->text(), QStringLiteral("Rücken unten"));
    EXPECT_EQ(TBePoMani().GetPositionen().size(), 1);
}

// The method list holds both methods with none chosen, so the list is empty. Saving then still
// shows the success message. Out-of-range and negative prices are refused by SetzeZelle and leave
// nothing to post. A valid 8,90 checks Wappen and is stored under 3+1 = 4.
TEST_F(WerkstattTest, PriceWindowChecksEnteredPricesAndAlwaysConfirmsThePosting) {
    const TIntTrio flock = Verfahren(QStringLiteral("Beflockung"));
    Verfahren(QStringLiteral("Stickerei"));
    const TIntTrio nummer = Dienstartikel(900101, QStringLiteral("Rückennummer"));
    Dienstartikel(900102, QStringLiteral("Wappen"));
    Preis(flock, 3, nummer, 4.5);
    TBePrConfigFrm f;
    EXPECT_EQ(f.cbVerfahren->count(), 2);
    EXPECT_EQ(f.cbVerfahren->currentIndex(), -1);
    EXPECT_EQ(f.vtListe->Rows().Count(), 0);

    f.btnSpeichernClick();
    EXPECT_EQ(TestMeldungen::Texte(), QStringList{"Daten erfolgreich gebucht."});

    f.cbVerfahren->setCurrentIndex(f.cbVerfahren->findText(QStringLiteral("Beflockung")));
    TVRRow* wappen = f.ZeileVon(QStringLiteral("Wappen"));
    ASSERT_NE(wappen, nullptr);
    EXPECT_EQ(f.ZeileVon(QStringLiteral("Rückennummer"))->Check, Qt::Checked);
    EXPECT_EQ(wappen->Check, Qt::Unchecked);
    EXPECT_FALSE(f.vtListe->SetzeZelle(wappen, TBePrConfigFrm::CSpIstVK, QStringLiteral("10000000")));
    EXPECT_FALSE(f.vtListe->SetzeZelle(wappen, TBePrConfigFrm::CSpIstVK, QStringLiteral("-1")));
    EXPECT_FALSE(f.BuchenNoetig());
    ASSERT_TRUE(f.vtListe->SetzeZelle(wappen, TBePrConfigFrm::CSpIstVK, QStringLiteral("8,90")));
    EXPECT_EQ(wappen->Check, Qt::Checked);
    EXPECT_TRUE(f.BuchenNoetig());
    f.btnSpeichernClick();
    const auto gespeichert = GespeichertePreise(flock);
    ASSERT_EQ(gespeichert.keys(), (QList<int>{3, 4}));
    EXPECT_DOUBLE_EQ(gespeichert[4].second, 8.9);
    EXPECT_EQ(TestMeldungen::Texte().last(), QStringLiteral("Daten erfolgreich gebucht."));
}

// The check is removed through the model, as a user click would. Saving reports that not all
// records can be deleted, and after the refill the price in use is checked again and still stored.
TEST_F(WerkstattTest, PriceWindowKeepsAPriceInUseCheckedAfterTheRefill) {
    const TIntTrio flock = Verfahren(QStringLiteral("Beflockung"));
    Preis(flock, 1, Dienstartikel(900101, QStringLiteral("Rückennummer")), 4.5);
    Verwendung(flock, 1);
    TBePrConfigFrm f;
    f.cbVerfahren->setCurrentIndex(0);
    TVRRow* r = f.ZeileVon(QStringLiteral("Rückennummer"));
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(f.vtListe->Model().setData(f.vtListe->IndexOfRow(r, 0), int(Qt::Unchecked), Qt::CheckStateRole));
    f.btnSpeichernClick();
    EXPECT_EQ(TestMeldungen::Texte(),
              QStringList{"Es können nicht alle Sätze gelöscht werden, da diese noch in Verwendung sind."});
    EXPECT_EQ(f.ZeileVon(QStringLiteral("Rückennummer"))->Check, Qt::Checked);
    EXPECT_EQ(GespeichertePreise(flock).size(), 1);
}

// Choosing "Neuanlage" right after a record leaves name and short name empty instead of keeping
// the record's values.
TEST_F(WerkstattTest, ChoosingTheNewRowAfterARecordDoesNotCopyTheRecord) {
    Position("Rücken", "RUE");
    TBePoConfigFrm f;
    f.vtListe->SelectRow(Zeile(*f.vtListe, TBePoConfigFrm::CSpName, QStringLiteral("Rücken")));
    f.vtListe->SelectRow(Zeile(*f.vtListe, TBePoConfigFrm::CSpName, QStringLiteral("Neuanlage")));
    EXPECT_TRUE(f.edtName->text().isEmpty());
    EXPECT_TRUE(f.edtKurz->text().isEmpty());
}
