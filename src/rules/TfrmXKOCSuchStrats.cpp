/*
 * Lists every loaded order-cockpit search strategy in a tree grid and lets the user add, edit,
 * copy and delete them. A strategy with exactly one rule shows it in its own row; otherwise its
 * rules become numbered child rows. New and edit run the shared editor dialog and save its
 * Strategie() on acceptance, copy asks for a new name and saves directly, and each change ends
 * with Laden, which reselects the affected strategy by name. TXKOCSuchStratsConfigurator opens the
 * list modally and InitUnit_XKOCSuchStrats registers it once.
 */
#include "TfrmXKOCSuchStrats.h"

#include "TZEV_XKOCSuchStrats_RegelEdtFrm.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TQLNFensterTeile.h"
#include "host/ui/TQLNNamenDlg.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Prefix naming this class in the context strings of logged exceptions.
const QString CKtx = QStringLiteral("TfrmXKOCSuchStrats.");
QString JaNein(bool b) { return b ? QStringLiteral("Ja") : QStringLiteral("Nein"); }
}  // namespace

TfrmXKOCSuchStrats::TfrmXKOCSuchStrats(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TfrmXKOCSuchStrats"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Suchstrategien Order-Cockpit")));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Strategien für die automatische Bestandszuteilung  (Order-Cockpit)"), this);
    TQLNFensterTeile::Ueberschrift(*header);
    layout->addWidget(header);
    auto* text = new QLabel(
        QStringLiteral("Die folgende Liste zeigt alle Suchstrategien, die im System verfügbar sind. Sie haben die Möglichkeit, "
                       "neue Strategien hinzuzufügen oder bestehende zu ändern. Innerhalb der verschiedenen Bestellimporter "
                       "(Import von Shopdaten) können Sie festlegen, welche Suchstrategie für die Bestandszuteilung verwendet "
                       "werden soll. Falls keine spezifische Auswahl getroffen wird, verwendet das System automatisch die "
                       "Standard-Suchstrategie des jeweiligen Mandanten."),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    vtStrats = new TVTQLNVRList(this);
    vtStrats->setObjectName(QStringLiteral("vtStrats"));
    // Two "Aktiv" columns: the first holds the strategy's flag, the fifth the rule's.
    const std::pair<const char*, int> spalten[] = {{"Aktiv", 50},  {"Name", 120},  {"Beschreibung", 220},
                                                   {"Freie Dispos beachten?", 140}, {"Aktiv", 50},
                                                   {"Suchstrategieregel", 260}, {"Filialen", 160}};
    for (const auto& [h, b] : spalten) vtStrats->AddColumn(QString::fromUtf8(h), b);
    layout->addWidget(vtStrats, 1);
    auto* reihe = new QHBoxLayout;
    btnNeuanlage = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Neuanlage"), "btnNeuanlage");
    btnBearbeiten = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Bearbeiten"), "btnBearbeiten");
    btnKopieren = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Kopieren"), "btnKopieren");
    btnLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Loeschen"), "btnLoeschen");
    btnLoeschen->setToolTip(QStringLiteral("Loeschen sie den selektierten Eintrag."));
    reihe->addStretch(1);
    btnBeenden = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Beenden"), "btnBeenden");
    layout->addLayout(reihe);
    connect(btnNeuanlage, &QPushButton::clicked, this, &TfrmXKOCSuchStrats::btnNeuanlageClick);
    connect(btnBearbeiten, &QPushButton::clicked, this, &TfrmXKOCSuchStrats::btnBearbeitenClick);
    connect(btnKopieren, &QPushButton::clicked, this, &TfrmXKOCSuchStrats::btnKopierenClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmXKOCSuchStrats::btnLoeschenClick);
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    // Activating a row opens it for editing.
    connect(vtStrats, &TVTQLNVRList::RowActivated, this, [this] { btnBearbeitenClick(); });
    connect(vtStrats, &TVTQLNVRList::RowSelected, this, &TfrmXKOCSuchStrats::Knoepfe);
    // F3, F4 and Delete press the matching buttons; the click is queued, so it runs from the event
    // loop after the key event, and a button disabled by Knoepfe ignores it.
    for (const auto& [taste, knopf] : {std::pair{Qt::Key_F3, btnNeuanlage}, std::pair{Qt::Key_F4, btnBearbeiten},
                                       std::pair{Qt::Key_Delete, btnLoeschen}})
        connect(new QShortcut(QKeySequence(taste), this), &QShortcut::activated, knopf, &QPushButton::click,
                Qt::QueuedConnection);
    resize(1060, 560);
    SetQLNFormPosStoreMode(2);
    // QLNFormInit is not called here; TXKOCSuchStratsConfigurator::Execute does it with its id.
    Laden();
}

