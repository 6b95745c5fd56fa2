/*
 * Tests for the group-forming table configurators, each of which lists the Tgbfile records of its
 * own kinds. SetUp opens the test database, and Gb writes records into it directly. The tests then
 * drive a configurator through Offen, whose rows are string lists indexed by the configurator's
 * FFieldInd fields. Refusals are announced with Erwarte before the call, and their category and
 * number are read back from TestMeldungen::Gezeigt. Two tests drive the real overview and
 * single-record windows through TestModal, whose handlers answer the opened forms in the order
 * they were queued.
 */
#include "GruppenTestHilfe.h"
#include "host/TParameter.h"
#include "host/records/TGepzFile.h"
#include "host/records/Tfbdefile.h"
#include "host/records/Tgbfile.h"
#include "host/records/Tguvfile.h"
#include "host/records/Tlartfile.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TfrmAllgTab.h"
#include "host/ui/TfrmAllgTabEinzel.h"
#include "tables/TXKGrupBildConfigurator.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestModal.h"

namespace {
class Gruppenbildung : public ::testing::Test {
protected:
    void SetUp() override { TestDatenbank::Oeffne(); }
    // Inserts one group-forming record. kind is the one-character Kennung and nummer the group
    // number; aenderbar defaults to "J", so entries are changeable unless a test passes "N".
    static void Gb(QChar kind, const char* rechtsf, int nummer, const char* bez, const char* aenderbar = "J") {
        Tgbfile gb;
        gb.OpenNew(-1);
        gb.ClearBuffer();
        gb.Kennung.SetWert(QString(kind));
        gb.Rechtsf.SetWert(QString::fromLatin1(rechtsf));
        gb.GbTyp.SetWert(nummer);
        gb.Bezeichnung.SetWert(QString::fromUtf8(bez));
        gb.Aenderbar.SetWert(QString::fromLatin1(aenderbar));
        gb.Write(wrdonInsert);
    }
    // Maps a kind constant to the character stored in Kennung.
    static QChar K(int kind) { return CQLN_GB_Kennung2Char(kind); }
};
}  // namespace

TEST_F(Gruppenbildung, ANewCostCentreGetsTheNumberAboveAllThreeLegalCapacities) {
    // Cost centres with legal capacity J, N and blank share one numbering. The highest is 7, so a
    // new one is offered 8; the 40 of another kind does not count.
    Gb(K(gbkKostenstelle), "J", 4, "Lager");
    Gb(K(gbkKostenstelle), "N", 7, "Werbung");
    Gb(K(gbkKostenstelle), " ", 2, "Verkauf");
    Gb(K(gbkKonfession), " ", 40, "andere Art");  // other kinds do not count
    Offen<TXKKostenstellenConfigurator> c;
    const QStringList neu = c.NeueZeile();
    // A new row starts changeable and with a blank legal capacity.
    EXPECT_EQ(neu.value(c->FFieldIndKennung), "Kostenstelle");
    EXPECT_EQ(neu.value(c->FFieldIndGrupBildTyp), "8");
    EXPECT_EQ(neu.value(c->FFieldIndAenderbar), "J");
    EXPECT_EQ(neu.value(c->FFieldIndRechtsfaehig), " ");
    QStringList zeile = neu;
    zeile[c->FFieldIndBezeichnung] = "Onlineshop";
    zeile[c->FFieldIndStatus] = "EXP1";
    zeile[c->FFieldIndFiller] = "10";
    EXPECT_TRUE(c.Neu(zeile));
    // After 8 has been inserted, the next offer is 9.
    EXPECT_EQ(c.NeueZeile().value(c->FFieldIndGrupBildTyp), "9");
    // only cost centres are listed, the count is the file's
    EXPECT_EQ(c.Zeilen().size(), 4);
    // Four cost centres plus the record of the other kind give 5.
    EXPECT_EQ(c->SetCount(), 5);
    // Inserting the same row again is refused as already existing, with message 1022 in category
    // TRIVELTA.
    TestMeldungen::Erwarte("existiert bereits");
    EXPECT_FALSE(c.Neu(zeile));
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Kategorie, "TRIVELTA");
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1022);
}

