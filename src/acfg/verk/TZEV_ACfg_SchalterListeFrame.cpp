/*
 * Builds the shared switch-list frame: a word-wrapped label that stays hidden until text is set,
 * above a list that takes all remaining height. A subclass calls InitVTree once, then
 * ZeileAnfuegen for each switch, then SpaltenAnpassen. Every lookup goes through ZeileVon, which
 * finds a row by the index kept in its fourth cell, not by its position in the list. When the user
 * toggles a switch, the subclass hears of it through SchalterGeaendert with that stored index and
 * the new value.
 */
#include "TZEV_ACfg_SchalterListeFrame.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

TZEV_ACfg_SchalterListeFrame::TZEV_ACfg_SchalterListeFrame(QWidget* owner) : QWidget(owner) {
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    lblText = new QLabel(this);
    lblText->setWordWrap(true);
    lblText->hide();
    FLayout->addWidget(lblText);
    vtList = new TVTQLNVRList(this);
    vtList->setObjectName(QStringLiteral("vtList"));
    vtList->setRootIsDecorated(false);
    FLayout->addWidget(vtList, 1);
    // The index and the switch are read back from the row's own cells, so the hook gets the row's
    // stored index even when rows are hidden or not in index order.
    connect(vtList, &TVTQLNVRList::CheckToggled, this, [this](TVRRow* row, int) {
        SchalterGeaendert(row->Cells.value(CSpalteIndex).toInt(), row->Cells.value(CSpalteSchalter).toBool());
    });
}

void TZEV_ACfg_SchalterListeFrame::InitVTree(const QString& text, const QString& schalter,
                                             const QString& beschreibung) {
    vtList->BeginUpdate();
    vtList->Clear();
    vtList->AddColumn(text, 180);
    vtList->AddColumn(schalter, 110);
    vtList->AddColumn(beschreibung, 360);
    // Column 3 has no caption and carries each row's index, which ZeileVon searches.
    vtList->AddColumn(QString(), 40, false);
    TVRSpaltenEditor haken;
    haken.Art = TVRZellArt::Haken;
    // Column 1 is edited as a tick cell, which makes clicking it raise CheckToggled and so reach
    // the hook in the constructor.
    vtList->SetSpaltenEditor(CSpalteSchalter, haken);
    vtList->Columns()[CSpalteSchalter].Alignment = Qt::AlignCenter;
    vtList->EndUpdate();
}

void TZEV_ACfg_SchalterListeFrame::SetText(const QString& text) {
    lblText->setText(text);
    lblText->setVisible(!text.isEmpty());
}

TVRRow& TZEV_ACfg_SchalterListeFrame::ZeileAnfuegen(const QString& text, bool an, const QString& beschreibung,
                                                    int index) {
    // Cells go in column order: caption, switch, description, index. A duplicate index is not
    // rejected; ZeileVon then finds only the first row that has it.
    return vtList->Rows().AddRow({text, an, beschreibung, index});
}

void TZEV_ACfg_SchalterListeFrame::SpaltenAnpassen() {
    vtList->BeginUpdate();
    vtList->EndUpdate();
    // Only columns 0 to 2 are sized; the index column keeps the width it was given.
    for (int c = CSpalteText; c <= CSpalteBeschreibung; ++c) vtList->resizeColumnToContents(c);
}

const TVRRow* TZEV_ACfg_SchalterListeFrame::ZeileVon(int index) const {
    const TVRList& rows = vtList->Rows();
    // Linear search in list order: the first row whose index cell matches wins, nullptr when none
    // does.
    for (int i = 0; i < rows.Count(); ++i)
        if (rows.Row(i).Cells.value(CSpalteIndex).toInt() == index) return &rows.Row(i);
    return nullptr;
}

TVRRow* TZEV_ACfg_SchalterListeFrame::ZeileVon(int index) {
    // The non-const overload reuses the const search and casts the result back, so both overloads
    // keep the same matching rule.
    return const_cast<TVRRow*>(std::as_const(*this).ZeileVon(index));
}

bool TZEV_ACfg_SchalterListeFrame::Schalter(int index) const {
    const TVRRow* r = ZeileVon(index);
    return r && r->Cells.value(CSpalteSchalter).toBool();
}

bool TZEV_ACfg_SchalterListeFrame::SetzeSchalter(int index, bool an) {
    TVRRow* r = ZeileVon(index);
    if (!r) return false;
    // Writes the cell directly, so SchalterGeaendert is not called; RefreshRow then redraws the
    // row.
    r->Cells[CSpalteSchalter] = an;
    vtList->RefreshRow(r);
    return true;
}

void TZEV_ACfg_SchalterListeFrame::ZeileZeigen(int index, bool sichtbar) {
    // An unknown index does nothing. Rows are top-level, hence the root QModelIndex.
    if (const TVRRow* r = ZeileVon(index)) vtList->setRowHidden(r->Index(), QModelIndex(), !sichtbar);
}

bool TZEV_ACfg_SchalterListeFrame::Sichtbar(int index) const {
    const TVRRow* r = ZeileVon(index);
    return r && !vtList->isRowHidden(r->Index(), QModelIndex());
}

void TZEV_ACfg_SchalterListeFrame::FuerJedeZeile(const std::function<void(int, bool)>& f) const {
    const TVRList& rows = vtList->Rows();
    // Visits hidden rows too, so their values are still handed out.
    for (int i = 0; i < rows.Count(); ++i)
        f(rows.Row(i).Cells.value(CSpalteIndex).toInt(), rows.Row(i).Cells.value(CSpalteSchalter).toBool());
}
