/*
 * Shows TVRList rows in a QTreeView and lets the user edit cells, toggle ticks, and add, delete
 * and move rows. TVRListModel maps rows to indexes. Each index keeps the TVRList that holds its
 * row as internal pointer and finds the row by position. One extra top-level position past the
 * last row is the empty row FLeerzeile, where new entries are typed. Edits flow from
 * TVRZellDelegate through setData into SetzeZelle, which checks the text with the row's
 * TVRZellRegel, asks the frame's hooks and emits the grid's signals. Between BeginUpdate and the
 * matching EndUpdate the model reports no rows, so rows may change freely until the last EndUpdate
 * resets it.
 */
#include "TVTQLNVRList.h"

#include "TQLNForm.h"
#include "TQLNGlyphen.h"
#include "TXKEingabeRegel.h"
#include "host/TQLNInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStringListModel>
#include <QTimer>
#include <memory>
#include <utility>

namespace {
// User actions call the frame's hooks; a failure there is reported and the
// grid stays usable instead of letting the exception into Qt's event loop.
template <class F>
bool Sicher(const char* kontext, F&& f) {
    // Only std::exception is caught. The false result tells callers such as keyPressEvent that the
    // action did not happen.
    try {
        return f();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QString::fromLatin1(kontext), e, true);
        return false;
    }
}
}  // namespace

// ---- model ---------------------------------------------------------------

TVRList* TVRListModel::ListOf(const QModelIndex& parent) const {
    if (!parent.isValid()) return &FGrid.FRows;
    auto* row = static_cast<TVRRow*>(parent.internalPointer());
    return row->Children.get();
}

TVRRow* TVRListModel::RowOf(const QModelIndex& index) const {
    // The invalid root index has no row.
    if (!index.isValid()) return nullptr;
    auto* owner = static_cast<TVRList*>(index.internalPointer());
    // internalPointer holds the owning list; the row is found by position.
    if (index.row() < owner->Count()) return &owner->Row(index.row());
    // With 3 top-level rows and the empty row on, position 3 of the top list is FLeerzeile. Any
    // other position past the end gives no row.
    if (owner == &FGrid.FRows && FGrid.FLeerzeileAn && index.row() == owner->Count()) return &FGrid.FLeerzeile;
    return nullptr;
}

QModelIndex TVRListModel::index(int row, int column, const QModelIndex& parent) const {
    // While updates are pending no index exists, which matches the 0 that rowCount reports.
    if (FGrid.FUpdateDepth > 0) return {};
    TVRList* list = nullptr;
    if (!parent.isValid()) {
        list = &FGrid.FRows;
    } else {
        TVRRow* p = RowOf(parent);
        list = p ? p->Children.get() : nullptr;
    }
    // The empty row adds one position to the top list only: 5 rows give 6 positions, so position 5
    // is valid.
    const int anzahl = list ? list->Count() + (list == &FGrid.FRows && FGrid.FLeerzeileAn ? 1 : 0) : 0;
    if (!list || row < 0 || row >= anzahl || column < 0 || column >= FGrid.FColumns.size()) return {};
    // The internal pointer is the owning list, so RowOf and parent find the row and its parent
    // without any lookup table.
    return createIndex(row, column, list);
}

QModelIndex TVRListModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    auto* owner = static_cast<TVRList*>(child.internalPointer());
    TVRRow* parentRow = owner->ParentRow();
    // Rows of the top list have the invalid root as parent.
    if (!parentRow) return {};
    // The parent index sits in column 0 of the parent row's own list, the only column that
    // rowCount gives children to.
    return createIndex(parentRow->Index(), 0, parentRow->Owner);
}

int TVRListModel::rowCount(const QModelIndex& parent) const {
    if (FGrid.FUpdateDepth > 0) return 0;
    if (!parent.isValid()) return FGrid.FRows.Count() + (FGrid.FLeerzeileAn ? 1 : 0);
    // Only column 0 has children.
    if (parent.column() != 0) return 0;
    TVRRow* r = RowOf(parent);
    return r && r->Children ? r->Children->Count() : 0;
}

int TVRListModel::columnCount(const QModelIndex&) const { return FGrid.FColumns.size(); }

namespace {
// A number in a column with its own format: German decimals, percentages with " %".
QString ZahlText(double wert, const TVRColumn& spalte) {
    const QString zahl = spalte.Nachkommastellen >= 0 ? QLocale(QLocale::German).toString(wert, 'f', spalte.Nachkommastellen)
                                                      : QLocale(QLocale::German).toString(wert);
    return spalte.Prozent ? zahl + QStringLiteral(" %") : zahl;
}
}  // namespace

