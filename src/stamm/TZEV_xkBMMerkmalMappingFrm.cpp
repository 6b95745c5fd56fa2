/*
 * Lists, per client, the attribute designations with the pool attribute and overwrite rule
 * assigned to each, lets them be edited in place and posts them together. Liste fetches the free
 * attributes and the mapping entries from FMani, installs choice editors for the attribute and
 * overwrite columns, and leaves edit mode. Each cell edit passes through ZelleGeaendert, which
 * updates the hidden id and short-code cells and marks the row as changed. btnBuchenClick turns
 * the marked visible rows into entries with Eintrag, checks each with
 * TZEV_ORBAMasterMappingMani::Pruefe and posts them in one call. Every refill rebuilds the rows
 * and so drops unposted changes, which is why cancelling and closing ask first.
 */
#include "TZEV_xkBMMerkmalMappingFrm.h"

#include "TBMMandantAuswahl.h"
#include "host/TIntPair2String.h"
#include "host/TIntTrioText.h"
#include "host/TQLNInfo.h"
#include "host/ui/TAutoCompleteDlg.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// The type is clamped to 0..2 so the table lookup stays in range; for example, 5 shows the text of
// entry 2.
QString UeberschreibenText(int typ) { return QString::fromUtf8(CZEV_UeberschreibenTyp_2_StringChar[qBound(0, typ, 2)].Text); }
}  // namespace

TZEV_xkBMMerkmalMappingFrm::TZEV_xkBMMerkmalMappingFrm(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("ORBA-Master Artikel-Merkmal-Mapping")));
    auto* layout = new QVBoxLayout(this);
    auto* erklaerung = new QLabel(
        QStringLiteral("Wählen Sie hier die Händlermerkmale aus, die Sie einem ORBA-Merkmal zuordnen wollen. Für ein "
                       "zugeordnetes Merkmal können Sie entscheiden, ob der Wert immer überschrieben werden soll oder "
                       "nur, wenn zu diesem Merkmal bisher kein Wert in ORBA gesetzt ist. Wenn Sie ein Merkmal mit "
                       "Wertevorrat zuordnen, findet eine Zuordnung nur dann statt, wenn der übermittelte Wert im "
                       "Wertevorrat von ORBA enthalten ist."),
        this);
    erklaerung->setWordWrap(true);
    layout->addWidget(erklaerung);
    fraMandant = new TBMMandantAuswahl(this);
    layout->addWidget(fraMandant);
    auto* suche = new QHBoxLayout;
    suche->addWidget(new QLabel(QStringLiteral("Nach welchem Merkmal möchten Sie suchen?"), this));
    edtSuche = new QLineEdit(this);
    edtSuche->setObjectName(QStringLiteral("edtSuche"));
    suche->addWidget(edtSuche, 1);
    chkZugeordnet = new QCheckBox(QStringLiteral("Zugeordnete Merkmale anzeigen"), this);
    // Both filters start checked, so assigned and unassigned designations are listed at first.
    chkZugeordnet->setChecked(true);
    chkNichtZugeordnet = new QCheckBox(QStringLiteral("Nicht zugeordnete Merkmale anzeigen"), this);
    chkNichtZugeordnet->setChecked(true);
    suche->addWidget(chkZugeordnet);
    suche->addWidget(chkNichtZugeordnet);
    layout->addLayout(suche);
    vriMapping = new TVTQLNVRList(this);
    vriMapping->setObjectName(QStringLiteral("vriMapping"));
    const struct {
        const char* Header;
        int Breite;
        bool Sichtbar;
    } spalten[] = {{"Mandant/Teilnehmer", 170, true},
                   {"MandantenNr", 0, false},
                   {"Merkmalbezeichnung (Mandant/Teilnehmer)", 270, true},
                   {"Merkmal-ID (ORBA-Master)", 0, false},
                   {"Zugeordnetes Merkmal (ORBA-Master)", 250, true},
                   {"Überschreiben", 280, true},
                   {"Überschreiben Kürzel", 0, false},
                   {"Geändert?", 0, false}};
    // Columns with width 0 are hidden; they keep the client number, attribute id, overwrite short
    // code and changed flag for Eintrag and HatAenderungen.
    for (const auto& s : spalten) vriMapping->AddColumn(QString::fromUtf8(s.Header), s.Breite, s.Sichtbar);
    layout->addWidget(vriMapping, 1);
    auto* reihe = new QHBoxLayout;
    btnZurueck = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("&Zurück"), "btnZurueck");
    reihe->addStretch(1);
    btnBearbeiten = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("&Bearbeiten"), "btnBearbeiten");
    btnAbbrechen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("&Abbrechen"), "btnAbbrechen");
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("&Buchen"), "btnBuchen");
    layout->addLayout(reihe);

    connect(fraMandant, &TBMMandantAuswahl::Gewechselt, this, &TZEV_xkBMMerkmalMappingFrm::Liste);
    connect(chkZugeordnet, &QCheckBox::toggled, this, &TZEV_xkBMMerkmalMappingFrm::Liste);
    connect(chkNichtZugeordnet, &QCheckBox::toggled, this, &TZEV_xkBMMerkmalMappingFrm::Liste);
    // The first character typed opens the search dialog with that text and empties the field; an
    // edit that leaves the field empty does nothing. Qt emits textEdited only for user edits, so
    // clear() does not call back into this handler.
    connect(edtSuche, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.isEmpty()) return;
        edtSuche->clear();
        TextSearch(t);
    });
    connect(vriMapping, &TVTQLNVRList::CellEdited, this, &TZEV_xkBMMerkmalMappingFrm::ZelleGeaendert);
    // in edit mode a click on the attribute or the overwrite rule opens its choice
    connect(vriMapping, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // Outside edit mode a click only selects; the list is also read-only then.
        if (FEdit && (i.column() == CMerkmal || i.column() == CUeberschreiben)) vriMapping->edit(i);
    });
    connect(btnZurueck, &QPushButton::clicked, this, &TZEV_xkBMMerkmalMappingFrm::reject);
    connect(btnBearbeiten, &QPushButton::clicked, this, &TZEV_xkBMMerkmalMappingFrm::btnBearbeitenClick);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_xkBMMerkmalMappingFrm::btnBuchenClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TZEV_xkBMMerkmalMappingFrm::btnAbbrechenClick);
    const auto taste = [this](Qt::Key k, auto slot) {
        connect(new QShortcut(QKeySequence(k), this), &QShortcut::activated, this, slot);
    };
    // Each key works only while its button is visible, which SetEditMode switches by mode, so F5
    // and F3 act only while editing and F4 only while viewing.
    taste(Qt::Key_F5, [this] {
        if (btnBuchen->isVisible()) btnBuchenClick();
    });
    taste(Qt::Key_F3, [this] {
        if (btnAbbrechen->isVisible()) btnAbbrechenClick();
    });
    taste(Qt::Key_F4, [this] {
        if (btnBearbeiten->isVisible()) btnBearbeitenClick();
    });
    resize(1010, 520);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("xkBMMerkmalMappingFrm"));
    Liste();
}

