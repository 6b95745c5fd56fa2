/*
 * Provides the label-layout management window, its two helper dialogs (new layout, import/export)
 * and the "ETIKEDIT" configurator, which either runs an automatic export or opens the window. The
 * window keeps one layout loaded in the manager FMani, tracked by its number FGeladen. The list,
 * the edit fields and the detail buttons mirror that layout through ListeNeu, ZeileGewaehlt,
 * FelderFuellen and FelderSchalten. Edits stay in the widgets until EditorenZuMani copies them
 * into FMani, which the change check, test, save and export run first. Leaving a changed layout
 * goes through LayoutVerlassen. The file chooser and the command-line arguments can be replaced
 * through the static seams SetDateiWahl and SetArgumente.
 */
#include "TfrmEtikLayVerw.h"

#include "TEtikAutoExport.h"
#include "TEtikFensterTeile.h"
#include "TEtikLayDruck.h"
#include "TEtikLayVerwaltung.h"
#include "TfrmRptProperties.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

using TEtikFensterTeile::Knopf;
using TEtikFensterTeile::MMFeld;

namespace {
// Message category used by every Melde call in this window.
const QString CKat = QStringLiteral("ETIKEDIT");
const QString CFilter = QStringLiteral("Etikettenlayout (*.lay);;Alle Dateien (*)");

// A function-local static, shared by all windows. While it is empty, DateiWaehlen falls back to
// QFileDialog.
TfrmEtikLayVerw::DateiWahl& DateiWahlSeam() {
    static TfrmEtikLayVerw::DateiWahl w;
    return w;
}

// While unset, Argumente reads the real command line.
std::optional<QStringList>& ArgumenteSeam() {
    static std::optional<QStringList> a;
    return a;
}

// mid(1) drops the program name.
QStringList Argumente() { return ArgumenteSeam() ? *ArgumenteSeam() : QCoreApplication::arguments().mid(1); }

// Returns the user's reply, which callers compare with mrJa or mrNein.
int Melde(int art, int nummer, const QStringList& args = {}) { return TQLNInfo::ShowMeldung(art, args, CKat, nummer); }

}  // namespace

// ---- new layout ------------------------------------------------------------

