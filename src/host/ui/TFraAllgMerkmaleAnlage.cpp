/*
 * Lists the attributes of one type and edits the chosen one beside the list: its name, its data
 * kind and, for kinds with one, its value set. FGeladen holds the attribute as shown. Bearbeitet
 * builds an attribute from the controls, Geaendert compares the two, and Melde reports through
 * OnKnoepfe whether posting and deleting are possible. FLaedt is set while the code itself fills
 * or selects, so the handlers ignore those signals. Init must run first; in mode 4 the list shows
 * Tbavffile records, read only, and the editor is hidden.
 */
#include "TFraAllgMerkmaleAnlage.h"

#include "TVTQLNVRList.h"
#include "host/TIntTrioText.h"
#include "host/TQLNInfo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The ID column comes third in both modes, after the two columns Init adds, so CSpId reads the
// same position either way.
enum { CSpName, CSpArt, CSpId };        // attribute list
enum { CSpKurz, CSpBezeichnung };       // value set

// The stored type of the attributes a mode lists.
int TypVon(int modus, int typ) {
    // Modes 2, 3 and 4 always list a fixed type; any other mode lists the type passed in.
    switch (modus) {
    case 2: return CQLN_MerkmalTyp_Beleg;
    case 3: return CQLN_MerkmalTyp_Geschaeftspartner;
    case 4: return CQLN_MerkmalTyp_Keiner;
    default: return typ;
    }
}

TIntTrio IdVon(const TVRRow& row) {
    TIntTrio t;
    TIntTrioText::AusText(row.Text(CSpId), t);
    return t;
}
}  // namespace

TFraAllgMerkmaleAnlage::TFraAllgMerkmaleAnlage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vriMerkmale = new TVTQLNVRList(this);
    vriMerkmale->setObjectName(QStringLiteral("vriMerkmale"));
    layout->addWidget(vriMerkmale, 1);

    grpMerkmal = new QGroupBox(QStringLiteral("Merkmal"), this);
    auto* form = new QFormLayout(grpMerkmal);
    edtName = new QLineEdit(grpMerkmal);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(TZEV_MerkmalMani::CNameLaenge);
    form->addRow(QStringLiteral("Bezeichnung:"), edtName);
    cbxDatenart = new QComboBox(grpMerkmal);
    cbxDatenart->setObjectName(QStringLiteral("cbxDatenart"));
    for (const int art : TZEV_MerkmalMani::Datenarten()) cbxDatenart->addItem(TZEV_MerkmalMani::DatenartText(art), art);
    form->addRow(QStringLiteral("Datenart:"), cbxDatenart);
    lblWerte = new QLabel(QStringLiteral("Wertevorrat (neue Werte in der letzten Zeile, Entf löscht einen Wert):"), grpMerkmal);
    lblWerte->setWordWrap(true);
    form->addRow(lblWerte);
    vriWerte = new TVTQLNVRList(grpMerkmal);
    vriWerte->setObjectName(QStringLiteral("vriWerte"));
    vriWerte->AddColumn(QStringLiteral("Kurzbezeichnung"), 130);
    vriWerte->AddColumn(QStringLiteral("Bezeichnung"), 220);
    TVRSpaltenEditor kurz;
    kurz.Art = TVRZellArt::Text;
    kurz.MaxLaenge = TZEV_MerkmalMani::CKurzLaenge;
    vriWerte->SetSpaltenEditor(CSpKurz, kurz);
    TVRSpaltenEditor lang = kurz;
    lang.MaxLaenge = TZEV_MerkmalMani::CNameLaenge;
    vriWerte->SetSpaltenEditor(CSpBezeichnung, lang);
    // The value set keeps an empty last row for new values; rows can be deleted and moved, and
    // each such edit reaches Melde.
    vriWerte->SetLeerzeile(true);
    vriWerte->SetZeilenLoeschbar(true);
    vriWerte->SetZeilenVerschiebbar(true);
    form->addRow(vriWerte);
    layout->addWidget(grpMerkmal, 1);

    connect(vriMerkmale, &TVTQLNVRList::RowSelected, this, &TFraAllgMerkmaleAnlage::ZeileGewaehlt);
    connect(edtName, &QLineEdit::textChanged, this, &TFraAllgMerkmaleAnlage::Melde);
    connect(cbxDatenart, &QComboBox::currentIndexChanged, this, &TFraAllgMerkmaleAnlage::DatenartGewechselt);
    connect(vriWerte, &TVTQLNVRList::CellEdited, this, &TFraAllgMerkmaleAnlage::Melde);
    connect(vriWerte, &TVTQLNVRList::RowDeleted, this, &TFraAllgMerkmaleAnlage::Melde);
    connect(vriWerte, &TVTQLNVRList::RowMoved, this, &TFraAllgMerkmaleAnlage::Melde);
}

