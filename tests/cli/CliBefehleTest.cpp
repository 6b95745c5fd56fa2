// The admin command line called in the test's own process: how a call is
// checked against the command tree, how records are written, and the
// commands whose outcome depends on registrations a test makes itself
// (ACfg data classes) or on states hard to reach from outside.

#include "CliTestHilfe.h"
#include "cli/TCliMeldungen.h"
#include "cli/TCliProgramm.h"
#include "host/TQLNBenutzer.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/acfg/TZEV_Glob_ACfg_Controller.h"
#include "host/db/TQLNDatenbank.h"
#include "host/records/TDBSchema.h"
#include "host/records/Tacfgfile.h"
#include "host/records/Trechnerfile.h"
#include "testkit/TestDatenbank.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Runs one call in this process and captures stdout and stderr in the TCliLauf strings. Both
// streams are flushed before returning, because QTextStream buffers and the strings could
// otherwise be incomplete.
TCliLauf Rufe(const TCliProgramm& programm, const QStringList& args) {
    TCliLauf e;
    QTextStream aus(&e.Aus);
    QTextStream fehler(&e.Fehler);
    e.Code = programm.Ausfuehren(args, aus, fehler);
    aus.flush();
    fehler.flush();
    return e;
}

// The same on the program's real command tree.
TCliLauf Rufe(const QStringList& args) { return Rufe(TCliProgramm::Standard(), args); }

// ---------------------------------------------------------------------------
// Checking a call, on a command tree of the test's own.

struct TBlattAufruf {
    TCliAufruf Aufruf;
    QString DbIni;
};

class CliAufruf : public ::testing::Test {
protected:
    // The tree is built in the constructor. The leaf's handler captures this, so every run appends
    // to this fixture's FAufrufe.
    CliAufruf() : FProgramm(Baum()) {}

    TCliProgramm Baum() {
        TCliBefehl blatt;
        blatt.Name = QStringLiteral("blatt");
        blatt.Kurz = QStringLiteral("ein Blatt");
        blatt.Beschreibung = QStringLiteral("Tut etwas.");
        blatt.Aufruf = QStringLiteral("--nr N [--schalter] [ARG]");
        // --nr takes a value named N and must appear at least once and at most twice. --schalter
        // has no value name, so a value given to it is refused.
        blatt.Optionen = {{QStringLiteral("nr"), QStringLiteral("N"), QStringLiteral("eine Nummer"), 1, 2},
                          {QStringLiteral("schalter"), QString(), QStringLiteral("ein Schalter")}};
        // At most one positional argument; further ones are reported as "Zu viele Argumente".
        blatt.MaxArgumente = 1;
        // A database command: its usage line gains "[--db-ini DATEI]" and it receives the ini in
        // k.DbIni.
        blatt.Datenbank = true;
        // Each run is recorded before anything else, so a refusal from the command itself still
        // shows in FAufrufe. "falsch" raises a usage error and "kaputt" a plain failure. Otherwise
        // one record is written, holding tab, newline, backslash and CR in its fields plus an
        // empty last field, to exercise the escaping.
        blatt.Ausfuehren = [this](const TCliAufruf& a, TCliKontext& k) {
            FAufrufe.append({a, k.DbIni});
            const QString arg = a.Argumente.value(0);
            if (arg == QLatin1String("falsch")) throw TCliAufrufFehler(QStringLiteral("Das Argument passt nicht."));
            if (arg == QLatin1String("kaputt")) throw Exception(QStringLiteral("Die Datenbank ist nicht erreichbar."));
            k.Zeile({QStringLiteral("a\tb"), QStringLiteral("c\nd\\e\r"), QString()});
            return int(cliOk);
        };
        TCliBefehl gruppe;
        gruppe.Name = QStringLiteral("gruppe");
        gruppe.Kurz = QStringLiteral("eine Gruppe");
        gruppe.Beschreibung = QStringLiteral("Fasst zusammen.");
        // The group's only subcommand is the leaf, and the root holds only the group.
        gruppe.Unterbefehle = {blatt};
        return TCliProgramm({gruppe});
    }

    TCliProgramm FProgramm;
    QList<TBlattAufruf> FAufrufe;
};
}  // namespace

