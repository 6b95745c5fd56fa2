/*
 * Edits a list of evaluations, each a TZEV_VStat_MarbKZ_SglCfg copy owned by FAuswertungen, whose
 * address the row Tag of vtAuswertungen holds. Selecting a row makes it FAktuell, and the other
 * pages open only when there is one. The breakdown and formula pages write their edits straight
 * into FAktuell, with each row tagged by its entry number. The column and grouping pages are
 * written back only by Zurueckschreiben, through FTabeconfVon and FGruppierungVon, which are set
 * on entering those pages. Loading and saving copy with AssignFrom, so edits reach konfig only on
 * Frame_2_Konfig.
 */
#include "TZEV_ACfg_Vstat_EditFrame_MarbKZ.h"

#include "TZEV_ACfg_Verk_TabeConf_EditFrame.h"
#include "host/managers/TWGNMani.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_EmptyFrm_BuchenAbbrechen.h"
#include "host/ui/TZEV_TabeConf_EditView.h"
#include "host/ui/TZEV_TabeConf_FormelEditFrm.h"
#include "host/ui/TZEV_WGAuswahlView.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString CStandard = QStringLiteral("STANDARD");

// Every column is 240 wide, with a blank trailing row and deletable rows. The cell hint is picked
// by column index, and hints.value gives an empty string for any column without one.
TVTQLNVRList* Tabelle(QWidget* parent, const QString& name, const QList<std::pair<QString, QString>>& spalten) {
    auto* t = new TVTQLNVRList(parent);
    t->setObjectName(name);
    QStringList hints;
    for (const auto& [titel, hint] : spalten) {
        t->AddColumn(titel, 240);
        hints << hint;
    }
    t->SetLeerzeile(true);
    t->SetZeilenLoeschbar(true);
    t->ZellHinweis = [hints](const TVRRow&, int column) { return hints.value(column); };
    return t;
}

// Name cells of evaluations, breakdowns and formulas are limited to CZEV_VStat_NamenLaenge
// characters.
TVRSpaltenEditor NamenEditor() {
    TVRSpaltenEditor e{TVRZellArt::Text};
    e.MaxLaenge = CZEV_VStat_NamenLaenge;
    return e;
}
}  // namespace

