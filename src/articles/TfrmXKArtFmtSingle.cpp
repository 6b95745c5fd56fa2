/*
 * Edits one article-number format and its segments through two dialogs that share a
 * TXKArtFmtSingle held by reference. The format window shows the header fields and a grid built
 * from FCfg.FFormat.Segmente, where each row's Tag holds the segment index; its segment buttons
 * open the segment editor on a copy of one segment. The editor keeps that copy in FSeg, refills
 * its dependent choice lists from it after each change, and books it through FCfg.BuchenTesten and
 * FCfg.Buchen. After the editor is accepted, the format window rebuilds the grid from FCfg. In
 * both dialogs the mode decides which inputs and buttons are enabled.
 */
#include "TfrmXKArtFmtSingle.h"

#include "TXKArtFmtSingle.h"
#include "host/Exception.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "host/ui/TAutoCompleteDlg.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TQLNCheckComboBox.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_VirtualTreePrinter.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
const QString CLoeschenFrage = QStringLiteral("Möchten Sie wirklich löschen?");

QComboBox* Combo(QWidget* w, const char* name) {
    auto* c = new QComboBox(w);
    c->setObjectName(QLatin1String(name));
    return c;
}

// Selects the item whose data equals wert; when no item matches, findData gives -1 and the first
// item is selected instead.
void Waehle(QComboBox* c, const QVariant& wert) { c->setCurrentIndex(std::max(0, c->findData(wert))); }

bool LoeschenBestaetigt() {
    // Returns true only when the user answers yes to message 994.
    return TQLNInfo::ShowMeldung(mkJaNein, {CLoeschenFrage}, QStringLiteral("STANDARD"), 994) == mrJa;
}
}  // namespace

QLabel* ArtFmtKopf(QWidget* fenster, const QString& text) {
    auto* l = new QLabel(text, fenster);
    TQLNFensterTeile::Ueberschrift(*l);
    return l;
}

QString ArtFmtModusText(TXKEFMode modus) {
    switch (modus) {
    case xkefView: return QStringLiteral("Anzeige");
    case xkefNew: return QStringLiteral("Neuanlage");
    case xkefEdit: return QStringLiteral("Bearbeiten");
    case xkefDelete: return QStringLiteral("Löschen");
    // Any mode other than the four listed gives an empty text.
    default: return {};
    }
}

// ---- segment editor ---------------------------------------------------------

