#pragma once
// A combo box whose entries carry check boxes: the closed box shows the
// checked captions, the open list toggles an entry by click or Space and
// stays open until Esc, Enter or a click outside. Entries carry a number.

#include <QComboBox>

class QStandardItemModel;

class TQLNCheckComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TQLNCheckComboBox(QWidget* parent = nullptr);

    void Clear();
    void AddItem(const QString& text, int nummer);
    int Anzahl() const;
    void SetChecked(int nummer, bool an);
    bool IsChecked(int nummer) const;
    void SetCheckedNummern(const QList<int>& nummern);  // exactly these, the others off
    QList<int> CheckedNummern() const;                  // in entry order
    QString CheckedText() const;                        // the captions, joined by ", "

    void hidePopup() override;

Q_SIGNALS:
    void CheckedChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QStandardItemModel* FModel;
    bool FOffenLassen = false;
};
