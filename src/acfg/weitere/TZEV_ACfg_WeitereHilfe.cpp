/*
 * Helpers shared by the connection frames: labelled line editors in a form, the report of a
 * refused check with focus on its field, a notice, and lenient number parsing.
 */
#include "TZEV_ACfg_WeitereHilfe.h"

#include "host/TQLNInfo.h"

#include <QFormLayout>
#include <QLineEdit>

namespace TZEV_ACfg_WeitereHilfe {

QLineEdit* Feld(QFormLayout& form, const char* name, const QString& label, int maxLaenge, bool verdeckt) {
    // The form must already sit in a layout of a widget, or the editor starts without a parent
    // until addRow places it.
    auto* e = new QLineEdit(form.parentWidget());
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLaenge);
    if (verdeckt) e->setEchoMode(QLineEdit::Password);
    form.addRow(label, e);
    return e;
}

bool BefundZeigen(const TZEV_Pruefbefund& befund, const QList<QWidget*>& felder) {
    if (befund.Ok()) return true;
    // The message ends in "an." itself; two of the websocket texts carry their own "an".
    QString text = befund.Text;
    // A text ending in " an" loses those three characters, so the word is not doubled by the
    // message's own ending.
    if (text.endsWith(QLatin1String(" an"))) text.chop(3);
    TQLNInfo::ShowMeldung(0, {text}, QStringLiteral("STANDARD"), 1109);
    // value() gives null for an index outside felder, so an unknown field only skips the focus.
    if (QWidget* f = felder.value(befund.Feld)) f->setFocus();
    return false;
}

void Hinweis(const QString& text) { TQLNInfo::ShowMeldung(0, {text}, QStringLiteral("STANDARD"), 997); }

int Zahl(const QLineEdit& feld) {
    bool ok = false;
    const int n = feld.text().trimmed().toInt(&ok);
    // "  42 " gives 42; an empty text, "4x" or a number beyond int give 0.
    return ok ? n : 0;
}

}  // namespace TZEV_ACfg_WeitereHilfe