TfrmXKArtFmtEdit::TfrmXKArtFmtEdit(TXKArtFmtSingle& cfg, TXKEFMode modus, const TAFSegmentProps& seg, int index,
                                   QWidget* parent)
    : TQLNForm(parent), FCfg(cfg), FModus(modus), FSeg(seg), FIndex(index),
      FMerkmale(std::make_unique<TZEV_ArtikelMerkmal_Helper>()) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Segment Artikelnummernformat")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ArtFmtKopf(this, QStringLiteral("Segment Artikelnummernformat - %1").arg(ArtFmtModusText(modus))));
    auto* form = new QFormLayout;
    cbTyp = Combo(this, "cbTyp");
    cbLaenge = Combo(this, "cbLaenge");
    cbStartPos = Combo(this, "cbStartPos");
    cbTrenner = Combo(this, "cbTrenner");
    cbTrennerPos = new TQLNCheckComboBox(this);
    cbTrennerPos->setObjectName(QStringLiteral("cbTrennerPos"));
    cbMerkmal = Combo(this, "cbMerkmal");
    form->addRow(QStringLiteral("Typ:"), cbTyp);
    form->addRow(QStringLiteral("Länge:"), cbLaenge);
    form->addRow(QStringLiteral("Startposition:"), cbStartPos);
    form->addRow(QStringLiteral("Trennzeichen:"), cbTrenner);
    form->addRow(QStringLiteral("Trennerpositionen:"), cbTrennerPos);
    form->addRow(QStringLiteral("Merkmal:"), cbMerkmal);
    layout->addLayout(form);
    lblHinweis = new QLabel(
        QStringLiteral("Hinweis: Es empfiehlt sich, dass nur Merkmale mit Wertevorrat als Teil der Artikelnummer "
                       "verwendet werden. In diesem Fall wird die Kurzbezeichnung des Merkmals in der Artikelnummer "
                       "verwendet. Für die Anzeige (z.B. in der Artikeleinzelinfo) kann dann die Langbezeichnung des "
                       "Merkmals verwendet werden."),
        this);
    lblHinweis->setWordWrap(true);
    layout->addWidget(lblHinweis);
    layout->addStretch(1);
    auto* reihe = new QHBoxLayout;
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Buchen (F5)"), "btnBuchen");
    btnLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Löschen (Strg+Entf)"), "btnLoeschen");
    reihe->addStretch(1);
    btnAbbrechen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Abbrechen (Esc)"), "btnAbbrechen");
    layout->addLayout(reihe);
    // Only new and edit mode may book, and only delete mode may delete. The shortcuts below check
    // the same enabled state, so F5 or Ctrl+Del do nothing in the other modes.
    btnBuchen->setEnabled(modus == xkefNew || modus == xkefEdit);
    btnLoeschen->setEnabled(modus == xkefDelete);
    connect(btnBuchen, &QPushButton::clicked, this, &TfrmXKArtFmtEdit::btnBuchenClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmXKArtFmtEdit::btnLoeschenClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] {
        if (btnBuchen->isEnabled()) btnBuchenClick();
    });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this), &QShortcut::activated, this, [this] {
        if (btnLoeschen->isEnabled()) btnLoeschenClick();
    });

    // Each change of a list rebuilds the lists that depend on it.
    connect(cbTyp, &QComboBox::activated, this, [this] {
        // activated fires only on a user's choice, so the refill inside Fuelle does not re-enter
        // these handlers. The type change goes straight into FSeg without Uebernehmen, so a start
        // position, separator positions or characteristic picked since the last refill give way to
        // the values FSeg holds.
        TArtFmtSegment::SetzeTyp(FSeg, cbTyp->currentData().toInt());
        Fuelle();
    });
    connect(cbLaenge, &QComboBox::activated, this, [this] {
        // The other boxes are taken over first so their choices survive the refill; only then is
        // the new length applied through SetzeLaenge.
        Uebernehmen();
        TArtFmtSegment::SetzeLaenge(FSeg, cbLaenge->currentData().toInt());
        Fuelle();
    });
    connect(cbTrenner, &QComboBox::activated, this, [this] {
        Uebernehmen();
        // Without a separator type, no separator positions are kept.
        if (FSeg.TrennerTyp == 0) FSeg.TrennerPos.clear();
        Fuelle();
    });
    resize(480, 340);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmXKArtFmtEdit"));
    // Fuelle fills every box from FSeg, so the dialog opens showing the segment it was given.
    Fuelle();
}

TfrmXKArtFmtEdit::~TfrmXKArtFmtEdit() = default;