QVariant TVRListModel::data(const QModelIndex& index, int role) const {
    const TVRRow* r = RowOf(index);
    if (!r) return {};
    const int c = index.column();
    const TVRZellArt art = c < FGrid.FColumns.size() ? FGrid.FColumns[c].Editor.Art : TVRZellArt::Anzeige;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            // For tooltips the frame's hint comes first, and an empty hint falls back to the
            // display text. The empty row never calls the frame's hooks.
            if (role == Qt::ToolTipRole && FGrid.ZellHinweis && !FGrid.IstLeerzeile(r))
                if (QString h = FGrid.ZellHinweis(*r, c); !h.isEmpty()) return h;
            // The delegate paints the tick or cross of a Haken cell, so the cell gives no text.
            if (art == TVRZellArt::Haken) return {};  // the glyph only
            const QVariant wert = c < r->Cells.size() ? r->Cells[c] : QVariant();
            const TVRColumn* spalte = c < FGrid.FColumns.size() ? &FGrid.FColumns[c] : nullptr;
            // Decimal editor columns use the rule's fixed decimals. A double in a column with
            // decimals or percent set uses ZahlText, so 12.5 with 2 decimals and percent gives
            // "12,50 %". Everything else uses the row's own text.
            const QString text = art == TVRZellArt::Dezimal ? FGrid.Regel(c).Text(wert)
                                 : spalte && (spalte->Nachkommastellen >= 0 || spalte->Prozent) &&
                                         wert.typeId() == QMetaType::Double
                                     ? ZahlText(wert.toDouble(), *spalte)
                                     : r->Text(c);
            // ZellText may replace the text computed above.
            return FGrid.ZellText && !FGrid.IstLeerzeile(r) ? FGrid.ZellText(*r, c, text) : text;
        }
        case Qt::EditRole:
            // Editors get the raw cell value; a missing cell gives an invalid QVariant.
            return index.column() < r->Cells.size() ? r->Cells[index.column()] : QVariant();
        case Qt::BackgroundRole:
            // Background priority: disabled rows, then the row's own colour, then the column's
            // colour, then shading of odd top-level rows (the second, fourth and so on).
            if (r->Disabled) return TQLNForm::GetQLNColor(123);
            if (r->Farbe.isValid()) return r->Farbe;
            if (c < FGrid.FColumns.size() && FGrid.FColumns[c].Farbe.isValid()) return FGrid.FColumns[c].Farbe;
            if (FGrid.FOddRowColor && !index.parent().isValid() && (index.row() % 2) == 1)
                return TQLNForm::GetQLNColor(121);
            return {};
        case Qt::ForegroundRole:
            if (r->Disabled) return QColor(Qt::darkGray);
            return r->Schriftfarbe.isValid() ? QVariant(r->Schriftfarbe) : QVariant();
        case Qt::FontRole: {
            if (!r->Fett) return {};
            QFont f = FGrid.font();
            f.setBold(true);
            return f;
        }
        case Qt::DecorationRole:
            // The empty row shows where new entries are typed.
            if (FGrid.IstLeerzeile(r) && c == FGrid.ErsteSichtbareSpalte()) return TQLNGlyphen::Icon(TQLNGlyph::Hinzufuegen);
            if (FGrid.ZellGlyph && !FGrid.IstLeerzeile(r))
                if (const TQLNGlyph g = FGrid.ZellGlyph(*r, c); g != TQLNGlyph::Keine) return TQLNGlyphen::Icon(g);
            return {};
        case Qt::CheckStateRole:
            // A checkbox appears only in column 0, only when the grid shows checkboxes and only
            // for Checkable rows.
            if (index.column() == 0 && FGrid.FCheckboxes && r->Checkable) return int(r->Check);
            return {};
        case Qt::TextAlignmentRole:
            return index.column() < FGrid.FColumns.size() ? QVariant(int(FGrid.FColumns[index.column()].Alignment))
                                                          : QVariant();
        default:
            return {};
    }
}

bool TVRListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    TVRRow* r = RowOf(index);
    // Typed values go through SetzeZelle as text, so the column rule and the frame's hooks decide.
    // A refusal or an exception returns false and leaves the cell as it was.
    if (r && role == Qt::EditRole)
        return Sicher("TVRListModel.setData", [&] { return FGrid.SetzeZelle(r, index.column(), value.toString()); });
    if (!r || role != Qt::CheckStateRole || !r->Checkable || r->Disabled) return false;
    r->Check = Qt::CheckState(value.toInt());
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    // The frame hears of the new check state after the view has been told.
    Q_EMIT FGrid.RowCheckChanged(r);
    return true;
}

QVariant TVRListModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < FGrid.FColumns.size())
        return FGrid.FColumns[section].Header;
    return {};
}

Qt::ItemFlags TVRListModel::flags(const QModelIndex& index) const {
    const TVRRow* r = RowOf(index);
    if (!r) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (!r->Disabled) f |= Qt::ItemIsSelectable;
    if (FGrid.FCheckboxes && r->Checkable && index.column() == 0 && !r->Disabled) f |= Qt::ItemIsUserCheckable;
    // An editable flag does not open an editor by itself, because the view's edit triggers are
    // off; only Editiere opens one.
    if (FGrid.IstEditierbar(r, index.column())) f |= Qt::ItemIsEditable;
    if (FGrid.FVerschiebbar && !FGrid.FNurLesen) {
        if (!FGrid.IstLeerzeile(r) && !r->Disabled) f |= Qt::ItemIsDragEnabled;
        // Every row accepts drops, the empty and disabled ones too, and dropEvent decides where
        // the row lands.
        f |= Qt::ItemIsDropEnabled;
    }
    return f;
}

