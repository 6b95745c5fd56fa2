/*
 * Exercises the attribute definitions of TZEV_MerkmalMani and the 17-digit text form of TIntTrio
 * ids. Pruefe checks a definition and returns the refusal text. Buchen stores a definition and
 * returns its id, Lese reads it back and Loeschen removes it. Object values go through
 * WertSchreiben and WertLesen. Counts such as one listed attribute assume the store holds only
 * what the test posted. Deletion is blocked while an object holds a value or a client mapping
 * record points at the attribute.
 */
#include "StammTestHilfe.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/records/Tbmhmfile.h"
#include "host/records/Tmmfile.h"

using namespace TZEV_MerkmalMani;

TEST(IntTrioText, SeventeenDigitsBothWaysAndNothingElse) {
    // The three parts are padded to 5, 3 and 9 digits: {1, 0, 42} gives "00001" + "000" +
    // "000000042". An empty trio gives an empty string.
    EXPECT_EQ(TIntTrioText::AlsText({1, 0, 42}), "00001000000000042");
    EXPECT_EQ(TIntTrioText::AlsText({99999, 999, 999999999}), "99999999999999999");
    EXPECT_EQ(TIntTrioText::AlsText({}), "");
    // A part too wide for its field (100000 needs six digits) or a negative part throws rather
    // than being cut down.
    EXPECT_THROW(TIntTrioText::AlsText({100000, 0, 1}), Exception);
    EXPECT_THROW(TIntTrioText::AlsText({1, -1, 1}), Exception);
    TIntTrio t;
    // AusText accepts exactly 17 digits and splits them 5/3/9, so "12345678123456789" reads back
    // as {12345, 678, 123456789}.
    ASSERT_TRUE(TIntTrioText::AusText("12345678123456789", t));
    EXPECT_EQ(t, (TIntTrio{12345, 678, 123456789}));
    // Each of these makes AusText return false: too short, too long, a trailing letter or a
    // leading space.
    for (const char* falsch : {"", "1234567812345678", "123456781234567890", "1234567812345678x", " 1234567812345678"})
        EXPECT_FALSE(TIntTrioText::AusText(falsch, t)) << falsch;
}

// Each posting yields a distinct id whose first part is the computer's registration id. Each
// posting is ended before the next one is opened.
TEST_F(StammTest, IdsFromPostingsAreUniqueAndCarryTheComputer) {
    QLNBuchung a(1, "a");
    const TIntTrio eins = TIntTrioText::AusBuchung(a);
    a.Ende("a");
    QLNBuchung b(1, "b");
    const TIntTrio zwei = TIntTrioText::AusBuchung(b);
    b.Ende("b");
    EXPECT_NE(eins, zwei);
    EXPECT_EQ(eins.A, TQLNProgramm::GetRId());
}

TEST_F(StammTest, DefinitionRulesNameKindAndValueSet) {
    // Pruefe returns an empty string when the definition is acceptable. It refuses blank names,
    // names over 40 characters and the unknown kind 7.
    EXPECT_TRUE(Pruefe(Merkmal("  ", mdaText)).contains("Bitte geben Sie eine Bezeichnung"));
    EXPECT_TRUE(Pruefe(Merkmal(QString(41, 'x'), mdaText)).contains("höchstens 40"));
    EXPECT_TRUE(Pruefe(Merkmal("Farbe", 7)).contains("Datenart"));
    // Yes/no and integer attributes take no value set, while a value list needs at least one
    // non-blank short name.
    EXPECT_TRUE(Pruefe(Merkmal("Online", mdaJaNein, {"J"})).contains("kann keinen Wertevorrat"));
    EXPECT_TRUE(Pruefe(Merkmal("Online", mdaGanzzahl, {"1"})).contains("kann keinen Wertevorrat"));
    EXPECT_TRUE(Pruefe(Merkmal("Obermaterial", mdaWerteliste)).contains("mindestens einen Wert"));
    EXPECT_TRUE(Pruefe(Merkmal("Obermaterial", mdaWerteliste, {"LED", " "})).contains("Kurzbezeichnung ein"));
    // Duplicates are found after trimming and ignoring case. The message quotes the later entry
    // without its trailing space.
    EXPECT_TRUE(Pruefe(Merkmal("Obermaterial", mdaWerteliste, {"LED", "led "})).contains("„led“ steht mehrfach"));
    // Short names are limited to 20 characters, so 21 is refused.
    EXPECT_TRUE(Pruefe(Merkmal("Obermaterial", mdaWerteliste, {QString(21, 'K')})).contains("mehr als 20"));
    EXPECT_EQ(Pruefe(Merkmal("Obermaterial", mdaWerteliste, {"LED", "TEX"})), "");
    EXPECT_EQ(Pruefe(Merkmal("Pflege", mdaText, {"30", "40"})), "");  // proposals for a free text
}

