/*
 * Dialog for creating or editing one devaluation rule, on four tabs: kind, goods groups, clients,
 * and rows. For a new rule only the kind tab is shown; a kind button builds the rule through
 * FMani.CreateRegel and reveals the other tabs. For an edit the kind tab stays hidden, and the
 * caller's start value picks the opening page. btnBuchenClick rebuilds the rule from the rows grid
 * and the selections, runs the optional Pruefen hook, keeps the result in FRegel and accepts. It
 * calls no write method of FMani.
 */
#include "TZEV_InvArtAbwert_RegelEditFrm.h"

#include "TZEV_RegelTeile.h"

#include "host/managers/TMandantenListe.h"
#include "host/managers/TWGNMani.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "host/ui/TQLNFensterTeile.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_MandantAuswahlView.h"
#include "host/ui/TZEV_WGAuswahlView.h"
#include "host/ui/TfrmSaiSel.h"

#include <QHBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Puts a wrapping instruction text above the content; the content gets stretch 1, so it fills the
// tab.
QWidget* Seite(const QString& text, QWidget* inhalt, QWidget* eltern) {
    auto* w = new QWidget(eltern);
    auto* l = new QVBoxLayout(w);
    auto* t = new QLabel(text, w);
    t->setWordWrap(true);
    l->addWidget(t);
    l->addWidget(inhalt, 1);
    return w;
}
}  // namespace