void TVRListModel::SortiereListe(TVRList& list, int column, Qt::SortOrder order) {
    Q_EMIT layoutAboutToBeChanged();
    // Persistent indexes such as the current cell and the selection are recorded as row pointers
    // before sorting, since rows keep their addresses while their positions change. Each index is
    // then rebuilt at its row's new position in the same column.
    const QModelIndexList before = persistentIndexList();
    QList<const TVRRow*> rows;
    rows.reserve(before.size());
    for (const QModelIndex& i : before) rows.append(RowOf(i));
    list.Sort(column, order, FGrid.SortVorrang);
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i) after.append(IndexOf(rows[i], before[i].column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
}

// Sort requests from the view take the grid's own path, so the sort column, the order and the
// header arrow stay in step.
void TVRListModel::sort(int column, Qt::SortOrder order) { FGrid.SortByColumn(column, order); }

QModelIndex TVRListModel::IndexOf(const TVRRow* row, int column) const {
    // The empty row is addressed as the position after the last top-level row.
    if (FGrid.IstLeerzeile(row)) return createIndex(FGrid.FRows.Count(), column, &FGrid.FRows);
    if (!row || !row->Owner) return {};
    const int i = row->Index();
    // A row that is no longer in its owner has Index -1 and gives an invalid index.
    return i < 0 ? QModelIndex() : createIndex(i, column, row->Owner);
}

QModelIndex TVRListModel::ParentOf(const TVRRow* row) const {
    if (!row || !row->Owner || !row->Owner->ParentRow()) return {};
    // Top-level rows and rows outside any list give the invalid root.
    return IndexOf(row->Owner->ParentRow());
}

void TVRListModel::RowChanged(const TVRRow* row) {
    const QModelIndex a = IndexOf(row, 0);
    // Signals the whole row, from the first to the last column, so every cell of it repaints.
    if (a.isValid()) Q_EMIT dataChanged(a, IndexOf(row, columnCount() - 1));
}

// ---- grid ----------------------------------------------------------------

TVTQLNVRList::TVTQLNVRList(QWidget* parent) : QTreeView(parent), FModel(*this) {
    setModel(&FModel);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(false);
    setSortingEnabled(false);
    setMouseTracking(true);
    // Editors open through F2, Enter and double click only (keyPressEvent).
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new TVRZellDelegate(*this));
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(-1, Qt::AscendingOrder);  // no arrow until the list is sorted
    header()->setStretchLastSection(true);
    // Clicking the sorted column while it is ascending sorts it descending; any other click sorts
    // ascending. Clicking a new column twice therefore gives ascending, then descending.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        const Qt::SortOrder order =
            (section == FSortColumn && FSortOrder == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
        SortByColumn(section, order);
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                // This also fires for the empty row; an index without a row emits nothing.
                if (TVRRow* r = FModel.RowOf(current)) Q_EMIT RowSelected(r);
            });
}

int TVTQLNVRList::AddColumn(const QString& header, int width, bool visible) {
    FColumns.append({header, width, visible, Qt::AlignLeft | Qt::AlignVCenter, {}});
    // While updates are pending, the model reset and the column setup wait for EndUpdate.
    if (FUpdateDepth == 0) {
        FModel.Reset();
        ApplyColumns();
    }
    // Returns the new column's number, for example 0 for the first column.
    return FColumns.size() - 1;
}

void TVTQLNVRList::ClearColumns() {
    FColumns.clear();
    if (FUpdateDepth == 0) FModel.Reset();
}

void TVTQLNVRList::SetColumnVisible(int column, bool visible) {
    if (column < 0 || column >= FColumns.size()) return;
    FColumns[column].Visible = visible;
    setColumnHidden(column, !visible);
}

bool TVTQLNVRList::IsColumnVisible(int column) const {
    return column >= 0 && column < FColumns.size() && FColumns[column].Visible;
}

void TVTQLNVRList::ApplyColumns() {
    bool tree = false;
    // Branch decoration appears only when some top-level row has rows in its child list.
    for (int i = 0; i < FRows.Count() && !tree; ++i) tree = FRows.Row(i).HasChildren();
    setRootIsDecorated(tree);
    for (int c = 0; c < FColumns.size(); ++c) {
        setColumnHidden(c, !FColumns[c].Visible);
        // The last column gets no width, because it stretches to the edge of the view.
        if (c < FColumns.size() - 1) setColumnWidth(c, FColumns[c].Width);
    }
}

void TVTQLNVRList::BeginUpdate() {
    // Nested calls only count. The first call stops painting and resets the model, so the view
    // drops its indexes before any row changes.
    if (FUpdateDepth++ == 0) {
        setUpdatesEnabled(false);
        FModel.Reset();
    }
}

void TVTQLNVRList::EndUpdate() {
    // A surplus EndUpdate is ignored; only the last matching call rebuilds the view.
    if (FUpdateDepth == 0) return;
    if (--FUpdateDepth == 0) {
        FModel.Reset();
        ApplyColumns();
        setUpdatesEnabled(true);
    }
}

void TVTQLNVRList::Clear() {
    BeginUpdate();
    FRows.Clear();
    FColumns.clear();
    // The columns are removed as well, and the empty row starts blank.
    LeerzeileNeu();
    EndUpdate();
}