// The combo index maps to FGruppierungen by position in both directions.
TZEV_ACfg_Vstat_EditFrame_MarbKZ::TZEV_ACfg_Vstat_EditFrame_MarbKZ(QWidget* owner)
    : QWidget(owner), FGruppierungen(CZEV_Marbkz_Gruppierungen()) {
    auto* lay = new QVBoxLayout(this);
    lblUeberschrift = new QLabel(this);
    lblUeberschrift->setObjectName(QStringLiteral("lblUeberschrift"));
    TQLNFensterTeile::Ueberschrift(*lblUeberschrift, 1.2);
    lay->addWidget(lblUeberschrift);
    pgcSeiten = new QTabWidget(this);
    pgcSeiten->setObjectName(QStringLiteral("pgcSeiten"));
    lay->addWidget(pgcSeiten, 1);

    vtAuswertungen = Tabelle(pgcSeiten, QStringLiteral("vtAuswertungen"),
                             {{QStringLiteral("Bezeichnung der Auswertung"), QStringLiteral("Die Bezeichnung der Auswertung")}});
    vtAuswertungen->SetSpaltenEditor(CAuswName, NamenEditor());
    Seite(QStringLiteral("Auswertungen"),
          QStringLiteral("Wählen sie die Auswertung aus, die Sie berarbeiten wollen. Mit einem Klick auf Plus können Sie "
                         "eine neue Auswertung anlegen. Mit einem Klick auf den Papierkorb eine existierende Auswertung "
                         "löschen."),
          vtAuswertungen);
    connect(vtAuswertungen, &TVTQLNVRList::RowSelected, this, [this](TVRRow* r) { AuswertungWaehlen(r); });
    // A row typed into the blank line creates a new evaluation with one empty breakdown numbered
    // 1. Tag holds its address, and the unique_ptr in FAuswertungen keeps it alive while the entry
    // stays in the list. The new evaluation is selected at once.
    connect(vtAuswertungen, &TVTQLNVRList::RowAdded, this, [this](TVRRow* r) {
        auto neu = std::make_unique<TZEV_VStat_MarbKZ_SglCfg>();
        neu->HGWGs << TZEV_HGWG::Leer(1);  // one empty breakdown to start with
        r->Tag = reinterpret_cast<qint64>(neu.get());
        FAuswertungen.push_back(std::move(neu));
        AuswertungWaehlen(r);
    });
    // Only the name column is copied. A row whose Tag is 0 has no evaluation and is ignored.
    connect(vtAuswertungen, &TVTQLNVRList::CellEdited, this, [this](TVRRow* r, int column) {
        auto* a = reinterpret_cast<TZEV_VStat_MarbKZ_SglCfg*>(r->Tag);
        if (column != CAuswName || !a) return;
        a->Name = r->Text(CAuswName).trimmed();
        UeberschriftAktualisieren();
    });
    // Deleting needs confirmation, and returning false keeps the row. FAktuell and the page
    // bindings are cleared before erase_if frees the object, so Zurueckschreiben never writes into
    // a freed evaluation.
    vtAuswertungen->LoeschenErlaubt = [this](const TVRRow& r) {
        if (!Loeschen()) return false;
        auto* a = reinterpret_cast<TZEV_VStat_MarbKZ_SglCfg*>(r.Tag);
        if (a == FAktuell) {
            // The pages showing it forget it; nothing is written into it any more.
            FAktuell = FTabeconfVon = FGruppierungVon = nullptr;
            UeberschriftAktualisieren();
        }
        std::erase_if(FAuswertungen, [a](const auto& p) { return p.get() == a; });
        return true;
    };

    vtHGWG = Tabelle(
        pgcSeiten, QStringLiteral("vtHGWG"),
        {{QStringLiteral("Bezeichnung"),
          QStringLiteral("Bezeichnung dieser Hauptgruppe bzw. Warengruppen(-menge) in der Auswertung")},
         {QStringLiteral("HG oder WG"),
          QStringLiteral("Soll für eine Hauptgruppe oder eine( Menge von) Warengruppen ausgewertet werden")},
         {QStringLiteral("HG/WG"), QStringLiteral("Die ausgewählte Hauptgruppe bzw. die ausgewählten Warengruppen")}});
    vtHGWG->SetSpaltenEditor(CHGWGName, NamenEditor());
    // Only the two labels are offered; HGWGGeaendert treats any text other than the main-group
    // label as Warengruppen.
    TVRSpaltenEditor typ{TVRZellArt::Auswahl};
    typ.Werte = {CZEV_HGWG_Typ_2_Bezeichnung(hgwgHauptgruppe), CZEV_HGWG_Typ_2_Bezeichnung(hgwgWarengruppen)};
    vtHGWG->SetSpaltenEditor(CHGWGTyp, typ);
    vtHGWG->SetSpaltenEditor(CHGWGWert, TVRSpaltenEditor{TVRZellArt::Auswahl});
    FHGEditor.Art = TVRZellArt::Auswahl;
    // For the value column, a main-group breakdown gets the FHGEditor dropdown, filled on entering
    // the page. Any other row, including the blank one, gets the default-constructed editor
    // keiner, and its group sets are chosen by clicking.
    vtHGWG->ZellEditor = [this](const TVRRow& r, int column) -> const TVRSpaltenEditor* {
        static const TVRSpaltenEditor keiner;
        if (column != CHGWGWert) return nullptr;
        const TZEV_HGWG* h = HGWGVon(r);
        return h && h->Typ == hgwgHauptgruppe ? &FHGEditor : &keiner;
    };
    btnWarengruppen = new QPushButton(QStringLiteral("&Warengruppen wählen…"), this);
    btnWarengruppen->setObjectName(QStringLiteral("btnWarengruppen"));
    btnWarengruppen->setAutoDefault(false);
    Seite(QStringLiteral("Haupt- und Warengruppen"),
          QStringLiteral("Legen Sie fest, nach welchen Hauptgruppen oder Mengen von Warengruppen die Zahlen der "
                         "Auswertung aufgegliedert werden. Warengruppen wählen Sie mit einem Klick in die Spalte "
                         "„HG/WG“."),
          vtHGWG, btnWarengruppen);
    // The new breakdown takes FAktuell's next number, and Tag holds that number rather than an
    // address so that HGWGVon can find the entry. Without a current evaluation no entry is
    // created.
    connect(vtHGWG, &TVTQLNVRList::RowAdded, this, [this](TVRRow* r) {
        if (!FAktuell) return;
        const int nr = FAktuell->NaechsteHGWGNr();
        FAktuell->HGWGs << TZEV_HGWG::Leer(nr);
        r->Tag = nr;
    });
    connect(vtHGWG, &TVTQLNVRList::CellEdited, this, [this](TVRRow* r, int column) { HGWGGeaendert(r, column); });
    // Removes every breakdown with the row's number; it is refused without a current evaluation or
    // without confirmation.
    vtHGWG->LoeschenErlaubt = [this](const TVRRow& r) {
        if (!FAktuell || !Loeschen()) return false;
        FAktuell->HGWGs.removeIf([nr = int(r.Tag)](const TZEV_HGWG& h) { return h.Nr == nr; });
        return true;
    };
    // A click into the value column of a real row opens the group choice; WarengruppenWaehlen
    // ignores rows that are not of type Warengruppen.
    const auto warengruppen = [this](const QModelIndex& index) {
        const TVRRow* r = vtHGWG->Model().RowOf(index);
        if (index.column() == CHGWGWert && r && !vtHGWG->IstLeerzeile(r)) WarengruppenWaehlen(r->Index());
    };
    connect(vtHGWG, &QAbstractItemView::clicked, this, warengruppen);
    connect(btnWarengruppen, &QPushButton::clicked, this, [this] {
        if (const TVRRow* r = vtHGWG->FocusedRow(); r && !vtHGWG->IstLeerzeile(r)) WarengruppenWaehlen(r->Index());
    });

    vtFormeln = Tabelle(pgcSeiten, QStringLiteral("vtFormeln"),
                        {{QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung dieser selbstdefinierten Formel")},
                         {QStringLiteral("Formel"), QStringLiteral("Geben Sie eine Formel an")}});
    vtFormeln->SetSpaltenEditor(CFormelName, NamenEditor());
    btnFormel = new QPushButton(QStringLiteral("&Formel bearbeiten…"), this);
    btnFormel->setObjectName(QStringLiteral("btnFormel"));
    btnFormel->setAutoDefault(false);
    Seite(QStringLiteral("Selbstdefinierte Formeln"),
          QStringLiteral("Eigene Spalten rechnen mit den Zahlen der Auswertung. Geben Sie in der letzten Zeile eine "
                         "Bezeichnung ein, um eine neue Formel anzulegen; ein Klick in die Spalte „Formel“ bearbeitet "
                         "die Formel."),
          vtFormeln, btnFormel);
    // Same numbering scheme as the breakdowns: Tag holds the formula number from NaechsteFormelNr.
    connect(vtFormeln, &TVTQLNVRList::RowAdded, this, [this](TVRRow* r) {
        if (!FAktuell) return;
        const int nr = FAktuell->NaechsteFormelNr();
        FAktuell->Formelfelder << TZEV_MarbKz_Formelfeld_Data{nr, QString(), QString()};
        r->Tag = nr;
    });
    connect(vtFormeln, &TVTQLNVRList::CellEdited, this, [this](TVRRow* r, int column) {
        if (auto* fe = FormelVon(*r); fe && column == CFormelName) fe->Name = r->Text(CFormelName).trimmed();
    });
    vtFormeln->LoeschenErlaubt = [this](const TVRRow& r) {
        if (!FAktuell || !Loeschen()) return false;
        FAktuell->Formelfelder.removeIf([nr = int(r.Tag)](const auto& fe) { return fe.Nr == nr; });
        return true;
    };
    // Clicking the formula column of a real row opens the formula window.
    connect(vtFormeln, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        const TVRRow* r = vtFormeln->Model().RowOf(index);
        if (index.column() == CFormelText && r && !vtFormeln->IstLeerzeile(r)) FormelBearbeiten(r->Index());
    });
    connect(btnFormel, &QPushButton::clicked, this, [this] {
        if (const TVRRow* r = vtFormeln->FocusedRow(); r && !vtFormeln->IstLeerzeile(r)) FormelBearbeiten(r->Index());
    });

    tabeconfMarbKz = new TZEV_TabeConf_EditView(pgcSeiten);
    tabeconfMarbKz->setObjectName(QStringLiteral("tabeconfMarbKz"));
    Seite(QStringLiteral("Tabellenkonfiguration"),
          QStringLiteral("Bitte geben Sie an welche der Spalten eingeblendet werden sollen. Zudem können Sie auch: \n"
                         "• die Reihenfolge der Spalten festlegen\n"
                         "• die Hintergrundfarbe einer Spalte festlegen\n"
                         "• eine eigene Spaltenbezeichnung vergeben\n"
                         "• die Anzahl der Nachkommastellen von Gleitkommawerten festlegen"),
          tabeconfMarbKz);

    auto* gruppierung = new QWidget(pgcSeiten);
    auto* glay = new QFormLayout(gruppierung);
    cmbGruppierung = new QComboBox(gruppierung);
    cmbGruppierung->setObjectName(QStringLiteral("cmbGruppierung"));
    for (const auto& g : FGruppierungen) cmbGruppierung->addItem(CZEV_Marbkz_Gruppierung_2_Text(g));
    glay->addRow(QStringLiteral("Gruppierung:"), cmbGruppierung);
    Seite(QStringLiteral("Gruppierung"), QStringLiteral("Wie die Zeilen der Auswertung gruppiert werden."), gruppierung);

    connect(pgcSeiten, &QTabWidget::currentChanged, this, [this](int seite) { SeiteGewechselt(seite); });
    UeberschriftAktualisieren();
}