// Each refused call must give cliFehler, an empty stdout and exactly three stderr lines: the
// reason prefixed "trivelta-cli: ", the usage of the level where the check stopped, and a help
// pointer.
TEST_F(CliAufruf, CallsThatDoNotFitEndWith2TheReasonAndTheUsageLine) {
    const QString wurzel = QStringLiteral("Aufruf: trivelta-cli <Befehl> [Optionen]");
    const QString gruppe = QStringLiteral("Aufruf: trivelta-cli gruppe <Befehl> [Optionen]");
    const QString blatt =
        QStringLiteral("Aufruf: trivelta-cli gruppe blatt --nr N [--schalter] [ARG] [--db-ini DATEI]");
    const struct {
        QStringList Args;
        QString Grund;
        QString Aufruf;
    } faelle[] = {
        {{}, "Es fehlt der Befehl.", wurzel},
        {{"xyz"}, "Unbekannter Befehl \"xyz\".", wurzel},
        {{"gruppe"}, "Es fehlt der Befehl.", gruppe},
        {{"gruppe", "--nr", "1", "blatt"}, "Unbekannte Option --nr.", gruppe},
        {{"gruppe", "blatt"}, "Die Option --nr fehlt.", blatt},
        {{"gruppe", "blatt", "--nr"}, "--nr erwartet einen Wert (N).", blatt},
        {{"gruppe", "blatt", "--nr", "1", "--nr=2", "--nr", "3"}, "--nr darf höchstens 2-mal angegeben werden.", blatt},
        {{"gruppe", "blatt", "--nr", "1", "--schalter=ja"}, "--schalter erwartet keinen Wert.", blatt},
        {{"gruppe", "blatt", "--nr", "1", "--unsinn"}, "Unbekannte Option --unsinn.", blatt},
        {{"gruppe", "blatt", "--nr", "1", "a", "b", "c"}, "Zu viele Argumente: b c.", blatt},
        {{"--db-ini", "a.ini", "gruppe", "--db-ini", "b.ini", "blatt"},
         "--db-ini darf nur einmal angegeben werden.",
         gruppe},
        // raised by the command itself
        {{"gruppe", "blatt", "--nr", "1", "falsch"}, "Das Argument passt nicht.", blatt},
    };
    // SCOPED_TRACE names the arguments of a failing case in the output.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Args.join(' ').toStdString());
        const TCliLauf e = Rufe(FProgramm, f.Args);
        EXPECT_EQ(e.Code, cliFehler);
        EXPECT_TRUE(e.Aus.isEmpty());
        const QStringList zeilen = e.Fehler.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(zeilen.size(), 3) << e.Fehler.toStdString();
        EXPECT_EQ(zeilen[0], QStringLiteral("trivelta-cli: ") + f.Grund);
        EXPECT_EQ(zeilen[1], f.Aufruf);
        EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("Hilfe: trivelta-cli"))) << zeilen[2].toStdString();
    }
    // Only the command's own refusal ran it; every other call stopped before.
    ASSERT_EQ(FAufrufe.size(), 1);
    // Only the call with argument "falsch" got as far as the command.
    EXPECT_EQ(FAufrufe[0].Aufruf.Argumente, QStringList({"falsch"}));
}

TEST_F(CliAufruf, AWellFormedCallReachesTheCommandWithItsValuesAndRecordsStayOneLineEach) {
    // Options may be given as --nr=3 or --nr 4, placed before or after the argument.
    const TCliLauf e =
        Rufe(FProgramm, {"--db-ini", "x.ini", "gruppe", "blatt", "--nr=3", "Arg", "--nr", "4", "--schalter"});
    EXPECT_EQ(e.Code, cliOk);
    EXPECT_TRUE(e.Fehler.isEmpty());
    ASSERT_EQ(FAufrufe.size(), 1);
    const TCliAufruf& a = FAufrufe[0].Aufruf;
    // Both values are kept in the order given. Nummer returns the first as a number.
    EXPECT_EQ(a.Werte("nr"), QStringList({"3", "4"}));
    EXPECT_EQ(a.Nummer("nr"), 3);
    EXPECT_TRUE(a.Hat("schalter"));
    EXPECT_EQ(a.Argumente, QStringList({"Arg"}));
    EXPECT_EQ(FAufrufe[0].DbIni, QStringLiteral("x.ini"));
    // Separators inside a field are written escaped: the record keeps its three fields.
    EXPECT_EQ(e.Aus, QStringLiteral("a\\tb\tc\\nd\\\\e\\r\t\n"));

    // A failure of the command is told without a usage line.
    const TCliLauf kaputt = Rufe(FProgramm, {"gruppe", "blatt", "--nr", "1", "kaputt"});
    EXPECT_EQ(kaputt.Code, cliFehler);
    // Only the message and a newline are printed, without the "trivelta-cli: " prefix or a help
    // line.
    EXPECT_EQ(kaputt.Fehler, QStringLiteral("Die Datenbank ist nicht erreichbar.\n"));
}

