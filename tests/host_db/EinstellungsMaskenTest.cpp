// Settings masks and mask settings files on both backends: global against
// per-terminal values, commands that commit together or not at all, numbers
// that read back exactly whatever the locale, defaults, and names that are
// refused before anything is written.

#include "host/Exception.h"
#include "host/TMaskWerte.h"
#include "host/TQLNProgramm.h"
#include "host/TSimpleMask.h"
#include "host/TZEV_MaskIniFile.h"
#include "host/db/TQLNDatenbank.h"
#include "host/records/Tmaskfile.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestUmgebung.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
// Fixture whose tests each run once per backend listed by TestDatenbank::Backends(); its static
// helpers set the session, count stored mask records, switch a uniqueness rule on and off, and
// turn a thrown Exception into its message.
class EinstellungsMasken : public TestDatenbank::BeideBackends {
protected:
    // Replaces the session with the standard one, changing only RId and terminal; masks built
    // afterwards take their local key from it, so 11 and "KASSE-A" give "11-KASSE-A".
    static void Terminal(int rnr, const QString& terminal) {
        TQLNSitzungsDaten d = TestUmgebung::StandardSitzung();
        d.RId = rnr;
        d.Terminal = terminal;
        TestUmgebung::SetzeSitzung(d);
    }
    // Counts every record through a newly opened Tmaskfile, so it sees only what was written, not
    // the commands a mask still holds.
    static qint64 Saetze() {
        Tmaskfile f;
        f.OpenNew(-1);
        const qint64 n = f.GetCount();
        f.Close();
        return n;
    }
    // The database refuses a second value equal to one stored: a write that fails
    // in the middle of a posting.
    static void WerteEindeutig(bool an) {
        // Switched on only after the commands are queued and off again before the retry, so only
        // ExecuteCommands runs into it.
        TQLNDatenbank::Verbindung().Exec(an ? QStringLiteral("CREATE UNIQUE INDEX mask_test_wert ON mask (wert)")
                                            : QStringLiteral("DROP INDEX mask_test_wert"));
    }
    template <class F>
    static QString Abgelehnt(F f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};
}  // namespace

TEST_P(EinstellungsMasken, TwoTerminalsSeeTheirOwnLocalValuesAndOneGlobal) {
    Terminal(11, QStringLiteral("KASSE-A"));
    TSimpleMask a("CFGVERKBEST", "CFGVERK");
    // The local key is the RId, a dash, then the terminal.
    EXPECT_EQ(a.LocalKey(), QStringLiteral("11-KASSE-A"));
    a.AddLocalWriteCommand("VERKFILIALAUSWAHL", "1,2");
    a.AddGlobalWriteCommand("VERKFILIALAUSWAHL", "global");
    a.ExecuteCommands();
    EXPECT_EQ(a.CommandCount(), 0);

    // Same RId, other terminal, so the local key becomes "11-KASSE-B" and the values of KASSE-A
    // are not visible as local values.
    Terminal(11, QStringLiteral("KASSE-B"));  // same computer, other terminal
    TSimpleMask b("CFGVERKBEST", "CFGVERK");
    EXPECT_EQ(b.ReadLocalDef("VERKFILIALAUSWAHL", "keine"), QStringLiteral("keine"));  // no fall back to global
    EXPECT_EQ(b.ReadGlobalDef("VERKFILIALAUSWAHL", {}), QStringLiteral("global"));
    b.WriteLocal("VERKFILIALAUSWAHL", "7");
    b.WriteGlobal("VERKFILIALAUSWAHL", "neu global");

    Terminal(11, QStringLiteral("KASSE-A"));
    TSimpleMask a2("CFGVERKBEST", "CFGVERK");
    EXPECT_EQ(a2.ReadLocalDef("VERKFILIALAUSWAHL", {}), QStringLiteral("1,2"));
    EXPECT_EQ(a2.ReadGlobalDef("VERKFILIALAUSWAHL", {}), QStringLiteral("neu global"));
    // another place named by the caller, and another mask, are apart
    a2.SetLocalKey(QStringLiteral("11-KASSE-B"));
    EXPECT_EQ(a2.ReadLocalDef("VERKFILIALAUSWAHL", {}), QStringLiteral("7"));
    // A mask named by only its first identifier is another mask, so the global value written above
    // is not found and the default comes back.
    EXPECT_EQ(TSimpleMask("CFGVERKBEST").ReadGlobalDef("VERKFILIALAUSWAHL", "leer"), QStringLiteral("leer"));

    // without a terminal in the session: TRIVELTA_TERMINAL, else the host name
    Terminal(3, {});
    // Surrounding blanks are trimmed: " T9 " with RId 3 gives "3-T9".
    qputenv("TRIVELTA_TERMINAL", " T9 ");
    EXPECT_EQ(TSimpleMask("X").LocalKey(), QStringLiteral("3-T9"));
    qunsetenv("TRIVELTA_TERMINAL");
    EXPECT_EQ(TQLNProgramm::GetTerminalId(), QSysInfo::machineHostName());
}

