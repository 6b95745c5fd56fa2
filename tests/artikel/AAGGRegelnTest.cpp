// Rules for alternative size runs: the manager (key, one posting per change,
// what deleting an assignment takes along), the editor's checks, the
// overview's rows and the "aagb" entry.

#include "app/TXKConfListe.h"
#include "app/TZEV_HiddenMainForm_Trivelta.h"
#include "articles/TZEV_AAGGRegeln.h"
#include "articles/TZEV_XKAAGGBedingung_BedingungEdtFrm.h"
#include "articles/TZEV_XKAAGGBedingung_RegelEdtFrm.h"
#include "articles/TZEV_XKAAGG_Helper.h"
#include "articles/TfrmXKaaggbedingung.h"
#include "host/Exception.h"
#include "host/TIntPair2String.h"
#include "host/TIntTrioText.h"
#include "host/managers/TZEV_GGTab.h"
#include "host/managers/TZEV_TalternGGmani.h"
#include "host/records/TAAGBFile.h"
#include "host/records/TAAGTFile.h"
#include "host/records/Tgpfile.h"
#include "host/records/Tggtyfile.h"
#include "host/ui/TQLNACLiefNrNamenEdit.h"
#include "host/ui/TVRList.h"
#include "host/ui/TVTQLNVRList.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestFenster.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"
#include "testkit/TestUmgebung.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace TZEV_AAGGRegeln;

namespace {
// Inserts one usage type (code plus display text) so rules can name it; the manager refuses a rule
// whose type is missing, as the "XXXX" case in the refusal test shows.
void Typ(const char* code, const char* text) {
    Tggtyfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.Typ.SetWert(code);
    f.Bezeichnung.SetWert(text);
    f.Write(wrdonInsert);
}

// Posts a size run with one slot per number, e.g. Lauf("D01", {36, 37, 38}) fills slots 0 to 2
// with K36/LANG36/36, K37/LANG37/37 and K38/LANG38/38; those slots later become the editor's
// column headers such as "036\nK36\nLANG36".
void Lauf(const QString& name, const QList<int>& kassen) {
    TZEV_Intv100_Sortiment_ZEV_GG gg;
    gg.Init();
    gg.Name = name;
    for (int i = 0; i < kassen.size(); ++i)
        gg.Slots[size_t(i)] = {QStringLiteral("K%1").arg(kassen[i]), QStringLiteral("LANG%1").arg(kassen[i]), kassen[i]};
    GGTab_Glob().Buchen_ZEV_GG(gg, "Lauf " + name, true);
}

// Builds a valid rule with texts "S" and "M" at positions 0 and 1; Intervall_Ermitteln then
// derives Min 0 and Max 1 from the filled positions, which the round-trip test reads back, and any
// type other than "SHOP" gets the text "Etikettendruck".
TZEV_AAGGDaten Regel(const QString& typ, const QString& gg, QList<TZEV_AAGBDaten> bed = {}) {
    TZEV_AAGGDaten r;
    r.GGTyp = typ;
    r.GGTypText = typ == "SHOP" ? "Online-Shop" : "Etikettendruck";
    r.GG = gg;
    r.Texte.Texte[0] = "S";
    r.Texte.Texte[1] = "M";
    r.Texte.Intervall_Ermitteln();
    r.Bedingungen = bed;
    return r;
}

// Conditions reused across tests: partner ids go in the "a/b" text form of a TIntPair, and the
// supplier uses -2 and the largest int to test the text form at its extremes.
const TZEV_AAGBDaten CHerst{CAAGBHersteller, "1/7", {}};
const TZEV_AAGBDaten CLief{CAAGBLieferant, "-2/2147483647", {}};
// The feature condition stores its id as the text form that TIntTrioText parses, and a value
// pattern in the third field.
const TZEV_AAGBDaten CMerk{CAAGBMerkmal, "00001000000000042", "BLAU*"};

// Counts the rows of a freshly opened record file; the rvalue parameter lets a temporary be passed
// directly, e.g. Zeilen(TAAGBFile()).
int Zeilen(TZEV_DBFile&& f) {
    f.Open(254, -1);
    return int(f.GetCount());
}

// Each fixture test starts on a fresh test database with the two types and two runs: D01 with
// three slots and H01 with two.
class AAGGRegeln : public ::testing::Test {
protected:
    void SetUp() override {
        TestDatenbank::Oeffne();
        Typ("ETIK", "Etikettendruck");
        Typ("SHOP", "Online-Shop");
        Lauf("D01", {36, 37, 38});
        Lauf("H01", {5, 6});
    }
    // Manager under test; every fixture test posts, reads and deletes rules through it.
    TZEV_TalternGGmani m;
};

// Formats a converter call as "<type:value>" so the overview test can see which condition type and
// stored value each cell was built from, e.g. the manufacturer child shows "<2:1/7>".
QString W2T(int typ, const QString& w) { return QStringLiteral("<%1:%2>").arg(typ).arg(w); }
}  // namespace