TEST_F(CliAufruf, HelpOnEveryLevelGoesToStdoutAndWins) {
    const TCliLauf wurzel = Rufe(FProgramm, {"--help"});
    EXPECT_EQ(wurzel.Code, cliOk);
    // Root help begins with the usage line and lists the return codes and each subcommand with its
    // short text.
    EXPECT_TRUE(wurzel.Aus.startsWith("Aufruf: trivelta-cli <Befehl> [Optionen]\n"));
    EXPECT_TRUE(wurzel.Aus.contains("Rückgabewerte: 0 erfolgreich"));
    EXPECT_TRUE(wurzel.Aus.contains("  gruppe  eine Gruppe\n"));
    const TCliLauf gruppe = Rufe(FProgramm, {"gruppe", "-h"});
    EXPECT_TRUE(gruppe.Aus.contains("Fasst zusammen.\n\nBefehle:\n  blatt  ein Blatt\n"));
    EXPECT_TRUE(gruppe.Aus.contains("Die Hilfe eines Befehls: trivelta-cli gruppe <Befehl> --help"));
    // Help comes before the checks: a call under construction gets it too.
    const TCliLauf blatt = Rufe(FProgramm, {"gruppe", "blatt", "--help", "--unsinn"});
    EXPECT_EQ(blatt.Code, cliOk);
    EXPECT_TRUE(blatt.Fehler.isEmpty());
    EXPECT_TRUE(blatt.Aus.startsWith(
        "Aufruf: trivelta-cli gruppe blatt --nr N [--schalter] [ARG] [--db-ini DATEI]\n\nTut etwas.\n\nOptionen:\n"));
    // Option names are padded into one column. --db-ini is added to every database command.
    EXPECT_TRUE(blatt.Aus.contains("  --nr N          eine Nummer\n"));
    EXPECT_TRUE(blatt.Aus.contains("  --db-ini DATEI  "));
    // Help never runs the command's handler.
    EXPECT_TRUE(FAufrufe.isEmpty());
}

TEST(CliMeldungen, BoxesGoToStderrAndQuestionsAreAnsweredNo) {
    QString text;
    QTextStream fehler(&text);
    // Installs the command-line message sink, which writes each box text to the stream it was
    // given.
    TQLNInfo::Install(std::make_unique<TCliMeldungen>(fehler));
    // A yes/no question is answered No and returns false. Its text is followed by a line telling
    // so.
    EXPECT_FALSE(TQLNInfo::QLNJaNeinBox("Soll die Demo-Installation angelegt werden?"));
    // A yes/no/cancel question is answered with cancel.
    EXPECT_EQ(TQLNInfo::ShowMeldung(mkJaNeinAbbruch, {"Speichern?"}, "STANDARD", 981), mrAbbruch);
    TQLNInfo::QLNHinweisBox("Fertig.");
    EXPECT_EQ(text, QStringLiteral("Soll die Demo-Installation angelegt werden?\n(ohne Rückfrage beantwortet: Nein)\n"
                                   "Speichern?\n(ohne Rückfrage beantwortet: Abbrechen)\nFertig.\n"));
}

// ---------------------------------------------------------------------------
// The program's commands on a database of the test.