// Rebuilds the tree from FMani. A strategy with no rules gets a parent row with empty rule columns
// and no children; one with three rules gets children "1 - ", "2 - ", "3 - " each followed by the
// type text. After sorting by name and collapsing, the row whose name matches fokusName, trimmed
// and ignoring case, is selected and expanded; an empty fokusName selects nothing.
void TfrmXKOCSuchStrats::Laden(const QString& fokusName) {
    try {
        vtStrats->BeginUpdate();
        vtStrats->Rows().Clear();
        for (const TZEV_SuchStrat& s : FMani.AllLoadedSuchStrats(true)) {
            const QList<QVariant> kopf{JaNein(s.Aktiv), s.Name, s.Beschreibung, JaNein(s.FreieDispos)};
            if (s.Regeln.size() == 1) {
                const TZEV_SuchStratRegel& r = s.Regeln.first();
                vtStrats->Rows().AddRow(kopf + QList<QVariant>{JaNein(r.Aktiv), CZEV_SuchStratTypen_2_Text(r.Typ), r.FilialText()});
                continue;
            }
            TVRRow& row = vtStrats->Rows().AddRow(kopf + QList<QVariant>{QString(), QString(), QString()});
            for (int i = 0; i < s.Regeln.size(); ++i) {
                const TZEV_SuchStratRegel& r = s.Regeln[i];
                row.ChildList().AddRow({QString(), QString(), QString(), QString(), JaNein(r.Aktiv),
                                        QString(QStringLiteral("%1 - ").arg(i + 1) + CZEV_SuchStratTypen_2_Text(r.Typ)),
                                        r.FilialText()});
            }
        }
        vtStrats->EndUpdate();
        vtStrats->SortByColumn(CSpName, Qt::AscendingOrder);
        vtStrats->collapseAll();
        for (int i = 0; i < vtStrats->Rows().Count(); ++i) {
            TVRRow& r = vtStrats->Rows().Row(i);
            if (!fokusName.isEmpty() && r.Text(CSpName).trimmed().compare(fokusName.trimmed(), Qt::CaseInsensitive) == 0) {
                vtStrats->SelectRow(&r);
                vtStrats->expand(vtStrats->IndexOfRow(&r));
            }
        }
        Knoepfe();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(CKtx + QStringLiteral("Laden"), e, true);
    }
}

// Edit, copy and delete need a focused row; new and end stay enabled.
void TfrmXKOCSuchStrats::Knoepfe() {
    const bool zeile = vtStrats->FocusedRow() != nullptr;
    for (QPushButton* b : {btnBearbeiten, btnKopieren, btnLoeschen}) b->setEnabled(zeile);
}

// Child rows leave the name column empty, so a focused child is replaced by its parent row to get
// the strategy name; with no focus the name is empty.
QString TfrmXKOCSuchStrats::FokusName() const {
    const TVRRow* r = vtStrats->FocusedRow();
    if (r && r->Owner && r->Owner->ParentRow()) r = r->Owner->ParentRow();
    return r ? r->Text(CSpName) : QString();
}

// Created on first use and kept as a child of this form, which is why its Vorbereiten resets all
// state for each run.
TZEV_XKOCSuchStrats_RegelEdtFrm& TfrmXKOCSuchStrats::Editor() {
    if (!FEditor) FEditor = new TZEV_XKOCSuchStrats_RegelEdtFrm(this);
    return *FEditor;
}

// A failed save skips the reload; a successful one reloads with the saved strategy selected.
void TfrmXKOCSuchStrats::Speichern(const TZEV_SuchStrat& s) {
    // the editor is closed by now: a failure is reported here, not lost
    try {
        FMani.SaveOCSuchStrat(s);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(CKtx + QStringLiteral("Speichern"), e, true);
        return;
    }
    Laden(s.Name);
}