TEST_F(AAGGRegeln, RuleRoundTripsWithConditionsTextsAndIdTextFormsAndWithoutConditionsGetsTypeOne) {
    // The two text forms of the ids come back unchanged, extreme values included.
    for (const TIntPair p : {TIntPair{1, 7}, TIntPair{-2, 2147483647}})
        EXPECT_EQ(String2TIntPair(TIntPair2String(p)), p);
    // Three parts are no pair, so parsing yields a null pair instead of a partial one.
    EXPECT_TRUE(String2TIntPair("1/2/3").IsNull());
    TIntTrio t;
    ASSERT_TRUE(TIntTrioText::AusText(CMerk.Wert, t));
    EXPECT_EQ(TIntTrioText::AlsText(t), CMerk.Wert);

    // The return value is the rule's running number; four conditions, including a repeated feature
    // condition, are accepted.
    EXPECT_EQ(m.AAGGDatenBuchen(Regel("SHOP", "D01", {CHerst, CLief, CMerk, CMerk})), 1);
    EXPECT_EQ(m.AAGGDatenBuchen(Regel("SHOP", "D01")), 2);  // same key start: next running number
    const TZEV_AAGGDatenList l = m.AAGG_Mit_Bedingungen_Get();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].Bedingungen, (QList<TZEV_AAGBDaten>{CHerst, CLief, CMerk, CMerk}));
    EXPECT_EQ(l[0].Texte.Min, 0);
    EXPECT_EQ(l[0].Texte.Max, 1);
    EXPECT_EQ(l[0].Texte.Texte[1], "M");
    EXPECT_EQ(l[0].GGTypText, "Online-Shop");
    // A rule posted with no conditions reads back with exactly one "none" condition instead of an
    // empty list.
    EXPECT_EQ(l[1].Bedingungen, (QList<TZEV_AAGBDaten>{{CAAGBKeine, {}, {}}}));
    EXPECT_EQ(CZEV_AAGBDaten_Typ_2_String(CAAGBKeine), "Keine Einschränkung");
}

TEST_F(AAGGRegeln, ManagerRefusesBadRulesAndWritesNothing) {
    // Each case must be refused with exactly this message; the order covers type, run, duplicate
    // partner kinds, malformed ids and an over-long value (36 characters against a limit of 35).
    const QList<std::pair<TZEV_AAGGDaten, QString>> faelle{
        {Regel("XXXX", "D01"), "Der Verwendungszweck \"XXXX\" ist nicht vorhanden."},
        {Regel("SHOP", "Z99"), "Der Größengang \"Z99\" ist nicht vorhanden."},
        {Regel("SHOP", "D01", {CHerst, CHerst}), "Eine Regel kann nur einen Hersteller haben."},
        {Regel("SHOP", "D01", {CLief, CLief}), "Eine Regel kann nur einen Lieferanten haben."},
        {Regel("SHOP", "D01", {{CAAGBHersteller, "7", {}}}), "Die Bedingung \"Hersteller\" nennt keinen gültigen Geschäftspartner."},
        {Regel("SHOP", "D01", {{CAAGBMerkmal, "1/0/42", "X"}}), "Die Bedingung \"Artikelmerkmal\" nennt kein gültiges Merkmal."},
        {Regel("SHOP", "D01", {{CAAGBMerkmal, CMerk.Wert, QString(36, 'X')}}),
         "Der Wert \"" + QString(36, 'X') + "\" ist länger als 35 Zeichen."},
    };
    for (const auto& [r, text] : faelle) {
        try {
            m.AAGGDatenBuchen(r);
            // Reached only when no exception was thrown, so a wrongly accepted rule fails with its
            // expected message.
            ADD_FAILURE() << text.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), text);
        }
    }
    TZEV_AAGGDaten ohneText = Regel("SHOP", "D01");
    ohneText.Texte.Clear();
    // The check returns the message as text rather than throwing, here for a rule whose texts are
    // all cleared.
    EXPECT_EQ(m.AAGGDatenPruefen(ohneText), "Bitte tragen Sie eine Zuweisung für den Größengang ein!");
    // None of the refused cases left a rule behind.
    EXPECT_TRUE(m.AAGG_Mit_Bedingungen_Get().isEmpty());
}