TfrmEtikLayNeu::TfrmEtikLayNeu(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TfrmEtikLayNeu"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Neues Layout anlegen")));
    auto* l = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(TEtikLay::CNameLaenge);
    cbxPapiertyp = new QComboBox(this);
    cbxPapiertyp->setObjectName(QStringLiteral("cbxPapiertyp"));
    cbxPapiertyp->addItems(TEtikLay::PapierTexte());
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("Papiertyp:"), cbxPapiertyp);
    l->addLayout(form);
    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    btnWeiter = Knopf(this, reihe, QStringLiteral("Weiter"), "btnWeiter");
    btnAbbrechen = Knopf(this, reihe, QStringLiteral("Abbrechen"), "btnAbbrechen");
    l->addLayout(reihe);
    connect(btnWeiter, &QPushButton::clicked, this, [this] { btnWeiterClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    resize(380, 130);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmEtikLayNeu"));
}

// For a copy, the paper type is fixed to the source's and the box is disabled. A new layout starts
// at index 0. The name is cleared each time because the dialog object is reused.
void TfrmEtikLayNeu::Vorbereiten(bool copy, int papiertyp) {
    edtName->clear();
    cbxPapiertyp->setCurrentIndex(copy ? papiertyp : 0);
    cbxPapiertyp->setEnabled(!copy);
    edtName->setFocus();
}

bool TfrmEtikLayNeu::btnWeiterClick() {
    bool ok = false;
    Aktion(QStringLiteral("TfrmEtikLayNeu.btnWeiterClick"), [&] {
        if (edtName->text().trimmed().isEmpty()) {
            Melde(0, 1008);
            edtName->setFocus();
            return;
        }
        if (cbxPapiertyp->currentIndex() < 0) {
            Melde(0, 9999);
            return;
        }
        // An existing name is accepted only after a mrJa reply to 1009. Any other reply returns
        // focus to the name.
        if (TEtikLayVerwaltung::NameVorhanden(edtName->text()) && Melde(4, 1009, {edtName->text().trimmed()}) != mrJa) {
            edtName->setFocus();
            return;
        }
        ok = true;
    });
    // accept is reached only after all checks passed. The return value tells the caller whether
    // the dialog closed.
    if (ok) accept();
    return ok;
}

// ---- import/export ---------------------------------------------------------

TfrmEtikImpExp::TfrmEtikImpExp(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TfrmEtikImpExp"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Import/Export")));
    auto* l = new QVBoxLayout(this);
    btnImport = new QPushButton(QStringLiteral("Layout importieren"), this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnExport = new QPushButton(QStringLiteral("Layout exportieren"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    for (QPushButton* b : {btnImport, btnExport, btnAbbrechen}) {
        // No button becomes the default on focus, so Enter does not pick an action by accident.
        b->setAutoDefault(false);
        l->addWidget(b);
    }
    setMinimumWidth(260);
    // done() with the enum value makes ShowModal's result say which action was chosen.
    connect(btnImport, &QPushButton::clicked, this, [this] { done(Importieren); });
    connect(btnExport, &QPushButton::clicked, this, [this] { done(Exportieren); });
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { done(Abbrechen); });
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmEtikImpExp"));
}

// ---- main window -----------------------------------------------------------

TfrmEtikLayVerw::TfrmEtikLayVerw(bool serviceModus, QWidget* parent)
    : TQLNForm(parent), FSchutz(serviceModus), FHauptrechner(TQLNProgramm::GetRTyp() == 1) {
    setObjectName(QStringLiteral("TfrmEtikLayVerw"));
    setWindowTitle(TQLNProgramm::GetTitle() + QStringLiteral(" - ") + TQLNProgramm::GetMandantName());
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QLabel(QStringLiteral("Verwaltung Etiketten Layouts"), this);
    QFont f = kopf->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    kopf->setFont(f);
    haupt->addWidget(kopf);
    auto* mitte = new QHBoxLayout;
    lstLayouts = new TVTQLNVRList(this);
    lstLayouts->setObjectName(QStringLiteral("lstLayouts"));
    lstLayouts->AddColumn(QStringLiteral("Nr"), 50);
    lstLayouts->AddColumn(QStringLiteral("Name"), 220);
    lstLayouts->setMinimumWidth(290);
    mitte->addWidget(lstLayouts, 1);

    auto* rechts = new QVBoxLayout;
    auto* form = new QFormLayout;
    lblNummer = new QLabel(this);
    lblNummer->setObjectName(QStringLiteral("lblNummer"));
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(TEtikLay::CNameLaenge);
    lblPapiertyp = new QLabel(this);
    lblPapiertyp->setObjectName(QStringLiteral("lblPapiertyp"));
    edtBreite = MMFeld(this, "edtBreite");
    edtHoehe = MMFeld(this, "edtHoehe");
    edtAnzahl = new QSpinBox(this);
    edtAnzahl->setObjectName(QStringLiteral("edtAnzahl"));
    // The range starts at 0, but FelderFuellen shows 1 when nothing is loaded.
    edtAnzahl->setRange(0, 9);
    edtGap = MMFeld(this, "edtGap");
    form->addRow(QStringLiteral("Nummer:"), lblNummer);
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("Papiertyp:"), lblPapiertyp);
    form->addRow(QStringLiteral("Breite:"), edtBreite);
    form->addRow(QStringLiteral("Höhe:"), edtHoehe);
    form->addRow(QStringLiteral("Anzahl der Etiketten:"), edtAnzahl);
    form->addRow(QStringLiteral("Horizontale Lücke:"), edtGap);
    rechts->addLayout(form);
    auto* orient = new QGroupBox(QStringLiteral("Orientierung"), this);
    auto* ol = new QHBoxLayout(orient);
    rbHochformat = new QRadioButton(QStringLiteral("Hochformat"), orient);
    rbQuerformat = new QRadioButton(QStringLiteral("Querformat"), orient);
    ol->addWidget(rbHochformat);
    ol->addWidget(rbQuerformat);
    rechts->addWidget(orient);
    chkGeschuetzt = new QCheckBox(QStringLiteral("Geschützte Vorlage"), this);
    chkGeschuetzt->setObjectName(QStringLiteral("chkGeschuetzt"));
    rechts->addWidget(chkGeschuetzt);
    auto* details = new QGroupBox(QStringLiteral("Etikettenteile"), this);
    // Holds the detail buttons, which FelderFuellen rebuilds for each layout.
    FDetailReihe = new QHBoxLayout(details);
    rechts->addWidget(details);
    rechts->addStretch(1);
    mitte->addLayout(rechts, 1);
    haupt->addLayout(mitte, 1);

    auto* reihe = new QHBoxLayout;
    btnNeu = Knopf(this, reihe, QStringLiteral("Neu - F3"), "btnNeu", Qt::Key_F3);
    // Shift+F5 is the key labelled F15.
    btnLoeschen = Knopf(this, reihe, QStringLiteral("Löschen - F15"), "btnLoeschen", QKeySequence(Qt::SHIFT | Qt::Key_F5));
    btnBuchen = Knopf(this, reihe, QStringLiteral("Buchen - F5"), "btnBuchen", Qt::Key_F5);
    btnVorlage = Knopf(this, reihe, QStringLiteral("Vorlage erzeugen"), "btnVorlage");
    btnDrucken = Knopf(this, reihe, QStringLiteral("Musterbogen drucken"), "btnDrucken");
    btnImportExport = Knopf(this, reihe, QStringLiteral("Import/Export"), "btnImportExport");
    reihe->addStretch(1);
    btnBeenden = Knopf(this, reihe, QStringLiteral("Beenden - ESC"), "btnBeenden");
    haupt->addLayout(reihe);

    connect(btnNeu, &QPushButton::clicked, this, &TfrmEtikLayVerw::btnNeuClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmEtikLayVerw::btnLoeschenClick);
    connect(btnBuchen, &QPushButton::clicked, this, &TfrmEtikLayVerw::btnBuchenClick);
    connect(btnVorlage, &QPushButton::clicked, this, &TfrmEtikLayVerw::btnVorlageClick);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmEtikLayVerw::btnDruckenClick);
    connect(btnImportExport, &QPushButton::clicked, this, &TfrmEtikLayVerw::btnImportExportClick);
    connect(btnBeenden, &QPushButton::clicked, this, &TfrmEtikLayVerw::reject);
    connect(lstLayouts, &TVTQLNVRList::RowSelected, this, &TfrmEtikLayVerw::ZeileGewaehlt);

    resize(900, 520);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmEtikLayVerw"));
    // Fills the list and loads a row at construction. A failure is reported by Schritt, and the
    // window still opens.
    Schritt(QStringLiteral("TfrmEtikLayVerw.FormShow"), [this] { ListeNeu(0); });
}