TEST_P(EinstellungsMasken, CommandsCommitTogetherOrNotAtAll) {
    Terminal(2, QStringLiteral("K1"));
    TSimpleMask m("ACFGTAXF", "PLANET", "THDLOGO");
    // Written at once, outside the command list: this is the one record Saetze counts below.
    m.WriteGlobal("BREITE", "alt");
    m.AddGlobalWriteCommand("BREITE", TMaskWerte::AusFloat(4.5));
    m.AddLocalWriteCommand("HOEHE", "x");
    // HOEHE's local command above stores "x" first, so this global "x" is the second equal value
    // the unique index refuses, after BREITE's update has already gone through.
    m.AddGlobalWriteCommand("HOEHE", "x");  // refused by the database: same value twice
    WerteEindeutig(true);
    EXPECT_THROW(m.ExecuteCommands(), std::exception);
    EXPECT_EQ(m.ReadGlobalDef("BREITE", {}), QStringLiteral("alt"));
    EXPECT_EQ(m.ReadLocalDef("HOEHE", "keine"), QStringLiteral("keine"));
    // The update of BREITE and the local HOEHE were undone with the failing write, so only "alt"
    // is left.
    EXPECT_EQ(Saetze(), 1);
    EXPECT_EQ(m.CommandCount(), 3);  // kept for another try
    WerteEindeutig(false);
    m.ExecuteCommands();
    EXPECT_DOUBLE_EQ(m.ReadGlobalFloatDef("BREITE", 0), 4.5);
    EXPECT_EQ(m.ReadLocalDef("HOEHE", {}), QStringLiteral("x"));
    // Three records: BREITE global, HOEHE local and HOEHE global.
    EXPECT_EQ(Saetze(), 3);
}

TEST_P(EinstellungsMasken, ValuesOfAnyLengthAndTypedReadsWithDefaults) {
    Terminal(1, QStringLiteral("K"));
    TSimpleMask m("BCMULSEL");
    // 20000 two-byte characters followed by SQL-like text, so the value must be stored as data of
    // any length, with the quote intact.
    const QString lang = QString(20000, QChar(u'ä')) + QStringLiteral("'; DROP TABLE mask; --");
    m.WriteGlobal("MERKMIDS", lang);
    m.WriteLocal("ANZAHL", "12");
    m.WriteLocal("AN", "1");
    m.WriteGlobal("KAPUTT", "zwölf");
    EXPECT_EQ(m.ReadGlobalDef("MERKMIDS", {}), lang);
    EXPECT_EQ(m.ReadLocalIntegerDef("ANZAHL", 0), 12);
    EXPECT_TRUE(m.ReadLocalBoolDef("AN", false));
    EXPECT_EQ(m.ReadGlobalIntegerDef("FEHLT", 5), 5);
    EXPECT_EQ(m.ReadGlobalFloatDef("FEHLT", 2.5), 2.5);
    // Registers the message the next read must show; the invalid integer yields the default 7, and
    // the stored text stays as it was.
    TestMeldungen::Erwarte("„zwölf“ der Einstellung KAPUTT (BCMULSEL) ist ungültig");
    EXPECT_EQ(m.ReadGlobalIntegerDef("KAPUTT", 7), 7);
    EXPECT_EQ(m.ReadGlobalDef("KAPUTT", {}), QStringLiteral("zwölf"));  // nothing lost
}