void TVTQLNVRList::SortByColumn(int column, Qt::SortOrder order) {
    // A column out of range is ignored and the previous sort stays.
    if (column < 0 || column >= FColumns.size()) return;
    const TVRRow* focused = FocusedRow();
    FSortColumn = column;
    FSortOrder = order;
    FModel.SortiereListe(FRows, column, order);
    header()->setSortIndicator(column, order);
    // The focused row stays in view at its new position.
    if (focused) scrollTo(FModel.IndexOf(focused));
}

void TVTQLNVRList::SetHeaderVisible(bool visible) { setHeaderHidden(!visible); }

TVRRow* TVTQLNVRList::FocusedRow() const { return FModel.RowOf(currentIndex()); }

QList<TVRRow*> TVTQLNVRList::SelectedRows() const {
    QList<TVRRow*> out;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        if (TVRRow* r = FModel.RowOf(i)) out.append(r);
    return out;
}

TVRRow* TVTQLNVRList::RowAt(const QPoint& viewportPos) const { return FModel.RowOf(indexAt(viewportPos)); }

void TVTQLNVRList::SelectRow(TVRRow* row) {
    const QModelIndex i = FModel.IndexOf(row);
    // Rows this grid does not show are ignored. ClearAndSelect with Rows replaces the whole
    // selection with the full row.
    if (!i.isValid()) return;
    setCurrentIndex(i);
    selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

void TVTQLNVRList::SelectFirstVisibleRow() {
    for (int i = 0; i < FRows.Count(); ++i) {
        // Only top-level rows are considered. The first row that is not disabled is selected, and
        // nothing changes when every row is disabled.
        if (!FRows.Row(i).Disabled) {
            SelectRow(&FRows.Row(i));
            return;
        }
    }
}

QList<TVRRow*> TVTQLNVRList::VisibleRows() const {
    QList<TVRRow*> out;
    // Walks in display order, depth first, and enters expanded rows only. The empty row is not in
    // FRows and so is never listed.
    std::function<void(const TVRList&, const QModelIndex&)> walk = [&](const TVRList& list, const QModelIndex& parent) {
        for (int i = 0; i < list.Count(); ++i) {
            if (isRowHidden(i, parent)) continue;  // hidden rows are neither shown nor printed
            auto* r = const_cast<TVRRow*>(&list.Row(i));
            out.append(r);
            const QModelIndex idx = FModel.index(i, 0, parent);
            if (r->HasChildren() && isExpanded(idx)) walk(*r->Children, idx);
        }
    };
    walk(FRows, {});
    return out;
}

void TVTQLNVRList::mouseMoveEvent(QMouseEvent* e) {
    QTreeView::mouseMoveEvent(e);
    // Emitted on every move over a row, also again and again for the same row.
    if (TVRRow* r = RowAt(e->position().toPoint())) Q_EMIT RowHovered(r);
}

void TVTQLNVRList::mouseDoubleClickEvent(QMouseEvent* e) {
    QTreeView::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton) return;
    const QModelIndex i = indexAt(e->position().toPoint());
    // An editable cell opens its editor. Otherwise a tick cell toggles, and on any other row the
    // row is activated.
    if (Editiere(i)) return;
    TVRRow* r = FModel.RowOf(i);
    if (!r) return;
    // The second click of a double click toggles again, as two clicks would.
    if (IstUmschaltbar(r, i.column()))
        Sicher("TVTQLNVRList.mouseDoubleClickEvent", [&] { return SchalteHaken(r, i.column()); });
    else
        Q_EMIT RowActivated(r);
}

// ---- editing -------------------------------------------------------------

void TVTQLNVRList::SetSpaltenEditor(int column, const TVRSpaltenEditor& editor) {
    if (column < 0 || column >= FColumns.size()) return;
    FColumns[column].Editor = editor;
    // Tick columns centre their glyph and number columns align right; other kinds keep the
    // alignment they had.
    if (editor.Art == TVRZellArt::Haken) FColumns[column].Alignment = Qt::AlignCenter;
    if (editor.Art == TVRZellArt::Ganzzahl || editor.Art == TVRZellArt::Dezimal)
        FColumns[column].Alignment = Qt::AlignRight | Qt::AlignVCenter;
}

TVRZellRegel TVTQLNVRList::Regel(int column) const {
    // A column out of range gets a rule from a default editor, which is Anzeige and therefore
    // never editable.
    if (column < 0 || column >= FColumns.size()) return TVRZellRegel({}, {});
    return TVRZellRegel(FColumns[column].Editor, FColumns[column].Header);
}

const TVRSpaltenEditor& TVTQLNVRList::EditorVon(const TVRRow* row, int column) const {
    // The frame's ZellEditor may give a row its own editor; a null result falls back to the
    // column's editor.
    if (row && ZellEditor)
        if (const TVRSpaltenEditor* e = ZellEditor(*row, column)) return *e;
    return FColumns[column].Editor;
}

TVRZellRegel TVTQLNVRList::Regel(const TVRRow* row, int column) const {
    if (column < 0 || column >= FColumns.size()) return TVRZellRegel({}, {});
    return TVRZellRegel(EditorVon(row, column), FColumns[column].Header);
}