TfrmEtikLayVerw::~TfrmEtikLayVerw() {
    // each dialog in a step of its own; the designer before the new-layout dialog
    const QString kontext = QStringLiteral("TfrmEtikLayVerw.FormDestroy");
    // Each dialog is deleted in its own try, so one that throws does not stop the others from
    // being deleted.
    for (QWidget* w : {static_cast<QWidget*>(FImpExp), static_cast<QWidget*>(FDesigner), static_cast<QWidget*>(FNeu)}) {
        try {
            delete w;
        } catch (const std::exception& e) {
            TQLNInfo::RegisterException(kontext, e, false);
        }
    }
    TQLNInfo::FehlerTerminate(kontext);
}

void TfrmEtikLayVerw::SetDateiWahl(DateiWahl wahl) { DateiWahlSeam() = std::move(wahl); }

// An empty result means cancelled, and both callers return on it. The save case builds its own
// dialog so that "lay" is appended to a name typed without a suffix.
QString TfrmEtikLayVerw::DateiWaehlen(const QString& titel, bool speichern) {
    if (DateiWahlSeam()) return DateiWahlSeam()(titel, speichern);
    if (!speichern) return QFileDialog::getOpenFileName(this, titel, {}, CFilter);
    QFileDialog d(this, titel, {}, CFilter);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("lay"));
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
}

