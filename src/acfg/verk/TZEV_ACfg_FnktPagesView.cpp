/*
 * Shows the function pages of a till configuration: a searchable list of offered functions on the
 * left and a scroll area of button pages on the right, with all page state kept in FLogik. Each
 * user action (arrow buttons, delete, page count, drags from a row or a page button, drops onto
 * buttons, the list or the delete target) calls FLogik first and then redraws every button from it
 * through KnoepfeAktualisieren. Konfig_2_Frame has to run before any page exists: it loads the
 * sources once, rebuilds the list when the context changes and recreates the page widgets. The
 * dragged content is read from FLogik, not from the drag's data, and drops are accepted only from
 * this frame with CMimeTyp.
 */
#include "TZEV_ACfg_FnktPagesView.h"

#include "host/ui/TAutoCompleteDlg.h"
#include "host/ui/TQLNGlyphen.h"

#include <QApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
using TPos = TZEV_FnktPagesLogik::TPos;
using TRichtung = TZEV_FnktPagesLogik::TRichtung;
constexpr int CSpalteFunktion = 0;
// Viewport height in pixels from which the page buttons use 12-point instead of 8-point text.
constexpr int CHoeheGrosseSchrift = 520;

// Letters and digits typed on the list start the search (as in the configuration tree).
bool IstSuchZeichen(const QKeyEvent& e) {
    // Key combinations with Ctrl, Alt or Meta stay with the list. Only a single ASCII letter or
    // digit counts, so umlauts and other characters start no search.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = e.text();
    if (t.size() != 1) return false;
    const char16_t c = t[0].unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}
}  // namespace

// ---- page and list ------------------------------------------------------------

TZEV_MultBtns_DnD::TZEV_MultBtns_DnD(int seite, QWidget* parent)
    : TZEV_MultBtns_Std(QStringLiteral("Seite %1").arg(seite + 1), parent), FSeite(seite) {
    setFlat(true);  // no bevel
}

// Each button stores its page and index in FPos, which is how every later action addresses FLogik.
// Object names count from 1, e.g. btnSeite1Knopf1.
TZEV_DnD_ResBitBtn* TZEV_MultBtns_DnD::ErzeugeKnopf(int index) {
    auto* b = new TZEV_DnD_FkntBtn(this);
    b->FPos = {FSeite, index};
    b->setObjectName(QStringLiteral("btnSeite%1Knopf%2").arg(FSeite + 1).arg(index + 1));
    return b;
}

TZEV_FnktListe::TZEV_FnktListe(QWidget* parent) : TVTQLNVRList(parent) {
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

void TZEV_FnktListe::mousePressEvent(QMouseEvent* e) {
    // Only a left press on a row arms a drag; any other press clears FGedrueckt.
    FGedrueckt = e->button() == Qt::LeftButton ? RowAt(e->position().toPoint()) : nullptr;
    FDruckPos = e->position().toPoint();
    TVTQLNVRList::mousePressEvent(e);
}

void TZEV_FnktListe::mouseMoveEvent(QMouseEvent* e) {
    // The drag starts once the pointer has moved startDragDistance from the press. FGedrueckt is
    // cleared first so that one press starts at most one drag, and the event does not reach the
    // base list.
    if (FGedrueckt && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - FDruckPos).manhattanLength() >= QApplication::startDragDistance()) {
        TVRRow* r = FGedrueckt;
        FGedrueckt = nullptr;
        if (ZeileZiehen) ZeileZiehen(*r);
        return;
    }
    TVTQLNVRList::mouseMoveEvent(e);
}

// Enter, move and drop are all accepted only as AblageErlaubt decides, and an accepted drop then
// calls Abgelegt.
void TZEV_FnktListe::dragEnterEvent(QDragEnterEvent* e) { TZEV_DnD::Annehmen(e, AblageErlaubt, Qt::MoveAction); }

void TZEV_FnktListe::dragMoveEvent(QDragMoveEvent* e) { TZEV_DnD::Annehmen(e, AblageErlaubt, Qt::MoveAction); }

void TZEV_FnktListe::dropEvent(QDropEvent* e) {
    if (TZEV_DnD::Annehmen(e, AblageErlaubt, Qt::MoveAction) && Abgelegt) Abgelegt();
}

