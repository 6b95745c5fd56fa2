#pragma once
// Small pieces both rule editors and both managers use.

#include "host/records/TZEV_DBFile.h"

#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace TZEV_RegelTeile {
// Deletes every record of the file that passes the filters filtern sets
// (all rows of one rule or strategy); opens and closes the file.
void LoescheGefilterte(TZEV_DBFile& datei, const std::function<void()>& filtern);
// "Abbrechen", "Weiter" and the post button at the right end of a row added
// to layout; none of them takes Enter.
void WeiterKnoepfe(QBoxLayout& layout, QWidget* owner, const QString& buchenText, QPushButton*& abbrechen,
                   QPushButton*& weiter, QPushButton*& buchen);
}  // namespace TZEV_RegelTeile
