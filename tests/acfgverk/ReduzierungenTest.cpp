/*
 * Tests the reduction settings of the till. Semicolon-separated text splits into parts and joins
 * back, so a typed list of values can become stored entries. The proposal frame turns typed
 * percentages and amounts into entries sorted by kind, and keeps the settings unchanged when an
 * entry is invalid. The predefined-reduction list checks each row, sorts by reason caption and
 * refuses bad values as they are typed. A predefined reduction also becomes barcode digits, font
 * text and RTF, and an external scanner reads it back. Finally, reasons chosen per reduction kind
 * must be set for all kinds or for none.
 */
#include "ACfgVerkTest.h"
#include "acfg/verk/TACfg_Verk_VordefReduzierungen_EditFrame.h"
#include "acfg/verk/TACfg_VorschlagReduzierung_EditFrame.h"
#include "acfg/verk/TZEV_ACfg_EditFrame_RedTypGrund.h"
#include "host/TLStift.h"
#include "host/TZEV_DelimitedText.h"
#include "host/acfg/TZEV_ACfg_Verk_Reduzierungen.h"
#include "host/ui/TQLNCheckComboBox.h"
#include "host/ui/TVTQLNVRList.h"
#include "testkit/TestUmgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>

namespace {
using V = TZEV_Verk_PreisreduzierungsVorschlag;
using VordefFrame = TACfg_Verk_VordefReduzierungen_EditFrame;

// The message numbers and arguments shown so far.
QStringList Gezeigt() {
    QStringList out;
    // Joining category, number and text lets an assertion pin a whole message in one string.
    for (const TestMeldung& m : TestMeldungen::Gezeigt()) out << QStringLiteral("%1 %2: %3").arg(m.Kategorie).arg(m.Nummer).arg(m.Text);
    return out;
}
}  // namespace

TEST(DelimitedText, QuotesWhatMustBeQuotedAndReadsItBack) {
    namespace D = TZEV_DelimitedText;
    // A blank right after a separator adds no empty part.
    EXPECT_EQ(D::Teile("10;20; 150", u';'), QStringList({"10", "20", "150"}));
    EXPECT_EQ(D::Teile("1 2", u';'), QStringList({"1", "2"}));  // a blank separates too
    EXPECT_TRUE(D::Teile("", u';').isEmpty());
    // Empty fields between separators and after a trailing separator are kept as empty strings.
    EXPECT_EQ(D::Teile("a;;b;", u';'), QStringList({"a", "", "b", ""}));
    const QStringList schwierig{"mit Blank", "\"zitiert\"", "a;b", "", "x"};
    // Fields holding a blank, a quote or the separator are quoted, and inner quotes are doubled.
    // An empty field inside the list is written as nothing.
    EXPECT_EQ(D::Text(schwierig, u';'), "\"mit Blank\";\"\"\"zitiert\"\"\";\"a;b\";;x");
    EXPECT_EQ(D::Teile(D::Text(schwierig, u';'), u';'), schwierig);
    // A lone empty field must be quoted, because an empty text reads back as no fields at all.
    EXPECT_EQ(D::Text({""}, u','), "\"\"");
    EXPECT_EQ(D::Teile("\"\"", u','), QStringList({""}));
}