TEST_P(EinstellungsMasken, BadIdentifiersNamesAndKeysAreRefusedBeforeAnythingIsWritten) {
    Terminal(1, QStringLiteral("K"));
    // The space is refused in the constructor, before any read or write.
    EXPECT_TRUE(Abgelehnt([] { TSimpleMask("CFG VERK"); }).contains("Die Kennung der Einstellungsmaske „CFG VERK“ "
                                                                    "ist ungültig"));
    EXPECT_FALSE(Abgelehnt([] { TSimpleMask(""); }).isEmpty());
    EXPECT_FALSE(Abgelehnt([] { TSimpleMask("A", "", "C"); }).isEmpty());
    EXPECT_FALSE(Abgelehnt([] { TSimpleMask(QString(21, QChar(u'A'))); }).isEmpty());
    TSimpleMask m("CFGVERK");
    // A quote, an empty name, 41 characters and a non-ASCII letter each fail with the value name
    // message when the command is queued.
    for (const QString& name : {QStringLiteral("A'B"), QStringLiteral(""), QString(41, QChar(u'N')), QStringLiteral("Ä")})
        EXPECT_TRUE(Abgelehnt([&] { m.AddGlobalWriteCommand(name, "x"); }).contains("Der Wertname")) << name.toStdString();
    EXPECT_FALSE(Abgelehnt([&] { m.ReadGlobalDef("A B", {}); }).isEmpty());
    EXPECT_FALSE(Abgelehnt([&] { m.SetLocalKey(QStringLiteral("1-\tK")); }).isEmpty());
    // A line break in the session's terminal fails with the terminal id message once the local key
    // is needed.
    Terminal(1, QStringLiteral("K\n2"));
    EXPECT_TRUE(Abgelehnt([] { TSimpleMask("X").ReadLocalDef("A", {}); }).contains("Die Terminalkennung"));
    // Refusals queued nothing and wrote nothing.
    EXPECT_EQ(m.CommandCount(), 0);
    EXPECT_EQ(Saetze(), 0);
}

TEST_P(EinstellungsMasken, IniFloatsReadBackExactlyInOneFormWhateverTheLocale) {
    // German formats numbers with a decimal comma; the stored text must still be the same form, as
    // W2 shows below.
    QLocale::setDefault(QLocale(QLocale::German));
    // 1/3, the smallest and the largest values need every significant digit to read back equal.
    const QList<double> werte{0, 12.5, 33.33, -0.1, 1.0 / 3, 1e-300, 1.7976931348623157e308, 100};
    {
        TZEV_MaskIniFile ini("DEU", "Berechnungsvorschr. EK Dienstl.", "DLEKCALC", "ARTV");
        for (int i = 0; i < werte.size(); ++i) ini.WriteFloat("ZAHLEN", QStringLiteral("W%1").arg(i), werte[i]);
        // NaN and infinity are refused with an Exception; NaN leaves no key behind, as ValueExists
        // shows below.
        EXPECT_THROW(ini.WriteFloat("ZAHLEN", "NAN", std::nan("")), Exception);
        EXPECT_THROW(ini.WriteFloat("ZAHLEN", "INF", std::numeric_limits<double>::infinity()), Exception);
        ini.WriteInteger("ZAHLEN", "GANZ", -42);
        ini.WriteBool("ZAHLEN", "SCHALTER", true);
        ini.UpdateFile();
        EXPECT_FALSE(ini.Modified());
    }
    // A new object reads what UpdateFile stored, not the writer's buffer.
    const TZEV_MaskIniFile ini("DEU", "Berechnungsvorschr. EK Dienstl.", "DLEKCALC", "ARTV");
    for (int i = 0; i < werte.size(); ++i) EXPECT_EQ(ini.ReadFloat("ZAHLEN", QStringLiteral("W%1").arg(i), -1), werte[i]);
    // Stored with a point although the German locale is the default: "33.33", not "33,33".
    EXPECT_EQ(ini.ReadString("ZAHLEN", "W2", {}), QStringLiteral("33.33"));
    EXPECT_EQ(ini.ReadInteger("ZAHLEN", "GANZ", 0), -42);
    EXPECT_TRUE(ini.ReadBool("ZAHLEN", "SCHALTER", false));
    EXPECT_FALSE(ini.ValueExists("ZAHLEN", "NAN"));
    QLocale::setDefault(QLocale::c());
}

TEST_P(EinstellungsMasken, IniDefaultsAndStoredTextThatDoesNotRead) {
    TZEV_MaskIniFile ini("DEU", "ARTTFRAME", "ARTTEXTE");
    // Nothing is stored yet, so each read gives its default.
    EXPECT_EQ(ini.ReadFloat("DL_EK_CALC", "PROZENT", 0), 0);
    EXPECT_EQ(ini.ReadInteger("Artikeltexte", "Anzahl", 3), 3);
    EXPECT_EQ(ini.ReadString("Artikeltexte", "Name1", "x"), QStringLiteral("x"));
    ini.WriteString("Artikeltexte", "Anzahl", "zwei");
    ini.WriteString("Artikeltexte", "Faktor", "12,5");  // a locale's comma is no stored number
    ini.WriteString("Artikeltexte", "Leer", "");
    ini.UpdateFile();
    const TZEV_MaskIniFile wieder("DEU", "ARTTFRAME", "ARTTEXTE");
    TestMeldungen::Erwarte("„zwei“ von [Artikeltexte] Anzahl der Einstellungsdatei ARTTEXTE ist ungültig");
    EXPECT_EQ(wieder.ReadInteger("Artikeltexte", "Anzahl", 3), 3);
    TestMeldungen::Erwarte("„12,5“");
    EXPECT_EQ(wieder.ReadFloat("Artikeltexte", "Faktor", 1), 1);
    EXPECT_EQ(wieder.ReadFloat("Artikeltexte", "Leer", 1), 1);  // empty is no failure
    EXPECT_EQ(wieder.ReadString("Artikeltexte", "Anzahl", {}), QStringLiteral("zwei"));
    // Only Anzahl and Faktor showed a message; the empty Leer did not.
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), 2);
}

