/*
 * Shows the service types as a list and, depending on the permission flags set before Execute,
 * lets the user pick one, create or change one through the small form TfrmLARBearbeiten, or delete
 * one. Each list row keeps the service-type number in its Tag. Every change is followed by
 * ListeLaden, which rebuilds the rows and tries to keep or move the selection to the affected
 * number. Knoepfe then sets the button visibility and enablement from the flags and the focused
 * row. The form saves through TZEV_LarMani::Speichern and closes only after the save call has
 * returned normally.
 */
#include "TQLN_LARSelektDialog.h"

#include "host/TQLNInfo.h"
#include "host/managers/TZEV_LarMani_Simple.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TVTQLNVRList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmLARBearbeiten::TfrmLARBearbeiten(const TLeistungsartSatz& satz, bool neu, QWidget* parent)
    : TQLNForm(parent), FNeu(neu) {
    setWindowTitle(CaptionMitUnternehmensgruppe(neu ? QStringLiteral("Neue Leistungsart")
                                                    : QStringLiteral("Leistungsart bearbeiten")));
    auto* form = new QFormLayout(this);
    seNummer = new QSpinBox(this);
    seNummer->setRange(1, 99999);
    seNummer->setValue(satz.Nummer);
    // The number is the key of the record, so it can only be chosen for a new service type;
    // existing ones keep theirs.
    seNummer->setEnabled(neu);
    edBezeichnung = new QLineEdit(satz.Bezeichnung, this);
    edBezeichnung->setMaxLength(TZEV_LarMani::CMaxBezeichnung);
    chkAktiv = new QCheckBox(QStringLiteral("Aktiv"), this);
    chkAktiv->setChecked(satz.Aktiv);
    sePreis = new QDoubleSpinBox(this);
    sePreis->setRange(0, 999999.99);
    sePreis->setDecimals(2);
    sePreis->setValue(satz.Preis);
    cbMwSt = new QComboBox(this);
    // The empty first entry stands for "no VAT code" and is also the fallback selection below.
    cbMwSt->addItem(QString());
    cbMwSt->addItems(TZEV_LarMani::MwStKuerzel());
    // findText returns -1 when the stored code is not in the list, and qMax turns that into index
    // 0. For example, a stored code that is missing from MwStKuerzel shows as the empty entry and
    // is saved back as an empty string.
    cbMwSt->setCurrentIndex(qMax(0, cbMwSt->findText(satz.MwSt)));
    form->addRow(QStringLiteral("Nummer:"), seNummer);
    form->addRow(QStringLiteral("Bezeichnung:"), edBezeichnung);
    form->addRow(QString(), chkAktiv);
    form->addRow(QStringLiteral("Preis:"), sePreis);
    form->addRow(QStringLiteral("Mehrwertsteuer:"), cbMwSt);
    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    btnOk = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("OK"), "btnOk");
    btnAbbrechen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Abbrechen"), "btnAbbrechen");
    form->addRow(reihe);
    connect(btnOk, &QPushButton::clicked, this, &TfrmLARBearbeiten::btnOkClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmLARBearbeiten"), false);
}

TLeistungsartSatz TfrmLARBearbeiten::Satz() const {
    // The name is trimmed before saving, and the empty VAT entry yields an empty code.
    return {seNummer->value(), edBezeichnung->text().trimmed(), chkAktiv->isChecked(), sePreis->value(),
            cbMwSt->currentText()};
}

void TfrmLARBearbeiten::btnOkClick() {
    bool gebucht = false;
    // gebucht becomes true only if Speichern returns normally, so the form stays open whenever the
    // save does not complete.
    Aktion(QStringLiteral("TfrmLARBearbeiten.btnOkClick"), [&] {
        TZEV_LarMani::Speichern(Satz(), FNeu);
        gebucht = true;
    });
    if (gebucht) accept();
}

