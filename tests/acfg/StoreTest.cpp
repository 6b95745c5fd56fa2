/*
 * Tests how TZEV_Glob_ACfg_Controller stores configuration objects as texts per type and computer
 * number. The cases cover defaults when nothing is stored, per-computer rows, one row 0 for the
 * system type, postings that write all or nothing, the own number bound to the row, broken texts
 * reported with their computer, copying from one computer to others, and grouping computers that
 * share a text. In the installation set up here, computers 1, 2, 3, 4 and 99 exist, 4 has no Kasse
 * or terminal configuration, and 50 is unknown.
 */
#include "ACfgTestKlassen.h"
#include "testkit/TestMeldungen.h"
#include "host/TRVRTab.h"

namespace {
using C = TZEV_Glob_ACfg_Controller;

class ACfgStoreTest : public ACfgTest {
protected:
    // The Kasse, terminal and system types share TTestFrame; only their data classes differ.
    void SetUp() override {
        ACfgTest::SetUp();
        Installation();
        RegistriereKasse();
        TZEV_ACfg_Registry::RegisterACfgClass(CTypTerminal, ACfgFrameClass<TTestFrame>(),
                                              ACfgDataClass<TTestTerminalKonfig>());
        TZEV_ACfg_Registry::RegisterACfgClass(CTypSystem, ACfgFrameClass<TTestFrame>(),
                                              ACfgDataClass<TTestSystemKonfig>());
    }
    static std::unique_ptr<TTestTerminalKonfig> Terminal(const QString& adresse, int rnr) {
        auto t = std::make_unique<TTestTerminalKonfig>(CTypTerminal);
        t->Adresse = adresse;
        // The number set here is replaced by each row's computer when the object is stored.
        t->EigeneRNr_Set(rnr);
        return t;
    }
};
}  // namespace

TEST_F(ACfgStoreTest, NothingStoredGivesTheDefaults) {
    const auto k = Lade<TTestKassenKonfig>(CTypKasse, 2);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Text, "Standard");
    EXPECT_EQ(k->ACfgTyp(), CTypKasse);
    // A default terminal object takes the requested computer as its own number.
    EXPECT_EQ(Lade<TTestTerminalKonfig>(CTypTerminal, 3)->EigeneRNr(), 3);
    EXPECT_TRUE(Gespeichert(CTypKasse, 2).isEmpty());  // loading writes nothing
}

TEST_F(ACfgStoreTest, PerComputerObjectsAreKeptApart) {
    ASSERT_TRUE(C::SetKonfigForACfgType(*Kasse("zwei"), {2}));
    // A repeated computer in the list is accepted.
    ASSERT_TRUE(C::SetKonfigForACfgType(*Kasse("eins und drei"), {1, 3, 3}));
    EXPECT_EQ(Lade<TTestKassenKonfig>(CTypKasse, 1)->Text, "eins und drei");
    EXPECT_EQ(Lade<TTestKassenKonfig>(CTypKasse, 2)->Text, "zwei");
    EXPECT_EQ(Lade<TTestKassenKonfig>(CTypKasse, 3)->Text, "eins und drei");
    ASSERT_TRUE(C::SetKonfigForACfgType(*Kasse("neu"), {2}));  // an update of the row
    EXPECT_EQ(Lade<TTestKassenKonfig>(CTypKasse, 2)->Text, "neu");
    // Per-computer types leave row 0 empty.
    EXPECT_TRUE(Gespeichert(CTypKasse, 0).isEmpty());

    // No object for a computer of another type or one the register lacks.
    std::unique_ptr<TZEV_ACfgData_Base> k;
    // Computer 4 lacks the Kasse configuration and 50 is missing from the register; k stays empty
    // on each refusal.
    EXPECT_FALSE(C::GetKonfigForACfgType(CTypKasse, 4, k));
    EXPECT_FALSE(C::GetKonfigForACfgType(CTypKasse, 50, k));
    EXPECT_FALSE(C::GetKonfigForACfgType(CTypKasse + 1, 2, k));  // no data class
    EXPECT_FALSE(k);
}