TEST_F(ACfgVerkTest, ProposalsAreCheckedInOrderAndStoredByKind) {
    TestMeldungen::Zuruecksetzen();
    auto k = NeuesObjekt<TZEV_ACfg_Verk_PosReduVorschlaege>(27);
    // Stored out of order: every entry still shows.
    k->Vorschlaege = {V{2, 5}, V{1, 10}, V{4, 0}, V{1, 20.5}};
    auto f = NeuerFrame<TACfg_VorschlagReduzierung_EditFrame>(27);
    f->Konfig_2_Frame(*k);
    // Values show with a decimal comma and two places, in stored order within each kind.
    EXPECT_EQ(f->edtProzent->text(), "10,00;20,50");
    EXPECT_EQ(f->edtAbsolut->text(), "5,00");
    EXPECT_TRUE(f->chbKVK->isChecked());

    const auto vorher = k->Serialisieren();
    f->edtProzent->setText("10;20;150");
    // Entries are counted across the whole frame. 150 is the 3rd entry and lies above 100.
    EXPECT_FALSE(f->Frame_2_Konfig(*k));
    EXPECT_EQ(Gezeigt().last(), "ACFGVERK 1002: Der 3. Eintrag ist kein gültiger Prozentsatz. Bitte geben Sie einen "
                                "Wert größer als 0 und höchstens 100 ein.");
    f->edtProzent->setText("10;20");
    f->edtAbsolut->setText("5;0");
    // Counting runs on from the two percentages: the 0 in “5;0” is entry 4, and an amount of 0 is
    // refused.
    EXPECT_FALSE(f->Frame_2_Konfig(*k));
    EXPECT_TRUE(Gezeigt().last().startsWith("ACFGVERK 1003: Der 4. Eintrag"));
    f->edtAbsolut->setText("abc");  // unreadable reads 0
    EXPECT_FALSE(f->Frame_2_Konfig(*k));
    // None of the refused saves wrote anything into the settings.
    EXPECT_EQ(k->Serialisieren(), vorher);

    // A blank separates too, and “2,5” reads with a decimal comma as 2.5.
    f->edtAbsolut->setText("2,5 7");
    ASSERT_TRUE(f->Frame_2_Konfig(*k));
    // Entries are stored grouped by kind (1, then 2, then 4) in typed order. 20.5 became 20
    // because the field now reads “10;20”.
    EXPECT_EQ(k->Vorschlaege, QList<V>({V{1, 10}, V{1, 20}, V{2, 2.5}, V{2, 7}, V{4, 0}}));
    f->edtProzent->clear();
    f->edtAbsolut->clear();
    f->chbKVK->setChecked(false);
    ASSERT_TRUE(f->Frame_2_Konfig(*k));
    EXPECT_TRUE(k->Vorschlaege.isEmpty());

    // Receipt discounts never return to the first selling price.
    auto bon = NeuesObjekt<TZEV_ACfg_Verk_BonrabattVorschlaege>(28);
    bon->Vorschlaege = {V{4, 0}};
    auto fb = NeuerFrame<TACfg_VorschlagReduzierung_EditFrame>(28);
    fb->Konfig_2_Frame(*bon);
    // For type 28 the KVK box is cleared and disabled, even though the settings held a kind-4
    // entry.
    EXPECT_FALSE(fb->chbKVK->isChecked() || fb->chbKVK->isEnabled());
    ASSERT_TRUE(fb->Frame_2_Konfig(*bon));
    // Saving therefore drops that kind-4 entry.
    EXPECT_TRUE(bon->Vorschlaege.isEmpty());
}

