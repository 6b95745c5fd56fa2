/*
 * Tests the colour table configurator through the posting protocol, its single form and its
 * overview window. The fixture creates the configurator through its registered class, calls Init
 * in SetUp and Done in TearDown, and keeps a typed pointer to it. Neu posts through
 * TAllgTabProtokoll, so the host's checks run before the configurator's own; Zeilen walks the
 * stored rows with GetFirst and GetNext. Some tests write records directly, and one subclass posts
 * twice to check that a half-done posting is rolled back.
 */
#include "host/QLNBuchung.h"
#include "host/records/Tfarbfile.h"
#include "host/ui/TAllgTabProtokoll.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TfrmAllgTab.h"
#include "host/ui/TfrmAllgTabEinzel.h"
#include "tables/TXKFarbConfigurator.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestFenster.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class Farben : public ::testing::Test {
protected:
    void SetUp() override {
        TestDatenbank::Oeffne();
        conf = XKClass<TXKFarbConfigurator>().Create();
        conf->Init();
        // farb does not own the configurator; conf does, and it is released only after Done.
        farb = static_cast<TXKFarbConfigurator*>(conf.get());
    }
    void TearDown() override {
        conf->Done();
        conf.reset();
    }
    bool Neu(const QString& nr, const QString& bez) {
        return TAllgTabProtokoll::Ausfuehren(*farb, wrdonInsert, {}, {nr, bez});
    }
    QList<QStringList> Zeilen() {
        QList<QStringList> out;
        QStringList l;
        // One list is reused for every row; each row is appended as read.
        for (bool ok = farb->GetFirst(l); ok; ok = farb->GetNext(l)) out << l;
        return out;
    }
    TXKConfiguratorPtr conf;
    TXKFarbConfigurator* farb = nullptr;
};
}  // namespace

TEST_F(Farben, NumberIsTheKeyAsTypedAndNeedsDesignation) {
    EXPECT_TRUE(Neu("0000", "Schwarz"));  // value 0 is not below 0
    EXPECT_TRUE(Neu("0012", "Mint alt"));
    EXPECT_TRUE(Neu("12", "Mint"));  // another key than "0012"
    TestMeldungen::Erwarte("existiert bereits");
    EXPECT_FALSE(Neu("12", "Minze"));
    TestMeldungen::Erwarte("Beschreibung für die Farbe");
    // BuchenTesten runs only the configurator's checks, so a designation made of blanks counts as
    // missing.
    EXPECT_FALSE(farb->BuchenTesten(wrdonInsert, {}, {"13", "   "}));
    TestMeldungen::Erwarte("Nummer für die Farbe");
    // The configurator refuses "x1" with its own text, while through Neu the host refuses "1a"
    // earlier with "nicht erlaubt".
    EXPECT_FALSE(farb->BuchenTesten(wrdonInsert, {}, {"x1", "Rot"}));
    // Rows come ordered by the number as text: "0000", "0012", "12".
    EXPECT_EQ(Zeilen(), (QList<QStringList>{{"0000", "Schwarz"}, {"0012", "Mint alt"}, {"12", "Mint"}}));
    EXPECT_EQ(farb->SetCount(), 3);
}

TEST_F(Farben, ChangeKeepsTheNumberAndDeleteIsNotTestedForUse) {
    ASSERT_TRUE(Neu("12", "Mint"));
    // The number is the key, so it is locked when editing and open only for a new row.
    EXPECT_FALSE(farb->SwitchControlEnabled_4_Mode_Edit(farb->FFieldIndNummer));
    EXPECT_TRUE(farb->SwitchControlEnabled_4_Mode_Edit(farb->FFieldIndFarbe));
    EXPECT_TRUE(farb->SwitchControlEnabled_4_Mode_New(farb->FFieldIndNummer));
    EXPECT_TRUE(TAllgTabProtokoll::Ausfuehren(*farb, wrdonUpdate, {"12", "Mint"}, {"12", "Minze"}));
    EXPECT_EQ(Zeilen(), (QList<QStringList>{{"12", "Minze"}}));
    // A change whose old record vanished writes nothing and says so.
    TestMeldungen::Erwarte("Der Datensatz der Tabelle Farben wurde inzwischen von einem anderen Arbeitsplatz gelöscht.");
    EXPECT_FALSE(TAllgTabProtokoll::Ausfuehren(*farb, wrdonUpdate, {"99", "x"}, {"99", "y"}));
    EXPECT_EQ(Zeilen().size(), 1);
    // A delete passes the same row as old and new.
    EXPECT_TRUE(TAllgTabProtokoll::Ausfuehren(*farb, wrdonDelete, {"12", "Minze"}, {"12", "Minze"}));
    EXPECT_TRUE(Zeilen().isEmpty());
}

TEST_F(Farben, HostChecksRefuseBeforeTheConfiguratorAndKeepStoredValues) {
    TestMeldungen::Erwarte("höchstens 20 Zeichen");
    // 21 characters are one more than the 20 allowed.
    EXPECT_FALSE(Neu("1", QString(21, 'a')));
    TestMeldungen::Erwarte("nicht erlaubt");
    EXPECT_FALSE(Neu("1a", "Rot"));
    // An empty number reaches the configurator, whose own text says what is missing.
    TestMeldungen::Erwarte("Nummer für die Farbe");
    EXPECT_FALSE(Neu("", "Rot"));
    EXPECT_TRUE(Zeilen().isEmpty());
}