TEST_F(StammTest, NamesAreUniquePerTypeIgnoringCase) {
    // Names are unique only within one attribute type. A name differing only in case and a
    // trailing space clashes among article attributes but not among goods-group attributes.
    const TIntTrio id = Buchen(Merkmal("Obermaterial", mdaText));
    EXPECT_TRUE(Pruefe(Merkmal("OBERMATERIAL ", mdaText)).contains("existiert bereits"));
    EXPECT_EQ(Pruefe(Merkmal("Obermaterial", mdaText, {}, CQLN_MerkmalTyp_Warengruppe)), "");
    // the attribute itself keeps its name on a change
    TZEV_Merkmal m = *Lese(id);
    m.Name = "obermaterial";
    EXPECT_EQ(Pruefe(m), "");
    // a refused definition is thrown as a sentence for the user and stores nothing
    try {
        Buchen(Merkmal("obermaterial", mdaText));
        ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.IstBenutzerFehler());
    }
    // There is still one article attribute, so the refused posting wrote nothing.
    EXPECT_EQ(Liste(CQLN_MerkmalTyp_Artikel).size(), 1);
}

TEST_F(StammTest, StoredDefinitionsRoundTripWithTheirValueSetInOrder) {
    const TIntTrio id = Buchen(Merkmal("Obermaterial", mdaWerteliste, {"TEX", "LED", "SYN"}));
    ASSERT_FALSE(id.IsEmpty());
    TZEV_Merkmal m = *Lese(id);
    EXPECT_EQ(m.Name, "Obermaterial");
    EXPECT_EQ(m.Kurzbezeichnungen(), (QStringList{"TEX", "LED", "SYN"}));
    // The test expects the long text of each value to be its short name followed by " lang".
    EXPECT_EQ(m.Wertevorrat[1].Bezeichnung, "LED lang");
    // a change replaces the value set, shortened and reordered
    m.Wertevorrat = {{"SYN", "Synthetik"}, {"LED", "Leder"}};
    // Posting an already stored definition returns its existing id rather than a new one.
    EXPECT_EQ(Buchen(m), id);
    EXPECT_EQ(Lese(id)->Wertevorrat, m.Wertevorrat);
    // an attribute deleted meanwhile is not brought back by a change
    Loeschen(id);
    EXPECT_FALSE(Lese(id));
    // Buchen throws for the deleted id and Lese still finds nothing, so the change did not insert
    // a fresh record.
    EXPECT_THROW(Buchen(m), Exception);
    EXPECT_FALSE(Lese(id));
}

TEST_F(StammTest, ValuesOfObjectsFollowKindAndValueSet) {
    const TIntTrio liste = Buchen(Merkmal("Obermaterial", mdaWerteliste, {"TEX", "LED"}));
    const TIntTrio online = Buchen(Merkmal("Online-Shop", mdaJaNein));
    const TIntTrio datum = Buchen(Merkmal("Erstverkauf", mdaDatum));
    // Values are keyed by attribute id and object key, where "4711" stands for an object.
    WertSchreiben(liste, "4711", "LED");
    WertSchreiben(online, "4711", "J");
    WertSchreiben(datum, "4711", "01.03.2027");
    EXPECT_EQ(WertLesen(liste, "4711"), "LED");
    // Three values are refused: a short name outside the value set, a lowercase "ja" for a yes/no
    // attribute and an impossible date (31 February). The refused object gets no value.
    EXPECT_THROW(WertSchreiben(liste, "4712", "WOL"), Exception);
    EXPECT_THROW(WertSchreiben(online, "4712", "ja"), Exception);
    EXPECT_THROW(WertSchreiben(datum, "4712", "31.02.2027"), Exception);
    EXPECT_EQ(WertLesen(liste, "4712"), "");
    WertSchreiben(online, "4711", "");  // empty removes
    EXPECT_EQ(WertLesen(online, "4711"), "");
    const auto m = Lese(liste);
    // WertPruefen checks a value against a definition without storing it, and an empty value
    // passes.
    EXPECT_TRUE(WertPruefen(*m, "XXX").contains("nicht im Wertevorrat"));
    EXPECT_EQ(WertPruefen(*m, ""), "");
}