TEST_F(AAGGRegeln, EqualRulesAreDeletedByKeyAndAChangeIsOnePosting) {
    m.AAGGDatenBuchen(Regel("SHOP", "D01", {CHerst}));
    m.AAGGDatenBuchen(Regel("SHOP", "D01", {CHerst}));  // an equal rule under its own number
    TZEV_AAGGDatenList l = m.AAGG_Mit_Bedingungen_Get();
    ASSERT_EQ(l.size(), 2);
    // Both rules have identical content, so deleting the second proves deletion goes by key and
    // running number: number 1 survives.
    EXPECT_TRUE(m.AAGGDatenLoeschen(l[1]));
    l = m.AAGG_Mit_Bedingungen_Get();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].Lnr, 1);
    // The survivor has one condition and two texts, so the counts show the deleted rule left
    // neither condition nor text rows.
    EXPECT_EQ(Zeilen(TAAGBFile()), 1);
    EXPECT_EQ(Zeilen(TAAGTFile()), 2);

    // A refused new rule leaves the old one as it was.
    TZEV_AAGGDaten falsch = l[0];
    falsch.Bedingungen = {CLief, CLief};
    // A change whose new rule fails the checks throws, and the comparison below shows the old rule
    // untouched.
    EXPECT_THROW(m.AAGGDatenAendern(l[0], falsch), Exception);
    EXPECT_EQ(m.AAGG_Mit_Bedingungen_Get(), l);
    // A change may move the rule to another type and size run.
    TZEV_AAGGDaten neu = Regel("ETIK", "H01", {CMerk});
    // The moved rule starts a new key, ETIK/H01, so it gets running number 1 there.
    EXPECT_EQ(m.AAGGDatenAendern(l[0], neu), 1);
    l = m.AAGG_Mit_Bedingungen_Get();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].GG, "H01");
    EXPECT_EQ(l[0].Bedingungen, QList<TZEV_AAGBDaten>{CMerk});
    // The old rule gone meanwhile (another workstation): refused, nothing posted.
    TZEV_AAGGDaten weg = l[0];
    // No rule with number 9 exists, so the change has no old rule to replace.
    weg.Lnr = 9;
    EXPECT_THROW(m.AAGGDatenAendern(weg, Regel("SHOP", "D01")), Exception);
    EXPECT_EQ(m.AAGG_Mit_Bedingungen_Get(), l);
}