TZEV_InvArtAbwert_RegelEditFrm::TZEV_InvArtAbwert_RegelEditFrm(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TZEV_InvArtAbwert_RegelEditFrm"));
    auto* layout = new QVBoxLayout(this);
    lblHeader = new QLabel(this);
    TQLNFensterTeile::Ueberschrift(*lblHeader);
    layout->addWidget(lblHeader);
    pcSeiten = new QTabWidget(this);
    layout->addWidget(pcSeiten, 1);

    // The kind buttons sit in a scroll area because one button is added per article attribute.
    auto* arten = new QWidget;
    lytArten = new QVBoxLayout(arten);
    auto* rollen = new QScrollArea;
    rollen->setWidgetResizable(true);
    rollen->setWidget(arten);
    pcSeiten->addTab(Seite(QStringLiteral("Bitte wählen Sie die Art der Regel:"), rollen, pcSeiten),
                     QStringLiteral("Art der Regel"));
    wgAuswahl = new TZEV_WGAuswahlView;
    pcSeiten->addTab(Seite(QStringLiteral("Bitte wählen Sie die Warengruppe(-n) für die die Regel angewendet werden soll:"),
                           wgAuswahl, pcSeiten),
                     QStringLiteral("Warengruppen"));
    mandAuswahl = new TZEV_MandantAuswahlView;
    pcSeiten->addTab(Seite(QStringLiteral("Bitte wählen Sie die Mandanten für die die Regel angwendet werden soll:"),
                           mandAuswahl, pcSeiten),
                     QStringLiteral("Mandant"));
    auto* details = new QWidget;
    auto* ld = new QVBoxLayout(details);
    ld->setContentsMargins(0, 0, 0, 0);
    vtDetails = new TVTQLNVRList(details);
    vtDetails->setObjectName(QStringLiteral("vtDetails"));
    vtDetails->setRootIsDecorated(false);
    // The four columns are added in the order DetailsAnzeigen fills each row: description, key
    // (hidden, width 0), code, percent.
    vtDetails->AddColumn(QStringLiteral("Bez"), 260);
    vtDetails->AddColumn(QString(), 0, false);
    vtDetails->AddColumn(QStringLiteral("Abw-KZ"), 70);
    vtDetails->AddColumn(QStringLiteral("Prozent"), 70);
    vtDetails->SetSpaltenEditor(CSpBez, {TVRZellArt::Text, 10});  // typed keys; ZelleEditierbar says when
    vtDetails->SetSpaltenEditor(CSpAbwKz, {TVRZellArt::Ganzzahl, 1, {}, false, true, 0, 9});
    // The code is always editable. The description is editable only for kinds whose keys are
    // typed, and only after a press on that column, which FColBezClicked records.
    vtDetails->ZelleEditierbar = [this](const TVRRow&, int column) {
        if (column == CSpAbwKz) return true;
        return column == CSpBez && FColBezClicked && FRegel && FRegel->SchluesselGetippt();
    };
    vtDetails->ZelleAendernErlaubt = [this](const TVRRow& row, int column, const QVariant&, const QVariant& neu) {
        // Only description edits are vetted: BeschreibungGetippt turns the text into a key and may
        // refuse it. Any other column passes.
        return column != CSpBez || BeschreibungGetippt(const_cast<TVRRow&>(row), neu.toString());
    };
    vtDetails->ZellText = [](const TVRRow& row, int column, const QString& text) {
        // The percent cell shows its number with a "%" suffix; an empty cell stays empty.
        return column == CSpProzent && !text.isEmpty() ? QStringLiteral("%1 %").arg(row.Cells.value(CSpProzent).toInt())
                                                       : text;
    };
    vtDetails->LoeschenErlaubt = [this](const TVRRow&) { return FRegel && FRegel->ZeilenVeraenderbar(); };
    connect(vtDetails, &TVTQLNVRList::CellEdited, this, [this](TVRRow* row, int column, const QVariant&, const QVariant& neu) {
        if (column == CSpAbwKz && row) {
            // A changed code updates the percent at once, e.g. code 4 gives 40.
            row->Cells[CSpProzent] = TZEV_InvArtAbw_Mani::GetProzent_4_AbwKz(neu.toInt());
            vtDetails->RefreshRow(row);
        }
    });
    connect(vtDetails, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& i) { FColBezClicked = i.column() == CSpBez; });
    ld->addWidget(vtDetails, 1);
    auto* zeilen = new QHBoxLayout;
    btnZeileNeu = new QPushButton(QStringLiteral("Zeile &hinzufügen"), details);
    btnZeileNeu->setAutoDefault(false);
    zeilen->addWidget(btnZeileNeu);
    zeilen->addStretch(1);
    ld->addLayout(zeilen);
    connect(btnZeileNeu, &QPushButton::clicked, this, [this] { ZeileHinzufuegen(); });
    pcSeiten->addTab(
        Seite(QStringLiteral("Bitte legen Sie über die Angabe der Abwertungskennzeichen fest, wie genau abgewertet werden soll:"),
              details, pcSeiten),
        QStringLiteral("Abwertungskennzeichen"));

    TZEV_RegelTeile::WeiterKnoepfe(*layout, this, QStringLiteral("&Buchen"), btnAbbrechen, btnWeiter, btnBuchen);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnWeiter, &QPushButton::clicked, this, &TZEV_InvArtAbwert_RegelEditFrm::btnWeiterClick);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_InvArtAbwert_RegelEditFrm::btnBuchenClick);
    // F5 moves on while a further page follows, and posts on the last.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] {
        if (btnWeiter->isEnabled() && btnWeiter->isVisible()) btnWeiterClick();
        else if (btnBuchen->isEnabled()) btnBuchenClick();
    });
    connect(pcSeiten, &QTabWidget::currentChanged, this, &TZEV_InvArtAbwert_RegelEditFrm::SeiteGewechselt);

    // kinds 1..5, then one button per article attribute with values
    auto knopf = [this](const QString& text, TZEV_MultBtns_RegelArtBtnData daten) {
        auto* b = new QPushButton(text);
        b->setMinimumHeight(34);
        b->setAutoDefault(false);
        lytArten->addWidget(b);
        ArtKnoepfe << b;
        connect(b, &QPushButton::clicked, this, [this, daten] { ArtGewaehlt(daten); });
    };
    // Every kind from the lowest up to, but not including, the attribute kind.
    for (int art = CInvArtAbwArtMin; art < CInvArtAbwArtMerkmal; ++art)
        knopf(CZEV_Inv_ArtAbwert_RegelArt_2_Bezeichnung(art), {art, {}});
    const TZEV_ArtikelMerkmal_Helper merkmale;
    // Each attribute with a value set gets its own button, carrying the attribute's id.
    for (const TZEV_Merkmal& m : merkmale.MerkmaleMitWV_Get())
        knopf(CZEV_Inv_ArtAbwert_RegelArt_2_Bezeichnung(CInvArtAbwArtMerkmal) + QLatin1Char(' ') + m.Name,
              {CInvArtAbwArtMerkmal, m.Id});
    lytArten->addStretch(1);

    TMandantenListe mandanten;
    mandanten.Laden();
    mandAuswahl->Laden(mandanten.Eintraege());
    // With a single client the client tab stays hidden, and btnBuchenClick assigns no clients,
    // which means all.
    FMehrereMandanten = mandanten.Eintraege().size() > 1;
    wgAuswahl->Laden(TWGNMani::GetPrimWGSKennung());
    resize(640, 520);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("TZEV_InvArtAbwert_RegelEditFrm"));
}

