/*
 * A dialog that edits the customer-display settings of one or more computers and manages the media
 * library and media sequences they show. The constructor builds three tabs; FormCreate loads all
 * media into FMedien, and the first showEvent fills the widgets with the own computer's settings.
 * Einstellungen reads the widgets back into one TZEV_KDEinstellungen, which Buchen saves to the
 * computers chosen by BuchenZiele and Vorschau saves under number 0. FMedien is the shared cache
 * behind the media list, the medium combo and the sequence editor, and every change to it is
 * followed by MedienListenAufbauen. Media opened for viewing become temp files that the destructor
 * deletes.
 */
#include "TZEV_KDKonfigFrm.h"

#include "TZahlFenster.h"
#include "host/TAppExec.h"
#include "host/TIntPair2String.h"
#include "host/TQLNShell.h"
#include "host/TSimpleMask.h"
#include "host/ui/TQLNFensterTeile.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_MultBtns.h"
#include "host/ui/TZEV_RechnerListView.h"
#include "registry/Triveltaclass.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Every validation failure and refusal in the window is reported through this one hint message.
void Meldung(const QString& text) { TQLNInfo::ShowMeldung(mkHinweis, {text}, QStringLiteral("STANDARD"), 994); }

// findText gives -1 for a name that is not in the list, so an unknown or empty stored name clears
// the selection instead of keeping the previous one.
void Waehle(QComboBox* cb, const QString& text) { cb->setCurrentIndex(cb->findText(text)); }

QString DatumText(TDateTime t) { return QLNDatum::ZuDatumZeit(t).toString(QStringLiteral("dd.MM.yyyy hh:mm")); }

// The order here is the order of pnlFarbe and of FarbPrim, FarbSek, FarbSchrift, FarbLogoBa in
// EinstellungenAnzeigen and Einstellungen.
const char* CFarbNamen[4] = {"Primär", "Sekundär", "Schrift", "Logohintergrund"};
}  // namespace

TZEV_KDKonfigFrm::TZEV_KDKonfigFrm(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Kundenmonitor")));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    auto* titel = new QLabel(QStringLiteral("Konfiguration des Kundenmonitors"), this);
    TQLNFensterTeile::Ueberschrift(*titel);
    kopf->addWidget(titel);
    kopf->addStretch(1);
    lblRechner = new QLabel(this);
    lblRechner->setObjectName(QStringLiteral("lblRechner"));
    kopf->addWidget(lblRechner);
    layout->addLayout(kopf);

    FFarbDialog = new QColorDialog(this);
    pcSeiten = new QTabWidget(this);
    pcSeiten->addTab(KonfigSeite(), QStringLiteral("Konfiguration"));
    pcSeiten->addTab(MedienSeite(), QStringLiteral("Medien bearbeiten"));
    // The computer page is built even when its tab is hidden, because Buchen reads
    // vtRechner->Angehakt() on every computer type.
    tsRechner = RechnerSeite();
    const bool mitRechnern = TZEV_KDKonfig::RechnerSeiteSichtbar(TQLNProgramm::GetRTyp());
    if (mitRechnern) pcSeiten->addTab(tsRechner, QStringLiteral("Rechner"));
    else tsRechner->hide();
    layout->addWidget(pcSeiten, 1);

    auto* reihe = new QHBoxLayout;
    btnVorschau = new QPushButton(QStringLiteral("Vorschau (F4)"), this);
    reihe->addWidget(btnVorschau);
    layout->addLayout(reihe);
    TQLNFensterTeile::BuchenAbbrechen(*reihe, this, btnBuchen, btnAbbrechen);
    connect(btnVorschau, &QPushButton::clicked, this, &TZEV_KDKonfigFrm::Vorschau);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_KDKonfigFrm::Buchen);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(Qt::Key_F4, this), &QShortcut::activated, this, &TZEV_KDKonfigFrm::Vorschau);
    connect(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, this, &TZEV_KDKonfigFrm::Buchen);

    // MedienListenAufbauen reads FMedien, so it must run after the media are loaded.
    Aktion(QStringLiteral("TZEV_KDKonfigFrm.FormCreate"), [&] {
        FMedien = FMediMani.Medium_AlleLaden();
        if (mitRechnern) vtRechner->Laden((1 << 3) | (1 << 4));
        MedienListenAufbauen();
    });
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("TZEV_KDKonfigFrm"));
    if (width() < 900) resize(900, 640);  // nothing stored yet
}