// Posts the D01-to-H01 assignment, then three rules: SHOP/D01 with its own texts, ETIK/D01 using
// H01, and ETIK/H01 using D01.
TEST_F(AAGGRegeln, DeletingAnAssignmentTakesRulesUsingItsMainRunButKeepsRulesWithTexts) {
    TZEV_Intv100_Sortiment_GGZ z;
    z.Zuord[0] = 0;
    z.MinMax_Bestimmen();
    GGTab_Glob().Buchen_GGZ("D01", "H01", true, z);
    m.AAGGDatenBuchen(Regel("SHOP", "D01", {CHerst}));  // own texts
    TZEV_AAGGDaten verwendet = Regel("ETIK", "D01", {CLief, CMerk});
    verwendet.GGVerwenden = "H01";
    m.AAGGDatenBuchen(verwendet);
    TZEV_AAGGDaten andere = verwendet;
    andere.GG = "H01";
    andere.GGVerwenden = "D01";  // the other direction is another assignment
    m.AAGGDatenBuchen(andere);

    // Deleting the assignment removes only ETIK/D01, leaving SHOP/D01 (1 condition, 2 texts) and
    // ETIK/H01 (2 conditions, 2 texts): 3 condition rows and 4 text rows.
    GGTab_Glob().Loeschen_GGZ("D01", "H01", true);
    const TZEV_AAGGDatenList l = m.AAGG_Mit_Bedingungen_Get();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].GGTyp, "ETIK");
    EXPECT_EQ(l[0].GG, "H01");
    EXPECT_EQ(l[1].GGTyp, "SHOP");
    // no conditions or texts of the deleted rule are left behind
    EXPECT_EQ(Zeilen(TAAGBFile()), 3);
    EXPECT_EQ(Zeilen(TAAGTFile()), 4);
}

// Pruefen returns the first failing check in a fixed order: type, assignment choice, run,
// duplicate manufacturer, duplicate supplier, then at least one non-blank text; an empty string
// means the mask passes.
TEST(AAGGRegelEditor, ChecksInTheirOrderWithTheirTexts) {
    TRegelMaske m;
    EXPECT_EQ(Pruefen(m), "Bitte wählen Sie einen Typ für Ihren Größengang aus aus!");
    m.TypCode = "SHOP";
    EXPECT_EQ(Pruefen(m), "Bitte wählen Sie aus, wie der Größengang zugewiesen werden soll!");
    m.ZuweisungGewaehlt = true;
    EXPECT_EQ(Pruefen(m), "Bitte wählen Sie einen Größengang aus!");
    m.GG = "D01";
    const TBedingungsZeile h{"Hersteller", "", "[1] A", CAAGBHersteller, "1/7"};
    const TBedingungsZeile l{"Lieferant", "", "[2] B", CAAGBLieferant, "1/8"};
    const TBedingungsZeile mm{"Artikelmerkmal", "Farbe", "ROT", CAAGBMerkmal, CMerk.Wert};
    // Both partner kinds are doubled here, and the manufacturer message wins because it is checked
    // first.
    m.Bedingungen = {h, h, l, l};
    EXPECT_EQ(Pruefen(m), "Sie haben mehr als einen Hersteller in Ihrer Liste. Bitte wählen Sie nur einen aus!");
    m.Bedingungen = {h, l, l};
    EXPECT_EQ(Pruefen(m), "Sie haben mehr als einen Lieferanten in Ihrer Liste. Bitte wählen Sie nur einen aus!");
    // Repeated feature conditions pass; only the missing texts fail.
    m.Bedingungen = {h, l, mm, mm};
    EXPECT_EQ(Pruefen(m), "Bitte tragen Sie eine Zuweisung für den Größengang ein!");  // no row at all
    // Texts that are empty or only spaces count as no assignment.
    m.Zuweisungen = {"", " "};
    m.Slots = {0, 1};
    EXPECT_EQ(Pruefen(m), "Bitte tragen Sie eine Zuweisung für den Größengang ein!");
    m.Zuweisungen = {"", "XL"};
    EXPECT_EQ(Pruefen(m), "");

    // RegelAus takes each row's stored id as the value; feature rows also keep their displayed
    // value ("ROT"), and with slot 0 empty the text interval starts at Min 1.
    const TZEV_AAGGDaten r = RegelAus(m);
    EXPECT_EQ(r.Bedingungen, (QList<TZEV_AAGBDaten>{{CAAGBHersteller, "1/7", {}}, {CAAGBLieferant, "1/8", {}},
                                                      {CAAGBMerkmal, CMerk.Wert, "ROT"}, {CAAGBMerkmal, CMerk.Wert, "ROT"}}));
    EXPECT_EQ(r.Texte.Min, 1);
    EXPECT_EQ(r.Texte.Texte[1], "XL");
    // Dropping the value-less row leaves no condition, so the rule falls back to the single "none"
    // condition.
    m.Bedingungen = {{"Hersteller", "", "", CAAGBHersteller, ""}};  // a row without value does not count
    EXPECT_EQ(RegelAus(m).Bedingungen, (QList<TZEV_AAGBDaten>{{CAAGBKeine, {}, {}}}));
}