TEST_F(Gruppenbildung, SalaryDataOfferTheLastKindAndNoNumber) {
    Gb(K(gbkKonfession), " ", 1, "römisch-katholisch");
    Gb(K(gbkStellung), " ", 1, "Angestellte");
    Gb(K(gbkBruttolohnart), " ", 1000, "Gehalt");  // not salary data
    Offen<TXKGehaltConfigurator> c;
    const QStringList neu = c.NeueZeile();
    // There is no number to offer, so the new row starts with the Beitragsgruppe kind and an empty
    // number.
    EXPECT_EQ(neu.value(c->FFieldIndKennung), CQLN_GB_Kennung2Bez(gbkBeitragsgruppe));
    EXPECT_EQ(neu.value(c->FFieldIndGrupBildTyp), "");
    QStringList werte;
    // The kind column offers 15 choices, the first of which is Konfession.
    c->FillWertevorrat(c->FFieldIndKennung, werte);
    EXPECT_EQ(werte.size(), 15);
    EXPECT_EQ(werte.first(), "Konfession");
    // Only the two salary records are listed; the Bruttolohnart record belongs to another
    // configurator.
    EXPECT_EQ(c.Zeilen().size(), 2);
    QStringList zeile = neu;
    zeile[c->FFieldIndKennung] = "Konfession";
    zeile[c->FFieldIndGrupBildTyp] = "2";
    zeile[c->FFieldIndBezeichnung] = "evangelisch";
    EXPECT_TRUE(c.Neu(zeile));
    // Zeile finds a row by the value in one column.
    EXPECT_EQ(c.Zeile(c->FFieldIndBezeichnung, "evangelisch").value(c->FFieldIndKennung), "Konfession");
    TestMeldungen::Erwarte("Bezeichnung ein");
    // A blank designation is refused.
    zeile[c->FFieldIndBezeichnung] = " ";
    EXPECT_FALSE(c.Neu(zeile));
    TestMeldungen::Erwarte("Kennung aus");
    zeile[c->FFieldIndKennung] = "Brutto-Lohnart";  // a kind of another list
    zeile[c->FFieldIndBezeichnung] = "x";
    // BuchenTesten refuses an insert whose kind belongs to another list, even though a designation
    // is set.
    EXPECT_FALSE(c->BuchenTesten(wrdonInsert, {}, zeile));
}

TEST_F(Gruppenbildung, EntriesThatAreNotChangeableAreNeitherChangedNorDeleted) {
    Gb(K(gbkPersonengruppe), " ", 101, "sozialversicherungspflichtig", "N");
    Offen<TXKGehaltConfigurator> c;
    const QStringList alt = c.Zeile(c->FFieldIndGrupBildTyp, "101");
    QStringList neu = alt;
    neu[c->FFieldIndBezeichnung] = "anders";
    TestMeldungen::Erwarte("nicht änderbar");
    // A record with Aenderbar "N" can be neither changed nor deleted; the refused deletion reports
    // message 1025.
    EXPECT_FALSE(c.Aendern(alt, neu));
    TestMeldungen::Erwarte("nicht änderbar");
    EXPECT_FALSE(c.Loeschen(alt));
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1025);
    // In edit mode the kind and the number stay locked, while the designation is editable.
    EXPECT_FALSE(c->SwitchControlEnabled_4_Mode_Edit(c->FFieldIndKennung));
    EXPECT_FALSE(c->SwitchControlEnabled_4_Mode_Edit(c->FFieldIndGrupBildTyp));
    EXPECT_TRUE(c->SwitchControlEnabled_4_Mode_Edit(c->FFieldIndBezeichnung));
}

