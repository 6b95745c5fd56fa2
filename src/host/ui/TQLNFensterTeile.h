#pragma once
// Small parts every window is built from the same way.

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace TQLNFensterTeile {
// A window's heading: the label in bold, `faktor` times the normal size.
void Ueberschrift(QLabel& label, double faktor = 1.3);
// "Buchen (F5)" and "Abbrechen (Esc)" at the right end of a row added to `layout`;
// neither is a default button, so Enter stays with the field that has the focus.
void BuchenAbbrechen(QBoxLayout& layout, QWidget* owner, QPushButton*& buchen, QPushButton*& abbrechen);
// The same with "Beenden (Esc)" for windows that close without storing.
void BuchenBeenden(QBoxLayout& layout, QWidget* owner, QPushButton*& buchen, QPushButton*& beenden);
}  // namespace TQLNFensterTeile
