/*
 * Edits the user-defined formula fields of article management. A tree of catalogue fields on the
 * left feeds references into the formula line, and a list of stored formulas with their data sits
 * on the right. Selecting a stored formula loads it and switches to change mode, which locks the
 * identifier; "Neu" clears the entries and returns to new mode. "Buchen" checks the formula, then
 * completes and checks the names and identifier with Check_FeldDaten, saves through the manager
 * and updates or appends the list row; "Löschen" asks first, deletes through the manager and
 * removes the row. The handlers share FNeuModus, and SetzeModus keeps the identifier widgets in
 * step with it.
 */
#include "TZEV_Artv_FF_Def.h"

#include "TfrmXKArtFmtSingle.h"  // the header line of the article windows

#include "host/TQLNInfo.h"
#include "host/records/Tartvfile.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TQLN_FeldAutoCompleteDlg.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
const QString CKat = QStringLiteral("TRIVELTA");
}  // namespace

// The entries are completed in place, so the caller sees trimmed and upper-cased values even when
// a check fails. The identifier checks (derive, syntax, duplicate) run only in new mode.
TZEV_Artv_FF_Pruefung Check_FeldDaten(TZEV_Artv_FF_Eingabe& e, const TZEV_Artv_Formelfelder_Mani& mani,
                                      QString& grund) {
    e.Lang = e.Lang.trimmed();
    e.Kurz = e.Kurz.trimmed();
    e.Kennung = e.Kennung.trimmed().toUpper();
    if (e.Lang.isEmpty() && e.Kurz.isEmpty()) return TZEV_Artv_FF_Pruefung::Leer;
    // A blank short name becomes the first Tartvfffile::CKurzLaenge characters of the long name; a
    // blank long name becomes the whole short name.
    if (e.Kurz.isEmpty()) e.Kurz = e.Lang.left(Tartvfffile::CKurzLaenge);
    if (e.Lang.isEmpty()) e.Lang = e.Kurz;
    if (!e.NeuModus) return TZEV_Artv_FF_Pruefung::Ok;  // the identifier of the selected formula stays
    // An identifier the user typed is used even when "Automatisch vergeben" is ticked; it is
    // derived from the long name only when it is blank.
    if (e.Kennung.isEmpty() && e.Automatisch) {
        e.Kennung = TZEV_Artv_Formelfelder_Mani::KennungAusBezeichnung(e.Lang);
        if (e.Kennung.isEmpty()) {
            grund = QStringLiteral("Aus der Bezeichnung „%1“ lässt sich keine Kennung bilden (sie enthält keine "
                                   "Buchstaben oder Ziffern). Bitte geben Sie die Kennung selbst ein.")
                        .arg(e.Lang);
            return TZEV_Artv_FF_Pruefung::Ungueltig;
        }
    }
    if (e.Kennung.isEmpty()) return TZEV_Artv_FF_Pruefung::Ok;  // the manager refuses it and says why
    if (const QString g = TZEV_Artv_Formelfelder_Mani::KennungPruefen(e.Kennung); !g.isEmpty()) {
        grund = g;
        return TZEV_Artv_FF_Pruefung::Ungueltig;
    }
    // The duplicate lookup runs only after the syntax check passes, so a malformed identifier is
    // reported as Ungueltig and never as Doppelt.
    return mani.Formelfeld(e.Kennung) ? TZEV_Artv_FF_Pruefung::Doppelt : TZEV_Artv_FF_Pruefung::Ok;
}

