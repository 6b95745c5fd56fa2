/*
 * Configures which article data fields are mandatory in which posting transactions. The left list
 * shows the fields known to FDaten. Choosing one fills the right list with its transactions and
 * their state, and a click on a state cell toggles it through FDaten. All changes stay in FDaten's
 * settings until Buchen writes them through FLoadSave after a question. Zurück, Esc and the close
 * box ask before discarding changes, and FSchliessen lets the final close pass without a second
 * question.
 */
#include "TZEV_XK_Artv_Pflichtfelder.h"

#include "TfrmXKArtFmtSingle.h"  // the header line of the article windows

#include "host/TQLNInfo.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TQLN_FeldAutoCompleteDlg.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
const QString CKat = QStringLiteral("TRIVELTA");
// Shows the yes/no message with the given number from the TRIVELTA catalogue; only a yes answer
// gives true.
bool Ja(int nummer, const QStringList& args = {}) { return TQLNInfo::ShowMeldung(mkJaNein, args, CKat, nummer) == mrJa; }
}  // namespace

TZEV_XK_Artv_Pflichtfelder_Frm::TZEV_XK_Artv_Pflichtfelder_Frm(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Konfiguration - Pflichtfelder")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ArtFmtKopf(this, QStringLiteral("Pflichtfelder für die Artikelverwaltung")));
    auto* split = new QSplitter(Qt::Horizontal, this);
    vtFelderliste = new TVTQLNVRList(split);
    vtFelderliste->setObjectName(QStringLiteral("vtFelderliste"));
    vtFelderliste->AddColumn(QStringLiteral("Datenfeld"), 260);
    vtFelderliste->AddColumn(QStringLiteral("FKId"), 60, false);
    vtConfig = new TVTQLNVRList(split);
    vtConfig->setObjectName(QStringLiteral("vtConfig"));
    vtConfig->AddColumn(QStringLiteral("Vorgang"), 260);
    vtConfig->AddColumn(QStringLiteral("Pflichtfeld"), 80);
    vtConfig->AddColumn(QStringLiteral("GVIndex"), 60, false);
    vtConfig->Columns()[colPflicht].Alignment = Qt::AlignCenter;
    vtConfig->ZellText = [](const TVRRow&, int column, const QString& text) {
        return column == colPflicht ? QString() : text;  // the state shows as a picture only
    };
    // The state cell holds 1 for an own setting and 2 for a field that is always mandatory; any
    // other value means not mandatory, as the hints below also say.
    vtConfig->ZellGlyph = [](const TVRRow& row, int column) {
        if (column != colPflicht) return TQLNGlyph::Keine;
        switch (row.Cells.value(colPflicht).toInt()) {
            case 1: return TQLNGlyph::Tick;
            case 2: return TQLNGlyphen::NachNummer(221);
            default: return TQLNGlyphen::NachNummer(5);
        }
    };
    vtConfig->ZellHinweis = [](const TVRRow& row, int column) {
        if (column != colPflicht) return QString();
        switch (row.Cells.value(colPflicht).toInt()) {
            case 1: return QStringLiteral("Pflichtfeld (eigene Einstellung); Klick schaltet um");
            case 2: return QStringLiteral("Immer Pflichtfeld; nicht einstellbar");
            default: return QStringLiteral("Kein Pflichtfeld; Klick schaltet um");
        }
    };
    split->addWidget(vtFelderliste);
    split->addWidget(vtConfig);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    auto* reihe = new QHBoxLayout;
    btnZurueck = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Zurück"), "btnZurueck");
    reihe->addStretch(1);
    btnAlleStandard = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Alle auf Standard"), "btnAlleStandard");
    reihe->addStretch(1);
    btnFeldStandard = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Feld auf Standard"), "btnFeldStandard");
    reihe->addStretch(1);
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Buchen"), "btnBuchen");
    layout->addLayout(reihe);

    connect(btnZurueck, &QPushButton::clicked, this, &TZEV_XK_Artv_Pflichtfelder_Frm::btnZurueckClick);
    connect(btnAlleStandard, &QPushButton::clicked, this, &TZEV_XK_Artv_Pflichtfelder_Frm::btnAlleStandardClick);
    connect(btnFeldStandard, &QPushButton::clicked, this, &TZEV_XK_Artv_Pflichtfelder_Frm::btnFeldStandardClick);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_XK_Artv_Pflichtfelder_Frm::btnBuchenClick);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &TZEV_XK_Artv_Pflichtfelder_Frm::btnBuchenClick);
    connect(vtFelderliste, &TVTQLNVRList::RowSelected, this, &TZEV_XK_Artv_Pflichtfelder_Frm::vtFelderlisteSelectionChanged);
    connect(vtConfig, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // Only clicks on the state column toggle anything.
        if (i.column() == colPflicht) vtConfigClick(vtConfig->Model().RowOf(i));
    });

    // The auto-complete dialog works on the field list and finds rows by the field id in colFKId.
    FACDlg = new TQLN_FeldAutoCompleteDlg(*vtFelderliste, colFKId);

    resize(760, 520);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("TZEV_XK_Artv_Pflichtfelder_Frm"));

    // Lists: a failure to read is reported and leaves the window empty but usable.
    try {
        // FDaten is built from the transactions available in both posting classes before the lists
        // are filled. The stored settings are read into it last.
        FDaten.Aufbauen(TQLN_ArtBuchSegCtrl_DWSP::BuchGVs_VerfuegbarInKlasse(),
                        TQLN_ArtBuchSegCtrl_Stamm::BuchGVs_VerfuegbarInKlasse());
        const TQLN_FeldKatalog& k = TQLN_FeldKatalog::Standard();
        vtFelderliste->BeginUpdate();
        // Each row keeps the field id in the hidden second column.
        for (int id : FDaten.ListenFelder()) vtFelderliste->Rows().AddRow({k.Name(id), id});
        vtFelderliste->EndUpdate();
        FACDlg->Source().SetFelder(FDaten.AlleFelder());
        FLoadSave.GetAktSettings(FDaten.Settings());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_XK_Artv_Pflichtfelder_Frm.Create"), e, true);
    }
}