// Puts a text label above the content and a bottom row holding the optional button. Every page
// whose index is below sGruppierung also gets a Weiter button to the next tab. The index is read
// before addTab, so it is the new page's index: the first page gets index 0 and btnWeiter0. The s
// constants therefore have to follow the order in which the constructor adds the pages.
QWidget* TZEV_ACfg_Vstat_EditFrame_MarbKZ::Seite(const QString& titel, const QString& text, QWidget* inhalt,
                                                 QWidget* knopf) {
    auto* seite = new QWidget(pgcSeiten);
    auto* lay = new QVBoxLayout(seite);
    auto* label = new QLabel(text, seite);
    label->setWordWrap(true);
    lay->addWidget(label);
    inhalt->setParent(seite);
    lay->addWidget(inhalt, 1);
    auto* unten = new QHBoxLayout;
    if (knopf) {
        knopf->setParent(seite);
        unten->addWidget(knopf);
    }
    unten->addStretch();
    const int index = pgcSeiten->count();
    if (index < sGruppierung) {
        auto* weiter = new QPushButton(QStringLiteral("Weiter"), seite);
        weiter->setObjectName(QStringLiteral("btnWeiter%1").arg(index));
        weiter->setAutoDefault(false);
        connect(weiter, &QPushButton::clicked, this, [this, index] { pgcSeiten->setCurrentIndex(index + 1); });
        btnWeiter << weiter;
        unten->addWidget(weiter);
    }
    lay->addLayout(unten);
    pgcSeiten->addTab(seite, titel);
    return seite;
}