TQLN_LARSelektDialog::TQLN_LARSelektDialog(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Leistungsarten")));
    auto* layout = new QVBoxLayout(this);
    vtListe = new TVTQLNVRList(this);
    vtListe->setObjectName(QStringLiteral("vtListe"));
    vtListe->AddColumn(QStringLiteral("Nr."), 60);
    vtListe->AddColumn(QStringLiteral("Bezeichnung"), 260);
    vtListe->AddColumn(QStringLiteral("Aktiv"), 60);
    vtListe->AddColumn(QStringLiteral("Preis"), 80);
    vtListe->AddColumn(QStringLiteral("MwSt"), 70);
    vtListe->SetNurLesen(true);
    layout->addWidget(vtListe, 1);
    auto* reihe = new QHBoxLayout;
    btnNeu = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Neu (Einfg)"), "btnNeu");
    btnBearbeiten = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Bearbeiten (F2)"), "btnBearbeiten");
    btnLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Löschen (Entf)"), "btnLoeschen");
    reihe->addStretch(1);
    btnZurueck = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Zurück (Esc)"), "btnZurueck");
    layout->addLayout(reihe);
    // The key handlers check isEnabled first, so keyboard shortcuts obey the same permission and
    // focused-row rules that Knoepfe applies to the buttons.
    TListenKnoepfe::Tasten(
        this, vtListe, [this] { if (btnNeu->isEnabled()) btnNeuClick(); },
        [this] { if (btnBearbeiten->isEnabled()) btnBearbeitenClick(); },
        [this] { if (btnLoeschen->isEnabled()) btnLoeschenClick(); });
    connect(btnNeu, &QPushButton::clicked, this, &TQLN_LARSelektDialog::btnNeuClick);
    connect(btnBearbeiten, &QPushButton::clicked, this, &TQLN_LARSelektDialog::btnBearbeitenClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &TQLN_LARSelektDialog::btnLoeschenClick);
    // With FZurueckBeenden set, leaving through Zurück counts as accepted, so Execute returns true
    // even though nothing was chosen.
    connect(btnZurueck, &QPushButton::clicked, this, [this] {
        if (FZurueckBeenden) accept(); else reject();
    });
    // An activated row either opens the edit form or becomes the choice. The edit form opens only
    // when both double-click editing and editing are allowed. A choice stores the row's number in
    // FGewaehlt and closes the dialog accepted.
    connect(vtListe, &TVTQLNVRList::RowActivated, this, [this](TVRRow* row) {
        if (!row) return;
        if (FDoppelklick && FBearbeiten) {
            btnBearbeitenClick();
        } else {
            FGewaehlt = int(row->Tag);
            accept();
        }
    });
    // The Bearbeiten and Löschen buttons depend on a focused row, so they are re-evaluated
    // whenever the current row moves.
    connect(vtListe->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Knoepfe(); });
    resize(620, 420);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("QLN_LARSelektDialog"));
}

void TQLN_LARSelektDialog::Knoepfe() {
    btnNeu->setVisible(FNeu);
    btnBearbeiten->setVisible(FBearbeiten);
    btnLoeschen->setVisible(FLoeschen);
    const bool zeile = vtListe->FocusedRow() != nullptr;
    btnNeu->setEnabled(FNeu);
    // Permission alone is not enough here: with no focused row, for example in an empty list,
    // these two buttons stay disabled.
    btnBearbeiten->setEnabled(FBearbeiten && zeile);
    btnLoeschen->setEnabled(FLoeschen && zeile);
}