namespace {
// Catalogue type numbers. The tests expect 66 as "Kassenlade", 67 as "Ein- und Auszahlungen" and
// 38 as "Kartenterminal (ZVT)".
constexpr TZEV_ACfgType_Erw CTypKassenlade = 66;
constexpr TZEV_ACfgType_Erw CTypEinAus = 67;
constexpr TZEV_ACfgType_Erw CTypTerminal = 38;
// Computer type of the tills. It is used both for the computer records and for TCliTestLade's type
// mask.
constexpr int CTypKasse = 3;

// A till setting whose display text shows one of its two values.
class TCliTestLade : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TCliTestLade";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    // Only bit CTypKasse is set (1 << 3 = 8), so only tills may hold it. Computer 1, of type 1,
    // may not.
    static int RTypen() { return 1 << CTypKasse; }
    explicit TCliTestLade(TZEV_ACfgType_Erw typ) : TZEV_ACfgData_Base(ACfgDataClass<TCliTestLade>(), typ) {}
    // These defaults are what an unstored object shows: "öffnet bei bar", Sekunden 5.
    QString Oeffnen = QStringLiteral("bar");
    qint64 Sekunden = 5;
    QString WertText() const override { return QStringLiteral("öffnet bei ") + Oeffnen; }

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override {
        w.SetString("Oeffnen", Oeffnen);
        w.SetInt("Sekunden", Sekunden);
    }
    void WerteLesen(const TZEV_ACfgWerte& w, int) override {
        // A missing key keeps the current member value as default.
        Oeffnen = w.GetString("Oeffnen", Oeffnen);
        Sekunden = w.GetInt("Sekunden", Sekunden);
    }
};

// A setting of every computer type without a display text.
class TCliTestOhneText : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TCliTestOhneText";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return C_RTypen_Alle; }
    explicit TCliTestOhneText(TZEV_ACfgType_Erw typ) : TZEV_ACfgData_Base(ACfgDataClass<TCliTestOhneText>(), typ) {}
    QString Text;
    // With an empty display text the commands list the values instead. For a Text of "COM1\nCOM2"
    // the newline comes out as backslash-n, and record escaping then doubles that backslash.
    QString WertText() const override { return {}; }

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override { w.SetString("Text", Text); }
    void WerteLesen(const TZEV_ACfgWerte& w, int) override { Text = w.GetString("Text"); }
};

// One object for the whole installation.
class TCliTestSystem : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TCliTestSystem";
    static constexpr int Version = 1;
    // A single object for the whole installation, stored without computers and shown for every
    // computer.
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_Einmal; }
    static int RTypen() { return C_RTypen_Alle; }
    explicit TCliTestSystem(TZEV_ACfgType_Erw typ) : TZEV_ACfgData_Base(ACfgDataClass<TCliTestSystem>(), typ) {}
    QString Text = QStringLiteral("zentral");
    QString WertText() const override { return Text; }

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override { w.SetString("Text", Text); }
    void WerteLesen(const TZEV_ACfgWerte& w, int) override { Text = w.GetString("Text", Text); }
};

// A group frame that edits nothing: only its registration counts here.
class TCliTestGruppenFrame : public QWidget, public IZEV_MultKonfigEditFrame {
public:
    static constexpr const char* KlassenName = "TCliTestGruppenFrame";
    explicit TCliTestGruppenFrame(QWidget* owner) : QWidget(owner) {}
    void Konfigs_2_Frame(TZEV_ACfgDataListe&) override {}
    bool Frame_2_Konfigs(TZEV_ACfgDataListe&) override { return true; }
};

// Head office 1, tills 11 and 12; the database ini names the test's database.
class CliDatenbank : public ::testing::Test {
protected:
    // WriteInDBIni points the database ini at the test database, so the commands open it.
    // Computers 1 (type 1), 11 and 12 (tills) are stored, all with Mandant 1.
    void SetUp() override {
        TestDatenbank::Oeffne().WriteInDBIni();
        Trechnerfile r;
        r.OpenNew(-1);
        for (const auto& [rnr, typ] : {std::pair{1, 1}, {11, CTypKasse}, {12, CTypKasse}}) {
            r.ClearBuffer();
            r.Rnr.SetWert(rnr);
            r.Name.SetWert(QStringLiteral("Rechner %1").arg(rnr));
            r.RTyp.SetWert(typ);
            r.Mandant.SetWert(1);
            r.Write(wrdonInsert);
        }
        r.Close();
        // the command line runs for a user the installation knows
        TQLNBenutzerBestand::ErstenAdministratorAnlegen(TQLNProgramm::BetriebssystemBenutzer());
    }
};