// ---- the frame -----------------------------------------------------------------

TZEV_ACfg_FnktPagesView::TZEV_ACfg_FnktPagesView(QWidget* owner) : QWidget(owner) {
    auto* haupt = new QVBoxLayout(this);
    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setChildrenCollapsible(false);  // neither side below its minimum
    haupt->addWidget(Splitter);

    auto* links = new QWidget(Splitter);
    auto* ll = new QVBoxLayout(links);
    ll->setContentsMargins(0, 0, 0, 0);
    auto* suche = new QHBoxLayout;
    edtSuche = new QLineEdit(links);
    edtSuche->setObjectName(QStringLiteral("edtSuche"));
    edtSuche->setMaxLength(50);
    edtSuche->setPlaceholderText(QStringLiteral("Funktion suchen"));
    btnSuchen = new QPushButton(QStringLiteral("Funktion suchen"), links);
    btnSuchen->setObjectName(QStringLiteral("btnSuchen"));
    suche->addWidget(edtSuche, 1);
    suche->addWidget(btnSuchen);
    ll->addLayout(suche);
    vtFnkt = new TZEV_FnktListe(links);
    vtFnkt->setObjectName(QStringLiteral("vtFnkt"));
    vtFnkt->setMinimumSize(260, 200);
    ll->addWidget(vtFnkt, 1);

    auto* rechts = new QWidget(Splitter);
    auto* rl = new QVBoxLayout(rechts);
    rl->setContentsMargins(0, 0, 0, 0);
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(new QLabel(QStringLiteral("Anzahl Seiten:"), rechts));
    edtAnzahlSeiten = new QSpinBox(rechts);
    edtAnzahlSeiten->setObjectName(QStringLiteral("edtAnzahlSeiten"));
    // This is only the starting range; Konfig_2_Frame widens it to MaxSeiten.
    edtAnzahlSeiten->setRange(1, TZEV_FnktPagesLogik::CMaxSeiten);
    leiste->addWidget(edtAnzahlSeiten);
    leiste->addSpacing(16);
    const auto pfeil = [&](const char* name, TQLNGlyph g, const QString& hinweis) {
        auto* b = new QPushButton(rechts);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(TQLNGlyphen::Icon(g));
        b->setToolTip(hinweis);
        b->setFocusPolicy(Qt::NoFocus);  // the focused page button stays the one they act on
        leiste->addWidget(b);
        return b;
    };
    btnHoch = pfeil("btnHoch", TQLNGlyph::PfeilHoch, QStringLiteral("Tauscht den Knopf mit dem darüber."));
    btnRunter = pfeil("btnRunter", TQLNGlyph::PfeilRunter, QStringLiteral("Tauscht den Knopf mit dem darunter."));
    btnLinks = pfeil("btnLinks", TQLNGlyph::PfeilLinks, QStringLiteral("Tauscht den Knopf mit dem der vorigen Seite."));
    btnRechts =
        pfeil("btnRechts", TQLNGlyph::PfeilRechts, QStringLiteral("Tauscht den Knopf mit dem der nächsten Seite."));
    leiste->addStretch(1);
    btnLoeschen = new QPushButton(TQLNGlyphen::Icon(TQLNGlyph::Papierkorb), QStringLiteral("Loeschen"), rechts);
    btnLoeschen->setObjectName(QStringLiteral("btnLoeschen"));
    btnLoeschen->setToolTip(QStringLiteral("Löscht den selektierten Funktionsknopf."));
    // The Delete key clicks the button, which empties the focused page button.
    btnLoeschen->setShortcut(QKeySequence(Qt::Key_Delete));
    btnLoeschen->setFocusPolicy(Qt::NoFocus);
    leiste->addWidget(btnLoeschen);
    // While a page button is dragged, the delete button gives way to a drop target of the same look.
    btnLoeschenDnD = new TZEV_DnD_ResBitBtn(rechts);
    btnLoeschenDnD->setObjectName(QStringLiteral("btnLoeschenDnD"));
    btnLoeschenDnD->SetCaption(QStringLiteral("Loeschen"));
    btnLoeschenDnD->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The fixed size is copied from the delete button so that swapping the two does not shift the
    // bar.
    btnLoeschenDnD->setFixedSize(btnLoeschen->sizeHint());
    btnLoeschenDnD->setFocusPolicy(Qt::NoFocus);
    btnLoeschenDnD->FMimeTyp = QString::fromLatin1(CMimeTyp);
    btnLoeschenDnD->FAblageAktion = Qt::MoveAction;
    // Only drags started at a page button are accepted, so a list row cannot be dropped onto the
    // delete target.
    btnLoeschenDnD->AblageErlaubt = [this](const QDropEvent& e) { return AblageVonHier(e, true); };
    btnLoeschenDnD->hide();
    leiste->addWidget(btnLoeschenDnD);
    rl->addLayout(leiste);

    sbPages = new QScrollArea(rechts);
    sbPages->setObjectName(QStringLiteral("sbPages"));
    sbPages->setWidgetResizable(true);
    sbPages->setMinimumSize(300, 300);
    auto* inhalt = new QWidget;
    FPagesLayout = new QHBoxLayout(inhalt);
    FPagesLayout->addStretch(1);
    sbPages->setWidget(inhalt);
    // The filter resizes the button text when the visible page area changes height.
    sbPages->viewport()->installEventFilter(this);
    rl->addWidget(sbPages, 1);
    Splitter->setStretchFactor(0, 2);
    Splitter->setStretchFactor(1, 3);
    Splitter->setSizes({430, 560});
    setMinimumSize(1000, 600);

    // This hidden button is rendered into the picture shown while dragging.
    FDragBildKnopf = new TZEV_DnD_ResBitBtn(this);
    FDragBildKnopf->hide();
    FDragBildKnopf->resize(150, 60);

    // The filter turns letters typed on the list into a search.
    vtFnkt->installEventFilter(this);
    vtFnkt->ZeileZiehen = [this](TVRRow& r) { ZeileZiehen(r); };
    vtFnkt->AblageErlaubt = [this](const QDropEvent& e) { return AblageVonHier(e, true); };
    // Dropping a page button onto the list empties that button, as the delete target does.
    vtFnkt->Abgelegt = [this] {
        FLogik.Entfernen();
        KnoepfeAktualisieren();
    };
    connect(btnLoeschenDnD, &TZEV_DnD_ResBitBtn::Abgelegt, this, [this] {
        FLogik.Entfernen();
        KnoepfeAktualisieren();
    });
    // Konfig_2_Frame and edtAnzahlSeitenChange block this signal while they set the value
    // themselves.
    connect(edtAnzahlSeiten, &QSpinBox::valueChanged, this, &TZEV_ACfg_FnktPagesView::edtAnzahlSeitenChange);
    connect(btnHoch, &QPushButton::clicked, this, [this] { Pfeil(TRichtung::Hoch); });
    connect(btnRunter, &QPushButton::clicked, this, [this] { Pfeil(TRichtung::Runter); });
    connect(btnLinks, &QPushButton::clicked, this, [this] { Pfeil(TRichtung::Links); });
    connect(btnRechts, &QPushButton::clicked, this, [this] { Pfeil(TRichtung::Rechts); });
    connect(btnLoeschen, &QPushButton::clicked, this, &TZEV_ACfg_FnktPagesView::btnLoeschenClick);
    connect(edtSuche, &QLineEdit::textChanged, this, [this](const QString& t) {
        // An emptied field starts no search.
        if (!t.isEmpty()) TextSearch(t);
    });
    connect(btnSuchen, &QPushButton::clicked, this, [this] { TextSearch(edtSuche->text()); });
}

