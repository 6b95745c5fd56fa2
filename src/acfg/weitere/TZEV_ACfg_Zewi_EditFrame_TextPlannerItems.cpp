/*
 * Shows the text settings of planner entries as grid rows, one row per view, with column groups
 * for part-day and all-day entries. The base class builds the grid and its editors and offers row
 * helpers: ZeilenLeeren, ZeileAnfuegen and ZeilenZeigen must run in that order to reload, because
 * clearing opens an update that showing closes. ZeileLesen finds a row by view number and converts
 * its cells back. The Single frame edits one view's configuration; the Multi frame fills one row
 * per configuration of a group and writes all of them or none.
 */
#include "TZEV_ACfg_Zewi_EditFrame_TextPlannerItems.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

namespace {

using P = TZEV_ACfg_Zewi_EditFrame_TextPlannerItems;

// The header above the grid's own: one section over the view column and one
// over each of the part-day and all-day column groups, following the columns'
// widths and the horizontal scroll.
class TGruppenKopf : public QWidget {
public:
    // The grid is held by reference, so it must outlive this header; the frame owns both.
    explicit TGruppenKopf(TVTQLNVRList& grid, QWidget* owner) : QWidget(owner), FGrid(grid) {
        // The grid's header has no height before it is shown: as high as a line of text.
        setFixedHeight(fontMetrics().height() + 6);
        QHeaderView* h = grid.header();
        // Repaints on column resize, header layout change and horizontal scroll, so the group
        // sections track the columns.
        connect(h, &QHeaderView::sectionResized, this, [this] { update(); });
        connect(h, &QHeaderView::geometriesChanged, this, [this] { update(); });
        connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QHeaderView* h = FGrid.header();
        const int links = mapFromGlobal(FGrid.viewport()->mapToGlobal(QPoint(0, 0))).x();  // a sibling, not a child
        const auto abschnitt = [&](int von, int bis, const QString& text) {
            // sectionViewportPosition already includes the scroll offset and may be negative, so a
            // group scrolled partly away starts left of the visible area.
            const int x = links + h->sectionViewportPosition(von);
            // The width runs from the left edge of von to the right edge of bis: von at 130 and
            // bis at 370 with size 120 give 360.
            const int breite = h->sectionViewportPosition(bis) + h->sectionSize(bis) - h->sectionViewportPosition(von);
            QStyleOptionHeader opt;
            opt.initFrom(this);
            opt.rect = QRect(x, 0, breite, height());
            opt.text = text;
            opt.textAlignment = Qt::AlignCenter;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        };
        // The view column gets an empty section so the row of group sections covers the grid's
        // full width.
        abschnitt(P::CSpalteAnsicht, P::CSpalteAnsicht, QString());
        abschnitt(P::CSpalteTeilSchrift, P::CSpalteTeilTaetigkeit, QStringLiteral("Teiltägig"));
        abschnitt(P::CSpalteGanzSchrift, P::CSpalteGanzMitarbeiter, QStringLiteral("Ganztägig"));
    }

private:
    TVTQLNVRList& FGrid;
};

// Returns sonst for non-numbers and for 0 or less: "12" gives 12, while "" or "0" give sonst.
int Groesse(const QVariant& zelle, int sonst) {
    bool ok = false;
    const int n = zelle.toString().trimmed().toInt(&ok);
    return ok && n > 0 ? n : sonst;
}

}  // namespace

QStringList TZEV_ACfg_Zewi_EditFrame_TextPlannerItems::Schriftgroessen() {
    QStringList g;
    // Sizes 6 to 14, nine entries, offered as text in both size columns.
    for (int i = 6; i <= 14; ++i) g << QString::number(i);
    return g;
}