void TfrmXKOCSuchStrats::btnNeuanlageClick() {
    Aktion(CKtx + QStringLiteral("btnNeuanlageClick"), [this] {
        // Whether a standard strategy exists decides if the editor fixes the new name to the
        // standard one.
        const bool standard = TZEV_SuchStrat::StandardSuchStrat_Exits(FMani.AllLoadedSuchStrats(true));
        TZEV_SuchStrat s;
        s.Init();
        if (Editor().Execute(true, standard, s)) Speichern(Editor().Strategie());
    });
}

void TfrmXKOCSuchStrats::btnBearbeitenClick() {
    Aktion(CKtx + QStringLiteral("btnBearbeitenClick"), [this] {
        TZEV_SuchStrat s;
        // A name not found ends the action without opening the editor; standardExistiert only
        // matters for new strategies.
        if (!FMani.LoadOCSuchStrat_4_Profilname(FokusName(), s)) return;
        if (Editor().Execute(false, true, s)) Speichern(Editor().Strategie());
    });
}

void TfrmXKOCSuchStrats::btnKopierenClick() {
    Aktion(CKtx + QStringLiteral("btnKopierenClick"), [this] {
        TZEV_SuchStrat s;
        if (!FMani.LoadOCSuchStrat_4_Profilname(FokusName(), s)) return;
        const QList<TZEV_SuchStrat> alle = FMani.AllLoadedSuchStrats(true);
        // The dialog proposes a copy name, limits its length and validates against alle, which the
        // check lambda holds by reference and which lives until the dialog returns. The copy is
        // saved under the upper-cased name, like names from the editor, without passing through
        // the editor.
        TQLNNamenDlg dlg(QStringLiteral("Strategie \"") + s.Name + QStringLiteral("\" kopieren"),
                         QStringLiteral("Bitte geben Sie einen neuen Namen für die Suchstrategie ein."),
                         TZEV_SuchStratLogik::KopieVorschlag(s.Name), CSuchStratNameLaenge, this);
        dlg.Pruefen = [&alle](const QString& name) { return TZEV_SuchStratLogik::KopieNamePruefen(name, alle); };
        if (dlg.ShowModal() != QDialog::Accepted) return;
        TZEV_SuchStrat kopie;
        kopie.CopyFrom(s);
        kopie.Name = dlg.Name().toUpper();
        FMani.SaveOCSuchStrat(kopie);
        Laden(kopie.Name);
    });
}

void TfrmXKOCSuchStrats::btnLoeschenClick() {
    Aktion(CKtx + QStringLiteral("btnLoeschenClick"), [this] {
        const QString name = FokusName();
        if (name.isEmpty()) return;
        // Any name that begins with CSuchStratStandard is refused, not only an exact match.
        if (name.startsWith(CSuchStratStandard)) {
            TQLNInfo::QLNHinweisBox(QStringLiteral("Standardprofile können nicht gelöscht werden."));
            return;
        }
        if (!TQLNInfo::QLNJaNeinBox(QStringLiteral("Wollen Sie die ausgewählte Suchstrategie \"") + name +
                                    QStringLiteral("\" wirklich löschen?\nIst die Suchstrategie noch in einem "
                                                   "Bestellimporter eingetragen, so wird stattdessen versucht die "
                                                   "Standardsuchstrategie zu verwendet.")))
            return;
        FMani.DeleteOCSuchStrat_4_Name(name);
        // Reloads without a selection, since the deleted strategy is gone.
        Laden();
    });
}

// Returns true however the dialog was closed; false only when an exception was logged. The form
// name passed to QLNFormInit gets the id appended.
bool TXKOCSuchStratsConfigurator::Execute(const QString& id) {
    try {
        TfrmXKOCSuchStrats frm(nullptr);
        frm.QLNFormInit(QStringLiteral("frmStdOCSuchStrats") + id);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKOCSuchStratsConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKOCSuchStrats() {
    // The static counter lets only the first call register the configurator; later calls see a
    // nonzero count and return.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(
        XKClass<TXKOCSuchStratsConfigurator>(), QStringLiteral("OCS"), QStringLiteral("Suchstrategien Order-Cockpit"),
        QStringLiteral("Legen Sie verschiedene Suchstrategien für die automatische Bestandszuteilung an, welche pro "
                       "Bestellimporter (= pro Onlineherkunft) individuell eingestellt werden können."),
        QStringLiteral("Order-Cockpit, Suchstrategie, Bestandszuteilung, Automatik, Bestellimport, Import von Shopdaten"));
}