TEST(AAGGUebersicht, RowsChildRowsHeadersAndTheTwoPassSort) {
    // The fields are type, type text, run to use, run, running number, texts and conditions; the
    // third field decides the "use" column.
    TZEV_AAGGDatenList regeln(4);
    regeln[0] = {"SHOP", "Online-Shop", "", "H01", 1, {}, {CHerst}};
    regeln[1] = {"ETIK", "Etikettendruck", "", "H01", 1, {}, {CHerst, CMerk}};
    regeln[2] = {"SHOP", "Online-Shop", "D01", "D01", 2, {}, {{CAAGBKeine, {}, {}}}};
    regeln[3] = {"ETIK", "Etikettendruck", "ZZZ", "D01", 1, {}, {CMerk}};
    const QMap<QString, QString> gg{{"D01", "D01 - Damen"}, {"H01", "H01 - Herren"}};
    const QMap<QString, QString> typ{{"ETIK", "Etikettendruck"}, {"SHOP", "Online-Shop"}};
    TVRList rows;
    // Sorting by type text then run gives ETIK/D01 (rules[3]), ETIK/H01 (rules[1]), SHOP/D01
    // (rules[2]) and SHOP/H01 (rules[0]).
    UebersichtFuellen(rows, regeln, gg, typ, W2T);
    ASSERT_EQ(rows.Count(), 4);
    // by type, and within a type by size run
    QStringList folge;
    for (int i = 0; i < rows.Count(); ++i) folge << rows.Row(i).Text(CSpTyp) + "/" + rows.Row(i).Text(CSpGG);
    EXPECT_EQ(folge, QStringList({"Etikettendruck/D01 - Damen", "Etikettendruck/H01 - Herren", "Online-Shop/D01 - Damen",
                                  "Online-Shop/H01 - Herren"}));
    const TVRRow& mehrere = rows.Row(1);
    // Row 1 is rules[1] with two conditions, so it shows the "several" marker and gets one child
    // row per condition.
    EXPECT_EQ(mehrere.Text(CSpBedingung), CMehrere);
    // The position cell carries the running number, and the child repeats it at 255 so a child row
    // leads back to its rule.
    EXPECT_EQ(mehrere.Cells[CSpPos].toInt(), 1);
    ASSERT_TRUE(mehrere.HasChildren());
    ASSERT_EQ(mehrere.Children->Count(), 2);
    const TVRRow& kind = mehrere.Children->Row(1);
    // Child rows leave the type column empty and show only their own condition.
    EXPECT_EQ(kind.Text(CSpTyp), "");
    EXPECT_EQ(kind.Text(CSpBedingung), "Artikelmerkmal");
    EXPECT_EQ(kind.Text(CSpMerkmal), "<4:" + CMerk.Wert + ">");
    EXPECT_EQ(kind.Text(CSpWert), "BLAU*");
    EXPECT_EQ(kind.Cells[CSpPos].toInt(), 1);
    EXPECT_EQ(mehrere.Children->Row(0).Text(CSpWert), "<2:1/7>");
    // Row 0 is rules[3], whose "ZZZ" is not in the run map, so it shows as manual; row 2 names
    // D01, which is, and gets its display text.
    EXPECT_EQ(rows.Row(0).Text(CSpVerwenden), CManuell);  // "ZZZ" is no size run here
    EXPECT_EQ(rows.Row(2).Text(CSpVerwenden), "D01 - Damen");
    EXPECT_EQ(rows.Row(2).Text(CSpBedingung), "Keine Einschränkung");

    // The header joins the slot number padded to three digits, the short text and the long text
    // with line breaks.
    EXPECT_EQ(SpaltenKopf({"S", "SMALL", 5}), "005\nS\nSMALL");
    TZEV_Intv100_Sortiment_ZEV_GG lauf;
    lauf.Init();
    lauf.Min = 0;
    lauf.Max = 2;
    // Spalten lists every slot index from Min to Max inclusive.
    EXPECT_EQ(Spalten(lauf), (QList<int>{0, 1, 2}));
}