// Columns 2 to 8 are hidden with width 0 and hold the Zellen data that AusZellen reads when a row
// is dragged. The list is sorted by caption, so payment means and functions end up mixed.
void TZEV_ACfg_FnktPagesView::InitVTree() {
    vtFnkt->BeginUpdate();
    vtFnkt->Clear();
    vtFnkt->AddColumn(QStringLiteral("Funktion"), 200);
    vtFnkt->AddColumn(QStringLiteral("Beschreibung"), 400);
    for (int i = 2; i <= 8; ++i) vtFnkt->AddColumn(QString(), 0, false);
    // The fill function is a std::function because it calls itself for the child rows.
    std::function<void(TVRList&, const QList<TZEV_FnktEintrag>&)> fuelle = [&](TVRList& liste,
                                                                                const QList<TZEV_FnktEintrag>& eintraege) {
        for (const TZEV_FnktEintrag& e : eintraege) {
            TVRRow& r = liste.AddRow(TZEV_FnktPagesLogik::Zellen(e));
            if (!e.Kinder.isEmpty()) fuelle(r.ChildList(), e.Kinder);
        }
    };
    fuelle(vtFnkt->Rows(), FLogik.Angebot(FModus));
    vtFnkt->EndUpdate();
    vtFnkt->resizeColumnToContents(0);
    vtFnkt->SortByColumn(CSpalteFunktion, Qt::AscendingOrder);
    FListeAufgebaut = true;
}