void TfrmXKArtFmtEdit::Fuelle() {
    FFuellt = true;
    // The rule for the segment's type decides further down whether length and start position can
    // be chosen.
    const TAFSTypRegel& r = ArtFmtTypRegel(FSeg.Typ);
    cbTyp->clear();
    // The lists build on each other in order: lengths depend on the type, start positions on type
    // and length, separator types on the type, and separator positions on length and separator
    // type. Each box is cleared and refilled, and Waehle falls back to the first item when FSeg's
    // value is not offered.
    for (int t = 1; t <= AFS_Max; ++t) cbTyp->addItem(TArtFmtMani::AFSType_2_Text(t), t);
    Waehle(cbTyp, FSeg.Typ);
    cbLaenge->clear();
    for (int l : TArtFmtSegment::Laengen(FSeg.Typ)) cbLaenge->addItem(QString::number(l), l);
    Waehle(cbLaenge, FSeg.Laenge);
    cbStartPos->clear();
    for (int p : TArtFmtSegment::Startpositionen(FSeg.Typ, FSeg.Laenge)) cbStartPos->addItem(QString::number(p), p);
    Waehle(cbStartPos, FSeg.StartPos);
    cbTrenner->clear();
    for (int t : TArtFmtSegment::TrennerTypen(FSeg.Typ)) cbTrenner->addItem(TArtFmtMani::AFSTrennerType_2_Text(t), t);
    Waehle(cbTrenner, FSeg.TrennerTyp);
    cbTrennerPos->Clear();
    for (int p : TArtFmtSegment::TrennerPositionen(FSeg.Laenge, FSeg.TrennerTyp))
        cbTrennerPos->AddItem(QString::number(p), p);
    cbTrennerPos->SetCheckedNummern(FSeg.TrennerPositionen());
    cbMerkmal->clear();
    // The first entry carries no data and stands for "no characteristic".
    cbMerkmal->addItem(QString(), QVariant());
    QList<TZEV_Merkmal> merkmale = FMerkmale->MerkmaleMitWV_Get().values();
    // The characteristics are sorted by name, ignoring case. Only those whose data type has a
    // value set are offered, and each item stores its three ID parts as a QList<int> in the item
    // data.
    std::sort(merkmale.begin(), merkmale.end(),
              [](const TZEV_Merkmal& a, const TZEV_Merkmal& b) { return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0; });
    for (const TZEV_Merkmal& m : merkmale)
        if (TZEV_MerkmalMani::DatenartMitWertevorrat(m.Datenart))
            cbMerkmal->addItem(m.Name, QVariant::fromValue(QList<int>{m.Id.A, m.Id.B, m.Id.C}));
    cbMerkmal->setCurrentIndex(0);
    // The loop starts after the empty entry; if FSeg.MerkmalId matches no entry, the empty one
    // stays selected.
    for (int i = 1; i < cbMerkmal->count(); ++i) {
        const QList<int> id = cbMerkmal->itemData(i).value<QList<int>>();
        if (TIntTrio{id[0], id[1], id[2]} == FSeg.MerkmalId) cbMerkmal->setCurrentIndex(i);
    }
    // Outside new and edit mode nothing can be changed. Within them, the length is open only when
    // the type allows more than one length, and the start position only when the rule allows it. A
    // separator can be set for a separator segment or a segment longer than 1, separator positions
    // only for a non-separator segment with a separator type, and a characteristic only for a
    // characteristic segment.
    const bool typ = FModus == xkefNew || FModus == xkefEdit;
    cbTyp->setEnabled(typ);
    cbLaenge->setEnabled(typ && r.MinLaenge != r.MaxLaenge);
    cbStartPos->setEnabled(typ && r.StartPosWaehlbar);
    cbTrenner->setEnabled(typ && (FSeg.Typ == AFS_Trenner || FSeg.Laenge > 1));
    cbTrennerPos->setEnabled(typ && FSeg.Typ != AFS_Trenner && FSeg.TrennerTyp != 0);
    cbMerkmal->setEnabled(typ && FSeg.Typ == AFS_Merkmal);
    lblHinweis->setEnabled(cbMerkmal->isEnabled());
    FFuellt = false;
}