// Also called from inside the guarded actions (a list refresh selects a row),
// so this is no work guard of its own: failures are reported, the window stays.
template <class F>
void TfrmEtikLayVerw::Schritt(const QString& kontext, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(kontext, e, true);
    }
}

// This is the loaded layout's number, not the list's selection. It is 0 while nothing is loaded.
int TfrmEtikLayVerw::GewaehlteNummer() const { return FGeladen; }

// FMani and FGeladen are cleared and FWechsel silences ZeileGewaehlt during the rebuild. The
// target layout is therefore reloaded from the store even if its row stays the same, and unsaved
// edits are dropped without asking.
void TfrmEtikLayVerw::ListeNeu(int nummer) {
    FWechsel = true;
    FMani.ClearLayout();
    FGeladen = 0;
    lstLayouts->BeginUpdate();
    lstLayouts->Rows().Clear();
    FMani.LoadLayouts();
    for (int i = 0; i < FMani.GetCount(); ++i)
        lstLayouts->Rows().AddRow({TEtikLay::NummerText(FMani.GetNr(i)), FMani.GetName(i)}).Tag = FMani.GetNr(i);
    lstLayouts->Rows().Sort(0, Qt::AscendingOrder);
    lstLayouts->EndUpdate();
    lstLayouts->clearSelection();
    FWechsel = false;
    TVRRow* ziel = nullptr;
    for (int i = 0; i < lstLayouts->Rows().Count(); ++i) {
        TVRRow& r = lstLayouts->Rows().Row(i);
        // ListeNeu(0) picks the first row and ListeNeu(7) picks the row tagged 7. If there is no
        // such row, nothing is selected and the fields stay empty.
        if (nummer > 0 ? r.Tag == nummer : i == 0) {
            ziel = &r;
            break;
        }
    }
    // SelectRow's signal normally loads the row and sets FGeladen to its tag, so the direct call
    // is skipped. Without the signal, FGeladen is still 0 and the call does the load.
    if (ziel) {
        lstLayouts->SelectRow(ziel);
        // a row that was current already gives no signal
        if (FGeladen != ziel->Tag) ZeileGewaehlt(ziel);
    } else {
        // With no row to select, the fields and buttons take their nothing-loaded state.
        FelderFuellen();
        FelderSchalten();
    }
}

void TfrmEtikLayVerw::ZeileGewaehlt(TVRRow* row) {
    if (FWechsel) return;
    Schritt(QStringLiteral("TfrmEtikLayVerw.ZeileGewaehlt"), [&] {
        const int nr = row ? int(row->Tag) : 0;
        // Reselecting the loaded row does nothing. If FMani is empty, the row is loaded again.
        if (nr == FGeladen && !FMani.GetLayoutEmpty()) return;
        if (!FMani.GetLayoutEmpty() && !LayoutVerlassen(Verlassen::Wechsel)) {
            // the selection goes back to the changed layout once the list has finished moving it
            QTimer::singleShot(0, this, [this] {
                // FWechsel is set around the restore so the reselection does not re-enter this
                // method and ask again.
                FWechsel = true;
                for (int i = 0; i < lstLayouts->Rows().Count(); ++i)
                    if (lstLayouts->Rows().Row(i).Tag == FGeladen) lstLayouts->SelectRow(&lstLayouts->Rows().Row(i));
                FWechsel = false;
            });
            return;
        }
        FMani.ClearLayout();
        FGeladen = 0;
        FSchutz.Vergessen();
        // FGeladen is set only after LoadLayout returns, so a throwing load leaves it at 0 and
        // skips the refill below.
        if (nr > 0) {
            FMani.LoadLayout(TEtikLay::NummerText(nr));
            FGeladen = nr;
        }
        FelderFuellen();
        FelderSchalten();
    });
}