void TZEV_ACfg_FnktPagesView::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_FnktPagesView.Konfig_2_Frame", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_FnktView&>(konfig);
        // A type without function pages throws here, before anything in the frame changes.
        const TZEV_FunktionMaskenModus modus = TZEV_FnktPagesLogik::ModusFuerTyp(k.ACfgTyp());
        // The installation's texts are read only for the first object. Later objects reuse them,
        // because a new logic object is created only here.
        if (!FQuellenGeladen) {
            FLogik = TZEV_FnktPagesLogik(TZEV_FnktZM_Quellen::Laden());
            FQuellenGeladen = true;
        }
        // The page widgets are deleted before the list and FLogik change, and SeitenAbgleichen
        // recreates them all.
        for (TZEV_MultBtns_DnD* p : FPages) delete p;
        FPages.clear();
        // The list is rebuilt only on the first call or when the context differs from the last
        // object's.
        if (!FListeAufgebaut || modus != FModus) {
            FModus = modus;
            InitVTree();
        }
        FLogik.Laden(k);
        const QSignalBlocker sperre(edtAnzahlSeiten);
        // The range is widened to MaxSeiten so that a stored count above 9 can be shown.
        edtAnzahlSeiten->setRange(1, FLogik.MaxSeiten());
        edtAnzahlSeiten->setValue(FLogik.AnzahlSeiten());
        SeitenAbgleichen();
    });
}

bool TZEV_ACfg_FnktPagesView::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_FnktPagesView.Frame_2_Konfig", [&] {
        return FLogik.Speichern(dynamic_cast<TZEV_ACfg_Verk_FnktView&>(konfig));
    });
}

void TZEV_ACfg_FnktPagesView::AddPage() {
    // The page number is the current page count, so pages are created in order.
    auto* page = new TZEV_MultBtns_DnD(int(FPages.size()), sbPages->widget());
    page->KnoepfeErzeugen(TZEV_FnktPagesLogik::CKnoepfeJeSeite);
    for (int i = 0; i < page->Anzahl(); ++i) {
        TZEV_DnD_FkntBtn* b = page->FnktKnopf(i);
        b->FMimeTyp = QString::fromLatin1(CMimeTyp);
        // An empty button refuses in DragStart, and no drag begins.
        b->Ziehbar = [this, b] {
            const bool ok = FLogik.DragStart(b->FPos, {});
            if (ok) KnopfDragBeginn(b);
            return ok;
        };
        b->DragBild = [this] { return DragBild(FLogik.DragInhalt()); };
        b->AblageErlaubt = [this](const QDropEvent& e) { return AblageVonHier(e, false); };
        // The drag is also ended when the button is dropped nowhere.
        connect(b, &TZEV_DnD_ResBitBtn::DragBeendet, this, [this] { KnopfDragEnde(); });
        connect(b, &TZEV_DnD_ResBitBtn::Abgelegt, this, [this, b] {
            ACfgFrameSchritt("TZEV_ACfg_FnktPagesView.Abgelegt", [&] {
                FLogik.AufKnopfAblegen(b->FPos);
                KnoepfeAktualisieren();
            });
        });
    }
    // The page is inserted before the trailing stretch, so pages stay packed to the left.
    FPagesLayout->insertWidget(FPagesLayout->count() - 1, page, 0);
    FPages.append(page);
}

