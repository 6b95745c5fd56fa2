// trivelta-cli run as an administrator runs it: a process of its own, without
// a display, finding the installation through the same ini files and
// environment as the program, on a fresh copy of the demo installation.

#include "CliTestHilfe.h"
#include "app/TriveltaStart.h"
#include "host/HostPaths.h"
#include "host/TParameter.h"
#include "host/TQLN_Parm_Katalog.h"
#include "host/acfg/TZEV_ACfg_RegInfoProvider.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/db/TQLNDatenbank.h"
#include "host/resources/TDemoDatenbank.h"
#include "registry/Triveltaclass.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestUmgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The demo installation, made once per test process through the program's own
// record files; each test works on a copy.
QString DemoVorlage() {
    // The directory is a function-local static, so it and the template file in it last until the
    // test process ends, and every test can copy from it.
    static QTemporaryDir verzeichnis;
    // The lambda runs only on the first call, so the demo database is built once per process and
    // later calls just return its path. It is opened, filled and closed in that order so the file
    // is complete and released before any test copies it.
    static const QString datei = [] {
        TZEV_DB_Config c;
        c.Art = TZEV_DBArt::dbaSQLite;
        c.Datei = verzeichnis.path() + QStringLiteral("/demo.db");
        TQLNDatenbank::Oeffne(c);
        TDemoDatenbank::Fuelle();
        TQLNDatenbank::Schliesse();
        return c.Datei;
    }();
    return datei;
}

class CliProzess : public ::testing::Test {
protected:
    // A copy of the demo installation at datei (by default where the program keeps it).
    static void Demo(const QString& datei = HostPaths::DemoDatabaseFile()) {
        // QFile::copy does not create missing folders, so the target's folder is made first, for
        // example the fresh filiale folder that a later test passes in.
        QDir().mkpath(QFileInfo(datei).absolutePath());
        // QFile::copy refuses to overwrite an existing file, so Demo can succeed only once per
        // path in a test, and only where nothing has created the file yet.
        ASSERT_TRUE(QFile::copy(DemoVorlage(), datei));
    }

    // Runs trivelta-cli in the test's environment (its own XDG directories),
    // with no display of any kind, and with the given variables on top.
    static TCliLauf Starte(const QStringList& args, const QList<std::pair<QString, QString>>& variablen = {}) {
        // The child inherits the test process's environment, so HostPaths resolves to the same ini
        // and demo files on both sides.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the platform and display variables removed, a command that needed a display would
        // fail here rather than pass on a machine with a desktop session.
        for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(v));
        // The extra variables are inserted last, so they override inherited ones of the same name,
        // such as TRIVELTA_DBINI.
        for (const auto& [name, wert] : variablen) env.insert(name, wert);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TRIVELTA_CLI_PFAD), args);
        // A timeout after 60 seconds is reported together with the arguments. The run still
        // continues and reads whatever output exists.
        EXPECT_TRUE(p.waitForFinished(60000)) << args.join(' ').toStdString();
        TCliLauf l;
        // A crash or kill maps to -1, which no test expects, so it cannot pass for the exit codes
        // 0, 1 or 2.
        l.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        // Both streams are decoded as UTF-8, so umlauts in the German messages compare equal to
        // the literals in the tests.
        l.Aus = QString::fromUtf8(p.readAllStandardOutput());
        l.Fehler = QString::fromUtf8(p.readAllStandardError());
        return l;
    }

    // Sets the program ini's RNR entry, which decides the computer the CLI uses when no --rechner
    // is given. The folder is created first because the test environment starts empty.
    static void SetzeEigenenRechner(int rnr) {
        QDir().mkpath(QFileInfo(HostPaths::ProgramIniFile()).absolutePath());
        // QSettings writes the value at latest when ini is destroyed at the end of this function,
        // so it is on disk before the next Starte.
        QSettings ini(HostPaths::ProgramIniFile(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("SYSTEM/RNR"), rnr);
    }

    // Writes c's database settings into the ini at the given path. It returns that path so the
    // caller can hand it straight to --db-ini or TRIVELTA_DBINI. The settings are flushed when s
    // goes out of scope.
    static QString SchreibeDbIni(const QString& ini, const TZEV_DB_Config& c) {
        QSettings s(ini, QSettings::IniFormat);
        c.WriteInDBIni(&s);
        return ini;
    }
};

