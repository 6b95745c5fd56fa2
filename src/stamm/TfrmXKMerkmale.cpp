/*
 * A window for maintaining own attributes of the kind set by the mask mode and attribute type. The
 * embedded TFraAllgMerkmaleAnlage does the actual work. Buttons, F-keys and menu entries all lead
 * to the same three handlers. In mode 4 these handlers instead run a processing-method
 * configurator, created on first use and kept until the window is destroyed. Vorbereiten sets the
 * header and caption and initialises the frame for the mode, returning false after registering an
 * error. The frame reports through OnKnoepfe which buttons are usable, and each handler returns
 * early when its button is disabled, so keys and menu follow the same state.
 */
#include "TfrmXKMerkmale.h"

#include "TXKBearbVerfConfigurator.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/ui/TFraAllgMerkmaleAnlage.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TQLNGlyphen.h"
#include "registry/Triveltaclass.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// Mode and type are only stored here; Vorbereiten turns them into texts and the frame setup.
TfrmXKMerkmale::TfrmXKMerkmale(int maskenModus, int merkmalstyp, QWidget* parent)
    : TQLNForm(parent), FMaskenModus(maskenModus), FMerkmalstyp(merkmalstyp) {
    setWindowTitle(QStringLiteral("Merkmalsverwaltung"));
    auto* layout = new QVBoxLayout(this);
    mnuHaupt = new QMenuBar(this);
    QMenu* menu = mnuHaupt->addMenu(QStringLiteral("&Bearbeiten"));
    layout->setMenuBar(mnuHaupt);
    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    TQLNFensterTeile::Ueberschrift(*lblHeader);
    layout->addWidget(lblHeader);
    fraMerkmale = new TFraAllgMerkmaleAnlage(this);
    layout->addWidget(fraMerkmale, 1);
    auto* reihe = new QHBoxLayout;
    btnNeu = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Neu (F3)"), "btnNeu");
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Buchen (F5)"), "btnBuchen");
    btnLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Löschen (F8)"), "btnLoeschen");
    reihe->addStretch(1);
    btnBeenden = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Beenden (Esc)"), "btnBeenden");
    layout->addLayout(reihe);

    connect(btnNeu, &QPushButton::clicked, this, &TfrmXKMerkmale::btnNeuClick);
    connect(btnBuchen, &QPushButton::clicked, this, &TfrmXKMerkmale::btnBuchenClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmXKMerkmale::btnLoeschenClick);
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this, &TfrmXKMerkmale::btnNeuClick);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, &TfrmXKMerkmale::btnBuchenClick);
    connect(new QShortcut(QKeySequence(Qt::Key_F8), this), &QShortcut::activated, this, &TfrmXKMerkmale::btnLoeschenClick);
    connect(menu->addAction(QStringLiteral("&Neuanlage")), &QAction::triggered, this, &TfrmXKMerkmale::btnNeuClick);
    connect(menu->addAction(QStringLiteral("&Ändern")), &QAction::triggered, this, &TfrmXKMerkmale::btnBuchenClick);
    connect(menu->addAction(QStringLiteral("&Löschen")), &QAction::triggered, this, &TfrmXKMerkmale::btnLoeschenClick);
    // The frame decides when posting and deleting are possible; this window only mirrors its
    // decision on the buttons.
    fraMerkmale->OnKnoepfe = [this](bool buchen, bool loeschen) { Knoepfe(buchen, loeschen); };
    // Posting and deleting start disabled until the frame reports otherwise.
    Knoepfe(false, false);
    resize(820, 520);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmXKMerkmale"));
}

// Done and the release are guarded separately, so a failing Done still lets the configurator be
// freed; errors are registered without being raised.
TfrmXKMerkmale::~TfrmXKMerkmale() {
    try {
        if (FBearbVerf) FBearbVerf->Done();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmXKMerkmale.Destroy"), e, false);
    }
    try {
        FBearbVerf.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmXKMerkmale.Destroy"), e, false);
    }
    TQLNInfo::FehlerTerminate(QStringLiteral("TfrmXKMerkmale.Destroy"));
}

// Returns the first entry whose mode matches and whose type is -1 (any type) or equal. For
// example, mode 1 with CQLN_MerkmalTyp_Artikel gives "Eigene Artikelmerkmale", while mode 1 with a
// type not in the table, or mode 5, gives false.
bool TfrmXKMerkmale::Texte(int modus, int typ, QString& header, QString& captionFormat) {
    struct Eintrag {
        int Modus, Typ;
        const char* Header;
        const char* Caption;
    };
    static const Eintrag tabelle[] = {
        {3, -1, "Eigene Geschäftspartnermerkmale", "Verwaltung von Geschäftspartnermerkmalen - %s"},
        {2, -1, "Eigene Belegmerkmale", "Verwaltung von Belegmerkmalen - %s"},
        {4, -1, "Bearbeitungsverfahren definieren", "Verwaltung von Bearbeitungsverfahren - %s"},
        {1, CQLN_MerkmalTyp_Artikel, "Eigene Artikelmerkmale", "Verwaltung von Artikelmerkmalen - %s"},
        {1, CQLN_MerkmalTyp_ArtBew, "Eigene Artikelbewegungsmerkmale", "Verwaltung von Artikelbewegungsmerkmalen - %s"},
        {1, CQLN_MerkmalTyp_Warengruppe, "Eigene Warengruppenmerkmale", "Verwaltung von Warengruppenmerkmalen - %s"},
    };
    for (const Eintrag& e : tabelle)
        if (e.Modus == modus && (e.Typ < 0 || e.Typ == typ)) {
            header = QString::fromUtf8(e.Header);
            captionFormat = QString::fromUtf8(e.Caption);
            return true;
        }
    return false;
}

