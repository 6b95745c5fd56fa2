/*
 * Edits a table's column configuration as a grid, one row per configured column in configured
 * order. Konfig_2_View fills the rows from a handler and a configuration and keeps the handler.
 * The grid's callbacks then use each row's lock mark (its Tag) and the handler to decide what may
 * be edited or moved. View_2_Konfig turns the rows back into records in their current order. The
 * buttons and row activation move rows or pick colours through Verschiebe, FarbeWaehlen and
 * SetzeFarbe.
 */
#include "TZEV_TabeConf_EditView.h"

#include "TVTQLNVRList.h"
#include "TZEV_TabeConf_Farbe.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The cells of a row: index, default caption, visible, colour text, own caption, decimals, hint;
// the row's Tag holds the lock mark and its colour the configured background.
const QString CStandard = QStringLiteral("Standard");

// Converts the stored number to a colour and shows its components; a colour with red 255, green 0
// and blue 0 shows as "255, 0, 0".
QString FarbText(quint32 farbe) {
    const QColor c = TZEV_TabeConf_Int_2_Farbe(farbe);
    return QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue());
}
}  // namespace

TZEV_TabeConf_EditView::TZEV_TabeConf_EditView(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    TabeKonfigComp = new TVTQLNVRList(this);
    TabeKonfigComp->setObjectName(QStringLiteral("TabeKonfigComp"));
    TVTQLNVRList& g = *TabeKonfigComp;
    g.SetOddRowColor(false);  // the rows show their columns' colours
    g.AddColumn(QStringLiteral("Nr."), 40, false);
    g.AddColumn(QStringLiteral("Spalte"), 180);
    g.AddColumn(QStringLiteral("Sichtbar"), 70);
    g.AddColumn(QStringLiteral("Hintergrundfarbe"), 120);
    g.AddColumn(QStringLiteral("Eigene Bezeichnung"), 180);
    g.AddColumn(QStringLiteral("Nachkommastellen"), 120);
    g.AddColumn(QStringLiteral("Beschreibung"), 200, false);
    // The visible column is edited as a check mark, the own caption as text of at most 40
    // characters, and the decimals as a choice.
    g.SetSpaltenEditor(CSichtbar, {TVRZellArt::Haken});
    TVRSpaltenEditor text{TVRZellArt::Text};
    text.MaxLaenge = 40;
    g.SetSpaltenEditor(CEigeneBezeichnung, text);
    TVRSpaltenEditor nk{TVRZellArt::Auswahl};
    // CStandard is the choice for "not set"; View_2_Konfig passes the chosen text to
    // TabeConf_AnzahlNachkommastellen_4_IntString.
    nk.Werte = {CStandard, "0", "1", "2", "3", "4"};
    g.SetSpaltenEditor(CNachkomma, nk);
    g.SetZeilenVerschiebbar(true);
    // A locked row (mark not 0) cannot change its visibility; its other cells and every cell of
    // unlocked rows may change.
    g.ZelleAendernErlaubt = [this](const TVRRow& row, int column, const QVariant&, const QVariant&) {
        return column != CSichtbar || Sperre(row) == 0;  // always shown
    };
    g.ZelleEditierbar = [this](const TVRRow& row, int column) {
        // Decimals are editable only once a handler is set and only for columns that have
        // decimals.
        if (column == CNachkomma)
            return FHandler && FHandler->HatNachkommastellen(row.Cells.value(CIndex).toInt());
        return true;
    };
    g.VerschiebenErlaubt = [this](const TVRRow& row, int ziel) {
        // Counts the leading rows with mark 1. Those rows cannot move, and no row may move into
        // their block: with marks 1, 1, 0, 2, fest is 2, so targets 0 and 1 are refused.
        int fest = 0;
        while (fest < TabeKonfigComp->Rows().Count() && Sperre(TabeKonfigComp->Rows().Row(fest)) == 1) ++fest;
        return Sperre(row) != 1 && ziel >= fest;
    };
    g.ZellHinweis = [this](const TVRRow& row, int column) -> QString {
        const QString hint = row.Cells.value(CHint).toString();
        // The caption cell of a locked row prefixes the hint with a sentence; FGenus picks the
        // article, and mark 1 adds that the column always stands in front.
        if (column != CBezeichnung || Sperre(row) == 0) return hint;
        const QString art = FGenus == genNeutrum ? QStringLiteral("Dieses") : FGenus == genFeminin ? QStringLiteral("Diese")
                                                                                                   : QStringLiteral("Dieser");
        return art + u' ' + FNominativ +
               (Sperre(row) == 1 ? QStringLiteral(" wird immer angezeigt und steht immer vorne.")
                                 : QStringLiteral(" wird immer angezeigt.")) +
               (hint.isEmpty() ? QString() : QString(u'\n' + hint));
    };
    TabeKonfigComp->setMinimumSize(760, 320);  // every column of a till table without scrolling
    lay->addWidget(TabeKonfigComp, 1);

    auto* knoepfe = new QHBoxLayout;
    // Buttons are not auto-default, so Enter in the grid does not press one of them.
    const auto knopf = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
        return b;
    };
    btnHoch = knopf("btnHoch", QStringLiteral("Nach oben"));
    btnRunter = knopf("btnRunter", QStringLiteral("Nach unten"));
    btnFarbe = knopf("btnFarbe", QStringLiteral("Hintergrundfarbe…"));
    btnHoch->setIcon(TQLNGlyphen::Icon(TQLNGlyph::PfeilHoch));
    btnRunter->setIcon(TQLNGlyphen::Icon(TQLNGlyph::PfeilRunter));
    knoepfe->addStretch(1);
    lay->addLayout(knoepfe);
    lblHinweis = new QLabel(this);
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    lblHinweis->setWordWrap(true);
    lay->addWidget(lblHinweis);
    // Gives the focused row's index, or -1 without focus, which Verschiebe rejects.
    const auto zeile = [this] {
        const TVRRow* r = TabeKonfigComp->FocusedRow();
        return r ? r->Index() : -1;
    };
    connect(btnHoch, &QPushButton::clicked, this, [this, zeile] { Verschiebe(zeile(), -1); });
    connect(btnRunter, &QPushButton::clicked, this, [this, zeile] { Verschiebe(zeile(), +1); });
    connect(btnFarbe, &QPushButton::clicked, this, &TZEV_TabeConf_EditView::FarbeWaehlen);
    // Activating a row opens the colour dialog only when the handler allows background colours.
    connect(TabeKonfigComp, &TVTQLNVRList::RowActivated, this, [this](TVRRow*) {
        if (FHandler && FHandler->HintergrundfarbeKonfigurierbar()) FarbeWaehlen();
    });
    // Applies the member defaults to the header and the hint label. It must run after lblHinweis
    // is created, because SetBezeichnungen writes to it.
    SetBezeichnungen(FNominativ, FGenitiv, FPlural, FGenus);
}