void TZEV_InvArtAbwert_RegelEditFrm::Vorbereiten(const QList<TIntPair>& selMands,
                                                 const TZEV_Inv_ArtAbwert_Regel_Base* regel,
                                                 TInvArtAbwEditStart start, const QString& startKey) {
    // Every field is reset here, so no state from an earlier run of the form carries over.
    FSelMands = selMands;
    FEditStartType = start;
    FEditStartKey = startKey;
    FColBezClicked = false;
    FRegel.reset();
    FRegelID = regel ? regel->Id : TIntTrio{};
    const QString titel = regel ? QStringLiteral("Bearbeitung Abwertungsregel") : QStringLiteral("Neuanlage Abwertungsregel");
    setWindowTitle(CaptionMitUnternehmensgruppe(titel));
    lblHeader->setText(titel);
    pcSeiten->setTabVisible(CSeiteArt, !regel);
    // A new rule starts with only the kind tab. FRegel is empty, so SeiteGewechselt keeps "Buchen"
    // disabled until a kind is chosen.
    for (int s : {CSeiteWG, CSeiteMand, CSeiteDetails}) pcSeiten->setTabVisible(s, regel != nullptr);
    if (!regel) {
        pcSeiten->setCurrentIndex(CSeiteArt);
        SeiteGewechselt();
        return;
    }
    FRegel = *regel;
    wgAuswahl->SelWG_Set(regel->Zuordnung.WGArray());
    // a rule for all clients shows every client checked
    mandAuswahl->SelMandIds_Set(regel->Zuordnung.MandantenArray());
    if (regel->Zuordnung.MandCount() == 0) mandAuswahl->AlleBox()->setChecked(true);
    pcSeiten->setTabVisible(CSeiteMand, FMehrereMandanten);
    DetailsAnzeigen();
    // esWarengruppe opens the groups page. esMandant opens the clients page only when there are
    // several clients, otherwise the rows page. Any other start opens the rows page.
    const int seite = start == esWarengruppe ? CSeiteWG : (start == esMandant && FMehrereMandanten ? CSeiteMand : CSeiteDetails);
    pcSeiten->setCurrentIndex(seite);
    SeiteGewechselt();
    // For esRegeldetails, the row whose hidden key equals startKey is selected and the cursor is
    // placed on its code.
    if (seite == CSeiteDetails && start == esRegeldetails)
        for (int i = 0; i < vtDetails->Rows().Count(); ++i)
            if (vtDetails->Rows().Row(i).Text(CSpSchluessel) == startKey) {
                vtDetails->SelectRow(&vtDetails->Rows().Row(i));
                vtDetails->setCurrentIndex(vtDetails->IndexOfRow(&vtDetails->Rows().Row(i), CSpAbwKz));
            }
}

bool TZEV_InvArtAbwert_RegelEditFrm::ExecuteNeu(const QList<TIntPair>& selMands) {
    Vorbereiten(selMands, nullptr, esUndefined, {});
    return ShowModal() == QDialog::Accepted;
}

bool TZEV_InvArtAbwert_RegelEditFrm::ExecuteAendern(const TZEV_Inv_ArtAbwert_Regel_Base& regel,
                                                    TInvArtAbwEditStart start, const QString& startKey) {
    Vorbereiten({}, &regel, start, startKey);
    return ShowModal() == QDialog::Accepted;
}

void TZEV_InvArtAbwert_RegelEditFrm::ArtGewaehlt(const TZEV_MultBtns_RegelArtBtnData& daten) {
    try {
        // nullopt from CreateRegel (unknown kind or unreadable attribute) leaves the form on the
        // kind page with no rule.
        FRegel = FMani.CreateRegel(daten.ArtDerRegel, daten.Merkmal);
        if (!FRegel) return;
        // A new rule starts with no goods groups (all groups) and with the clients passed to
        // ExecuteNeu.
        FRegel->Zuordnung.FillByLists({}, FSelMands);
        wgAuswahl->SelWG_Set({});
        mandAuswahl->SelMandIds_Set(FSelMands);
        pcSeiten->setTabVisible(CSeiteWG, true);
        pcSeiten->setTabVisible(CSeiteMand, FMehrereMandanten);
        pcSeiten->setTabVisible(CSeiteDetails, true);
        pcSeiten->setTabVisible(CSeiteArt, false);
        DetailsAnzeigen();
        pcSeiten->setCurrentIndex(CSeiteWG);
        SeiteGewechselt();
    } catch (const std::exception& e) {
        // Exceptions are reported here instead of leaving the button's slot.
        TQLNInfo::RegisterException(QStringLiteral("TZEV_InvArtAbwert_RegelEditFrm.ArtGewaehlt"), e, true);
    }
}

