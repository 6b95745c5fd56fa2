/*
 * Lists, per client, the manufacturer designations stored in the mapping file together with the
 * manufacturer each one is assigned to, and lets the user assign a business partner of kind
 * Tgpfile::CArtLieferant to the focused row. Liste reads the file, filtered by the client chosen
 * in fraMandant, and refills the list. btnZuordnenClick opens a partner search, and Zuordnen
 * writes the chosen id into the existing record inside a posting; the list is then read again.
 * Hidden columns keep the client and manufacturer ids as text, so a row can be traced back to its
 * record key. The configurator opens the form modally and reports itself active only when
 * TZEV_ORBAMasterMappingMani::ORBA_Master_Aktiv is true.
 */
#include "TZEV_xkBMHerstellerMappingFrm.h"

#include "TBMMandantAuswahl.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TIntPair2String.h"
#include "host/TQLNInfo.h"
#include "host/managers/TGeschaeftspartnerListe.h"
#include "host/managers/TZEV_ORBAMasterMappingMani.h"
#include "host/records/Tbmhmfile.h"
#include "host/records/Tgpfile.h"
#include "host/ui/TAutoCompleteDlg.h"
#include "host/ui/TGpSuchDialog.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// A null pair yields an empty cell instead of being passed to TIntPair2String, so unassigned rows
// show no id.
QString PaarText(const TIntPair& p) { return p.IsNull() ? QString() : TIntPair2String(p); }
}  // namespace

TZEV_xkBMHerstellerMappingFrm::TZEV_xkBMHerstellerMappingFrm(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("ORBA-Master Hersteller-Mapping")));
    auto* layout = new QVBoxLayout(this);
    fraMandant = new TBMMandantAuswahl(this);
    layout->addWidget(fraMandant);
    vriMapping = new TVTQLNVRList(this);
    vriMapping->setObjectName(QStringLiteral("vriMapping"));
    vriMapping->AddColumn(QStringLiteral("Händler/Mandant"), 180);
    // A hidden column holding the client key as text; Zuordnen reads it back with String2TIntPair
    // to find the record.
    vriMapping->AddColumn(QStringLiteral("Mandant-ID"), 0, false);
    vriMapping->AddColumn(QStringLiteral("Herstellerbez. (Händler/Mandant)"), 220);
    vriMapping->AddColumn(QStringLiteral("Zug. Hersteller (ORBA-Master)"), 220);
    // A hidden column holding the manufacturer id, or empty for an unassigned designation.
    vriMapping->AddColumn(QStringLiteral("Zug. Hersteller ID"), 0, false);
    layout->addWidget(vriMapping, 1);
    auto* reihe = new QHBoxLayout;
    btnZurueck = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("&Zurück"), "btnZurueck");
    reihe->addStretch(1);
    btnSuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Suchen"), "btnSuchen");
    btnSuchen->setToolTip(QStringLiteral("Tabelle durchsuchen - Strg +F"));
    btnZuordnen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("&Hersteller zuordnen"), "btnZuordnen");
    layout->addLayout(reihe);
    // Choosing another client refills the list with that client's designations only.
    connect(fraMandant, &TBMMandantAuswahl::Gewechselt, this, &TZEV_xkBMHerstellerMappingFrm::Liste);
    connect(btnZurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnZuordnen, &QPushButton::clicked, this, &TZEV_xkBMHerstellerMappingFrm::btnZuordnenClick);
    connect(btnSuchen, &QPushButton::clicked, this, &TZEV_xkBMHerstellerMappingFrm::btnSuchenClick);
    // Activating a row and F5 both do the same as the assign button.
    connect(vriMapping, &TVTQLNVRList::RowActivated, this, &TZEV_xkBMHerstellerMappingFrm::btnZuordnenClick);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &TZEV_xkBMHerstellerMappingFrm::btnZuordnenClick);
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this), &QShortcut::activated, this,
            &TZEV_xkBMHerstellerMappingFrm::btnSuchenClick);
    resize(760, 460);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("xkBMHerstellerMappingFrm"));
    // Fills the list once on opening; after that it is refilled on a client change and after an
    // assignment attempt.
    Liste();
}

void TZEV_xkBMHerstellerMappingFrm::Liste() {
    Aktion(QStringLiteral("TZEV_xkBMHerstellerMappingFrm.Liste"), [this] {
        // The partner list is loaded once per listing, so each row's manufacturer name is looked
        // up in memory.
        TGeschaeftspartnerListe partner;
        partner.Laden();
        const TIntPair mandant = fraMandant->Mandant();
        Tbmhmfile f;
        f.Open(254, -1);
        f.ClearBuffer();
        f.ExtendedFilterClear();
        f.SetIndex(f.IndexPrimaer);
        // A null client sets no filter, so the designations of every client are listed.
        if (!mandant.IsNull()) f.Mandant.SetFilter(mandant);
        vriMapping->BeginUpdate();
        vriMapping->Rows().Clear();
        for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) {
            const TIntPair h = f.Hersteller.GetWert();
            QString name = h.IsNull() ? QString() : partner.Name(h);
            // The list's placeholder for an unknown partner is shown as an empty name.
            if (name == TGeschaeftspartnerListe::CKeinName) name.clear();
            vriMapping->Rows().AddRow({fraMandant->Name(f.Mandant.GetWert()), PaarText(f.Mandant.GetWert()),
                                       f.HerstellerBez.GetWert(), name, PaarText(h)});
        }
        f.Close();
        vriMapping->EndUpdate();
        // Rows arrive in primary-index order but are shown sorted by the client name column.
        vriMapping->SortByColumn(CMandant, Qt::AscendingOrder);
        vriMapping->SelectFirstVisibleRow();
    });
}