void TZEV_TabeConf_EditView::SetBezeichnungen(const QString& nominativ, const QString& genitiv, const QString& plural,
                                              TZEV_Genus genus) {
    FNominativ = nominativ;
    FGenitiv = genitiv;
    FPlural = plural;
    FGenus = genus;
    TabeKonfigComp->Columns()[CBezeichnung].Header = nominativ;
    // Feminine names take "der"; every other genus takes "des".
    const QString des = genus == genFeminin ? QStringLiteral("der") : QStringLiteral("des");
    lblHinweis->setText(QStringLiteral("Die Reihenfolge der %1 ändern Sie durch Ziehen mit der Maus oder mit "
                                       "Strg+Pfeiltasten; ein Doppelklick wählt die Hintergrundfarbe %2 %3.")
                            .arg(plural, des, genitiv));
}

// The lock mark is the row's Tag: 0 is free, 1 is always shown and in front, and any other nonzero
// value is always shown.
int TZEV_TabeConf_EditView::Sperre(const TVRRow& row) const { return int(row.Tag); }

void TZEV_TabeConf_EditView::Konfig_2_View(const TZEV_TabeConf_Handler& handler, const TZEV_TabeConf_Konfig& konfig) {
    // The handler is kept by address; the callbacks, FarbeWaehlen and View_2_Konfig use it later.
    FHandler = &handler;
    TVTQLNVRList& g = *TabeKonfigComp;
    // The locks follow the record positions; value(i) gives 0 past the end of the list.
    const QList<int> sperren = handler.Sperren(konfig);
    g.BeginUpdate();
    g.Rows().Clear();
    for (int i = 0; i < konfig.size(); ++i) {
        const TZEV_TabeConf_Rec& r = konfig[i];
        // Records with an undefined column get no row, so View_2_Konfig drops them.
        if (!handler.EnumDefined(r.Spalte)) continue;
        const bool nk = handler.HatNachkommastellen(r.Spalte);
        TVRRow& row = g.Rows().AddRow(
            {r.Spalte, handler.GetBezeichnung_4_Column(r.Spalte), r.Sichtbar, FarbText(r.Backgroundfarbe),
             r.EigeneBezeichnung,
             !nk ? QString()
                 : r.AnzahlNachkommastellen < CZEV_TabeConf_NachkommastellenNichtGesetzt
                     ? QString::number(r.AnzahlNachkommastellen)
                     : CStandard,
             handler.GetHint_4_Column(r.Spalte)});
        // Indexed by record position i, not by row index, because skipped records leave gaps
        // between the two.
        row.Tag = sperren.value(i);
        if (row.Tag != 0) row.Schriftfarbe = QColor(Qt::darkGray);  // always shown: fixed by the table
        if (handler.HintergrundfarbeKonfigurierbar()) row.Farbe = TZEV_TabeConf_Int_2_Farbe(r.Backgroundfarbe);
    }
    // Hides the columns whose setting the handler does not allow.
    g.SetColumnVisible(CFarbe, handler.HintergrundfarbeKonfigurierbar());
    g.SetColumnVisible(CEigeneBezeichnung, handler.EigeneSpaltenBezeichnungKonfigurierbar());
    g.SetColumnVisible(CNachkomma, handler.AnzahlNachkommastellenVonDoubleSpaltenKonfigurierbar());
    g.EndUpdate();
    btnFarbe->setVisible(handler.HintergrundfarbeKonfigurierbar());
    // Selects after EndUpdate, because closing the bracket resets the grid's model and would drop
    // an earlier selection.
    g.SelectFirstVisibleRow();
}

