/*
 * A QComboBox over its own QStandardItemModel in which each row is a checkable caption with a
 * number stored under Qt::UserRole. Event filters on the popup's view and viewport toggle entries
 * on mouse release or Space. A release also sets FOffenLassen, which makes the following hidePopup
 * call a no-op so the list stays open. Every item change repaints the box and emits
 * CheckedChanged. paintEvent draws the checked captions in place of the current item.
 */
#include "TQLNCheckComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

TQLNCheckComboBox::TQLNCheckComboBox(QWidget* parent) : QComboBox(parent), FModel(new QStandardItemModel(this)) {
    setModel(FModel);
    // The viewport receives the mouse events and the view receives the key events, so both need
    // the filter.
    view()->viewport()->installEventFilter(this);
    view()->installEventFilter(this);
    // Fires for each item change, including those made by SetChecked and SetCheckedNummern, not
    // only user clicks.
    connect(FModel, &QStandardItemModel::itemChanged, this, [this] {
        update();
        Q_EMIT CheckedChanged();
    });
}

void TQLNCheckComboBox::Clear() { FModel->clear(); }

void TQLNCheckComboBox::AddItem(const QString& text, int nummer) {
    auto* item = new QStandardItem(text);
    // The lookup methods compare against this number, not against the row.
    item->setData(nummer, Qt::UserRole);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    FModel->appendRow(item);
}

int TQLNCheckComboBox::Anzahl() const { return FModel->rowCount(); }

// Every entry carrying the number is set; IsChecked answers from the first such entry, and gives
// false when none carries it.
void TQLNCheckComboBox::SetChecked(int nummer, bool an) {
    for (int i = 0; i < FModel->rowCount(); ++i)
        if (FModel->item(i)->data(Qt::UserRole).toInt() == nummer)
            FModel->item(i)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
}

bool TQLNCheckComboBox::IsChecked(int nummer) const {
    for (int i = 0; i < FModel->rowCount(); ++i)
        if (FModel->item(i)->data(Qt::UserRole).toInt() == nummer) return FModel->item(i)->checkState() == Qt::Checked;
    return false;
}

// Example: entries 1, 2, 3 with nummern {3, 9} leave only 3 checked; 9 matches no entry and is
// ignored.
void TQLNCheckComboBox::SetCheckedNummern(const QList<int>& nummern) {
    for (int i = 0; i < FModel->rowCount(); ++i)
        FModel->item(i)->setCheckState(nummern.contains(FModel->item(i)->data(Qt::UserRole).toInt()) ? Qt::Checked
                                                                                                     : Qt::Unchecked);
}

QList<int> TQLNCheckComboBox::CheckedNummern() const {
    QList<int> out;
    for (int i = 0; i < FModel->rowCount(); ++i)
        if (FModel->item(i)->checkState() == Qt::Checked) out << FModel->item(i)->data(Qt::UserRole).toInt();
    return out;
}

QString TQLNCheckComboBox::CheckedText() const {
    QStringList out;
    for (int i = 0; i < FModel->rowCount(); ++i)
        if (FModel->item(i)->checkState() == Qt::Checked) out << FModel->item(i)->text();
    return out.join(QStringLiteral(", "));
}

void TQLNCheckComboBox::hidePopup() {
    // A click that toggled an entry keeps the list open.
    if (FOffenLassen) {
        FOffenLassen = false;
        return;
    }
    QComboBox::hidePopup();
}

bool TQLNCheckComboBox::eventFilter(QObject* o, QEvent* e) {
    const auto schalte = [this](const QModelIndex& idx) {
        if (QStandardItem* item = FModel->itemFromIndex(idx))
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    };
    if (o == view()->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // A release outside any row gives an invalid index, for which itemFromIndex returns null,
        // so nothing toggles.
        schalte(view()->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()));
        FOffenLassen = true;
        // Consuming the release keeps QComboBox from treating it as choosing a row.
        return true;
    }
    if (o == view() && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        schalte(view()->currentIndex());
        return true;
    }
    return QComboBox::eventFilter(o, e);
}

void TQLNCheckComboBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The label shows the checked captions, or nothing when none are checked, instead of the
    // current item's text.
    opt.currentText = CheckedText();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