// Removes the temp files created by MediumOeffnen before the window goes away.
TZEV_KDKonfigFrm::~TZEV_KDKonfigFrm() {
    TempDateienLoeschen();
    TQLNInfo::FehlerTerminate(QStringLiteral("TZEV_KDKonfigFrm.FormDestroy"));
}

QWidget* TZEV_KDKonfigFrm::KonfigSeite() {
    auto* seite = new QWidget(this);
    auto* l = new QVBoxLayout(seite);
    chkKundDisp = new QCheckBox(QStringLiteral("Kundenmonitor aktivieren"), seite);
    l->addWidget(chkKundDisp);

    auto* logo = new QGroupBox(QStringLiteral("Logo"), seite);
    auto* fl = new QFormLayout(logo);
    cbKennung1 = new QComboBox(logo);
    cbKennung1->addItems(TZEV_KDKonfig::Kennungen1());
    cbKennung2 = new QComboBox(logo);
    cbKennung2->addItems(TZEV_KDKonfig::Kennungen2());
    edLogoName = new QLineEdit(logo);
    edLogoName->setMaxLength(32);
    fl->addRow(QStringLiteral("Kennung1"), cbKennung1);
    fl->addRow(QStringLiteral("Kennung2"), cbKennung2);
    fl->addRow(QStringLiteral("Name"), edLogoName);
    l->addWidget(logo);

    auto* farben = new QGroupBox(QStringLiteral("Farben"), seite);
    auto* fg = new QHBoxLayout(farben);
    // Each panel's Window palette colour is the only place the chosen colour is kept; autofill
    // makes it visible, and Einstellungen reads it back.
    for (int i = 0; i < 4; ++i) {
        auto* spalte = new QVBoxLayout;
        btnFarbe[i] = new QPushButton(QString::fromUtf8(CFarbNamen[i]), farben);
        pnlFarbe[i] = new QFrame(farben);
        pnlFarbe[i]->setFrameShape(QFrame::Box);
        pnlFarbe[i]->setMinimumSize(90, 28);
        pnlFarbe[i]->setAutoFillBackground(true);
        spalte->addWidget(btnFarbe[i]);
        spalte->addWidget(pnlFarbe[i]);
        fg->addLayout(spalte);
        // i is captured by value so each button edits its own panel.
        connect(btnFarbe[i], &QPushButton::clicked, this, [this, i] { FarbeWaehlen(i); });
    }
    l->addWidget(farben);

    auto* medien = new QGroupBox(QStringLiteral("Medienanzeige"), seite);
    auto* ml = new QHBoxLayout(medien);
    ml->addWidget(new QLabel(QStringLiteral("Nach"), medien));
    edMedDelay = new QLineEdit(medien);
    edMedDelay->setMaxLength(4);
    edMedDelay->setMaximumWidth(60);
    ml->addWidget(edMedDelay);
    ml->addWidget(new QLabel(QStringLiteral("Sekunden auf die Medienanzeige wechseln und folgendes Medium anzeigen:"), medien));
    cbMedium = new QComboBox(medien);
    cbMedium->setMinimumWidth(180);
    // Each item's data is the medium's id pair as text, the same form that Einstellungen stores in
    // MedienId.
    ml->addWidget(cbMedium, 1);
    l->addWidget(medien);

    chkHersStattBez = new QCheckBox(QStringLiteral("Hersteller und Herstellerartikelnummer anstelle der Bezeichnung anzeigen"), seite);
    chkSumHervor = new QCheckBox(QStringLiteral("Gesamtsumme hervorheben"), seite);
    chkGroeAnz = new QCheckBox(QStringLiteral("Größe anzeigen"), seite);
    l->addWidget(chkHersStattBez);
    l->addWidget(chkSumHervor);
    l->addWidget(chkGroeAnz);
    auto* vb = new QHBoxLayout;
    vb->addWidget(new QLabel(QStringLiteral("Vollbild auf Monitor:"), seite));
    cbVbMonitor = new QComboBox(seite);
    cbVbMonitor->addItems({QStringLiteral("0 - kein Vollbild"), QStringLiteral("1 - primärer Monitor"),
                           QStringLiteral("2 - sekundärer Monitor")});
    // This gives ten items, so the item index equals the stored VbMonitor number from 0 to 9.
    for (int i = 3; i <= 9; ++i) cbVbMonitor->addItem(QStringLiteral("%1 - Monitor %1").arg(i));
    vb->addWidget(cbVbMonitor);
    vb->addStretch(1);
    l->addLayout(vb);
    l->addStretch(1);
    return seite;
}