void TfrmXKArtFmtEdit::Uebernehmen() {
    FSeg.Typ = cbTyp->currentData().toInt();
    FSeg.Laenge = cbLaenge->currentData().toInt();
    // An empty start-position box gives 0, which is raised to 1.
    FSeg.StartPos = std::max(1, cbStartPos->currentData().toInt());
    FSeg.TrennerTyp = cbTrenner->currentData().toInt();
    // The separator positions are kept as the checked text only for a non-separator segment with a
    // separator type; in every other case they are cleared.
    FSeg.TrennerPos = FSeg.TrennerTyp != 0 && FSeg.Typ != AFS_Trenner ? cbTrennerPos->CheckedText() : QString();
    const QList<int> id = cbMerkmal->currentData().value<QList<int>>();
    // The empty entry's data converts to an empty list, so MerkmalId is reset to the default trio.
    // The same reset happens for every type other than a characteristic segment.
    FSeg.MerkmalId = id.size() == 3 && FSeg.Typ == AFS_Merkmal ? TIntTrio{id[0], id[1], id[2]} : TIntTrio{};
}

void TfrmXKArtFmtEdit::btnBuchenClick() {
    bool fertig = false;
    Aktion(QStringLiteral("TfrmXKArtFmtEdit.btnBuchenClick"), [&] {
        Uebernehmen();
        // A new segment is inserted; edit mode books an update at FIndex.
        const AWRDONKz code = FModus == xkefNew ? wrdonInsert : wrdonUpdate;
        // Buchen runs only when BuchenTesten passes, and the dialog closes only when both return
        // true, after the guarded block.
        fertig = FCfg.BuchenTesten(code, FSeg, FIndex) && FCfg.Buchen(code, FSeg, FIndex);
    });
    if (fertig) accept();
}

void TfrmXKArtFmtEdit::btnLoeschenClick() {
    bool fertig = false;
    Aktion(QStringLiteral("TfrmXKArtFmtEdit.btnLoeschenClick"), [&] {
        // Refuses to run outside delete mode, even when called directly.
        if (FModus != xkefDelete) throw Exception(QStringLiteral("Mode is not xkefDelete!"));
        // Each step runs only if the one before it succeeded: first the confirmation, then the
        // test, then the delete.
        fertig = LoeschenBestaetigt() && FCfg.BuchenTesten(wrdonDelete, FSeg, FIndex) &&
                 FCfg.Buchen(wrdonDelete, FSeg, FIndex);
    });
    if (fertig) accept();
}

// ---- single format ----------------------------------------------------------

