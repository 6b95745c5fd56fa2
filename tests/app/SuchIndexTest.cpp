// The centre's one search: folding, ranking, groups, and the real catalogues.

#include "app/TXKSuchIndex.h"
#include "host/acfg/TZEV_ACfg_Tyco.h"

#include <gtest/gtest.h>

namespace {
// Maps the hits, in the order Suche ranks them, to the captions of their entries, so one list
// compare checks both finding and ranking.
QStringList Captions(const TXKSuchIndex& index, const QString& text) {
    QStringList c;
    for (const TXKSuchTreffer& t : index.Suche(text)) c << index.Eintrag(t.Eintrag).Caption;
    return c;
}
}  // namespace

TEST(SuchIndex, FoldsCaseUmlautsSharpSAndAccents) {
    // Folding lower-cases, turns umlauts into their two-letter forms and ß into "ss", and drops
    // accents. For example "Größe" becomes "groesse".
    EXPECT_EQ(TXKSuchIndex::Falte("Größe"), "groesse");
    EXPECT_EQ(TXKSuchIndex::Falte("ÄRGER Über"), "aerger ueber");
    EXPECT_EQ(TXKSuchIndex::Falte("Café Crème"), "cafe creme");
    TXKSuchIndex index;
    index.Hinzufuegen({TXKSuchGruppe::Konfigurator, "GG", "Größengänge", {}});
    // Umlaut and transcribed spellings, upper or lower case, all fold to the same text, so every
    // variant finds the one entry.
    for (const char* q : {"groesse", "GRÖSSE", "größengänge", "grössengaenge"})
        EXPECT_EQ(Captions(index, q), QStringList{"Größengänge"}) << q;
    EXPECT_TRUE(Captions(index, "grosse").isEmpty());  // "ss" alone is no "ö"
}

// Expected rank for "farbe": a whole word in the caption (D), then a whole word in the text (C),
// then a word beginning (A), then inside a word (B). E does not match at all.
TEST(SuchIndex, WholeWordsBeforeBeginningsBeforeInsideAndCaptionBeforeText) {
    TXKSuchIndex index;
    index.Hinzufuegen({TXKSuchGruppe::Konfigurator, "A", "Farbenlehre", {}});         // beginning of a word
    index.Hinzufuegen({TXKSuchGruppe::Konfigurator, "B", "Lieblingsfarbe", {}});      // inside a word
    index.Hinzufuegen({TXKSuchGruppe::Konfigurator, "C", "Artikel", {"Farbe, Merkmal"}});  // whole word, not caption
    index.Hinzufuegen({TXKSuchGruppe::Konfigurator, "D", "Farbe", {}});               // whole word in the caption
    index.Hinzufuegen({TXKSuchGruppe::Konfigurator, "E", "Materialien", {}});
    EXPECT_EQ(Captions(index, "farbe"), (QStringList{"Farbe", "Artikel", "Farbenlehre", "Lieblingsfarbe"}));
    // every word must match; the entry ranks by its worst word
    EXPECT_EQ(Captions(index, "farbe merk"), QStringList{"Artikel"});
    EXPECT_TRUE(Captions(index, "farbe xyz").isEmpty());
    // A query of blanks has no word to match, so it finds nothing rather than everything.
    EXPECT_TRUE(Captions(index, "  ").isEmpty());
}

// The caption "Kasse" of the Parameter entry is a whole-word hit, yet it comes last. Group order,
// Konfigurator then ACfgTyp then Parameter, outranks word rank.
TEST(SuchIndex, GroupsComeInOrderWhateverTheirRank) {
    TXKSuchIndex index;
    index.Hinzufuegen({TXKSuchGruppe::Parameter, "KASSE", "Kasse", {}});
    index.Hinzufuegen({TXKSuchGruppe::ACfgTyp, "66", "Kassenlade", {}});
    index.Hinzufuegen({TXKSuchGruppe::Konfigurator, "VERK15", "Verkaufserfassung", {"Kassensystem"}});
    const QList<TXKSuchTreffer> t = index.Suche("kasse");
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(index.Eintrag(t[0].Eintrag).Gruppe, TXKSuchGruppe::Konfigurator);
    EXPECT_EQ(index.Eintrag(t[1].Eintrag).Gruppe, TXKSuchGruppe::ACfgTyp);
    EXPECT_EQ(index.Eintrag(t[2].Eintrag).Gruppe, TXKSuchGruppe::Parameter);
    // The suggestion source keeps the same order. Each suggestion carries a hint text and a
    // pointer to its index entry in Daten.
    const QList<TACVorschlag> v = TXKSuchQuelle(index).Vorschlaege("kasse");
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(v[2].Hinweis, "Programmparameter KASSE");
    EXPECT_EQ(static_cast<const TXKSuchEintrag*>(v[1].Daten)->Schluessel, "66");
}

TEST(SuchIndex, FindsParametersOfTheComputerTypeByCaptionIdAndHelp) {
    TXKSuchIndex index;
    // Loads the parameters for computer type 1; they are found by caption words and by their id.
    // Type 0 below yields none.
    index.Parameter(1);
    const auto erster = [&](const QString& text) {
        const QList<TXKSuchTreffer> t = index.Suche(text);
        return t.isEmpty() ? QString() : index.Eintrag(t.first().Eintrag).Schluessel;
    };
    EXPECT_EQ(erster("anzahl groessen"), "SORTBREI");
    EXPECT_EQ(erster("sortbrei"), "SORTBREI");
    TXKSuchIndex kein;
    kein.Parameter(0);  // a type no parameter is for
    EXPECT_EQ(kein.Anzahl(), 0);
}