TEST_F(AAGGRegeln, EditorAsksBeforeCancellingAndPostsARuleWithoutConditionsAsTypeOne) {
    TDataContainer daten;
    const QMap<QString, QString> gg{{"D01", "D01 - Lauf D01"}, {"H01", "H01 - Lauf H01"}};
    const QMap<QString, QString> typ{{"ETIK", "Etikettendruck"}, {"SHOP", "Online-Shop"}};
    TZEV_XKAAGGBedingung_RegelEdtFrm frm(gg, typ, daten);
    TZEV_AAGGDaten r = Regel("SHOP", "D01");
    const TZEV_AAGGDaten vorher = r;
    // Dann hands the next modal run of the named form to this lambda, and its return value becomes
    // the form's result.
    TestModal::Dann([](TQLNForm& f) {
        auto& e = static_cast<TZEV_XKAAGGBedingung_RegelEdtFrm&>(f);
        // Three columns because D01 has three slots; row 0 shows the rule's texts, "M" at position
        // 1.
        EXPECT_EQ(e.vtZuweisung->Columns().size(), 3);
        EXPECT_EQ(e.vtZuweisung->Columns()[0].Header, "036\nK36\nLANG36");
        EXPECT_EQ(e.vtZuweisung->Rows().Row(0).Text(1), "M");
        // Answering No to the close question keeps the form open, so the result stays 0.
        TestMeldungen::Erwarte("Wollen Sie das Fenster wirklich schließen?", mrNein);
        e.reject();
        EXPECT_EQ(e.result(), 0);
        // Choosing another run rebuilds the assignment row empty, since the old texts belong to
        // D01's slots.
        e.cmbGG->setCurrentIndex(e.cmbGG->findData("H01"));  // another run: an empty row
        EXPECT_EQ(e.vtZuweisung->Rows().Row(0).Text(0), "");
        TestMeldungen::Erwarte("Wollen Sie das Fenster wirklich schließen?", mrJa);
        e.reject();
        return e.result();
    }, "TZEV_XKAAGGBedingung_RegelEdtFrm");
    EXPECT_FALSE(frm.Execute(false, r));
    // A cancelled edit leaves the passed rule unchanged.
    EXPECT_EQ(r, vorher);

    TestModal::Dann([](TQLNForm& f) {
        auto& e = static_cast<TZEV_XKAAGGBedingung_RegelEdtFrm&>(f);
        EXPECT_TRUE(TestFenster::Aktiviere(e));
        // The new rule has no type yet, so posting stops at the first check.
        TestMeldungen::Erwarte("Bitte wählen Sie einen Typ für Ihren Größengang aus aus!");
        e.btnBuchen->click();
        e.cmbTyp->setCurrentIndex(e.cmbTyp->findData("ETIK"));
        e.cmbGG->setCurrentIndex(e.cmbGG->findData("H01"));
        // Entered lowercase, read back as "XL", so assignment texts are uppercased.
        e.vtZuweisung->SetzeZelle(&e.vtZuweisung->Rows().Row(0), 1, "xl");
        e.btnBuchen->click();
        QCoreApplication::processEvents();  // the close waits for the guarded handler to return
        return e.result();
    }, "TZEV_XKAAGGBedingung_RegelEdtFrm");
    TZEV_AAGGDaten neu;
    ASSERT_TRUE(frm.Execute(true, neu));
    EXPECT_EQ(neu.Texte.Texte[1], "XL");
    m.AAGGDatenBuchen(neu);
    // Having no conditions, the posted rule reads back with the single "none" condition.
    EXPECT_EQ(m.AAGG_Mit_Bedingungen_Get().value(0).Bedingungen, (QList<TZEV_AAGBDaten>{{CAAGBKeine, {}, {}}}));
}

