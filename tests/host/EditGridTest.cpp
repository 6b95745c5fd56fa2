/*
 * Tests the editable grid TVTQLNVRList and the per-cell rule TVRZellRegel behind it. The ZellRegel
 * tests pass text through a rule built from a TVRSpaltenEditor and check either the converted
 * value or the German message. The EditGrid tests build a Raster, drive it with mouse clicks, keys
 * and direct calls such as SetzeZelle, SchalteHaken, ZieheZeile and LoescheZeile, and then read
 * the cells, the model and the signal counts. The frame's hooks are set as lambdas to show that a
 * refusal leaves both the data and the signals unchanged. Editor tests show the grid and activate
 * its window so the opened QLineEdit becomes the focus widget.
 */
#include "host/ui/TVTQLNVRList.h"
#include "host/Exception.h"
#include "testkit/TestMeldungen.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a column editor with only its kind set. Every other field keeps its default until a test
// overrides it, for example Minimum and Maximum for numbers.
TVRSpaltenEditor Art(TVRZellArt art) {
    TVRSpaltenEditor e;
    e.Art = art;
    return e;
}

// Uses a rule for a column captioned "Feld", so messages can be checked for that caption. An
// invalid QVariant means the text was refused, and the message is copied out only when a pointer
// is passed.
QVariant Wert(const TVRSpaltenEditor& e, const QString& text, QString* fehler = nullptr) {
    QString f;
    const QVariant v = TVRZellRegel(e, QStringLiteral("Feld")).Wert(text, f);
    if (fehler) *fehler = f;
    return v;
}

// A grid in the shape the switch frames use: caption, tick, number editor, hidden index.
struct Raster {
    TVTQLNVRList grid;
    Raster() {
        grid.AddColumn("Filiale");
        grid.AddColumn("Aktiv");
        grid.AddColumn("Anzahl");
        grid.AddColumn("Index", 50, false);
        grid.SetSpaltenEditor(1, Art(TVRZellArt::Haken));
        TVRSpaltenEditor zahl = Art(TVRZellArt::Ganzzahl);
        zahl.Minimum = 1;
        zahl.Maximum = 99;
        grid.SetSpaltenEditor(2, zahl);
        // Sets up three rows with captions F0 to F2, only row 0 ticked, counts 10, 11 and 12, and
        // indexes 0, 1 and 2. The index column lets tests follow rows through moves and deletes.
        for (int i = 0; i < 3; ++i) grid.Rows().AddRow({QStringLiteral("F%1").arg(i), i == 0, 10 + i, i});
        grid.resize(400, 200);
    }
    // Reads column 3 of each data row in its current order, so moving row 0 down once gives {1, 0,
    // 2}. The empty row is not part of Rows(), so it never shows up here.
    QList<int> Indizes() const {
        QList<int> out;
        for (int i = 0; i < grid.Rows().Count(); ++i) out.append(grid.Rows().Row(i).Cells[3].toInt());
        return out;
    }
    // Sends the key to the grid itself, not to an open editor, so it acts on the current cell.
    void Taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(&grid, Qt::Key(key), mod); }
};

}  // namespace

// With Erlaubt set to "C9", the test expects letters to be upper-cased and digits kept, while '-'
// is refused. Empty text passes until Pflicht is set; after that, whitespace alone counts as
// empty.
TEST(ZellRegel, TextRulesCaseLengthAndCharacters) {
    TVRSpaltenEditor e = Art(TVRZellArt::Text);
    e.MaxLaenge = 5;
    e.Erlaubt = QStringLiteral("C9");
    EXPECT_EQ(Wert(e, "ab12").toString(), "AB12");
    QString f;
    EXPECT_FALSE(Wert(e, "abcdef", &f).isValid());
    EXPECT_TRUE(f.contains("höchstens 5 Zeichen"));
    EXPECT_FALSE(Wert(e, "a-1", &f).isValid());
    EXPECT_TRUE(f.contains("nicht erlaubt"));
    EXPECT_EQ(Wert(e, "").toString(), "");
    e.Pflicht = true;
    EXPECT_FALSE(Wert(e, "  ", &f).isValid());
    EXPECT_TRUE(f.contains("Bitte geben Sie „Feld“ ein"));
}

