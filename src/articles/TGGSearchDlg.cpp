/*
 * Fills the search dialog's list from "name - description" lines and maps the selected row back to
 * its name through the row tag, which indexes FNamen.
 */
#include "TGGSearchDlg.h"

#include "host/ui/TVTQLNVRList.h"

TGGSearchDlg::TGGSearchDlg(const QStringList& zeilen, const QString& vorgabe, QWidget* parent)
    : TQLNAuswahlForm(QStringLiteral("Größengang suchen"), QStringLiteral("frmGGSearchDlg"), false, parent) {
    TVTQLNVRList& l = *Liste();
    l.BeginUpdate();
    l.AddColumn(QStringLiteral("Größengang"), 90);
    l.AddColumn(QStringLiteral("Beschreibung"), 260);
    TVRRow* vorwahl = nullptr;
    for (const QString& z : zeilen) {
        const QString name = z.section(QStringLiteral(" - "), 0, 0);
        FNamen << name;
        TVRRow& r = l.Rows().AddRow({name, z.section(QStringLiteral(" - "), 1)});
        r.Tag = FNamen.size() - 1;
        // The preset is compared trimmed and upper-cased, so "abc " selects the row named "ABC".
        if (name == vorgabe.trimmed().toUpper()) vorwahl = &r;
    }
    l.EndUpdate();
    ZeilenFertig();
    if (vorwahl) l.SelectRow(vorwahl);
}

QString TGGSearchDlg::Gewaehlt() const {
    const QList<int> tags = AusgewaehlteTags();
    return tags.isEmpty() ? QString() : FNamen.value(tags.first());
}
