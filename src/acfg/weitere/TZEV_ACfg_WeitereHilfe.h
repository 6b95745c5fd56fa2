#pragma once
// What the connection frames (tax-free, CRM) share: labelled line editors and
// the report of a refused check.

#include "host/acfg/TZEV_ACfg_TaxFree_Planet.h"

#include <QList>

class QFormLayout;
class QLineEdit;
class QWidget;

namespace TZEV_ACfg_WeitereHilfe {
// A line editor named name in a row of the form; verdeckt hides what is typed.
QLineEdit* Feld(QFormLayout& form, const char* name, const QString& label, int maxLaenge, bool verdeckt = false);
// True when nothing was refused; otherwise message "STANDARD" 1109 with the
// refusal's text, the focus on its field (felder by field index), false.
bool BefundZeigen(const TZEV_Pruefbefund& befund, const QList<QWidget*>& felder);
// A notice of the program's own ("STANDARD" 997).
void Hinweis(const QString& text);
// The text of a number field: 0 when it is not a whole number.
int Zahl(const QLineEdit& feld);
}  // namespace TZEV_ACfg_WeitereHilfe
