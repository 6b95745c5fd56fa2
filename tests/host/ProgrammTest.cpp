/*
 * Checks session services of TQLNProgramm: a per-window work guard against re-entry, sets of
 * computer types, session data loaded from the program ini, and the rights checks. TestUmgebung
 * provides a directory and a standard session, and SetzeSitzung makes a session current. The
 * rights checks read the session set last, so each test sets its own before checking. Refused
 * rights are shown as messages that TestMeldungen records.
 */
#include "host/TQLNProgramm.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestUmgebung.h"

#include <QFile>
#include <QObject>
#include <gtest/gtest.h>

TEST(WorkGuard, RefusesReEntryPerWindowAndReleasesOnScopeEnd) {
    QObject a, b;
    {
        // The guard claims the window and stores its context on construction, and converts to true
        // when it got the window.
        TQLNWorkGuard g1(&a, "A.Click");
        ASSERT_TRUE(g1);
        EXPECT_TRUE(TQLNProgramm::Working(&a));
        EXPECT_EQ(TQLNProgramm::WorkingContext(&a), QStringLiteral("A.Click"));
        // A second guard on a window that is still claimed is refused and converts to false.
        TQLNWorkGuard g2(&a, "A.Other");
        EXPECT_FALSE(g2);
        TQLNWorkGuard g3(&b, "B.Click");  // another window is free
        EXPECT_TRUE(g3);
    }
    // The refused guard must not have released the first one early; all are released now.
    EXPECT_FALSE(TQLNProgramm::Working(&a));
    EXPECT_FALSE(TQLNProgramm::Working(&b));
}

TEST(Sitzung, ComputerTypeSets) {
    // The test expects types 1, 2 and 7 inside set 134 and none of the others listed. Streaming t
    // names the failing type in the output.
    for (int t : {1, 2, 7}) EXPECT_TRUE(TQLNProgramm::RTypInSet(t, 134)) << t;
    for (int t : {0, 3, 4, 5, 6, 8, -1}) EXPECT_FALSE(TQLNProgramm::RTypInSet(t, 134)) << t;
    // Type 0 is in no set, not even in C_RTypen_Alle.
    EXPECT_FALSE(TQLNProgramm::RTypInSet(0, C_RTypen_Alle));
    EXPECT_TRUE(TQLNProgramm::RTypInSet(3, C_RTypen_NonHPcZEVPc));
    EXPECT_FALSE(TQLNProgramm::RTypInSet(1, C_RTypen_NonHPcZEVPc));
    EXPECT_FALSE(TQLNProgramm::RTypInSet(7, C_RTypen_NonHPcZEVPc));
}

TEST(Sitzung, ProgramIniGivesTheValuesAndBadValuesFallBack) {
    const QString datei = TestUmgebung::Verzeichnis() + "/trivelta.ini";
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[SYSTEM]\nRNR=17\nRTYP=9\nUNTERNEHMENSGRUPPE=Modehaus Gruppe\nVERWEIGERTERECHTE=112, 114,x\nVERWEIGERTETEXTRECHTE=pqr\n");
    f.close();
    // Lade reads the SYSTEM section: RNR gives RId, RTYP the computer type, and UNTERNEHMENSGRUPPE
    // the group name.
    const TQLNSitzungsDaten d = TQLNIniSitzungsQuelle(datei).Lade();
    EXPECT_EQ(d.RId, 17);
    EXPECT_EQ(d.RTyp, 1);  // 9 is no computer type
    EXPECT_EQ(d.Unternehmensgruppe, QStringLiteral("Modehaus Gruppe"));
    // The ini neither grants nor withholds a right any more.
    EXPECT_TRUE(d.VerweigerteRechte.isEmpty());
    EXPECT_TRUE(d.VerweigerteTextRechte.isEmpty());
    // The ini names no user, so BenutzerBekannt stays false and Rechte holds neither number 112
    // nor code pq.
    EXPECT_FALSE(d.BenutzerBekannt);
    EXPECT_FALSE(d.Rechte.Hat(112));
    EXPECT_FALSE(d.Rechte.Hat(QStringLiteral("pq")));
    // Without an ini: computer 1 with defaults.
    EXPECT_EQ(TQLNIniSitzungsQuelle(TestUmgebung::Verzeichnis() + "/fehlt.ini").Lade().RId, 1);
}