TEST_F(ACfgStoreTest, AScopeOneObjectIsOneRowForEveryComputer) {
    auto s = std::make_unique<TTestSystemKonfig>(CTypSystem);
    s->Text = "für alle";
    // The system type is stored in row 0 and loaded for any computer number, even 50. A computer
    // list given later is ignored, so row 3 stays empty.
    ASSERT_TRUE(C::SetKonfigForACfgType(*s, {}));
    EXPECT_FALSE(Gespeichert(CTypSystem, 0).isEmpty());
    for (const int rnr : {0, 1, 2, 4, 50}) EXPECT_EQ(Lade<TTestSystemKonfig>(CTypSystem, rnr)->Text, "für alle") << rnr;
    s->Text = "über Rechner 3";
    ASSERT_TRUE(C::SetKonfigForACfgType(*s, {3, 2}));
    EXPECT_TRUE(Gespeichert(CTypSystem, 3).isEmpty());
    EXPECT_EQ(Lade<TTestSystemKonfig>(CTypSystem, 1)->Text, "über Rechner 3");
}

TEST_F(ACfgStoreTest, AStoreThatCannotWriteEveryComputerWritesNone) {
    TestMeldungen::Erwarte("gibt es für den Rechner 4 nicht");
    EXPECT_FALSE(C::SetKonfigForACfgType(*Kasse("x"), {2, 4}));
    TestMeldungen::Erwarte("kein Rechner angegeben");
    EXPECT_FALSE(C::SetKonfigForACfgType(*Kasse("x"), {}));
    TestMeldungen::Erwarte("hat die Klasse TTestKassenKonfig, erwartet wird TTestTerminalKonfig");
    // The object's class must match the one registered for its type.
    EXPECT_FALSE(C::SetKonfigForACfgType(TTestKassenKonfig(CTypTerminal), {2}));
    // A failure in the middle of the posting rolls back what was written before.
    TestMeldungen::Erwarte("Rechner 99 ist nicht erreichbar");
    // SetKonfigs posts several objects with their computer lists together. 99 fails last, and the
    // Kasse row 3 written before it is gone too.
    EXPECT_FALSE(C::SetKonfigs({{Kasse("x").get(), {3}}, {Terminal("10.0.0.1", 0).get(), {2, 99}}}));
    EXPECT_TRUE(Gespeichert(CTypKasse, 2).isEmpty());
    EXPECT_TRUE(Gespeichert(CTypKasse, 3).isEmpty());
    EXPECT_TRUE(Gespeichert(CTypTerminal, 2).isEmpty());
}

TEST_F(ACfgStoreTest, TheOwnComputerNumberFollowsTheRow) {
    // Own number 7 becomes 2 and 3 in the two rows.
    ASSERT_TRUE(C::SetKonfigForACfgType(*Terminal("192.168.1.20", 7), {2, 3}));
    EXPECT_EQ(Gespeichert(CTypTerminal, 2), "ACFG|TTestTerminalKonfig|1|2\nAdresse=192.168.1.20");
    EXPECT_EQ(Gespeichert(CTypTerminal, 3), "ACFG|TTestTerminalKonfig|1|3\nAdresse=192.168.1.20");
    // A row whose text names another computer still belongs to its row's computer.
    SpeichereRoh(CTypTerminal, 1, "ACFG|TTestTerminalKonfig|1|8\nAdresse=a");
    // Loading takes the row's computer, not the 8 in the header.
    EXPECT_EQ(Lade<TTestTerminalKonfig>(CTypTerminal, 1)->EigeneRNr(), 1);
}