QWidget* TZEV_KDKonfigFrm::MedienSeite() {
    auto* seite = new QWidget(this);
    auto* l = new QHBoxLayout(seite);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Medien"), seite));
    vtMedien = new TVTQLNVRList(seite);
    vtMedien->AddColumn(QString(), 24);
    vtMedien->AddColumn(QStringLiteral("Bezeichnung"), 170);
    vtMedien->AddColumn(QStringLiteral("Typ"), 100);
    vtMedien->AddColumn(QStringLiteral("Datum"), 115);
    vtMedien->AddColumn(QStringLiteral("Id"), 60, false);
    vtMedien->viewport()->installEventFilter(this);
    links->addWidget(vtMedien, 1);
    btnMediumHinzu = new QPushButton(QStringLiteral("Medium hinzufügen"), seite);
    links->addWidget(btnMediumHinzu);
    l->addLayout(links, 1);

    auto* rechts = new QVBoxLayout;
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Medienabfolge"), seite));
    edAbfolgeName = new QLineEdit(seite);
    edAbfolgeName->setMaxLength(20);
    edAbfolgeName->setPlaceholderText(QStringLiteral("Bezeichnung"));
    kopf->addWidget(edAbfolgeName, 1);
    btnAbfolgeNeu = new QPushButton(QStringLiteral("Neu"), seite);
    kopf->addWidget(btnAbfolgeNeu);
    rechts->addLayout(kopf);
    vtAbfolge = new TVTQLNVRList(seite);
    vtAbfolge->AddColumn(QString(), 24);
    vtAbfolge->AddColumn(QStringLiteral("Bezeichnung"), 200);
    vtAbfolge->AddColumn(QStringLiteral("Typ"), 100);
    vtAbfolge->AddColumn(QStringLiteral("Anzeigedauer"), 100);
    vtAbfolge->AddColumn(QStringLiteral("Id"), 60, false);
    vtAbfolge->Columns()[CDauer].Alignment = Qt::AlignRight | Qt::AlignVCenter;
    TVRSpaltenEditor dauer;
    dauer.Art = TVRZellArt::Text;  // any text: what is no number falls back to the default
    dauer.MaxLaenge = 10;
    vtAbfolge->SetSpaltenEditor(CDauer, dauer);
    // Rows for nested sequences (Tag CMedienTypAbfolge) stay read-only, so their duration cannot
    // be typed.
    vtAbfolge->ZelleEditierbar = [](const TVRRow& r, int) { return r.Tag != CMedienTypAbfolge; };
    // Rows can be moved, and the row order is the order AbfolgeSpeichern saves.
    vtAbfolge->SetZeilenVerschiebbar(true);
    vtAbfolge->viewport()->installEventFilter(this);
    vtAbfolge->viewport()->setAcceptDrops(true);
    rechts->addWidget(vtAbfolge, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(QStringLiteral("Anzeigedauer"), seite));
    edAnzeigedauer = new QLineEdit(seite);
    edAnzeigedauer->setMaxLength(10);
    edAnzeigedauer->setMaximumWidth(90);
    unten->addWidget(edAnzeigedauer);
    unten->addWidget(new QLabel(QStringLiteral("Sekunden"), seite));
    unten->addStretch(1);
    btnAbfolgeSpeichern = new QPushButton(QStringLiteral("Abfolge speichern"), seite);
    unten->addWidget(btnAbfolgeSpeichern);
    rechts->addLayout(unten);
    l->addLayout(rechts, 1);

    for (TVTQLNVRList* v : {vtMedien, vtAbfolge}) {
        // Both lists show the delete glyph only in the CIcon column; the click handlers below
        // react only to that column.
        v->ZellGlyph = [](const TVRRow&, int c) { return c == CIcon ? TQLNGlyph::Loeschen : TQLNGlyph::Keine; };
        v->setRootIsDecorated(false);
    }
    connect(vtMedien, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // RowOf may give null; MediumLoeschen checks for it.
        if (i.column() == CIcon) MediumLoeschen(vtMedien->Model().RowOf(i));
    });
    connect(vtMedien, &TVTQLNVRList::RowActivated, this, &TZEV_KDKonfigFrm::MediumOeffnen);
    connect(vtAbfolge, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        TVRRow* r = vtAbfolge->Model().RowOf(i);
        // Removes only the row from the editor; nothing is stored until the sequence is saved.
        if (i.column() == CIcon && r) Aktion(QStringLiteral("TZEV_KDKonfigFrm.vtAbfolgeClick"), [&] {
            vtAbfolge->BeginUpdate();
            vtAbfolge->Rows().RemoveAt(r->Index());
            vtAbfolge->EndUpdate();
        });
    });
    connect(vtAbfolge, &TVTQLNVRList::CellEdited, this, [this](TVRRow* r, int c, const QVariant&, const QVariant& neu) {
        if (c != CDauer || !r) return;
        // The typed text is replaced by a number: "abc" with the default field "60" becomes 60,
        // and "9999999999" is cut to 2147483647.
        r->Cells[CDauer] = TZEV_KDKonfig::DauerAusText(neu.toString(), edAnzeigedauer->text());
        vtAbfolge->RefreshRow(r);
    });
    connect(btnMediumHinzu, &QPushButton::clicked, this, [this] {
        const QStringList dateien = QFileDialog::getOpenFileNames(
            this, QStringLiteral("Medium hinzufügen"), QString(),
            QStringLiteral("Bilder (*.png *.jpg *.jpeg *.bmp *.gif);;Alle Dateien (*)"));
        // A cancelled file dialog returns an empty list, so nothing is added.
        if (!dateien.isEmpty()) MedienHinzufuegen(dateien);
    });
    // Starts an empty sequence; the next save returns a medium that is shown at the top of the
    // list.
    connect(btnAbfolgeNeu, &QPushButton::clicked, this, [this] {
        vtAbfolge->BeginUpdate();
        vtAbfolge->Rows().Clear();
        vtAbfolge->EndUpdate();
        edAbfolgeName->clear();
    });
    connect(btnAbfolgeSpeichern, &QPushButton::clicked, this, &TZEV_KDKonfigFrm::AbfolgeSpeichern);
    return seite;
}