class CliACfg : public CliDatenbank {
protected:
    // The global registrations are saved and replaced by exactly the three test classes, so the
    // catalogue shows only these as having data. TearDown puts the saved ones back for the other
    // tests.
    void SetUp() override {
        CliDatenbank::SetUp();
        FAlt = TZEV_ACfg_Registry::Registrierungen();
        TZEV_ACfg_Registry::Registrierungen() = {};
        TZEV_ACfg_Registry::RegisterACfgDataClass(CTypKassenlade, ACfgDataClass<TCliTestLade>());
        TZEV_ACfg_Registry::RegisterACfgDataClass(CTypEinAus, ACfgDataClass<TCliTestSystem>());
        TZEV_ACfg_Registry::RegisterACfgDataClass(CTypTerminal, ACfgDataClass<TCliTestOhneText>());
    }
    void TearDown() override { TZEV_ACfg_Registry::Registrierungen() = FAlt; }

    template <class T>
    static void Speichere(TZEV_ACfgType_Erw typ, const QList<int>& rnrs, const std::function<void(T&)>& setze) {
        T k(typ);
        setze(k);
        ASSERT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(k, rnrs));
    }
    // sekunden defaults to 5, equal to the class default, so a call without it differs from the
    // defaults only in Oeffnen.
    static void Lade(int rnr, const QString& oeffnen, qint64 sekunden = 5) {
        Speichere<TCliTestLade>(CTypKassenlade, {rnr}, [&](TCliTestLade& k) {
            k.Oeffnen = oeffnen;
            k.Sekunden = sekunden;
        });
    }
    // A stored text no data class can read.
    static void Zerstoere(TZEV_ACfgType_Erw typ, int rnr) {
        Tacfgfile f;
        f.OpenNew(-1);
        f.ClearBuffer();
        f.Typ.SetKeyWert(typ);
        f.Rnr.SetKeyWert(rnr);
        ASSERT_TRUE(f.Get_eq());
        f.Daten.SetWert(QStringLiteral("kein Konfigurationstext"));
        f.Write(wrdonUpdate);
        f.Close();
    }

    TZEV_ACfg_Registrierungen FAlt;
};
}  // namespace

TEST_F(CliACfg, ZeigenListsTheObjectsStoredForTheComputerWithTheirTexts) {
    Lade(11, QStringLiteral("Karte"));
    Speichere<TCliTestSystem>(CTypEinAus, {}, [](TCliTestSystem& k) { k.Text = QStringLiteral("für alle"); });
    Speichere<TCliTestOhneText>(CTypTerminal, {11}, [](TCliTestOhneText& k) { k.Text = QStringLiteral("COM1\nCOM2"); });

    // Till 11 has its own till setting and terminal setting, and shares the installation's object.
    TCliLauf e = Rufe({"acfg", "zeigen", "--rechner", "11"});
    EXPECT_EQ(e.Code, cliOk);
    // Catalogue order; an object without a display text shows its values.
    EXPECT_EQ(e.Zeilen(), QStringList({"66\tKassenlade\töffnet bei Karte", "67\tEin- und Auszahlungen\tfür alle",
                                       "38\tKartenterminal (ZVT)\tText=COM1\\\\nCOM2"}));
    EXPECT_TRUE(e.Fehler.isEmpty());
    // Till 12 has stored nothing of its own: only the installation's object.
    e = Rufe({"acfg", "zeigen", "--rechner=12"});
    EXPECT_EQ(e.Zeilen(), QStringList({"67\tEin- und Auszahlungen\tfür alle"}));
    // One type, by number or name; nothing stored is said on stderr with the defaults.
    e = Rufe({"acfg", "zeigen", "--rechner", "12", "--typ", "acfgverkkassenlade"});
    EXPECT_EQ(e.Code, cliOk);
    EXPECT_TRUE(e.Aus.isEmpty());
    EXPECT_TRUE(
        e.Fehler.contains("kein Objekt des Konfigurationstyps 66 (acfgVerkKassenlade) gespeichert; es gelten "
                          "die Vorgaben: öffnet bei bar"))
        << e.Fehler.toStdString();
    e = Rufe({"acfg", "zeigen", "--rechner", "11", "--typ", "66"});
    EXPECT_EQ(e.Zeilen(), QStringList({"66\tKassenlade\töffnet bei Karte"}));
    // Computer 1 is not a till, so type 66 cannot apply to it.
    e = Rufe({"acfg", "zeigen", "--rechner", "1", "--typ", "66"});  // the head office has no till setting
    EXPECT_TRUE(e.Aus.isEmpty());
    EXPECT_FALSE(e.Fehler.isEmpty());

    // A stored object that cannot be read is no success; the others are still shown.
    Zerstoere(CTypKassenlade, 11);
    e = Rufe({"acfg", "zeigen", "--rechner", "11"});
    // The broken till setting turns the result into cliBefund. The installation and terminal lines
    // are still printed.
    EXPECT_EQ(e.Code, cliBefund);
    EXPECT_EQ(e.Zeilen().size(), 2);
    EXPECT_TRUE(e.Fehler.contains("acfgVerkKassenlade")) << e.Fehler.toStdString();

    // Unknown types and computers are wrong usage.
    e = Rufe({"acfg", "zeigen", "--rechner", "11", "--typ", "Kassenlade"});
    EXPECT_EQ(e.Code, cliFehler);
    EXPECT_TRUE(e.Fehler.contains("Den Konfigurationstyp \"Kassenlade\" gibt es im Typkatalog nicht.\nAufruf: "));
    e = Rufe({"acfg", "vergleichen", "--rechner", "11", "--rechner", "77"});
    EXPECT_EQ(e.Code, cliFehler);
    EXPECT_TRUE(e.Fehler.contains("Der Rechner 77 ist in der Datenbank nicht eingetragen.\nAufruf: "));
}