TfrmXKArtFmtSingle::TfrmXKArtFmtSingle(TXKArtFmtSingle& cfg, QWidget* parent)
    : TQLNForm(parent), FCfg(cfg), FMerkmale(std::make_unique<TZEV_ArtikelMerkmal_Helper>()) {
    // The mode comes from the configuration, so it also governs the segment buttons below.
    const TXKEFMode modus = cfg.FModus;
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Artikelnummernformat")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ArtFmtKopf(this, QStringLiteral("Artikelnummernformat - %1").arg(ArtFmtModusText(modus))));
    auto* form = new QFormLayout;
    edtKennung = new QLineEdit(cfg.FFormat.Kennung, this);
    edtKennung->setObjectName(QStringLiteral("edtKennung"));
    edtKennung->setMaxLength(TArtFmtMani::CKennungLaenge);
    edtBeschreibung = new QLineEdit(cfg.FFormat.Beschreibung, this);
    edtBeschreibung->setObjectName(QStringLiteral("edtBeschreibung"));
    edtBeschreibung->setMaxLength(TArtFmtMani::CBeschreibungLaenge);
    cbAktiv = Combo(this, "cbAktiv");
    for (int a = CAktivKzInaktiv; a <= CAktivKzStandard; ++a) cbAktiv->addItem(TArtFmtMani::C_AktivKz_2_String(a), a);
    Waehle(cbAktiv, cfg.FFormat.AktivKz);
    form->addRow(QStringLiteral("Kennung:"), edtKennung);
    form->addRow(QStringLiteral("Beschreibung:"), edtBeschreibung);
    form->addRow(QStringLiteral("Format aktiv?"), cbAktiv);
    layout->addLayout(form);
    chkOhneNummer = new QCheckBox(
        QStringLiteral("Artikelanlage ohne Artikelnummer erlaubt (entspricht einem Format ohne Segmente)"), this);
    chkOhneNummer->setObjectName(QStringLiteral("chkOhneNummer"));
    // An existing format with no segments opens with the box checked; a new format always starts
    // unchecked.
    chkOhneNummer->setChecked(modus != xkefNew && cfg.FFormat.Segmente.isEmpty());
    layout->addWidget(chkOhneNummer);
    vriSegmente = new TVTQLNVRList(this);
    vriSegmente->setObjectName(QStringLiteral("vriSegmente"));
    vriSegmente->AddColumn(QStringLiteral("Nr."), 40);
    vriSegmente->AddColumn(QStringLiteral("Typ"), 170);
    vriSegmente->AddColumn(QStringLiteral("Länge"), 60);
    vriSegmente->AddColumn(QStringLiteral("Beschreibung/Hinweise"), 300);
    layout->addWidget(vriSegmente, 1);
    auto* segReihe = new QHBoxLayout;
    segReihe->addWidget(new QLabel(QStringLiteral("Segmente:"), this));
    btnSegNeu = TListenKnoepfe::Knopf(this, segReihe, QStringLiteral("Neu"), "btnSegNeu");
    btnSegAendern = TListenKnoepfe::Knopf(this, segReihe, QStringLiteral("Ändern"), "btnSegAendern");
    btnSegAnsicht = TListenKnoepfe::Knopf(this, segReihe, QStringLiteral("Ansicht"), "btnSegAnsicht");
    btnSegLoeschen = TListenKnoepfe::Knopf(this, segReihe, QStringLiteral("Löschen"), "btnSegLoeschen");
    btnHoch = TListenKnoepfe::Knopf(this, segReihe, QStringLiteral("nach oben"), "btnHoch");
    btnRunter = TListenKnoepfe::Knopf(this, segReihe, QStringLiteral("nach unten"), "btnRunter");
    segReihe->addStretch(1);
    layout->addLayout(segReihe);
    auto* reihe = new QHBoxLayout;
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Buchen (F5)"), "btnBuchen");
    btnFmtLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Löschen"), "btnFmtLoeschen");
    btnDrucken = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Drucken"), "btnDrucken");
    btnSuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Suchen (F3)"), "btnSuchen");
    reihe->addStretch(1);
    btnAbbrechen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Abbrechen (Esc)"), "btnAbbrechen");
    layout->addLayout(reihe);

    // Kennung and the no-number choice are fixed once the format exists. Description, activity and
    // booking are open in new and edit mode, and deleting the format only in delete mode.
    const bool neu = modus == xkefNew;
    edtKennung->setEnabled(neu);
    chkOhneNummer->setEnabled(neu);
    edtBeschreibung->setEnabled(neu || modus == xkefEdit);
    cbAktiv->setEnabled(neu || modus == xkefEdit);
    btnBuchen->setEnabled(neu || modus == xkefEdit);
    btnFmtLoeschen->setEnabled(modus == xkefDelete);

    connect(btnBuchen, &QPushButton::clicked, this, &TfrmXKArtFmtSingle::btnBuchenClick);
    connect(btnFmtLoeschen, &QPushButton::clicked, this, &TfrmXKArtFmtSingle::btnFmtLoeschenClick);
    connect(btnSegNeu, &QPushButton::clicked, this, [this] { SegmentDialog(xkefNew); });
    connect(btnSegAendern, &QPushButton::clicked, this, [this] { SegmentDialog(xkefEdit); });
    connect(btnSegAnsicht, &QPushButton::clicked, this, [this] { SegmentDialog(xkefView); });
    connect(btnSegLoeschen, &QPushButton::clicked, this, [this] { SegmentDialog(xkefDelete); });
    connect(btnHoch, &QPushButton::clicked, this, &TfrmXKArtFmtSingle::btnHochClick);
    connect(btnRunter, &QPushButton::clicked, this, &TfrmXKArtFmtSingle::btnRunterClick);
    connect(chkOhneNummer, &QCheckBox::clicked, this, &TfrmXKArtFmtSingle::chkOhneNummerClick);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmXKArtFmtSingle::btnDruckenClick);
    connect(btnSuchen, &QPushButton::clicked, this, [this] { btnSuchenClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(vriSegmente, &TVTQLNVRList::RowSelected, this, &TfrmXKArtFmtSingle::KnoepfeSetzen);
    // Activating a row opens the editor for changing when that is allowed, otherwise for viewing;
    // SegmentDialog then checks the matching button again.
    connect(vriSegmente, &TVTQLNVRList::RowActivated, this,
            [this] { SegmentDialog(btnSegAendern->isEnabled() ? xkefEdit : xkefView); });
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] {
        if (btnBuchen->isEnabled()) btnBuchenClick();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this, [this] { btnSuchenClick(); });
    resize(720, 520);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmXKArtFmtSingle"));
    Liste();
}