// Walks catalogue ids from 1 to Anzahl inclusive and skips ids without a field and fields whose
// data type formulas cannot use. A field without periods becomes a single row referring to period
// 0. A field with periods becomes a parent referring to period -1 with four children for periods 0
// to 3.
QList<TZEV_Artv_FF_Baumzeile> FeldBaum(const TQLN_FeldKatalog& katalog) {
    QList<TZEV_Artv_FF_Baumzeile> baum;
    for (int id = 1; id <= katalog.Anzahl(); ++id) {
        const auto* f = katalog.Feld(id);
        if (!f || !TQLN_FeldKatalog::IstFormelDatenart(f->Datenart)) continue;
        const auto bezug = [id](int zr) { return TZEV_FF_FKId_ZRId{id, zr}.ToString(); };
        TZEV_Artv_FF_Baumzeile z{f->Name, bezug(f->Zeitraeume ? -1 : 0), id, {}};
        if (f->Zeitraeume) {
            z.Kinder << TZEV_Artv_FF_Baumzeile{QStringLiteral("Auswertungszeitraum"), bezug(0), id, {}};
            for (int n = 1; n <= 3; ++n)
                z.Kinder << TZEV_Artv_FF_Baumzeile{QStringLiteral("%1-ter Vergleichszeitraum").arg(n), bezug(n), id, {}};
        }
        baum << z;
    }
    return baum;
}