TEST_F(Gruppenbildung, AnEntryThatIsNotChangeableOpensWithEveryFieldLocked) {
    Gb(K(gbkPersonengruppe), " ", 101, "sozialversicherungspflichtig", "N");
    Gb(K(gbkPersonengruppe), " ", 102, "Auszubildende");
    Offen<TXKGehaltConfigurator> c;
    QList<bool> frei;  // per opened form: whether any field can be edited
    // The overview selects each row in turn and opens it with Aendern; each single-record window
    // is answered by the next queued handler.
    TestModal::Dann([&](TQLNForm& f) -> int {
        auto& ueb = static_cast<TfrmAllgTab&>(f);
        for (int i = 0; i < ueb.Liste()->Rows().Count(); ++i) {
            ueb.Liste()->SelectRow(&ueb.Liste()->Rows().Row(i));
            ueb.Aendern();
        }
        return QDialog::Rejected;
    }, "TfrmAllgTab");
    for (int n = 0; n < 2; ++n)
        TestModal::Dann([&](TQLNForm& f) -> int {
            auto& einzel = static_cast<TfrmAllgTabEinzel&>(f);
            bool irgendeins = false;
            for (int i = 0; i < einzel.Werte().size(); ++i)
                if (QWidget* w = einzel.Editor(i); w && w->isEnabled()) irgendeins = true;
            frei << irgendeins;
            return QDialog::Rejected;
        }, "TfrmAllgTabEinzel");
    c->Execute("DIVGEHALTSDATEN");
    // Row 101 with Aenderbar "N" opens fully locked; row 102 has an editable field.
    EXPECT_EQ(frei, (QList<bool>{false, true}));
}

TEST_F(Gruppenbildung, UsedEntriesAreNotDeleted) {
    Gb(K(gbkBruttolohnart), " ", 1000, "Gehalt");
    Gb(K(gbkBruttolohnart), " ", 1100, "Urlaubsgeld");
    Gb(K(gbkKonfession), " ", 1, "römisch-katholisch");
    Gb(K(gbkKonfession), " ", 2, "evangelisch");
    Gb(K(gbkKostenstelle), " ", 1, "Verwaltung");
    Gb(K(gbkKostenstelle), " ", 2, "Verkauf");
    Gb(K(gbkKostenstelle), " ", 3, "Lager");
    // The usages written here: wage type 1000 in a Tlartfile record, denomination 2 in a TGepzFile
    // record, cost centre 2 as Kst2 of a Tfbdefile record, and cost centre 1 as Kst1 of a
    // profit-and-loss line.
    Tlartfile lart;
    lart.OpenNew(-1);
    lart.ClearBuffer();
    lart.PersNr.SetWert(1);
    lart.LohnartNr.SetWert(1000);
    lart.Write(wrdonInsert);
    TGepzFile gepz;
    gepz.OpenNew(-1);
    gepz.ClearBuffer();
    gepz.PersNr.SetWert(1);
    gepz.Konfess.SetWert(2);
    gepz.Write(wrdonInsert);
    Tfbdefile fbde;
    fbde.OpenNew(-1);
    fbde.ClearBuffer();
    fbde.Nummer.SetWert(1);
    fbde.Kst2.SetWert(2);
    fbde.Write(wrdonInsert);
    Tguvfile guv;
    guv.OpenNew(-1);
    guv.ClearBuffer();
    guv.Zeile.SetWert(10);
    guv.Kst1.SetWert(1);
    guv.Write(wrdonInsert);

    {
        Offen<TXKBruttolohnConfigurator> c;
        TestMeldungen::Erwarte("noch verwendet");
        // Deleting a wage type that is in use is refused with message 1026; the unused 1100 is
        // deleted.
        EXPECT_FALSE(c.Loeschen(c.Zeile(c->FFieldIndGrupBildTyp, "1000")));
        EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1026);
        EXPECT_TRUE(c.Loeschen(c.Zeile(c->FFieldIndGrupBildTyp, "1100")));
    }
    {
        Offen<TXKGehaltConfigurator> c;
        TestMeldungen::Erwarte("noch verwendet");
        // Denomination 2 is in use, 1 is not.
        EXPECT_FALSE(c.Loeschen(c.Zeile(c->FFieldIndBezeichnung, "evangelisch")));
        EXPECT_TRUE(c.Loeschen(c.Zeile(c->FFieldIndBezeichnung, "römisch-katholisch")));
    }
    {
        Offen<TXKKostenstellenConfigurator> c;
        TestMeldungen::Erwarte("noch verwendet");
        EXPECT_FALSE(c.Loeschen(c.Zeile(c->FFieldIndGrupBildTyp, "2")));  // second cost centre of a definition
        TestMeldungen::Erwarte("noch verwendet");
        EXPECT_FALSE(c.Loeschen(c.Zeile(c->FFieldIndGrupBildTyp, "1")));  // a profit-and-loss line
        EXPECT_TRUE(c.Loeschen(c.Zeile(c->FFieldIndGrupBildTyp, "3")));
        // Only the unused cost centre 3 was deleted, leaving 1 and 2.
        EXPECT_EQ(c.Zeilen().size(), 2);
    }
}