// Integer text is trimmed before it is checked, so " 255 " passes and 256 fails the 1 to 255
// range. Decimals accept either a comma or a point, and the range message and Text() both format
// German style, so 7.5 becomes "7,50".
TEST(ZellRegel, NumbersRespectBoundsAndGermanDecimals) {
    TVRSpaltenEditor g = Art(TVRZellArt::Ganzzahl);
    g.Minimum = 1;
    g.Maximum = 255;
    EXPECT_EQ(Wert(g, " 255 ").toInt(), 255);
    QString f;
    EXPECT_FALSE(Wert(g, "256", &f).isValid());
    EXPECT_TRUE(f.contains("zwischen 1 und 255"));
    EXPECT_FALSE(Wert(g, "99999999999", &f).isValid());  // beyond 32 bits, not wrapped
    EXPECT_FALSE(Wert(g, "1x").isValid());
    TVRSpaltenEditor d = Art(TVRZellArt::Dezimal);
    d.Minimum = 0;
    d.Maximum = 100;
    EXPECT_DOUBLE_EQ(Wert(d, "12,5").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Wert(d, "12.5").toDouble(), 12.5);
    EXPECT_FALSE(Wert(d, "12,345", &f).isValid());  // two decimals
    EXPECT_FALSE(Wert(d, "100,01", &f).isValid());
    EXPECT_TRUE(f.contains("zwischen 0,00 und 100,00"));
    EXPECT_EQ(TVRZellRegel(d, "x").Text(7.5), "7,50");
    EXPECT_FALSE(Wert(d, "").isValid());  // an emptied number is no number, not 0
}

// List entries match regardless of case and give back the spelling stored in Werte. AutoComplete
// is limited to its list until NurAusListe is cleared, and after that free text passes through
// unchanged.
TEST(ZellRegel, ListsGiveTheListedSpelling) {
    TVRSpaltenEditor c = Art(TVRZellArt::Auswahl);
    c.Werte = {"Manuell", "Aktiv"};
    EXPECT_EQ(Wert(c, "aktiv").toString(), "Aktiv");
    QString f;
    EXPECT_FALSE(Wert(c, "Automatik", &f).isValid());
    EXPECT_TRUE(f.contains("Eintrag der Liste"));
    TVRSpaltenEditor a = Art(TVRZellArt::AutoComplete);
    a.Werte = {"Bremen", "Berlin"};
    EXPECT_FALSE(Wert(a, "Hamburg").isValid());
    a.NurAusListe = false;
    EXPECT_EQ(Wert(a, "Hamburg").toString(), "Hamburg");
}

