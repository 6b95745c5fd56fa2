/*
 * Shows the article number formats in a list with buttons for view, new, change, delete, print and
 * search. It also registers the overview as the configurator "ARTIKELNUMMERNFORMATE". Each action
 * writes the mode and the selected name into the one TXKArtFmtSingle that Single creates on first
 * use, then runs it. After any posting other than a view, it rebuilds the list and selects the
 * posted format again. Which buttons are enabled follows the bit mask CErlaubteModi and whether a
 * row is focused.
 */
#include "TXKArtFmtUeb.h"

#include "TfrmXKArtFmtSingle.h"
#include "host/TQLNInfo.h"
#include "host/ui/TAutoCompleteDlg.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_VirtualTreePrinter.h"
#include "registry/Triveltaclass.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
const QString CTitel = QStringLiteral("Artikelnummernformate");
// CErlaubteModi is a bit mask indexed by mode: 62 = binary 111110 sets bits 1 to 5 and leaves bit
// 0 clear.
bool Erlaubt(TXKEFMode m) { return TXKArtFmtUeb::CErlaubteModi & (1 << m); }
}  // namespace

TfrmXKArtFmtUeb::TfrmXKArtFmtUeb(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(CTitel));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ArtFmtKopf(this, CTitel));
    vriFormate = new TVTQLNVRList(this);
    vriFormate->setObjectName(QStringLiteral("vriFormate"));
    vriFormate->AddColumn(QStringLiteral("Kennung"), 100);
    vriFormate->AddColumn(QStringLiteral("Beschreibung"), 260);
    vriFormate->AddColumn(QStringLiteral("Aktiv"), 190);
    vriFormate->AddColumn(QStringLiteral("Anzahl Segmente"), 110);
    layout->addWidget(vriFormate, 1);
    auto* reihe = new QHBoxLayout;
    btnAnsicht = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Ansicht"), "btnAnsicht");
    btnNeu = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Neu"), "btnNeu");
    btnAendern = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Ändern"), "btnAendern");
    btnLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Löschen"), "btnLoeschen");
    btnDrucken = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Drucken"), "btnDrucken");
    btnSuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Suchen (F3)"), "btnSuchen");
    reihe->addStretch(1);
    btnAbbrechen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Abbrechen"), "btnAbbrechen");
    layout->addLayout(reihe);
    connect(btnAnsicht, &QPushButton::clicked, this, [this] { Aktion(xkefView); });
    connect(btnNeu, &QPushButton::clicked, this, [this] { Aktion(xkefNew); });
    connect(btnAendern, &QPushButton::clicked, this, [this] { Aktion(xkefEdit); });
    connect(btnLoeschen, &QPushButton::clicked, this, [this] { Aktion(xkefDelete); });
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmXKArtFmtUeb::btnDruckenClick);
    connect(btnSuchen, &QPushButton::clicked, this, [this] { btnSuchenClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(vriFormate, &TVTQLNVRList::RowSelected, this, &TfrmXKArtFmtUeb::KnoepfeSetzen);
    // Activating a row opens it for changing when that is allowed, otherwise for viewing.
    connect(vriFormate, &TVTQLNVRList::RowActivated, this,
            [this] { Aktion(btnAendern->isEnabled() ? xkefEdit : xkefView); });
    // F3 opens the search in the same way as the search button.
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this, [this] { btnSuchenClick(); });
    resize(760, 460);
    // The store mode and form name are set before QLNFormInit, which uses them.
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmXKArtFmtUeb"));
    // Filling the list also sets the buttons for the first selection.
    Liste();
}

TfrmXKArtFmtUeb::~TfrmXKArtFmtUeb() {
    try {
        // The configurator is finished only if an action ever created it. Errors are registered,
        // not thrown, so the destructor does not throw.
        if (FSingle) FSingle->Done();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmXKArtFmtUeb.Destroy"), e, false);
    }
}

// Created and initialised once, then reused by every later action of this window.
TXKArtFmtSingle& TfrmXKArtFmtUeb::Single() {
    if (!FSingle) {
        FSingle = std::make_unique<TXKArtFmtSingle>();
        FSingle->Init();
    }
    return *FSingle;
}