// The own group system "EIGEN" is used when it has groups, otherwise the primary system's key.
QString TZEV_ACfg_Vstat_EditFrame_MarbKZ::WarengruppenSystem() {
    const QString eigen = QStringLiteral("EIGEN");
    return TWGNMani::Warengruppen(eigen).isEmpty() ? TWGNMani::GetPrimWGSKennung() : eigen;
}

QString TZEV_ACfg_Vstat_EditFrame_MarbKZ::Ueberschrift() const {
    return FAktuell ? QStringLiteral("Konfiguration Auswertung ") + FAktuell->Name
                    : QStringLiteral("Wahl der zu konfigurienden Auswertung");
}

void TZEV_ACfg_Vstat_EditFrame_MarbKZ::UeberschriftAktualisieren() { lblUeberschrift->setText(Ueberschrift()); }

// Confirmation counts only when ShowMeldung returns 6.
bool TZEV_ACfg_Vstat_EditFrame_MarbKZ::Loeschen() {
    return TQLNInfo::ShowMeldung(4, {QStringLiteral("Sind Sie sich sicher?")}, CStandard, 981) == 6;
}

void TZEV_ACfg_Vstat_EditFrame_MarbKZ::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    vtAuswertungen->setFocus();
}

// The blank row, an empty Tag or the evaluation already current are ignored. Otherwise pending
// column and grouping edits go to the previous evaluation before FAktuell changes.
void TZEV_ACfg_Vstat_EditFrame_MarbKZ::AuswertungWaehlen(TVRRow* row) {
    ACfgFrameSchritt("TZEV_ACfg_Vstat_EditFrame_MarbKZ.AuswertungWaehlen", [&] {
        auto* a = row && !vtAuswertungen->IstLeerzeile(row) ? reinterpret_cast<TZEV_VStat_MarbKZ_SglCfg*>(row->Tag)
                                                            : nullptr;
        if (!a || a == FAktuell) return;
        Zurueckschreiben();
        FAktuell = a;
        UeberschriftAktualisieren();
    });
}

