/*
 * Keeps one row widget per sort key in FTeile, in the same order as in FTeileLayout, and fills
 * each row's combos from FSpalten, the list that SetSpalten builds. SetSpalten and SetSortierung
 * both discard every existing row, so SetSpalten must come first or the rows offer no columns.
 * GetSortierung reads the rows back in order and skips any row where either combo is still
 * unchosen.
 */
#include "TZEV_VTree_SortMultColumnDefiner.h"

#include "TQLNGlyphen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TZEV_VTree_SortMultColumnDefiner::TZEV_VTree_SortMultColumnDefiner(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    FTeileLayout = new QVBoxLayout;
    lay->addLayout(FTeileLayout);
    btnHinzufuegen = new QPushButton(QStringLiteral("Weitere Sortierung"), this);
    btnHinzufuegen->setObjectName(QStringLiteral("btnHinzufuegen"));
    btnHinzufuegen->setIcon(TQLNGlyphen::Icon(TQLNGlyph::Hinzufuegen));
    btnHinzufuegen->setAutoDefault(false);
    auto* unten = new QHBoxLayout;
    unten->addWidget(btnHinzufuegen);
    unten->addStretch();
    lay->addLayout(unten);
    connect(btnHinzufuegen, &QPushButton::clicked, this, [this] { TeilHinzufuegen(); });
}

void TZEV_VTree_SortMultColumnDefiner::SetSpalten(const TZEV_TabeConf_Handler& handler) {
    FSpalten.clear();
    for (int s = 0; s < handler.AnzahlSpalten(); ++s)
        if (handler.Konfigurierbar(s)) FSpalten.append({s, handler.GetBezeichnung_4_Column(s)});
    while (!FTeile.isEmpty()) TeilEntfernen(int(FTeile.size()) - 1);
}

TZEV_VTree_SortMultColumnDefiner::TTeil& TZEV_VTree_SortMultColumnDefiner::TeilHinzufuegen() {
    auto* zeile = new QWidget(this);
    auto* lay = new QHBoxLayout(zeile);
    lay->setContentsMargins(0, 0, 0, 0);
    // nr is the row's 1-based number at creation. It picks the label ("Sortieren nach:" for the
    // first row, "dann nach:" after that) and names the combos, e.g. cmbSpalte2 for the second
    // row.
    const int nr = int(FTeile.size()) + 1;
    lay->addWidget(new QLabel(nr == 1 ? QStringLiteral("Sortieren nach:") : QStringLiteral("dann nach:"), zeile));
    auto* spalte = new QComboBox(zeile);
    spalte->setObjectName(QStringLiteral("cmbSpalte%1").arg(nr));
    for (const auto& [s, bez] : FSpalten) spalte->addItem(bez, s);
    // Index -1 leaves the combo empty, so a new row counts for nothing until both choices are
    // made.
    spalte->setCurrentIndex(-1);
    auto* richtung = new QComboBox(zeile);
    richtung->setObjectName(QStringLiteral("cmbRichtung%1").arg(nr));
    richtung->addItem(QStringLiteral("Aufsteigend"), int(tcAufsteigend));
    richtung->addItem(QStringLiteral("Absteigend"), int(tcAbsteigend));
    richtung->setCurrentIndex(-1);
    auto* entfernen = new QPushButton(zeile);
    entfernen->setIcon(TQLNGlyphen::Icon(TQLNGlyph::Loeschen));
    entfernen->setToolTip(QStringLiteral("Diese Sortierung entfernen"));
    entfernen->setAutoDefault(false);
    lay->addWidget(spalte, 2);
    lay->addWidget(richtung, 1);
    lay->addWidget(entfernen);
    FTeileLayout->addWidget(zeile);
    FTeile.append({zeile, spalte, richtung, entfernen});
    // The row is found by its widget rather than by a captured index, because removing earlier
    // rows shifts the indices.
    connect(entfernen, &QPushButton::clicked, this, [this, zeile] {
        for (int i = 0; i < FTeile.size(); ++i)
            if (FTeile[i].Zeile == zeile) TeilEntfernen(i);
    });
    // The reference points into FTeile and stays valid only until the list changes again.
    return FTeile.last();
}

void TZEV_VTree_SortMultColumnDefiner::TeilEntfernen(int index) {
    if (index < 0 || index >= FTeile.size()) return;
    // Deleting the row widget also deletes its combos and button, which are its children.
    delete FTeile.takeAt(index).Zeile;
}

void TZEV_VTree_SortMultColumnDefiner::SetSortierung(const TZEV_TabeConf_Sortierung& sortierung) {
    while (!FTeile.isEmpty()) TeilEntfernen(int(FTeile.size()) - 1);
    for (const TZEV_TabeConf_SortRec& r : sortierung) {
        TTeil& t = TeilHinzufuegen();
        // findData yields -1 for a column that is not in FSpalten, which leaves that combo
        // unchosen. For example, a sorting on column 7 when 7 is not configurable gives a row with
        // only the direction set.
        t.cmbSpalte->setCurrentIndex(t.cmbSpalte->findData(r.Spalte));
        t.cmbRichtung->setCurrentIndex(t.cmbRichtung->findData(int(r.Richtung)));
    }
    // An empty sorting still leaves one blank row to start from.
    if (FTeile.isEmpty()) TeilHinzufuegen();
}

TZEV_TabeConf_Sortierung TZEV_VTree_SortMultColumnDefiner::GetSortierung() const {
    TZEV_TabeConf_Sortierung out;
    // Rows with either combo at -1 are skipped, so the result can be shorter than the row count.
    for (const TTeil& t : FTeile)
        if (t.cmbSpalte->currentIndex() >= 0 && t.cmbRichtung->currentIndex() >= 0)
            out << TZEV_TabeConf_SortRec{t.cmbSpalte->currentData().toInt(),
                                         TZEV_TabeConf_Richtung(t.cmbRichtung->currentData().toInt())};
    return out;
}
