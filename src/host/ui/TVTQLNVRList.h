#pragma once
// The host's tree grid over a TVRList: typed cells, hidden columns, sorting by
// header click, full-row selection, odd rows in host colour 121, a hover signal
// for detail displays and checkboxes where rows are checkable.
//
// Editing is switched on per column (TVRColumn::Editor): tick/cross cells
// toggled by click and Space, in-place editors checked by TVRZellRegel, an
// optional appended empty row that becomes a real row when typed into, row
// deletion, moves by keys and by drag and drop. Frames refuse through the
// hooks and learn of changes through the signals.

#include "TQLNGlyphen.h"
#include "TVRList.h"
#include "TVRZellRegel.h"

#include <QAbstractItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <functional>

class TVTQLNVRList;

struct TVRColumn {
    QString Header;
    int Width = 100;
    bool Visible = true;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    TVRSpaltenEditor Editor;  // Anzeige: display only
    QColor Farbe;             // background of the column; invalid: the grid's own
    int Nachkommastellen = -1;  // numbers shown with this many decimals; -1: as they come
    bool Prozent = false;       // numbers shown as percentages
};

class TVRListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TVRListModel(TVTQLNVRList& grid) : FGrid(grid) {}
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;

    TVRRow* RowOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const TVRRow* row, int column = 0) const;
    void Reset() { beginResetModel(); endResetModel(); }
    void RowChanged(const TVRRow* row);
    QModelIndex ParentOf(const TVRRow* row) const;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // Sorts the list, keeping selection and current row on the same rows.
    void SortiereListe(TVRList& list, int column, Qt::SortOrder order);

private:
    friend class TVTQLNVRList;  // inserts, removes and moves rows through the model's brackets
    TVRList* ListOf(const QModelIndex& parent) const;
    TVTQLNVRList& FGrid;
};

class TVTQLNVRList : public QTreeView {
    Q_OBJECT
public:
    explicit TVTQLNVRList(QWidget* parent = nullptr);

    TVRList& Rows() { return FRows; }
    const TVRList& Rows() const { return FRows; }
    QList<TVRColumn>& Columns() { return FColumns; }
    int AddColumn(const QString& header, int width = 100, bool visible = true);
    void ClearColumns();
    void SetColumnVisible(int column, bool visible);
    bool IsColumnVisible(int column) const;

    // Painting is suspended between BeginUpdate and EndUpdate; EndUpdate shows
    // rows and columns as they are then.
    void BeginUpdate();
    void EndUpdate();
    void Clear();  // rows and columns

    void SortByColumn(int column, Qt::SortOrder order);
    int SortColumn() const { return FSortColumn; }
    Qt::SortOrder SortOrder() const { return FSortOrder; }
    void SetHeaderVisible(bool visible);
    void SetOddRowColor(bool on) { FOddRowColor = on; }
    bool OddRowColor() const { return FOddRowColor; }
    void SetCheckboxes(bool on) { FCheckboxes = on; }
    bool Checkboxes() const { return FCheckboxes; }

    TVRRow* FocusedRow() const;
    QList<TVRRow*> SelectedRows() const;  // in display order
    TVRRow* RowAt(const QPoint& viewportPos) const;
    void SelectRow(TVRRow* row);  // focuses, selects and scrolls to the row
    void SelectFirstVisibleRow();
    QModelIndex IndexOfRow(const TVRRow* row, int column = 0) const { return FModel.IndexOf(row, column); }
    void RefreshRow(const TVRRow* row) { FModel.RowChanged(row); }
    // Visible rows in display order (expanded children included, hidden rows left out).
    QList<TVRRow*> VisibleRows() const;
    TVRListModel& Model() { return FModel; }

    // ---- editing ----------------------------------------------------------
    void SetSpaltenEditor(int column, const TVRSpaltenEditor& editor);
    TVRZellRegel Regel(int column) const;
    // The editor of one cell: the frame's ZellEditor where it gives one, else the column's.
    const TVRSpaltenEditor& EditorVon(const TVRRow* row, int column) const;
    TVRZellRegel Regel(const TVRRow* row, int column) const;
    void SetNurLesen(bool on) {  // view mode: nothing changes
        FNurLesen = on;
        viewport()->update();
    }
    bool NurLesen() const { return FNurLesen; }
    // An editor may open / a tick may be toggled on this cell now.
    bool IstEditierbar(const TVRRow* row, int column) const;
    bool IstUmschaltbar(const TVRRow* row, int column) const;
    // The cell as if typed: checked by the column's rule and the frame's hook,
    // then stored. A refused value is shown and the cell keeps its old value.
    // Typing into the empty row makes it a real row.
    bool SetzeZelle(TVRRow* row, int column, const QString& text);
    bool SchalteHaken(TVRRow* row, int column);