void TZEV_ACfg_FnktPagesView::SeitenAbgleichen() {
    while (AnzahlPages() > FLogik.AnzahlSeiten()) delete FPages.takeLast();
    while (AnzahlPages() < FLogik.AnzahlSeiten()) AddPage();
    KnoepfeAktualisieren();
    SchriftAnpassen();
}

void TZEV_ACfg_FnktPagesView::KnoepfeAktualisieren() {
    for (TZEV_MultBtns_DnD* page : FPages)
        for (int i = 0; i < page->Anzahl(); ++i) {
            TZEV_DnD_FkntBtn* b = page->FnktKnopf(i);
            // Each button asks FLogik by its FPos, so entries beyond the seventh are never shown.
            const TZEV_MultBtns_FnktZMBtnData d = FLogik.BtnData(FLogik.Knopf(b->FPos));
            b->SetCaption(d.Caption);
            b->SetFarbe(d.Farbe);
            b->setToolTip(d.Hinweis);
        }
}

void TZEV_ACfg_FnktPagesView::SchriftAnpassen() {
    // A viewport of 600 pixels gives 12 points, one of 400 gives 8.
    const int punkte = sbPages->viewport()->height() >= CHoeheGrosseSchrift ? 12 : 8;
    for (TZEV_MultBtns_DnD* page : FPages) page->SetSchriftGroesse(punkte);
}

TZEV_DnD_FkntBtn* TZEV_ACfg_FnktPagesView::Knopf(TPos p) const {
    TZEV_MultBtns_DnD* page = Page(p.Seite);
    return page ? page->FnktKnopf(p.Knopf) : nullptr;
}

TPos TZEV_ACfg_FnktPagesView::FokusKnopf() const {
    auto* b = qobject_cast<TZEV_DnD_FkntBtn*>(QApplication::focusWidget());
    // Focus outside this frame or on a widget other than a page button gives an invalid position,
    // and the arrows and delete then do nothing.
    if (!b || !isAncestorOf(b)) return {};
    return b->FPos;
}

void TZEV_ACfg_FnktPagesView::edtAnzahlSeitenChange(int neu) {
    ACfgFrameSchritt("TZEV_ACfg_FnktPagesView.edtAnzahlSeitenChange", [&] {
        // The value already matches, e.g. after AnzahlSeitenAendern clamped or the field was
        // reset.
        if (neu == FLogik.AnzahlSeiten()) return;
        if (!FLogik.AnzahlSeitenAendern(neu)) {
            // After a refusal the field is set back to the real count without re-entering this
            // handler.
            const QSignalBlocker sperre(edtAnzahlSeiten);
            edtAnzahlSeiten->setValue(FLogik.AnzahlSeiten());
            return;
        }
        SeitenAbgleichen();
    });
}

void TZEV_ACfg_FnktPagesView::Pfeil(TRichtung r) {
    ACfgFrameSchritt("TZEV_ACfg_FnktPagesView.Pfeil", [&] {
        const TPos p = FokusKnopf();
        if (!p.Gueltig()) return;
        const TPos ziel = FLogik.Pfeil(p, r);
        KnoepfeAktualisieren();
        // The focus follows the moved content, so pressing an arrow again keeps moving it.
        if (TZEV_DnD_FkntBtn* b = Knopf(ziel)) b->setFocus();
    });
}

void TZEV_ACfg_FnktPagesView::btnLoeschenClick() {
    ACfgFrameSchritt("TZEV_ACfg_FnktPagesView.btnLoeschenClick", [&] {
        const TPos p = FokusKnopf();
        if (!p.Gueltig()) return;
        FLogik.Leeren(p);
        KnoepfeAktualisieren();
    });
}

// ---- drag and drop ----------------------------------------------------------------

bool TZEV_ACfg_FnktPagesView::AblageVonHier(const QDropEvent& e, bool nurVonKnopf) const {
    // Drops from other widgets, other applications or with another mime type are refused. The
    // delete target and the list take only page-button drags, page buttons take any running drag.
    if (!TZEV_DnD::VonHier(e, this, QString::fromLatin1(CMimeTyp))) return false;
    return nurVonKnopf ? FLogik.DragVonKnopf() : FLogik.DragLaeuft();
}

