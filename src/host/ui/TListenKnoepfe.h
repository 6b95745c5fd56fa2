#pragma once
// What the host's list windows and their edit forms share: buttons that never
// take Enter (Enter belongs to the list or the field), and the list keys: Ins
// and F2 anywhere in the window, Del only while the list has the focus.

#include <QString>
#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace TListenKnoepfe {
// A button with its object name, added to the row.
QPushButton* Knopf(QWidget* fenster, QBoxLayout* reihe, const QString& text, const char* name);
void Tasten(QWidget* fenster, QWidget* liste, const std::function<void()>& neu, const std::function<void()>& aendern,
            const std::function<void()>& loeschen);
}  // namespace TListenKnoepfe