    // The appended empty row for new entries. It is not part of Rows().
    void SetLeerzeile(bool on);
    TVRRow* Leerzeile() { return FLeerzeileAn ? &FLeerzeile : nullptr; }
    bool IstLeerzeile(const TVRRow* row) const { return FLeerzeileAn && row == &FLeerzeile; }
    void SetZeilenLoeschbar(bool on) { FLoeschbar = on; }  // the Del key
    void SetZeilenVerschiebbar(bool on);                  // Ctrl+Up/Down and drag and drop
    bool LoescheZeile(TVRRow* row);
    bool VerschiebeZeile(TVRRow* row, int delta);  // -1 up, +1 down among its siblings
    bool ZieheZeile(TVRRow* row, int ziel);         // to position ziel among its siblings
    // Position among the siblings after removing the dragged row from quelle,
    // for a drop before (or, dahinter, after) the row at ziel; ziel < 0: at the end.
    static int AblageZiel(int quelle, int ziel, bool dahinter, int anzahl);

    // Hooks of the frame; unset means allowed. NeueZeileErlaubt is asked
    // whenever the empty row is painted, so it must be cheap.
    std::function<bool(const TVRRow& row, int column, const QVariant& alt, const QVariant& neu)> ZelleAendernErlaubt;
    std::function<bool()> NeueZeileErlaubt;
    // Defaults of a new row, set when typing into the empty row starts it
    // (Cells then has one entry per column); the typed value follows.
    std::function<void(TVRRow& neu)> NeueZeileVorbelegen;
    std::function<bool(const TVRRow& row)> LoeschenErlaubt;
    std::function<bool(const TVRRow& row, int ziel)> VerschiebenErlaubt;
    // Whether this row's cell may be edited at all (the column's editor decides the rest).
    std::function<bool(const TVRRow& row, int column)> ZelleEditierbar;
    // Display hooks: the shown text of a cell (given the grid's own text), a
    // glyph in a cell and a cell's hint; unset means the grid's own.
    std::function<QString(const TVRRow& row, int column, const QString& text)> ZellText;
    std::function<TQLNGlyph(const TVRRow& row, int column)> ZellGlyph;
    std::function<QString(const TVRRow& row, int column)> ZellHinweis;
    // Where the rows of one column differ in what may be typed (a grid whose
    // rows are kinds of values): the cell's editor, or nullptr for the column's.
    std::function<const TVRSpaltenEditor*(const TVRRow& row, int column)> ZellEditor;
    // Sorting: orders two sibling rows before the sort column does (-1, 0, 1);
    // a descending sort reverses it too. Unset: the column alone.
    std::function<int(const TVRRow& a, const TVRRow& b)> SortVorrang;

Q_SIGNALS:
    void RowSelected(TVRRow* row);
    void RowHovered(TVRRow* row);
    void RowActivated(TVRRow* row);      // double click
    void RowCheckChanged(TVRRow* row);
    void CellEdited(TVRRow* row, int column, const QVariant& alt, const QVariant& neu);
    void CheckToggled(TVRRow* row, int column);
    void RowAdded(TVRRow* row);
    void RowDeleted(int index);  // position the row had among its siblings
    void RowMoved(TVRRow* row, int von, int nach);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers mod) override;

private:
    friend class TVRListModel;
    void ApplyColumns();
    void LeerzeileNeu();
    int ErsteSpalte(bool haken) const;  // first visible editable (or tick) column, -1: none
    int NaechsteSpalte(int column, int richtung) const;
    int ErsteSichtbareSpalte() const;
    bool Editiere(const QModelIndex& index);
    bool Taste(QKeyEvent* e);  // true: the grid handled the key
    TVRRow FLeerzeile;
    bool FLeerzeileAn = false;
    int FNeueZeileDesCursors = -1;  // the row the editor of the empty row just made
    bool FNurLesen = false;
    bool FLoeschbar = false;
    bool FVerschiebbar = false;
    TVRList FRows;
    QList<TVRColumn> FColumns;
    TVRListModel FModel;
    int FUpdateDepth = 0;
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
    bool FOddRowColor = true;
    bool FCheckboxes = false;
};

// Paints tick/cross cells and opens the column's editor.
class TVRZellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TVRZellDelegate(TVTQLNVRList& grid) : QStyledItemDelegate(&grid), FGrid(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    TVTQLNVRList& FGrid;
};
