/*
 * Fills the partner search list from TGeschaeftspartnerListe, loaded by kinds and activity and
 * optionally narrowed to one client, and maps the selected rows back to partner entries.
 */
#include "TGpSuchDialog.h"

#include "TVTQLNVRList.h"

TGpSuchDialog::TGpSuchDialog(const QStringList& arten, bool nurAktive, QWidget* parent, bool mehrfach,
                             const TIntPair& mandant)
    : TQLNAuswahlForm(QStringLiteral("Geschäftspartner suchen"), QStringLiteral("frmGpSuchDialog"), mehrfach, parent) {
    FPartner.Laden(arten, nurAktive);
    TVTQLNVRList& l = *Liste();
    l.BeginUpdate();
    l.AddColumn(QStringLiteral("Art"), 90);
    l.AddColumn(QStringLiteral("Nummer"), 80);
    l.AddColumn(QStringLiteral("Name"), 220);
    l.AddColumn(QStringLiteral("Ort"), 120);
    l.Columns()[1].Alignment = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 0; i < FPartner.Eintraege().size(); ++i) {
        const TGpEintrag& p = FPartner.Eintraege()[i];
        // Skipped partners keep their index, so Tags can have gaps; for example, if only partners
        // 0 and 2 are shown, the rows carry Tags 0 and 2.
        if (!mandant.IsNull() && p.Mandant != mandant) continue;
        l.Rows().AddRow({TGeschaeftspartnerListe::ArtText(p.Art), p.Nummer, p.Name, p.Ort}).Tag = i;
    }
    l.EndUpdate();
    ZeilenFertig();
}

QList<TGpEintrag> TGpSuchDialog::Ausgewaehlt() const {
    QList<TGpEintrag> out;
    // For an index outside the list, value() yields a default-constructed entry.
    for (const int i : AusgewaehlteTags()) out << FPartner.Eintraege().value(i);
    return out;
}