void TZEV_XK_Artv_Pflichtfelder_Frm::ConfigAnzeigen(int fkid) {
    vtConfig->BeginUpdate();
    vtConfig->Rows().Clear();
    // Field id 0 stands for no field and leaves the list empty.
    if (fkid != 0)
        for (const auto& z : FDaten.FeldWaehlen(fkid)) vtConfig->Rows().AddRow({z.Name, z.Zustand, z.GVId});
    vtConfig->EndUpdate();
}

void TZEV_XK_Artv_Pflichtfelder_Frm::vtFelderlisteSelectionChanged() {
    Aktion(QStringLiteral("TZEV_XK_Artv_Pflichtfelder_Frm.vtFelderlisteSelectionChanged"), [this] {
        const TVRRow* r = vtFelderliste->FocusedRow();
        // Without a focused row, 0 empties the transaction list.
        ConfigAnzeigen(r ? r->Cells.value(colFKId).toInt() : 0);
    });
}

void TZEV_XK_Artv_Pflichtfelder_Frm::vtConfigClick(TVRRow* row) {
    Aktion(QStringLiteral("TZEV_XK_Artv_Pflichtfelder_Frm.vtConfigClick"), [&] {
        if (!row) return;
        // The row is copied into a line for FDaten, which changes z.Zustand in place when it
        // allows the toggle.
        TZEV_Artv_PflichtGVZeile z{row->Text(colVorgang), row->Cells.value(colPflicht).toInt(),
                                   row->Cells.value(colGVIndex).toInt()};
        // A refused toggle leaves the cell and the changed flag as they were.
        if (!FDaten.Umschalten(z)) return;
        row->Cells[colPflicht] = z.Zustand;
        vtConfig->RefreshRow(row);
        FChanged = true;
    });
}

void TZEV_XK_Artv_Pflichtfelder_Frm::btnBuchenClick() {
    Aktion(QStringLiteral("TZEV_XK_Artv_Pflichtfelder_Frm.btnBuchenClick"), [this] {
        // A no keeps the window open with all changes.
        if (!Ja(1060)) return;
        FLoadSave.Save(FDaten.Settings());  // a failure is reported by Aktion; the window stays open and changed
        FChanged = false;
        // Closing is now decided, so reject and closeEvent pass without asking.
        FSchliessen = true;
        accept();
    });
}

void TZEV_XK_Artv_Pflichtfelder_Frm::btnAlleStandardClick() {
    Aktion(QStringLiteral("TZEV_XK_Artv_Pflichtfelder_Frm.btnAlleStandardClick"), [this] {
        if (!Ja(1061)) return;
        // Every field is reset, and the current field's list is redrawn to show the result.
        FDaten.AlleAufStandard();
        ConfigAnzeigen(FDaten.AktFeld());
        FChanged = true;
    });
}

void TZEV_XK_Artv_Pflichtfelder_Frm::btnFeldStandardClick() {
    Aktion(QStringLiteral("TZEV_XK_Artv_Pflichtfelder_Frm.btnFeldStandardClick"), [this] {
        // Without a chosen field there is nothing to reset.
        if (FDaten.AktFeld() == 0) return;
        // The field's name fills in the message.
        if (!Ja(1062, {TQLN_FeldKatalog::Standard().Name(FDaten.AktFeld())})) return;
        FDaten.FeldAufStandard();
        ConfigAnzeigen(FDaten.AktFeld());
        FChanged = true;
    });
}

void TZEV_XK_Artv_Pflichtfelder_Frm::btnZurueckClick() {
    Aktion(QStringLiteral("TZEV_XK_Artv_Pflichtfelder_Frm.btnZurueckClick"), [this] {
        // Unchanged settings close without a question.
        if (FChanged && !Ja(1063)) return;
        FSchliessen = true;
        // The base reject is called directly, because the own reject would route back here while
        // FSchliessen was false.
        TQLNForm::reject();
    });
}

void TZEV_XK_Artv_Pflichtfelder_Frm::reject() {
    // Until closing is decided, Esc takes the path of Zurück with its question.
    if (FSchliessen) TQLNForm::reject();
    else btnZurueckClick();
}

void TZEV_XK_Artv_Pflichtfelder_Frm::closeEvent(QCloseEvent* e) {
    if (!FSchliessen) {
        // The close is refused here; Zurück then closes the window itself if the user agrees.
        e->ignore();
        btnZurueckClick();
        return;
    }
    TQLNForm::closeEvent(e);
}

bool TZEV_XK_Artv_Pflichtfelder::Execute(const QString&) {
    try {
        TZEV_XK_Artv_Pflichtfelder_Frm frm;
        frm.ShowModal();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_XK_Artv_Pflichtfelder.Execute"), e, true);
    }
    // True even when building or showing the window threw.
    return true;
}

void InitUnit_XKArtvPflichtfelder() {
    // The counter lets only the first call register the configurator; later calls return at once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TZEV_XK_Artv_Pflichtfelder>(), QStringLiteral("XK_ARTV_PFLICHTFELDER"),
                           QStringLiteral("Artikelverwaltung Pflichtfelder"),
                           QStringLiteral("Definieren Sie selbst, welche Felder bei der Erfassung von Dispositionen "
                                          "und Wareneingängen Pflichtfelder sind"),
                           QStringLiteral("Pflicht, Benutzerdefiniert, Artv, Dispo, WE"));
}