bool TfrmXKMerkmale::Vorbereiten() {
    try {
        // Mode 1 needs an attribute type; the other modes ignore it.
        if (FMaskenModus == 1 && FMerkmalstyp == CQLN_MerkmalTyp_Keiner)
            TQLNInfo::FehlerRaise(QStringLiteral("TfrmXKMerkmale.FormShow"), QStringLiteral("STANDARD"), 991,
                                  {QStringLiteral("Es ist kein Merkmalstyp gesetzt!")});
        QString header, format;
        // An unknown combination raises message 52 with the type number.
        if (!Texte(FMaskenModus, FMerkmalstyp, header, format))
            TQLNInfo::FehlerRaise(QStringLiteral("TfrmXKMerkmale.FormShow"), QStringLiteral("STANDARD"), 52,
                                  {QString::number(FMerkmalstyp)});
        lblHeader->setText(header);
        // The caption formats contain a literal %s, which is replaced by the group name.
        setWindowTitle(QString(format).replace(QStringLiteral("%s"), TQLNProgramm::GetUnternehmensgruppeName()));
        // Only mode 1 passes its type to the frame; every other mode passes
        // CQLN_MerkmalTyp_Keiner.
        fraMerkmale->Init(FMaskenModus, FMaskenModus == 1 ? FMerkmalstyp : CQLN_MerkmalTyp_Keiner);
        if (FMaskenModus == 4) {
            // In mode 4 the posting button opens a method for editing, so it is relabelled.
            btnBuchen->setText(QStringLiteral("Bearbeiten (F5)"));
            btnBuchen->setIcon(TQLNGlyphen::Icon(TQLNGlyph::Bearbeiten));
        }
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmXKMerkmale.FormShow"), e, true);
        return false;
    }
}

void TfrmXKMerkmale::Knoepfe(bool buchen, bool loeschen) {
    btnBuchen->setEnabled(buchen);
    btnLoeschen->setEnabled(loeschen);
}

void TfrmXKMerkmale::btnNeuClick() {
    // The guard stops F3 and the menu entry from acting while the button is disabled.
    if (!btnNeu->isEnabled()) return;
    Aktion(QStringLiteral("TfrmXKMerkmale.btnNeuClick"), [this] {
        if (FMaskenModus == 4)
            AkBearbVerfStart(xkefNew);
        else
            fraMerkmale->Neu(0, 2);
    });
}

void TfrmXKMerkmale::btnBuchenClick() {
    if (!btnBuchen->isEnabled()) return;
    Aktion(QStringLiteral("TfrmXKMerkmale.btnBuchenClick"), [this] {
        if (FMaskenModus == 4)
            AkBearbVerfStart(xkefEdit);
        else
            fraMerkmale->Buchen();
    });
}

void TfrmXKMerkmale::btnLoeschenClick() {
    if (!btnLoeschen->isEnabled()) return;
    Aktion(QStringLiteral("TfrmXKMerkmale.btnLoeschenClick"), [this] {
        if (FMaskenModus == 4)
            AkBearbVerfStart(xkefDelete);
        else
            fraMerkmale->Loeschen();
    });
}

void TfrmXKMerkmale::reject() {
    // The window closes only when the frame agrees to discard its current input.
    if (fraMerkmale->Verwerfen()) TQLNForm::reject();
}

TXKBearbVerfConfigurator* TfrmXKMerkmale::BearbVerf() const {
    // The cast relies on FBearbVerf being created only from XKClass<TXKBearbVerfConfigurator> in
    // AkBearbVerfStart.
    return static_cast<TXKBearbVerfConfigurator*>(FBearbVerf.get());
}

void TfrmXKMerkmale::AkBearbVerfStart(int modus) {
    // The configurator is created and initialised once and reused for later calls.
    if (!FBearbVerf) {
        FBearbVerf = XKClass<TXKBearbVerfConfigurator>().Create();
        FBearbVerf->Init();
    }
    TXKBearbVerfConfigurator& conf = *BearbVerf();
    // If the configurator is not ready, nothing happens and the window stays enabled.
    if (!conf.Bereit()) return;
    // the window stays disabled while the method's form runs, also when it fails
    setEnabled(false);
    // The guard's deleter re-enables the window when the method ends, whether it returns normally
    // or throws.
    const std::unique_ptr<TfrmXKMerkmale, void (*)(TfrmXKMerkmale*)> wieder(this, [](TfrmXKMerkmale* w) { w->setEnabled(true); });
    conf.SetAktivesFenster(this);
    conf.SetModus(TXKEFMode(modus));
    // The selected method record is passed on only when the frame has one.
    if (const auto satz = fraMerkmale->SelectedBAVFSatzGet()) conf.SetSelectedBAVFSatz(*satz);
    const bool gebucht = conf.Execute(QStringLiteral("BearbVerf"));
    // Reloads only after a successful run: after a delete with an empty id, otherwise with the id
    // of the configurator's record.
    if (gebucht) fraMerkmale->Reload(modus == xkefDelete ? TIntTrio{} : conf.FBAVFSatz().Id, CQLN_MerkmalTyp_Keiner);
}
