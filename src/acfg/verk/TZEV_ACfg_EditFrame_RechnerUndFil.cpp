/*
 * Edits, in a TVTQLNVRList grid, the ordered list of branches a computer may sell for.
 * Konfig_2_Frame loads the branch table once, finds the computer's own branch and its client
 * through TRVRTab, and adds one row per stored branch. Choosing a branch in the appended empty row
 * fires CellEdited; FilialeGewaehlt then rewrites that row through ZeileFuellen, and
 * AuswahlAktualisieren recomputes the free branches the combo offers. Deleting a row also
 * recomputes them. Frame_2_Konfig rejects duplicates, unknown branches and branches of another
 * client before it writes anything. FEigeneFiliale and FMandant are set on loading and limit the
 * choice, the deletion and the empty-list convention.
 */
#include "TZEV_ACfg_EditFrame_RechnerUndFil.h"

#include "host/TQLNInfo.h"
#include "host/TRVRTab.h"
#include "host/acfg/TZEV_ACfg_Verk_RechnerUndFil.h"
#include "host/ui/TQLNGlyphen.h"
#include "host/ui/TVTQLNVRList.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString CAktiv = QStringLiteral("Aktiv");
const QString CManuell = QStringLiteral("Manuell");

// Both refusals of this frame, the blocked deletion and a bad row on writing, are shown through
// this helper with the "STANDARD" message set.
void Meldung(const QString& text) { TQLNInfo::ShowMeldung(0, {text}, QStringLiteral("STANDARD"), 994); }
}  // namespace

TZEV_ACfg_EditFrame_RechnerUndFil::TZEV_ACfg_EditFrame_RechnerUndFil(QWidget* owner) : QWidget(owner) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* hinweis = new QLabel(QStringLiteral("Filialen, für die dieser Rechner verkaufen darf. Eine neue Filiale wählen "
                                              "Sie in der letzten Zeile; Entf löscht die markierte Zeile, ein Klick auf "
                                              "„Automatik“ oder die Leertaste schaltet sie um."),
                               this);
    hinweis->setWordWrap(true);
    l->addWidget(hinweis);
    auto* zeile = new QHBoxLayout;
    FGrid = new TVTQLNVRList(this);
    zeile->addWidget(FGrid, 1);
    auto* knoepfe = new QVBoxLayout;
    btnHoch = new QPushButton(TQLNGlyphen::Icon(TQLNGlyph::PfeilHoch), QStringLiteral("Nach &oben"), this);
    btnRunter = new QPushButton(TQLNGlyphen::Icon(TQLNGlyph::PfeilRunter), QStringLiteral("Nach &unten"), this);
    knoepfe->addWidget(btnHoch);
    knoepfe->addWidget(btnRunter);
    knoepfe->addStretch(1);
    zeile->addLayout(knoepfe);
    l->addLayout(zeile, 1);
    connect(btnHoch, &QPushButton::clicked, this, [this] { Verschiebe(-1); });
    connect(btnRunter, &QPushButton::clicked, this, [this] { Verschiebe(1); });
    InitVTree();
}

void TZEV_ACfg_EditFrame_RechnerUndFil::InitVTree() {
    FGrid->BeginUpdate();
    // The columns are added in the order of the Spalte enum, so spMarker to spAutomatikWert index
    // them. The zero-width AutomatikWert column holds the bool behind the visible
    // "Aktiv"/"Manuell" text.
    FGrid->AddColumn(QString(), 15);
    FGrid->AddColumn(QStringLiteral("Filiale"), 75);
    FGrid->AddColumn(QStringLiteral("Name"), 250);
    FGrid->AddColumn(QStringLiteral("Automatik"), 100);
    FGrid->AddColumn(QStringLiteral("AutomatikWert"), 0, false);
    TVRSpaltenEditor filiale;
    // Only the branch column gets a selection editor; AuswahlAktualisieren fills its Werte list
    // later.
    filiale.Art = TVRZellArt::Auswahl;
    FGrid->SetSpaltenEditor(spFiliale, filiale);
    FGrid->SetLeerzeile(true);
    FGrid->SetZeilenLoeschbar(true);
    FGrid->SetZeilenVerschiebbar(true);
    FGrid->SetOddRowColor(false);
    FGrid->EndUpdate();

    // Only one row at a time may wait for its branch, and only while one is free.
    FGrid->NeueZeileErlaubt = [this] {
        // Werte is the list of free branches. A row with an empty branch cell makes Filiale return
        // 0, and that blocks a second new row.
        if (FGrid->Columns()[spFiliale].Editor.Werte.isEmpty()) return false;
        for (int i = 0; i < FGrid->Rows().Count(); ++i)
            if (Filiale(FGrid->Rows().Row(i)) <= 0) return false;
        return true;
    };
    // A new row starts with no branch and with "Manuell", so its hidden flag is false.
    FGrid->NeueZeileVorbelegen = [this](TVRRow& neu) { ZeileFuellen(neu.Cells, 0, false); };
    FGrid->LoeschenErlaubt = [this](const TVRRow&) {
        // Example: if one row is left and the own branch is 5, the deletion is refused. A computer
        // without an own branch (0) may empty the table.
        if (FGrid->Rows().Count() > 1 || FEigeneFiliale <= 0) return true;
        Meldung(QStringLiteral("Die letzte Filiale eines Rechners mit eigener Filiale kann nicht gelöscht werden."));
        return false;
    };
    connect(FGrid, &TVTQLNVRList::CellEdited, this, [this](TVRRow* row, int column) {
        // Only an edit in the branch column rewrites the row and rebuilds the choice.
        if (column == spFiliale) ACfgFrameSchritt("TZEV_ACfg_EditFrame_RechnerUndFil.FilialeGewaehlt", [&] {
            FilialeGewaehlt(row);
        });
    });
    connect(FGrid, &TVTQLNVRList::RowDeleted, this, [this] { AuswahlAktualisieren(); });
    // Mouse clicks on an item view arrive at its viewport, while key presses arrive at the view
    // itself, so both need the filter.
    FGrid->viewport()->installEventFilter(this);
    FGrid->installEventFilter(this);
    FGrid->setMinimumWidth(15 + 75 + 250 + 100 + 4);
}

