/*
 * Lists each employee's purchasing areas (employee, goods group, branch, supplier) in a grid and
 * posts all edits in one call. The constructor builds the grid's thirteen visible and hidden
 * columns. Liste loads the master data into FStamm, builds the cell editors from it and fills the
 * rows from TMiebBuchung::Lesen. ZelleErlaubt and ZelleGeaendert keep the hidden id columns and
 * the action column (CWrdon) in step with what the user picks, and "Löschen" only marks a row.
 * "Buchen" turns every row into a TZEV_MIEBSatz through Satz, hands them all to
 * TMiebBuchung::Buchen, and relists when it reports more than zero.
 */
#include "TfrmXKMieb.h"

#include "host/TIntPair2String.h"
#include "host/TQLNInfo.h"
#include "host/records/TZEV_DBFile.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// A null pair becomes an empty string, not its text form, so an empty id or "vorher" cell means
// "none"; ZelleErlaubt and ZelleGeaendert test exactly that emptiness.
QString PaarText(const TIntPair& p) { return p.IsNull() ? QString() : TIntPair2String(p); }
}  // namespace

TfrmXKMieb::TfrmXKMieb(const QString& id, QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Einkaufsbereiche der Mitarbeiter")));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Einkaufsbereiche der Mitarbeiter"), this);
    TQLNFensterTeile::Ueberschrift(*header);
    layout->addWidget(header);
    vriMieb = new TVTQLNVRList(this);
    vriMieb->setObjectName(QStringLiteral("vriMieb"));
    // The order must match the Spalte enum, because AddColumn appends and the enum values are used
    // as column indexes. Width 0 and invisible marks the id, action and "vorher" columns, which
    // only carry data for Satz.
    const struct {
        const char* Header;
        int Breite;
        bool Sichtbar;
    } spalten[CSpalten] = {{"", 24, true},           {"Mitarbeiter", 200, true}, {"MA-ID", 0, false},
                           {"Warengruppe", 100, true}, {"Filialnummer", 0, false}, {"Filiale", 170, true},
                           {"Lieferant", 200, true},   {"Lief-ID", 0, false},     {"Aktion", 0, false},
                           {"MA vorher", 0, false},    {"Filiale vorher", 0, false}, {"WG vorher", 0, false},
                           {"Lief vorher", 0, false}};
    for (const auto& s : spalten) vriMieb->AddColumn(QString::fromUtf8(s.Header), s.Breite, s.Sichtbar);
    // The empty line at the end is where new areas are entered; the click handler below and
    // btnLoeschenClick both check for it.
    vriMieb->SetLeerzeile(true);
    layout->addWidget(vriMieb, 1);
    lblHinweis = new QLabel(QStringLiteral("Ändern Sie den Mitarbeiter einer gespeicherten Zeile, legt „Buchen“ einen "
                                           "Einkaufsbereich für den neuen Mitarbeiter an; der des bisherigen Mitarbeiters "
                                           "bleibt bestehen. Zum Entfernen markieren Sie die Zeile mit „Löschen“."),
                            this);
    lblHinweis->setWordWrap(true);
    layout->addWidget(lblHinweis);
    auto* reihe = new QHBoxLayout;
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Buchen (F5)"), "btnBuchen");
    btnLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Löschen"), "btnLoeschen");
    reihe->addStretch(1);
    btnBeenden = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Beenden (Esc)"), "btnBeenden");
    layout->addLayout(reihe);

    // The old value is dropped; only the row, column and new value decide.
    vriMieb->ZelleAendernErlaubt = [this](const TVRRow& row, int spalte, const QVariant&, const QVariant& neu) {
        return ZelleErlaubt(row, spalte, neu);
    };
    // Every cell of a new line, hidden ones included, starts as an empty string, so the action and
    // "vorher" cells read as empty and the row counts as not listed in ZelleGeaendert.
    vriMieb->NeueZeileVorbelegen = [](TVRRow& row) {
        for (QVariant& c : row.Cells) c = QString();
    };
    connect(vriMieb, &TVTQLNVRList::CellEdited, this, &TfrmXKMieb::ZelleGeaendert);
    // the add glyph of the new line starts the employee's entry
    connect(vriMieb, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // Only a click on the picture column of the empty line counts. It opens the employee cell,
        // because ZelleErlaubt refuses the other cells of a row until it has an employee id.
        TVRRow* leer = vriMieb->Leerzeile();
        if (i.column() != CBild || !leer || vriMieb->Model().RowOf(i) != leer) return;
        const QModelIndex ma = vriMieb->IndexOfRow(leer, CMitarbeiter);
        vriMieb->setCurrentIndex(ma);
        vriMieb->edit(ma);
    });
    connect(btnBuchen, &QPushButton::clicked, this, &TfrmXKMieb::btnBuchenClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmXKMieb::btnLoeschenClick);
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    // F5 posts from anywhere in the window, like the button.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, &TfrmXKMieb::btnBuchenClick);
    resize(860, 480);
    SetQLNFormPosStoreMode(2);
    // The stored form name gets the configurator id appended, so each id keeps its own name.
    QLNFormInit(QStringLiteral("frmXKMieb") + id);
    Liste();
}