QWidget* TZEV_KDKonfigFrm::RechnerSeite() {
    auto* seite = new QWidget(this);
    auto* l = new QVBoxLayout(seite);
    vtRechner = new TZEV_RechnerListView(seite);
    l->addWidget(vtRechner, 1);
    auto* reihe = new QHBoxLayout;
    btnLaden = new QPushButton(QStringLiteral("Laden"), seite);
    btnAlle = new QPushButton(QStringLiteral("Alle"), seite);
    btnUmkehren = new QPushButton(QStringLiteral("Alle umkehren"), seite);
    reihe->addWidget(btnLaden);
    reihe->addStretch(1);
    reihe->addWidget(btnAlle);
    reihe->addWidget(btnUmkehren);
    l->addLayout(reihe);
    connect(btnLaden, &QPushButton::clicked, this, &TZEV_KDKonfigFrm::RechnerLaden);
    connect(btnAlle, &QPushButton::clicked, vtRechner, &TZEV_RechnerListView::AlleAnhaken);
    connect(btnUmkehren, &QPushButton::clicked, vtRechner, &TZEV_RechnerListView::Umkehren);
    return seite;
}

// Settings are loaded only on the first show, so showing the window again does not overwrite
// edits.
void TZEV_KDKonfigFrm::showEvent(QShowEvent* e) {
    TQLNForm::showEvent(e);
    if (!FErstesZeigen) return;
    FErstesZeigen = false;
    Aktion(QStringLiteral("TZEV_KDKonfigFrm.FormShow"), [&] {
        EinstellungenAnzeigen(TZEV_KDKonfig::Laden(TQLNProgramm::GetRId()), TQLNProgramm::GetRId());
        pcSeiten->setCurrentIndex(0);
        // The default duration starts at 60 seconds for each session; until this line the field is
        // empty, which VorgabeDauer also reads as 60.
        edAnzeigedauer->setText(QStringLiteral("60"));
    });
}