TEST(Sitzung, RightsCheckTellsTheUserAboutARefusal) {
    auto d = TestUmgebung::StandardSitzung();
    // Refusing 113 still lets a check of 112 alone pass.
    d.VerweigerteRechte = {113};
    TestUmgebung::SetzeSitzung(d);
    EXPECT_TRUE(TQLNProgramm::UserRechtePruefen({112}));
    // With false as second argument a refusal returns false without showing a message.
    EXPECT_FALSE(TQLNProgramm::UserRechtePruefen({112, 113}, false));
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
    // With the default second argument the refusal is shown, and the message names the refused
    // number.
    EXPECT_FALSE(TQLNProgramm::UserRechtePruefen({113}));
    ASSERT_EQ(TestMeldungen::Gezeigt().size(), 1);
    EXPECT_TRUE(TestMeldungen::Gezeigt()[0].Text.contains("113"));
    // Text-code rights are checked apart from the numbers.
    d.VerweigerteTextRechte = {QStringLiteral("pqr")};
    TestUmgebung::SetzeSitzung(d);
    // Text codes compare whole: refusing pqr does not refuse pq.
    EXPECT_TRUE(TQLNProgramm::UserRechtPruefen(QStringLiteral("pq")));
    EXPECT_FALSE(TQLNProgramm::UserRechtPruefen(QStringLiteral("pqr")));
    EXPECT_TRUE(TestMeldungen::Gezeigt().last().Text.contains("pqr"));
}

TEST(Sitzung, OnlyTheRightsOfTheRolesCountAndAnAdministratorHoldsAll) {
    auto d = TestUmgebung::StandardSitzung();
    // Rechte lists the numbers and codes granted by the roles. The code konf:FARBEN is what lets
    // KonfiguratorErlaubt pass for FARBEN.
    d.Rechte = {.Nummern = {112}, .Codes = {QStringLiteral("pq"), QStringLiteral("konf:FARBEN")}};
    TestUmgebung::SetzeSitzung(d);
    EXPECT_TRUE(TQLNProgramm::UserRechtePruefen({112}, false));
    // Every listed number must be granted, and 113 is not.
    EXPECT_FALSE(TQLNProgramm::UserRechtePruefen({112, 113}, false));
    EXPECT_TRUE(TQLNProgramm::UserRechtPruefen(QStringLiteral("pq"), false));
    EXPECT_FALSE(TQLNProgramm::UserRechtPruefen(QStringLiteral("pqr"), false));
    EXPECT_TRUE(TQLNProgramm::KonfiguratorErlaubt(QStringLiteral("farben")));  // ids without regard to case
    EXPECT_FALSE(TQLNProgramm::KonfiguratorErlaubt(QStringLiteral("MATERIAL")));
    // Neither the write right nor administrator status follows from these numbers and codes.
    EXPECT_FALSE(TQLNProgramm::SchreibRechtVorhanden());
    EXPECT_FALSE(TQLNProgramm::IstAdministrator());
    // Alle grants any number, any configurator and the write right, as the next checks show.
    d.Rechte = TQLNRechte::Alle();
    TestUmgebung::SetzeSitzung(d);
    EXPECT_TRUE(TQLNProgramm::UserRechtePruefen({4711}, false));
    EXPECT_TRUE(TQLNProgramm::KonfiguratorErlaubt(QStringLiteral("MATERIAL")));
    EXPECT_TRUE(TQLNProgramm::SchreibRechtVorhanden());
    // An empty set of rights grants nothing, not even 112.
    d.Rechte = {};
    TestUmgebung::SetzeSitzung(d);
    EXPECT_FALSE(TQLNProgramm::UserRechtePruefen({112}, false));
}