TEST_P(EinstellungsMasken, IniSectionsKeysAndAnotherWorkstationsChanges) {
    TZEV_MaskIniFile a("DEU", "ARTTFRAME", "ARTTEXTE");
    a.WriteInteger("Artikeltexte", "Anzahl", 2);
    a.WriteString("Artikeltexte", "Name4", "PFLEGE");
    a.WriteString("Alt", "X", "1");
    a.UpdateFile();

    // another workstation changes a key of its own meanwhile
    TZEV_MaskIniFile b("DEU", "ARTTFRAME", "ARTTEXTE");
    // b was opened after a's first update and adds a key of its own.
    b.WriteString("Artikeltexte", "Name5", "HERKUNFT");
    b.UpdateFile();

    // Section and key are found in any case: "ARTIKELTEXTE"/"ANZAHL" finds
    // "Artikeltexte"/"Anzahl".
    EXPECT_EQ(a.ReadInteger("ARTIKELTEXTE", "ANZAHL", 0), 2);  // case does not matter
    a.WriteString("ARTIKELTEXTE", "NAME4", "PFLEGEHINWEIS");
    // Erases the section "Alt" although it is written in lower case.
    a.EraseSection("alt");
    // a's second update keeps b's Name5, as c shows, so it does not overwrite the keys a did not
    // change.
    a.UpdateFile();

    const TZEV_MaskIniFile c("DEU", "ARTTFRAME", "ARTTEXTE");
    EXPECT_EQ(c.ReadSections(), QStringList({"Artikeltexte"}));
    EXPECT_EQ(c.ReadSection("Artikeltexte"), QStringList({"Anzahl", "Name4", "Name5"}));  // first spelling kept
    EXPECT_EQ(c.ReadString("Artikeltexte", "Name4", {}), QStringLiteral("PFLEGEHINWEIS"));
    EXPECT_EQ(c.ReadString("Artikeltexte", "Name5", {}), QStringLiteral("HERKUNFT"));
    EXPECT_FALSE(c.SectionExists("Alt"));

    // erased and written again in one update: only the new keys stay
    TZEV_MaskIniFile d("DEU", "ARTTFRAME", "ARTTEXTE");
    // Erased, then Anzahl written and deleted again, then Name4 written: only Name4 remains after
    // the update.
    d.EraseSection("Artikeltexte");
    d.WriteInteger("Artikeltexte", "Anzahl", 1);
    d.DeleteKey("Artikeltexte", "Anzahl");
    d.WriteString("Artikeltexte", "Name4", "NEU");
    d.UpdateFile();
    const TZEV_MaskIniFile e("DEU", "ARTTFRAME", "ARTTEXTE");
    EXPECT_EQ(e.ReadSection("Artikeltexte"), QStringList({"Name4"}));
    EXPECT_EQ(e.ReadString("Artikeltexte", "Name4", {}), QStringLiteral("NEU"));

    // other masks and groups are other files
    EXPECT_FALSE(TZEV_MaskIniFile("DEU", "ARTTFRAME", "ARTTEXTE", "ARTV").SectionExists("Artikeltexte"));
    EXPECT_FALSE(TZEV_MaskIniFile("ENG", "ARTTFRAME", "ARTTEXTE").SectionExists("Artikeltexte"));
    // A bracket in a section, an equals sign in a key and a blank before the language are each
    // refused with an Exception.
    EXPECT_THROW(e.ReadString("Sek]tion", "A", {}), Exception);
    EXPECT_THROW(d.WriteString("A", "B=C", {}), Exception);
    EXPECT_THROW(TZEV_MaskIniFile(" DEU", "X", "Y"), Exception);
}

INSTANTIATE_TEST_SUITE_P(, EinstellungsMasken, TestDatenbank::Backends(), TestDatenbank::BackendName);