// Rebuilds the media list and the medium combo from FMedien and keeps the combo's chosen id. If
// that medium is gone, findData gives -1, so nothing is chosen and Einstellungen then stores an
// empty MedienId.
void TZEV_KDKonfigFrm::MedienListenAufbauen() {
    vtMedien->BeginUpdate();
    vtMedien->Rows().Clear();
    for (const TZEV_Medium& m : FMedien)
        vtMedien->Rows()
            .AddRow({QString(), m.Name, MedienTyp_2_TypenBezeichnung(m.Typ), DatumText(m.Datum), TIntPair2String(m.Id)})
            .Tag = m.Typ;
    vtMedien->EndUpdate();
    const QString gewaehlt = cbMedium->currentData().toString();
    cbMedium->clear();
    for (const TZEV_Medium& m : FMedien) cbMedium->addItem(m.Name, TIntPair2String(m.Id));
    cbMedium->setCurrentIndex(cbMedium->findData(gewaehlt));
}

// Puts one TZEV_KDEinstellungen into the widgets; rnr is only shown in the label, and nothing is
// saved here.
void TZEV_KDKonfigFrm::EinstellungenAnzeigen(const TZEV_KDEinstellungen& e, int rnr) {
    chkKundDisp->setChecked(e.KundDisp);
    Waehle(cbKennung1, e.LogoKen1);
    Waehle(cbKennung2, e.LogoKen2);
    edLogoName->setText(e.LogoName);
    const QColor farben[4] = {e.FarbPrim, e.FarbSek, e.FarbSchrift, e.FarbLogoBa};
    for (int i = 0; i < 4; ++i) {
        QPalette p = pnlFarbe[i]->palette();
        p.setColor(QPalette::Window, farben[i]);
        pnlFarbe[i]->setPalette(p);
    }
    edMedDelay->setText(e.MedDelay);
    // The stored id is parsed and written back as text so that it compares in the same form as the
    // combo data built by TIntPair2String.
    cbMedium->setCurrentIndex(cbMedium->findData(TIntPair2String(String2TIntPair(e.MedienId))));
    // An id that parses to a null pair leaves no medium chosen, even if some item matched.
    if (String2TIntPair(e.MedienId).IsNull()) cbMedium->setCurrentIndex(-1);
    chkHersStattBez->setChecked(e.HersStattBez);
    chkSumHervor->setChecked(e.SumHervor);
    chkGroeAnz->setChecked(e.GroeAnz);
    // Out-of-range stored values are clamped: 12 shows as item 9, -1 as item 0.
    cbVbMonitor->setCurrentIndex(qBound(0, e.VbMonitor, cbVbMonitor->count() - 1));
    lblRechner->setText(QStringLiteral("#%1").arg(rnr));
}

// An index of -1 gives an empty string for the logo ids and the medium, which the settings read as
// "none chosen".
TZEV_KDEinstellungen TZEV_KDKonfigFrm::Einstellungen() const {
    TZEV_KDEinstellungen e;
    e.KundDisp = chkKundDisp->isChecked();
    e.LogoKen1 = cbKennung1->currentIndex() >= 0 ? cbKennung1->currentText() : QString();
    e.LogoKen2 = cbKennung2->currentIndex() >= 0 ? cbKennung2->currentText() : QString();
    e.LogoName = edLogoName->text();
    e.FarbPrim = pnlFarbe[0]->palette().color(QPalette::Window);
    e.FarbSek = pnlFarbe[1]->palette().color(QPalette::Window);
    e.FarbSchrift = pnlFarbe[2]->palette().color(QPalette::Window);
    e.FarbLogoBa = pnlFarbe[3]->palette().color(QPalette::Window);
    e.MedDelay = edMedDelay->text();
    e.MedienId = cbMedium->currentIndex() >= 0 ? cbMedium->currentData().toString() : QString();
    e.HersStattBez = chkHersStattBez->isChecked();
    e.SumHervor = chkSumHervor->isChecked();
    e.GroeAnz = chkGroeAnz->isChecked();
    e.VbMonitor = cbVbMonitor->currentIndex();
    return e;
}

