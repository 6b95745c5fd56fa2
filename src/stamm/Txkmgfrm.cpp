/*
 * Manages employee groups. TxkmgController loads the groups through TMitaGrpMani, remembers the
 * chosen one in FAktuell, and posts or deletes. Txkmgfrm shows the list and one name field and
 * runs each controller call inside Aktion. A grid row's Tag holds the group's index in the
 * controller's list, so Liste reloads the controller before filling rows. After a post or delete
 * attempt the controller empties its current group and reloads, and the window clears the field
 * and relists. KnoepfeSetzen recomputes "Buchen" from BuchenMoeglich after each change of name,
 * selection or list.
 */
#include "Txkmgfrm.h"

#include "host/TQLNInfo.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// The message parameter naming the kind of entry in the posting and deletion messages.
const QString CEintrag = QStringLiteral("Mitarbeitergruppe");
// Passed to every Aktion call of the window.
constexpr int CWorkModus = 15;
}  // namespace

void TxkmgController::Laden() {
    FMani.holeAlleMitarbeitergruppen(FGruppen);
}

void TxkmgController::Waehle(int index) {
    // An index outside the list, such as -1 for no row, gives an empty record, so a later posting
    // creates a new group.
    FAktuell = index >= 0 && index < FGruppen.size() ? FGruppen[index] : TMitaGrpRecord::LeererRecord();
}

void TxkmgController::Neuanlage() { FAktuell = TMitaGrpRecord::LeererRecord(); }

bool TxkmgController::BuchenMoeglich(const QString& name) const {
    // Both sides are trimmed. With the current group "Lager", the input " Lager " gives false;
    // with the empty record, any non-blank name gives true.
    return !name.trimmed().isEmpty() && name.trimmed() != FAktuell.Name.trimmed();
}

TxkmgController::Ergebnis TxkmgController::Buchen(const QString& name) {
    if (!BuchenMoeglich(name)) return Ergebnis::Abgelehnt;
    TMitaGrpRecord r = FAktuell;
    r.Name = name.trimmed();
    // A refusal by TMitaGrpMani::Pruefe is shown and leaves FAktuell as it is, so the user can
    // correct the name.
    if (const QString f = TMitaGrpMani::Pruefe(r); !f.isEmpty()) {
        TQLNInfo::ShowMeldung(mkHinweis, {f}, QStringLiteral("STANDARD"), 994);
        return Ergebnis::Abgelehnt;
    }
    // An empty id means the record came from Neuanlage or Waehle(-1), so it is posted as a new
    // group.
    const bool ok = r.Id.IsEmpty() ? FMani.bucheNeueMitarbeitergruppe(r) : FMani.bucheVorhandeneMitarbeitergruppe(r);
    if (!ok) TQLNInfo::ShowMeldung(mkHinweis, {CEintrag}, QStringLiteral("PUP"), 1003);
    // Emptied and reloaded whether the posting worked or not, so the window must relist in both
    // cases.
    FAktuell = TMitaGrpRecord::LeererRecord();
    Laden();
    return ok ? Ergebnis::Gebucht : Ergebnis::Fehlgeschlagen;
}

// The index is a row's Tag, so it refers to FGruppen as loaded at the last Liste. Answering
// anything but "Ja", or a refusal by LoeschenPruefen, returns false before anything changes.
bool TxkmgController::Loeschen(int index) {
    if (index < 0 || index >= FGruppen.size()) return false;
    const TMitaGrpRecord r = FGruppen[index];
    if (TQLNInfo::ShowMeldung(mkJaNein, {CEintrag, r.Name}, QStringLiteral("PUP"), 1004) != mrJa) return false;
    if (const QString f = TMitaGrpMani::LoeschenPruefen(r); !f.isEmpty()) {
        TQLNInfo::ShowMeldung(mkHinweis, {f}, QStringLiteral("STANDARD"), 994);
        return false;
    }
    const bool ok = FMani.loescheMitarbeitergruppe(r);
    if (!ok) TQLNInfo::ShowMeldung(mkHinweis, {CEintrag}, QStringLiteral("PUP"), 1007);
    FAktuell = TMitaGrpRecord::LeererRecord();
    Laden();
    return ok;
}