// Builds and wires the widgets, then loads the stored formulas. A failed load is reported, and the
// window still opens with whatever was filled; it always ends in new mode.
TZEV_Artv_FF_Def_Frm::TZEV_Artv_FF_Def_Frm(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Definition von Formelfeldern")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ArtFmtKopf(this, QStringLiteral("Definition eigener Formelfelder für die Artikelverwaltung")));

    lblFehler = new QLabel(this);
    lblFehler->setObjectName(QStringLiteral("lblFehler"));
    lblFehler->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblFehler->setWordWrap(true);
    QSizePolicy platz = lblFehler->sizePolicy();
    platz.setRetainSizeWhenHidden(true);  // the formula edit must not jump while the user types
    lblFehler->setSizePolicy(platz);
    // The label starts hidden with a blank text and keeps its space through the size policy above.
    lblFehler->setText(QStringLiteral(" "));
    lblFehler->hide();
    layout->addWidget(lblFehler);
    edFormel = new QLineEdit(this);
    edFormel->setObjectName(QStringLiteral("edFormel"));
    edFormel->setMaxLength(TZEV_Artv_Formel::CMaxLaenge);
    edFormel->setPlaceholderText(QStringLiteral("Formel, z. B. ([1201:0] - [1203:0]) / [1201:0] * 100"));
    layout->addWidget(edFormel);

    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* links = new QWidget(split);
    auto* ll = new QVBoxLayout(links);
    ll->setContentsMargins(0, 0, 0, 0);
    vtFelder = new TVTQLNVRList(links);
    vtFelder->setObjectName(QStringLiteral("vtFelder"));
    vtFelder->AddColumn(QStringLiteral("Feldname"), 280);
    vtFelder->AddColumn(QStringLiteral("String-ID des Feldes"), 90, false);
    vtFelder->AddColumn(QStringLiteral("FK-ID des Feldes"), 60, false);
    vtFelder->SetCheckboxes(true);
    ll->addWidget(vtFelder, 1);
    auto* lr = new QHBoxLayout;
    btnUebernehmen = TListenKnoepfe::Knopf(links, lr, QStringLiteral("Übernehmen"), "btnUebernehmen");
    lr->addStretch(1);
    ll->addLayout(lr);

    auto* rechts = new QWidget(split);
    auto* rl = new QVBoxLayout(rechts);
    rl->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    edKennung = new QLineEdit(rechts);
    edKennung->setObjectName(QStringLiteral("edKennung"));
    edKennung->setMaxLength(Tartvfffile::CKennungLaenge);
    cbAutomatisch = new QCheckBox(QStringLiteral("Automatisch vergeben"), rechts);
    cbAutomatisch->setObjectName(QStringLiteral("cbAutomatisch"));
    cbAutomatisch->setChecked(true);
    auto* kennungReihe = new QHBoxLayout;
    kennungReihe->addWidget(edKennung, 1);
    kennungReihe->addWidget(cbAutomatisch);
    form->addRow(QStringLiteral("Kennung"), kennungReihe);
    edLang = new QLineEdit(rechts);
    edLang->setObjectName(QStringLiteral("edLang"));
    edLang->setMaxLength(Tartvfffile::CLangLaenge);
    form->addRow(QStringLiteral("Bezeichnung lang"), edLang);
    edKurz = new QLineEdit(rechts);
    edKurz->setObjectName(QStringLiteral("edKurz"));
    edKurz->setMaxLength(Tartvfffile::CKurzLaenge);
    form->addRow(QStringLiteral("Bezeichnung kurz"), edKurz);
    cbSummierung = new QComboBox(rechts);
    cbSummierung->setObjectName(QStringLiteral("cbSummierung"));
    for (int z = 0; z < CQLN_FeldKatalog_ZG_Anzahl; ++z)
        cbSummierung->addItem(QString::fromUtf16(CQLN_FeldKatalog_ZG_2_Anzeige[z]), z);
    form->addRow(QStringLiteral("Summierung"), cbSummierung);
    rl->addLayout(form);
    vtFormeln = new TVTQLNVRList(rechts);
    vtFormeln->setObjectName(QStringLiteral("vtFormeln"));
    vtFormeln->AddColumn(QStringLiteral("Bezeichnung lang"), 220);
    vtFormeln->AddColumn(QStringLiteral("Bezeichnung kurz"), 140);
    vtFormeln->AddColumn(QStringLiteral("Kennung"), 100, false);
    rl->addWidget(vtFormeln, 1);
    auto* fr = new QHBoxLayout;
    btnLoeschen = TListenKnoepfe::Knopf(rechts, fr, QStringLiteral("Löschen"), "btnLoeschen");
    fr->addStretch(1);
    btnNeu = TListenKnoepfe::Knopf(rechts, fr, QStringLiteral("Neu"), "btnNeu");
    fr->addStretch(1);
    btnBuchen = TListenKnoepfe::Knopf(rechts, fr, QStringLiteral("Buchen"), "btnBuchen");
    rl->addLayout(fr);
    split->addWidget(links);
    split->addWidget(rechts);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    btnZurueck = TListenKnoepfe::Knopf(this, unten, QStringLiteral("Zurück"), "btnZurueck");
    layout->addLayout(unten);

    // Each change of the formula text is validated at once, so the error label follows the typing.
    connect(edFormel, &QLineEdit::textChanged, this, &TZEV_Artv_FF_Def_Frm::edFormelChange);
    connect(btnUebernehmen, &QPushButton::clicked, this, &TZEV_Artv_FF_Def_Frm::btnUebernehmenClick);
    connect(vtFelder, &TVTQLNVRList::RowCheckChanged, this, &TZEV_Artv_FF_Def_Frm::FeldMarkiert);
    connect(vtFormeln, &TVTQLNVRList::RowSelected, this, &TZEV_Artv_FF_Def_Frm::vtFormelnSelectionChanged);
    connect(btnLoeschen, &QPushButton::clicked, this, &TZEV_Artv_FF_Def_Frm::btnLoeschenClick);
    connect(btnNeu, &QPushButton::clicked, this, &TZEV_Artv_FF_Def_Frm::btnNeuClick);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_Artv_FF_Def_Frm::btnBuchenClick);
    connect(btnZurueck, &QPushButton::clicked, this, &QDialog::reject);
    // Toggling the box re-applies the current mode, so the identifier edit is enabled only in new
    // mode with the box unticked.
    connect(cbAutomatisch, &QCheckBox::toggled, this, [this] { SetzeModus(FNeuModus); });
    connect(edKennung, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edKennung->cursorPosition();  // identifiers are upper case as typed
        edKennung->setText(t.toUpper());
        edKennung->setCursorPosition(pos);
    });
    // Insert, F9 and F5 act anywhere in the window. Delete is a widget shortcut on the formula
    // list, so it fires only while that list has focus, and the Delete key keeps working as usual
    // in the edits.
    connect(new QShortcut(QKeySequence(Qt::Key_Insert), this), &QShortcut::activated, this,
            &TZEV_Artv_FF_Def_Frm::btnUebernehmenClick);
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, &TZEV_Artv_FF_Def_Frm::btnNeuClick);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &TZEV_Artv_FF_Def_Frm::btnBuchenClick);
    auto* del = new QShortcut(QKeySequence(Qt::Key_Delete), vtFormeln);
    del->setContext(Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, &TZEV_Artv_FF_Def_Frm::btnLoeschenClick);

    // The helper must exist before FeldbaumAufbauen runs below, because that method hands it the
    // field ids.
    FACDlg = new TQLN_FeldAutoCompleteDlg(*vtFelder, colFKId);

    resize(900, 560);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("TZEV_Artv_FF_Def_Frm"));
    try {
        FMani.Load_Data();
        FeldbaumAufbauen();
        vtFormeln->BeginUpdate();
        // Rows are added in the column order colLang, colKurz, colKennung, which FormelZeile and
        // the handlers read back by these constants.
        for (int i = 0; i < FMani.FormelFelder_Anzahl(); ++i) {
            const auto& f = FMani.FormelFeld(i);
            vtFormeln->Rows().AddRow({f.BezLang, f.BezKurz, f.Kennung});
        }
        vtFormeln->EndUpdate();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_Artv_FF_Def_Frm.Create"), e, true);
    }
    SetzeModus(true);
}