// Needs FStamm already loaded, since every value list comes from it; Liste calls it right after
// FStamm.Laden.
void TfrmXKMieb::Editoren() {
    TVRSpaltenEditor ma;
    ma.Art = TVRZellArt::AutoComplete;
    ma.MaxLaenge = 30;
    ma.Werte = FStamm.Auswahl(FStamm.Mitarbeiter);
    ma.Pflicht = true;  // a row without employee would not be posted
    vriMieb->SetSpaltenEditor(CMitarbeiter, ma);
    TVRSpaltenEditor wg;
    wg.Art = TVRZellArt::Text;
    // Goods groups take digits only, at most FStamm.WgLaenge characters, or 12 when that is not
    // positive.
    wg.MaxLaenge = FStamm.WgLaenge > 0 ? FStamm.WgLaenge : 12;
    wg.Erlaubt = QStringLiteral("0123456789");
    vriMieb->SetSpaltenEditor(CWarengruppe, wg);
    TVRSpaltenEditor fil;
    fil.Art = TVRZellArt::Auswahl;
    // ZelleGeaendert reads the branch number as the text before the first space of the chosen
    // entry, so these entries come from FilialText.
    for (auto it = FStamm.Filialen.cbegin(); it != FStamm.Filialen.cend(); ++it) fil.Werte << FStamm.FilialText(it.key());
    vriMieb->SetSpaltenEditor(CFiliale, fil);
    // The supplier editor copies the employee editor (auto-complete, 30 characters) and swaps in
    // the supplier list.
    TVRSpaltenEditor lief = ma;
    lief.Werte = FStamm.Auswahl(FStamm.Lieferanten);
    lief.Pflicht = false;  // no supplier: every supplier
    vriMieb->SetSpaltenEditor(CLieferant, lief);
}

// Reloading the master data and rebuilding the editors on every listing keeps the choices in line
// with the rows just read.
void TfrmXKMieb::Liste() {
    Aktion(QStringLiteral("TfrmXKMieb.Liste"), [this] {
        FStamm.Laden();
        Editoren();
        vriMieb->BeginUpdate();
        vriMieb->Rows().Clear();
        // Each listed row gets an empty action and its record's "vorher" values. Names come
        // through value(), so an id FStamm does not know shows an empty name, a case
        // ZelleGeaendert treats specially.
        for (const TZEV_MIEBSatz& s : TMiebBuchung::Lesen())
            vriMieb->Rows().AddRow({QString(), FStamm.Mitarbeiter.value(s.MA), PaarText(s.MA), s.WG, s.Fil,
                                    FStamm.FilialText(s.Fil), FStamm.Lieferanten.value(s.Lief), PaarText(s.Lief),
                                    QString(), PaarText(s.MA_vEd), s.Fil_vED, s.WG_vED, PaarText(s.Lief_vED)});
        vriMieb->EndUpdate();
    });
}

// Only the hidden id, number and action columns are read, never the shown names. An empty branch
// number cell gives 0 through toInt.
TZEV_MIEBSatz TfrmXKMieb::Satz(const TVRRow& row) const {
    TZEV_MIEBSatz s;
    s.MA = String2TIntPair(row.Text(CMaId));
    s.WG = row.Text(CWarengruppe);
    s.Fil = row.Text(CFilNr).toInt();
    s.Lief = String2TIntPair(row.Text(CLiefId));
    s.Wrdon = row.Text(CWrdon);
    s.MA_vEd = String2TIntPair(row.Text(CMaVorher));
    s.Fil_vED = row.Text(CFilVorher).toInt();
    s.WG_vED = row.Text(CWgVorher);
    s.Lief_vED = String2TIntPair(row.Text(CLiefVorher));
    return s;
}