// With behalten the bindings stay, so the page still shown keeps writing into the same evaluation.
// Without it they are cleared, so a later call cannot write one evaluation's view into another. A
// combo with no selection (-1) writes nothing.
void TZEV_ACfg_Vstat_EditFrame_MarbKZ::Zurueckschreiben(bool behalten) {
    if (FTabeconfVon) {
        TZEV_TabeConf_Konfig spalten = tabeconfMarbKz->View_2_Konfig();
        FHandler.KonsistenzDerTabellenkonfigSicherstellen(spalten);
        FTabeconfVon->Spalten = FHandler.Konfig_2_DBString(spalten);
    }
    if (FGruppierungVon && cmbGruppierung->currentIndex() >= 0)
        FGruppierungVon->Gruppierung = FGruppierungen.value(cmbGruppierung->currentIndex());
    if (!behalten) FTabeconfVon = FGruppierungVon = nullptr;
}

// FWechsel blocks the call made by the programmatic switch back. The page being left is written
// back first. Without a current evaluation only the first page may open.
void TZEV_ACfg_Vstat_EditFrame_MarbKZ::SeiteGewechselt(int seite) {
    if (FWechsel) return;
    ACfgFrameSchritt("TZEV_ACfg_Vstat_EditFrame_MarbKZ.SeiteGewechselt", [&] {
        Zurueckschreiben();
        if (seite != sAuswertungen && !FAktuell) {
            TQLNInfo::ShowMeldung(0, {QStringLiteral("Bitte selektieren SIe eine Auswertung!")}, CStandard, 997);
            FWechsel = true;
            pgcSeiten->setCurrentIndex(sAuswertungen);
            FWechsel = false;
            return;
        }
        SeiteBetreten(seite);
    });
}