bool TVTQLNVRList::IstEditierbar(const TVRRow* row, int column) const {
    if (!row || FNurLesen || row->Disabled || column < 0 || column >= FColumns.size()) return false;
    if (!Regel(row, column).Editierbar()) return false;
    // The empty row skips ZelleEditierbar, because it holds no data yet, but it needs
    // NeueZeileErlaubt when that hook is set.
    if (ZelleEditierbar && !IstLeerzeile(row) && !ZelleEditierbar(*row, column)) return false;
    return !IstLeerzeile(row) || !NeueZeileErlaubt || NeueZeileErlaubt();
}

bool TVTQLNVRList::IstUmschaltbar(const TVRRow* row, int column) const {
    // Only tick columns of real, enabled rows in a grid that is not read-only can be toggled. The
    // frame's veto comes later, in SchalteHaken.
    return row && !FNurLesen && !row->Disabled && !IstLeerzeile(row) && column >= 0 && column < FColumns.size() &&
           FColumns[column].Editor.Art == TVRZellArt::Haken;
}

bool TVTQLNVRList::SetzeZelle(TVRRow* row, int column, const QString& text) {
    if (!IstEditierbar(row, column)) return false;
    QString fehler;
    // The rule is row-specific, so a ZellEditor override is checked here too.
    const QVariant neu = Regel(row, column).Wert(text, fehler);
    if (!fehler.isEmpty()) {
        // The reason is shown to the user and the cell keeps its value.
        TQLNInfo::ShowMeldung(0, {fehler}, QStringLiteral("STANDARD"), 994);
        return false;
    }
    const bool leer = IstLeerzeile(row);
    if (leer) {
        // An empty entry in the empty row starts nothing; a real entry starts
        // the new row with the frame's defaults.
        if (!neu.isValid() || neu.toString().isEmpty()) return false;
        LeerzeileNeu();
        // Every column gets a cell before NeueZeileVorbelegen runs, so the defaults can fill any
        // column.
        FLeerzeile.Cells.resize(FColumns.size());
        if (NeueZeileVorbelegen) NeueZeileVorbelegen(FLeerzeile);
    }
    // A short row grows until the column exists.
    if (row->Cells.size() <= column) row->Cells.resize(column + 1);
    const QVariant alt = row->Cells[column];
    // The same value of the same type changes nothing and emits nothing. The type check makes a
    // value that compares equal but has another type, such as a double replacing an int, count as
    // a change.
    if (!leer && alt == neu && alt.typeId() == neu.typeId()) return true;
    if (ZelleAendernErlaubt && !ZelleAendernErlaubt(*row, column, alt, neu)) {
        // A veto on the empty row also drops the defaults just filled in.
        if (leer) LeerzeileNeu();
        return false;
    }
    row->Cells[column] = neu;
    if (!leer) {
        FModel.RowChanged(row);
        Q_EMIT CellEdited(row, column, alt, neu);
        return true;
    }
    // The empty row takes its place as a real row; a fresh empty row follows.
    const int n = FRows.Count();
    // Typed in the view: Tab out of this editor goes on along the row just made
    // (the cursor itself moves on with the empty row; see moveCursor).
    FNeueZeileDesCursors = FModel.RowOf(currentIndex()) == &FLeerzeile ? n : -1;
    // The real row takes position n, where the empty row stood, and the empty row moves to n + 1.
    FModel.beginInsertRows({}, n, n);
    // The fields are copied one by one; the child list is not copied.
    TVRRow& echt = FRows.AddRow(FLeerzeile.Cells);
    echt.Tag = FLeerzeile.Tag;
    echt.Disabled = FLeerzeile.Disabled;
    echt.Checkable = FLeerzeile.Checkable;
    echt.Check = FLeerzeile.Check;
    echt.Farbe = FLeerzeile.Farbe;
    echt.Schriftfarbe = FLeerzeile.Schriftfarbe;
    echt.Fett = FLeerzeile.Fett;
    // The empty row starts blank again, and the next RowChanged repaints its cells.
    LeerzeileNeu();
    FModel.endInsertRows();
    FModel.RowChanged(&FLeerzeile);
    // RowAdded comes before CellEdited, and both get the new real row. alt is the value before the
    // typing: a default from NeueZeileVorbelegen or an invalid QVariant.
    Q_EMIT RowAdded(&echt);
    Q_EMIT CellEdited(&echt, column, alt, neu);
    return true;
}

bool TVTQLNVRList::SchalteHaken(TVRRow* row, int column) {
    if (!IstUmschaltbar(row, column)) return false;
    if (row->Cells.size() <= column) row->Cells.resize(column + 1);
    const QVariant alt = row->Cells[column];
    // A missing or invalid cell reads as false, so the first toggle sets it to true.
    const QVariant neu = !alt.toBool();
    if (ZelleAendernErlaubt && !ZelleAendernErlaubt(*row, column, alt, neu)) return false;
    row->Cells[column] = neu;
    FModel.RowChanged(row);
    // CheckToggled is emitted before CellEdited.
    Q_EMIT CheckToggled(row, column);
    Q_EMIT CellEdited(row, column, alt, neu);
    return true;
}

