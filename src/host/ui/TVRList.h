#pragma once
// Row list of a tree grid: rows of typed cells, each row with an optional child
// row list. Filled and read by most windows; shown by TVTQLNVRList.

#include <QColor>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TVRList;

struct TVRRow {
    QList<QVariant> Cells;
    std::unique_ptr<TVRList> Children;
    TVRList* Owner = nullptr;  // the list holding this row
    qint64 Tag = 0;            // free for the window (record number, index, ...)
    bool Disabled = false;     // painted grey, not selectable
    Qt::CheckState Check = Qt::Unchecked;
    bool Checkable = false;
    QColor Farbe;         // background of the whole row; invalid: the grid's own
    QColor Schriftfarbe;  // text colour; invalid: the grid's own
    bool Fett = false;

    QString Text(int column) const;
    TVRList& ChildList();  // created on first use
    bool HasChildren() const;
    int Index() const;      // position in Owner
};

class TVRList {
public:
    explicit TVRList(TVRRow* parentRow = nullptr) : FParentRow(parentRow) {}
    TVRList(const TVRList&) = delete;
    TVRList& operator=(const TVRList&) = delete;

    TVRRow& AddRow(QList<QVariant> cells = {});
    void Reserve(int n) { FRows.reserve(size_t(n)); }
    int Count() const { return int(FRows.size()); }
    bool IsEmpty() const { return FRows.empty(); }
    TVRRow& Row(int i) { return *FRows[size_t(i)]; }
    const TVRRow& Row(int i) const { return *FRows[size_t(i)]; }
    int IndexOf(const TVRRow* row) const;
    void RemoveAt(int i);
    // Moves row from to position to (both in range); false otherwise.
    bool Move(int from, int to);
    void Clear() { FRows.clear(); }
    TVRRow* ParentRow() const { return FParentRow; }

    // Stable sort of this list and every child list by one column. Numbers,
    // dates and booleans compare by value, texts without regard to case.
    // vorrang, when given, orders two rows before the column does (-1, 0, 1;
    // a tree that keeps kinds of rows apart); descending reverses both.
    void Sort(int column, Qt::SortOrder order, const std::function<int(const TVRRow&, const TVRRow&)>& vorrang = {});

private:
    TVRRow* FParentRow;
    std::vector<std::unique_ptr<TVRRow>> FRows;
};