TfrmXKArtFmtSingle::~TfrmXKArtFmtSingle() = default;

int TfrmXKArtFmtSingle::Auswahl() const {
    const TVRRow* row = vriSegmente->FocusedRow();
    // The row's Tag holds the segment's index, set in Liste; the result is -1 when no row has
    // focus.
    return row ? int(row->Tag) : -1;
}

void TfrmXKArtFmtSingle::Liste(int auswahl) {
    vriSegmente->BeginUpdate();
    // The grid is rebuilt from FCfg each time and no row survives, so the wanted selection is
    // passed in as an index.
    vriSegmente->Rows().Clear();
    const QList<TAFSegmentProps>& segs = FCfg.FFormat.Segmente;
    for (int i = 0; i < segs.size(); ++i)
        vriSegmente->Rows()
            .AddRow({i, TArtFmtMani::AFSType_2_Text(segs[i].Typ), segs[i].Laenge, TArtFmtMani::Beschreibe(segs[i], *FMerkmale)})
            .Tag = i;
    vriSegmente->EndUpdate();
    // An index outside the new row range selects nothing, as happens after the only segment is
    // deleted.
    if (auswahl >= 0 && auswahl < vriSegmente->Rows().Count()) vriSegmente->SelectRow(&vriSegmente->Rows().Row(auswahl));
    KnoepfeSetzen();
}

void TfrmXKArtFmtSingle::KnoepfeSetzen() {
    const bool segmente = !chkOhneNummer->isChecked();
    // Segments can be added, changed, removed or moved only for a new format that allows segments;
    // in edit mode they can only be viewed.
    const bool bearbeiten = FCfg.FModus == xkefNew && segmente;
    const bool zeile = Auswahl() >= 0;
    btnSegNeu->setEnabled(bearbeiten);
    btnSegAendern->setEnabled(bearbeiten && zeile);
    btnSegLoeschen->setEnabled(bearbeiten && zeile);
    btnHoch->setEnabled(bearbeiten && Auswahl() > 0);
    // Down needs a selected row above the last one: with 3 segments and row 2 selected it is
    // disabled, and up is disabled on row 0.
    btnRunter->setEnabled(bearbeiten && zeile && Auswahl() < FCfg.FFormat.Segmente.size() - 1);
    btnSegAnsicht->setEnabled(segmente && zeile);
    // The grid itself is disabled while the format is set to have no number.
    vriSegmente->setEnabled(segmente);
}