// A new attribute of the current type; its empty Id makes KannLoeschen false.
TZEV_Merkmal TFraAllgMerkmaleAnlage::Leer() const {
    TZEV_Merkmal m;
    m.Typ = FTyp;
    return m;
}

void TFraAllgMerkmaleAnlage::Init(int modus, int typ) {
    FModus = modus;
    FTyp = TypVon(modus, typ);
    vriMerkmale->Clear();
    // In mode 4 the second column is hidden and left empty.
    if (FModus == 4) {
        vriMerkmale->AddColumn(QStringLiteral("Bearbeitungsverfahren"), 300);
        vriMerkmale->AddColumn(QStringLiteral("Art"), 0, false);
    } else {
        vriMerkmale->AddColumn(QStringLiteral("Merkmal"), 220);
        vriMerkmale->AddColumn(QStringLiteral("Datenart"), 130);
    }
    vriMerkmale->AddColumn(QStringLiteral("ID"), 0, false);
    grpMerkmal->setVisible(FModus != 4);
    // With no id, Lade selects the first row, or shows an empty new attribute when the list has
    // none.
    Lade({});
}

void TFraAllgMerkmaleAnlage::Lade(const TIntTrio& auswahl) {
    // Lade replaces the list without asking Verwerfen; unposted input in the editor gives way to
    // the row it selects.
    FLaedt = true;
    vriMerkmale->BeginUpdate();
    vriMerkmale->Rows().Clear();
    if (FModus == 4) {
        Tbavffile f;
        f.Open(254, -1);
        f.ClearBuffer();
        f.SetIndex(f.IndexBezeichnung);
        for (bool ok = f.Get_first(); ok; ok = f.Get_next())
            vriMerkmale->Rows().AddRow({f.Bezeichnung.GetWert(), QString(), TIntTrioText::AlsText(f.VerfahrenId.GetWert())});
        f.Close();
    } else {
        for (const TZEV_Merkmal& m : TZEV_MerkmalMani::Liste(FTyp))
            vriMerkmale->Rows().AddRow({m.Name, TZEV_MerkmalMani::DatenartText(m.Datenart), TIntTrioText::AlsText(m.Id)});
    }
    vriMerkmale->EndUpdate();
    FLaedt = false;
    TVRRow* ziel = nullptr;
    // With an empty auswahl the search does not run; otherwise the last row with that id is taken,
    // and the first row if none matches.
    for (int i = 0; i < vriMerkmale->Rows().Count() && !auswahl.IsEmpty(); ++i)
        if (IdVon(vriMerkmale->Rows().Row(i)) == auswahl) ziel = &vriMerkmale->Rows().Row(i);
    if (!ziel && vriMerkmale->Rows().Count() > 0) ziel = &vriMerkmale->Rows().Row(0);
    if (ziel) {
        // The row is selected under FLaedt so that ZeileGewaehlt does not ask about discarding; it
        // is then shown directly.
        FLaedt = true;
        vriMerkmale->SelectRow(ziel);
        FLaedt = false;
        ZeigeZeile(ziel);
    } else if (FModus != 4) {
        Zeige(Leer());
    } else {
        Melde();
    }
}

void TFraAllgMerkmaleAnlage::ZeigeZeile(TVRRow* row) {
    if (FModus != 4 && row) {
        // The attribute is read again by id; one that is no longer stored shows as a new, empty
        // attribute of the current type.
        const auto m = TZEV_MerkmalMani::Lese(IdVon(*row));
        Zeige(m ? *m : Leer());
        return;
    }
    Melde();
}