// Every record of the output has exactly n fields.
void FelderJeZeile(const TCliLauf& l, int n) {
    // n fields means n-1 tabs, so n = 3 expects two tabs per line. An empty output passes because
    // the loop never runs.
    for (const QString& z : l.Zeilen()) EXPECT_EQ(z.count(QLatin1Char('\t')), n - 1) << z.toStdString();
}
}  // namespace

TEST_F(CliProzess, ListsTheConfiguratorsOfAComputerWithoutADisplay) {
    Demo();
    const TCliLauf zentrale = Starte({"konfiguratoren"});
    ASSERT_EQ(zentrale.Code, 0) << zentrale.Fehler.toStdString();
    EXPECT_TRUE(zentrale.Fehler.isEmpty()) << zentrale.Fehler.toStdString();
    FelderJeZeile(zentrale, 2);
    // Each line is an id followed by a caption.
    EXPECT_TRUE(zentrale.Zeilen().contains("FARBEN\tFarben"));
    // In the centre's order: by caption.
    QStringList captions;
    // section from field 1 onward yields the rest of the line, which is the caption when a line
    // has exactly two fields.
    for (const QString& z : zentrale.Zeilen()) captions << z.section('\t', 1);
    QStringList sortiert = captions;
    // Comparing the captions with a case-insensitively sorted copy checks their order without the
    // test needing to know the catalogue's contents.
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(captions, sortiert);

    // A till is offered other configurators; it is named, or is the own computer of the program ini.
    const TCliLauf kasse = Starte({"konfiguratoren", "--rechner", "11"});
    EXPECT_EQ(kasse.Code, 0);
    // The till's list must differ from the head office's.
    EXPECT_NE(kasse.Aus, zentrale.Aus);
    EXPECT_EQ(Starte({"konfiguratoren", "--rechner", "1"}).Aus, zentrale.Aus);
    SetzeEigenenRechner(11);
    // With RNR 11 in the program ini, a run without --rechner must give exactly the output of
    // --rechner 11.
    EXPECT_EQ(Starte({"konfiguratoren"}).Aus, kasse.Aus);
    SetzeEigenenRechner(5);
    const TCliLauf unbekannt = Starte({"konfiguratoren"});
    // Computer 5 is not in the demo, so the run ends with code 2 and a message naming the number
    // and the ini it came from.
    EXPECT_EQ(unbekannt.Code, 2);
    EXPECT_TRUE(unbekannt.Fehler.startsWith("Der eigene Rechner 5 (RNR in der Programm-Ini "))
        << unbekannt.Fehler.toStdString();
}