TEST_F(StammTest, AValueInUseCannotLeaveTheValueSetNorTheAttributeBeDeleted) {
    const TIntTrio id = Buchen(Merkmal("Obermaterial", mdaWerteliste, {"TEX", "LED"}));
    WertSchreiben(id, "4711", "LED");
    TZEV_Merkmal m = *Lese(id);
    m.Wertevorrat.removeAt(1);
    // Dropping LED, which object 4711 uses, is refused with the object key in the message.
    EXPECT_TRUE(Pruefe(m).contains("„4711“"));
    m = *Lese(id);
    // Switching to integer is refused too, since the stored value LED is not a whole number.
    m.Datenart = mdaGanzzahl;
    m.Wertevorrat.clear();
    EXPECT_TRUE(Pruefe(m).contains("ganze Zahl"));
    EXPECT_TRUE(LoeschenPruefen(id).contains("„4711“ hat einen Wert"));
    EXPECT_THROW(Loeschen(id), Exception);
    EXPECT_TRUE(Lese(id));
    // Clearing the value ends the last use by an object, so only the mapping check below remains.
    WertSchreiben(id, "4711", "");
    // nor while a client's attribute designation is mapped to it
    Tbmmmfile map;
    map.OpenNew(-1);
    map.ClearBuffer();
    map.Mandant.SetWert({1, 1});
    map.MerkmalBez.SetWert("Material");
    map.MmId.SetWert(id);
    // A client mapping record (client {1,1}, designation "Material") pointing at the attribute
    // blocks deletion by itself.
    map.Write(wrdonInsert);
    EXPECT_TRUE(LoeschenPruefen(id).contains("zugeordnet"));
    ASSERT_TRUE(map.Get_first());
    map.Write(wrdonDelete);
    map.Close();
    Loeschen(id);
    EXPECT_FALSE(Lese(id));
    Tmmwvfile wv;
    wv.OpenNew(-1);
    EXPECT_EQ(wv.GetCount(), 0);  // the value set went with it
}

TEST_F(StammTest, TheHelperServesNamesAndValueSetsOfOneType) {
    // These are posted in this order, so their ids ascend. One goods-group attribute is added to
    // check the type filter.
    const TIntTrio liste = Buchen(Merkmal("Obermaterial", mdaWerteliste, {"TEX"}));
    const TIntTrio online = Buchen(Merkmal("online-Shop", mdaJaNein));
    const TIntTrio text = Buchen(Merkmal("Pflegehinweis", mdaText));
    const TIntTrio vorschlag = Buchen(Merkmal("Absatz", mdaTextMitVorschlag, {"FLACH", "HOCH"}));
    Buchen(Merkmal("Sortiment", mdaText, {}, CQLN_MerkmalTyp_Warengruppe));
    TZEV_ArtikelMerkmal_Helper mm;
    QStringList namen;
    for (const TZEV_Merkmal& m : mm.MerkmalListe()) namen << m.Name;
    // The default helper lists only article attributes, sorted by name without regard to case, so
    // "online-Shop" falls between "Obermaterial" and "Pflegehinweis".
    EXPECT_EQ(namen, (QStringList{"Absatz", "Obermaterial", "online-Shop", "Pflegehinweis"}));
    EXPECT_EQ(mm.GetMerkmalName_4_ID(text), "Pflegehinweis");
    // An empty or unknown id yields an empty name.
    EXPECT_EQ(mm.GetMerkmalName_4_ID({}), "");
    EXPECT_EQ(mm.GetMerkmalName_4_ID({9, 9, 9}), "");
    // Besides value lists, yes/no and text-with-proposals attributes count as having a value set,
    // while plain text does not. The keys come in posting order.
    EXPECT_EQ(mm.MerkmaleMitWV_Get().keys(), (QList<TIntTrio>{liste, online, vorschlag}));
    EXPECT_TRUE(mm.MerkmaleMitWV_Get().value(online).IstBoolean());
    EXPECT_EQ(mm.MerkmaleMitWV_Get().value(vorschlag).Kurzbezeichnungen(), (QStringList{"FLACH", "HOCH"}));
    EXPECT_EQ(TZEV_ArtikelMerkmal_Helper(CQLN_MerkmalTyp_Warengruppe).MerkmalListe().size(), 1);
}