void TZEV_xkBMMerkmalMappingFrm::Liste() {
    Aktion(QStringLiteral("TZEV_xkBMMerkmalMappingFrm.Liste"), [this] {
        // The free attributes are fetched again for every listing; ZelleGeaendert looks up an
        // attribute's id by name in this list.
        FFreie = FMani.FreieMerkmaleListe_Get();
        TVRSpaltenEditor merkmal;
        merkmal.Art = TVRZellArt::Auswahl;
        // The first choice removes an assignment; as a name it matches no free attribute, so
        // ZelleGeaendert clears the row.
        merkmal.Werte << CKeinMerkmal;
        for (const TZEV_Merkmal& m : std::as_const(FFreie)) merkmal.Werte << m.Name;
        vriMapping->SetSpaltenEditor(CMerkmal, merkmal);
        TVRSpaltenEditor ueber;
        ueber.Art = TVRZellArt::Auswahl;
        // Only types 1 and 2 are offered; type 0 belongs to rows with no attribute and cannot be
        // chosen.
        for (int i = 1; i < 3; ++i) ueber.Werte << UeberschreibenText(i);
        vriMapping->SetSpaltenEditor(CUeberschreiben, ueber);
        vriMapping->BeginUpdate();
        vriMapping->Rows().Clear();
        for (const TZEV_MerkmalInfos& e : FMani.BMMMList_Get(fraMandant->Mandant())) {
            // A row counts as assigned when its attribute id is not empty. With both boxes
            // unchecked every entry is skipped and the list is empty.
            const bool zugeordnet = !e.MerkmalId.IsEmpty();
            if (zugeordnet ? !chkZugeordnet->isChecked() : !chkNichtZugeordnet->isChecked()) continue;
            // The last cell is the changed flag, false for freshly read rows.
            vriMapping->Rows().AddRow({fraMandant->Name(e.Mandant), TIntPair2String(e.Mandant),
                                       e.MerkmalBez, TIntTrioText::AlsText(e.MerkmalId), FMani.MMBez_Get(e.MerkmalId),
                                       UeberschreibenText(e.UeberschreibenTyp),
                                       QString(CZEV_UeberschreibenTyp_2_StringChar[e.UeberschreibenTyp].Kurz), false});
        }
        vriMapping->EndUpdate();
        vriMapping->SortByColumn(CMandant, Qt::AscendingOrder);
        vriMapping->SelectFirstVisibleRow();
    });
    // Called after Aktion, so every listing, even a failed one, ends edit mode and sets the edit
    // button's state from the new row count.
    SetEditMode(false);
}