TEST_F(ACfgStoreTest, ABrokenStoredObjectIsReportedNotHalfLoaded) {
    SpeichereRoh(CTypKasse, 2, "ACFG|TTestKassenKonfig|2\nText=ok\nAnzahl=viele");
    SpeichereRoh(CTypKasse, 3, "ACFG|TTestKassenKonfig|9");
    std::unique_ptr<TZEV_ACfgData_Base> k;
    QString grund;
    // LadeKonfig tells three cases apart: a broken text, with a reason naming the configuration
    // and the computer; defaults for an existing computer without a row; and a computer that lacks
    // the type.
    EXPECT_EQ(C::LadeKonfig(CTypKasse, 2, k, grund), C::TLadeStatus::Fehlerhaft);
    EXPECT_FALSE(k);
    EXPECT_EQ(grund, "Die gespeicherte Konfiguration acfgVerkKassenlade des Rechners 2 ist fehlerhaft:\n"
                     "Der Wert „viele“ von Anzahl ist keine ganze Zahl.");
    EXPECT_EQ(C::LadeKonfig(CTypKasse, 3, k, grund), C::TLadeStatus::Fehlerhaft);
    EXPECT_TRUE(grund.contains("neueren Programmversion"));
    EXPECT_EQ(C::LadeKonfig(CTypKasse, 1, k, grund), C::TLadeStatus::Standard);
    EXPECT_EQ(C::LadeKonfig(CTypKasse, 4, k, grund), C::TLadeStatus::NichtVorhanden);

    TestMeldungen::Erwarte("des Rechners 2 ist fehlerhaft");
    // The form without a status shows the reason as a message.
    EXPECT_FALSE(C::GetKonfigForACfgType(CTypKasse, 2, k));
    EXPECT_FALSE(k);
}

TEST_F(ACfgStoreTest, CopyFollowsTheComputerTypesAndRebindsTheOwnNumber) {
    ASSERT_TRUE(C::SetKonfigForACfgType(*Kasse("von 2"), {2}));
    ASSERT_TRUE(C::SetKonfigForACfgType(*Terminal("10.0.0.2", 2), {2}));
    ASSERT_TRUE(C::SetKonfigForACfgType(*Kasse("alt 3"), {3}));
    TTestSystemKonfig s(CTypSystem);
    ASSERT_TRUE(C::SetKonfigForACfgType(s, {}));
    const QString systemVorher = Gespeichert(CTypSystem, 0);

    TZEV_ACfgKopieBericht bericht;
    // Copies from source 2 to targets 1, 3, 4, 50 and 2. Kasse and terminal reach 1 and 3, with
    // the terminal text rebound to each. Computer 4 without the Kasse type, the source itself, the
    // system type with its single row and type 1 are skipped, and the repeated Kasse type is
    // copied once.
    ASSERT_TRUE(C::CopyKonfigForACfGTypes({CTypKasse, CTypTerminal, CTypSystem, 1, CTypKasse}, {1, 3, 4, 50, 2}, 2, &bericht));
    EXPECT_EQ(Lade<TTestKassenKonfig>(CTypKasse, 1)->Text, "von 2");
    EXPECT_EQ(Lade<TTestKassenKonfig>(CTypKasse, 3)->Text, "von 2");
    EXPECT_EQ(Gespeichert(CTypTerminal, 3), "ACFG|TTestTerminalKonfig|1|3\nAdresse=10.0.0.2");
    EXPECT_EQ(Gespeichert(CTypTerminal, 1), "ACFG|TTestTerminalKonfig|1|1\nAdresse=10.0.0.2");
    EXPECT_TRUE(Gespeichert(CTypKasse, 4).isEmpty());  // a workstation is not in the set
    EXPECT_TRUE(Gespeichert(CTypKasse, 50).isEmpty());
    EXPECT_EQ(Gespeichert(CTypSystem, 0), systemVorher);
    using Paar = std::pair<TZEV_ACfgType_Erw, int>;
    // Kopiert lists the pairs by type, then by computer.
    EXPECT_EQ(bericht.Kopiert, (QList<Paar>{{CTypKasse, 1}, {CTypKasse, 3}, {CTypTerminal, 1}, {CTypTerminal, 3}}));
    EXPECT_TRUE(bericht.Uebersprungen.contains(Paar{CTypKasse, 4}));
    EXPECT_TRUE(bericht.Uebersprungen.contains(Paar{CTypKasse, 2}));  // the source itself
    EXPECT_TRUE(bericht.Uebersprungen.contains(Paar{CTypSystem, 1}));
    EXPECT_TRUE(bericht.Uebersprungen.contains(Paar{1, 3}));

    // A source without the configuration (a workstation) copies nothing.
    ASSERT_TRUE(C::CopyKonfigForACfGTypes({CTypKasse}, {3}, 4, &bericht));
    EXPECT_TRUE(bericht.Kopiert.isEmpty());
    EXPECT_EQ(Lade<TTestKassenKonfig>(CTypKasse, 3)->Text, "von 2");
}