void TfrmEtikLayVerw::FelderFuellen() {
    // With nothing loaded, every field shows a neutral value (count 1, Querformat) and no detail
    // buttons are created.
    const bool leer = FMani.GetLayoutEmpty();
    lblNummer->setText(leer ? QString() : TEtikLay::NummerText(FMani.GetLayoutNummer()));
    edtName->setText(leer ? QString() : FMani.GetLayoutName());
    lblPapiertyp->setText(leer ? QString() : TEtikLay::PapierTexte().value(FMani.GetLayoutPapiertyp()));
    edtBreite->setValue(leer ? 0 : FMani.GetLayoutWidth());
    edtHoehe->setValue(leer ? 0 : FMani.GetLayoutHeight());
    edtAnzahl->setValue(leer ? 1 : FMani.GetLayoutEtikAnz());
    edtGap->setValue(leer ? 0 : FMani.GetLayoutGapHorz());
    (leer || FMani.GetLayoutQuerformat() ? rbQuerformat : rbHochformat)->setChecked(true);
    chkGeschuetzt->setChecked(!leer && FMani.GetLayoutGeschuetzt());
    // The old detail buttons are deleted before the early return, so an empty layout shows none.
    qDeleteAll(DetailKnoepfe);
    DetailKnoepfe.clear();
    if (leer) return;
    for (const TEtikLayVerwaltung::DetailKnopf& k : TEtikLayVerwaltung::DetailKnoepfe(FMani.Layout())) {
        auto* b = new QPushButton(k.Caption, this);
        b->setObjectName(QString::number(k.Nummer));
        b->setAutoDefault(false);
        // The detail number is captured by value, so each button opens its own detail.
        connect(b, &QPushButton::clicked, this, [this, nr = k.Nummer] { DetailClick(nr); });
        FDetailReihe->addWidget(b);
        DetailKnoepfe << b;
    }
}

void TfrmEtikLayVerw::FelderSchalten() {
    const bool geladen = !FMani.GetLayoutEmpty();
    // The paper type passed is 0 when nothing is loaded. Drucken shares the Vorlage flag, and
    // width, height and count share Groesse.
    const TEtikLayVerwaltung::FeldZustand z = TEtikLayVerwaltung::Zustand(
        geladen, geladen ? FMani.GetLayoutPapiertyp() : 0, FHauptrechner, FSchutz.ServiceModus());
    btnBuchen->setEnabled(z.Buchen);
    btnVorlage->setEnabled(z.Vorlage);
    btnDrucken->setEnabled(z.Vorlage);
    btnNeu->setEnabled(z.Neu);
    btnLoeschen->setEnabled(z.Loeschen);
    edtName->setEnabled(z.Name);
    edtBreite->setEnabled(z.Groesse);
    edtHoehe->setEnabled(z.Groesse);
    edtAnzahl->setEnabled(z.Groesse);
    edtGap->setEnabled(z.Gap);
    rbHochformat->setEnabled(z.Orientierung);
    rbQuerformat->setEnabled(z.Orientierung);
    chkGeschuetzt->setEnabled(z.Schutz);
}

void TfrmEtikLayVerw::EditorenZuMani() {
    // Does nothing when nothing is loaded. Otherwise it must run before FMani compares, tests or
    // saves, since FMani still holds the values from the load. The number is read back from the
    // label text.
    if (FMani.GetLayoutEmpty()) return;
    FMani.SetLayoutNummer(lblNummer->text().toInt());
    FMani.SetLayoutName(edtName->text());
    FMani.SetLayoutWidth(edtBreite->value());
    FMani.SetLayoutHeight(edtHoehe->value());
    FMani.SetLayoutGapHorz(edtGap->value());
    FMani.SetLayoutEtikAnz(edtAnzahl->value());
    FMani.SetLayoutQuerformat(rbQuerformat->isChecked());
    FMani.SetLayoutGeschuetzt(chkGeschuetzt->isChecked());
}