// Without formulas the handler offers only the breakdown columns; the formula page and the formula
// window use that, while the column page also sees the formula columns.
void TZEV_ACfg_Vstat_EditFrame_MarbKZ::HandlerEinstellen(bool mitFormeln) {
    FHandler.Warengruppen_Set(FAktuell->HGWGs);
    FHandler.SelfDefCols_Set(mitFormeln ? FAktuell->Formelfelder : QList<TZEV_MarbKz_Formelfeld_Data>{});
}

// Linear search through the list read on entering the breakdown page.
QString TZEV_ACfg_Vstat_EditFrame_MarbKZ::HGText(const QString& hg) const {
    for (const auto& [kennung, bez] : FHauptgruppen)
        if (kennung == hg) return bez;
    return hg;  // a main group that no longer exists shows its key
}

void TZEV_ACfg_Vstat_EditFrame_MarbKZ::SeiteBetreten(int seite) {
    switch (seite) {
        case sHGWG: {
            FHauptgruppen = TWGNMani::GetHGKennungUndBezeichnung();
            FHGEditor.Werte.clear();
            for (const auto& hg : FHauptgruppen) FHGEditor.Werte << hg.second;
            vtHGWG->BeginUpdate();
            vtHGWG->Rows().Clear();
            for (const TZEV_HGWG& h : FAktuell->HGWGs) {
                // A main group shows its name, a group set its comma-joined keys, and type
                // hgwgKeine an empty type and value.
                const QString wert = h.Typ == hgwgHauptgruppe    ? HGText(h.HG)
                                     : h.Typ == hgwgWarengruppen ? h.WGs.join(u',')
                                                                 : QString();
                TVRRow& r = vtHGWG->Rows().AddRow(
                    {h.Name, h.Typ == hgwgKeine ? QString() : CZEV_HGWG_Typ_2_Bezeichnung(h.Typ), wert});
                r.Tag = h.Nr;
            }
            vtHGWG->EndUpdate();
            break;
        }
        case sFormeln: {
            // Formulas over columns that no longer exist (a breakdown deleted) cannot be evaluated.
            const QStringList weg = VStat_UngueltigeFormelnEntfernen(*FAktuell);
            // All removed formulas are named in one message.
            if (!weg.isEmpty())
                TQLNInfo::ShowMeldung(
                    0,
                    {QStringLiteral("Diese Formeln verwenden Spalten, die es nicht mehr gibt, und wurden entfernt: %1")
                         .arg(weg.join(QStringLiteral(", ")))},
                    CStandard, 994);
            HandlerEinstellen(false);
            vtFormeln->BeginUpdate();
            vtFormeln->Rows().Clear();
            for (const auto& fe : FAktuell->Formelfelder) vtFormeln->Rows().AddRow({fe.Name, fe.Formel}).Tag = fe.Nr;
            vtFormeln->EndUpdate();
            break;
        }
        case sTabeconf: {
            HandlerEinstellen(true);
            TZEV_TabeConf_Konfig spalten;
            QString fehler;
            if (!FHandler.DBString_2_Konfig(FAktuell->Spalten, spalten, &fehler)) TZEV_TabeConf_BeschaedigtMelden(fehler);
            tabeconfMarbKz->Konfig_2_View(FHandler, spalten);
            // The binding is set only after the view holds this evaluation, so Zurueckschreiben
            // cannot save a view that was never loaded.
            FTabeconfVon = FAktuell;
            break;
        }
        case sGruppierung:
            // A grouping missing from FGruppierungen gives -1 and leaves the combo unselected,
            // which Zurueckschreiben then skips.
            cmbGruppierung->setCurrentIndex(int(FGruppierungen.indexOf(FAktuell->Gruppierung)));
            FGruppierungVon = FAktuell;
            break;
        default: break;
    }
}