// The dialog opens at the panel's current colour; a cancel leaves the panel unchanged.
void TZEV_KDKonfigFrm::FarbeWaehlen(int i) {
    Aktion(QStringLiteral("TZEV_KDKonfigFrm.btnFarbeClick"), [&] {
        FFarbDialog->setCurrentColor(pnlFarbe[i]->palette().color(QPalette::Window));
        if (FFarbDialog->exec() != QDialog::Accepted) return;
        QPalette p = pnlFarbe[i]->palette();
        p.setColor(QPalette::Window, FFarbDialog->currentColor());
        pnlFarbe[i]->setPalette(p);
    });
}

// When BuchenZiele reports an error, the message is shown and the window stays open; otherwise
// every target gets the same settings and the dialog closes with accept.
void TZEV_KDKonfigFrm::Buchen() {
    Aktion(QStringLiteral("TZEV_KDKonfigFrm.btnBuchenClick"), [&] {
        QString fehler;
        const QList<int> ziele = TZEV_KDKonfig::BuchenZiele(TQLNProgramm::GetRTyp(), TQLNProgramm::GetRId(),
                                                             vtRechner->Angehakt(), fehler);
        if (!fehler.isEmpty()) {
            Meldung(fehler);
            return;
        }
        TZEV_KDKonfig::Speichern(ziele, Einstellungen());
        accept();
    });
}

// Saves the current widgets under computer number 0, then starts "zafrim" from the FERTIG
// directory with "-Vorschau"; the window stays open.
void TZEV_KDKonfigFrm::Vorschau() {
    Aktion(QStringLiteral("TZEV_KDKonfigFrm.btnVorschauClick"), [&] {
        TZEV_KDKonfig::Speichern({0}, Einstellungen());
        TAppExec().Starte(GetDirWwsByName(QStringLiteral("FERTIG")), QStringLiteral("zafrim"), {QStringLiteral("-Vorschau")});
    });
}

// Shows the settings of the first selected computer without saving anything; no selection or a
// number <= 0 does nothing.
void TZEV_KDKonfigFrm::RechnerLaden() {
    Aktion(QStringLiteral("TZEV_KDKonfigFrm.btnLadenClick"), [&] {
        const int rnr = vtRechner->ErsterAusgewaehlter();
        if (rnr <= 0) return;
        EinstellungenAnzeigen(TZEV_KDKonfig::Laden(rnr), rnr);
        pcSeiten->setCurrentIndex(0);
    });
}

// Each file goes through BildLaden, which limits it to 8192 pixels per side and 64 MiB. A failing
// file shows its reason and the loop goes on with the next one. Every stored file becomes a
// picture named by its file name, cut to 255 characters. Afterwards all media are reloaded, so the
// ids given on saving appear in the lists.
void TZEV_KDKonfigFrm::MedienHinzufuegen(const QStringList& dateien) {
    Aktion(QStringLiteral("TZEV_KDKonfigFrm.btnMediumHinzuClick"), [&] {
        for (const QString& datei : dateien) {
            TZEV_Medium m;
            QString fehler;
            if (!TZEV_KDKonfig::BildLaden(datei, m.Inhalt, fehler)) {
                Meldung(fehler);
                continue;
            }
            m.Typ = CMedienTypBild;
            m.Name = QFileInfo(datei).fileName().left(255);
            FMediMani.Medium_Speichern(m);
        }
        FMedien = FMediMani.Medium_AlleLaden();
        MedienListenAufbauen();
    });
}

// The returned pointer points into FMedien and is valid only until FMedien is reassigned,
// prepended to or filtered.
const TZEV_Medium* TZEV_KDKonfigFrm::MediumVon(const TIntPair& id) const {
    for (const TZEV_Medium& m : FMedien)
        if (m.Id == id) return &m;
    return nullptr;
}