bool TfrmEtikLayVerw::HasChanged() {
    // Returns false with nothing loaded or an empty list. Otherwise it syncs the editors first, so
    // the comparison sees unposted edits.
    if (FMani.GetLayoutEmpty() || lstLayouts->Rows().IsEmpty()) return false;
    EditorenZuMani();
    return FMani.HasChanged();
}

bool TfrmEtikLayVerw::SpeichernErlaubt() { return FSchutz.SpeichernErlaubt(FMani, this); }

bool TfrmEtikLayVerw::TestDaten() {
    EditorenZuMani();
    bool bestaetigt = false;
    // The only case that loops is a duplicate name the user confirmed: the second TestData call
    // gets bestaetigt true. If the duplicate is reported again, the bestaetigt check returns false
    // without asking twice, so there are at most two rounds.
    for (;;) {
        const int r = FMani.TestData(bestaetigt);
        switch (r) {
            case TEtikLayMani::CTestOK: return true;
            // Each field error shows its own code and focuses that field.
            case TEtikLayMani::CTestNameFehlt: Melde(0, r), edtName->setFocus(); return false;
            case TEtikLayMani::CTestBreite: Melde(0, r), edtBreite->setFocus(); return false;
            case TEtikLayMani::CTestHoehe: Melde(0, r), edtHoehe->setFocus(); return false;
            case TEtikLayMani::CTestAnzahl: Melde(0, r), edtAnzahl->setFocus(); return false;
            case TEtikLayMani::CTestNameDoppelt:
                if (bestaetigt || Melde(4, r, {edtName->text().trimmed()}) != mrJa) {
                    edtName->setFocus();
                    return false;
                }
                bestaetigt = true;
                break;
            // Any other result fails without a message.
            default: return false;
        }
    }
}

void TfrmEtikLayVerw::Speichern() {
    EditorenZuMani();
    FMani.SaveLayout();
    // Only the row tagged FGeladen is updated, and only its name cell, so the row keeps its place
    // in the list.
    for (int i = 0; i < lstLayouts->Rows().Count(); ++i) {
        TVRRow& r = lstLayouts->Rows().Row(i);
        if (r.Tag != FGeladen) continue;
        r.Cells[1] = FMani.GetLayoutName();
        lstLayouts->RefreshRow(&r);
    }
}

bool TfrmEtikLayVerw::LayoutVerlassen(Verlassen art) {
    // Returns true when the caller may move on. A reply other than mrJa to 1004 drops the changes
    // and allows leaving.
    if (!HasChanged()) return true;
    if (Melde(4, 1004, {FMani.GetLayoutName()}) != mrJa) {
        FMani.IgnoreChange();
        return true;
    }
    // This exception holds only for switching rows. For Aktion and Schliessen, a refused
    // permission fails the next check and keeps the layout.
    if (art == Verlassen::Wechsel && FMani.GetLayoutGeschuetzt() && !FSchutz.ServiceModus() && !SpeichernErlaubt()) {
        // no password: the selection moves on and the changes are dropped
        FMani.IgnoreChange();
        return true;
    }
    // A refused permission or failing data keeps the layout and returns false, so the caller stays
    // where it is.
    if (!SpeichernErlaubt() || !TestDaten()) return false;
    Speichern();
    return true;
}

bool TfrmEtikLayVerw::Rechte(std::initializer_list<quint16> rechte) {
    // All listed rights are checked in one call.
    return TQLNProgramm::UserRechtePruefen(QList<TZEV_WPF_Recht>(rechte), true);
}

bool TfrmEtikLayVerw::Gewaehlt() {
    // Shows 1006 whenever no layout is loaded.
    if (GewaehlteNummer() > 0 && !FMani.GetLayoutEmpty()) return true;
    Melde(0, 1006);
    return false;
}