// Tag holds the breakdown number. The blank row, or no current evaluation, gives nullptr.
TZEV_HGWG* TZEV_ACfg_Vstat_EditFrame_MarbKZ::HGWGVon(const TVRRow& row) const {
    return FAktuell && !vtHGWG->IstLeerzeile(&row) ? FAktuell->HGWG(int(row.Tag)) : nullptr;
}

TZEV_MarbKz_Formelfeld_Data* TZEV_ACfg_Vstat_EditFrame_MarbKZ::FormelVon(const TVRRow& row) const {
    return FAktuell && !vtFormeln->IstLeerzeile(&row) ? FAktuell->Formelfeld(int(row.Tag)) : nullptr;
}

void TZEV_ACfg_Vstat_EditFrame_MarbKZ::HGWGGeaendert(TVRRow* row, int column) {
    ACfgFrameSchritt("TZEV_ACfg_Vstat_EditFrame_MarbKZ.HGWGGeaendert", [&] {
        TZEV_HGWG* h = HGWGVon(*row);
        if (!h) return;
        switch (column) {
            case CHGWGName: h->Name = row->Text(CHGWGName).trimmed(); break;
            case CHGWGTyp: {
                // Any text other than the main-group label counts as Warengruppen.
                const quint8 typ = row->Text(CHGWGTyp) == CZEV_HGWG_Typ_2_Bezeichnung(hgwgHauptgruppe) ? hgwgHauptgruppe
                                                                                                      : hgwgWarengruppen;
                if (typ == h->Typ) return;
                // A real change of type clears the entry and both its name and value cells, since
                // the old choice does not fit the new type.
                h->Clear();
                h->Typ = typ;
                row->Cells[CHGWGName] = QString();
                row->Cells[CHGWGWert] = QString();
                break;
            }
            case CHGWGWert: {
                if (h->Typ != hgwgHauptgruppe) return;
                // Werte was filled in the order of FHauptgruppen, so the index of the chosen label
                // is also the index of its key. The name becomes the shortened main-group text.
                const int i = int(FHGEditor.Werte.indexOf(row->Text(CHGWGWert)));
                if (i < 0) return;
                h->HG = FHauptgruppen[i].first;
                h->Name = VStat_Name_Kuerzen(TWGNMani::GetHG_Text(h->HG));
                row->Cells[CHGWGName] = h->Name;
                row->Cells[CHGWGWert] = FHauptgruppen[i].second;
                break;
            }
            default: return;
        }
        vtHGWG->RefreshRow(row);
    });
}

// Created once, as a child of this frame; the group system is fixed when it is first created.
TZEV_EmptyFrm_BuchenAbbrechen* TZEV_ACfg_Vstat_EditFrame_MarbKZ::WGAuswahlFenster() {
    if (!FWGAuswahl) {
        FWGAuswahl = new TZEV_EmptyFrm_BuchenAbbrechen(QStringLiteral("Auswahl der Warengruppen"),
                                                       QStringLiteral("TZEV_ACfg_Vstat_WGAuswahl"), this);
        FWGView = new TZEV_WGAuswahlView(FWGAuswahl);
        FWGS = WarengruppenSystem();
        FWGView->Laden(FWGS);
        FWGAuswahl->SetInhalt(FWGView);
    }
    return FWGAuswahl;
}

