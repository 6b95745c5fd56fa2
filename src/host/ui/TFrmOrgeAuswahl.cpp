/*
 * Builds three modal choosers on TQLNAuswahlForm: one for clients, one for organisational units
 * and one for products or projects. Each constructor loads its entries, adds one row per entry
 * with the entry's position stored in the row's Tag, and then calls ZeilenFertig. Each static
 * Waehle builds its dialog and hands it to Lauf, which maps the first selected Tag back into that
 * dialog's own entry list. The rows must therefore be added in list order. TMandDialog::Vorauswahl
 * skips the dialog entirely when exactly one client exists.
 */
#include "TFrmOrgeAuswahl.h"

#include "TVTQLNVRList.h"
#include "host/records/Tprodfile.h"

namespace {
// Runs the chooser; the chosen entry of its list when it closed with OK.
template <class TDlg, class TEintrag>
bool Lauf(TDlg& dlg, const QList<TEintrag>& liste, TEintrag& eintrag) {
    // When the dialog is cancelled or closed, the result is false and the out-parameter is left
    // untouched.
    if (dlg.ShowModal() != QDialog::Accepted) return false;
    const QList<int> tags = dlg.AusgewaehlteTags();
    // Only the first selected tag counts. A tag that is negative, or at or past the list size, is
    // treated as no choice, so liste is never indexed out of range.
    if (tags.isEmpty() || tags.first() < 0 || tags.first() >= liste.size()) return false;
    eintrag = liste[tags.first()];
    return true;
}
}  // namespace

TMandDialog::TMandDialog(QWidget* parent)
    : TQLNAuswahlForm(QStringLiteral("Mandant auswählen"), QStringLiteral("frmMandDialog"), false, parent) {
    FMandanten.Laden();
    TVTQLNVRList& l = *Liste();
    l.BeginUpdate();
    l.AddColumn(QStringLiteral("Nummer"), 70);
    l.AddColumn(QStringLiteral("Name"), 240);
    // Tag holds the entry's position in FMandanten's list, which Lauf uses as an index into that
    // same list; for example, the third client gets Tag 2.
    for (int i = 0; i < FMandanten.Eintraege().size(); ++i)
        l.Rows().AddRow({FMandanten.Eintraege()[i].Nummer, FMandanten.Eintraege()[i].Name}).Tag = i;
    l.EndUpdate();
    ZeilenFertig();
}

// Loads its own client list instead of building a window. With zero clients or with several it
// returns false and leaves mandant unchanged.
bool TMandDialog::Vorauswahl(TMandantEintrag& mandant) {
    TMandantenListe l;
    l.Laden();
    if (l.Eintraege().size() != 1) return false;
    mandant = l.Eintraege().first();
    return true;
}

bool TMandDialog::Waehle(TMandantEintrag& mandant, QWidget* parent) {
    TMandDialog dlg(parent);
    // The list passed is the dialog's own, which is the one its row tags index into.
    return Lauf(dlg, dlg.FMandanten.Eintraege(), mandant);
}

TFrmOrgeAuswahl::TFrmOrgeAuswahl(const TIntPair& besitzer, bool nurBereiche, QWidget* parent)
    : TQLNAuswahlForm(nurBereiche ? QStringLiteral("Geschäftsbereich auswählen")
                                  : QStringLiteral("Organisationseinheit auswählen"),
                      QStringLiteral("frmOrgeAuswahl"), false, parent),
      FEintraege(TZEV_OrgeMani::Liste(besitzer, nurBereiche)) {
    TVTQLNVRList& l = *Liste();
    l.BeginUpdate();
    l.AddColumn(QStringLiteral("Bezeichnung"), 260);
    l.AddColumn(QStringLiteral("Geschäftsbereich"), 110);
    // A business area shows "ja" in the second column; any other unit leaves that cell empty.
    for (int i = 0; i < FEintraege.size(); ++i)
        l.Rows().AddRow({FEintraege[i].Name, FEintraege[i].Geschaeftsbereich ? QStringLiteral("ja") : QString()}).Tag = i;
    l.EndUpdate();
    ZeilenFertig();
}

bool TFrmOrgeAuswahl::Waehle(const TIntPair& besitzer, bool nurBereiche, TOrgeEintrag& eintrag, QWidget* parent) {
    TFrmOrgeAuswahl dlg(besitzer, nurBereiche, parent);
    return Lauf(dlg, dlg.FEintraege, eintrag);
}

// Any art other than the project constant gets the product title, while ProdListe receives art
// unchanged.
TFrmProdAuswahl::TFrmProdAuswahl(const QString& art, const TIntPair& mandant, QWidget* parent)
    : TQLNAuswahlForm(art == Tprodfile::CArtProjekt ? QStringLiteral("Projekt auswählen")
                                                     : QStringLiteral("Produkt auswählen"),
                      QStringLiteral("frmProdAuswahl"), false, parent),
      FEintraege(TZEV_OrgeMani::ProdListe(art, mandant)) {
    TVTQLNVRList& l = *Liste();
    l.BeginUpdate();
    l.AddColumn(QStringLiteral("Kurzname"), 100);
    l.AddColumn(QStringLiteral("Bezeichnung"), 260);
    for (int i = 0; i < FEintraege.size(); ++i) l.Rows().AddRow({FEintraege[i].Kurzname, FEintraege[i].Name}).Tag = i;
    l.EndUpdate();
    ZeilenFertig();
}

bool TFrmProdAuswahl::Waehle(const QString& art, const TIntPair& mandant, TProdEintrag& eintrag, QWidget* parent) {
    TFrmProdAuswahl dlg(art, mandant, parent);
    return Lauf(dlg, dlg.FEintraege, eintrag);
}