TEST_F(CliACfg, VergleichenListsTheTypesThatDifferWithBothTexts) {
    Lade(11, QStringLiteral("Karte"));
    // The columns are type, caption, the first computer's text and the second's. Only 66 differs,
    // since the terminal's defaults are equal on both.
    TCliLauf e = Rufe({"acfg", "vergleichen", "--rechner", "11", "--rechner", "12"});
    EXPECT_EQ(e.Code, cliBefund);
    // Till 12 has the defaults; the installation's object and equal defaults do not differ.
    EXPECT_EQ(e.Zeilen(), QStringList({"66\tKassenlade\töffnet bei Karte\töffnet bei bar"}));
    EXPECT_TRUE(e.Fehler.contains("Die Rechner 11 und 12 unterscheiden sich in 1 Konfigurationstyp(en)."));

    // Equal display texts of different objects: the values tell them apart.
    Lade(12, QStringLiteral("Karte"), 9);
    // Both texts read "öffnet bei Karte" but Sekunden is 9 against 5, so the values replace the
    // texts. The columns follow the order of --rechner, 12 first.
    e = Rufe({"acfg", "vergleichen", "--rechner", "12", "--rechner", "11", "--typ", "66"});
    EXPECT_EQ(e.Zeilen(), QStringList({"66\tKassenlade\tOeffnen=Karte; Sekunden=9\tOeffnen=Karte; Sekunden=5"}));

    // Storing 12 again with Sekunden 5 makes the two equal: cliOk with an empty stdout.
    Lade(12, QStringLiteral("Karte"));
    e = Rufe({"acfg", "vergleichen", "--rechner", "11", "--rechner", "12"});
    EXPECT_EQ(e.Code, cliOk);
    EXPECT_TRUE(e.Aus.isEmpty());
    EXPECT_TRUE(e.Fehler.contains("Die Rechner 11 und 12 haben dieselben Konfigurationen."));

    // A type only one of them can have is a difference too.
    e = Rufe({"acfg", "vergleichen", "--rechner", "1", "--rechner", "11"});
    EXPECT_EQ(e.Code, cliBefund);
    // Computer 1 cannot hold 66, so its column reads "(keine Konfiguration)".
    EXPECT_EQ(e.Zeilen(), QStringList({"66\tKassenlade\t(keine Konfiguration)\töffnet bei Karte"}));

    // One object for the installation: nothing to compare, and said so.
    e = Rufe({"acfg", "vergleichen", "--rechner", "11", "--rechner", "12", "--typ", "67"});
    EXPECT_EQ(e.Code, cliOk);
    EXPECT_TRUE(e.Fehler.contains("gilt für die ganze Installation"));

    // An object that cannot be read: no claim of equality.
    Zerstoere(CTypKassenlade, 12);
    // Till 12's object was equal before it was broken, so no line differs. Still, the unreadable
    // object keeps the result at cliBefund without claiming sameness.
    e = Rufe({"acfg", "vergleichen", "--rechner", "11", "--rechner", "12"});
    EXPECT_EQ(e.Code, cliBefund);
    EXPECT_TRUE(e.Aus.isEmpty());
    EXPECT_FALSE(e.Fehler.contains("dieselben"));
}