// Rebuilds the tree from the standard catalogue. Only rows without children can be checked, so a
// field with periods is marked through one of its periods. The helper receives the ids of the
// top-level fields only.
void TZEV_Artv_FF_Def_Frm::FeldbaumAufbauen() {
    vtFelder->BeginUpdate();
    vtFelder->Rows().Clear();
    QList<int> ids;
    const auto zeile = [](TVRList& liste, const TZEV_Artv_FF_Baumzeile& z) -> TVRRow& {
        TVRRow& r = liste.AddRow({z.Name, z.Bezug, z.FKId});
        r.Checkable = z.Kinder.isEmpty();  // only leaves can be marked
        return r;
    };
    for (const auto& z : FeldBaum(TQLN_FeldKatalog::Standard())) {
        TVRRow& r = zeile(vtFelder->Rows(), z);
        for (const auto& k : z.Kinder) zeile(r.ChildList(), k);
        ids << z.FKId;
    }
    vtFelder->EndUpdate();
    FACDlg->Source().SetFelder(ids);
}

void TZEV_Artv_FF_Def_Frm::FeldMarkiert(TVRRow* row) {
    // Unchecking a row needs no action; only a newly checked row clears the others.
    if (!row || row->Check != Qt::Checked) return;
    // At most one field is marked: like radio buttons across the whole tree.
    const std::function<void(TVRList&)> leeren = [&](TVRList& liste) {
        for (int i = 0; i < liste.Count(); ++i) {
            TVRRow& r = liste.Row(i);
            if (&r != row && r.Check != Qt::Unchecked) {
                r.Check = Qt::Unchecked;
                vtFelder->RefreshRow(&r);
            }
            if (r.HasChildren()) leeren(r.ChildList());
        }
    };
    leeren(vtFelder->Rows());
}

void TZEV_Artv_FF_Def_Frm::SetzeModus(bool neu) {
    FNeuModus = neu;
    cbAutomatisch->setEnabled(neu);  // the identifier of a stored formula is its key and stays
    // In change mode both widgets are disabled. In new mode the edit takes typing only when the
    // identifier is not derived automatically.
    edKennung->setEnabled(neu && !cbAutomatisch->isChecked());
}