TZEV_ACfg_Zewi_EditFrame_TextPlannerItems::TZEV_ACfg_Zewi_EditFrame_TextPlannerItems(QWidget* owner)
    : QWidget(owner) {
    auto* layout = new QVBoxLayout(this);
    // No margins or spacing, so the group header sits flush above the grid and its x positions
    // line up.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    lblErklaerung = new QLabel(
        QStringLiteral("Hier können Sie den Anzeigetext der einzelnen Einträge konfigurieren. Sie können hierbei den "
                       "aufgeführten Text sowie die Schriftgröße konfigurieren. Hierbei ist es möglich für teil- bzw-. "
                       "ganztägige Einträge andere Einstellungen zuzweisen."),
        this);
    lblErklaerung->setWordWrap(true);
    lblErklaerung->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(lblErklaerung);
    vtTextPlanneritems = new TVTQLNVRList(this);
    vtTextPlanneritems->setObjectName(QStringLiteral("vtTextPlanneritems"));
    vtTextPlanneritems->setRootIsDecorated(false);
    // Added before the grid so it appears directly above it.
    layout->addWidget(new TGruppenKopf(*vtTextPlanneritems, this));
    layout->addWidget(vtTextPlanneritems, 1);

    TVTQLNVRList& g = *vtTextPlanneritems;
    // Columns and editors are set up inside one update bracket.
    g.BeginUpdate();
    // Seven columns; their order must match the CSpalte constants used below, in ZeileAnfuegen and
    // in ZeileLesen.
    g.AddColumn(QStringLiteral("Ansicht"), 130);
    g.AddColumn(QStringLiteral("Schriftgröße"), 90);
    g.AddColumn(QStringLiteral("Tageszeitraum"), 150);
    g.AddColumn(QStringLiteral("Tätigkeit aufführen"), 120);
    g.AddColumn(QStringLiteral("Schriftgröße"), 90);
    g.AddColumn(QStringLiteral("Tätigkeit aufführen"), 120);
    g.AddColumn(QStringLiteral("Mitarbeiter aufführen"), 130);
    TVRSpaltenEditor groesse;
    groesse.Art = TVRZellArt::Auswahl;
    groesse.Werte = Schriftgroessen();
    TVRSpaltenEditor zeitraum;
    zeitraum.Art = TVRZellArt::Auswahl;
    zeitraum.Werte = CZEV_Zewi_Pep_TextTeiltaegigeItems_Bezeichnungen();
    TVRSpaltenEditor haken;
    haken.Art = TVRZellArt::Haken;
    // Both size columns share one choice editor; Groesse guards the read-back against any text
    // that is not a positive number.
    g.SetSpaltenEditor(CSpalteTeilSchrift, groesse);
    g.SetSpaltenEditor(CSpalteGanzSchrift, groesse);
    g.SetSpaltenEditor(CSpalteTeilZeitraum, zeitraum);
    for (int c : {CSpalteTeilTaetigkeit, CSpalteGanzTaetigkeit, CSpalteGanzMitarbeiter}) {
        g.SetSpaltenEditor(c, haken);
        // The check-mark columns hold the bools from the configuration and are drawn centred.
        g.Columns()[c].Alignment = Qt::AlignCenter;
    }
    g.EndUpdate();
    g.ZellText = [](const TVRRow& row, int column, const QString& text) {
        // The view cell stores the view number and shows only its caption, so ZeileLesen can match
        // rows by number.
        return column == CSpalteAnsicht ? CZEV_Zewi_Pep_Ansicht_2_Bezeichnung(row.Cells.value(column).toInt()) : text;
    };
    g.ZellHinweis = [](const TVRRow&, int column) -> QString {
        switch (column) {
            case CSpalteAnsicht: return QStringLiteral("Die Ansicht, für die die Konfiguration durchgeführt wird");
            case CSpalteTeilSchrift: return QStringLiteral("Die Schriftgöße des Textes auf den Einträgen");
            case CSpalteTeilZeitraum:
                return QStringLiteral("Soll bei teiltägigen Einträgen die Von- und Bisuhrzeit oder die Anzahl der "
                                      "Stunden oder nichts davon aufgeführt werden");
            case CSpalteTeilTaetigkeit: return QStringLiteral("Soll die Tätigkeit auf dem Eintrag aufgeführt werden");
            case CSpalteGanzSchrift: return QStringLiteral("Die Schriftgöße des Textes auf ganztägigen Einträgen");
            case CSpalteGanzTaetigkeit:
                return QStringLiteral("Soll die Tätigkeit auf ganztägigen Einträgen aufgeführt werden");
            case CSpalteGanzMitarbeiter:
                return QStringLiteral("Soll der Mitarbeiter auf den ganztägigen Einträgen aufgeführt werden");
        }
        return {};
    };
}

void TZEV_ACfg_Zewi_EditFrame_TextPlannerItems::ZeilenLeeren() {
    vtTextPlanneritems->BeginUpdate();
    // The update opened here stays open until ZeilenZeigen calls EndUpdate; a caller that clears
    // must also show.
    vtTextPlanneritems->Rows().Clear();
}

void TZEV_ACfg_Zewi_EditFrame_TextPlannerItems::ZeileAnfuegen(int ansicht, const TZEV_Zewi_Pep_TextPlannerItems& i) {
    // Cells follow the column order; sizes go in as text to match the choice editor, the part-day
    // period as its caption.
    vtTextPlanneritems->Rows().AddRow({ansicht, QString::number(i.TeiltaegigSchriftgroesse),
                                       CZEV_Zewi_Pep_TextTeiltaegigeItems_2_Bezeichnung(i.TeiltaegigTageszeitraum),
                                       i.TeiltaegigTaetigkeit, QString::number(i.GanztaegigSchriftgroesse),
                                       i.GanztaegigTaetigkeit, i.GanztaegigMitarbeiter});
}

