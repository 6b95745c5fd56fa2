// trivelta-cli tabelle in the test's own process: export, a dry run that
// posts nothing, an import that posts, and the refused rows kept in a file.

#include "CliTestHilfe.h"
#include "cli/TCliProgramm.h"
#include "host/TQLNBenutzer.h"
#include "host/TQLNProgramm.h"
#include "host/records/Tfarbfile.h"
#include "host/records/Trechnerfile.h"
#include "registry/Triveltaclass.h"
#include "tables/TXKFarbConfigurator.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestTabelle.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
// Runs the table commands in-process against a test database that holds one computer and a
// registry reduced to the FARBEN configurator.
class CliTabelle : public ::testing::Test {
protected:
    void SetUp() override {
        // Writes the database ini so that TCliProgramm finds the same test database.
        TestDatenbank::Oeffne().WriteInDBIni();
        // Computer 1, "Zentrale", is inserted because Rufe always passes --rechner 1.
        Trechnerfile r;
        r.OpenNew(-1);
        r.ClearBuffer();
        r.Rnr.SetWert(1);
        r.Name.SetWert(QStringLiteral("Zentrale"));
        r.RTyp.SetWert(1);
        r.Mandant.SetWert(1);
        r.Write(wrdonInsert);
        r.Close();
        // The command line obeys the installation's rights: the caller is its administrator.
        TQLNBenutzerBestand::ErstenAdministratorAnlegen(TQLNProgramm::BetriebssystemBenutzer());
        // The registry is saved and then cleared, so only FARBEN is registered; TearDown restores
        // the saved entries for the other tests.
        FAlt = XKRegistryEintraege();
        XKRegistryEintraege().clear();
        RegisterXKConfigurator(XKClass<TXKFarbConfigurator>(), "FARBEN", "Farben", {}, {});
    }
    void TearDown() override { XKRegistryEintraege() = FAlt; }

    // Every call gets "tabelle" in front and "--rechner 1" at the end. The streams are flushed
    // before returning, so Aus and Fehler hold all the output.
    TCliLauf Rufe(const QStringList& args) {
        TCliLauf e;
        QTextStream aus(&e.Aus);
        QTextStream fehler(&e.Fehler);
        e.Code = TCliProgramm::Standard().Ausfuehren(QStringList{"tabelle"} + args + QStringList{"--rechner", "1"}, aus, fehler);
        aus.flush();
        fehler.flush();
        return e;
    }
    // Writes the content as UTF-8 into the fixture's temporary folder and returns the full path.
    QString Datei(const QString& name, const QString& inhalt) {
        const QString pfad = FDir.filePath(name);
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt.toUtf8());
        return pfad;
    }
    QTemporaryDir FDir;
    QList<TXKKatalogEintrag> FAlt;
};
}  // namespace

TEST_F(CliTabelle, ExportImportDryRunAndRefusedRows) {
    {
        // The configurator's scope ends before the CLI reads the table.
        Offen<TXKFarbConfigurator> farben;
        ASSERT_TRUE(farben.Neu({"0001", "Schwarz; matt"}));
    }
    const TCliLauf exp = Rufe({"export", "farben"});
    ASSERT_EQ(exp.Code, cliOk) << exp.Fehler.toStdString();
    // The export starts with a byte-order mark, ends lines with CRLF, separates fields with ";"
    // and quotes a value that contains ";".
    EXPECT_EQ(exp.Aus, QStringLiteral("\uFEFFNummer;Bezeichnung\r\n0001;\"Schwarz; matt\"\r\n"));

    const QString csv = Datei("f.csv", "Nummer;Bezeichnung\n0001;Schwarz\n2;Weiß\nx;Rot\n");
    const TCliLauf probe = Rufe({"import", "--probelauf", "FARBEN", csv});
    // Refused rows make the result cliBefund, even in a dry run.
    EXPECT_EQ(probe.Code, cliBefund);
    EXPECT_EQ(probe.Zeilen(), (QStringList{"2\tgeändert\t", "3\tneu\t",
                                           "4\tabgelehnt\t„Nummer“ enthält Zeichen, die hier nicht erlaubt sind."}));
    EXPECT_TRUE(probe.Fehler.contains("Probelauf, nichts gebucht: 1 neu, 1 geändert, 0 unverändert, 1 abgelehnt."));

    const TCliLauf alles = Rufe({"import", "--alles-oder-nichts", "FARBEN", csv});
    EXPECT_EQ(alles.Code, cliBefund);
    EXPECT_TRUE(alles.Fehler.contains("Es wurde nichts importiert")) << alles.Fehler.toStdString();
    // The export is unchanged, which shows the all-or-nothing run posted nothing.
    EXPECT_EQ(Rufe({"export", "FARBEN"}).Aus, exp.Aus);

    const QString abgelehnt = FDir.filePath("abgelehnt.csv");
    // Without all-or-nothing, the valid rows are posted, and the refused row is written with its
    // reason in an added Grund column.
    const TCliLauf imp = Rufe({"import", "--abgelehnte", abgelehnt, "FARBEN", csv});
    EXPECT_EQ(imp.Code, cliBefund);
    EXPECT_EQ(Rufe({"export", "FARBEN"}).Aus,
              QStringLiteral("\uFEFFNummer;Bezeichnung\r\n0001;Schwarz\r\n2;Weiß\r\n"));
    QFile f(abgelehnt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              QStringLiteral("\uFEFFNummer;Bezeichnung;Grund\r\nx;Rot;„Nummer“ enthält Zeichen, die hier nicht erlaubt sind.\r\n")
                  .toUtf8());

    // An unknown table and a missing input file both end with cliFehler.
    EXPECT_EQ(Rufe({"export", "GIBTSNICHT"}).Code, cliFehler);
    EXPECT_EQ(Rufe({"import", "FARBEN", FDir.filePath("fehlt.csv")}).Code, cliFehler);
}
