/*
 * Checks the host's message catalogue and the ways questions and failures reach the user and the
 * log. TQLNMeldungsKatalog loads lines of category, number and text and fills numbered
 * placeholders. TQLNInfo hands a catalogue entry either to ShowMeldung, which returns the user's
 * answer, or to FehlerRaise, which throws an Exception carrying the formatted text and the number.
 * RegisterException, FehlerTerminate and TQLNProgramm::ShowException write origin and text to the
 * file named by LogFile, and the tests read that file back after the calls. TestMeldungen::Erwarte
 * gives the answer for a message containing a text part, and Gezeigt lists the messages shown.
 */
#include "host/Exception.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/TQLNMeldungsKatalog.h"
#include "testkit/TestMeldungen.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Meldungskatalog, FillsPlaceholdersOnceAndKeepsLineBreaks) {
    TQLNMeldungsKatalog k;
    // Lines starting with # and empty lines load without complaint. Each entry is
    // category|number|text, and a literal backslash-n in the text becomes a line break. The second
    // argument names the source in load errors.
    k.Lade(QStringLiteral("# comment\n\nTEST|1|Wert %1 und %2\\nzweite Zeile\nTEST|2|100% sicher %1\n"), "t");
    // Placeholders are filled in one pass: the first argument a%2 is inserted as it stands, and
    // its %2 is not replaced again by b.
    EXPECT_EQ(k.Formatiere("TEST", 1, {"a%2", "b"}), QStringLiteral("Wert a%2 und b\nzweite Zeile"));
    // A percent sign that is not followed by an argument number stays as text, as in 100%.
    EXPECT_EQ(k.Formatiere("test", 2, {"x"}), QStringLiteral("100% sicher x"));  // category case ignored
    // A missing argument leaves its place empty; an unknown message still tells what was meant.
    EXPECT_EQ(k.Formatiere("TEST", 1, {}), QStringLiteral("Wert  und \nzweite Zeile"));
    // The fallback is built from category, number and arguments: TEST, 9 and x give Meldung TEST
    // 9: x.
    EXPECT_EQ(k.Formatiere("TEST", 9, {"x"}), QStringLiteral("Meldung TEST 9: x"));
}

TEST(Meldungskatalog, MalformedLineIsRefusedWithItsPlace) {
    TQLNMeldungsKatalog k;
    try {
        k.Lade(QStringLiteral("A|1|gut\nA|x|schlecht\n"), "probe.txt");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("probe.txt, Zeile 2"));
    }
}

TEST(Meldungskatalog, StandardMessagesShowTheirFirstArgument) {
    const auto& k = TQLNMeldungsKatalog::Standard();
    // These standard entries consist of their first argument alone, so the extra x is dropped.
    for (int n : {994, 997, 981}) EXPECT_EQ(k.Formatiere("STANDARD", n, {"Mein Text", "x"}), QStringLiteral("Mein Text"));
}

TEST(TQLNInfo, ShowMeldungReturnsTheAnswerOfAQuestion) {
    // Each Erwarte supplies the answer to the next matching question, so the same call returns
    // mrJa first and then mrNein.
    TestMeldungen::Erwarte("Löschen?", mrJa);
    EXPECT_EQ(TQLNInfo::ShowMeldung(mkJaNein, {"Löschen?"}, "STANDARD", 981), mrJa);
    TestMeldungen::Erwarte("Löschen?", mrNein);
    EXPECT_EQ(TQLNInfo::ShowMeldung(mkJaNein, {"Löschen?"}, "STANDARD", 981), mrNein);
    // A notice with no answer given through Erwarte still returns mrOk.
    EXPECT_EQ(TQLNInfo::ShowMeldung(mkHinweis, {"Nur ein Hinweis"}, "STANDARD", 994), mrOk);
    // The two questions and the notice are all recorded.
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 3);
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Text, QStringLiteral("Nur ein Hinweis"));
}

TEST(TQLNInfo, FehlerRaiseCarriesTheCatalogueMessage) {
    try {
        // The message is the formatted entry alone: the origin T.Op does not appear in it, and
        // what() gives the same text.
        TQLNInfo::FehlerRaise("T.Op", "STANDARD", 994, {"Kaputt"});
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Kaputt"));
        EXPECT_EQ(e.Number(), 994);
        EXPECT_STREQ(e.what(), "Kaputt");
    }
}

TEST(TQLNInfo, RegisterExceptionLogsAndShowsOnlyWithTheFlag) {
    // With the flag false the failure is written to the log but not shown.
    TQLNInfo::RegisterException("TKlasse.Stille", Exception("leise"), false);
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
    TestMeldungen::Erwarte("laut", mrOk);
    // Any std::exception is accepted, and the shown text includes the origin.
    TQLNInfo::RegisterException("TKlasse.Laut", std::runtime_error("laut"), true);
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    EXPECT_TRUE(TestMeldungen::Gezeigt()[0].Text.contains("TKlasse.Laut"));
    // FehlerTerminate takes only an origin, and the log records it as well.
    TQLNInfo::FehlerTerminate("TKlasse.Destroy");

    // The log keeps the entries of all earlier calls, so all three origins are found in one read.
    QFile log(TQLNInfo::LogFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(inhalt.contains("TKlasse.Stille: leise"));
    EXPECT_TRUE(inhalt.contains("TKlasse.Laut: laut"));
    EXPECT_TRUE(inhalt.contains("TKlasse.Destroy"));
}

TEST(TQLNInfo, ASentenceForTheUserIsShownAloneAndTheLogKeepsWhereAndWhy) {
    // BenutzerFehler pairs a sentence meant for the user with a technical detail.
    const Exception satz = Exception::BenutzerFehler("Die Datenbank ist gerade gesperrt.", "database is locked");
    TestMeldungen::Erwarte("gesperrt");
    TQLNInfo::RegisterException("TKlasse.Buchen", satz, true);
    // a failed start: whatever the text, the user reads it without the display routine's name
    TestMeldungen::Erwarte("Rechner 5");
    TQLNProgramm::ShowException(Exception("Der Rechner 5 fehlt."), false);
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 2);
    // The user sentence is shown exactly, without origin and without the technical detail.
    EXPECT_EQ(TestMeldungen::Gezeigt()[0].Text, QStringLiteral("Die Datenbank ist gerade gesperrt."));
    EXPECT_EQ(TestMeldungen::Gezeigt()[1].Text, QStringLiteral("Der Rechner 5 fehlt."));
    // shown only with the flag, like every other failure
    TQLNInfo::RegisterException("TKlasse.Destroy", satz, false);
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), 2);

    QFile log(TQLNInfo::LogFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(log.readAll());
    // In the log the origin comes before the sentence, and the technical detail follows in square
    // brackets.
    EXPECT_TRUE(inhalt.contains("TKlasse.Buchen: Die Datenbank ist gerade gesperrt. [database is locked]"));
    EXPECT_TRUE(inhalt.contains("TQLNProgramm.ShowException: Der Rechner 5 fehlt."));
    // The failure that was not shown is still logged.
    EXPECT_TRUE(inhalt.contains("TKlasse.Destroy: Die Datenbank"));
}