TEST_F(ACfgVerkTest, PredefinedReductionRowsAreCheckedBeforeTheListChanges) {
    const TPMGrundList gruende;  // the demo's reasons 1 to 4
    ASSERT_GE(gruende.Count(), 2);
    // Each call resets the column to -1, so a column left over from an earlier call cannot pass an
    // assertion.
    int spalte = -1;
    const auto pruefe = [&](quint8 art, double wert, int grund) {
        spalte = -1;
        return VordefFrame::Pruefen({art, wert, grund}, gruende, spalte);
    };
    EXPECT_EQ(pruefe(0, 5, 1), "Bitte geben Sie die Art der Reduzierung an!");
    EXPECT_EQ(spalte, VordefFrame::CSpalteTyp);
    EXPECT_EQ(pruefe(2, 0, 1), "Bitte geben Sie einen Wert größer null an!");
    EXPECT_EQ(spalte, VordefFrame::CSpalteWert);
    // The limits act as if the percentage were rounded to two places first. 0.004 becomes 0.00,
    // which is not above 0. 100.004 becomes 100.00, which is allowed. 100.006 becomes 100.01,
    // which is too high.
    EXPECT_EQ(pruefe(1, 0.004, 1), "Bitte geben Sie einen Wert größer null an!");
    EXPECT_EQ(pruefe(1, 100.004, 1), "");
    EXPECT_EQ(pruefe(1, 100.006, 1), "Bitte geben Sie maximal einen Wert von 100 an!");
    // Kind 3 needs no value, so 0 passes.
    EXPECT_EQ(pruefe(3, 0, 1), "");
    EXPECT_EQ(pruefe(1, 10, -1), "Bitte geben Sie den Reduzierungsgrund an!");
    EXPECT_EQ(spalte, VordefFrame::CSpalteGrund);

    auto k = NeuesObjekt<TZEV_ACfg_Verk_VordefReduzierungen>(30);
    // Each row is kind, value and reason number.
    k->Reduzierungen = {{1, 10, 3}, {2, 5, 1}};
    auto f = NeuerFrame<VordefFrame>(30);
    f->Konfig_2_Frame(*k);
    TVTQLNVRList& g = *f->vtList;
    ASSERT_EQ(g.Rows().Count(), 2);
    // Sorted by the reason's caption: "Mängelware" (3) before "Personalrabatt Mitarbeiter" (1).
    EXPECT_EQ(g.Rows().Row(0).Text(VordefFrame::CSpalteGrund), gruende.Bezeichnung_4_ReduGrundNr(3));
    // A percentage shows as “10,00 %”. The kind-2 row below ends in the program's currency
    // instead.
    EXPECT_EQ(g.Model().data(g.IndexOfRow(&g.Rows().Row(0), VordefFrame::CSpalteWert), Qt::DisplayRole), "10,00 %");
    EXPECT_TRUE(g.Model()
                    .data(g.IndexOfRow(&g.Rows().Row(1), VordefFrame::CSpalteWert), Qt::DisplayRole)
                    .toString()
                    .endsWith(" " + TQLNProgramm::GetWaehrung()));

    // A new row typed into the appended row, its reason never chosen: refused, the list stays.
    ASSERT_TRUE(g.SetzeZelle(g.Leerzeile(), VordefFrame::CSpalteWert, "15"));
    ASSERT_EQ(g.Rows().Count(), 3);
    EXPECT_EQ(g.Rows().Row(2).Cells.value(VordefFrame::CSpalteArt).toInt(), 1);
    TestMeldungen::Zuruecksetzen();
    const QString vorher = k->Serialisieren();
    // The row check runs before anything is written, so the refusal leaves the serialised settings
    // unchanged.
    EXPECT_FALSE(f->Frame_2_Konfig(*k));
    EXPECT_EQ(TestMeldungen::Texte().last(), "Bitte geben Sie den Reduzierungsgrund an!");
    EXPECT_EQ(k->Serialisieren(), vorher);
    // Choosing the reason by its caption sets its number; saving twice does not double the rows.
    ASSERT_TRUE(g.SetzeZelle(&g.Rows().Row(2), VordefFrame::CSpalteGrund, gruende.Gruende().first().Bezeichnung));
    ASSERT_TRUE(f->Frame_2_Konfig(*k));
    ASSERT_TRUE(f->Frame_2_Konfig(*k));
    // A second save rebuilds the list instead of appending to it, so there are still three rows.
    EXPECT_EQ(k->Reduzierungen.size(), 3);
    EXPECT_EQ(k->Reduzierungen[2].Grund, gruende.Gruende().first().Nummer);
    // A percentage above 100 is refused when typed.
    EXPECT_FALSE(g.SetzeZelle(&g.Rows().Row(2), VordefFrame::CSpalteWert, "120"));
    EXPECT_DOUBLE_EQ(g.Rows().Row(2).Cells.value(VordefFrame::CSpalteWert).toDouble(), 15);
}