// Appends a media row to the sequence, ignoring ids not in FMedien. The duration is the medium's
// own time, or the default when that is 0: own 0 with field "15" gives 15, own 30 gives 30.
void TZEV_KDKonfigFrm::AbfolgeAnhaengen(const TVRRow& zeile) {
    const TZEV_Medium* m = MediumVon(String2TIntPair(zeile.Text(CId)));
    if (!m) return;
    vtAbfolge->BeginUpdate();
    vtAbfolge->Rows()
        .AddRow({QString(), m->Name, MedienTyp_2_TypenBezeichnung(m->Typ),
                 TZEV_KDKonfig::DauerFuerAblage(m->getAnzeigedauer(), edAnzeigedauer->text()), TIntPair2String(m->Id)})
        .Tag = m->Typ;
    vtAbfolge->EndUpdate();
}

// Requires a trimmed name of at most 20 characters and at least one row. The rows become elements
// in display order, and the new medium goes to the front of FMedien without a reload. When
// Medium_Speichern fails, FMedien and the lists stay unchanged.
void TZEV_KDKonfigFrm::AbfolgeSpeichern() {
    Aktion(QStringLiteral("TZEV_KDKonfigFrm.btnAbfolgeSpeichernClick"), [&] {
        const QString name = edAbfolgeName->text().trimmed().left(20);
        if (name.isEmpty()) {
            Meldung(QStringLiteral("Bitte definieren Sie eine Bezeichnung der Medienabfolge"));
            return;
        }
        if (vtAbfolge->Rows().IsEmpty()) {
            Meldung(QStringLiteral("Bitte definieren Sie eine gültige Medienabfolge"));
            return;
        }
        QList<TZEV_MediumElement> elemente;
        for (int i = 0; i < vtAbfolge->Rows().Count(); ++i) {
            const TVRRow& r = vtAbfolge->Rows().Row(i);
            // The duration cell holds a number from DauerFuerAblage, DauerAusText or the loaded
            // element; a missing cell gives 0.
            elemente << TZEV_MediumElement{String2TIntPair(r.Text(CAbfId)), r.Cells.value(CDauer).toInt()};
        }
        TZEV_Medium neu;
        if (!FMediMani.Medium_Speichern(elemente, name, &neu)) return;
        FMedien.prepend(neu);
        MedienListenAufbauen();
    });
}

// Permission is checked before the confirmation is asked. After deleting the medium from the
// store, it is also removed from FMedien and from every sequence row that uses it. The rebuild
// clears the combo if this medium was chosen there.
void TZEV_KDKonfigFrm::MediumLoeschen(TVRRow* zeile) {
    if (!zeile) return;
    Aktion(QStringLiteral("TZEV_KDKonfigFrm.vtMedienClick"), [&] {
        const TIntPair id = String2TIntPair(zeile->Text(CId));
        if (!TZEV_KDKonfig::DarfLoeschen(TQLNProgramm::GetRTyp(), TQLNProgramm::GetRId(), id)) {
            Meldung(TZEV_KDKonfig::CNurEigeneMedien);
            return;
        }
        if (TQLNInfo::ShowMeldung(mkJaNein, {QStringLiteral("Wollen Sie dieses Medium löschen: ") + zeile->Text(CBez)},
                                  QStringLiteral("STANDARD"), 981) != mrJa)
            return;
        FMediMani.Medium_Loeschen(id);
        FMedien.removeIf([&](const TZEV_Medium& m) { return m.Id == id; });
        vtAbfolge->BeginUpdate();
        // Going backwards keeps the indices still to visit valid after RemoveAt.
        for (int i = vtAbfolge->Rows().Count() - 1; i >= 0; --i)
            if (String2TIntPair(vtAbfolge->Rows().Row(i).Text(CAbfId)) == id) vtAbfolge->Rows().RemoveAt(i);
        vtAbfolge->EndUpdate();
        MedienListenAufbauen();
    });
}