TEST_F(Gruppenbildung, AllThirteenFieldsAreWrittenAndReadBack) {
    Offen<TXKNettolohnConfigurator> c;
    QStringList neu = c.NeueZeile();
    // In an empty file, the first net wage type is offered number 1.
    EXPECT_EQ(neu.value(c->FFieldIndGrupBildTyp), "1");
    neu[c->FFieldIndBezeichnung] = "Vorschuss";
    neu[c->FFieldIndLohnarttyp] = "A=Abzug";
    neu[c->FFieldIndWirtsjahr] = "J";
    neu[c->FFieldIndSollzeit] = "38,5";
    ASSERT_TRUE(c.Neu(neu));
    const QStringList zeile = c.Zeilen().value(0);
    // The row has thirteen columns. Sollzeit comes back with two decimals and a comma, and the
    // type column shows the code together with its text.
    EXPECT_EQ(zeile, (QStringList{"Netto-Lohnart", " ", "1", "Vorschuss", "J", "", "A=Abzug", "J", "N", " ", "38,50", "N", ""}));
    Tgbfile gb;
    gb.OpenNew(-1);
    gb.ClearBuffer();
    ASSERT_TRUE(gb.Get_first());
    // The file stores only the code before the equals sign, and Sollzeit as a number.
    EXPECT_EQ(gb.Kennung.GetWert(), "N");
    EXPECT_EQ(gb.LohnartTyp.GetWert(), "A");
    EXPECT_DOUBLE_EQ(gb.Sollzeit.GetWert(), 38.5);
    // change in place from the old key
    QStringList geaendert = zeile;
    geaendert[c->FFieldIndLohnarttyp] = "S=Sachbezug";
    // The changed row is written under the key of the old row.
    EXPECT_TRUE(c.Aendern(zeile, geaendert));
    EXPECT_EQ(c.Zeilen().value(0).value(c->FFieldIndLohnarttyp), "S=Sachbezug");
}

TEST_F(Gruppenbildung, PayrollListsAreListedOnlyWithPayrollInTheSystem) {
    const auto& klasse = XKClass<TXKBruttolohnConfigurator>();
    EXPECT_FALSE(klasse.Active("BRUTTOLOHNARTEN"));  // never set: no
    // Setting the parameter GEABEVAL to true lists the gross wage types.
    TParameter::SetBooleanValueByName(QStringLiteral("GEABEVAL"), true);
    EXPECT_TRUE(klasse.Active("BRUTTOLOHNARTEN"));
    EXPECT_TRUE(XKClass<TXKGehaltConfigurator>().Active("DIVGEHALTSDATEN"));
    EXPECT_TRUE(XKClass<TXKKostenstellenConfigurator>().Active("KOSTENSTELLEN"));  // computer type 1
    // Groups gives the group a list belongs to: empty for organisation units, FIBU for net wage
    // types.
    EXPECT_EQ(XKClass<TXKOrgeTypConfigurator>().Groups("ORGANISATIONSEINHEITEN"), "");
    EXPECT_EQ(XKClass<TXKNettolohnConfigurator>().Groups("NETTOLOHNARTEN"), "FIBU");
}