void TQLN_LARSelektDialog::ListeLaden(int nummer) {
    Aktion(QStringLiteral("TQLN_LARSelektDialog.ListeLaden"), [&] {
        // The target row is the explicit number if one is given, else the focused row's number,
        // else FGewaehlt. It must be read before Clear, which discards the rows. After a delete,
        // the focused number no longer exists, so no row matches and the first visible row is
        // selected.
        const int vorher = nummer ? nummer : vtListe->FocusedRow() ? int(vtListe->FocusedRow()->Tag) : FGewaehlt;
        const QLocale de(QLocale::German, QLocale::Germany);
        vtListe->BeginUpdate();
        vtListe->Rows().Clear();
        TVRRow* wahl = nullptr;
        for (const TLeistungsart& l : TZEV_LarMani_Simple::GetAllLeistungsarten()) {
            // FNurAktive is true unless the caller turns it off, so inactive service types are
            // hidden by default.
            if (FNurAktive && !l.Aktiv) continue;
            TLeistungsartSatz s;
            // Price and VAT code come from the full record read per number; the list entry itself
            // supplies only number, name and active flag.
            TZEV_LarMani::Lesen(l.Nummer, s);
            // The price is shown with German number formatting and two decimals, so 1234.5 appears
            // as "1.234,50".
            TVRRow& r = vtListe->Rows().AddRow({l.Nummer, l.Bezeichnung, l.Aktiv ? QStringLiteral("ja") : QStringLiteral("nein"),
                                                de.toString(s.Preis, 'f', 2), s.MwSt});
            r.Tag = l.Nummer;
            if (l.Nummer == vorher) wahl = &r;
        }
        vtListe->EndUpdate();
        if (wahl)
            vtListe->SelectRow(wahl);
        else
            vtListe->SelectFirstVisibleRow();
    });
    // Knoepfe runs outside Aktion, so the buttons are updated even when loading did not complete.
    Knoepfe();
}

bool TQLN_LARSelektDialog::Execute(const TIntPair& id, const TIntTrio&, const QString&) {
    // Only the A part of the id pair is used as the preselected number. The trio and the text are
    // ignored.
    FGewaehlt = id.A;
    ListeLaden();
    return ShowModal() == QDialog::Accepted;
}

void TQLN_LARSelektDialog::btnNeuClick() {
    int neu = 0;
    Aktion(QStringLiteral("TQLN_LARSelektDialog.btnNeuClick"), [&] {
        TLeistungsartSatz s;
        // The form opens with the proposed next free number, which the user may still change
        // because the form is in new mode.
        s.Nummer = TZEV_LarMani::NaechsteNummer();
        TfrmLARBearbeiten frm(s, true, this);
        // neu stays 0 when the form is cancelled, and ListeLaden then keeps the focused row
        // instead of jumping.
        if (frm.ShowModal() == QDialog::Accepted) neu = frm.Satz().Nummer;
    });
    ListeLaden(neu);
}

void TQLN_LARSelektDialog::btnBearbeitenClick() {
    Aktion(QStringLiteral("TQLN_LARSelektDialog.btnBearbeitenClick"), [this] {
        TVRRow* row = vtListe->FocusedRow();
        TLeistungsartSatz s;
        // When the record cannot be read, no form opens, but the list is still reloaded.
        if (!row || !TZEV_LarMani::Lesen(int(row->Tag), s)) return;
        TfrmLARBearbeiten frm(s, false, this);
        // The form saves by itself, so its result is not needed; the list is reloaded either way.
        frm.ShowModal();
    });
    ListeLaden();
}

void TQLN_LARSelektDialog::btnLoeschenClick() {
    Aktion(QStringLiteral("TQLN_LARSelektDialog.btnLoeschenClick"), [this] {
        TVRRow* row = vtListe->FocusedRow();
        if (!row) return;
        // The confirmation text names the row's number and the text of its Bezeichnung column.
        // Anything but "Ja" leaves the record untouched.
        if (TQLNInfo::ShowMeldung(mkJaNein,
                                  {QStringLiteral("Möchten Sie die Leistungsart %1 „%2“ wirklich löschen?")
                                       .arg(row->Tag)
                                       .arg(row->Text(CBezeichnung))},
                                  QStringLiteral("STANDARD"), 981) != mrJa)
            return;
        TZEV_LarMani::Loeschen(int(row->Tag));
    });
    ListeLaden();
}
