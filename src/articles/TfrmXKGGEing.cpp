/*
 * Maintains size runs in three tabs: a grid for creating and changing a run's sizes, two button
 * strips with lines between them for mapping the sizes of one run onto another, and a page for
 * printing a range of runs. FDaten loads runs by name and keeps the records behind the strips and
 * the mapping. FAnlageFelder holds the sizes being edited, and posting builds the record from
 * them. FAnlageMode and FZuordMode drive ZeigeModus, which hides the other tabs while a page is
 * edited and shows the matching buttons. Every user action runs through Handler and Aktion.
 * GGChanged and ZuordBoxChanged remember the last loaded name in the FOld fields, so an unchanged
 * name is not reloaded unless forced.
 */
#include "TfrmXKGGEing.h"

#include "TGGDruck.h"
#include "host/TParameter.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/ui/TQLNGlyphen.h"
#include "host/ui/TVTQLNVRList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The category passed with every message number that Meldung shows.
const QString CKategorie = QStringLiteral("GGEING");
// Sizes per block of the grid. Slot i lies in block i / 10 and column i % 10 + 1; column 0 holds
// the captions.
constexpr int CSpalten = 10;

// Returns the user's answer to the message.
int Meldung(int art, int nummer, const QStringList& args = {}) { return TQLNInfo::ShowMeldung(art, args, CKategorie, nummer); }


// The connecting lines between the two strips; the window paints them.
class TGGLinien : public QWidget {
public:
    // The widget paints by calling back into the window, so each repaint uses the window's current
    // FPaintLines and scroll offsets.
    explicit TGGLinien(std::function<void(QPainter&)> malen) : FMalen(std::move(malen)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        FMalen(p);
    }

private:
    std::function<void(QPainter&)> FMalen;
};

// An editable name box whose list FuelleNamenslisten fills. Typed names are never added to the
// list.
QComboBox* NamensBox(QWidget* parent) {
    auto* cb = new QComboBox(parent);
    cb->setEditable(true);
    cb->setInsertPolicy(QComboBox::NoInsert);
    // At most 3 characters; typed letters become capitals. Anything else stays
    // as it is, so that "Neu" can say what is wrong with it.
    QLineEdit* le = cb->lineEdit();
    le->setMaxLength(3);
    // textEdited comes only from user edits, so the setText here does not trigger it again. The
    // cursor is restored because setText moves it to the end.
    QObject::connect(le, &QLineEdit::textEdited, le, [le](const QString& text) {
        if (text == text.toUpper()) return;
        const int pos = le->cursorPosition();
        le->setText(text.toUpper());
        le->setCursorPosition(pos);
    });
    cb->setMinimumWidth(90);
    return cb;
}