void TZEV_ACfg_Zewi_EditFrame_TextPlannerItems::ZeilenZeigen() {
    vtTextPlanneritems->EndUpdate();
    // Values and captions alike (the header counts as content).
    for (int c = CSpalteAnsicht; c <= CSpalteGanzMitarbeiter; ++c) vtTextPlanneritems->resizeColumnToContents(c);
}

bool TZEV_ACfg_Zewi_EditFrame_TextPlannerItems::ZeileLesen(int ansicht, TZEV_Zewi_Pep_TextPlannerItems& i) const {
    const TVRList& rows = vtTextPlanneritems->Rows();
    for (int r = 0; r < rows.Count(); ++r) {
        const QList<QVariant>& z = rows.Row(r).Cells;
        // Rows are matched by view number, not position, so row order does not matter; the first
        // matching row wins.
        if (z.value(CSpalteAnsicht).toInt() != ansicht) continue;
        i.TeiltaegigSchriftgroesse = Groesse(z.value(CSpalteTeilSchrift), CStandardSchrift);
        // The period is stored as the index of its caption in the caption list: the third caption
        // gives 2.
        const int zeitraum =
            int(CZEV_Zewi_Pep_TextTeiltaegigeItems_Bezeichnungen().indexOf(z.value(CSpalteTeilZeitraum).toString()));
        // An unknown caption gives -1, which is stored as 0.
        i.TeiltaegigTageszeitraum = quint8(zeitraum < 0 ? 0 : zeitraum);
        i.TeiltaegigTaetigkeit = z.value(CSpalteTeilTaetigkeit).toBool();
        i.GanztaegigSchriftgroesse = Groesse(z.value(CSpalteGanzSchrift), CStandardSchrift);
        i.GanztaegigTaetigkeit = z.value(CSpalteGanzTaetigkeit).toBool();
        i.GanztaegigMitarbeiter = z.value(CSpalteGanzMitarbeiter).toBool();
        return true;
    }
    return false;
}

// ---- one view ----------------------------------------------------------------

void TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Single::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_Zewi_EditFrame_TextPlannerItems.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base&>(konfig);
        ZeilenLeeren();
        ZeileAnfuegen(k.Ansicht(), k.TextPlannerItems_Get());
        ZeilenZeigen();
    });
}

bool TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Single::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_Zewi_EditFrame_TextPlannerItems.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base&>(konfig);
        // An empty grid, e.g. before any load, refuses the save.
        if (vtTextPlanneritems->Rows().Count() == 0) return false;
        // The view number of row 0 is used, so that row is the one written back.
        const int ansicht = vtTextPlanneritems->Rows().Row(0).Cells.value(CSpalteAnsicht).toInt();
        // Starting from the stored value keeps any field the grid does not carry.
        TZEV_Zewi_Pep_TextPlannerItems items = k.TextPlannerItems_Get();
        if (!ZeileLesen(ansicht, items)) return false;
        k.TextPlannerItems_Get() = items;
        return true;
    });
}

// ---- every view of the group -------------------------------------------------

void TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Multi::Konfigs_2_Frame(TZEV_ACfgDataListe& konfigs) {
    ACfgFrameSchritt("TZEV_ACfg_Zewi_EditFrame_TextPlannerItems.Konfigs_2_Frame", [&] {
        ZeilenLeeren();
        // Entries that are not planner text configurations are skipped, so the grid may hold fewer
        // rows than konfigs.
        for (int i = 0; i < konfigs.Count(); ++i)
            if (const auto* k = dynamic_cast<const TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base*>(&konfigs.Get(i)))
                ZeileAnfuegen(k->Ansicht(), k->TextPlannerItems_Get());
        ZeilenZeigen();
    });
}

bool TZEV_ACfg_Zewi_EditFrame_TextPlannerItems_Multi::Frame_2_Konfigs(TZEV_ACfgDataListe& konfigs) {
    return ACfgFrameSchritt("TZEV_ACfg_Zewi_EditFrame_TextPlannerItems.Frame_2_Konfigs", [&] {
        QList<TZEV_Zewi_Pep_TextPlannerItems> neu;
        // Every configuration is read into neu first; a missing row for any view refuses the whole
        // save before one value is written.
        for (int i = 0; i < konfigs.Count(); ++i) {
            auto& k = dynamic_cast<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base&>(konfigs.Get(i));
            TZEV_Zewi_Pep_TextPlannerItems items = k.TextPlannerItems_Get();
            if (!ZeileLesen(k.Ansicht(), items)) return false;  // nothing written yet
            neu << items;
        }
        for (int i = 0; i < konfigs.Count(); ++i)
            dynamic_cast<TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base&>(konfigs.Get(i)).TextPlannerItems_Get() = neu[i];
        return true;
    });
}