// The grid is rebuilt from FRegel's rows. Adding and deleting rows is offered only for kinds with
// changeable rows.
void TZEV_InvArtAbwert_RegelEditFrm::DetailsAnzeigen() {
    vtDetails->BeginUpdate();
    vtDetails->Rows().Clear();
    if (FRegel)
        for (const TZEV_InvArtAbwert_Detail& d : FRegel->Details())
            vtDetails->Rows().AddRow({d.Bezeichnung, d.Schluessel, d.AbwKz, TZEV_InvArtAbw_Mani::GetProzent_4_AbwKz(d.AbwKz)});
    vtDetails->EndUpdate();
    const bool zeilen = FRegel && FRegel->ZeilenVeraenderbar();
    vtDetails->SetZeilenLoeschbar(zeilen);
    btnZeileNeu->setVisible(zeilen);
}

void TZEV_InvArtAbwert_RegelEditFrm::SeiteGewechselt() {
    const int s = pcSeiten->currentIndex();
    // "Weiter" only on the groups and clients pages; "Buchen" needs a rule and any page except the
    // kind page.
    const bool weiter = s == CSeiteWG || s == CSeiteMand;
    btnWeiter->setEnabled(weiter);
    btnBuchen->setEnabled(FRegel.has_value() && s != CSeiteArt);
}

void TZEV_InvArtAbwert_RegelEditFrm::btnWeiterClick() {
    // Moves to the next visible tab, so a hidden clients tab is skipped; on the last page nothing
    // happens.
    for (int s = pcSeiten->currentIndex() + 1; s < pcSeiten->count(); ++s)
        if (pcSeiten->isTabVisible(s)) {
            pcSeiten->setCurrentIndex(s);
            return;
        }
}

bool TZEV_InvArtAbwert_RegelEditFrm::BeschreibungGetippt(TVRRow& row, const QString& text) {
    QString schluessel, bez, grund;
    // The rule turns the typed text into a key and a description, or gives the reason for refusing
    // it.
    if (!FRegel || !FRegel->SchluesselAusText(text, schluessel, bez, &grund)) {
        TQLNInfo::QLNFehlerBox(grund);
        return false;
    }
    // Duplicates are found by the hidden key in every other row, not by the text shown.
    for (int i = 0; i < vtDetails->Rows().Count(); ++i)
        if (&vtDetails->Rows().Row(i) != &row && vtDetails->Rows().Row(i).Text(CSpSchluessel) == schluessel) {
            TQLNInfo::QLNFehlerBox(QStringLiteral("„%1“ ist bereits erfasst.").arg(bez));
            return false;
        }
    // The key is set now, so the duplicate check of later rows and btnBuchenClick see it at once.
    row.Cells[CSpSchluessel] = schluessel;
    // the grid stores the typed text after this hook; the description follows queued
    QMetaObject::invokeMethod(this, [this, r = &row, bez] {
        r->Cells[CSpBez] = bez;
        vtDetails->RefreshRow(r);
    }, Qt::QueuedConnection);
    return true;
}

bool TZEV_InvArtAbwert_RegelEditFrm::ZeileHinzufuegen() {
    // Refused for kinds whose rows are fixed.
    if (!FRegel || !FRegel->ZeilenVeraenderbar()) return false;
    // Kind 1 takes its key from the first entry selected in a TfrmSaiSel dialog and goes through
    // SaisonHinzufuegen.
    if (FRegel->Art() == 1) {
        TfrmSaiSel dlg(this, false);
        if (dlg.ShowModal() != QDialog::Accepted || dlg.Ausgewaehlt().isEmpty()) return false;
        return SaisonHinzufuegen(dlg.Ausgewaehlt().first().Text());
    }
    TVRRow& row = vtDetails->Rows().AddRow({QString(), QString(), 0, 0});
    // The model reset lets the view see the new row before it is selected and edited.
    vtDetails->Model().Reset();
    vtDetails->SelectRow(&row);
    // Set so that ZelleEditierbar allows the description editor opened on the next line.
    FColBezClicked = true;
    vtDetails->edit(vtDetails->IndexOfRow(&row, CSpBez));
    return true;
}