TEST_F(CliProzess, AcfgTypenListsEveryTypeOfTheCatalogueAndNeedsNoDatabase) {
    // No Demo() has been called, so the command must work without any database at all.
    const TCliLauf l = Starte({"acfg", "typen"});
    EXPECT_EQ(l.Code, 0) << l.Fehler.toStdString();
    const QStringList zeilen = l.Zeilen();
    // The output has one line per catalogue type, no more and no fewer.
    EXPECT_EQ(zeilen.size(), TZEV_ACfg_TypKatalog::Standard().Typen().size());
    // The till settings with their frames; groups have their members' data,
    // members are edited in the group's frame; structure types have neither.
    for (const char* z : {"66\tKassenlade\tja\tja", "67\tEin- und Auszahlungen\tja\tja",
                          "71\tOffene Posten beim Bezahlen\tja\tja", "88\tBemerkung zum Artikel\tja\tja",
                          "41\tKundenmerkmale an der Kasse\tja\tja", "58\tAblaufsteuerung\tja\tja",
                          "59\tVerkäufer bei jedem Bon abfragen\tja\tja",
                          "45\tAutomatische Fehlerbehandlung\tja\tja",
                          "49\tFehlermeldungen an der Kasse anzeigen\tja\tja", "44\tBestandsanzeige\tja\tja",
                          "101\tFilialen eines Rechners\tja\tja", "96\tZielfilialen der Kundenbestellung\tja\tja",
                          "27\tVorschläge für Positionsreduzierungen\tja\tja", "30\tVordefinierte Reduzierungen\tja\tja",
                          "31\tReduzierungsgründe je Reduzierungsart\tja\tja", "43\tDirekter Scan der Kundenkarte\tja\tja",
                          "80\tErlöskonto nach Artikelmerkmal\tja\tja", "38\tKartenterminal (ZVT)\tja\tja",
                          "18\tArtikel für Reparaturkosten\tja\tja", "33\tNebenartikel\tja\tja",
                          "1\tVerkaufserfassung\tnein\tnein",
                          "108\tPlanet: Verbindungsdaten\tja\tja", "109\tPlanet: ausgeschlossene Artikel\tja\tja",
                          "111\tPlanet: Schriften des Thermaldrucks\tja\tja",
                          "112\tPlanet-Logo\tnein\tja", "128\tZubito: Verbindung zum Webservice\tja\tja",
                          "168\tTexte der Planereinträge\tja\tja", "169\tTexte der Planereinträge: Tagesansicht\tja\tja",
                          "170\tTexte der Planereinträge: Wochenansicht\tja\tja",
                          "171\tTexte der Planereinträge: Monatsansicht\tja\tja",
                          "172\tTexte der Planereinträge: Jahresansicht\tja\tja", "174\tAnzeige der Feiertage\tja\tja",
                          "3\tBonpositionen\tja\tja",
                          "6\tBelegauswahl beim Belegstorno\tja\tja", "7\tBelegauswahl bei der Rücknahme\tja\tja",
                          "95\tLeistungsarten der Kundenbestellung\tja\tja", "110\tPlanet: Belegauswahl\tja\tja",
                          "161\tAnzeige der Kundenmerkmale\tja\tja",
                          "32\tFunktionsseiten der Erfassung\tja\tja", "99\tFunktionsseiten der Artikelposition\tja\tja",
                          "97\tFunktionsseiten des Bestellkopfs\tja\tja",
                          "100\tFunktionsseiten der Bestandsanzeige\tja\tja", "35\tZahlungsmittelseiten\tja\tja",
                          "36\tZahlungsmittelseiten der Kartenzahlung\tja\tja"})
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(z))) << z;
    EXPECT_TRUE(zeilen.contains(QStringLiteral("158\tAuswertungen\tja\tja")));  // sales-statistics evaluations
    // The run must not have created the demo database as a side effect.
    EXPECT_FALSE(QFileInfo::exists(HostPaths::DemoDatabaseFile()));
}

TEST_F(CliProzess, AcfgZeigenAndVergleichenOnTheDemoInstallation) {
    Demo();
    const TCliLauf zeigen = Starte({"acfg", "zeigen", "--rechner", "11"});
    EXPECT_EQ(zeigen.Code, 0) << zeigen.Fehler.toStdString();
    // Each line of the till's configuration has three fields.
    FelderJeZeile(zeigen, 3);
    // Two tills of the demo are set up alike.
    const TCliLauf gleich = Starte({"acfg", "vergleichen", "--rechner", "11", "--rechner", "12"});
    EXPECT_EQ(gleich.Code, 0) << gleich.Aus.toStdString();
    // When the two computers match, nothing goes to standard output, the verdict goes to standard
    // error, and the code is still 0.
    EXPECT_TRUE(gleich.Aus.isEmpty());
    EXPECT_TRUE(gleich.Fehler.contains("Die Rechner 11 und 12 haben dieselben Konfigurationen."));
    // --typ narrows the listing to the single type with that name; its lines keep the three-field
    // shape.
    const TCliLauf einTyp = Starte({"acfg", "zeigen", "--rechner", "11", "--typ", "acfgVerkKassenlade"});
    EXPECT_EQ(einTyp.Code, 0);
    FelderJeZeile(einTyp, 3);
}

