// CSV export and import of table configurators: the file format, round trips
// of real tables with awkward values, the plan's statuses and the posting of
// all accepted rows or none.

#include "host/TZEV_DelimitedText.h"
#include "host/ui/TAllgTabCsv.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TfrmAllgTab.h"
#include "host/ui/TfrmAllgTabImport.h"
#include "tables/TXKFarbConfigurator.h"
#include "tables/TXKKundMerConfigurator.h"
#include "tables/TXKMatConfigurator.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestFenster.h"
#include "testkit/TestModal.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestTabelle.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using TZEV_DelimitedText::CsvLesen;
using TZEV_DelimitedText::CsvZeile;

namespace {
// Joins lines with CRLF and encodes them as UTF-8 without a byte order mark, e.g. {"a", "b"} gives
// "a\r\nb\r\n".
QByteArray Datei(const QStringList& zeilen) {
    QString t;
    for (const QString& z : zeilen) t += z + QStringLiteral("\r\n");
    return t.toUtf8();
}

// Reduces a plan to its row statuses in file order, so one expectation covers the whole plan.
QList<TCsvStatus> Status(const TCsvImportPlan& plan) {
    QList<TCsvStatus> s;
    for (const TCsvImportZeile& z : plan.Zeilen) s << z.Status;
    return s;
}

class Csv : public ::testing::Test {
protected:
    void SetUp() override { TestDatenbank::Oeffne(); }
};
}  // namespace

TEST(CsvDatei, QuotedFieldsKeepSeparatorsQuotesLineBreaksAndBlanks) {
    const QStringList felder{"a;b", "er sagte \"ja\"", "zwei\r\nZeilen", " 007 ", "", "Größe"};
    // Only fields containing the separator, a quote or a line break are quoted, inner quotes are
    // doubled, and blanks and umlauts stay as they are; the line ends with CRLF.
    const QString zeile = CsvZeile(felder, u';');
    EXPECT_EQ(zeile, "\"a;b\";\"er sagte \"\"ja\"\"\";\"zwei\r\nZeilen\"; 007 ;;Größe\r\n");
    const auto d = CsvLesen(zeile + CsvZeile({"x"}, u';'), u';');
    EXPECT_TRUE(d.Fehler.isEmpty());
    EXPECT_EQ(d.Zeilen, (QList<QStringList>{felder, {"x"}}));
    EXPECT_EQ(d.ZeilenNr, (QList<int>{1, 3}));  // the quoted line break counts as a line
}

TEST(CsvDatei, LineEndsMarkAndEmptyFields) {
    // The byte order mark is dropped, LF, CR and CRLF each end a line, and a trailing separator
    // yields an empty last field: "c;" gives {"c", ""}.
    EXPECT_EQ(CsvLesen(QStringLiteral("\uFEFFa;b\nc;\rd"), u';').Zeilen,
              (QList<QStringList>{{"a", "b"}, {"c", ""}, {"d"}}));
    // Empty input gives no rows, while a lone pair of quotes gives one row with one empty field.
    EXPECT_TRUE(CsvLesen(QString(), u';').Zeilen.isEmpty());
    EXPECT_EQ(CsvLesen(QStringLiteral("\"\""), u';').Zeilen, (QList<QStringList>{{""}}));
    // a quote inside an unquoted field is data
    EXPECT_EQ(CsvLesen(QStringLiteral("5\" Zoll;x"), u';').Zeilen, (QList<QStringList>{{"5\" Zoll", "x"}}));
}

TEST(CsvDatei, BrokenQuotingStopsWithTheLine) {
    // Rows before the error are kept, and the line where the unclosed quote opens is named.
    auto d = CsvLesen(QStringLiteral("a;b\r\nc;\"offen\r\nweiter"), u';');
    EXPECT_EQ(d.Zeilen, (QList<QStringList>{{"a", "b"}}));
    EXPECT_EQ(d.Fehler, "Zeile 2: Ein Anführungszeichen wird bis zum Ende der Datei nicht geschlossen.");
    // Text between a closing quote and the next separator is an error as well.
    d = CsvLesen(QStringLiteral("a\n\"x\"y;z"), u';');
    EXPECT_TRUE(d.Fehler.startsWith("Zeile 2: Nach dem schließenden Anführungszeichen")) << d.Fehler.toStdString();
}