// Resets every field of the empty row, its cells included.
void TVTQLNVRList::LeerzeileNeu() { FLeerzeile = TVRRow(); }

void TVTQLNVRList::SetLeerzeile(bool on) {
    if (on == FLeerzeileAn) return;
    // The empty row is inserted or removed at position n, after the last top-level row.
    const int n = FRows.Count();
    if (on) {
        FModel.beginInsertRows({}, n, n);
        FLeerzeileAn = true;
        LeerzeileNeu();
        FModel.endInsertRows();
    } else {
        FModel.beginRemoveRows({}, n, n);
        FLeerzeileAn = false;
        FModel.endRemoveRows();
    }
}

void TVTQLNVRList::SetZeilenVerschiebbar(bool on) {
    FVerschiebbar = on;
    setDragEnabled(on);
    setAcceptDrops(on);
    setDropIndicatorShown(on);
    // InternalMove lets the view start drags inside the grid; dropEvent moves the row itself.
    setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

bool TVTQLNVRList::LoescheZeile(TVRRow* row) {
    // Refused for the empty row, disabled rows, a read-only grid or a veto from LoeschenErlaubt.
    // The row's child rows go with it.
    if (!row || !row->Owner || IstLeerzeile(row) || FNurLesen || row->Disabled) return false;
    if (LoeschenErlaubt && !LoeschenErlaubt(*row)) return false;
    TVRList& list = *row->Owner;
    const int i = row->Index();
    const QModelIndex parent = FModel.ParentOf(row);
    FModel.beginRemoveRows(parent, i, i);
    list.RemoveAt(i);
    FModel.endRemoveRows();
    // Keyboard work goes on at the same place.
    const int rest = FModel.rowCount(parent);
    // The row now at the same position is selected, or the last row if there is none. In the top
    // list the empty row counts, so deleting the last of 3 real rows selects the empty row.
    if (rest > 0) SelectRow(FModel.RowOf(FModel.index(qMin(i, rest - 1), 0, parent)));
    // RowDeleted gets the position the row had.
    Q_EMIT RowDeleted(i);
    return true;
}

bool TVTQLNVRList::ZieheZeile(TVRRow* row, int ziel) {
    if (!row || !row->Owner || IstLeerzeile(row) || FNurLesen) return false;
    TVRList& list = *row->Owner;
    const int von = row->Index();
    // ziel is a position in the list after the move and has to lie within the list.
    if (ziel < 0 || ziel >= list.Count()) return false;
    if (ziel == von) return true;
    if (VerschiebenErlaubt && !VerschiebenErlaubt(*row, ziel)) return false;
    const QModelIndex parent = FModel.ParentOf(row);
    // Qt counts the destination before the row is taken out.
    FModel.beginMoveRows(parent, von, von, parent, ziel > von ? ziel + 1 : ziel);
    // Moving position 1 to 3 tells Qt destination 4; moving 3 to 1 tells Qt 1.
    list.Move(von, ziel);
    FModel.endMoveRows();
    scrollTo(FModel.IndexOf(row));
    Q_EMIT RowMoved(row, von, ziel);
    return true;
}

bool TVTQLNVRList::VerschiebeZeile(TVRRow* row, int delta) {
    if (!row || !row->Owner) return false;
    // Moving the first row up asks for position -1, which ZieheZeile refuses.
    return ZieheZeile(row, row->Index() + delta);
}

int TVTQLNVRList::AblageZiel(int quelle, int ziel, bool dahinter, int anzahl) {
    if (quelle < 0 || quelle >= anzahl) return -1;
    // With 5 rows, dropping row 1 below row 3 gives 4, and 3 once the row has left its place.
    // Dropping on free space gives 5, then 4, the end of the list.
    int vor = (ziel < 0 || ziel >= anzahl) ? anzahl : ziel + (dahinter ? 1 : 0);
    if (vor > quelle) --vor;  // the row itself leaves its old place first
    return qBound(0, vor, anzahl - 1);
}

int TVTQLNVRList::ErsteSpalte(bool haken) const {
    for (int c = 0; c < FColumns.size(); ++c) {
        if (!FColumns[c].Visible) continue;
        const TVRZellArt a = FColumns[c].Editor.Art;
        // Only visible columns and their column editors count, not row-specific editors; -1 when
        // no column fits.
        if (haken ? a == TVRZellArt::Haken : (a != TVRZellArt::Haken && a != TVRZellArt::Anzeige)) return c;
    }
    return -1;
}

int TVTQLNVRList::ErsteSichtbareSpalte() const {
    for (int c = 0; c < FColumns.size(); ++c)
        if (FColumns[c].Visible) return c;
    return -1;
}

int TVTQLNVRList::NaechsteSpalte(int column, int richtung) const {
    for (int c = column + richtung; c >= 0 && c < FColumns.size(); c += richtung)
        if (FColumns[c].Visible) return c;
    // At either edge the column stays where it is.
    return column;
}

QModelIndex TVTQLNVRList::moveCursor(CursorAction aktion, Qt::KeyboardModifiers mod) {
    // Tab and Backtab out of an editor go to the next cell of the row that can be edited.
    QModelIndex cur = currentIndex();
    // The marker set by SetzeZelle counts for the next cursor move only.
    const int neu = std::exchange(FNeueZeileDesCursors, -1);
    // When typing in the empty row has made a real row, the cursor still stands on the empty row,
    // so Tab goes on in the new real row instead.
    if (neu >= 0 && neu < FRows.Count() && IstLeerzeile(FModel.RowOf(cur)))
        cur = FModel.IndexOf(&FRows.Row(neu), cur.column());
    if ((aktion == MoveNext || aktion == MovePrevious) && cur.isValid()) {
        TVRRow* r = FModel.RowOf(cur);
        const int richtung = aktion == MoveNext ? 1 : -1;
        for (int c = cur.column() + richtung; c >= 0 && c < FColumns.size(); c += richtung)
            if (FColumns[c].Visible && IstEditierbar(r, c)) return FModel.IndexOf(r, c);
    }
    // With no editable cell further along the row, the view's own movement applies.
    return QTreeView::moveCursor(aktion, mod);
}

bool TVTQLNVRList::Editiere(const QModelIndex& index) {
    TVRRow* r = FModel.RowOf(index);
    if (!IstEditierbar(r, index.column())) return false;
    setCurrentIndex(index);
    // AllEditTriggers opens the editor although the view's own triggers are off.
    return edit(index, QAbstractItemView::AllEditTriggers, nullptr);
}

void TVTQLNVRList::mousePressEvent(QMouseEvent* e) {
    // The base press sets the current cell first; a single click on a tick cell then toggles it.
    QTreeView::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    const QModelIndex i = indexAt(e->position().toPoint());
    if (TVRRow* r = FModel.RowOf(i); IstUmschaltbar(r, i.column()))
        Sicher("TVTQLNVRList.mousePressEvent", [&] { return SchalteHaken(r, i.column()); });
}

void TVTQLNVRList::keyPressEvent(QKeyEvent* e) {
    // While an editor is open, its keys, such as Tab, go to the view.
    if (state() == QAbstractItemView::EditingState) return QTreeView::keyPressEvent(e);
    // When Taste does not handle the key, or throws, the view's default handling runs.
    if (!Sicher("TVTQLNVRList.keyPressEvent", [&] { return Taste(e); })) QTreeView::keyPressEvent(e);
}

bool TVTQLNVRList::Taste(QKeyEvent* e) {
    const QModelIndex cur = currentIndex();
    TVRRow* r = FModel.RowOf(cur);
    const bool strg = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
        case Qt::Key_Space: {
            // Space toggles the current cell if it is a tick; otherwise it toggles the first tick
            // column of the row.
            const int c = IstUmschaltbar(r, cur.column()) ? cur.column() : ErsteSpalte(true);
            if (IstUmschaltbar(r, c)) {
                SchalteHaken(r, c);
                return true;
            }
            break;
        }
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // F2 and Enter edit the current cell if it can be edited; otherwise they edit the
            // first editable column.
            const int c = IstEditierbar(r, cur.column()) ? cur.column() : ErsteSpalte(false);
            if (r && Editiere(FModel.IndexOf(r, c))) return true;
            break;  // Enter without an editor goes on to the window's default button
        }
        case Qt::Key_Delete:
            if (FLoeschbar) {
                LoescheZeile(r);
                // The key is consumed even when the deletion is refused.
                return true;
            }
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (strg && FVerschiebbar) {
                VerschiebeZeile(r, e->key() == Qt::Key_Up ? -1 : 1);
                return true;
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Column by column where cells are edited; the tree keeps its keys otherwise.
            if (r && !strg && (ErsteSpalte(false) >= 0 || ErsteSpalte(true) >= 0) && !r->HasChildren()) {
                const int c = NaechsteSpalte(cur.column(), e->key() == Qt::Key_Left ? -1 : 1);
                setCurrentIndex(FModel.IndexOf(r, c));
                return true;
            }
            break;
        default:
            // Typing on a cell that can be edited opens its editor with the typed character,
            // replacing the value as in a spreadsheet; other cells keep the view's own keys.
            if (r && !strg && !(e->modifiers() & Qt::AltModifier) && !e->text().isEmpty() && e->text().at(0).isPrint() &&
                Editiere(cur)) {
                // The editor opens filled with the current value; selecting all of it lets the
                // typed character replace it.
                if (auto* zeile = qobject_cast<QLineEdit*>(QApplication::focusWidget())) zeile->selectAll();
                // The key event is sent again, now to the editor, so the first character reaches
                // the editor.
                if (QWidget* editor = QApplication::focusWidget(); editor && editor != this) QApplication::sendEvent(editor, e);
                return true;
            }
            break;
    }
    return false;
}