void TZEV_xkBMMerkmalMappingFrm::SetEditMode(bool an) {
    FEdit = an;
    vriMapping->SetNurLesen(!an);
    btnBuchen->setVisible(an);
    btnAbbrechen->setVisible(an);
    btnBearbeiten->setVisible(!an);
    btnBearbeiten->setEnabled(!vriMapping->Rows().IsEmpty());
    // The client choice is locked while editing, because a client change would refill the list and
    // drop the edits.
    fraMandant->setEnabled(!an);
}

bool TZEV_xkBMMerkmalMappingFrm::HatAenderungen() const {
    // Checks every row, hidden or not, for the changed flag.
    for (int i = 0; i < vriMapping->Rows().Count(); ++i)
        if (vriMapping->Rows().Row(i).Cells.value(CGeaendert).toBool()) return true;
    return false;
}

void TZEV_xkBMMerkmalMappingFrm::btnBearbeitenClick() {
    // Edit mode starts only when there is at least one row to edit.
    if (!vriMapping->Rows().IsEmpty()) SetEditMode(true);
}

void TZEV_xkBMMerkmalMappingFrm::ZelleGeaendert(TVRRow* row, int spalte, const QVariant& alt, const QVariant& neu) {
    // A null row or an unchanged value sets no flag.
    if (!row || alt == neu) return;
    if (spalte == CMerkmal) {
        const QString name = neu.toString();
        TIntTrio id;
        // If two free attributes share a name, the last one in FFreie wins.
        for (const TZEV_Merkmal& m : std::as_const(FFreie))
            if (m.Name == name) id = m.Id;
        // For example, choosing "(kein Merkmal)" finds no id, so the attribute, rule and short
        // code are cleared; the short code becomes a space, which Eintrag hands to
        // UeberschreibenTyp_4_Char.
        if (id.IsEmpty()) {
            // no attribute: no overwrite rule either
            row->Cells[CMerkmal] = QString();
            row->Cells[CUeberschreiben] = QString();
            row->Cells[CKuerzel] = QStringLiteral(" ");
        }
        // The id cell is written in both cases and is empty when no attribute was found.
        row->Cells[CMerkmalId] = TIntTrioText::AlsText(id);
    } else if (spalte == CUeberschreiben) {
        for (int i = 1; i < 3; ++i)
            if (UeberschreibenText(i) == neu.toString()) row->Cells[CKuerzel] = QString(CZEV_UeberschreibenTyp_2_StringChar[i].Kurz);
    } else {
        // Edits to any other column are not marked as changes.
        return;
    }
    // The flag makes the row count for HatAenderungen and for posting.
    row->Cells[CGeaendert] = true;
    vriMapping->RefreshRow(row);
}

TZEV_MerkmalInfos TZEV_xkBMMerkmalMappingFrm::Eintrag(const TVRRow& row) const {
    TZEV_MerkmalInfos e;
    // The entry is rebuilt from the text cells only; nothing is read back from FMani.
    e.Mandant = String2TIntPair(row.Text(CMandantNr));
    e.MerkmalBez = row.Text(CBezeichnung);
    TIntTrioText::AusText(row.Text(CMerkmalId), e.MerkmalId);
    const QString k = row.Text(CKuerzel);
    // An empty short-code cell is treated as a space.
    e.UeberschreibenTyp = UeberschreibenTyp_4_Char(k.isEmpty() ? QLatin1Char(' ') : k.at(0));
    return e;
}