void TfrmEtikLayVerw::btnNeuClick() {
    Aktion(QStringLiteral("TfrmEtikLayVerw.btnNeuClick"), [this] {
        using namespace TEtikLayVerwaltung;
        if (!Rechte({CRechtEtiketten, CRechtNeuLoeschen}) || !LayoutVerlassen(Verlassen::Aktion)) return;
        // Asked only when a layout is loaded. A mrJa makes the new layout a copy of the loaded
        // one.
        const bool copy = !FMani.GetLayoutEmpty() && Melde(4, 1005, {FMani.GetLayoutName()}) == mrJa;
        // Created once and reused for later clicks.
        if (!FNeu) FNeu = new TfrmEtikLayNeu(this);
        // a copy is never protected: the manager drops protection and password
        FNeu->Vorbereiten(copy, copy ? FMani.GetLayoutPapiertyp() : 0);
        if (FNeu->ShowModal() != QDialog::Accepted) return;
        // The new number is passed to ListeNeu, which selects and loads it.
        const int nr = FMani.CreateNewLayout(FNeu->edtName->text(), copy, FNeu->cbxPapiertyp->currentIndex());
        ListeNeu(nr);
    });
}

void TfrmEtikLayVerw::btnLoeschenClick() {
    Aktion(QStringLiteral("TfrmEtikLayVerw.btnLoeschenClick"), [this] {
        using namespace TEtikLayVerwaltung;
        if (!Rechte({CRechtEtiketten, CRechtNeuLoeschen}) || !Gewaehlt()) return;
        // Deleting a protected layout outside service mode needs the same permission as saving it.
        if (FMani.GetLayoutGeschuetzt() && !FSchutz.ServiceModus() && !SpeichernErlaubt()) return;
        // Only mrNein stops. Any other reply deletes, and then the first row is loaded.
        if (Melde(4, 1007, {FMani.GetLayoutName()}) == mrNein) return;
        FMani.LayoutLoeschen(TEtikLay::NummerText(GewaehlteNummer()));
        ListeNeu(0);
    });
}

void TfrmEtikLayVerw::btnBuchenClick() {
    Aktion(QStringLiteral("TfrmEtikLayVerw.btnBuchenClick"), [this] {
        // Permission is checked before the data test, so a refused permission shows no data
        // errors.
        if (!Gewaehlt() || !SpeichernErlaubt() || !TestDaten()) return;
        Speichern();
        Melde(0, 1016);
    });
}

void TfrmEtikLayVerw::btnVorlageClick() {
    Aktion(QStringLiteral("TfrmEtikLayVerw.btnVorlageClick"), [this] {
        if (!Gewaehlt() || !TestDaten()) return;
        // The report is created even when saving is refused. It is then built from the unsaved
        // edits TestData's EditorenZuMani put into FMani.
        if (SpeichernErlaubt()) Speichern();
        FMani.ReportErzeugen();  // a failure is reported and suppresses 1015
        Melde(0, 1015);
    });
}

void TfrmEtikLayVerw::btnDruckenClick() {
    Aktion(QStringLiteral("TfrmEtikLayVerw.btnDruckenClick"), [this] {
        if (!Gewaehlt() || !TestDaten()) return;
        // Prints FMani's layout, unsaved edits included, without saving it.
        TEtikLayDruck::Drucke(FMani.Layout(), this);
    });
}

void TfrmEtikLayVerw::btnImportExportClick() {
    Aktion(QStringLiteral("TfrmEtikLayVerw.btnImportExportClick"), [this] {
        using namespace TEtikLayVerwaltung;
        if (!Rechte({CRechtEtiketten, CRechtImportExport})) return;
        if (!FImpExp) FImpExp = new TfrmEtikImpExp(this);
        const int wahl = FImpExp->ShowModal();
        // Any other dialog result does nothing.
        if (wahl == TfrmEtikImpExp::Exportieren) Export();
        if (wahl == TfrmEtikImpExp::Importieren) Import();
    });
}

void TfrmEtikLayVerw::Export() {
    // Exports FMani's in-memory layout, unsaved edits included, without saving it.
    if (!Gewaehlt() || !TestDaten()) return;
    EditorenZuMani();
    const QString datei = DateiWaehlen(QStringLiteral("Exportdatei festlegen"), true);
    if (datei.isEmpty()) return;
    FMani.ExportLayout(datei);  // a failure is reported and suppresses 1013
    Melde(0, 1013);
}