// Each row becomes the handler's default record for its column, with the editable fields
// overwritten; without a handler the result is empty.
TZEV_TabeConf_Konfig TZEV_TabeConf_EditView::View_2_Konfig() const {
    TZEV_TabeConf_Konfig konfig;
    if (!FHandler) return konfig;
    const TVRList& rows = TabeKonfigComp->Rows();
    for (int i = 0; i < rows.Count(); ++i) {
        const TVRRow& row = rows.Row(i);
        TZEV_TabeConf_Rec r = FHandler->DefaultRec(row.Cells.value(CIndex).toInt());
        r.Sichtbar = row.Cells.value(CSichtbar).toBool();
        // A row without a valid colour keeps the default record's colour.
        if (FHandler->HintergrundfarbeKonfigurierbar() && row.Farbe.isValid())
            r.Backgroundfarbe = TZEV_TabeConf_Farbe_2_Int(row.Farbe);
        if (FHandler->EigeneSpaltenBezeichnungKonfigurierbar())
            r.EigeneBezeichnung = row.Cells.value(CEigeneBezeichnung).toString().trimmed();
        if (FHandler->AnzahlNachkommastellenVonDoubleSpaltenKonfigurierbar() && FHandler->HatNachkommastellen(r.Spalte))
            r.AnzahlNachkommastellen = TabeConf_AnzahlNachkommastellen_4_IntString(row.Cells.value(CNachkomma).toString());
        konfig << r;
    }
    return konfig;
}

// False for a row outside the list; otherwise VerschiebeZeile's result.
bool TZEV_TabeConf_EditView::Verschiebe(int zeile, int delta) {
    TVRList& rows = TabeKonfigComp->Rows();
    if (zeile < 0 || zeile >= rows.Count()) return false;
    return TabeKonfigComp->VerschiebeZeile(&rows.Row(zeile), delta);
}

void TZEV_TabeConf_EditView::SetzeFarbe(int zeile, const QColor& farbe) {
    TVRList& rows = TabeKonfigComp->Rows();
    // Out-of-range rows and invalid colours leave the row unchanged.
    if (zeile < 0 || zeile >= rows.Count() || !farbe.isValid()) return;
    TVRRow& row = rows.Row(zeile);
    row.Farbe = farbe;
    // The text is built from the stored number, so the cell shows the value that View_2_Konfig
    // will save.
    row.Cells[CFarbe] = FarbText(TZEV_TabeConf_Farbe_2_Int(farbe));
    TabeKonfigComp->RefreshRow(&row);
}

void TZEV_TabeConf_EditView::FarbeWaehlen() {
    const TVRRow* r = TabeKonfigComp->FocusedRow();
    if (!r || !FHandler || !FHandler->HintergrundfarbeKonfigurierbar()) return;
    // The dialog starts at the row's colour; cancelling returns an invalid colour, which leaves
    // the row unchanged.
    const QColor farbe = QColorDialog::getColor(r->Farbe, this, QStringLiteral("Hintergrundfarbe"));
    if (farbe.isValid()) SetzeFarbe(r->Index(), farbe);
}