void TZEV_Artv_FF_Def_Frm::edFormelChange() {
    Aktion(QStringLiteral("TZEV_Artv_FF_Def_Frm.edFormelChange"), [this] {
        QString fehler;
        // An empty error text from the manager is shown only while the formula is invalid; a valid
        // formula hides the label.
        const bool gueltig = FMani.FormelIsValid(edFormel->text(), fehler);
        lblFehler->setText(fehler);
        lblFehler->setVisible(!gueltig);
    });
}

void TZEV_Artv_FF_Def_Frm::btnUebernehmenClick() {
    Aktion(QStringLiteral("TZEV_Artv_FF_Def_Frm.btnUebernehmenClick"), [this] {
        TVRRow* markiert = nullptr;
        // Depth-first search that stops at the first checked row; nested calls return at once once
        // a row is found.
        const std::function<void(TVRList&)> suche = [&](TVRList& liste) {
            for (int i = 0; i < liste.Count() && !markiert; ++i) {
                if (liste.Row(i).Check == Qt::Checked) markiert = &liste.Row(i);
                if (liste.Row(i).HasChildren()) suche(liste.Row(i).ChildList());
            }
        };
        suche(vtFelder->Rows());
        // QLineEdit::insert replaces any selected text and otherwise inserts at the cursor. With
        // nothing checked, only the focus moves.
        if (markiert) edFormel->insert(markiert->Text(colBezug));
        edFormel->setFocus();
    });
}

void TZEV_Artv_FF_Def_Frm::vtFormelnSelectionChanged() {
    Aktion(QStringLiteral("TZEV_Artv_FF_Def_Frm.vtFormelnSelectionChanged"), [this] {
        const TVRRow* r = vtFormeln->FocusedRow();
        // The formula is found by the identifier in the focused row's hidden column. An unknown
        // identifier, or no focused row, leaves the entries and the mode unchanged.
        const auto* f = r ? FMani.Formelfeld(r->Text(colKennung)) : nullptr;
        if (!f) return;
        edKennung->setText(f->Kennung);
        edLang->setText(f->BezLang);
        edKurz->setText(f->BezKurz);
        edFormel->setText(f->Formel);
        // When the stored summation is not among the combo items, findData gives -1 and the combo
        // shows no choice.
        cbSummierung->setCurrentIndex(cbSummierung->findData(int(f->Summierung)));
        SetzeModus(false);
    });
}

void TZEV_Artv_FF_Def_Frm::btnNeuClick() {
    Aktion(QStringLiteral("TZEV_Artv_FF_Def_Frm.btnNeuClick"), [this] {
        edKennung->clear();
        edLang->clear();
        edKurz->clear();
        edFormel->clear();
        cbSummierung->setCurrentIndex(0);
        vtFormeln->clearSelection();
        SetzeModus(true);
        edLang->setFocus();
    });
}

// Linear search over the top-level rows by identifier; nullptr when no row matches.
TVRRow* TZEV_Artv_FF_Def_Frm::FormelZeile(const QString& kennung) {
    for (int i = 0; i < vtFormeln->Rows().Count(); ++i)
        if (vtFormeln->Rows().Row(i).Text(colKennung) == kennung) return &vtFormeln->Rows().Row(i);
    return nullptr;
}