// A row marked for deletion is locked entirely. Otherwise the employee cell is always editable,
// and the other cells only once the row has an employee id. For example, on the empty line the
// goods-group cell is refused until an employee is picked.
bool TfrmXKMieb::ZelleErlaubt(const TVRRow& row, int spalte, const QVariant&) {
    if (row.Text(CWrdon) == wrdonDelete) return false;  // marked for deletion: "Buchen" removes it as it was
    if (spalte == CMitarbeiter) return true;
    return !row.Text(CMaId).isEmpty();
}

void TfrmXKMieb::ZelleGeaendert(TVRRow* row, int spalte, const QVariant&, const QVariant& neu) {
    if (!row) return;
    // A row counts as listed when it has a "vorher" employee or goods group; only rows from Liste
    // have those.
    const bool gelistet = !row->Text(CMaVorher).isEmpty() || !row->Text(CWgVorher).isEmpty();
    const QString text = neu.toString();
    TIntPair id;
    switch (spalte) {
        case CMitarbeiter:
            FStamm.IdVon(FStamm.Mitarbeiter, text, id);
            row->Cells[CMaId] = PaarText(id);
            // a listed row without an employee name gets its employee; any other change of the employee adds an area
            row->Cells[CWrdon] = gelistet && FStamm.Mitarbeiter.value(String2TIntPair(row->Text(CMaVorher))).isEmpty()
                                     ? wrdonUpdate
                                     : wrdonInsert;
            break;
        case CLieferant:
            FStamm.IdVon(FStamm.Lieferanten, text, id);
            row->Cells[CLiefId] = PaarText(id);
            break;
        case CFiliale:
            // The number is the first word of the chosen text, so an entry beginning "12 " gives
            // 12.
            row->Cells[CFilNr] = text.section(QLatin1Char(' '), 0, 0).toInt();
            break;
        default: break;
    }
    // Other columns of a listed row set an update only while the action is empty, so an insert
    // mark set earlier stays an insert.
    if (spalte != CMitarbeiter && gelistet && row->Text(CWrdon).isEmpty()) row->Cells[CWrdon] = wrdonUpdate;
    vriMieb->RefreshRow(row);
}

// Only marks and colours the focused row; nothing is removed until "Buchen". The empty line cannot
// be marked.
void TfrmXKMieb::btnLoeschenClick() {
    Aktion(QStringLiteral("TfrmXKMieb.btnLoeschenClick"), [this] {
        TVRRow* row = vriMieb->FocusedRow();
        if (!row || vriMieb->IstLeerzeile(row)) return;
        row->Cells[CWrdon] = wrdonDelete;
        row->Farbe = CLoeschFarbe;
        vriMieb->RefreshRow(row);
    });
}

// Every row goes to the posting, unchanged ones with an empty action included. gebucht stays false
// unless Buchen returns more than zero, and only then is the grid reloaded, which also drops the
// marks.
void TfrmXKMieb::btnBuchenClick() {
    bool gebucht = false;
    Aktion(QStringLiteral("TfrmXKMieb.Buchen"), [&] {
        QList<TZEV_MIEBSatz> zeilen;
        for (int i = 0; i < vriMieb->Rows().Count(); ++i) zeilen << Satz(vriMieb->Rows().Row(i));
        gebucht = TMiebBuchung::Buchen(zeilen) > 0;
    });
    if (gebucht) Liste();
}

// An exception while building or running the window is registered and turned into false.
bool TXKMiebConfigurator::Execute(const QString& id) {
    try {
        TfrmXKMieb frm(id);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMiebConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKMieb() {
    // The static counter lets repeated calls register the configurator only once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKMiebConfigurator>(), QStringLiteral("MIEB"),
                           QStringLiteral("Mitarbeiter Einkaufsbereiche"),
                           QStringLiteral("Einkaufsbereiche für Mitarbeiter nach Warengruppen/Filialen/Lieferanten."),
                           QStringLiteral("Einkauf, Einkaufsbereich, Mitarbeiter, Warengruppe, Filiale"));
}