Txkmgfrm::Txkmgfrm(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Mitarbeitergruppen verwalten")));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Mitarbeitergruppen verwalten"), this);
    TQLNFensterTeile::Ueberschrift(*header);
    layout->addWidget(header);
    vriGruppen = new TVTQLNVRList(this);
    vriGruppen->setObjectName(QStringLiteral("vriGruppen"));
    vriGruppen->AddColumn(QStringLiteral("Mitarbeitergruppe"), 300);
    // The hidden column shows the id as its three parts, A/B/C.
    vriGruppen->AddColumn(QStringLiteral("ID"), 0, false);
    layout->addWidget(vriGruppen, 1);
    auto* form = new QFormLayout;
    edtBezeichnung = new QLineEdit(this);
    edtBezeichnung->setObjectName(QStringLiteral("edtBezeichnung"));
    // The field length follows TMitaGrpMani::CNameLaenge.
    edtBezeichnung->setMaxLength(TMitaGrpMani::CNameLaenge);
    edtBezeichnung->setToolTip(QStringLiteral("Der Name des Selektionprofils ist auf 30 Zeichen beschränkt."));
    form->addRow(QStringLiteral("Bezeichnung der Mitarbeitergruppe:"), edtBezeichnung);
    layout->addLayout(form);
    auto* reihe = new QHBoxLayout;
    btnNeuanlage = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Neuanlage (F3)"), "btnNeuanlage");
    btnNeuanlage->setToolTip(QStringLiteral("Legen Sie eine neue Mitarbeitergruppe an."));
    btnLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Loeschen (Entf)"), "btnLoeschen");
    btnLoeschen->setToolTip(QStringLiteral("Loeschen Sie den selektierten Eintrag."));
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Buchen"), "btnBuchen");
    btnBuchen->setToolTip(QStringLiteral("Buchen Sie die Änderung."));
    reihe->addStretch(1);
    btnBeenden = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Beenden"), "btnBeenden");
    layout->addLayout(reihe);

    connect(vriGruppen, &TVTQLNVRList::RowSelected, this, &Txkmgfrm::vriGruppenClick);
    connect(edtBezeichnung, &QLineEdit::textChanged, this, &Txkmgfrm::KnoepfeSetzen);
    connect(btnNeuanlage, &QPushButton::clicked, this, &Txkmgfrm::btnNeuanlageClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &Txkmgfrm::btnLoeschenClick);
    connect(btnBuchen, &QPushButton::clicked, this, &Txkmgfrm::btnBuchenClick);
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this, &Txkmgfrm::btnNeuanlageClick);
    // The Delete key acts only while the grid has focus, so Delete in the name field still edits
    // the text.
    auto* entf = new QShortcut(QKeySequence(Qt::Key_Delete), vriGruppen);
    entf->setContext(Qt::WidgetShortcut);
    connect(entf, &QShortcut::activated, this, &Txkmgfrm::btnLoeschenClick);
    resize(460, 420);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("xkmgfrm"));
    Liste();
}

void Txkmgfrm::Liste() {
    Aktion(QStringLiteral("Txkmgfrm.Liste"), [this] {
        FController.Laden();
        vriGruppen->BeginUpdate();
        vriGruppen->Rows().Clear();
        for (int i = 0; i < FController.Gruppen().size(); ++i) {
            const TMitaGrpRecord& g = FController.Gruppen()[i];
            // The Tag links the row to its index in the controller's list; vriGruppenClick and
            // btnLoeschenClick read it back.
            vriGruppen->Rows().AddRow({g.Name, QStringLiteral("%1/%2/%3").arg(g.Id.A).arg(g.Id.B).arg(g.Id.C)}).Tag = i;
        }
        vriGruppen->EndUpdate();
    }, CWorkModus);
    KnoepfeSetzen();
}

void Txkmgfrm::KnoepfeSetzen() { btnBuchen->setEnabled(FController.BuchenMoeglich(edtBezeichnung->text())); }

// A null row selects nothing, which empties the field through the empty record.
void Txkmgfrm::vriGruppenClick(TVRRow* row) {
    Aktion(QStringLiteral("Txkmgfrm.vriGruppenClick"), [&] {
        FController.Waehle(row ? int(row->Tag) : -1);
        edtBezeichnung->setText(FController.Aktuell().Name);
    }, CWorkModus);
    KnoepfeSetzen();
}

// Clears the current group, the selection and the field, so the next posting creates a new group.
void Txkmgfrm::btnNeuanlageClick() {
    Aktion(QStringLiteral("Txkmgfrm.btnNeuanlageClick"), [this] {
        FController.Neuanlage();
        vriGruppen->clearSelection();
        edtBezeichnung->clear();
        edtBezeichnung->setFocus();
    }, CWorkModus);
    KnoepfeSetzen();
}

void Txkmgfrm::NachAktion() {
    edtBezeichnung->clear();
    Liste();
}

void Txkmgfrm::btnBuchenClick() {
    // Returns early when the button is disabled, so calls that do not come from the button follow
    // the same rule.
    if (!btnBuchen->isEnabled()) return;
    bool fertig = false;
    Aktion(QStringLiteral("Txkmgfrm.btnBuchenClick"), [&] {
        // Gebucht and Fehlgeschlagen both count as done, because the controller has already
        // emptied and reloaded in both cases.
        fertig = FController.Buchen(edtBezeichnung->text()) != TxkmgController::Ergebnis::Abgelehnt;
    }, CWorkModus);
    if (fertig) NachAktion();
}

void Txkmgfrm::btnLoeschenClick() {
    // The focused row's Tag picks the group; with no focused row nothing happens.
    const TVRRow* row = vriGruppen->FocusedRow();
    if (!row) return;
    bool geloescht = false;
    Aktion(QStringLiteral("Txkmgfrm.btnLoeschenClick"), [&] { geloescht = FController.Loeschen(int(row->Tag)); }, CWorkModus);
    if (geloescht) NachAktion();
}

bool TXKMGConfigurator::Execute(const QString&) {
    try {
        Txkmgfrm frm;
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMGConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKMG() {
    // Registers "MITGRP" once, however often the function is called.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKMGConfigurator>(), QStringLiteral("MITGRP"), QStringLiteral("Mitarbeitergruppen"),
                           QStringLiteral("Sie können einen Mitarbeiter einer beliebigen Mitarbeitergruppe zuweisen. Die "
                                          "Verwaltung der Mitarbeitergruppen nehmen Sie hier vor."),
                           QStringLiteral("Mitarbeiter, Gruppen, Mitarbeitergruppen, Mitarbeiterverwealtung"));
}