void TfrmXKArtFmtUeb::Liste(const QString& auswahl) {
    // The list is rebuilt from a fresh read of all formats.
    TQLNForm::Aktion(QStringLiteral("TfrmXKArtFmtUeb.Liste"), [&] {
        const TArtFmtList liste;
        vriFormate->BeginUpdate();
        vriFormate->Rows().Clear();
        TVRRow* gewaehlt = nullptr;
        for (const TArtFmtSingleFmt& fmt : liste.Formate()) {
            TVRRow& row = vriFormate->Rows().AddRow({fmt.Kennung, fmt.Beschreibung,
                                                     TArtFmtMani::C_AktivKz_2_String(fmt.AktivKz),
                                                     int(fmt.Segmente.size())});
            // The standard format is shown in bold.
            if (fmt.IsStandard()) row.Fett = true;
            // The name is matched without regard to case. When nothing matches, for example after
            // a delete, the first visible row is selected.
            if (fmt.Kennung.compare(auswahl, Qt::CaseInsensitive) == 0) gewaehlt = &row;
        }
        vriFormate->EndUpdate();
        if (gewaehlt) vriFormate->SelectRow(gewaehlt);
        else vriFormate->SelectFirstVisibleRow();
    });
    // Runs after the rebuild so the buttons match the new selection, or the lack of one.
    KnoepfeSetzen();
}

void TfrmXKArtFmtUeb::KnoepfeSetzen() {
    const bool zeile = vriFormate->FocusedRow() != nullptr;
    btnAnsicht->setEnabled(Erlaubt(xkefView) && zeile);
    btnNeu->setEnabled(Erlaubt(xkefNew));
    btnAendern->setEnabled(Erlaubt(xkefEdit) && zeile);
    btnLoeschen->setEnabled(Erlaubt(xkefDelete) && zeile);
    btnDrucken->setEnabled(Erlaubt(xkefPrint));
}

void TfrmXKArtFmtUeb::Aktion(TXKEFMode modus) {
    const TVRRow* row = vriFormate->FocusedRow();
    // Every mode except new needs a focused row.
    if (modus != xkefNew && !row) return;
    bool gebucht = false;
    QString kennung;
    TQLNForm::Aktion(QStringLiteral("TfrmXKArtFmtUeb.Aktion"), [&] {
        TXKArtFmtSingle& single = Single();
        // A new format starts with no name, so Laden leaves the working format empty.
        single.FKennung = modus == xkefNew ? QString() : row->Text(0);
        single.FModus = modus;
        gebucht = single.Execute(QStringLiteral("ARTFMTSINGLE"));
        // Read after posting, when BuchenFormat has trimmed and upper-cased the name.
        kennung = single.FFormat.Kennung;
    });
    // Views post nothing, and refused or cancelled actions keep the list as it is.
    if (gebucht && modus != xkefView) Liste(kennung);
}

void TfrmXKArtFmtUeb::btnDruckenClick() {
    TQLNForm::Aktion(QStringLiteral("TfrmXKArtFmtUeb.btnDruckenClick"), [this] {
        TZEV_VirtualTreePrinter drucker(*vriFormate);
        drucker.SetTitel(CTitel);
        drucker.Drucken(this);
    });
}

void TfrmXKArtFmtUeb::btnSuchenClick(const QString& start) {
    TQLNForm::Aktion(QStringLiteral("TfrmXKArtFmtUeb.btnSuchenClick"), [&] {
        // The search offers the texts of column 0 (the names).
        TACSourceVTCustom quelle(*vriFormate, 0, true, false);
        TAutoCompleteDlg dlg(quelle, start, 128, -1, -1, 350, 350, 0, this);
        dlg.ACDlg_CompleteSelected = [this](const QList<void*>& daten) {
            // The first chosen entry carries its row, which becomes the selection.
            if (!daten.isEmpty()) vriFormate->SelectRow(static_cast<TVRRow*>(daten.first()));
        };
        dlg.ShowModal();
    });
    // The selection may have changed, so the buttons are updated.
    KnoepfeSetzen();
}

void TfrmXKArtFmtUeb::keyPressEvent(QKeyEvent* e) {
    // A letter or digit starts the search with it.
    const QString t = e->text();
    // Only a single ASCII letter or digit, typed with no modifier other than Shift, opens the
    // search.
    if (t.size() == 1 && t.at(0).isLetterOrNumber() && t.at(0).unicode() < 128 && !(e->modifiers() & ~Qt::ShiftModifier)) {
        btnSuchenClick(t);
        return;
    }
    TQLNForm::keyPressEvent(e);
}

// The overview's window is modal. Its result is not used, so only an exception makes Execute
// return false.
bool TXKArtFmtUeb::Execute(const QString&) {
    try {
        TfrmXKArtFmtUeb frm;
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKArtFmtUeb.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKArtFmt() {
    // The counter makes the registration happen only on the first call.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKArtFmtUeb>(), QStringLiteral("ARTIKELNUMMERNFORMATE"), CTitel,
                           QStringLiteral("Je nach Branche können Artikelnummern unterschiedlich aufgebaut sein. Die "
                                          "jeweiligen Artikelnummernformate können hier definiert werden."),
                           QStringLiteral("Format, Artikel, Artikelverwaltung"));
}