TEST_F(Csv, RoundTripOfThreeTablesKeepsAwkwardValues) {
    Offen<TXKFarbConfigurator> farben;
    Offen<TXKMatConfigurator> material;
    Offen<TXKKundMerConfigurator> merkmale;
    ASSERT_TRUE(farben.Neu({"0012", "Grün; \"hell\""}));
    ASSERT_TRUE(farben.Neu({"12", "Größe\nzweite Zeile"}));
    ASSERT_TRUE(material.Neu({"007", "Baumwolle; öko"}));
    // The first field is left empty here; the export below still begins with a "Nummer" column.
    ASSERT_TRUE(merkmale.Neu({"", "=Kundenkarte \"Gold\""}));
    ASSERT_TRUE(merkmale.Neu({"", "Straße"}));

    // Exports the table, plans an import of those same bytes against the unchanged table, and
    // expects every row to be unchanged and to read back as shown; the bytes are returned for
    // checks of their format.
    const auto rundreise = [](auto& conf) {
        const QList<QStringList> vorher = conf.Zeilen();
        const QByteArray datei = TAllgTabCsv::Exportieren(*conf);
        // The export starts with the UTF-8 byte order mark.
        EXPECT_TRUE(datei.startsWith("\xEF\xBB\xBF"));
        const TCsvImportPlan plan = TAllgTabCsv::Planen(*conf, datei);
        EXPECT_TRUE(plan.Fehler.isEmpty()) << plan.Fehler.toStdString();
        EXPECT_EQ(Status(plan), QList<TCsvStatus>(vorher.size(), TCsvStatus::Unveraendert));
        QList<QStringList> gelesen;
        for (const TCsvImportZeile& z : plan.Zeilen) gelesen << z.Neu;
        EXPECT_EQ(gelesen, vorher);
        return datei;
    };
    const QByteArray f = rundreise(farben);
    EXPECT_TRUE(f.contains("\"Grün; \"\"hell\"\"\"")) << f.toStdString();
    EXPECT_TRUE(f.contains("\r\n0012;")) << "leading zeros stay as typed";
    rundreise(material);
    const QByteArray m = rundreise(merkmale);
    // the hidden key travels so that rows find their records; a formula-like text is defused
    EXPECT_TRUE(m.startsWith("\xEF\xBB\xBFNummer;Bezeichnung\r\n")) << m.toStdString();
    // The export prefixes the leading "=" with an apostrophe, while the round trip above still
    // reads back the original text, so the import removes it again.
    EXPECT_TRUE(m.contains("'=Kundenkarte")) << m.toStdString();
}

TEST_F(Csv, PlanNamesEveryRowAndPostsAcceptedRowsOnce) {
    Offen<TXKFarbConfigurator> farben;
    ASSERT_TRUE(farben.Neu({"1", "Rot"}));
    ASSERT_TRUE(farben.Neu({"2", "Blau"}));
    // An extra "Grund" header is tolerated. Rows: 1 unchanged despite a reason, 2 changed, 0003
    // new, "x4" with bad characters, "5" without description, a second 0003, and one row with four
    // fields.
    const QByteArray datei = Datei({"Nummer;Bezeichnung;Grund", "1;Rot;alt", "2;Dunkelblau;", "0003;Weiß;",
                                    "x4;Schwarz;", "5;;", "0003;Creme;", "6;zu;viele;Felder"});
    const TCsvImportPlan plan = TAllgTabCsv::Planen(*farben, datei);
    ASSERT_TRUE(plan.Fehler.isEmpty()) << plan.Fehler.toStdString();
    EXPECT_EQ(Status(plan), (QList<TCsvStatus>{TCsvStatus::Unveraendert, TCsvStatus::Geaendert, TCsvStatus::Neu,
                                               TCsvStatus::Abgelehnt, TCsvStatus::Abgelehnt, TCsvStatus::Abgelehnt,
                                               TCsvStatus::Abgelehnt}));
    EXPECT_EQ(plan.Zeilen[3].Grund, "„Nummer“ enthält Zeichen, die hier nicht erlaubt sind.");
    EXPECT_EQ(plan.Zeilen[4].Grund, "Bitte geben Sie eine Beschreibung für die Farbe ein.");
    EXPECT_EQ(plan.Zeilen[5].Grund, "Der Eintrag mit Nummer „0003“ steht schon in Zeile 4 der Datei.");
    EXPECT_EQ(plan.Zeilen[6].Grund, "Die Zeile hat 4 Felder, die Kopfzeile 3.");
    // Refusals are gathered into the plan, not shown as messages.
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty() ||
                TestMeldungen::Gezeigt().last().Text != plan.Zeilen[4].Grund)
        << "the refusal is collected, not shown";

    QString fehler;
    // With all-or-nothing, the four refused rows keep every row from being written.
    EXPECT_FALSE(TAllgTabCsv::Buchen(*farben, plan, true, fehler));
    EXPECT_EQ(fehler, "Es wurde nichts importiert: 4 Zeilen sind abgelehnt.");
    EXPECT_EQ(farben.Zeilen(), (QList<QStringList>{{"1", "Rot"}, {"2", "Blau"}}));

    // Without it, the new and the changed row are posted, and unchanged or refused rows are left
    // alone; "0003" sorts before "1".
    ASSERT_TRUE(TAllgTabCsv::Buchen(*farben, plan, false, fehler)) << fehler.toStdString();
    EXPECT_EQ(farben.Zeilen(), (QList<QStringList>{{"0003", "Weiß"}, {"1", "Rot"}, {"2", "Dunkelblau"}}));

    // the refused rows with their reasons replace an earlier reason column
    const auto abgelehnt = CsvLesen(QString::fromUtf8(TAllgTabCsv::Abgelehnte(plan)), u';');
    // The header plus the four refused rows; row 2 is the refused "5;;" line with its reason in
    // the Grund column.
    ASSERT_EQ(abgelehnt.Zeilen.size(), 5);
    EXPECT_EQ(abgelehnt.Zeilen[0], (QStringList{"Nummer", "Bezeichnung", "Grund"}));
    EXPECT_EQ(abgelehnt.Zeilen[2], (QStringList{"5", "", "Bitte geben Sie eine Beschreibung für die Farbe ein."}));
}