TEST_F(ACfgVerkTest, TheReductionBarcodeDecodesBackToItsDigits) {
    const TZEV_Verk_VordefReduzierung r{1, 12.5, 3};
    // Kind 1 and reason 3 give 1 * 10000 + 3 = 10003. The value 12.5 becomes 12.5 * 100 = 1250.
    EXPECT_EQ(r.ToLsIntPair(), TIntPair(10003, 1250));
    const QString ziffern = TLStift::BarcodeErzeugen(TLStift::CBarcodeVordefReduzierung, r.ToLsIntPair());
    EXPECT_EQ(ziffern, "09810003001250");  // 13 digits padded to an even count
    const QString schrift = TLStift::Barcode_nach_Interleaved_2_of_5(ziffern);
    // Interleaved 2 of 5 codes digits in pairs: 14 digits make 7 characters, plus a start and a
    // stop character, for 9.
    EXPECT_EQ(schrift.size(), 9);
    EXPECT_EQ(schrift.front(), u'(');
    EXPECT_EQ(schrift[1], QChar(33 + 9));
    EXPECT_EQ(TLStift::Barcode_nach_Interleaved_2_of_5("96"), QString("(") + QChar(199) + ")");
    EXPECT_THROW(TLStift::Barcode_nach_Interleaved_2_of_5("12a4"), Exception);
    // A reason number of 12000 is refused with an exception instead of being encoded.
    EXPECT_THROW((TZEV_Verk_VordefReduzierung{1, 1, 12000}.ToLsIntPair()), Exception);

    const auto daten = VordefFrame::BarcodeDaten(r);
    // The plain text holds the font characters as they are; only the RTF form escapes them.
    EXPECT_EQ(daten->text(), schrift);  // unescaped
    const QString rtf = QString::fromLatin1(daten->data("Rich Text Format"));
    // The RTF selects the barcode font and a fixed size before the characters.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 BarCode-25-30-Int;}} \\f0\\fs56 "));
    // Braces and backslashes of the font text are escaped in the document.
    const QString mitKlammer = TLStift::Barcode_nach_Interleaved_2_of_5("90");
    EXPECT_EQ(mitKlammer, "({)");
    const auto d2 = VordefFrame::BarcodeDaten({2, 0.9, 0});  // pairs 09 82 00 00 00 00 90
    // The font text of this value contains “{”, which the RTF must escape, and the lookup under
    // “text/rtf” shows it.
    EXPECT_TRUE(QString::fromLatin1(d2->data("text/rtf")).contains("\\{)"));

    const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
    // The test needs zbarimg on the path and fails here without it.
    ASSERT_FALSE(zbarimg.isEmpty()) << "zbarimg (zbar-tools) is installed by scripts/setup";
    const QString datei = QDir(TestUmgebung::Verzeichnis()).filePath("barcode.png");
    ASSERT_TRUE(qvariant_cast<QImage>(daten->imageData()).save(datei));
    QProcess p;
    p.start(zbarimg, {"--raw", "-q", datei});
    // Waits up to 30 seconds for the scanner process.
    ASSERT_TRUE(p.waitForFinished(30000));
    // The scanner must read exactly the digit string back from the rendered image.
    EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), ziffern);
}

TEST_F(ACfgVerkTest, ReasonsPerKindAreAllOrNone) {
    const TPMGrundList gruende;
    const int a = gruende.Gruende()[0].Nummer, b = gruende.Gruende()[1].Nummer;
    auto k = NeuesObjekt<TZEV_ACfg_Verk_RedTypGrund>(31);
    auto f = NeuerFrame<TZEV_ACfg_EditFrame_RedTypGrund>(31);
    f->Konfig_2_Frame(*k);
    // The checkable combo offers every reason in the list.
    EXPECT_EQ(f->ccmbIvkSvk->Anzahl(), gruende.Count());
    ASSERT_TRUE(f->Frame_2_Konfig(*k));  // nothing chosen: nine empty lists
    for (const auto& l : k->Gruende) EXPECT_TRUE(l.isEmpty());

    TestMeldungen::Zuruecksetzen();
    f->cmbKundenrabatt->setCurrentIndex(f->cmbKundenrabatt->findData(a));
    // A reason for only one kind is refused with message 1074.
    EXPECT_FALSE(f->Frame_2_Konfig(*k));
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1074);
    // The refused save wrote nothing.
    for (const auto& l : k->Gruende) EXPECT_TRUE(l.isEmpty());

    for (auto* c : {f->ccmbIvkSvk, f->ccmbFilialrabatt, f->ccmbRabattfunktion}) c->SetCheckedNummern({b, a});
    for (auto* c : {f->cmbKundenbonus, f->cmbSeterfassung, f->cmbSystemreduzierung, f->cmbZahlungsrabatt})
        c->setCurrentIndex(c->findData(b));
    ASSERT_TRUE(f->Frame_2_Konfig(*k));
    // Index 0 stays empty even though every widget touched here now holds a reason.
    EXPECT_TRUE(k->Gruende[0].isEmpty());
    // Only the customer-discount combo still holds a alone, so index 3 keeps just a.
    EXPECT_EQ(k->Gruende[3], QList<int>({a}));
    EXPECT_EQ(k->Gruende[4], QList<int>({b}));
    // The multi-select kinds keep both checked reasons.
    EXPECT_EQ(k->Gruende[1].size(), 2);

    auto f2 = NeuerFrame<TZEV_ACfg_EditFrame_RedTypGrund>(31);
    f2->Konfig_2_Frame(*k);
    EXPECT_TRUE(f2->ccmbFilialrabatt->IsChecked(a) && f2->ccmbFilialrabatt->IsChecked(b));
    // A fresh frame restores both checks and the single choice from the saved lists.
    EXPECT_EQ(f2->cmbKundenrabatt->currentData().toInt(), a);
}