void TFraAllgMerkmaleAnlage::ZeileGewaehlt(TVRRow* row) {
    if (FLaedt || !row) return;  // no row: the selection went away, nothing was chosen
    // If the user keeps the edits, the selection goes back to FGeladen's row, or is cleared for a
    // new attribute; FLaedt keeps this from re-entering here.
    if (!Verwerfen()) {
        // back to the attribute being edited, its input in place
        FLaedt = true;
        TVRRow* zurueck = nullptr;
        for (int i = 0; i < vriMerkmale->Rows().Count(); ++i)
            if (!FGeladen.Id.IsEmpty() && IdVon(vriMerkmale->Rows().Row(i)) == FGeladen.Id) zurueck = &vriMerkmale->Rows().Row(i);
        if (zurueck)
            vriMerkmale->SelectRow(zurueck);
        else
            vriMerkmale->clearSelection();
        FLaedt = false;
        return;
    }
    ZeigeZeile(row);
}

bool TFraAllgMerkmaleAnlage::Verwerfen() {
    // With nothing changed, this returns true without a question. A new attribute is named by its
    // typed name, a stored one by its stored name.
    if (!Geaendert()) return true;
    const QString name = FGeladen.Id.IsEmpty() ? edtName->text().trimmed() : FGeladen.Name;
    return TQLNInfo::ShowMeldung(mkJaNein,
                                 {QStringLiteral("Die Änderungen am Merkmal „%1“ sind noch nicht gebucht. Wollen Sie "
                                                 "sie verwerfen?")
                                      .arg(name)},
                                 QStringLiteral("STANDARD"), 981) == mrJa;
}

void TFraAllgMerkmaleAnlage::Zeige(const TZEV_Merkmal& m) {
    // FGeladen is set first, because Geaendert compares the controls with it.
    FGeladen = m;
    FLaedt = true;
    edtName->setText(m.Name);
    // findData gives -1 for a kind missing from the box; qMax then shows the first kind.
    cbxDatenart->setCurrentIndex(qMax(0, cbxDatenart->findData(m.Datenart)));
    vriWerte->BeginUpdate();
    vriWerte->Rows().Clear();
    for (const TZEV_MerkmalWert& w : m.Wertevorrat) vriWerte->Rows().AddRow({w.Kurz, w.Bezeichnung});
    vriWerte->EndUpdate();
    grpMerkmal->setTitle(m.Id.IsEmpty() ? QStringLiteral("Neues Merkmal") : QStringLiteral("Merkmal „%1“").arg(m.Name));
    FLaedt = false;
    // Runs after FLaedt is cleared, so the value set's enabling and one Melde follow the loaded
    // kind.
    DatenartGewechselt();
}

void TFraAllgMerkmaleAnlage::DatenartGewechselt() {
    const bool mitWV = TZEV_MerkmalMani::DatenartMitWertevorrat(cbxDatenart->currentData().toInt());
    vriWerte->setEnabled(mitWV);
    lblWerte->setEnabled(mitWV);
    Melde();
}

TZEV_Merkmal TFraAllgMerkmaleAnlage::Bearbeitet() const {
    // Starting from FGeladen keeps its Id and any other stored fields; the name is taken
    // untrimmed.
    TZEV_Merkmal m = FGeladen;
    m.Typ = FTyp;
    m.Name = edtName->text();
    m.Datenart = cbxDatenart->currentData().toInt();
    m.Wertevorrat.clear();
    // a value set stays with its kind only; switching to another kind drops it when stored
    if (TZEV_MerkmalMani::DatenartMitWertevorrat(m.Datenart))
        for (int i = 0; i < vriWerte->Rows().Count(); ++i)
            m.Wertevorrat << TZEV_MerkmalWert{vriWerte->Rows().Row(i).Text(CSpKurz), vriWerte->Rows().Row(i).Text(CSpBezeichnung)};
    return m;
}

bool TFraAllgMerkmaleAnlage::Geaendert() const {
    if (FModus == 4) return false;
    const TZEV_Merkmal m = Bearbeitet();
    // The name is compared untrimmed, so a blank added at the end counts as a change.
    return m.Name != FGeladen.Name || m.Datenart != FGeladen.Datenart || m.Wertevorrat != FGeladen.Wertevorrat;
}