TEST_F(Farben, AStoredNumberTheFormWouldRefuseIsStillDeletedByItsKey) {
    Tfarbfile f;
    f.OpenNew(-1);
    // These numbers would be refused by the form, and one of them is empty.
    for (const char* nr : {"A1", "", "-1"}) {
        f.ClearBuffer();
        f.Nummer.SetWert(QString::fromLatin1(nr));
        f.Bezeichnung.SetWert(QStringLiteral("übernommen"));
        f.Write(wrdonInsert);
    }
    ASSERT_EQ(Zeilen().size(), 3);
    for (const QStringList& z : Zeilen())
        EXPECT_TRUE(TAllgTabProtokoll::Ausfuehren(*farb, wrdonDelete, z, z)) << z.join('|').toStdString();
    EXPECT_TRUE(Zeilen().isEmpty());
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
}

namespace {
// A table configurator whose Buchen writes two records, the second failing.
class HalbeBuchung : public TXKFarbConfigurator {
public:
    // The second posting uses the same key as the first and fails, so the protocol must undo the
    // first; afterwards only colour 1 remains.
    void Buchen(const QString& code, const QStringList& alt, const QStringList& neu) override {
        TXKFarbConfigurator::Buchen(code, alt, neu);
        TXKFarbConfigurator::Buchen(code, alt, neu);  // the same key again: fails
    }
};
}  // namespace

TEST_F(Farben, APostingThatFailsHalfWayLeavesTheDatabaseUnchanged) {
    ASSERT_TRUE(Neu("1", "Rot"));
    TXKConfiguratorPtr halb = XKClass<HalbeBuchung>().Create();
    halb->Init();
    auto& h = static_cast<HalbeBuchung&>(*halb);
    // reported as a sentence naming table and key, no success
    TestMeldungen::Erwarte("In der Tabelle farb gibt es bereits einen Datensatz mit diesem Schlüssel (nummer).");
    EXPECT_FALSE(TAllgTabProtokoll::Ausfuehren(h, wrdonInsert, {}, {"2", "Grün"}));
    halb->Done();
    EXPECT_EQ(Zeilen(), (QList<QStringList>{{"1", "Rot"}}));
}

TEST_F(Farben, OverviewWithTheKeyboard) {
    ASSERT_TRUE(Neu("1", "Rot"));
    // Types the number only where the field exists and is enabled (it is disabled when editing),
    // replaces the designation, posts with F5, and returns the form's result.
    const auto tippe = [](TQLNForm& f, const QString& nummer, const QString& bez) {
        EXPECT_TRUE(TestFenster::Aktiviere(f));
        if (auto* e = TestFenster::Kind<QLineEdit>(f, "edtNUMMER"); e && e->isEnabled()) {
            e->setFocus();
            QTest::keyClicks(e, nummer);
        }
        auto* b = TestFenster::Kind<QLineEdit>(f, "edtBEZEICHNUNG");
        b->selectAll();
        QTest::keyClicks(b, bez);
        QTest::keyClick(b, Qt::Key_F5);
        return f.result();
    };
    // overview: Ins (new 12 Mint), F2 (change to Minze), Ins (duplicate 12: refused, Esc), Del (Yes)
    TestModal::Dann([&](TQLNForm& f) {
        auto& ueb = static_cast<TfrmAllgTab&>(f);
        EXPECT_TRUE(TestFenster::Aktiviere(ueb));
        // The title is the table name followed by the group.
        EXPECT_EQ(ueb.windowTitle(), "Farben - Testgruppe");
        QTest::keyClick(ueb.Liste(), Qt::Key_Insert);
        EXPECT_EQ(ueb.Liste()->Rows().Count(), 2);
        EXPECT_EQ(ueb.AktuelleZeile(), (QStringList{"12", "Mint"}));
        TestFenster::Aktiviere(ueb);  // back from the single form
        QTest::keyClick(ueb.Liste(), Qt::Key_F2);
        EXPECT_EQ(ueb.AktuelleZeile(), (QStringList{"12", "Minze"}));
        TestFenster::Aktiviere(ueb);
        QTest::keyClick(ueb.Liste(), Qt::Key_Insert);
        EXPECT_EQ(ueb.Liste()->Rows().Count(), 2);
        TestFenster::Aktiviere(ueb);
        TestMeldungen::Erwarte("„12 Minze“ wirklich löschen", mrJa);
        QTest::keyClick(ueb.Liste(), Qt::Key_Delete);
        EXPECT_EQ(ueb.Liste()->Rows().Count(), 1);
        QTest::keyClick(&ueb, Qt::Key_Escape);
        return QDialog::Rejected;
    }, "TfrmAllgTab");
    TestModal::Dann([&](TQLNForm& f) { return tippe(f, "12", "Mint"); }, "TfrmAllgTabEinzel");
    TestModal::Dann([&](TQLNForm& f) {
        EXPECT_FALSE(TestFenster::Kind<QLineEdit>(f, "edtNUMMER")->isEnabled());
        return tippe(f, "", "Minze");
    }, "TfrmAllgTabEinzel");
    TestModal::Dann([&](TQLNForm& f) {
        TestMeldungen::Erwarte("existiert bereits");
        // The duplicate is refused, so the form stays open until Escape.
        tippe(f, "12", "Noch einmal");
        EXPECT_EQ(f.result(), 0);  // refused: the form stays open with the input
        EXPECT_EQ(TestFenster::Kind<QLineEdit>(f, "edtBEZEICHNUNG")->text(), "Noch einmal");
        QTest::keyClick(&f, Qt::Key_Escape);
        return f.result();
    }, "TfrmAllgTabEinzel");
    // Opening the overview drives the queued handlers; after the delete only colour 1 is left.
    farb->Execute("FARBEN");
    EXPECT_EQ(Zeilen(), (QList<QStringList>{{"1", "Rot"}}));
}