QPixmap TZEV_ACfg_FnktPagesView::DragBild(const TZEV_Verk_Fnkt_ZM& inhalt) {
    const TZEV_MultBtns_FnktZMBtnData d = FLogik.BtnData(inhalt);
    FDragBildKnopf->SetCaption(d.Caption);
    FDragBildKnopf->SetFarbe(d.Farbe);
    // The picture is sized like the first page button when one exists, otherwise 150 by 60.
    if (TZEV_DnD_FkntBtn* b = Knopf({0, 0})) FDragBildKnopf->resize(b->size());
    return FDragBildKnopf->grab();
}

void TZEV_ACfg_FnktPagesView::KnopfDragBeginn(TZEV_DnD_FkntBtn*) {
    // During a button drag the delete button is swapped for the drop target of the same look.
    btnLoeschen->hide();
    btnLoeschenDnD->show();
}

void TZEV_ACfg_FnktPagesView::KnopfDragEnde() {
    // The logic's drag is ended and the buttons redrawn, so a swap or emptying shows even when the
    // drop handler did not run.
    FLogik.DragEnde();
    btnLoeschenDnD->hide();
    btnLoeschen->show();
    KnoepfeAktualisieren();
}

void TZEV_ACfg_FnktPagesView::ZeileZiehen(TVRRow& row) {
    ACfgFrameSchritt("TZEV_ACfg_FnktPagesView.ZeileZiehen", [&] {
        // The row's content is rebuilt from its hidden cells.
        const TZEV_Verk_Fnkt_ZM inhalt = TZEV_FnktPagesLogik::AusZellen(row.Cells);
        // DragStart refuses content that is not Defined(), and then no drag is started.
        if (!FLogik.DragStart({}, inhalt)) return;
        TZEV_DnD::Ziehe(vtFnkt, QString::fromLatin1(CMimeTyp), DragBild(inhalt));
        FLogik.DragEnde();
        KnoepfeAktualisieren();
    });
}

// ---- search -----------------------------------------------------------------------

void TZEV_ACfg_FnktPagesView::TextSearch(const QString& startText) {
    ACfgFrameSchritt("TZEV_ACfg_FnktPagesView.TextSearch", [&] {
        {
            // The field is emptied without starting another search.
            const QSignalBlocker feld(edtSuche);
            const QSignalBlocker knopf(btnSuchen);
            // Clearing happens inside the blockers, so textChanged does not start a second search.
            edtSuche->clear();
        }
        TACSourceVTCustom quelle(*vtFnkt, CSpalteFunktion, true, true);
        TAutoCompleteDlg dlg(quelle, startText, 128, -1, -1, 350, 350, 0, window());
        TVRRow* gewaehlt = nullptr;
        // The first selected item is taken as a row. With no selection, gewaehlt stays null and
        // the list is left as it was.
        dlg.ACDlg_CompleteSelected = [&](const QList<void*>& daten) {
            if (!daten.isEmpty()) gewaehlt = static_cast<TVRRow*>(daten.first());
        };
        dlg.ShowModal();
        if (gewaehlt) {
            // Every ancestor row is expanded, from the chosen row's parent outward, so a child row
            // is visible before it is selected.
            for (TVRList* l = gewaehlt->Owner; l && l->ParentRow(); l = l->ParentRow()->Owner)
                vtFnkt->expand(vtFnkt->IndexOfRow(l->ParentRow()));
            vtFnkt->SelectRow(gewaehlt);
            vtFnkt->setFocus();
        }
    });
}

bool TZEV_ACfg_FnktPagesView::eventFilter(QObject* o, QEvent* e) {
    // The typed character is consumed and becomes the start text of the search dialog.
    if (o == vtFnkt && e->type() == QEvent::KeyPress && IstSuchZeichen(*static_cast<QKeyEvent*>(e))) {
        TextSearch(static_cast<QKeyEvent*>(e)->text());
        return true;
    }
    // The text size follows the page area's height, and the resize event still passes on.
    if (o == sbPages->viewport() && e->type() == QEvent::Resize) SchriftAnpassen();
    return QWidget::eventFilter(o, e);
}