TEST_F(CliACfg, TypenTellsWhichTypesHaveADataClassAndAFrame) {
    // One line per catalogue type: number, caption, whether a data class is registered, and
    // whether a frame is.
    const TCliLauf e = Rufe({"acfg", "typen"});
    EXPECT_EQ(e.Code, cliOk);
    const QStringList zeilen = e.Zeilen();
    ASSERT_EQ(zeilen.size(), TZEV_ACfg_TypKatalog::Standard().Typen().size());
    EXPECT_TRUE(zeilen.contains("66\tKassenlade\tja\tnein"));
    EXPECT_TRUE(zeilen.contains("71\tOffene Posten beim Bezahlen\tnein\tnein"));
    // A group has data when its members do; the members are edited in its frame.
    TZEV_ACfg_Registry::RegisterACfgDataClass(59, ACfgDataClass<TCliTestLade>());
    EXPECT_TRUE(Rufe({"acfg", "typen"}).Zeilen().contains("59\tVerkäufer bei jedem Bon abfragen\tja\tnein"));
    // A group frame for 58 makes the group count as having data through its member 59. It also
    // gives both 58 and 59 "ja" in the frame column.
    TZEV_ACfg_Registry::RegisterACfgGroup_EditFrame(58, ACfgFrameClass<TCliTestGruppenFrame>());
    const QStringList mitGruppe = Rufe({"acfg", "typen"}).Zeilen();
    EXPECT_TRUE(mitGruppe.contains("58\tAblaufsteuerung\tja\tja"));
    EXPECT_TRUE(mitGruppe.contains("59\tVerkäufer bei jedem Bon abfragen\tja\tja"));
    // 60 has no data class registered, so it stays "nein" in both columns.
    EXPECT_TRUE(mitGruppe.contains("60\tKunde vor dem Bonabschluss abfragen\tnein\tnein"));
}

TEST_F(CliDatenbank, PruefenFindsAnOldSchemaAndMissingTablesAndChangesNothing) {
    // A fresh test database passes.
    ASSERT_EQ(Rufe({"pruefen"}).Code, cliOk);
    Connection& c = TQLNDatenbank::Verbindung();
    // Version 0 is reported as no schema version entered. Dropping farb gives the second finding.
    ExecParams(c, "UPDATE schema_info SET wert = ? WHERE name = ?", {"0", "version"});
    c.Exec("DROP TABLE farb");
    const TCliLauf e = Rufe({"pruefen"});
    EXPECT_EQ(e.Code, cliBefund);
    EXPECT_TRUE(e.Aus.contains("Schemaversion\tFehler\tIn der Datenbank ist keine Schemaversion eingetragen."));
    EXPECT_TRUE(e.Aus.contains("Tabellen\tFehler\tEs fehlen: Tabelle farb"));
    // Both problems end in cliBefund with a count on stderr.
    EXPECT_TRUE(e.Fehler.contains("Die Prüfung hat 2 Problem(e) gefunden."));
    // Nothing was repaired behind the administrator's back.
    EXPECT_FALSE(TQLNDatenbank::Verbindung().TableExists("farb"));
    // A version above the program's own is reported too, naming the version the program knows.
    ExecParams(c, "UPDATE schema_info SET wert = ? WHERE name = ?",
               {QString::number(TDBSchema::CSchemaVersion + 1), "version"});
    EXPECT_TRUE(Rufe({"pruefen"}).Aus.contains("dieses Programm kennt nur Version"));
}