TEST_F(CliProzess, ParameterZeigenTellsEachValueAndWhereItComesFrom) {
    Demo();
    {
        // These changes are written in the test process and the database is closed again before
        // the child runs, so the child reads the changed state.
        TQLNDatenbank::Oeffne(TDemoDatenbank::Konfiguration());
        TParameter::StringParamWrite("SPRACHE", "FRA", 1);  // the head office's value reaches the tills
        TParameter::StringParamWrite("ZWEIWAEH", "J", 11);  // a till's own
        TParameter::StringParamWrite("STARTMON", "4", 11);  // one value for the installation
        // This removes every stored BONKOPIE row, whatever its computer, so any lookup later falls
        // back to the catalogue default.
        ExecParams(TQLNDatenbank::Verbindung(), "DELETE FROM parm WHERE kennung = ?", {"BONKOPIE"});
        TQLNDatenbank::Schliesse();
    }
    const TCliLauf l = Starte({"parameter", "zeigen", "--rechner", "11"});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    const QStringList zeilen = l.Zeilen();
    // The third field names where the value came from: computer 1, computer 11, or the
    // installation.
    EXPECT_TRUE(zeilen.contains("SPRACHE\tFRA\tRechner 1\tSprache der Belege"));
    EXPECT_TRUE(zeilen.contains("ZWEIWAEH\tJ\tRechner 11\tZweite Systemwährung anzeigen"));
    EXPECT_TRUE(zeilen.contains("STARTMON\t4\tInstallation\tErster Monat des Wirtschaftsjahres"));
    // Every parameter of a till's type once, by id.
    QStringList kennungen;
    // Only the first field, the parameter id, is collected.
    for (const QString& z : zeilen) kennungen << z.section('\t', 0, 0);
    QStringList erwartet;
    // The expected list holds every catalogue parameter whose RTypen include type 3, sorted.
    // Comparing for equality checks that the output is ordered by id, with none missing and none
    // repeated.
    for (const TQLN_Parm_Def& d : TQLN_Parm_Katalog::Daten().Parms)
        if (TQLNProgramm::RTypInSet(3, d.RTypen)) erwartet << d.Kennung;
    erwartet.sort();
    EXPECT_EQ(kennungen, erwartet);
    FelderJeZeile(l, 4);

    // One parameter, its id in any case; nothing stored: the catalogue's default.
    const TQLN_Parm_Def* bonkopie = TQLN_Parm_Katalog::ParmWert_Def_ByKennung("BONKOPIE");
    ASSERT_TRUE(bonkopie);
    // The lowercase name must still match BONKOPIE. With no row left, computer 12 gets the
    // catalogue default, marked "Vorgabe".
    EXPECT_EQ(Starte({"parameter", "zeigen", "--rechner", "12", "bonkopie"}).Zeilen(),
              QStringList({"BONKOPIE\t" + bonkopie->Vorgabe + "\tVorgabe\t" + bonkopie->Bezeichnung}));
    // An id that is not in the catalogue ends with code 2 before any value is looked up.
    const TCliLauf unbekannt = Starte({"parameter", "zeigen", "GIBTSNICHT"});
    EXPECT_EQ(unbekannt.Code, 2);
    EXPECT_TRUE(
        unbekannt.Fehler.startsWith("trivelta-cli: Den Parameter \"GIBTSNICHT\" gibt es im Parameterkatalog nicht."));
}