TEST_F(ACfgStoreTest, AFailedCopyCopiesNothingAndSaysSo) {
    ASSERT_TRUE(C::SetKonfigForACfgType(*Kasse("von 2"), {2}));
    ASSERT_TRUE(C::SetKonfigForACfgType(*Terminal("10.0.0.2", 2), {2}));
    TZEV_ACfgKopieBericht bericht;
    TestMeldungen::Erwarte("Rechner 99 ist nicht erreichbar");
    // Kasse row 3 was written before 99 failed; the posting is rolled back and the report stays
    // empty.
    EXPECT_FALSE(C::CopyKonfigForACfGTypes({CTypKasse, CTypTerminal}, {3, 99}, 2, &bericht));
    EXPECT_TRUE(bericht.Kopiert.isEmpty());
    EXPECT_TRUE(Gespeichert(CTypKasse, 3).isEmpty());  // written before the failure, rolled back
    EXPECT_TRUE(Gespeichert(CTypTerminal, 3).isEmpty());

    SpeichereRoh(CTypKasse, 1, "ACFG|TTestKassenKonfig|2\nSchalter=vielleicht");
    TestMeldungen::Erwarte("des Rechners 1 ist fehlerhaft");
    // The broken Kasse text of source 1 stops the copy, so the terminal type listed first is not
    // copied either.
    EXPECT_FALSE(C::CopyKonfigForACfGTypes({CTypTerminal, CTypKasse}, {3}, 1));
    EXPECT_TRUE(Gespeichert(CTypTerminal, 3).isEmpty());
}

