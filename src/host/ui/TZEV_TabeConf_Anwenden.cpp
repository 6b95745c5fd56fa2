// Applying column configurations and sortings to a grid (TZEV_TabeConf.h).

#include "TVTQLNVRList.h"
#include "TZEV_TabeConf_Farbe.h"
#include "host/TZEV_TabeConf.h"

#include <QHeaderView>

// Walks the records in order, so record i puts its column at header position i and sets its
// visibility. It sets colour, caption and decimals only where the handler allows them. The first
// visible column becomes the tree column, and every header position past the last record is
// hidden.
void TZEV_TabeConf_Handler::Konfig_Auf_Tree_Anwenden(const TZEV_TabeConf_Konfig& konfig, TVTQLNVRList& grid) const {
    const int anzahl = grid.Columns().size();
    if (anzahl == 0) return;
    QHeaderView& kopf = *grid.header();
    grid.BeginUpdate();
    int hauptspalte = -1;
    for (int i = 0; i < konfig.size(); ++i) {
        const TZEV_TabeConf_Rec& r = konfig[i];
        const int c = r.Spalte;
        if (c < 0 || c >= anzahl) continue;  // the position still counts
        grid.SetColumnVisible(c, r.Sichtbar);
        // More records than grid columns must not push a column off the header.
        kopf.moveSection(kopf.visualIndex(c), qMin(i, anzahl - 1));
        TVRColumn& spalte = grid.Columns()[c];
        if (HintergrundfarbeKonfigurierbar()) spalte.Farbe = TZEV_TabeConf_Int_2_Farbe(r.Backgroundfarbe);
        if (EigeneSpaltenBezeichnungKonfigurierbar()) {
            const QString vorgabe = EnumDefined(c) ? GetBezeichnung_4_Column(c) : QString();
            if (!r.EigeneBezeichnung.isEmpty())
                spalte.Header = r.EigeneBezeichnung;
            else if (!vorgabe.isEmpty())
                spalte.Header = vorgabe;
        }
        if (AnzahlNachkommastellenVonDoubleSpaltenKonfigurierbar() && EnumDefined(c) && HatNachkommastellen(c)) {
            // A count below the "not set" mark is used; any other value gives -1.
            spalte.Nachkommastellen = r.AnzahlNachkommastellen < CZEV_TabeConf_NachkommastellenNichtGesetzt
                                          ? r.AnzahlNachkommastellen
                                          : -1;
            // Prozent depends only on the handler's setting for the column, not on the record.
            spalte.Prozent = GetAnzahlNachkommastellenKonfigurierbar_4_Column(c) == tcnProzent;
        }
        // Only the first visible valid record sets this, so that column holds the tree's expand
        // controls.
        if (hauptspalte < 0 && r.Sichtbar) hauptspalte = c;
    }
    if (hauptspalte >= 0) grid.setTreePosition(hauptspalte);
    // For example, with 5 grid columns and 3 records, header positions 3 and 4 are hidden,
    // whichever columns sit there after the moves.
    for (int p = int(konfig.size()); p < anzahl; ++p) grid.SetColumnVisible(kopf.logicalIndex(p), false);
    grid.EndUpdate();
}

// Entry 0 is the primary key; an empty sorting leaves the grid's order untouched.
void TZEV_TabeConfPlusSort_Handler::Sortierung_Auf_Tree_Anwenden(const TZEV_TabeConf_Sortierung& sortierung,
                                                                TVTQLNVRList& grid) const {
    if (sortierung.isEmpty()) return;
    // The grid sorts stably: the secondary keys first, the primary key last.
    for (qsizetype i = sortierung.size() - 1; i >= 0; --i)
        grid.SortByColumn(sortierung[i].Spalte,
                          sortierung[i].Richtung == tcAbsteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
}