TEST_F(Csv, AStaleOrFailingRowRollsBackTheWholeImport) {
    Offen<TXKFarbConfigurator> farben;
    ASSERT_TRUE(farben.Neu({"1", "Rot"}));
    // The plan records colour 1 as "Rot", the value it expects to replace.
    const TCsvImportPlan plan = TAllgTabCsv::Planen(*farben, Datei({"Nummer;Bezeichnung", "7;Gelb", "1;Hellrot"}));
    ASSERT_EQ(Status(plan), (QList<TCsvStatus>{TCsvStatus::Neu, TCsvStatus::Geaendert}));
    // another workstation changes colour 1 after the preview
    ASSERT_TRUE(farben.Aendern({"1", "Rot"}, {"1", "Karmin"}));
    QString fehler;
    EXPECT_FALSE(TAllgTabCsv::Buchen(*farben, plan, false, fehler));
    EXPECT_TRUE(fehler.contains("Zeile 3 der Datei")) << fehler.toStdString();
    EXPECT_EQ(farben.Zeilen(), (QList<QStringList>{{"1", "Karmin"}}));  // colour 7 was rolled back
}

TEST_F(Csv, FileLevelErrorsPlanNothing) {
    Offen<TXKFarbConfigurator> farben;
    EXPECT_EQ(TAllgTabCsv::Planen(*farben, "").Fehler,
              "Die Datei ist leer: Es fehlt die Kopfzeile mit den Spaltenüberschriften.");
    // A missing key column is named in the error.
    EXPECT_TRUE(TAllgTabCsv::Planen(*farben, Datei({"Bezeichnung", "Rot"})).Fehler.contains("„Nummer“"));
    // Headers are matched without regard to case, so "nummer" repeats "Nummer".
    EXPECT_TRUE(TAllgTabCsv::Planen(*farben, Datei({"Nummer;nummer"})).Fehler.contains("zweimal"));
    // A byte that is not valid UTF-8 is reported as an encoding error.
    EXPECT_TRUE(TAllgTabCsv::Planen(*farben, "Nummer;Bezeichnung\r\n1;Gr\xFCn\r\n").Fehler.contains("UTF-8"));
    // An unclosed quote is a file error, so no rows are planned, and posting such a plan fails and
    // writes nothing.
    const TCsvImportPlan offen = TAllgTabCsv::Planen(*farben, Datei({"Nummer;Bezeichnung", "1;\"Rot"}));
    EXPECT_TRUE(offen.Zeilen.isEmpty());
    QString fehler;
    EXPECT_FALSE(TAllgTabCsv::Buchen(*farben, offen, false, fehler));
    EXPECT_TRUE(farben.Zeilen().isEmpty());
}