TEST_F(AAGGRegeln, AagbOpensAloneOnComputer21AndIsNotOfferedOnATill) {
    // The catalogue is global; it is saved here and restored at the end so other tests see it
    // unchanged.
    const QList<TXKKatalogEintrag> vorher = XKRegistryEintraege();
    XKRegistryEintraege().clear();
    InitUnit_XKaaggbedingung();
    ASSERT_EQ(XKRegistryEintraege().size(), 1);
    const TXKKatalogEintrag e = XKRegistryEintraege().first();
    EXPECT_EQ(e.Caption, "Größengänge (alternative mit Regeln)");
    // Only "AAGB" maps to group "ARTV"; any other key gives an empty string.
    EXPECT_EQ(e.Klasse->Groups("AAGB"), "ARTV");
    EXPECT_EQ(e.Klasse->Groups("x"), "");

    TQLNSitzungsDaten s = TestUmgebung::StandardSitzung();
    s.RTyp = 3;  // a till
    TestUmgebung::SetzeSitzung(s);
    TXKConfListe liste;
    liste.LadeAusRegistry();
    // On a till the "aagb" entry is filtered out of the list.
    EXPECT_TRUE(liste.Filtere(false, {"aagb"}, {}).isEmpty());

    s.RId = 21;
    s.RTyp = 4;
    TestUmgebung::SetzeSitzung(s);
    m.AAGGDatenBuchen(Regel("SHOP", "D01", {CHerst, CMerk}));
    TestModal::Dann([](TQLNForm& f) {
        auto& w = static_cast<TfrmXKaaggbedingung&>(f);
        EXPECT_EQ(w.windowTitle(), "Regeln für alternative Größengänge - Testgruppe");
        EXPECT_EQ(w.QLNFormName(), "frmStdaaggbedingungenaagb");
        EXPECT_EQ(w.vtRegeln->Rows().Row(0).Text(CSpBedingung), CMehrere);
        EXPECT_FALSE(w.btnLoeschen->isEnabled());
        return 0;
    }, "TfrmXKaaggbedingung");
    // The command-line switch opens the overview alone; Anzahl confirms exactly one modal form
    // ran.
    TZEV_HiddenMainForm_Trivelta({"-CONFLIST:aagb"}).Execute();
    EXPECT_EQ(TestModal::Anzahl(), 1);
    XKRegistryEintraege() = vorher;
}

TEST_F(AAGGRegeln, ConditionEditorChecksInOrderAndStoresThePartnerId) {
    Tgpfile gp;
    gp.Open(254, -1);
    gp.ClearBuffer();
    gp.GepId.SetWert(TIntPair{1, 5});
    gp.Art.SetWert(Tgpfile::CArtLieferant);
    gp.Nummer.SetWert(4711);
    gp.Name.SetWert("Alpenläufer");
    gp.Write(wrdonInsert);
    // The helper caches partners, so it is reloaded after the insert to know "Alpenläufer".
    TZEV_XKAAGG_Helper::Instanz().Laden();

    TZEV_XKAAGGBedingung_BedingungEdtFrm frm;
    TestModal::Dann([](TQLNForm& f) {
        auto& e = static_cast<TZEV_XKAAGGBedingung_BedingungEdtFrm&>(f);
        EXPECT_TRUE(TestFenster::Aktiviere(e));
        // The details panel stays hidden until a condition type is chosen.
        EXPECT_FALSE(e.pnlDetails->isVisible());
        EXPECT_EQ(e.MaskenFehler(), "Bitte wählen Sie eine Bedingung aus!");
        // Combo indices 0, 1 and 2 select manufacturer, supplier and feature, each with its own
        // missing-input message.
        e.cmbTyp->setCurrentIndex(0);
        EXPECT_EQ(e.MaskenFehler(), "Bitte wählen Sie einen Hersteller aus!");
        e.cmbTyp->setCurrentIndex(1);
        EXPECT_EQ(e.MaskenFehler(), "Bitte wählen Sie einen Lieferanten aus!");
        e.cmbTyp->setCurrentIndex(2);
        EXPECT_EQ(e.MaskenFehler(), "Bitte wählen Sie ein Artikelmerkmal und geben Sie einen zugehörigen Wert an!");
        e.cmbTyp->setCurrentIndex(0);
        // The partial name matches one partner, whose id "1/5" is stored and displayed as "[4711]
        // Alpenläufer".
        e.edtHersteller->SetText("Alpen");  // a unique part of the name
        e.btnWeiter->click();
        QCoreApplication::processEvents();
        return e.result();
    }, "TZEV_XKAAGGBedingung_BedingungEdtFrm");
    TZEV_AAGBDaten b;
    ASSERT_TRUE(frm.Execute(true, b));
    EXPECT_EQ(b, (TZEV_AAGBDaten{CAAGBHersteller, "1/5", {}}));
    EXPECT_EQ(TZEV_XKAAGG_Helper::Instanz().Wert2Text(CAAGBHersteller, b.Wert), "[4711] Alpenläufer");
    // An id with no partner gives -1.
    EXPECT_EQ(TZEV_XKAAGG_Helper::Instanz().KuliNr_4_GepId("9/9"), -1);
}