QPushButton* SuchKnopf(QWidget* parent) {
    // The search button takes no focus, so pressing it leaves the focus where it was.
    auto* b = new QPushButton(QStringLiteral("…"), parent);
    b->setToolTip(QStringLiteral("Größengang suchen"));
    b->setFixedWidth(30);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A caption inside a strip button at height y. Mouse events pass through to the button. The strips
// use y = 6, 24 and 42 for the long, short and till size.
QLabel* KnopfLabel(QWidget* knopf, int y) {
    auto* l = new QLabel(knopf);
    l->setGeometry(4, y, 36, 18);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The editors of the size rows; cells that must not change get none.
TVRSpaltenEditor Editor(int laenge, const QString& erlaubt = {}) {
    // A text cell editor with capitals and a maximum length; Erlaubt limits the accepted
    // characters.
    TVRSpaltenEditor e;
    e.Art = TVRZellArt::Text;
    e.MaxLaenge = laenge;
    e.Grossbuchstaben = true;
    e.Erlaubt = erlaubt;
    return e;
}
// Long sizes take up to 7 characters, short sizes 3, and till sizes 3 digits. CAnzeige is the
// default editor, handed out for cells that must not change.
const TVRSpaltenEditor CLang = Editor(7);
const TVRSpaltenEditor CKurz = Editor(3);
const TVRSpaltenEditor CKasse = Editor(3, QStringLiteral("0123456789"));
const TVRSpaltenEditor CAnzeige;

// FuelleGrid sets a row's Tag to block * 4 + kind. Example: Tag 9 is block 2, kind 1, the row
// captioned "Langgröße".
TGridKind KindVon(const TVRRow& r) { return TGridKind(r.Tag % 4); }
int BlockVon(const TVRRow& r) { return int(r.Tag / 4); }
}  // namespace

TfrmXKGGEing::TfrmXKGGEing(QWidget* parent) : TQLNForm(parent) {
    SetQLNFormPosStoreMode(2);
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Größengangverwaltung")));
    setMinimumSize(800, 600);
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QLabel(QStringLiteral("Verwaltung - Größengänge"), this);
    QFont f = kopf->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    kopf->setFont(f);
    haupt->addWidget(kopf);
    pcMain = new QTabWidget(this);
    haupt->addWidget(pcMain, 1);
    BaueAnlageSeite();
    BaueZuordSeite();
    BaueDruckSeite();
    BaueKnoepfe();
    haupt->addLayout([this] {
        auto* leiste = new QHBoxLayout;
        for (QPushButton* b : {btnNeuanlage, btnAendern, btnBuchen, btnAbbrechen, btnLoeschen, btnDrucken, btnEinHalb})
            leiste->addWidget(b);
        leiste->addStretch();
        leiste->addWidget(btnBeenden);
        return leiste;
    }());
    resize(980, 660);  // the size grid's ten columns fit; a stored size wins
    QLNFormInit(QStringLiteral("frmXKGGEing"));

    // SORTBREI has to be read before MaxGGCount and the empty size list are derived from it.
    // BaueStreifen needs the strips from BaueZuordSeite, and BaueLinien needs pbLines, which is
    // why these run in this order.
    FSortBrei = TParameter::GetIntegerValueByName(QStringLiteral("SORTBREI"));
    FMaxGGCount = TGGAnlage::MaxGGCount(FSortBrei);
    FAnlageFelder = TGGAnlage::Leer(FMaxGGCount);
    BaueGrid();
    BaueStreifen();
    FuelleNamenslisten();
    BaueLinien();
    pcMain->setCurrentWidget(tshAnlage);
    // Switching to a page that is being edited leaves the buttons as they are. ZeigeModus hides
    // the other tabs during editing, so normally only view-mode pages are reached here.
    connect(pcMain, &QTabWidget::currentChanged, this, [this] {
        Handler("pcMainChange", [this] {
            if (pcMain->currentWidget() == tshAnlage && FAnlageMode != TGGMode::gmAnsicht) return;
            if (pcMain->currentWidget() == tshZuordnung && FZuordMode != TGGMode::gmAnsicht) return;
            ZeigeModus();
        });
    });
    ZeigeModus();
}

// The window's error state is closed under this name when it is destroyed.
TfrmXKGGEing::~TfrmXKGGEing() { TQLNInfo::FehlerTerminate(QStringLiteral("TfrmXKGGEing.FormDestroy")); }

// ---- building ----------------------------------------------------------------

void TfrmXKGGEing::BaueAnlageSeite() {
    // The page for creating and changing a run: name box with search, description, active flag,
    // and the size grid below.
    tshAnlage = new QWidget(pcMain);
    pcMain->addTab(tshAnlage, QStringLiteral("Größenganganlage"));
    auto* l = new QVBoxLayout(tshAnlage);
    auto* oben = new QGridLayout;
    cmbName = NamensBox(tshAnlage);
    btnGGSearch = SuchKnopf(tshAnlage);
    edtDescription = new QLineEdit(tshAnlage);
    edtDescription->setMaxLength(40);
    chbAktiv = new QCheckBox(QStringLiteral("Aktiv"), tshAnlage);
    auto* lblName = new QLabel(QStringLiteral("&Bezeichnung"), tshAnlage);
    lblName->setBuddy(cmbName);
    auto* lblBeschr = new QLabel(QStringLiteral("Be&schreibung"), tshAnlage);
    lblBeschr->setBuddy(edtDescription);
    oben->addWidget(lblName, 0, 0);
    oben->addWidget(cmbName, 0, 1);
    oben->addWidget(btnGGSearch, 0, 2);
    oben->addWidget(lblBeschr, 0, 3);
    oben->addWidget(edtDescription, 0, 4);
    oben->addWidget(chbAktiv, 0, 5);
    oben->setColumnStretch(4, 1);
    l->addLayout(oben);
    vtGG = new TVTQLNVRList(tshAnlage);
    l->addWidget(vtGG, 1);

    // activated comes from a pick in the list or Enter. Only a full three-character name loads a
    // run.
    connect(cmbName, &QComboBox::activated, this, [this] {
        Handler("cmbNameSelect", [this] {
            if (cmbName->currentText().trimmed().size() == 3) GGChanged(false);
        });
    });
    // Filtering both the combo and its line edit lets eventFilter pad the name when the focus
    // leaves.
    cmbName->installEventFilter(this);
    cmbName->lineEdit()->installEventFilter(this);
    connect(btnGGSearch, &QPushButton::clicked, this, [this] {
        Handler("btnGGSearchClick", [this] {
            SucheGG(cmbName, [this] {
                // A name found by the search is loaded only in view mode.
                if (FAnlageMode == TGGMode::gmAnsicht) GGChanged(false);
            });
        });
    });
}

void TfrmXKGGEing::BaueZuordSeite() {
    tshZuordnung = new QWidget(pcMain);
    pcMain->addTab(tshZuordnung, QStringLiteral("Größengangzuordnung"));
    auto* l = new QVBoxLayout(tshZuordnung);
    // Builds one line of the assignment page: label, name box, search button and a label for the
    // run's description.
    const auto zeile = [&](const QString& text, QComboBox*& box, QPushButton*& suche, QLabel*& beschr) {
        auto* h = new QHBoxLayout;
        auto* lbl = new QLabel(text, tshZuordnung);
        box = NamensBox(tshZuordnung);
        lbl->setBuddy(box);
        suche = SuchKnopf(tshZuordnung);
        beschr = new QLabel(tshZuordnung);
        lbl->setMinimumWidth(170);
        h->addWidget(lbl);
        h->addWidget(box);
        h->addWidget(suche);
        h->addWidget(beschr, 1);
        return h;
    };
    // A strip: a scroll area whose fixed height fits 110 px of content plus the scroll bar. The
    // content starts 50 px per slot plus 5 wide, and FuelleStreifen narrows it later. Scrolling
    // repaints the lines because MaleLinien subtracts the scroll offsets.
    const auto streifen = [&] {
        auto* sa = new QScrollArea(tshZuordnung);
        sa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        sa->setFixedHeight(110 + sa->horizontalScrollBar()->sizeHint().height() + 4);
        auto* inhalt = new QWidget(sa);
        inhalt->resize(50 * CGGMaxSlots + 5, 110);
        sa->setWidget(inhalt);
        connect(sa->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { pbLines->update(); });
        return sa;
    };
    l->addLayout(zeile(QStringLiteral("&zuzuordnender Größengang "), cmbZuordGG, btnGGSearch2, lblZuordGGText));
    sbZuordGG = streifen();
    l->addWidget(sbZuordGG);
    // The line area between the strips: its top edge meets the assigned run's strip and its bottom
    // edge the main run's strip.
    pbLines = new TGGLinien([this](QPainter& p) { MaleLinien(p); });
    pbLines->setParent(tshZuordnung);
    pbLines->setMinimumHeight(80);
    l->addWidget(pbLines, 1);
    sbMainGG = streifen();
    l->addWidget(sbMainGG);
    l->addLayout(zeile(QStringLiteral("&Größengang"), cmbMainGG, btnGGSearch3, lblMainGGText));

    // zug marks the side: true for the assigned run in cmbZuordGG, false for the main run in
    // cmbMainGG.
    for (auto [box, zug] : {std::pair{cmbZuordGG, true}, std::pair{cmbMainGG, false}}) {
        connect(box, &QComboBox::activated, this, [this, box, zug] {
            Handler("cmbZuordSelect", [this, box, zug] {
                if (box->currentText().trimmed().size() != 3) return;
                zug ? ZuordGGChanged(false) : MainGGChanged(false);
            });
        });
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    connect(btnGGSearch2, &QPushButton::clicked, this,
            [this] { Handler("btnGGSearch2Click", [this] { SucheGG(cmbZuordGG, [this] { ZuordGGChanged(false); }); }); });
    connect(btnGGSearch3, &QPushButton::clicked, this,
            [this] { Handler("btnGGSearch3Click", [this] { SucheGG(cmbMainGG, [this] { MainGGChanged(false); }); }); });
}

void TfrmXKGGEing::BaueDruckSeite() {
    tshDrucken = new QWidget(pcMain);
    pcMain->addTab(tshDrucken, QStringLiteral("Drucken"));
    auto* form = new QFormLayout(tshDrucken);
    // From and to name boxes for printing. Their search only fills the box and loads nothing.
    for (auto [box, knopf, text] : {std::tuple{&cmbVonGG, &btnVonGG, "von Größengang"},
                                     std::tuple{&cmbBisGG, &btnBisGG, "bis Größengang"}}) {
        *box = NamensBox(tshDrucken);
        *knopf = SuchKnopf(tshDrucken);
        auto* h = new QHBoxLayout;
        h->addWidget(*box);
        h->addWidget(*knopf);
        h->addStretch();
        form->addRow(QString::fromUtf8(text), h);
        QComboBox* b = *box;
        connect(*knopf, &QPushButton::clicked, this, [this, b] { Handler("btnVonBisGGClick", [this, b] { SucheGG(b, {}); }); });
    }
}

void TfrmXKGGEing::BaueKnoepfe() {
    // Each button runs its handler through Handler under the given name. Its shortcut clicks it
    // only when it is visible and enabled, so the keys follow ZeigeModus.
    const auto knopf = [this](const QString& text, QKeySequence taste, void (TfrmXKGGEing::*handler)(),
                              const char* name) {
        auto* b = new QPushButton(text, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler, name] { Handler(name, [this, handler] { (this->*handler)(); }); });
        if (!taste.isEmpty()) {
            auto* s = new QShortcut(taste, this);
            connect(s, &QShortcut::activated, b, [b] {
                if (b->isVisible() && b->isEnabled()) b->click();
            });
        }
        return b;
    };
    btnNeuanlage = knopf(QStringLiteral("Neu"), Qt::Key_F3, &TfrmXKGGEing::btnNeuanlageClick, "btnNeuanlageClick");
    btnAendern = knopf(QStringLiteral("Ändern"), Qt::Key_F7, &TfrmXKGGEing::btnAendernClick, "btnAendernClick");
    btnBuchen = knopf(QStringLiteral("Buchen"), Qt::Key_F5, &TfrmXKGGEing::btnBuchenClick, "btnBuchenClick");
    btnAbbrechen = knopf(QStringLiteral("Abbruch"), {}, &TfrmXKGGEing::btnAbbrechenClick, "btnAbbrechenClick");
    btnLoeschen = knopf(QStringLiteral("Löschen"), {}, &TfrmXKGGEing::btnLoeschenClick, "btnLoeschenClick");
    btnDrucken = knopf(QStringLiteral("Drucken"), Qt::Key_F10, &TfrmXKGGEing::btnDruckenClick, "btnDruckenClick");
    btnEinHalb = knopf(QStringLiteral("½"), Qt::Key_F2, &TfrmXKGGEing::btnEinHalbClick, "btnEinHalbClick");
    btnEinHalb->setFocusPolicy(Qt::NoFocus);  // the cell editor stays open
    btnBeenden = new QPushButton(QStringLiteral("Beenden"), this);
    btnBeenden->setAutoDefault(false);
    connect(btnBeenden, &QPushButton::clicked, this, [this] { Handler("btnBeendenClick", [this] { close(); }); });
    // Ctrl+PgDn and Ctrl+PgUp step through the names. Ctrl+Tab moves to the next visible tab and
    // wraps around; while a page is edited no other tab is visible, so it does nothing.
    auto* naechster = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(naechster, &QShortcut::activated, this, [this] { Handler("Naechster", [this] { NaechsterGG(1); }); });
    auto* voriger = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(voriger, &QShortcut::activated, this, [this] { Handler("Voriger", [this] { NaechsterGG(-1); }); });
    auto* seite = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(seite, &QShortcut::activated, this, [this] {
        Handler("NaechsteSeite", [this] {
            for (int i = 1; i < pcMain->count(); ++i) {
                const int s = (pcMain->currentIndex() + i) % pcMain->count();
                // Returning ends the loop after the first visible tab found.
                if (pcMain->isTabVisible(s)) return pcMain->setCurrentIndex(s);
            }
        });
    });
}

void TfrmXKGGEing::BaueGrid() {
    // The grid has no selection and no header. Column 0 (120 px) holds the captions, then ten size
    // columns of 80 px.
    vtGG->SetOddRowColor(false);
    vtGG->setRootIsDecorated(false);
    vtGG->setSelectionMode(QAbstractItemView::NoSelection);
    vtGG->AddColumn(QString(), 120);
    for (int c = 1; c <= CSpalten; ++c) {
        vtGG->AddColumn(QString(), 80);
        vtGG->SetSpaltenEditor(c, CLang);
        vtGG->Columns()[c].Alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    vtGG->SetHeaderVisible(false);
    // The editor is chosen per cell. Cells that ZelleEditierbar refuses get CAnzeige; the others
    // get the editor of their row's kind.
    vtGG->ZellEditor = [this](const TVRRow& r, int c) -> const TVRSpaltenEditor* {
        if (!ZelleEditierbar(r, c)) return &CAnzeige;
        switch (KindVon(r)) {
            case TGridKind::gkLang: return &CLang;
            case TGridKind::gkKurz: return &CKurz;
            case TGridKind::gkKasse: return &CKasse;
            default: return &CAnzeige;
        }
    };
    // An edited cell is copied into FAnlageFelder, which is what posting reads, not the grid.
    connect(vtGG, &TVTQLNVRList::CellEdited, this, [this](TVRRow* r, int c) {
        Handler("vtGGNewText", [this, r, c] { ZelleGeaendert(r, c); });
    });
    // These filters catch keyboard focus entering the grid and mouse presses in it; see
    // eventFilter.
    vtGG->installEventFilter(this);
    vtGG->viewport()->installEventFilter(this);
}

void TfrmXKGGEing::BaueStreifen() {
    // Each slot i gets its controls at x = 50 * i + 5, e.g. slot 3 at x = 155. The assigned strip
    // has a delete button above a checkable size button; the main strip has a size button above a
    // list of the till sizes mapped onto it. All of them stay hidden until FuelleStreifen.
    QWidget* zuord = sbZuordGG->widget();
    QWidget* main = sbMainGG->widget();
    for (int i = 0; i < CGGMaxSlots; ++i) {
        const int x = 50 * i + 5;
        TZuordGGFeld& z = FZuordFelder[size_t(i)];
        z.DelBtn = new QToolButton(zuord);
        z.DelBtn->setGeometry(x, 5, 45, 30);
        z.DelBtn->setIcon(TQLNGlyphen::Icon(TQLNGlyph::Papierkorb));
        z.DelBtn->setToolTip(QStringLiteral("Zuordnung dieser Größe entfernen"));
        z.GGBtn = new QPushButton(zuord);
        z.GGBtn->setGeometry(x, 40, 45, 65);
        z.GGBtn->setCheckable(true);
        z.LangBez = KnopfLabel(z.GGBtn, 6);
        z.KurzBez = KnopfLabel(z.GGBtn, 24);
        z.KassenBez = KnopfLabel(z.GGBtn, 42);
        connect(z.DelBtn, &QToolButton::clicked, this, [this, i] { Handler("DelBtnClick", [this, i] { SingleGGZChanged(i, -1); }); });
        connect(z.GGBtn, &QPushButton::clicked, this, [this, i] { Handler("ZuordBtnClick", [this, i] { ZuordKnopf(i); }); });

        TMainGGFeld& m = FMainFelder[size_t(i)];
        m.GGBtn = new QPushButton(main);
        m.GGBtn->setGeometry(x, 5, 45, 65);
        m.LangBez = KnopfLabel(m.GGBtn, 6);
        m.KurzBez = KnopfLabel(m.GGBtn, 24);
        m.KassenBez = KnopfLabel(m.GGBtn, 42);
        m.Connect = new QListWidget(main);
        m.Connect->setGeometry(x, 75, 45, 35);
        m.Connect->setFocusPolicy(Qt::NoFocus);
        connect(m.GGBtn, &QPushButton::clicked, this, [this, i] { Handler("MainBtnClick", [this, i] { MainKnopf(i); }); });
        for (QWidget* w : {static_cast<QWidget*>(z.DelBtn), static_cast<QWidget*>(z.GGBtn),
                           static_cast<QWidget*>(m.GGBtn), static_cast<QWidget*>(m.Connect)})
            w->setVisible(false);
    }
}

void TfrmXKGGEing::BaueLinien() {
    // Resets every line to hidden, in the normal colour.
    for (TPaintLine& l : FPaintLines) l = TPaintLine{false, 0, 0, TDataContainer::GetNormalColor()};
    pbLines->update();
}

// ---- size grid ---------------------------------------------------------------

void TfrmXKGGEing::FuelleGrid() {
    // There are ceil(FMaxGGCount / 10) blocks of four rows each. Example: 23 sizes give 3 blocks
    // and 12 rows, and the last 7 cells of block 2 stay empty. Index rows show slot + 1.
    static const char* const CTexte[] = {"Index", "Langgröße", "Kurzgröße", "Kassengröße"};
    vtGG->BeginUpdate();
    vtGG->Rows().Clear();
    const int bloecke = (FMaxGGCount + CSpalten - 1) / CSpalten;
    const QColor grau = GetQLNColor(69);
    for (int b = 0; b < bloecke; ++b) {
        for (int k = 0; k < 4; ++k) {
            QList<QVariant> zellen{QString::fromUtf8(CTexte[k])};
            for (int c = 0; c < CSpalten; ++c) {
                const int i = b * CSpalten + c;
                if (i >= FMaxGGCount) {
                    zellen << QVariant();
                    continue;
                }
                const TAnlageFeld& f = FAnlageFelder[i];
                switch (TGridKind(k)) {
                    case TGridKind::gkIndex: zellen << QString::number(i + 1); break;
                    case TGridKind::gkLang: zellen << f.LangBez; break;
                    case TGridKind::gkKurz: zellen << f.KurzBez; break;
                    case TGridKind::gkKasse: zellen << f.KassenBez; break;
                }
            }
            TVRRow& r = vtGG->Rows().AddRow(zellen);
            r.Tag = b * 4 + k;
            if (k == 0) r.Farbe = grau;
        }
    }
    // The grid is read-only in view mode, whatever the cell editors say.
    vtGG->SetNurLesen(FAnlageMode == TGGMode::gmAnsicht);
    vtGG->EndUpdate();
    vtGG->horizontalScrollBar()->setValue(0);  // the captions stay in view
}

// The caption column, index rows, cells past FMaxGGCount and everything in view mode are never
// editable. Slot i = block * 10 + c - 1, e.g. block 1, column 4 is slot 13.
bool TfrmXKGGEing::ZelleEditierbar(const TVRRow& r, int c) const {
    if (FAnlageMode == TGGMode::gmAnsicht || c < 1 || KindVon(r) == TGridKind::gkIndex) return false;
    const int i = BlockVon(r) * CSpalten + c - 1;
    if (i >= FMaxGGCount) return false;
    // Till sizes of a posted run may be added, not changed: sales and stock are kept by them.
    return !(FAnlageMode == TGGMode::gmAendern && KindVon(r) == TGridKind::gkKasse &&
             FDaten.AktGGSort.Slots[size_t(i)].KassenGr != 0);
}

// Finds the row and column of a slot. Example: slot 23 lies in block 2, row 8 + int(kind), column
// 4. A negative slot or a row past the grid gives a null row.
QPair<TVRRow*, int> TfrmXKGGEing::Zelle(int slot, TGridKind kind) {
    const int zeile = slot / CSpalten * 4 + int(kind);
    if (slot < 0 || zeile >= vtGG->Rows().Count()) return {nullptr, -1};
    return {&vtGG->Rows().Row(zeile), slot % CSpalten + 1};
}

// Copies the edited text into the slot's field by row kind; index rows are ignored.
void TfrmXKGGEing::ZelleGeaendert(TVRRow* r, int c) {
    const int i = BlockVon(*r) * CSpalten + c - 1;
    if (i < 0 || i >= FAnlageFelder.size()) return;
    const QString text = r->Text(c);
    switch (KindVon(*r)) {
        case TGridKind::gkLang: FAnlageFelder[i].LangBez = text; break;
        case TGridKind::gkKurz: FAnlageFelder[i].KurzBez = text; break;
        case TGridKind::gkKasse: FAnlageFelder[i].KassenBez = text; break;
        default: break;
    }
}

// Commits and closes an open cell editor, so that its pending text reaches FAnlageFelder before
// testing, posting or cancelling.
void TfrmXKGGEing::SchliesseEditor() {
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !vtGG->viewport()->isAncestorOf(editor) || editor == vtGG->viewport()) return;
    Q_EMIT vtGG->itemDelegate()->commitData(editor);
    Q_EMIT vtGG->itemDelegate()->closeEditor(editor);
}

// Focuses the grid, moves to the slot's cell and opens the editor only if the cell may be edited.
void TfrmXKGGEing::OeffneEditor(int slot, TGridKind kind) {
    const auto [row, column] = Zelle(slot, kind);
    if (!row) return;
    const QModelIndex index = vtGG->IndexOfRow(row, column);
    vtGG->setFocus(Qt::OtherFocusReason);
    vtGG->setCurrentIndex(index);
    vtGG->scrollTo(index);
    if (vtGG->IstEditierbar(row, column)) vtGG->edit(index);
}

// ---- main page -----------------------------------------------------------------

void TfrmXKGGEing::FuelleNamenslisten() {
    // Refills all five name boxes and keeps what each shows. Signals are blocked, so nothing is
    // loaded; the index is set to -1 and the typed text is put back.
    QStringList namen;
    FDaten.GetGGNameTab(namen, true, false);
    for (QComboBox* cb : {cmbName, cmbZuordGG, cmbMainGG, cmbVonGG, cmbBisGG}) {
        const QString text = cb->currentText();
        const QSignalBlocker sperre(cb);
        cb->clear();
        cb->addItems(namen);
        cb->setCurrentIndex(-1);
        cb->setEditText(text);
    }
}

// Resets the page to an empty run whose size count comes from SORTBREI alone.
void TfrmXKGGEing::ClearDisplay() {
    const QSignalBlocker sperre(edtDescription);
    edtDescription->clear();
    chbAktiv->setChecked(false);
    FDaten.AktGGSort.Init();
    FMaxGGCount = TGGAnlage::MaxGGCount(FSortBrei);
    FAnlageFelder = TGGAnlage::Leer(FMaxGGCount);
    FuelleGrid();
}

void TfrmXKGGEing::GGChanged(bool erzwingen) {
    // Names are compared padded on the right, so "AB" and "AB " count as the same run.
    const QString text = TGGAnlage::RechtsAuffuellen(cmbName->currentText());
    if (!erzwingen && text == FOldGG) return;
    if (const int i = cmbName->findText(text.trimmed()); i >= 0) cmbName->setCurrentIndex(i);
    // An empty name clears the page and is remembered, so it is not cleared again.
    if (text.trimmed().isEmpty()) {
        ClearDisplay();
        FOldGG = text;
        return;
    }
    ClearDisplay();
    if (FDaten.GGGet(text)) {
        // The count can depend on the loaded record as well as SORTBREI, so it is recomputed
        // before the sizes are copied.
        FMaxGGCount = TGGAnlage::MaxGGCount(FSortBrei, &FDaten.AktGGSort);
        FAnlageFelder = TGGAnlage::AusSatz(FDaten.AktGGSort, FMaxGGCount);
        edtDescription->setText(FDaten.AktGGText);
        chbAktiv->setChecked(FDaten.AktAktiv);
        FuelleGrid();
        ZeigeModus();
        FOldGG = text;
        return;
    }
    // For an unknown name, Yes starts a new run under that name and No empties the box.
    if (Meldung(mkJaNein, 1018, {text.trimmed()}) == mrJa) {
        FOldGG = text;
        return btnNeuanlageClick();
    }
    cmbName->setEditText(QString());
    FOldGG.clear();
    cmbName->setFocus();
}

void TfrmXKGGEing::btnNeuanlageClick() {
    // An existing name switches to change mode instead, reloading first if the page shows another
    // run. "000" is refused. A new name gets a cleared page, a validity check, new mode and a
    // preset active flag.
    const QString name = cmbName->currentText().trimmed();
    if (name == QStringLiteral("000")) return void(Meldung(mkHinweis, 1020));
    if (name.size() != 3) {
        Meldung(mkHinweis, 1001);
        return cmbName->setFocus();
    }
    if (FDaten.GGGet(name)) {
        // The run exists: it is changed, with its own sizes on the page.
        if (TGGAnlage::RechtsAuffuellen(name) != FOldGG || FDaten.AktGGSort.Name != FOldGG.trimmed()) GGChanged(true);
        return SetzeAnlageMode(TGGMode::gmAendern);
    }
    ClearDisplay();
    if (!TZEV_GGTab::NameGueltig(name)) {
        Meldung(mkHinweis, 1001);
        return cmbName->setFocus();
    }
    FOldGG = TGGAnlage::RechtsAuffuellen(name);
    SetzeAnlageMode(TGGMode::gmNeuanlage);
    chbAktiv->setChecked(true);
}

void TfrmXKGGEing::btnAendernClick() {
    // On the assignment page both runs must exist, differ and not be "000". Strips that show other
    // names are reloaded before editing.
    if (pcMain->currentWidget() == tshZuordnung) {
        const QString zuord = cmbZuordGG->currentText().trimmed(), main = cmbMainGG->currentText().trimmed();
        if (!FDaten.GGGet(zuord) || !FDaten.GGGet(main)) return void(Meldung(mkHinweis, 1016));
        if (zuord == QStringLiteral("000") || main == QStringLiteral("000")) return void(Meldung(mkHinweis, 1020));
        if (zuord == main) return void(Meldung(mkHinweis, 1015));
        // What is changed is what the strips show of these two names.
        if (TGGAnlage::RechtsAuffuellen(zuord) != FOldZuordGG) ZuordGGChanged(true);
        if (TGGAnlage::RechtsAuffuellen(main) != FOldMainGG) MainGGChanged(true);
        return SetzeZuordMode(TGGMode::gmAendern);
    }
    const QString name = cmbName->currentText().trimmed();
    if (!FDaten.GGGet(name)) return void(Meldung(mkHinweis, 1001));
    if (name == QStringLiteral("000")) return void(Meldung(mkHinweis, 1020));
    // Load the typed run first: its sizes, not the previous run's, are changed.
    GGChanged(true);
    SetzeAnlageMode(TGGMode::gmAendern);
}

// Checks run in this order: description, sizes (with the editor opened on the faulty cell),
// confirmation for an inactive run, and in change mode confirmation when other mappings use the
// run.
bool TfrmXKGGEing::GGTestOk() {
    if (edtDescription->text().trimmed().isEmpty()) {
        TQLNInfo::ShowMeldung(mkHinweis, {QStringLiteral("Bitte geben Sie eine Beschreibung ein.")},
                              QStringLiteral("STANDARD"), 994);
        edtDescription->setFocus();
        return false;
    }
    if (const std::optional<TGGPruefFehler> f = TGGAnlage::PruefeGroessen(FAnlageFelder)) {
        Meldung(mkHinweis, f->Nummer, f->Args);
        if (f->Slot >= 0) OeffneEditor(f->Slot, f->Kind);
        return false;
    }
    if (!chbAktiv->isChecked() && Meldung(mkJaNein, 1021) != mrJa) return false;
    if (FAnlageMode == TGGMode::gmAendern) {
        const QStringList zuordnungen = GGTab_Glob().GGZ_Liste_4_GG(FOldGG, false);
        if (!zuordnungen.isEmpty() && Meldung(mkJaNein, 1023, {zuordnungen.join(QStringLiteral(", "))}) != mrJa)
            return false;
    }
    return true;
}

void TfrmXKGGEing::btnBuchenClick() {
    // The mapping is posted under the names last loaded into the strips, not the text now in the
    // boxes, then reloaded in view mode.
    if (pcMain->currentWidget() == tshZuordnung) {
        FDaten.GGZSave.MinMax_Bestimmen();
        GGTab_Glob_NurAktive().Buchen_GGZ(FOldZuordGG, FOldMainGG, true, FDaten.GGZSave);
        SetzeZuordMode(TGGMode::gmAnsicht);
        return ZuordGGChanged(true);
    }
    // The open editor is committed first, so the test and the posted record include the last typed
    // size.
    SchliesseEditor();
    if (!GGTestOk()) return;
    const QString name = cmbName->currentText().trimmed();
    GGTab_Glob_NurAktive().Buchen_ZEV_GG(TGGAnlage::BaueSatz(name, FAnlageFelder), edtDescription->text(),
                                         chbAktiv->isChecked());
    FuelleNamenslisten();
    SetzeAnlageMode(TGGMode::gmAnsicht);
    // Boxes on the assignment page that show this run are cleared before the page reloads it.
    AdjustZuord(name);
    GGChanged(true);
}

void TfrmXKGGEing::btnAbbrechenClick() {
    const bool zuord = pcMain->currentWidget() == tshZuordnung;
    if (!zuord) SchliesseEditor();
    // Yes posts instead of cancelling. Otherwise the page returns to view mode and reloads the
    // stored state; the name of a run that was never stored is cleared.
    if (Meldung(mkJaNein, zuord ? 1005 : 1012) == mrJa) return btnBuchenClick();
    if (zuord) {
        SetzeZuordMode(TGGMode::gmAnsicht);
        return ZuordGGChanged(true);
    }
    if (FAnlageMode == TGGMode::gmNeuanlage) cmbName->setEditText(QString());
    SetzeAnlageMode(TGGMode::gmAnsicht);
    GGChanged(true);
}

void TfrmXKGGEing::btnLoeschenClick() {
    // Deleting a mapping needs both names and both runs. If a run is missing, the strips are only
    // reloaded.
    if (pcMain->currentWidget() == tshZuordnung) {
        const QString zuord = cmbZuordGG->currentText().trimmed(), main = cmbMainGG->currentText().trimmed();
        if (zuord.isEmpty() || main.isEmpty()) return void(Meldung(mkHinweis, 1001));
        if (!FDaten.GGGet(zuord) || !FDaten.GGGet(main)) return ZuordGGChanged(true);
        if (Meldung(mkJaNein, 1017, {zuord, main}) != mrJa) return;
        // The alternative-size-run data built on the assignment go in the same posting.
        GGTab_Glob_NurAktive().Loeschen_GGZ(zuord, main, true);
        return ZuordGGChanged(true);
    }
    SchliesseEditor();
    const QString name = cmbName->currentText().trimmed();
    if (name.isEmpty()) return void(Meldung(mkHinweis, 1001));
    if (!FDaten.GGGet(name)) {
        cmbName->setEditText(QString());
        return GGChanged(true);
    }
    if (name == QStringLiteral("000")) return void(Meldung(mkHinweis, 1020));
    if (Meldung(mkJaNein, 1002, {name}) != mrJa) return;
    // The window is disabled while the usage checks run. The second check runs only for a run that
    // is not in use.
    setEnabled(false);
    const bool benutzt = FDaten.GGinUse(name);
    const bool offen = !benutzt && FDaten.GGAendOffen(name);
    setEnabled(true);
    if (benutzt) return void(Meldung(mkHinweis, 10019, {name}));
    if (offen) return void(Meldung(mkHinweis, 10024, {name}));
    // Assignment boxes showing the run are cleared before it is deleted.
    AdjustZuord(name);
    GGTab_Glob_NurAktive().Loeschen_ZEV_GG(name);
    FuelleNamenslisten();
    cmbName->setEditText(QString());
    GGChanged(true);
}

void TfrmXKGGEing::btnEinHalbClick() {
    // Appends ½ to the open cell editor if the result fits its maximum length, e.g. "4" becomes
    // "4½" in a three-character short size. The button takes no focus, so the editor stays the
    // focus widget.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (FAnlageMode == TGGMode::gmAnsicht || !editor || !vtGG->viewport()->isAncestorOf(editor)) return;
    const QString text = editor->text().trimmed() + QStringLiteral("½");
    if (editor->maxLength() < text.size()) return;
    editor->setText(text);
    editor->setCursorPosition(int(text.size()));
}

void TfrmXKGGEing::NaechsterGG(int richtung) {
    // Works only in view mode. On the assignment page it steps the main box if that has the focus,
    // otherwise the assigned box.
    QComboBox* box = nullptr;
    if (pcMain->currentWidget() == tshAnlage && FAnlageMode == TGGMode::gmAnsicht) box = cmbName;
    else if (pcMain->currentWidget() == tshZuordnung && FZuordMode == TGGMode::gmAnsicht)
        box = cmbMainGG->isAncestorOf(QApplication::focusWidget()) || cmbMainGG->hasFocus() ? cmbMainGG : cmbZuordGG;
    if (!box || box->count() == 0) return;
    const int i = box->findText(box->currentText().trimmed());
    // Unknown text jumps to the first or last name; the ends clamp. Example: at index 0, a step of
    // -1 stays at 0.
    const int neu = i < 0 ? (richtung > 0 ? 0 : box->count() - 1) : qBound(0, i + richtung, box->count() - 1);
    box->setCurrentIndex(neu);
    if (box == cmbName) GGChanged(true);
    else if (box == cmbZuordGG) ZuordGGChanged(true);
    else MainGGChanged(true);
}

// ---- assignment page -----------------------------------------------------------

void TfrmXKGGEing::AdjustZuord(const QString& name) {
    // Boxes on the assignment page showing the run's key are emptied and reloaded.
    const QString key = TZEV_GGTab::Schluessel(name);
    if (cmbZuordGG->currentText().trimmed() == key) {
        cmbZuordGG->setEditText(QString());
        ZuordGGChanged(true);
    }
    if (cmbMainGG->currentText().trimmed() == key) {
        cmbMainGG->setEditText(QString());
        MainGGChanged(true);
    }
}

void TfrmXKGGEing::ZuordGGChanged(bool erzwingen) {
    ZuordBoxChanged(cmbZuordGG, FOldZuordGG, erzwingen, FDaten.GGZuordSave, lblZuordGGText, true);
}

void TfrmXKGGEing::MainGGChanged(bool erzwingen) {
    ZuordBoxChanged(cmbMainGG, FOldMainGG, erzwingen, FDaten.GGMainSave, lblMainGGText, false);
}

// Shared by both strips: loads the named run into save, fills its strip, and reloads the mapping
// into GGZSave only when both sides name a run and a mapping between them exists. Otherwise
// GGZSave stays cleared and no line is drawn. An unknown name is reported and cleared.
void TfrmXKGGEing::ZuordBoxChanged(QComboBox* box, QString& alt, bool erzwingen, TZEV_Intv100_Sortiment_ZEV_GG& save,
                                   QLabel* text, bool zugeordnet) {
    const QString name = TGGAnlage::RechtsAuffuellen(box->currentText());
    if (!erzwingen && name == alt) return;
    if (const int i = box->findText(name.trimmed()); i >= 0) box->setCurrentIndex(i);
    save.Init();
    text->clear();
    alt = name;
    if (!name.trimmed().isEmpty()) {
        if (FDaten.GGGet(name)) {
            save = FDaten.AktGGSort;
            text->setText(FDaten.AktGGText);
        } else {
            Meldung(mkHinweis, 1019, {name.trimmed()});
            box->setEditText(QString());
            alt.clear();
        }
    }
    FuelleStreifen(save, zugeordnet);
    FDaten.ClearGGZSave();
    if (!FDaten.GGZuordSave.Name.isEmpty() && !FDaten.GGMainSave.Name.isEmpty() &&
        FDaten.GGZGet(FDaten.GGMainSave.Name, FDaten.GGZuordSave.Name))
        FDaten.GGZSave = FDaten.AktGGZSort;
    VerbindeGroessen();
    ZeigeModus();
}

void TfrmXKGGEing::VerbindeGroessen() {
    // A mapping counts where both slots lie in the used ranges of their runs.
    for (const TMainGGFeld& m : FMainFelder) m.Connect->clear();
    BaueLinien();
    for (int i = 0; i < CGGMaxSlots; ++i) {
        const int m = FDaten.GGZSave.Zuord[size_t(i)];
        if (m < 0 || !FDaten.GGZuordSave.Index_InRange(i) || !FDaten.GGMainSave.Index_InRange(m)) continue;
        FMainFelder[size_t(m)].Connect->addItem(QString::number(FDaten.GGZuordSave.Slots[size_t(i)].KassenGr));
        FPaintLines[size_t(i)] = {true, i, m, TDataContainer::GetNormalColor()};
    }
}

void TfrmXKGGEing::FuelleStreifen(const TZEV_Intv100_Sortiment_ZEV_GG& gg, bool zugeordnet) {
    // Shows slots up to the last one with a short size, including empty slots before it. Example:
    // last at slot 7 gives 8 visible slots and content 405 px wide.
    int letzte = -1;
    for (int i = 0; i < CGGMaxSlots; ++i)
        if (!gg.Slots[size_t(i)].KurzBez.trimmed().isEmpty()) letzte = i;
    for (int i = 0; i < CGGMaxSlots; ++i) {
        const TZEV_GG_Slot& s = gg.Slots[size_t(i)];
        const bool sichtbar = i <= letzte;
        // A till size of 0 is shown as empty.
        const QString kasse = s.KassenGr ? QString::number(s.KassenGr) : QString();
        if (zugeordnet) {
            TZuordGGFeld& z = FZuordFelder[size_t(i)];
            z.LangBez->setText(s.LangBez);
            z.KurzBez->setText(s.KurzBez);
            z.KassenBez->setText(kasse);
            z.GGBtn->setChecked(false);
            z.GGBtn->setVisible(sichtbar);
            z.DelBtn->setVisible(sichtbar);
        } else {
            TMainGGFeld& m = FMainFelder[size_t(i)];
            m.LangBez->setText(s.LangBez);
            m.KurzBez->setText(s.KurzBez);
            m.KassenBez->setText(kasse);
            m.GGBtn->setVisible(sichtbar);
            m.Connect->setVisible(sichtbar);
        }
    }
    (zugeordnet ? sbZuordGG : sbMainGG)->widget()->resize(50 * (letzte + 1) + 5, 110);
}

void TfrmXKGGEing::MaleLinien(QPainter& p) {
    // A line runs from x = 27 + 50 * slot minus the scroll offset at the top to the same on the
    // bottom, so it hits the button centres. Example: slot 2 with no scroll gives x = 127.
    const int zuordScroll = sbZuordGG->horizontalScrollBar()->value();
    const int mainScroll = sbMainGG->horizontalScrollBar()->value();
    const int h = pbLines->height();
    for (const TPaintLine& l : FPaintLines) {
        if (!l.Visible) continue;
        const QPointF a(27 - zuordScroll + 50 * l.StartX, 0), b(27 - mainScroll + 50 * l.EndX, h);
        p.setPen(QPen(l.Color, 1));
        p.drawLine(a, b);
        p.setBrush(l.Color);
        p.drawEllipse(a, 8, 8);
        p.drawEllipse(b, 8, 8);
    }
}

void TfrmXKGGEing::HebeHervor(int zuordSlot, int mainSlot) {
    // Lines starting at the assigned slot or ending at the main slot get the highlight colour; all
    // others the normal colour.
    for (TPaintLine& l : FPaintLines) {
        const bool hervor = (zuordSlot >= 0 && l.StartX == zuordSlot) || (mainSlot >= 0 && l.EndX == mainSlot);
        l.Color = hervor ? TDataContainer::GetHighLightColor() : TDataContainer::GetNormalColor();
    }
    pbLines->update();
}

void TfrmXKGGEing::ZuordKnopf(int j) {
    // Highlights the slot's lines in any mode. In change mode it also marks the slot as the source
    // to map; the checked button is disabled, so clicking it again cannot uncheck it.
    HebeHervor(j, -1);
    if (FZuordMode != TGGMode::gmAendern) return;
    for (int i = 0; i < CGGMaxSlots; ++i) {
        QPushButton* b = FZuordFelder[size_t(i)].GGBtn;
        b->setChecked(i == j);
        b->setEnabled(i != j);
    }
}

void TfrmXKGGEing::MainKnopf(int i) {
    // Outside change mode it only highlights. In change mode it maps the checked assigned slot
    // onto main slot i.
    if (FZuordMode != TGGMode::gmAendern) return HebeHervor(-1, i);
    int j = -1;
    for (int k = 0; k < CGGMaxSlots && j < 0; ++k)
        if (FZuordFelder[size_t(k)].GGBtn->isChecked()) j = k;
    if (j < 0) return;  // no size of the assigned run is chosen: nothing to map
    SingleGGZChanged(j, i);
    HebeHervor(-1, i);
}

void TfrmXKGGEing::SingleGGZChanged(int j, int neu) {
    // neu = -1, from the delete button, removes the mapping. The source button is then unchecked
    // and enabled again.
    if (FZuordMode != TGGMode::gmAendern || j < 0 || j >= CGGMaxSlots) return;
    FDaten.GGZSave.Zuord[size_t(j)] = qint8(neu);
    VerbindeGroessen();
    FZuordFelder[size_t(j)].GGBtn->setChecked(false);
    FZuordFelder[size_t(j)].GGBtn->setEnabled(true);
    pbLines->update();
}

// ---- printing ------------------------------------------------------------------

void TfrmXKGGEing::btnDruckenClick() {
    // The first press from another page opens the print page with the current name as both bounds.
    if (pcMain->currentWidget() != tshDrucken) {
        const QString name = cmbName->currentText().trimmed();
        cmbVonGG->setEditText(name);
        cmbBisGG->setEditText(name);
        return pcMain->setCurrentWidget(tshDrucken);
    }
    // Empty bounds become "000" and "ZZZ". The bounds are compared as plain strings.
    if (cmbVonGG->currentText().trimmed().isEmpty()) cmbVonGG->setEditText(QStringLiteral("000"));
    if (cmbBisGG->currentText().trimmed().isEmpty()) cmbBisGG->setEditText(QStringLiteral("ZZZ"));
    const QString von = cmbVonGG->currentText().trimmed(), bis = cmbBisGG->currentText().trimmed();
    if (von > bis) return void(Meldung(mkHinweis, 1007));
    TGGDruck druck;
    druck.Clear();
    druck.SetParameter(TGGDruck::CParamMandant, TQLNProgramm::GetMandantName());
    druck.SetParameter(TGGDruck::CParamVon, von);
    druck.SetParameter(TGGDruck::CParamBis, bis);
    druck.Drucken(this);
}

void TfrmXKGGEing::SucheGG(QComboBox* box, const std::function<void()>& danach) {
    // The dialog may change the name; the box and the follow-up action change only when it is
    // accepted.
    QString name = box->currentText();
    if (!FDaten.SearchGGDlg(name, this)) return;
    box->setEditText(name);
    if (danach) danach();
}

// ---- modes -----------------------------------------------------------------------

void TfrmXKGGEing::SetzeAnlageMode(TGGMode mode) {
    FAnlageMode = mode;
    // FuelleGrid runs again to apply the new mode's read-only state and editability.
    FuelleGrid();
    ZeigeModus();
    if (mode != TGGMode::gmAnsicht) edtDescription->setFocus();
}

void TfrmXKGGEing::SetzeZuordMode(TGGMode mode) {
    // All source marks are cleared, so the next change session starts without a chosen slot.
    FZuordMode = mode;
    for (TZuordGGFeld& z : FZuordFelder) z.GGBtn->setChecked(false);
    ZeigeModus();
}

void TfrmXKGGEing::ZeigeModus() {
    // While a page is edited, only its own tab stays visible and Beenden is disabled. The buttons
    // are shown by page and mode, and the strip buttons are enabled only in assignment change
    // mode.
    QWidget* seite = pcMain->currentWidget();
    const bool anlage = seite == tshAnlage, zuord = seite == tshZuordnung;
    const bool bearbeiten = (anlage && FAnlageMode != TGGMode::gmAnsicht) || (zuord && FZuordMode != TGGMode::gmAnsicht);
    for (int i = 0; i < pcMain->count(); ++i) pcMain->setTabVisible(i, !bearbeiten || pcMain->widget(i) == seite);
    // The description first: disabling the focused name box hands the focus on to it.
    edtDescription->setEnabled(FAnlageMode != TGGMode::gmAnsicht);
    chbAktiv->setEnabled(FAnlageMode != TGGMode::gmAnsicht);
    for (QWidget* w : {static_cast<QWidget*>(cmbName), static_cast<QWidget*>(btnGGSearch)})
        w->setEnabled(FAnlageMode == TGGMode::gmAnsicht);
    for (QWidget* w : {static_cast<QWidget*>(cmbZuordGG), static_cast<QWidget*>(btnGGSearch2),
                       static_cast<QWidget*>(cmbMainGG), static_cast<QWidget*>(btnGGSearch3)})
        w->setEnabled(FZuordMode == TGGMode::gmAnsicht);
    btnBeenden->setEnabled(!bearbeiten);

    btnNeuanlage->setVisible(anlage && !bearbeiten);
    btnAendern->setVisible((anlage || zuord) && !bearbeiten);
    btnLoeschen->setVisible((anlage || zuord) && !bearbeiten);
    btnDrucken->setVisible((anlage && !bearbeiten) || seite == tshDrucken);
    btnBuchen->setVisible(bearbeiten);
    btnAbbrechen->setVisible(bearbeiten);
    btnEinHalb->setVisible(anlage && bearbeiten);

    const bool zuordAendern = FZuordMode == TGGMode::gmAendern;
    for (int i = 0; i < CGGMaxSlots; ++i) {
        TZuordGGFeld& z = FZuordFelder[size_t(i)];
        z.GGBtn->setEnabled(zuordAendern && !z.GGBtn->isChecked());
        z.DelBtn->setEnabled(zuordAendern);
        if (!zuordAendern) z.GGBtn->setChecked(false);
        FMainFelder[size_t(i)].GGBtn->setEnabled(zuordAendern);
        FMainFelder[size_t(i)].Connect->setEnabled(zuordAendern);
    }
    pbLines->update();
}

bool TfrmXKGGEing::CanClose() {
    // The window refuses to close while either page is edited.
    if (FAnlageMode != TGGMode::gmAnsicht || FZuordMode != TGGMode::gmAnsicht) return false;
    return TQLNForm::CanClose();
}

void TfrmXKGGEing::reject() {
    // Esc is "Abbruch" while a page is edited and "Beenden" otherwise.
    const bool bearbeiten = btnAbbrechen->isVisible();
    Handler("FormKeyDown", [this, bearbeiten] {
        if (bearbeiten) btnAbbrechenClick();
    });
    if (!bearbeiten && CanClose()) TQLNForm::reject();
}

void TfrmXKGGEing::showEvent(QShowEvent* e) {
    // The reset to view mode with an empty page happens only on the first show.
    TQLNForm::showEvent(e);
    if (!ShownFirstTime) return;
    ShownFirstTime = false;
    Handler("FormShow", [this] {
        pcMain->setCurrentWidget(tshAnlage);
        FAnlageMode = FZuordMode = TGGMode::gmAnsicht;
        ClearDisplay();
        ZeigeModus();
        cmbName->setFocus();
    });
}

bool TfrmXKGGEing::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        // Leaving a name box fills the name up in front.
        for (QComboBox* cb : {cmbName, cmbZuordGG, cmbMainGG})
            if (o == cb->lineEdit() && !cb->lineEdit()->text().isEmpty())
                cb->lineEdit()->setText(TGGAnlage::LinksAuffuellen(cb->lineEdit()->text()));
    }
    // Marks that the next FocusIn of the grid follows a mouse click.
    if (o == vtGG->viewport() && e->type() == QEvent::MouseButtonPress) FMausInsGrid = true;
    if (o == vtGG && e->type() == QEvent::FocusIn && FAnlageMode != TGGMode::gmAnsicht) {
        // Entering the grid by keyboard starts on the first long size; a click stays where it went.
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        // Queued so the editor opens after focus handling is done. Focus and mode are checked
        // again when it runs.
        if (!FMausInsGrid && (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (vtGG->hasFocus() && FAnlageMode != TGGMode::gmAnsicht) OeffneEditor(0, TGridKind::gkLang);
                },
                Qt::QueuedConnection);
        FMausInsGrid = false;
    }
    return TQLNForm::eventFilter(o, e);
}

// Runs f as an action named "TfrmXKGGEing." plus the name.
void TfrmXKGGEing::Handler(const char* name, const std::function<void()>& f) {
    Aktion(QStringLiteral("TfrmXKGGEing.") + QString::fromUtf8(name), f);
}
