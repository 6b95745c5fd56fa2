/*
 * Builds the proposals of the field search and wires the search to a grid. Vorschlaege ranks each
 * catalogue id in FIds by TACRang over the field's name and its number, drops ids with a negative
 * rank and orders the rest by rank. Each proposal carries its id as the data pointer. The event
 * filter on the grid opens the dialog on a search key, and the chosen id is then looked up in the
 * grid's column FFKIdSpalte.
 */
#include "TQLN_FeldAutoCompleteDlg.h"

#include "TVTQLNVRList.h"
#include "host/managers/TQLN_FeldKatalog.h"

#include <QKeyEvent>
#include <algorithm>

QList<TACVorschlag> TQLN_FeldInfoSource::Vorschlaege(const QString& text) const {
    const TQLN_FeldKatalog& k = TQLN_FeldKatalog::Standard();
    QList<QPair<int, TACVorschlag>> treffer;
    for (int id : FIds) {
        const QString name = k.Name(id);
        const int rang = TACRang({name, QString::number(id)}, text.trimmed());
        if (rang < 0) continue;
        treffer << qMakePair(rang, TACVorschlag{name, QStringLiteral("Feld %1").arg(id),
                                                reinterpret_cast<void*>(quintptr(id))});
    }
    // Equal ranks fall back to case-insensitive name order, and the stable sort keeps the order of
    // FIds for names that are equal when case is ignored.
    std::stable_sort(treffer.begin(), treffer.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.Text.compare(b.second.Text, Qt::CaseInsensitive) < 0;
    });
    QList<TACVorschlag> r;
    for (const auto& t : treffer) r << t.second;
    return r;
}

TQLN_FeldAutoCompleteDlg::TQLN_FeldAutoCompleteDlg(TVTQLNVRList& grid, int fkidSpalte)
    : QObject(&grid), FGrid(grid), FFKIdSpalte(fkidSpalte) {
    // The grid is the QObject parent, so this helper and its filter are destroyed together with
    // the grid.
    grid.installEventFilter(this);
}

bool TQLN_FeldAutoCompleteDlg::OeffnetSuche(const QString& zeichen) {
    return zeichen.size() == 1 && (zeichen[0].isLetterOrNumber() || zeichen[0] == u'(' || zeichen[0] == u')');
}

void TQLN_FeldAutoCompleteDlg::Oeffne(const QString& start) {
    TAutoCompleteDlg dlg(FSource, start, 128, -1, -1, 350, 400, 0, FGrid.window());
    int gewaehlt = 0;
    dlg.ACDlg_CompleteSelected = [&](const QList<void*>& daten) {
        // Only the first chosen entry counts. gewaehlt stays 0 when nothing was chosen, and then
        // no row is looked up.
        if (!daten.isEmpty()) gewaehlt = int(reinterpret_cast<quintptr>(daten.first()));
    };
    dlg.ShowModal();
    if (gewaehlt > 0) FeldZeigen(gewaehlt);
}

void TQLN_FeldAutoCompleteDlg::FeldZeigen(int fkid) {
    // Only top-level rows are searched and the first match wins. When no row matches, the
    // selection stays as it is.
    for (int i = 0; i < FGrid.Rows().Count(); ++i)
        if (FGrid.Rows().Row(i).Cells.value(FFKIdSpalte).toInt() == fkid) {
            FGrid.SelectRow(&FGrid.Rows().Row(i));
            return;
        }
}

bool TQLN_FeldAutoCompleteDlg::eventFilter(QObject* o, QEvent* e) {
    if (o == &FGrid && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only Shift and keypad modifiers may come with the key, so Ctrl and Alt combinations
        // still reach the grid.
        if (OeffnetSuche(k->text()) && !(k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
            Oeffne(k->text());
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}