TEST_F(AAGGRegeln, OverviewEditsTheWholeRuleFromAChildRowAndDeletesAfterTheQuestion) {
    m.AAGGDatenBuchen(Regel("SHOP", "D01", {CHerst, CMerk}));
    TfrmXKaaggbedingung w;
    ASSERT_TRUE(TestFenster::Aktiviere(w));
    TVRRow& regel = w.vtRegeln->Rows().Row(0);
    TVRRow& kind = regel.Children->Row(1);
    w.vtRegeln->expandAll();
    // With a child row selected, deleting and editing are both disabled.
    w.vtRegeln->SelectRow(&kind);
    EXPECT_FALSE(w.btnLoeschen->isEnabled());
    EXPECT_FALSE(w.btnBearbeiten->isEnabled());
    // Selecting the rule row enables deleting and shows its assignment: three columns for D01's
    // slots.
    w.vtRegeln->SelectRow(&regel);
    EXPECT_TRUE(w.btnLoeschen->isEnabled());
    EXPECT_TRUE(w.grpZuordnung->isVisible());
    EXPECT_EQ(w.vtZuordnung->Columns().size(), 3);
    EXPECT_EQ(w.vtZuordnung->Rows().Row(0).Text(1), "M");

    TestModal::Dann([](TQLNForm& f) {
        auto& e = static_cast<TZEV_XKAAGGBedingung_RegelEdtFrm&>(f);
        EXPECT_TRUE(TestFenster::Aktiviere(e));
        EXPECT_EQ(e.vtBedingungen->Rows().Count(), 2);
        e.cmbGG->setCurrentIndex(e.cmbGG->findData("H01"));
        e.vtZuweisung->SetzeZelle(&e.vtZuweisung->Rows().Row(0), 0, "s");
        e.btnBuchen->click();
        QCoreApplication::processEvents();
        return e.result();
    }, "TZEV_XKAAGGBedingung_RegelEdtFrm");
    // Editing from the child row opens the whole rule: both conditions stay, the run moves to H01
    // and "s" is stored as "S".
    w.RegelBearbeiten(&kind);
    TZEV_AAGGDatenList l = m.AAGG_Mit_Bedingungen_Get();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].GG, "H01");
    EXPECT_EQ(l[0].Bedingungen, (QList<TZEV_AAGBDaten>{CHerst, CMerk}));
    EXPECT_EQ(l[0].Texte.Texte[0], "S");
    // The window's rule list matches what the manager now returns.
    EXPECT_EQ(w.Regeln(), l);

    w.vtRegeln->SelectRow(&w.vtRegeln->Rows().Row(0));
    TestMeldungen::Erwarte("Wollen Sie diese Regel wirklich löschen?", mrNein);
    // Answering No keeps the rule; the repeat with Yes deletes it and empties the tree.
    w.btnLoeschenClick();
    EXPECT_EQ(m.AAGG_Mit_Bedingungen_Get().size(), 1);
    w.vtRegeln->SelectRow(&w.vtRegeln->Rows().Row(0));
    TestMeldungen::Erwarte("Wollen Sie diese Regel wirklich löschen?", mrJa);
    w.btnLoeschenClick();
    EXPECT_TRUE(m.AAGG_Mit_Bedingungen_Get().isEmpty());
    EXPECT_EQ(w.vtRegeln->Rows().Count(), 0);
}