bool TZEV_InvArtAbwert_RegelEditFrm::SaisonHinzufuegen(const QString& saison) {
    QString schluessel, bez, grund;
    if (!FRegel || !FRegel->SchluesselAusText(saison, schluessel, bez, &grund)) {
        TQLNInfo::QLNFehlerBox(grund);
        return false;
    }
    // the rows as they stand, with the new season, in the rule's order
    TZEV_Inv_ArtAbwert_Regel_Base sortiert(FRegel->Art());
    for (int i = 0; i < vtDetails->Rows().Count(); ++i) {
        const TVRRow& r = vtDetails->Rows().Row(i);
        sortiert.AddDetail(r.Text(CSpSchluessel), r.Cells.value(CSpAbwKz).toInt());
    }
    // The new key is added with code 0; if AddDetail refuses it, FRegel and the grid stay
    // unchanged.
    if (!sortiert.AddDetail(schluessel, 0, &grund)) {
        TQLNInfo::QLNFehlerBox(grund);
        return false;
    }
    // FRegel takes the merged rows and the grid is redrawn; the cursor is then set on the new
    // row's code.
    FRegel->SetzeDetails(sortiert.Details());
    DetailsAnzeigen();
    for (int i = 0; i < vtDetails->Rows().Count(); ++i)
        if (vtDetails->Rows().Row(i).Text(CSpSchluessel) == schluessel) {
            vtDetails->SelectRow(&vtDetails->Rows().Row(i));
            vtDetails->edit(vtDetails->IndexOfRow(&vtDetails->Rows().Row(i), CSpAbwKz));
        }
    return true;
}

bool TZEV_InvArtAbwert_RegelEditFrm::btnBuchenClick() {
    try {
        if (!FRegel) return false;
        TZEV_Inv_ArtAbwert_Regel_Base regel = *FRegel;
        // FRegelID is empty for a new rule and the stored id for an edit.
        regel.Id = FRegelID;
        // The rows are rebuilt from the grid alone, so deleted, added and edited rows all count.
        regel.DetailsLoeschen();
        for (int i = 0; i < vtDetails->Rows().Count(); ++i) {
            const TVRRow& r = vtDetails->Rows().Row(i);
            const QVariant kz = r.Cells.value(CSpAbwKz);
            bool ok = false;
            const int code = kz.toInt(&ok);
            // A code that is not an integer, or a row AddDetail refuses, stops the posting. The
            // message names the row 1-based, so the third row gives "3".
            if (!ok || !regel.AddDetail(r.Text(CSpSchluessel), code)) {
                TQLNInfo::ShowMeldung(0, {QString::number(i + 1)}, QStringLiteral("INVARTAB"), 1004);
                return false;
            }
        }
        if (regel.Details().isEmpty()) {
            TQLNInfo::ShowMeldung(0, {}, QStringLiteral("INVARTAB"), 1003);
            return false;
        }
        // no client checked would read as "all clients": refused instead
        if (FMehrereMandanten && mandAuswahl->SelMandIds_Get().isEmpty()) {
            pcSeiten->setCurrentIndex(CSeiteMand);
            TQLNInfo::QLNFehlerBox(QStringLiteral("Bitte wählen Sie mindestens einen Mandanten aus."));
            return false;
        }
        // Clients are stored only when there are several and not all are checked; otherwise the
        // empty list stands for all clients.
        regel.Zuordnung.FillByLists(wgAuswahl->SelWG_Get(),
                                    FMehrereMandanten && !mandAuswahl->AlleGewaehlt() ? mandAuswahl->SelMandIds_Get()
                                                                                      : QList<TIntPair>{});
        // Pruefen is optional; a non-empty answer refuses the rule.
        if (const QString nein = Pruefen ? Pruefen(regel) : QString(); !nein.isEmpty()) {
            TQLNInfo::QLNFehlerBox(nein);
            return false;
        }
        // FRegel is replaced only once every check has passed.
        FRegel = regel;
        accept();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_InvArtAbwert_RegelEditFrm.btnBuchenClick"), e, true);
        return false;
    }
}