void TZEV_xkBMHerstellerMappingFrm::Zuordnen(TVRRow& row, const TIntPair& hersteller) {
    // The key is taken from the row's cells, not from the file, so a row listed earlier can point
    // to a record that has since been removed.
    const QString mandant = row.Text(CMandantId), bez = row.Text(CBezeichnung);
    QLNBuchung b(2, QStringLiteral("TZEV_xkBMHerstellerMappingFrm.Zuordnen"));
    Tbmhmfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Mandant.SetKeyWert(String2TIntPair(mandant));
    f.HerstellerBez.SetKeyWert(bez);
    // The key is client plus designation; if no record matches any more, nothing is written, and
    // the message announces the reload that btnZuordnenClick performs.
    if (!f.Get_eq())
        throw Exception::BenutzerFehler(
            QStringLiteral("Die Herstellerbezeichnung „%1“ gibt es nicht mehr. Die Liste wird neu gelesen.").arg(bez));
    // Only the manufacturer field changes, and the record is updated in place, never created.
    f.Hersteller.SetWert(hersteller);
    f.Write(wrdonUpdate);
    f.Close();
    b.Ende(QStringLiteral("TZEV_xkBMHerstellerMappingFrm.Zuordnen"));
}

void TZEV_xkBMHerstellerMappingFrm::btnZuordnenClick() {
    bool geaendert = false;
    Aktion(QStringLiteral("TZEV_xkBMHerstellerMappingFrm.btnZuordnenClick"), [&] {
        TVRRow* row = vriMapping->FocusedRow();
        // With no rows or no focused row, only a hint is shown and the list is not reloaded.
        if (vriMapping->Rows().IsEmpty() || !row) {
            TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("BKVVERW"), 1009);
            return;
        }
        TGpSuchDialog dlg({Tgpfile::CArtLieferant}, true, this);
        // A cancelled search or an empty selection leaves everything unchanged; only the first
        // selected partner is used.
        if (dlg.ShowModal() != QDialog::Accepted || dlg.Ausgewaehlt().isEmpty()) return;
        geaendert = true;  // also after a failure: the list shows what is stored
        Zuordnen(*row, dlg.Ausgewaehlt().first().Id);
    });
    // The reload runs after Aktion returns, so it is not nested inside the assignment's own
    // action.
    if (geaendert) Liste();
}

void TZEV_xkBMHerstellerMappingFrm::btnSuchenClick() {
    Aktion(QStringLiteral("TZEV_xkBMHerstellerMappingFrm.btnSuchenClick"), [this] {
        // The search dialog searches the list's first column; the chosen entry carries the row
        // pointer, which is cast back and selected.
        TACSourceVTCustom source(*vriMapping, 0, true, false);
        TAutoCompleteDlg dlg(source, QString(), 128, -1, -1, 600, 350, -1, this);
        dlg.ACDlg_CompleteSelected = [this](const QList<void*>& daten) {
            // An empty or null selection leaves the current row unchanged.
            if (!daten.isEmpty() && daten.first()) vriMapping->SelectRow(static_cast<TVRRow*>(daten.first()));
        };
        dlg.ShowModal();
    });
}

bool TxkBMHerstellerMappingConfigurator::Active(const QString& id, const TXKConfiguratorClass& cls) {
    return TXKConfigurator::Active(id, cls) && TZEV_ORBAMasterMappingMani::ORBA_Master_Aktiv();
}

bool TxkBMHerstellerMappingConfigurator::Execute(const QString&) {
    // Errors from building or running the form are registered and reported as false.
    try {
        TZEV_xkBMHerstellerMappingFrm frm;
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TxkBMHerstellerMappingConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_BMHerstellerMapping() {
    static int zaehler = 0;
    // The static counter makes the registration happen on the first call only, however often the
    // unit is initialised.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TxkBMHerstellerMappingConfigurator>(), QStringLiteral("Herstellerbezzuordnung"),
                           QStringLiteral("ORBA-Master Hersteller Mapping"),
                           QStringLiteral("Ordnen Sie hier die Herstellerbezeichnung, die von dem Mandanten/Teilnehmer "
                                          "verwendet wird, einem bereits vorhandenen Hersteller im ORBA-Master zu."),
                           QStringLiteral("Herstellerbezeichnung, ORBA-Master, Zuordnung, Händler, Mandant"));
}