void TZEV_ACfg_EditFrame_RechnerUndFil::ZeileFuellen(QList<QVariant>& cells, int filiale, bool automatik) const {
    // The cells follow the column order. With filiale 0 the branch cell stays a null QVariant,
    // which Filiale() reads as 0. The Automatik text and the hidden bool are always set together.
    cells = {QVariant(), filiale > 0 ? QVariant(filiale) : QVariant(), QString(), automatik ? CAktiv : CManuell,
             automatik};
    if (filiale > 0) {
        const TFilialEintrag* f = FListe.Filiale(filiale);
        // Example: branch 12, when it is missing from the table, gets the name "(unbekannte
        // Filiale)". Frame_2_Konfig later refuses such a row.
        cells[spName] = f ? f->Name : QStringLiteral("(unbekannte Filiale)");
    }
}

int TZEV_ACfg_EditFrame_RechnerUndFil::Filiale(const TVRRow& row) const {
    // A row with too few cells counts as 0, the same as a row still waiting for its branch.
    return row.Cells.size() > spFiliale ? row.Cells[spFiliale].toInt() : 0;
}

void TZEV_ACfg_EditFrame_RechnerUndFil::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_RechnerUndFil.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_RechnerUndFil&>(konfig);
        if (!FListeGeladen) {
            FListe.Laden();
            FListeGeladen = true;
        }
        // The own branch counts only when the branch table knows it; its client limits the choice.
        FEigeneFiliale = 0;
        FMandant = 0;
        const TRVRTab rechner;
        // The chain goes from the computer number to its range and then to its branch. If any step
        // finds nothing, both values stay 0: there is no own branch and no client limit.
        if (const TRVRInfoUmfang* u = rechner.GetRNrUmfang(k.EigeneRNr())) {
            if (const TFilialEintrag* f = FListe.Filiale(u->Filiale)) {
                FEigeneFiliale = f->Nummer;
                FMandant = f->Mandant;
            }
        }
        FGrid->BeginUpdate();
        FGrid->Rows().Clear();
        for (const TZEV_Fil_Auto& f : k.Filialen()) {
            QList<QVariant> cells;
            ZeileFuellen(cells, f.Filiale, f.Automatik);
            FGrid->Rows().AddRow(cells);
        }
        // An empty stored list stands for "own branch, automatic", so it is shown as that single
        // row with "Aktiv". This is the reverse of the nurEigene rule in Frame_2_Konfig.
        if (k.Filialen().isEmpty() && FEigeneFiliale > 0) {
            QList<QVariant> cells;
            ZeileFuellen(cells, FEigeneFiliale, true);
            FGrid->Rows().AddRow(cells);
        }
        FGrid->EndUpdate();
        // The free branches depend on the rows, so the choice is rebuilt only after all rows are
        // added.
        AuswahlAktualisieren();
        FGrid->SelectFirstVisibleRow();
    });
}