void TZEV_Artv_FF_Def_Frm::btnBuchenClick() {
    Aktion(QStringLiteral("TZEV_Artv_FF_Def_Frm.btnBuchenClick"), [this] {
        QString fehler;
        // The formula is checked before the entries, so an invalid formula is reported even when
        // both names are blank.
        if (!FMani.FormelIsValid(edFormel->text(), fehler)) {
            TQLNInfo::ShowMeldung(mkHinweis, {fehler}, CKat, 1040);
            return;
        }
        TZEV_Artv_FF_Eingabe e{edKennung->text(), edLang->text(), edKurz->text(), cbAutomatisch->isChecked(), FNeuModus};
        QString grund;
        switch (Check_FeldDaten(e, FMani, grund)) {
            // Both names blank: nothing is saved and nothing is shown.
            case TZEV_Artv_FF_Pruefung::Leer: return;
            case TZEV_Artv_FF_Pruefung::Doppelt:
                TQLNInfo::ShowMeldung(mkHinweis, {e.Kennung}, CKat, 1041);
                return;
            case TZEV_Artv_FF_Pruefung::Ungueltig:
                TQLNInfo::ShowMeldung(mkHinweis, {grund}, QStringLiteral("STANDARD"), 994);
                return;
            case TZEV_Artv_FF_Pruefung::Ok: break;
        }
        // The combo's item data is the summation value added in the constructor, so it converts
        // straight back to TQLN_FeldKatalog_ZG.
        const auto summierung = TQLN_FeldKatalog_ZG(cbSummierung->currentData().toInt());
        if (!FMani.Save_Formel(edFormel->text(), e.Kennung, e.Kurz, e.Lang, summierung)) return;  // reported
        // The completed values are written back, so a derived identifier and a filled-in name
        // become visible after saving.
        edKennung->setText(e.Kennung);
        edLang->setText(e.Lang);
        edKurz->setText(e.Kurz);
        TQLNInfo::ShowMeldung(mkHinweis, {}, CKat, 1042);
        // A formula that already has a row is updated in place; a new one is appended, and the
        // model is reset so the list shows the new row.
        if (TVRRow* r = FormelZeile(e.Kennung)) {
            r->Cells = {e.Lang, e.Kurz, e.Kennung};
            vtFormeln->RefreshRow(r);
        } else {
            vtFormeln->Rows().AddRow({e.Lang, e.Kurz, e.Kennung});
            vtFormeln->Model().Reset();
        }
    });
}

void TZEV_Artv_FF_Def_Frm::btnLoeschenClick() {
    Aktion(QStringLiteral("TZEV_Artv_FF_Def_Frm.btnLoeschenClick"), [this] {
        TVRRow* r = vtFormeln->FocusedRow();
        // Deletion needs both a focused row and a selection; a focused row that is not selected is
        // ignored.
        if (!r || vtFormeln->SelectedRows().isEmpty()) return;
        const QString kennung = r->Text(colKennung);
        if (TQLNInfo::ShowMeldung(mkJaNein, {r->Text(colLang)}, CKat, 1043) != mrJa) return;
        if (!FMani.Delete_Formel(kennung)) return;  // reported
        // The row is removed by its own index and the model is reset before the entries are
        // checked, so the list no longer shows the formula whatever follows.
        vtFormeln->Rows().RemoveAt(r->Index());
        vtFormeln->Model().Reset();
        if (!FNeuModus && edKennung->text() == kennung) {  // the entries showed the deleted formula
            edKennung->clear();
            edLang->clear();
            edKurz->clear();
            edFormel->clear();
            cbSummierung->setCurrentIndex(0);
            SetzeModus(true);
        }
    });
}

bool TZEV_XK_Artv_FF::Execute(const QString&) {
    try {
        // The form is built inside the try, so an exception from its constructor is caught and
        // reported as well.
        TZEV_Artv_FF_Def_Frm frm;
        frm.ShowModal();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_XK_Artv_FF.Execute"), e, true);
    }
    // True is returned even after an exception has been reported.
    return true;
}

void InitUnit_XKArtvFF() {
    // The static counter makes only the first call register the configurator.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TZEV_XK_Artv_FF>(), QStringLiteral("XK_ARTV_FF"),
                           QStringLiteral("Formelfelder für die Artikelverwaltung"),
                           QStringLiteral("Definieren Sie selbst Ihre Auswertungskennzahlen für die Anzeige in "
                                          "Artikelübersicht und - einzelinfo"),
                           QStringLiteral("Formel, Kennzahl"));
}