// Only group-set rows open the window, and cancelling leaves the entry as it was. A single chosen
// group takes its text as the name when there is one, otherwise the comma-joined keys are used:
// WGs {"10","20"} give "10,20", which is then shortened.
bool TZEV_ACfg_Vstat_EditFrame_MarbKZ::WarengruppenWaehlen(int zeile) {
    return ACfgFrameSchritt("TZEV_ACfg_Vstat_EditFrame_MarbKZ.WarengruppenWaehlen", [&] {
        if (zeile < 0 || zeile >= vtHGWG->Rows().Count()) return false;
        TVRRow& row = vtHGWG->Rows().Row(zeile);
        TZEV_HGWG* h = HGWGVon(row);
        if (!h || h->Typ != hgwgWarengruppen) return false;
        TZEV_EmptyFrm_BuchenAbbrechen* frm = WGAuswahlFenster();
        FWGView->SelWG_Set(h->WGs);
        if (frm->ShowModal() != QDialog::Accepted) return false;
        h->WGs = FWGView->SelWG_Get();
        QString name = h->WGs.join(u',');
        if (h->WGs.size() == 1) {
            const QString text = TWGNMani::Get_GWNText(FWGS, h->WGs.first());
            if (!text.isEmpty()) name = text;
        }
        h->Name = VStat_Name_Kuerzen(name);
        row.Cells[CHGWGName] = h->Name;
        row.Cells[CHGWGWert] = h->WGs.join(u',');
        vtHGWG->RefreshRow(&row);
        return true;
    });
}

// The handler is set without formula columns; a cancelled window leaves the formula unchanged.
bool TZEV_ACfg_Vstat_EditFrame_MarbKZ::FormelBearbeiten(int zeile) {
    return ACfgFrameSchritt("TZEV_ACfg_Vstat_EditFrame_MarbKZ.FormelBearbeiten", [&] {
        if (zeile < 0 || zeile >= vtFormeln->Rows().Count()) return false;
        TVRRow& row = vtFormeln->Rows().Row(zeile);
        TZEV_MarbKz_Formelfeld_Data* fe = FormelVon(row);
        if (!fe) return false;
        HandlerEinstellen(false);
        QString formel = fe->Formel;
        if (!TZEV_TabeConf_FormelEditFrm::FormelEditieren(FHandler, formel, this)) return false;
        fe->Formel = formel;
        row.Cells[CFormelText] = formel;
        vtFormeln->RefreshRow(&row);
        return true;
    });
}

// The pointers are cleared before FAuswertungen frees the old copies. Each stored evaluation is
// copied and its row tagged with the copy's address. FWechsel keeps the switch to the first page
// from running SeiteGewechselt. The first evaluation, if there is one, is selected.
void TZEV_ACfg_Vstat_EditFrame_MarbKZ::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_Vstat_EditFrame_MarbKZ.Konfig_2_Frame", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_VStat_MarbKZ&>(konfig);
        FAktuell = FTabeconfVon = FGruppierungVon = nullptr;
        FAuswertungen.clear();
        vtAuswertungen->BeginUpdate();
        vtAuswertungen->Rows().Clear();
        for (const auto& a : k.Auswertungen) {
            auto kopie = std::make_unique<TZEV_VStat_MarbKZ_SglCfg>();
            kopie->AssignFrom(*a);
            vtAuswertungen->Rows().AddRow({kopie->Name}).Tag = reinterpret_cast<qint64>(kopie.get());
            FAuswertungen.push_back(std::move(kopie));
        }
        vtAuswertungen->EndUpdate();
        FWechsel = true;
        pgcSeiten->setCurrentIndex(sAuswertungen);
        FWechsel = false;
        if (vtAuswertungen->Rows().Count() > 0) {
            vtAuswertungen->SelectRow(&vtAuswertungen->Rows().Row(0));
            AuswertungWaehlen(&vtAuswertungen->Rows().Row(0));
        }
        UeberschriftAktualisieren();
    });
}

// Zurueckschreiben(true) saves the page still open without unbinding it. Every evaluation is then
// copied into k in list order, and the result is always true.
bool TZEV_ACfg_Vstat_EditFrame_MarbKZ::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_Vstat_EditFrame_MarbKZ.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_VStat_MarbKZ&>(konfig);
        k.Auswertungen.clear();
        Zurueckschreiben(true);
        for (const auto& a : FAuswertungen) {
            auto kopie = std::make_unique<TZEV_VStat_MarbKZ_SglCfg>();
            kopie->AssignFrom(*a);
            k.Auswertungen.push_back(std::move(kopie));
        }
        return true;
    });
}