TEST_F(ACfgStoreTest, ManyComputersAtOnceShareOneObjectPerStoredText) {
    ASSERT_TRUE(C::SetKonfigForACfgType(*Terminal("10.0.0.1", 0), {2, 3}));
    // The same value in another text (a key no longer read): read on its own.
    SpeichereRoh(CTypTerminal, 99, "ACFG|TTestTerminalKonfig|1|99\nAdresse=10.0.0.1\nAlt=x");
    const TRVRTab rechner;
    std::vector<TZEV_ACfg_RechnerGruppe> gruppen;
    int fehlerRnr = -1;
    // Groups the computers by stored text, one object per group; fehlerRnr is 0 on success.
    ASSERT_TRUE(C::GetKonfigGruppenForACfgType(CTypTerminal, rechner, gruppen, fehlerRnr));
    EXPECT_EQ(fehlerRnr, 0);
    // Computer 1 has nothing stored and forms its own group, 2 and 3 share a text, and 99 differs
    // by a key no longer read.
    ASSERT_EQ(gruppen.size(), 3u);  // the workstation has no terminal
    EXPECT_EQ(gruppen[0].Rnrs, QList<int>({1}));
    EXPECT_EQ(static_cast<TTestTerminalKonfig&>(*gruppen[0].Konfig).Adresse, "0.0.0.0");  // nothing stored
    EXPECT_EQ(gruppen[1].Rnrs, QList<int>({2, 3}));
    EXPECT_EQ(static_cast<TTestTerminalKonfig&>(*gruppen[1].Konfig).Adresse, "10.0.0.1");
    // Each group's object carries the own number of its first computer.
    EXPECT_EQ(gruppen[1].Konfig->EigeneRNr(), 2);  // the object of its first computer
    EXPECT_EQ(gruppen[2].Rnrs, QList<int>({99}));
    EXPECT_EQ(gruppen[2].Konfig->EigeneRNr(), 99);
    EXPECT_EQ(static_cast<TTestTerminalKonfig&>(*gruppen[2].Konfig).Adresse, "10.0.0.1");
    // Texts that differ in the own number only, or lack it, are one text.
    SpeichereRoh(CTypTerminal, 1, "ACFG|TTestTerminalKonfig|1\nAdresse=10.0.0.1");
    // Computer 1's text is now equal but lacks the own number, so 1, 2 and 3 form one group and 99
    // stays alone.
    ASSERT_TRUE(C::GetKonfigGruppenForACfgType(CTypTerminal, rechner, gruppen, fehlerRnr));
    ASSERT_EQ(gruppen.size(), 2u);
    EXPECT_EQ(gruppen[0].Rnrs, QList<int>({1, 2, 3}));
    EXPECT_EQ(gruppen[0].Konfig->EigeneRNr(), 1);

    // One object for the whole installation: one group of every computer.
    ASSERT_TRUE(C::GetKonfigGruppenForACfgType(CTypSystem, rechner, gruppen, fehlerRnr));
    ASSERT_EQ(gruppen.size(), 1u);
    // The system type has one group of every computer, the workstation included.
    EXPECT_EQ(gruppen[0].Rnrs, QList<int>({1, 2, 3, 4, 99}));
    ASSERT_TRUE(C::GetKonfigGruppenForACfgType(CTypKasse + 1, rechner, gruppen, fehlerRnr));  // no data class
    // A type without a data class gives no groups and still succeeds.
    EXPECT_TRUE(gruppen.empty());
}

TEST_F(ACfgStoreTest, ABrokenTextAmongManyComputersIsReportedWithItsComputer) {
    // Equal but for an own number that is no number AusText takes: broken, not shared.
    ASSERT_TRUE(C::SetKonfigForACfgType(*Terminal("10.0.0.1", 0), {2}));
    // AusText refuses the own number 03, so computer 3's text is broken although its values match
    // computer 2's.
    SpeichereRoh(CTypTerminal, 3, "ACFG|TTestTerminalKonfig|1|03\nAdresse=10.0.0.1");
    const TRVRTab rechner;
    std::vector<TZEV_ACfg_RechnerGruppe> gruppen;
    int fehlerRnr = 0;
    TestMeldungen::Erwarte("des Rechners 3 ist fehlerhaft");
    EXPECT_FALSE(C::GetKonfigGruppenForACfgType(CTypTerminal, rechner, gruppen, fehlerRnr));
    // fehlerRnr names the broken computer, and no groups are returned.
    EXPECT_EQ(fehlerRnr, 3);
    EXPECT_TRUE(gruppen.empty());
    // Shared texts are read once, and still the first broken computer is named.
    SpeichereRoh(CTypKasse, 2, "ACFG|TTestKassenKonfig|2\nAnzahl=viele");
    SpeichereRoh(CTypKasse, 3, "ACFG|TTestKassenKonfig|2\nAnzahl=viele");
    TestMeldungen::Erwarte("des Rechners 2 ist fehlerhaft");
    // Computers 2 and 3 share the broken text, and 2, the first of them, is reported.
    EXPECT_FALSE(C::GetKonfigGruppenForACfgType(CTypKasse, rechner, gruppen, fehlerRnr));
    EXPECT_EQ(fehlerRnr, 2);
}