void TfrmXKArtFmtSingle::SegmentDialog(TXKEFMode modus) {
    // A new segment gets index -1 and a fresh segment from TArtFmtSegment::Neu; every other mode
    // needs a selected row.
    const int index = modus == xkefNew ? -1 : Auswahl();
    if (modus != xkefNew && index < 0) return;
    // Checks the button that belongs to the mode, so row activation cannot get past the mode
    // rules. Delete falls under the change button, which has the same condition as the delete
    // button.
    if (modus == xkefNew ? !btnSegNeu->isEnabled() : modus == xkefView ? !btnSegAnsicht->isEnabled()
                                                                       : !btnSegAendern->isEnabled())
        return;
    bool gebucht = false;
    Aktion(QStringLiteral("TfrmXKArtFmtSingle.SegmentDialog"), [&] {
        // The editor works on a copy; FCfg's segment list changes only through the editor's
        // booking.
        const TAFSegmentProps seg = index >= 0 ? FCfg.FFormat.Segmente[index] : TArtFmtSegment::Neu();
        TfrmXKArtFmtEdit dlg(FCfg, modus, seg, index, this);
        gebucht = dlg.ShowModal() == QDialog::Accepted;
    });
    if (!gebucht) return;
    const int n = int(FCfg.FFormat.Segmente.size());
    // A new segment is selected as the last row. Otherwise the same index is kept, capped to the
    // new count: deleting index 3 of 4 leaves 3 segments and selects index 2, while deleting the
    // only segment gives -1 and no selection.
    Liste(modus == xkefNew ? n - 1 : std::min(index, n - 1));
}

void TfrmXKArtFmtSingle::Verschieben(int delta) {
    const int index = Auswahl();
    // The selection follows the moved segment, but only when FCfg reports that the move took
    // place.
    if (FCfg.Verschieben(index, delta)) Liste(index + delta);
}

void TfrmXKArtFmtSingle::chkOhneNummerClick() {
    // Checking the box discards all of FCfg's segments at once; unchecking it does not bring them
    // back.
    if (chkOhneNummer->isChecked()) FCfg.FFormat.Segmente.clear();
    Liste();
}

void TfrmXKArtFmtSingle::btnBuchenClick() {
    bool fertig = false;
    Aktion(QStringLiteral("TfrmXKArtFmtSingle.btnBuchenClick"), [&] {
        // The header fields reach FCfg only here, trimmed, right before FormatBuchen.
        FCfg.FFormat.Kennung = edtKennung->text().trimmed();
        FCfg.FFormat.Beschreibung = edtBeschreibung->text().trimmed();
        FCfg.FFormat.AktivKz = cbAktiv->currentData().toInt();
        fertig = FCfg.FormatBuchen();
    });
    if (fertig) accept();
}

void TfrmXKArtFmtSingle::btnFmtLoeschenClick() {
    bool fertig = false;
    Aktion(QStringLiteral("TfrmXKArtFmtSingle.btnFmtLoeschenClick"),
           [&] { fertig = LoeschenBestaetigt() && FCfg.FormatBuchen(); });
    if (fertig) accept();
}

void TfrmXKArtFmtSingle::btnDruckenClick() {
    Aktion(QStringLiteral("TfrmXKArtFmtSingle.btnDruckenClick"), [this] {
        // Prints the segment grid as it currently stands, titled with the format's Kennung.
        TZEV_VirtualTreePrinter drucker(*vriSegmente);
        drucker.SetTitel(QStringLiteral("Artikelnummernformat %1").arg(FCfg.FFormat.Kennung));
        drucker.Drucken(this);
    });
}

void TfrmXKArtFmtSingle::btnSuchenClick(const QString& start) {
    Aktion(QStringLiteral("TfrmXKArtFmtSingle.btnSuchenClick"), [&] {
        TACSourceVTCustom quelle(*vriSegmente, 1, true, false);
        TAutoCompleteDlg dlg(quelle, start, 128, -1, -1, 350, 350, 0, this);
        // Each selected entry carries a pointer to a grid row; the first one is selected.
        dlg.ACDlg_CompleteSelected = [this](const QList<void*>& daten) {
            if (!daten.isEmpty()) vriSegmente->SelectRow(static_cast<TVRRow*>(daten.first()));
        };
        dlg.ShowModal();
    });
    // The buttons are set again because the search may have moved the selection.
    KnoepfeSetzen();
}