void TVTQLNVRList::dropEvent(QDropEvent* e) {
    TVRRow* quelle = FocusedRow();
    const QModelIndex zielIndex = indexAt(e->position().toPoint());
    TVRRow* ziel = FModel.RowOf(zielIndex);
    // The event is ignored first, so every early return rejects the drop.
    e->ignore();
    if (!FVerschiebbar || e->source() != this || !quelle || !quelle->Owner) return;
    // Rows move among their siblings only; the empty row and free space mean the end.
    int zielPos = -1;
    if (ziel && !IstLeerzeile(ziel)) {
        // A row dropped on a row of another list is refused.
        if (ziel->Owner != quelle->Owner) return;
        zielPos = ziel->Index();
    } else if (ziel == nullptr && quelle->Owner != &FRows) {
        return;
    }
    // Only the indicator below an item puts the row after the target.
    const bool dahinter = dropIndicatorPosition() == QAbstractItemView::BelowItem;
    const int pos = AblageZiel(quelle->Index(), zielPos, dahinter, quelle->Owner->Count());
    // Copy action: the view must not remove the source row itself afterwards.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    Sicher("TVTQLNVRList.dropEvent", [&] { return ZieheZeile(quelle, pos); });
    // Auto-scroll is stopped here, since the view's own dropEvent is not called.
    stopAutoScroll();
}