TEST_F(Csv, ExportFileIsWrittenWholeOrReportedAsFailed) {
    Offen<TXKFarbConfigurator> farben;
    ASSERT_TRUE(farben.Neu({"1", "Rot"}));
    QTemporaryDir dir;
    QString fehler;
    ASSERT_TRUE(TAllgTabCsv::ExportierenDatei(*farben, dir.filePath("f.csv"), fehler)) << fehler.toStdString();
    // The exported file, planned again from disk, shows its single row as unchanged.
    EXPECT_EQ(Status(TAllgTabCsv::PlanenDatei(*farben, dir.filePath("f.csv"))), QList<TCsvStatus>{TCsvStatus::Unveraendert});
    // The directory does not exist, so the export fails with an error naming the file.
    EXPECT_FALSE(TAllgTabCsv::ExportierenDatei(*farben, dir.filePath("fehlt/f.csv"), fehler));
    EXPECT_TRUE(fehler.startsWith("Die Datei „")) << fehler.toStdString();
}

TEST_F(Csv, EditorExportsAndImportsThroughThePreview) {
    Offen<TXKFarbConfigurator> farben;
    ASSERT_TRUE(farben.Neu({"1", "Rot"}));
    QTemporaryDir dir;
    const QString export_ = dir.filePath("farben.csv");
    const QString import_ = dir.filePath("neu.csv");
    const QString abgelehnt = dir.filePath("abgelehnt.csv");
    QFile f(import_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBFNummer;Bezeichnung\r\n1;Rot\r\n2;Grün\r\n3;\r\n");
    f.close();
    QStringList gefragt;
    // Replaces the file dialog: it records each suggested name, returns the import file for
    // opening, and for saving returns the reject file or the export file depending on the
    // suggestion.
    TfrmAllgTabImport::SetDateiwahl([&](QWidget*, bool speichern, const QString& vorschlag) {
        gefragt << vorschlag;
        if (!speichern) return import_;
        return vorschlag == "abgelehnt.csv" ? abgelehnt : export_;
    });
    // The preview lists the three data rows: 1 unchanged, 2 new, 3 refused, with the status in
    // column 1 and the reason in column 4.
    TestModal::Dann([&](TQLNForm& vorschau) {
        auto& dlg = static_cast<TfrmAllgTabImport&>(vorschau);
        EXPECT_EQ(dlg.tblZeilen->rowCount(), 3);
        EXPECT_EQ(dlg.tblZeilen->item(1, 1)->text(), "neu");
        EXPECT_EQ(dlg.tblZeilen->item(2, 1)->text(), "abgelehnt");
        EXPECT_EQ(dlg.tblZeilen->item(2, 4)->text(), "Bitte geben Sie eine Beschreibung für die Farbe ein.");
        // All-or-nothing refuses the post; the refused rows are saved; after unchecking, F5 posts
        // the accepted rows.
        dlg.chkAllesOderNichts->setChecked(true);
        TestMeldungen::Erwarte("Es wurde nichts importiert");
        EXPECT_FALSE(dlg.Buchen());
        dlg.AbgelehnteSpeichern();
        dlg.chkAllesOderNichts->setChecked(false);
        QTest::keyClick(&dlg, Qt::Key_F5);
        return dlg.result();
    }, "TfrmAllgTabImport");
    {
        // The export runs before the import, so the export file holds only colour 1.
        TfrmAllgTab ueb(*farben);
        ueb.Exportieren();
        ueb.Importieren();
        EXPECT_EQ(ueb.Liste()->Rows().Count(), 2);
    }
    // Removes the hook so later tests get the normal file dialog.
    TfrmAllgTabImport::SetDateiwahl({});
    // The export suggests "Farben.csv", opening suggests nothing, and the reject file suggests
    // "abgelehnt.csv".
    EXPECT_EQ(gefragt, (QStringList{"Farben.csv", "", "abgelehnt.csv"}));
    EXPECT_EQ(farben.Zeilen(), (QList<QStringList>{{"1", "Rot"}, {"2", "Grün"}}));
    QFile e(export_);
    ASSERT_TRUE(e.open(QIODevice::ReadOnly));
    EXPECT_EQ(e.readAll(), "\xEF\xBB\xBFNummer;Bezeichnung\r\n1;Rot\r\n");
    QFile a(abgelehnt);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(a.readAll()).endsWith("3;;Bitte geben Sie eine Beschreibung für die Farbe ein.\r\n"));
}