// The first click on the tick cell centre turns row 1 on, and Space from the caption column turns
// it off again, which makes two CheckToggled signals. Each refusal that follows must leave both
// the value and that count unchanged.
TEST(EditGrid, TickCellsToggleByClickAndSpaceUnlessRefused) {
    Raster r;
    r.grid.show();
    QSignalSpy umgeschaltet(&r.grid, &TVTQLNVRList::CheckToggled);
    TVRRow& zeile = r.grid.Rows().Row(1);
    const QRect zelle = r.grid.visualRect(r.grid.IndexOfRow(&zeile, 1));
    QTest::mouseClick(r.grid.viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_TRUE(zeile.Cells[1].toBool());
    // A click elsewhere in the row selects and toggles nothing.
    QTest::mouseClick(r.grid.viewport(), Qt::LeftButton, {}, r.grid.visualRect(r.grid.IndexOfRow(&zeile, 0)).center());
    EXPECT_TRUE(zeile.Cells[1].toBool());
    r.Taste(Qt::Key_Space);  // from the caption column: the row's tick column
    EXPECT_FALSE(zeile.Cells[1].toBool());
    EXPECT_EQ(umgeschaltet.count(), 2);
    // A tick cell shows no display text; only its boolean value changes.
    EXPECT_EQ(r.grid.model()->data(r.grid.IndexOfRow(&zeile, 1), Qt::DisplayRole).toString(), "");

    // This hook refuses every change to row 1, so Space leaves the tick false. Resetting the hook
    // to nullptr allows changes again.
    r.grid.ZelleAendernErlaubt = [](const TVRRow& row, int, const QVariant&, const QVariant&) { return row.Index() != 1; };
    r.Taste(Qt::Key_Space);
    EXPECT_FALSE(zeile.Cells[1].toBool());
    r.grid.ZelleAendernErlaubt = nullptr;
    zeile.Disabled = true;
    // SchalteHaken returns false for a disabled row and for a read-only grid, and neither call
    // emits CheckToggled.
    EXPECT_FALSE(r.grid.SchalteHaken(&zeile, 1));
    zeile.Disabled = false;
    r.grid.SetNurLesen(true);
    EXPECT_FALSE(r.grid.SchalteHaken(&zeile, 1));
    EXPECT_EQ(umgeschaltet.count(), 2);
}

// F2 on a selected row opens the first editable column, here column 2 with the value "10". Return
// commits the new value, Escape discards it, and SetzeZelle with a value outside 1 to 99 is
// refused with a message.
TEST(EditGrid, KeyboardEditingCommitsChecksAndCancels) {
    Raster r;
    r.grid.show();
    QApplication::setActiveWindow(&r.grid);
    QSignalSpy geaendert(&r.grid, &TVTQLNVRList::CellEdited);
    TVRRow& zeile = r.grid.Rows().Row(0);
    r.grid.SelectRow(&zeile);
    r.Taste(Qt::Key_F2);  // the caption is not editable: the number column opens
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "10");
    editor->selectAll();
    QTest::keyClicks(editor, "4x2");  // the letter is refused while typing
    EXPECT_EQ(editor->text(), "42");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits on the next turn of the event loop
    EXPECT_EQ(zeile.Cells[2].toInt(), 42);
    ASSERT_EQ(geaendert.count(), 1);
    // The signal's third and fourth arguments carry the old and new values, 10 and 42.
    EXPECT_EQ(geaendert[0][2].value<QVariant>().toInt(), 10);
    EXPECT_EQ(geaendert[0][3].value<QVariant>().toInt(), 42);

    // Return on the grid itself opens the editor at the current cell again, just as F2 does.
    r.Taste(Qt::Key_Return);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("7");
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(zeile.Cells[2].toInt(), 42);

    // Out of bounds: a German message and the old value stays.
    EXPECT_FALSE(r.grid.SetzeZelle(&zeile, 2, "100"));
    EXPECT_EQ(zeile.Cells[2].toInt(), 42);
    ASSERT_FALSE(TestMeldungen::Texte().isEmpty());
    EXPECT_TRUE(TestMeldungen::Texte().last().contains("zwischen 1 und 99"));
    EXPECT_EQ(geaendert.count(), 1);
}

// A printable key on an editable cell opens the editor with that key as its whole text, so the old
// 11 is replaced. "5" followed by "7" then commits 57.
TEST(EditGrid, TypingOnAnEditableCellReplacesItsValue) {
    Raster r;
    r.grid.show();
    QApplication::setActiveWindow(&r.grid);
    TVRRow& zeile = r.grid.Rows().Row(1);
    r.grid.SelectRow(&zeile);
    r.Taste(Qt::Key_5);  // the caption cannot be edited: nothing opens
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    // Two Right presses move from the caption through the tick column to the number column.
    r.Taste(Qt::Key_Right);
    r.Taste(Qt::Key_Right);
    r.Taste(Qt::Key_5);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "5");
    QTest::keyClick(editor, Qt::Key_7);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(zeile.Cells[2].toInt(), 57);
}

