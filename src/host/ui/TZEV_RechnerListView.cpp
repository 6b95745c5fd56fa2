/*
 * Lists the computers of the chosen types as checkable rows of number, name and type, sorted by
 * number. Each row's Tag holds its computer number, which Angehakt and ErsterAusgewaehlter report.
 */
#include "TZEV_RechnerListView.h"

#include "host/TRVRTab.h"

#include <algorithm>

TZEV_RechnerListView::TZEV_RechnerListView(QWidget* parent) : TVTQLNVRList(parent) {
    AddColumn(QStringLiteral("Nummer"), 80);
    AddColumn(QStringLiteral("Name"), 200);
    AddColumn(QStringLiteral("Typ"), 140);
    Columns()[CNummer].Alignment = Qt::AlignRight | Qt::AlignVCenter;
    SetCheckboxes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void TZEV_RechnerListView::Laden(int rtypen) {
    BeginUpdate();
    Rows().Clear();
    const TRVRTab tab;
    QList<const TRVRInfoUmfang*> liste;
    for (int i = 0; i < tab.GetUmfangCount(); ++i)
        if (rtypen & (1 << tab.GetUmfang(i).RTyp)) liste << &tab.GetUmfang(i);
    std::sort(liste.begin(), liste.end(), [](auto* a, auto* b) { return a->RNr < b->RNr; });
    for (const TRVRInfoUmfang* u : liste) {
        TVRRow& r = Rows().AddRow({u->RNr, u->Name, TRVRTab::RTypBezeichnung(u->RTyp)});
        // The computer number in Tag is what Angehakt and ErsterAusgewaehlter return.
        r.Tag = u->RNr;
        r.Checkable = true;
    }
    EndUpdate();
    SelectFirstVisibleRow();
}

QList<int> TZEV_RechnerListView::Angehakt() const {
    QList<int> out;
    for (int i = 0; i < Rows().Count(); ++i)
        if (Rows().Row(i).Check == Qt::Checked) out << int(Rows().Row(i).Tag);
    return out;
}

void TZEV_RechnerListView::AlleAnhaken() {
    for (int i = 0; i < Rows().Count(); ++i) {
        Rows().Row(i).Check = Qt::Checked;
        RefreshRow(&Rows().Row(i));
    }
}

void TZEV_RechnerListView::Umkehren() {
    for (int i = 0; i < Rows().Count(); ++i) {
        TVRRow& r = Rows().Row(i);
        // Any state other than checked becomes checked, so unchecked rows become checked and
        // checked rows become unchecked.
        r.Check = r.Check == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        RefreshRow(&r);
    }
}

int TZEV_RechnerListView::ErsterAusgewaehlter() const {
    // Rows with Tag 0 or less are passed over; the first other row in SelectedRows order gives the
    // result.
    for (const TVRRow* r : SelectedRows())
        if (r->Tag > 0) return int(r->Tag);
    return 0;
}