// ---- cell delegate -------------------------------------------------------

namespace {

// Character rules of the column for line editors; owns its copy of the rules.
class TVRFeldValidator : public QValidator {
public:
    // FFeld is declared before FInnen, so the copy exists when FInnen is built on it. The
    // validator keeps its own rules for as long as the editor lives, while the rule in
    // createEditor is a local.
    TVRFeldValidator(const TXKFeld& feld, QObject* parent) : QValidator(parent), FFeld(feld), FInnen(FFeld, nullptr) {}
    State validate(QString& input, int& pos) const override { return FInnen.validate(input, pos); }
    void fixup(QString& input) const override { FInnen.fixup(input); }

private:
    TXKFeld FFeld;
    TXKEingabeValidator FInnen;
};

}  // namespace

void TVRZellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int c = index.column();
    if (c >= FGrid.Columns().size() || FGrid.Columns()[c].Editor.Art != TVRZellArt::Haken)
        return QStyledItemDelegate::paint(p, option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Background and selection are drawn without text or icon, and the glyph is painted on top.
    opt.text.clear();
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* w = opt.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    const TVRRow* r = FGrid.Model().RowOf(index);
    // The empty row and invalid cells show no glyph.
    if (!r || FGrid.IstLeerzeile(r) || c >= r->Cells.size() || !r->Cells[c].isValid()) return;
    // The glyph side is at most 16 pixels and at most 2 less than the row height: 20 high gives
    // 16, 14 high gives 12.
    const int seite = qMin(16, opt.rect.height() - 2);
    QRect q(0, 0, seite, seite);
    q.moveCenter(opt.rect.center());
    // Disabled rows draw their glyph at 40 percent opacity.
    if (r->Disabled) p->setOpacity(0.4);
    TQLNGlyphen::Zeichne(*p, q, r->Cells[c].toBool() ? TQLNGlyph::Tick : TQLNGlyph::CrossRed);
    p->setOpacity(1.0);
}

QWidget* TVRZellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const int c = index.column();
    if (c < 0 || c >= FGrid.Columns().size()) return nullptr;
    const TVRRow* r = FGrid.Model().RowOf(index);
    const TVRSpaltenEditor& e = FGrid.EditorVon(r, c);
    if (e.Art == TVRZellArt::Auswahl) {
        auto* cb = new QComboBox(parent);
        // The combo lists Werte only and is not made editable.
        cb->addItems(e.Werte);
        return cb;
    }
    auto* le = new QLineEdit(parent);
    le->setFrame(false);
    const TVRZellRegel regel = FGrid.Regel(r, c);
    // The validator uses the row's rule, so a ZellEditor override applies here too.
    le->setValidator(new TVRFeldValidator(regel.Feld(), le));
    if (e.MaxLaenge > 0) le->setMaxLength(e.MaxLaenge);
    if (e.Art == TVRZellArt::Ganzzahl || e.Art == TVRZellArt::Dezimal) le->setAlignment(Qt::AlignRight);
    if (e.Art == TVRZellArt::AutoComplete) {
        auto* comp = new QCompleter(e.Werte, le);
        comp->setCaseSensitivity(Qt::CaseInsensitive);
        // With MatchContains, typing "ist" proposes "Kiste".
        comp->setFilterMode(Qt::MatchContains);
        le->setCompleter(comp);
    }
    return le;
}

void TVRZellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const TVRRow* r = FGrid.Model().RowOf(index);
    const int c = index.column();
    // The text comes from the row's rule, so decimals appear with a comma, as they are typed.
    const QString text = r && c < r->Cells.size() ? FGrid.Regel(r, c).Text(r->Cells[c]) : QString();
    // A value that is not in the list makes findText return -1 and leaves the combo with no
    // choice.
    if (auto* cb = qobject_cast<QComboBox*>(editor)) cb->setCurrentIndex(cb->findText(text));
    else if (auto* le = qobject_cast<QLineEdit*>(editor)) le->setText(text);
}

void TVRZellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    QString text;
    if (auto* cb = qobject_cast<QComboBox*>(editor)) {
        if (cb->currentIndex() < 0) return;  // nothing chosen: the cell stays
        text = cb->currentText();
    } else if (auto* le = qobject_cast<QLineEdit*>(editor)) {
        text = le->text();
    }
    // The text goes through setData into SetzeZelle, where it is checked again and may be refused.
    model->setData(index, text, Qt::EditRole);
}