TEST(EditGrid, EmptyRowBecomesARealRowAndAFreshOneFollows) {
    Raster r;
    // Fills in the tick and the index of a row that is about to become real. The -1 lets the test
    // see whether the defaults reach the hook and the new row.
    r.grid.NeueZeileVorbelegen = [](TVRRow& neu) {
        neu.Cells[1] = false;
        neu.Cells[3] = -1;
    };
    r.grid.SetLeerzeile(true);
    QSignalSpy neu(&r.grid, &TVTQLNVRList::RowAdded);
    EXPECT_EQ(r.grid.model()->rowCount(), 4);
    EXPECT_EQ(r.grid.Rows().Count(), 3);  // the empty row is not data
    TVRRow* leer = r.grid.Leerzeile();
    EXPECT_FALSE(r.grid.SchalteHaken(leer, 1));  // a tick alone starts no row
    // An empty value on the empty row is refused, so no row starts.
    EXPECT_FALSE(r.grid.SetzeZelle(leer, 2, ""));
    EXPECT_FALSE(r.grid.SetzeZelle(leer, 2, "0"));  // refused value adds nothing
    EXPECT_EQ(r.grid.Rows().Count(), 3);
    // The frame refuses the first value: no row, and no defaults left in the empty row.
    r.grid.ZelleAendernErlaubt = [](const TVRRow& row, int, const QVariant&, const QVariant& neu) {
        EXPECT_EQ(row.Cells[3].toInt(), -1);  // the frame judges the row with its defaults
        return neu.toInt() != 7;
    };
    EXPECT_FALSE(r.grid.SetzeZelle(leer, 2, "7"));
    EXPECT_EQ(r.grid.Rows().Count(), 3);
    // After the refusal, the empty row's index cell is empty again: the -1 default was taken back.
    EXPECT_TRUE(leer->Text(3).isEmpty());
    ASSERT_TRUE(r.grid.SetzeZelle(leer, 2, "5"));
    r.grid.ZelleAendernErlaubt = nullptr;
    // Accepting "5" appends exactly one data row, at Rows index 3.
    ASSERT_EQ(r.grid.Rows().Count(), 4);
    const TVRRow& echt = r.grid.Rows().Row(3);
    EXPECT_EQ(echt.Cells[2].toInt(), 5);
    EXPECT_EQ(echt.Cells[3].toInt(), -1);  // the defaults came along
    EXPECT_EQ(neu.count(), 1);
    EXPECT_EQ(r.grid.model()->rowCount(), 5);
    EXPECT_TRUE(r.grid.Leerzeile()->Text(3).isEmpty());  // the new empty row is empty again
    // Model row 4, after the four data rows, is a fresh empty row.
    EXPECT_TRUE(r.grid.IstLeerzeile(r.grid.Model().RowOf(r.grid.model()->index(4, 0))));

    // The frame may stop new rows; then the empty row cannot be edited at all.
    r.grid.NeueZeileErlaubt = [] { return false; };
    // While NeueZeileErlaubt returns false, the empty row's number column is not editable and
    // SetzeZelle is refused.
    EXPECT_FALSE(r.grid.IstEditierbar(r.grid.Leerzeile(), 2));
    EXPECT_FALSE(r.grid.SetzeZelle(r.grid.Leerzeile(), 2, "6"));
    EXPECT_EQ(r.grid.Rows().Count(), 4);

    // Sorting never moves the empty row away from the end.
    r.grid.SortByColumn(2, Qt::DescendingOrder);
    // Sorting the counts 10, 11, 12 and 5 in descending order puts 12 first, and model row 4 is
    // still the empty row.
    EXPECT_EQ(r.grid.Rows().Row(0).Cells[2].toInt(), 12);
    EXPECT_TRUE(r.grid.IstLeerzeile(r.grid.Model().RowOf(r.grid.model()->index(4, 0))));
}

