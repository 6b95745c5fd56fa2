/*
 * Creates the buttons and shortcut keys shared by the list windows and their edit forms.
 */
#include "TListenKnoepfe.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShortcut>

namespace TListenKnoepfe {

QPushButton* Knopf(QWidget* fenster, QBoxLayout* reihe, const QString& text, const char* name) {
    auto* b = new QPushButton(text, fenster);
    b->setObjectName(QLatin1String(name));
    // Without autoDefault, a focused button does not turn into the default button, so Enter
    // reaches the list or field.
    b->setAutoDefault(false);
    reihe->addWidget(b);
    return b;
}

void Tasten(QWidget* fenster, QWidget* liste, const std::function<void()>& neu, const std::function<void()>& aendern,
            const std::function<void()>& loeschen) {
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Insert), fenster), &QShortcut::activated, fenster, neu);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F2), fenster), &QShortcut::activated, fenster, aendern);
    // WidgetShortcut limits Delete to moments when the list has focus, so Delete inside a text
    // field still edits text; Ins and F2 act across the whole window.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Delete), liste, nullptr, nullptr, Qt::WidgetShortcut),
                     &QShortcut::activated, fenster, loeschen);
}

}  // namespace TListenKnoepfe