void TfrmEtikLayVerw::Import() {
    const QString datei = DateiWaehlen(QStringLiteral("Importdatei öffnen"), false);
    // The file is chosen before LayoutVerlassen, so cancelling the file dialog never asks about
    // changes.
    if (datei.isEmpty() || !LayoutVerlassen(Verlassen::Aktion)) return;
    // a bad file is refused with its reason and stores nothing; no success then
    const int nr = FMani.ImportLayout(datei);
    // Selects and loads the imported layout by its new number.
    ListeNeu(nr);
    Melde(0, 1014);
}

void TfrmEtikLayVerw::DetailClick(int detailNummer) {
    Aktion(QStringLiteral("TfrmEtikLayVerw.DetailClick"), [&] {
        // Opening the designer already requires the permission to save.
        if (FMani.GetLayoutEmpty() || !SpeichernErlaubt()) return;
        EditorenZuMani();
        TLayDetail* detail = nullptr;
        // If several details carry the number, the last one wins.
        for (TLayDetail& d : FMani.GetLayout())
            if (d.Nummer == detailNummer) detail = &d;
        if (!detail) return;
        TRPTFieldCollection vorlagen;
        // The last matching template entry wins. None leaves the collection empty.
        for (int i = 0; i < FMani.GetTemplatesCount(); ++i)
            if (FMani.GetTemplatesItems(i).DetailNummer == detailNummer) vorlagen = FMani.GetTemplatesItems(i).Felder;
        if (!FDesigner) FDesigner = new TfrmRptProperties(this);
        // the size as entered, for fixed paper types the sheet's own
        FDesigner->Setze(TEtikLay::EtikettGroesse(FMani.Layout()), vorlagen, detail->Felder);
        if (FDesigner->ShowModal() != QDialog::Accepted) return;
        // The fields change only on accept, and stay in FMani until a save.
        detail->Felder = FDesigner->Felder();
    });
}

void TfrmEtikLayVerw::reject() {
    bool schliessen = false;
    // Escape and Beenden both come here. The window closes only when LayoutVerlassen returned true
    // inside Aktion.
    Aktion(QStringLiteral("TfrmEtikLayVerw.FormCloseQuery"), [&] { schliessen = LayoutVerlassen(Verlassen::Schliessen); });
    if (schliessen) TQLNForm::reject();
}

// ---- configurator ----------------------------------------------------------

bool TXKEtikEditConfigurator::RechtFuerKonfigVorhanden(const TXKConfiguratorClass&) {
    // Opening the configuration needs only the general label right.
    return TQLNProgramm::UserRechtePruefen({TEtikLayVerwaltung::CRechtEtiketten}, true);
}

// Passing no value returns to the real command line.
void TXKEtikEditConfigurator::SetArgumente(std::optional<QStringList> args) { ArgumenteSeam() = std::move(args); }

bool TXKEtikEditConfigurator::Execute(const QString&) {
    try {
        const QStringList args = Argumente();
        // An automatic export replaces the window entirely. The TEST switch is passed on as a
        // flag.
        if (TEtikAutoExport::IstAutoExport(args)) {
            TEtikAutoExport::Lauf(TEtikAutoExport::HatSchalter(args, QStringLiteral("TEST")));
            return true;
        }
        TfrmEtikLayVerw frm(TEtikLayVerwaltung::ServiceModus(args));
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKEtikEditConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKEtikEdit() {
    // The static counter makes repeated calls register the configurator only once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKEtikEditConfigurator>(), QStringLiteral("ETIKEDIT"),
                           QStringLiteral("Etikettenverwaltung"),
                           QStringLiteral("Legen Sie die Layouts der Preisetiketten an: Papier, Etikettengröße und die "
                                          "Felder, die mit der Maus auf dem Etikett platziert werden."),
                           QStringLiteral("Etiketten, Layout"));
}