// Column 0 gets a Text editor so F2 can open it on the empty row. Tab after "F9" commits and
// creates row 3. The next editor opens on that same row at column 2, passing over the tick column,
// and committing 33 there adds no further row.
TEST(EditGrid, TabAfterTypingIntoTheEmptyRowGoesOnAlongTheNewRow) {
    Raster r;
    TVRSpaltenEditor text = Art(TVRZellArt::Text);
    r.grid.SetSpaltenEditor(0, text);
    r.grid.SetLeerzeile(true);
    r.grid.show();
    QApplication::setActiveWindow(&r.grid);
    // Puts the current cell on the empty row's column 0 so that F2 opens an editor there.
    r.grid.setCurrentIndex(r.grid.IndexOfRow(r.grid.Leerzeile(), 0));
    r.Taste(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "F9");
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(r.grid.Rows().Count(), 4);
    EXPECT_EQ(r.grid.Rows().Row(3).Text(0), "F9");
    // The next editable cell of the same row is open, not one of the new empty row.
    EXPECT_EQ(r.grid.Model().RowOf(r.grid.currentIndex()), &r.grid.Rows().Row(3));
    EXPECT_EQ(r.grid.currentIndex().column(), 2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("33");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(r.grid.Rows().Row(3).Cells[2].toInt(), 33);
    EXPECT_EQ(r.grid.Rows().Count(), 4);
}

TEST(EditGrid, DeletingAndMovingFollowTheFramesRules) {
    Raster r;
    r.grid.SetLeerzeile(true);
    r.grid.SetZeilenLoeschbar(true);
    r.grid.SetZeilenVerschiebbar(true);
    r.grid.show();
    QSignalSpy geloescht(&r.grid, &TVTQLNVRList::RowDeleted);
    QSignalSpy bewegt(&r.grid, &TVTQLNVRList::RowMoved);
    // Allows a delete only while more than two data rows remain. The lambda reads the live count
    // through the captured Raster.
    r.grid.LoeschenErlaubt = [&r](const TVRRow&) { return r.grid.Rows().Count() > 2; };

    r.grid.SelectRow(&r.grid.Rows().Row(0));
    r.Taste(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(r.Indizes(), QList<int>({1, 0, 2}));
    EXPECT_EQ(r.grid.FocusedRow()->Cells[3].toInt(), 0);  // the moved row keeps the focus
    // Trace: {1, 0, 2} becomes {1, 2, 0}, and the next press is refused, so only two RowMoved
    // signals are counted.
    r.Taste(Qt::Key_Down, Qt::ControlModifier);
    r.Taste(Qt::Key_Down, Qt::ControlModifier);  // the last real row does not pass the empty row
    EXPECT_EQ(r.Indizes(), QList<int>({1, 2, 0}));
    EXPECT_EQ(bewegt.count(), 2);
    // This hook refuses any move to position 0, so dragging row 2 to the top fails while dragging
    // it to position 1 succeeds.
    r.grid.VerschiebenErlaubt = [](const TVRRow&, int ziel) { return ziel != 0; };
    EXPECT_FALSE(r.grid.ZieheZeile(&r.grid.Rows().Row(2), 0));
    EXPECT_TRUE(r.grid.ZieheZeile(&r.grid.Rows().Row(2), 1));
    EXPECT_EQ(r.Indizes(), QList<int>({1, 0, 2}));
    // The empty row itself cannot be moved.
    EXPECT_FALSE(r.grid.VerschiebeZeile(r.grid.Leerzeile(), -1));

    // Delete removes the focused row, the one with index 0 that now sits at position 1, so {1, 0,
    // 2} becomes {1, 2}.
    r.Taste(Qt::Key_Delete);
    EXPECT_EQ(r.Indizes(), QList<int>({1, 2}));
    EXPECT_EQ(r.grid.FocusedRow()->Cells[3].toInt(), 2);  // work goes on at the same place
    r.Taste(Qt::Key_Delete);  // refused: two rows must stay
    EXPECT_EQ(r.grid.Rows().Count(), 2);
    EXPECT_FALSE(r.grid.LoescheZeile(r.grid.Leerzeile()));
    EXPECT_EQ(geloescht.count(), 1);
    // The model holds the two data rows plus the empty row.
    EXPECT_EQ(r.grid.model()->rowCount(), 3);
}

// AblageZiel gives the final position with the dragged row taken out of the count. For example,
// dragging row 1 to a spot before row 3 of 4: once row 1 is removed, row 3 moves to 2, so the
// result is 2.
TEST(EditGrid, DropPositionCountsTheDraggedRowOut) {
    // Four rows; row 1 dragged.
    EXPECT_EQ(TVTQLNVRList::AblageZiel(1, 3, false, 4), 2);  // before row 3
    EXPECT_EQ(TVTQLNVRList::AblageZiel(1, 3, true, 4), 3);   // after row 3
    EXPECT_EQ(TVTQLNVRList::AblageZiel(1, 0, false, 4), 0);
    EXPECT_EQ(TVTQLNVRList::AblageZiel(1, 0, true, 4), 1);   // after row 0: where it was
    EXPECT_EQ(TVTQLNVRList::AblageZiel(1, -1, false, 4), 3);  // free space or the empty row: the end
    // A dragged row outside the 4 rows gives -1, meaning no valid drop.
    EXPECT_EQ(TVTQLNVRList::AblageZiel(5, 0, false, 4), -1);
}

// Farbe becomes the BackgroundRole and Fett becomes a bold FontRole. A row without Fett returns an
// invalid font, so the view keeps its default.
TEST(EditGrid, RowColourAndBoldReachTheView) {
    Raster r;
    TVRRow& z = r.grid.Rows().Row(0);
    z.Farbe = QColor(209, 255, 195);
    z.Fett = true;
    const QModelIndex i = r.grid.IndexOfRow(&z, 0);
    EXPECT_EQ(r.grid.model()->data(i, Qt::BackgroundRole).value<QColor>(), QColor(209, 255, 195));
    EXPECT_TRUE(r.grid.model()->data(i, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(r.grid.model()->data(r.grid.IndexOfRow(&r.grid.Rows().Row(2), 0), Qt::FontRole).isValid());
}

TEST(EditGrid, EnterAndEscInAnEditorStayInTheGrid) {
    // In a dialog, Enter would press the default button and Esc close the window.
    QDialog dlg;
    auto* grid = new TVTQLNVRList(&dlg);
    auto* buchen = new QPushButton("Buchen", &dlg);
    buchen->setDefault(true);
    QSignalSpy gebucht(buchen, &QPushButton::clicked);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(grid);
    layout->addWidget(buchen);
    grid->AddColumn("Name");
    TVRSpaltenEditor text = Art(TVRZellArt::Text);
    text.MaxLaenge = 10;
    grid->SetSpaltenEditor(0, text);
    // "alt" is the starting value that Enter replaces with "neu".
    grid->Rows().AddRow({"alt"});
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    grid->setFocus();
    grid->SelectRow(&grid->Rows().Row(0));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("neu");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid->Rows().Row(0).Text(0), "neu");
    EXPECT_EQ(gebucht.count(), 0);
    QTest::keyClick(grid, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("verworfen");
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(grid->Rows().Row(0).Text(0), "neu");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(gebucht.count(), 0);
}

// The hook throws instead of answering. The test expects the message text to be reported and the
// change to be dropped, both for the Space key and for a direct model setData.
TEST(EditGrid, AFailingHookIsReportedAndChangesNothing) {
    Raster r;
    r.grid.show();
    r.grid.ZelleAendernErlaubt = [](const TVRRow&, int, const QVariant&, const QVariant&) -> bool {
        throw Exception(QStringLiteral("Filiale nicht lesbar"));
    };
    TestMeldungen::Erwarte("Filiale nicht lesbar");
    r.grid.SelectRow(&r.grid.Rows().Row(1));
    r.Taste(Qt::Key_Space);  // the exception must not reach Qt's event loop
    EXPECT_FALSE(r.grid.Rows().Row(1).Cells[1].toBool());
    TestMeldungen::Erwarte("Filiale nicht lesbar");
    // The model path refuses as well: setData returns false and row 1 keeps its count of 11.
    EXPECT_FALSE(r.grid.model()->setData(r.grid.IndexOfRow(&r.grid.Rows().Row(1), 2), "20", Qt::EditRole));
    EXPECT_EQ(r.grid.Rows().Row(1).Cells[2].toInt(), 11);
}
