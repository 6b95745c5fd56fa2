/*
 * Stores the rows of a tree grid. Each TVRList owns its rows through unique_ptr, and each row may
 * own a child list, so rows keep their addresses while the vector grows, is sorted or is
 * reordered. A row knows the list that holds it, and a child list knows its parent row, so a view
 * can walk the tree in both directions. Positions are not stored; Index searches the owner each
 * time it is called.
 */
#include "TVRList.h"

#include <QCollator>
#include <QDate>
#include <algorithm>

QString TVRRow::Text(int column) const {
    if (column < 0 || column >= Cells.size()) return {};
    const QVariant& v = Cells[column];
    // Booleans and dates have a fixed German display: "ja" or "nein", and day.month.year with a
    // two-digit day and month.
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("ja") : QStringLiteral("nein");
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    // a cell with several lines (list-box values) shows them in one line
    QString t = v.toString();
    // For example, "A\nB" is shown as "A // B".
    if (t.contains(QLatin1Char('\n'))) t.replace(QLatin1Char('\n'), QStringLiteral(" // "));
    return t;
}

TVRList& TVRRow::ChildList() {
    // The list is created on first use with this row as its parent, so it can report ParentRow.
    if (!Children) Children = std::make_unique<TVRList>(this);
    return *Children;
}

// A child list that exists but holds no rows counts as no children.
bool TVRRow::HasChildren() const { return Children && !Children->IsEmpty(); }

int TVRRow::Index() const { return Owner ? Owner->IndexOf(this) : -1; }

TVRRow& TVRList::AddRow(QList<QVariant> cells) {
    auto row = std::make_unique<TVRRow>();
    row->Cells = std::move(cells);
    row->Owner = this;
    FRows.push_back(std::move(row));
    // The reference stays valid while the row is in the list, because the vector holds pointers
    // and moves only those.
    return *FRows.back();
}

int TVRList::IndexOf(const TVRRow* row) const {
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].get() == row) return int(i);
    return -1;
}

void TVRList::RemoveAt(int i) {
    if (i >= 0 && i < Count()) FRows.erase(FRows.begin() + i);
}

bool TVRList::Move(int from, int to) {
    if (from < 0 || from >= Count() || to < 0 || to >= Count()) return false;
    if (from == to) return true;
    // The row is taken out first and inserted at to in the shorter list: with A B C D, Move(0, 2)
    // gives B C A D.
    auto row = std::move(FRows[size_t(from)]);
    FRows.erase(FRows.begin() + from);
    FRows.insert(FRows.begin() + to, std::move(row));
    return true;
}

namespace {
int Vergleiche(const QVariant& a, const QVariant& b) {
    const int ta = a.typeId(), tb = b.typeId();
    const auto numerisch = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::UInt ||
               t == QMetaType::ULongLong || t == QMetaType::Bool;
    };
    // Booleans count as numbers here, false as 0 and true as 1, so they compare by value with ints
    // and doubles.
    if (numerisch(ta) && numerisch(tb)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (ta == QMetaType::QDate && tb == QMetaType::QDate) {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Texts in German dictionary order: "Ärmel" beside "Arm", not after "Z".
    thread_local const QCollator deutsch = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // Everything else is compared as text through German collation ignoring case. That covers a
    // number next to a text and a missing cell, which is an invalid QVariant.
    return deutsch.compare(a.toString(), b.toString());
}
}  // namespace

void TVRList::Sort(int column, Qt::SortOrder order, const std::function<int(const TVRRow&, const TVRRow&)>& vorrang) {
    std::stable_sort(FRows.begin(), FRows.end(), [&](const auto& x, const auto& y) {
        // The vorrang hook decides first; the column only breaks its ties.
        int c = vorrang ? vorrang(*x, *y) : 0;
        if (c == 0) {
            const QVariant a = column < x->Cells.size() ? x->Cells[column] : QVariant();
            const QVariant b = column < y->Cells.size() ? y->Cells[column] : QVariant();
            c = Vergleiche(a, b);
        }
        // Descending flips the result of the whole comparison, vorrang included.
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    // Child lists are sorted recursively with the same column, order and vorrang.
    for (auto& r : FRows)
        if (r->Children) r->Children->Sort(column, order, vorrang);
}