TEST_F(CliProzess, PruefenFindsASoundDatabaseADamagedOneAndAForeignFile) {
    Demo();
    const TCliLauf gesund = Starte({"pruefen"});
    EXPECT_EQ(gesund.Code, 0) << gesund.Aus.toStdString() << gesund.Fehler.toStdString();
    FelderJeZeile(gesund, 3);
    // A sound database yields exactly four check lines, each with "ok" in its second field.
    EXPECT_EQ(gesund.Zeilen().size(), 4);
    for (const QString& z : gesund.Zeilen()) EXPECT_EQ(z.section('\t', 1, 1), "ok") << z.toStdString();
    EXPECT_TRUE(gesund.Aus.contains("Integrität\tok\t"));

    // Pages in the middle of the file overwritten.
    {
        QFile f(HostPaths::DemoDatabaseFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The file must be larger than 64 KiB so that 16 KiB written from its middle stays inside
        // it and leaves the start intact. For a 200 KiB file, bytes 100 KiB to 116 KiB are
        // overwritten.
        ASSERT_GT(f.size(), 64 * 1024);
        f.seek(f.size() / 2);
        // A fixed byte pattern overwrites the pages. The file is closed at the end of the block,
        // so the data is on disk before the child opens it.
        f.write(QByteArray(16 * 1024, '\x55'));
    }
    const TCliLauf kaputt = Starte({"pruefen"});
    // Code 1 reports a finding from the checks, unlike code 2, which the other tests get for usage
    // or setup errors.
    EXPECT_EQ(kaputt.Code, 1) << kaputt.Aus.toStdString();
    EXPECT_TRUE(kaputt.Aus.contains("\tFehler\t")) << kaputt.Aus.toStdString();
    // Where the damage lands decides whether the table list can still be read.
    EXPECT_TRUE(kaputt.Fehler.contains("Problem") || kaputt.Fehler.contains("kann nicht gelesen werden"))
        << kaputt.Fehler.toStdString();

    // A file that is no database at all.
    {
        QFile f(HostPaths::DemoDatabaseFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Truncate replaces the whole content with plain text repeated 200 times, so not even the
        // file's start looks like a database.
        f.write(QByteArray("Dies ist keine Datenbank, sondern ein Brief.\n").repeated(200));
    }
    const TCliLauf fremd = Starte({"pruefen"});
    EXPECT_EQ(fremd.Code, 1);
    // The very first line must already report the database itself as faulty.
    EXPECT_TRUE(fremd.Aus.startsWith("Datenbank\tFehler\t")) << fremd.Aus.toStdString();
}

TEST_F(CliProzess, WrongUsageEndsWith2AndAGermanUsageLine) {
    Demo();
    const struct {
        QStringList Args;
        QString Aufruf;
    } faelle[] = {
        {{}, "Aufruf: trivelta-cli <Befehl> [Optionen]"},
        {{"konfigurator"}, "Aufruf: trivelta-cli <Befehl> [Optionen]"},
        {{"konfiguratoren", "--rechner"}, "Aufruf: trivelta-cli konfiguratoren [--rechner N] [--db-ini DATEI]"},
        {{"konfiguratoren", "--rechner", "0"}, "Aufruf: trivelta-cli konfiguratoren [--rechner N] [--db-ini DATEI]"},
        {{"acfg"}, "Aufruf: trivelta-cli acfg <Befehl> [Optionen]"},
        {{"acfg", "zeigen"}, "Aufruf: trivelta-cli acfg zeigen --rechner N [--typ T] [--db-ini DATEI]"},
        {{"acfg", "vergleichen", "--rechner", "11"},
         "Aufruf: trivelta-cli acfg vergleichen --rechner A --rechner B [--typ T] [--db-ini DATEI]"},
        {{"acfg", "typen", "alle"}, "Aufruf: trivelta-cli acfg typen"},
        {{"parameter", "zeigen", "A", "B"},
         "Aufruf: trivelta-cli parameter zeigen [--rechner N] [NAME] [--db-ini DATEI]"},
        {{"pruefen", "--rechner", "1"}, "Aufruf: trivelta-cli pruefen [--db-ini DATEI]"},
    };
    // Each case starts its own process, and SCOPED_TRACE ties every failure to its arguments.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Args.join(' ').toStdString());
        const TCliLauf l = Starte(f.Args);
        EXPECT_EQ(l.Code, 2);
        // Usage errors write nothing to standard output; the message and the usage line go to
        // standard error.
        EXPECT_TRUE(l.Aus.isEmpty());
        EXPECT_TRUE(l.Fehler.startsWith("trivelta-cli: ")) << l.Fehler.toStdString();
        // The newlines on both sides force the usage line to stand alone, so a longer line that
        // merely starts with it does not match.
        EXPECT_TRUE(l.Fehler.contains("\n" + f.Aufruf + "\n")) << l.Fehler.toStdString();
    }
}

TEST_F(CliProzess, HelpOnEveryLevel) {
    // No Demo() is called, so help must work without a database on every level.
    for (const QStringList& pfad :
         {QStringList{}, QStringList{"konfiguratoren"}, QStringList{"acfg"}, QStringList{"acfg", "typen"},
          QStringList{"acfg", "zeigen"}, QStringList{"acfg", "vergleichen"}, QStringList{"parameter"},
          QStringList{"parameter", "zeigen"}, QStringList{"pruefen"}}) {
        SCOPED_TRACE(pfad.join(' ').toStdString());
        const TCliLauf l = Starte(pfad + QStringList{"--help"});
        EXPECT_EQ(l.Code, 0);
        EXPECT_TRUE(l.Fehler.isEmpty());
        // The usage text starts with the path words, so for acfg typen it must start with "Aufruf:
        // trivelta-cli acfg typen".
        EXPECT_TRUE(l.Aus.startsWith((QStringList{"Aufruf: trivelta-cli"} + pfad).join(' '))) << l.Aus.toStdString();
    }
}

TEST_F(CliProzess, WithoutADatabaseItSaysSoAndCreatesNothing) {
    // No database ini and no demo installation yet.
    TCliLauf l = Starte({"konfiguratoren"});
    EXPECT_EQ(l.Code, 2);
    EXPECT_TRUE(l.Aus.isEmpty());
    EXPECT_TRUE(l.Fehler.startsWith("Es ist keine Datenbank eingerichtet")) << l.Fehler.toStdString();
    // The data folder must still be missing, so the CLI creates no folders when it finds no
    // database.
    EXPECT_FALSE(QFileInfo::exists(HostPaths::DataDir()));
    EXPECT_EQ(Starte({"pruefen"}).Code, 2);
    EXPECT_FALSE(QFileInfo::exists(HostPaths::DataDir()));

    // A database ini naming a file that is not there.
    const QString ordner = TestUmgebung::Verzeichnis() + QStringLiteral("/gibtsnicht");
    // Only Datei is set; the rest of c keeps the defaults of TZEV_DB_Config.
    TZEV_DB_Config c;
    c.Datei = ordner + QStringLiteral("/produkt.db");
    const QString ini = SchreibeDbIni(TestUmgebung::Verzeichnis() + QStringLiteral("/db.ini"), c);
    l = Starte({"parameter", "zeigen"}, {{"TRIVELTA_DBINI", ini}});
    EXPECT_EQ(l.Code, 2);
    EXPECT_TRUE(l.Fehler.contains("Die Datenbankdatei " + c.Datei + " (eingetragen in " + ini + ") gibt es nicht."))
        << l.Fehler.toStdString();
    // The same missing file, named through --db-ini this time, also ends with code 2.
    EXPECT_EQ(Starte({"acfg", "zeigen", "--rechner", "1", "--db-ini", ini}).Code, 2);
    // The missing folder named in the ini must not have been created.
    EXPECT_FALSE(QFileInfo::exists(ordner));

    // An ini given that does not exist is not replaced by the installation's.
    Demo();
    // The demo installation now exists, but an explicitly named ini that is missing must fail
    // rather than fall back to it. --db-ini is also accepted before the command.
    l = Starte({"--db-ini", TestUmgebung::Verzeichnis() + QStringLiteral("/keine.ini"), "pruefen"});
    EXPECT_EQ(l.Code, 2);
    EXPECT_TRUE(l.Fehler.contains("keine.ini gibt es nicht")) << l.Fehler.toStdString();

    // An empty file is no installation.
    QFile leer(TestUmgebung::Verzeichnis() + QStringLiteral("/leer.db"));
    ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
    leer.close();
    // The same c and ini are reused, now pointing at an empty file.
    c.Datei = leer.fileName();
    SchreibeDbIni(ini, c);
    l = Starte({"konfiguratoren", "--db-ini", ini});
    EXPECT_EQ(l.Code, 2);
    // An empty file fails as "no installation" rather than as a missing file.
    EXPECT_TRUE(l.Fehler.contains("enthält keine Installation")) << l.Fehler.toStdString();
    EXPECT_EQ(Starte({"pruefen", "--db-ini", ini}).Code, 2);
}

TEST_F(CliProzess, TheDatabaseIniOfTheEnvironmentOrOfTheCallSelectsTheDatabase) {
    const QString datei = TestUmgebung::Verzeichnis() + QStringLiteral("/filiale/produkt.db");
    // The demo copy sits away from the default place, so only the ini can lead to it.
    Demo(datei);
    TZEV_DB_Config c;
    c.Datei = datei;
    const QString ini = SchreibeDbIni(TestUmgebung::Verzeichnis() + QStringLiteral("/filiale.ini"), c);
    // The three ways of choosing the ini: the option before the command, the option written with
    // "=", and the environment variable.
    for (const TCliLauf& l : {Starte({"--db-ini", ini, "pruefen"}), Starte({"pruefen", "--db-ini=" + ini}),
                              Starte({"pruefen"}, {{"TRIVELTA_DBINI", ini}})}) {
        EXPECT_EQ(l.Code, 0) << l.Fehler.toStdString();
        // value(0) yields an empty string when there is no line at all, so the check fails instead
        // of reading past the end. The first line names the kind of database and its file.
        EXPECT_TRUE(l.Zeilen().value(0).startsWith("Datenbank\tok\tSQLite " + datei)) << l.Aus.toStdString();
    }
    // Without an ini, the default place holds no database, so the run ends with code 2.
    EXPECT_EQ(Starte({"pruefen"}).Code, 2);  // the installation's own ini names nothing
}

TEST_F(CliProzess, PruefenOnAServerDatabase) {
    TestDatenbank::PostgresSchema schema;
    // Without a reachable server, the macro skips the test.
    TRIVELTA_POSTGRES_ODER_SKIP(schema);
    // The child reaches the scratch schema through the same libpq environment.
    const QString ini = SchreibeDbIni(TestUmgebung::Verzeichnis() + QStringLiteral("/server.ini"), schema.Config());
    TCliLauf l = Starte({"pruefen", "--db-ini", ini});
    EXPECT_EQ(l.Code, 2);  // an empty server database is no installation
    EXPECT_TRUE(l.Fehler.contains("enthält keine Installation")) << l.Fehler.toStdString();
    // After the schema has been opened once in the test process and closed again, the child finds
    // an installation in it.
    schema.Oeffne();
    TQLNDatenbank::Schliesse();
    l = Starte({"pruefen", "--db-ini", ini});
    EXPECT_EQ(l.Code, 0) << l.Aus.toStdString() << l.Fehler.toStdString();
    FelderJeZeile(l, 3);
    EXPECT_TRUE(l.Aus.contains("Integrität\tok\t")) << l.Aus.toStdString();
}

TEST_F(CliProzess, BenutzerListsUsersAndTheCommandLineObeysTheUsersRights) {
    Demo();
    // The caller's operating-system login; the demo lists it as ADMIN.
    const QString ich = TQLNProgramm::BetriebssystemBenutzer();
    const TCliLauf l = Starte({"benutzer"});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Zeilen().contains(ich + "\tADMIN"));
    EXPECT_TRUE(l.Zeilen().contains("filialleitung\tFILIALLEITUNG"));
    EXPECT_TRUE(l.Zeilen().contains("kasse\tKASSE"));
    FelderJeZeile(l, 2);
    // as a cashier: his two configurators, no user list, no till settings
    {
        TQLNDatenbank::Oeffne(TDemoDatenbank::Konfiguration());
        // Demotes the caller to KASSE in the database before the next runs.
        ExecParams(TQLNDatenbank::Verbindung(), "UPDATE benrol SET rolle = ? WHERE login = ?", {"KASSE", ich});
        TQLNDatenbank::Schliesse();
    }
    QStringList ids;
    for (const QString& z : Starte({"konfiguratoren", "--rechner", "11"}).Zeilen()) ids << z.section('\t', 0, 0);
    // This check keeps the loop below from passing on an empty list.
    EXPECT_FALSE(ids.isEmpty());
    for (const QString& id : ids) EXPECT_TRUE(id == "DRUCKCFG" || id == "TSE") << id.toStdString();
    const TCliLauf verweigert = Starte({"benutzer"});
    EXPECT_EQ(verweigert.Code, 2);
    EXPECT_TRUE(verweigert.Fehler.contains("Administrator")) << verweigert.Fehler.toStdString();
    // The till settings of computer 11 are refused to a cashier.
    EXPECT_EQ(Starte({"acfg", "zeigen", "--rechner", "11"}).Code, 2);
    // unknown to the installation: nothing at all
    {
        TQLNDatenbank::Oeffne(TDemoDatenbank::Konfiguration());
        // Deactivating the caller's user makes them unknown to the installation.
        ExecParams(TQLNDatenbank::Verbindung(), "UPDATE benutzer SET aktiv = 0 WHERE login = ?", {ich});
        TQLNDatenbank::Schliesse();
    }
    const TCliLauf fremd = Starte({"konfiguratoren"});
    EXPECT_EQ(fremd.Code, 2);
    EXPECT_TRUE(fremd.Fehler.contains("keine Rechte")) << fremd.Fehler.toStdString();
    // Refusal writes nothing to standard output.
    EXPECT_TRUE(fremd.Aus.isEmpty());
}