bool TZEV_xkBMMerkmalMappingFrm::btnBuchenClick() {
    bool ok = false;
    Aktion(QStringLiteral("TZEV_xkBMMerkmalMappingFrm.BuchenOK"), [&] {
        QList<TZEV_MerkmalInfos> liste;
        // Only visible rows are considered, so changed rows that a filter hides are not posted.
        for (TVRRow* row : vriMapping->VisibleRows()) {
            if (!row->Cells.value(CGeaendert).toBool()) continue;
            const TZEV_MerkmalInfos e = Eintrag(*row);
            // The first row that fails the check is selected and reported, and nothing is posted;
            // the list and the edit mode stay as they are.
            if (const QString fehler = TZEV_ORBAMasterMappingMani::Pruefe(e); !fehler.isEmpty()) {
                vriMapping->SelectRow(row);
                TQLNInfo::ShowMeldung(mkHinweis, {fehler}, QStringLiteral("STANDARD"), 994);
                return;
            }
            liste << e;
        }
        // All changed rows are posted in one call; with no changes nothing is posted, yet the
        // result still counts as success.
        if (!liste.isEmpty()) FMani.Buchen(liste);
        // Reached only after posting returns, so ok stays false when Buchen does not return
        // normally.
        ok = true;
    });
    // A successful post refills the list, which also ends edit mode.
    if (ok) Liste();
    return ok;
}

void TZEV_xkBMMerkmalMappingFrm::btnAbbrechenClick() {
    // Without changes, cancelling refills at once; with changes, any answer other than yes keeps
    // editing.
    if (HatAenderungen() &&
        TQLNInfo::ShowMeldung(mkJaNein, {QStringLiteral("Es sind Änderungen vorhanden. Wollen Sie die Bearbeitung wirklich abbrechen?")},
                              QStringLiteral("STANDARD"), 981) != mrJa)
        return;
    Liste();
}

void TZEV_xkBMMerkmalMappingFrm::reject() {
    // Closing follows the same rule: with unposted changes the window stays open unless the user
    // answers yes.
    if (HatAenderungen() &&
        TQLNInfo::ShowMeldung(mkJaNein, {QStringLiteral("Es sind Änderungen vorhanden. Wollen Sie das Fenster wirklich schließen?")},
                              QStringLiteral("STANDARD"), 981) != mrJa)
        return;
    TQLNForm::reject();
}

void TZEV_xkBMMerkmalMappingFrm::TextSearch(const QString& startText) {
    Aktion(QStringLiteral("TZEV_xkBMMerkmalMappingFrm.TextSearch"), [&] {
        // Searches the list's first column; the chosen entry's data is the row pointer, which is
        // selected unless it is empty or null.
        TACSourceVTCustom source(*vriMapping, 0, true, false);
        TAutoCompleteDlg dlg(source, startText, 128, -1, -1, 600, 350, -1, this);
        dlg.ACDlg_CompleteSelected = [this](const QList<void*>& daten) {
            if (!daten.isEmpty() && daten.first()) vriMapping->SelectRow(static_cast<TVRRow*>(daten.first()));
        };
        dlg.ShowModal();
    });
}

bool TxkBMMerkmalMappingConfigurator::Active(const QString& id, const TXKConfiguratorClass& cls) {
    return TXKConfigurator::Active(id, cls) && TZEV_ORBAMasterMappingMani::ORBA_Master_Aktiv();
}

bool TxkBMMerkmalMappingConfigurator::Execute(const QString&) {
    // Errors from building or running the form are registered and reported as false.
    try {
        TZEV_xkBMMerkmalMappingFrm frm;
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TxkBMMerkmalMappingConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_BMMerkmalMapping() {
    static int zaehler = 0;
    // The static counter makes the registration happen on the first call only.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TxkBMMerkmalMappingConfigurator>(), QStringLiteral("Merkmalbezzuordnung"),
                           QStringLiteral("ORBA-Master Merkmal Mapping"),
                           QStringLiteral("Ordnen Sie hier die Merkmalbezeichnung, die von dem Mandanten/Teilnehmer "
                                          "verwendet wird, einem bereits vorhandenen Merkmal im ORBA-Master zu."),
                           QStringLiteral("Merkmalbezeichnung, ORBA-Master, Zuordnung, Merkmal, Händler, Mandant"));
}