// A sequence medium replaces the editor's rows with its stored elements and name, with their
// stored durations. Any other medium is written to a new temp file and opened with the shell;
// FTempZaehler is advanced by TempDateiAnlegen so names do not repeat within the process.
void TZEV_KDKonfigFrm::MediumOeffnen(TVRRow* zeile) {
    if (!zeile) return;
    Aktion(QStringLiteral("TZEV_KDKonfigFrm.vtMedienDblClick"), [&] {
        const TZEV_Medium* m = MediumVon(String2TIntPair(zeile->Text(CId)));
        if (!m) return;
        if (m->Typ == CMedienTypAbfolge) {
            const QList<TZEV_MediumElement> elemente = FMediMani.Medium_Laden(m->Id);
            vtAbfolge->BeginUpdate();
            vtAbfolge->Rows().Clear();
            for (const TZEV_MediumElement& e : elemente) {
                const TZEV_Medium* em = MediumVon(e.Id);
                // Elements whose medium is no longer in FMedien are skipped, so the loaded
                // sequence can be shorter than the stored one.
                if (!em) continue;  // deleted meanwhile
                vtAbfolge->Rows()
                    .AddRow({QString(), em->Name, MedienTyp_2_TypenBezeichnung(em->Typ), e.Dauer, TIntPair2String(e.Id)})
                    .Tag = em->Typ;
            }
            vtAbfolge->EndUpdate();
            edAbfolgeName->setText(m->Name);
            return;
        }
        const QString datei = TZEV_KDKonfig::TempDateiAnlegen(
            QDir::tempPath(), QString::number(QCoreApplication::applicationPid()), m->Typ, m->Name,
            FMediMani.Medium_Inhalt(m->Id), FTempZaehler);
        if (datei.isEmpty()) {
            Meldung(QStringLiteral("Das Medium kann nicht als temporäre Datei abgelegt werden: ") + m->Name);
            return;
        }
        // Recorded so that TempDateienLoeschen removes the file when the window is destroyed.
        FTempDateien << datei;
        TQLNShell::Oeffne(datei);
    });
}

void TZEV_KDKonfigFrm::TempDateienLoeschen() {
    for (const QString& d : FTempDateien) QFile::remove(d);
    FTempDateien.clear();
}

// Turns a left-button move on the media list into a drag once it passes the start distance, and
// the move is consumed. The sequence list accepts drag enter, move and drop only for drags from
// vtMedien with CMimeTyp. A drop appends every selected media row. Any other event goes to the
// base class.
bool TZEV_KDKonfigFrm::eventFilter(QObject* o, QEvent* e) {
    if (o == vtMedien->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            FDruckPos = static_cast<QMouseEvent*>(e)->position().toPoint();
        } else if (e->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton)) {
            const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
            // The row is checked at the press position, so a drag started on empty space does
            // nothing.
            if ((pos - FDruckPos).manhattanLength() >= QApplication::startDragDistance() && vtMedien->RowAt(FDruckPos)) {
                TZEV_DnD::Ziehe(vtMedien, CMimeTyp, QPixmap());
                return true;
            }
        }
    } else if (o == vtAbfolge->viewport()) {
        const auto erlaubt = [this](const QDropEvent& d) { return TZEV_DnD::VonHier(d, vtMedien, CMimeTyp); };
        switch (e->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove:
                if (TZEV_DnD::Annehmen(static_cast<QDropEvent*>(e), erlaubt, Qt::CopyAction)) return true;
                break;
            case QEvent::Drop:
                if (TZEV_DnD::Annehmen(static_cast<QDropEvent*>(e), erlaubt, Qt::CopyAction)) {
                    Aktion(QStringLiteral("TZEV_KDKonfigFrm.vtAbfolgeDragDrop"), [&] {
                        for (TVRRow* r : vtMedien->SelectedRows()) AbfolgeAnhaengen(*r);
                    });
                    return true;
                }
                break;
            default: break;
        }
    }
    return TQLNForm::eventFilter(o, e);
}

// Both arguments are ignored; the group is always "VERK".
QString TXKKDConfigurator::Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("VERK"); }

bool TXKKDConfigurator::Execute(const QString&) {
    return TZahlFenster::Starte<TZEV_KDKonfigFrm>("TXKKDConfigurator.Execute");
}

// The static counter lets only the first call register the configurator; later calls return at
// once.
void InitUnit_XKKD() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKKDConfigurator>(), QStringLiteral("KMKONF"), QStringLiteral("Kundenmonitor"),
                           QStringLiteral("Hier können Sie den Kundenmonitor der Kassen einrichten: Anzeige, Logo, "
                                          "Farben, Bilder und Medienabfolgen."),
                           QStringLiteral("Kundendisplay, Display, Kundenmonitor, Monitor"));
}