bool TFraAllgMerkmaleAnlage::KannBuchen() const {
    if (FModus == 4) return vriMerkmale->FocusedRow() != nullptr;
    // A name of blanks only can never be posted; neither can unchanged input.
    return !edtName->text().trimmed().isEmpty() && Geaendert();
}

bool TFraAllgMerkmaleAnlage::KannLoeschen() const {
    if (FModus == 4) return vriMerkmale->FocusedRow() != nullptr;
    return !FGeladen.Id.IsEmpty();
}

void TFraAllgMerkmaleAnlage::Melde() {
    if (FLaedt) return;
    if (OnKnoepfe) OnKnoepfe(KannBuchen(), KannLoeschen());
}

void TFraAllgMerkmaleAnlage::Neu(int, int) {
    // The parameters are ignored. Unposted changes must be discarded first, and the selection is
    // cleared under FLaedt so that it does not reach ZeileGewaehlt.
    if (FModus == 4 || !Verwerfen()) return;
    FLaedt = true;
    vriMerkmale->clearSelection();
    vriMerkmale->setCurrentIndex({});
    FLaedt = false;
    Zeige(Leer());
    edtName->setFocus();
}

bool TFraAllgMerkmaleAnlage::Buchen() {
    if (FModus == 4 || !KannBuchen()) return false;
    try {
        const TZEV_Merkmal m = Bearbeitet();
        // Pruefe's message refuses the posting before anything is written.
        if (const QString f = TZEV_MerkmalMani::Pruefe(m); !f.isEmpty()) {
            TQLNInfo::ShowMeldung(0, {f}, QStringLiteral("STANDARD"), 994);
            return false;
        }
        const TIntTrio id = TZEV_MerkmalMani::Buchen(m);
        // Reloading with the returned id selects the posted attribute and makes it FGeladen, so
        // Geaendert is false again.
        Lade(id);
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TFraAllgMerkmaleAnlage.Buchen"), e, true);
        return false;
    }
}

bool TFraAllgMerkmaleAnlage::Loeschen() {
    if (FModus == 4 || !KannLoeschen()) return false;
    try {
        const TIntTrio id = FGeladen.Id;
        // The delete checks come before the confirmation, so the user is asked only about an
        // attribute that may be deleted.
        if (const QString f = TZEV_MerkmalMani::LoeschenPruefen(id); !f.isEmpty()) {
            TQLNInfo::ShowMeldung(0, {f}, QStringLiteral("STANDARD"), 994);
            return false;
        }
        if (TQLNInfo::ShowMeldung(mkJaNein, {QStringLiteral("Möchten Sie das Merkmal „%1“ mit seinem Wertevorrat wirklich löschen?")
                                          .arg(FGeladen.Name)},
                                  QStringLiteral("STANDARD"), 981) != mrJa)
            return false;
        TZEV_MerkmalMani::Loeschen(id);
        Lade({});
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TFraAllgMerkmaleAnlage.Loeschen"), e, true);
        return false;
    }
}

void TFraAllgMerkmaleAnlage::WVNeu() {
    if (FModus == 4 || !vriWerte->isEnabled()) return;
    // Does nothing when the value set has no empty row; otherwise opens the editor in that row's
    // Kurzbezeichnung cell.
    if (TVRRow* leer = vriWerte->Leerzeile()) {
        vriWerte->setFocus();
        vriWerte->setCurrentIndex(vriWerte->IndexOfRow(leer, CSpKurz));
        vriWerte->edit(vriWerte->IndexOfRow(leer, CSpKurz));
    }
}

std::optional<TbavfSatz> TFraAllgMerkmaleAnlage::SelectedBAVFSatzGet() const {
    // Only mode 4 hands back a record: the focused row's id and its name.
    const TVRRow* row = FModus == 4 ? vriMerkmale->FocusedRow() : nullptr;
    if (!row) return std::nullopt;
    return TbavfSatz{IdVon(*row), row->Text(CSpName)};
}

void TFraAllgMerkmaleAnlage::Reload(const TIntTrio& id, int typ) {
    try {
        // A new type is taken only in mode 1 and only when it is not CQLN_MerkmalTyp_Keiner;
        // otherwise the list reloads with the type it had.
        if (typ != CQLN_MerkmalTyp_Keiner && FModus == 1) FTyp = typ;
        Lade(id);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TFraAllgMerkmaleAnlage.Reload"), e, true);
    }
}