bool TZEV_ACfg_EditFrame_RechnerUndFil::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_RechnerUndFil.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_RechnerUndFil&>(konfig);
        QList<TZEV_Fil_Auto> liste;
        QHash<int, int> zeileVon;  // branch -> table row (from 1) that has it
        for (int i = 0; i < FGrid->Rows().Count(); ++i) {
            TVRRow& row = FGrid->Rows().Row(i);
            const int nr = Filiale(row);
            if (nr <= 0) continue;  // a row still waiting for its branch
            QString fehler;
            const TFilialEintrag* f = FListe.Filiale(nr);
            // The checks run in this order: duplicate, unknown branch, foreign client. Example:
            // branch 7 in rows 2 and 4 gives "Zeile 4: Die Filiale 7 steht schon in Zeile 2."
            if (zeileVon.contains(nr))
                fehler = QStringLiteral("Zeile %1: Die Filiale %2 steht schon in Zeile %3.")
                             .arg(i + 1)
                             .arg(nr)
                             .arg(zeileVon.value(nr));
            else if (!f)
                fehler = QStringLiteral("Zeile %1: Die Filiale %2 gibt es nicht. Bitte löschen Sie die Zeile.")
                             .arg(i + 1)
                             .arg(nr);
            else if (FMandant > 0 && f->Mandant != FMandant)
                fehler = QStringLiteral("Zeile %1: Die Filiale %2 gehört nicht zum Mandanten %3 des Rechners.")
                             .arg(i + 1)
                             .arg(nr)
                             .arg(FMandant);
            if (!fehler.isEmpty()) {
                // The failing row is selected before the message. k has not been cleared yet, so
                // it stays unchanged.
                FGrid->SelectRow(&row);
                Meldung(fehler);
                return false;
            }
            // The Automatik flag comes from the hidden bool column, not from the visible text.
            liste.append({qint16(nr), row.Cells.value(spAutomatikWert).toBool()});
            zeileVon.insert(nr, i + 1);
        }
        k.Clear();
        const bool nurEigene =
            liste.size() == 1 && FEigeneFiliale > 0 && liste[0].Filiale == FEigeneFiliale && liste[0].Automatik;
        if (!nurEigene)
            for (const TZEV_Fil_Auto& f : liste) k.Add(f);
        return true;
    });
}

QList<int> TZEV_ACfg_EditFrame_RechnerUndFil::FreieFilialen() const {
    QList<int> frei;
    for (const TFilialEintrag& f : FListe.Filialen()) {
        // A table branch is kept when its client matches, or when no client is known, and no grid
        // row holds its number. The order follows FListe.Filialen().
        if (FMandant > 0 && f.Mandant != FMandant) continue;
        bool belegt = false;
        for (int i = 0; i < FGrid->Rows().Count() && !belegt; ++i) belegt = Filiale(FGrid->Rows().Row(i)) == f.Nummer;
        if (!belegt) frei.append(f.Nummer);
    }
    return frei;
}

void TZEV_ACfg_EditFrame_RechnerUndFil::AuswahlAktualisieren() {
    // The whole editor is copied, its value list is replaced, and it is set back. The numbers go
    // in as text, and FilialeGewaehlt parses them back.
    TVRSpaltenEditor e = FGrid->Columns()[spFiliale].Editor;
    e.Werte.clear();
    for (int f : FreieFilialen()) e.Werte.append(QString::number(f));
    FGrid->SetSpaltenEditor(spFiliale, e);
    if (TVRRow* leer = FGrid->Leerzeile()) FGrid->RefreshRow(leer);
}

void TZEV_ACfg_EditFrame_RechnerUndFil::FilialeGewaehlt(TVRRow* row) {
    // The combo hands over the number as text; the row keeps it as a number with its name.
    const int nr = row->Cells.value(spFiliale).toString().toInt();
    // The Automatik flag the row already had is kept when its branch changes.
    const bool automatik = row->Cells.value(spAutomatikWert).toBool();
    ZeileFuellen(row->Cells, nr, automatik);
    FGrid->RefreshRow(row);
    AuswahlAktualisieren();
}

bool TZEV_ACfg_EditFrame_RechnerUndFil::SchalteAutomatik(TVRRow* row) {
    // Nothing toggles for a null row, the empty row, a read-only grid or a row without a branch.
    if (!row || FGrid->IstLeerzeile(row) || FGrid->NurLesen() || Filiale(*row) <= 0) return false;
    const bool an = !row->Cells.value(spAutomatikWert).toBool();
    row->Cells[spAutomatik] = an ? CAktiv : CManuell;
    row->Cells[spAutomatikWert] = an;
    FGrid->RefreshRow(row);
    return true;
}

void TZEV_ACfg_EditFrame_RechnerUndFil::Verschiebe(int delta) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_RechnerUndFil.Verschiebe", [&] {
        TVRRow* row = FGrid->FocusedRow();
        if (row && FGrid->VerschiebeZeile(row, delta)) FGrid->SelectRow(row);
    });
}

bool TZEV_ACfg_EditFrame_RechnerUndFil::eventFilter(QObject* o, QEvent* e) {
    if (o == FGrid->viewport() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        auto* me = static_cast<QMouseEvent*>(e);
        // Outside the items indexAt returns an invalid index, whose column is -1, so such clicks
        // pass through unchanged.
        const QModelIndex i = FGrid->indexAt(me->position().toPoint());
        if (me->button() == Qt::LeftButton && i.column() == spAutomatik) {
            TVRRow* row = FGrid->Model().RowOf(i);
            ACfgFrameSchritt("TZEV_ACfg_EditFrame_RechnerUndFil.AutomatikKlick", [&] { SchalteAutomatik(row); });
            // The press still selects the row; the second click of a double click only toggles.
            return e->type() == QEvent::MouseButtonDblClick;
        }
    } else if (o == FGrid && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        // Space is consumed only when a row was toggled; otherwise the grid receives it as usual.
        return ACfgFrameSchritt("TZEV_ACfg_EditFrame_RechnerUndFil.AutomatikTaste",
                                [&] { return SchalteAutomatik(FGrid->FocusedRow()); });
    }
    return QWidget::eventFilter(o, e);
}
