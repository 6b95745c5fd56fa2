/*
 * Builds the printer configuration window: a frame shows, for one computer or one named template,
 * a grid with one printer choice per printer type, and posts, saves, applies or copies that
 * assignment through TZEV_DruckerZuordnung. The frame keeps the last loaded or posted assignment
 * in FGespeichert and compares it with the grid's current choices to decide whether anything is
 * unposted, which drives the buttons and the discard question. Programmatic changes to the target
 * combo box are fenced by FFuellen so they do not act as user choices. Button actions run inside
 * Schritt, which hands exceptions to the host window or registers them; the outer form hosts the
 * frame and routes Esc to its leave check.
 */
#include "TZEV_DruckerCfgFrm.h"

#include "host/TRVRTab.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TZEV_RechnerAuswahlView.h"
#include "registry/Triveltaclass.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Its item data is an empty string, so Eingabe leaves a type set to this entry out of the
// assignment.
const QString CKeinDrucker = QStringLiteral("<kein Drucker>");
// ZeigeVorlage and cbxZielChanged find a template entry by this prefix plus its name, so the text
// must match what FuelleZiele adds.
const QString CVorlagePraefix = QStringLiteral("Vorlage: ");

}  // namespace

// Only an ohne above 0 is handed to IgnoreRnr_Set, which copying uses to leave out the source
// computer; applying a template passes 0 and so hides no computer. RechnerWaehlen reads the chosen
// numbers after Weiter.
TfrmDruckerRechnerWahl::TfrmDruckerRechnerWahl(const QString& titel, int ohne, QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(titel));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Wählen Sie die Rechner:"), this));
    Auswahl = new TZEV_RechnerAuswahlView(this);
    Auswahl->Laden();
    if (ohne > 0) Auswahl->IgnoreRnr_Set(ohne);
    l->addWidget(Auswahl, 1);
    auto* k = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    k->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Weiter"));
    k->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(k, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(k, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(k);
    resize(360, 420);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmDruckerRechnerWahl"));
}

// In standard mode only the label is created, and cbxZiel and the template buttons stay nullptr,
// so each later use of them is guarded by the mode or a null check.
TZEV_DruckerdefinitionFrame::TZEV_DruckerdefinitionFrame(QWidget* owner, TZEV_DDFrame_Modus modus)
    : QWidget(owner), FModus(modus) {
    setObjectName(QStringLiteral("TZEV_DruckerdefinitionFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Rechner:"), this));
    if (FModus == ddmErweitert) {
        cbxZiel = new QComboBox(this);
        cbxZiel->setObjectName(QStringLiteral("cbxZiel"));
        kopf->addWidget(cbxZiel, 1);
    } else {
        lblRechner = new QLabel(this);
        lblRechner->setObjectName(QStringLiteral("lblRechner"));
        kopf->addWidget(lblRechner, 1);
    }
    layout->addLayout(kopf);
    tblZuordnung = new QTableWidget(0, 2, this);
    tblZuordnung->setObjectName(QStringLiteral("tblZuordnung"));
    tblZuordnung->setHorizontalHeaderLabels({QStringLiteral("Druckertyp"), QStringLiteral("Drucker")});
    tblZuordnung->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tblZuordnung->horizontalHeader()->setStretchLastSection(true);
    tblZuordnung->verticalHeader()->hide();
    tblZuordnung->setSelectionMode(QAbstractItemView::NoSelection);
    tblZuordnung->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(tblZuordnung, 1);
    auto* reihe = new QHBoxLayout;
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Buchen - F5"), "btnBuchen");
    if (FModus == ddmErweitert) {
        btnVorlageSpeichern = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Als Vorlage speichern"), "btnVorlageSpeichern");
        btnVorlageAnwenden = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Vorlage zuweisen"), "btnVorlageAnwenden");
        btnVorlageLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Vorlage löschen"), "btnVorlageLoeschen");
        btnKopieren = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Auf Rechner kopieren"), "btnKopieren");
        connect(btnVorlageSpeichern, &QPushButton::clicked, this, [this] { btnVorlageSpeichernClick({}); });
        connect(btnVorlageAnwenden, &QPushButton::clicked, this, [this] { btnVorlageAnwendenClick({}); });
        connect(btnVorlageLoeschen, &QPushButton::clicked, this, [this] { btnVorlageLoeschenClick(); });
        connect(btnKopieren, &QPushButton::clicked, this, [this] { btnKopierenClick({}); });
    }
    reihe->addStretch(1);
    layout->addLayout(reihe);
    connect(btnBuchen, &QPushButton::clicked, this, [this] { btnBuchenClick(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] { btnBuchenClick(); });

    // The types must be loaded before ZeigeRechner, as Zeige builds one grid row per type from
    // FTypen.
    FTypen = TZEV_DruckerZuordnung::DruckerTypen();
    if (FModus == ddmErweitert) {
        // The list is filled before the signal is connected, so filling it does not reach
        // cbxZielChanged.
        FuelleZiele();
        connect(cbxZiel, &QComboBox::currentIndexChanged, this, &TZEV_DruckerdefinitionFrame::cbxZielChanged);
    }
    ZeigeRechner(TQLNProgramm::GetRId());
}

// Computers carry their number as int item data and templates their name as a string;
// cbxZielChanged tells them apart by that type. FFuellen keeps the signals from clear and addItem
// from being taken as a user choice.
void TZEV_DruckerdefinitionFrame::FuelleZiele() {
    FFuellen = true;
    cbxZiel->clear();
    const TRVRTab tab;
    for (int i = 0; i < tab.GetUmfangCount(); ++i) {
        const TRVRInfoUmfang& r = tab.GetUmfang(i);
        cbxZiel->addItem(TRVRTab::RechnerText(r.RNr, r.Name, r.RTyp), r.RNr);
    }
    for (const QString& v : TZEV_DruckerZuordnung::Vorlagen()) cbxZiel->addItem(CVorlagePraefix + v, v);
    FFuellen = false;
}

// Returns what f returned; with a TQLNForm as window the form's Aktion runs it under the context,
// otherwise a std::exception is registered under the context and the result stays false.
template <class F>
bool TZEV_DruckerdefinitionFrame::Schritt(const QString& kontext, F&& f) {
    bool ok = false;
    auto* form = qobject_cast<TQLNForm*>(window());
    auto lauf = [&] { ok = f(); };
    if (form) {
        form->Aktion(kontext, lauf);
    } else {
        try {
            lauf();
        } catch (const std::exception& e) {
            TQLNInfo::RegisterException(kontext, e, true);
        }
    }
    return ok;
}

// Rebuilds every row and makes z the saved state that Geaendert compares against.
void TZEV_DruckerdefinitionFrame::Zeige(const TZEV_DruckerZuordnung::Zuordnung& z) {
    FGespeichert = z;
    const QStringList geraete = TZEV_DruckerZuordnung::Geraete();
    tblZuordnung->setRowCount(int(FTypen.size()));
    for (int i = 0; i < FTypen.size(); ++i) {
        auto* typ = new QTableWidgetItem(FTypen[i].Bezeichnung);
        tblZuordnung->setItem(i, 0, typ);
        auto* cbx = new QComboBox(tblZuordnung);
        cbx->setObjectName(QStringLiteral("cbxDrucker%1").arg(i));
        cbx->addItem(CKeinDrucker, QString());
        for (const QString& g : geraete) cbx->addItem(g, g);
        // A type without an entry in z gives an empty string, which matches the no-printer item at
        // index 0.
        const QString d = z.value(FTypen[i].Id);
        // a printer this computer does not know stays assigned as it is
        if (!d.isEmpty() && cbx->findData(d) < 0) cbx->addItem(d + QStringLiteral(" (nicht vorhanden)"), d);
        // std::max falls back to index 0 when no item carries d.
        cbx->setCurrentIndex(std::max(0, cbx->findData(d)));
        // Every change re-evaluates the buttons, as Geaendert compares the whole grid with
        // FGespeichert.
        connect(cbx, &QComboBox::currentIndexChanged, this, &TZEV_DruckerdefinitionFrame::KnoepfeSetzen);
        tblZuordnung->setCellWidget(i, 1, cbx);
    }
    KnoepfeSetzen();
}

// Maps each listed type id to the chosen printer's item data; rows left at no printer are omitted,
// so an all-empty grid gives an empty assignment.
TZEV_DruckerZuordnung::Zuordnung TZEV_DruckerdefinitionFrame::Eingabe() const {
    TZEV_DruckerZuordnung::Zuordnung z;
    for (int i = 0; i < FTypen.size(); ++i) {
        const auto* cbx = qobject_cast<QComboBox*>(tblZuordnung->cellWidget(i, 1));
        const QString d = cbx ? cbx->currentData().toString() : QString();
        if (!d.isEmpty()) z.insert(FTypen[i].Id, d);
    }
    return z;
}

// Matches the type by its shown name rather than its id, and only selects a printer already in
// that row's list; an unknown type or printer gives false and changes nothing.
bool TZEV_DruckerdefinitionFrame::SetzeDrucker(const QString& druckerTyp, const QString& drucker) {
    for (int i = 0; i < FTypen.size(); ++i) {
        if (FTypen[i].Bezeichnung != druckerTyp) continue;
        auto* cbx = qobject_cast<QComboBox*>(tblZuordnung->cellWidget(i, 1));
        const int idx = cbx->findData(drucker);
        if (idx < 0) return false;
        cbx->setCurrentIndex(idx);
        return true;
    }
    return false;
}

// Posting needs unposted changes and deleting a shown template. Applying a template and copying a
// computer need the saved state unchanged, since WendeVorlageAn and Kopiere are given only the
// template name or the computer number and none of the grid's data.
void TZEV_DruckerdefinitionFrame::KnoepfeSetzen() {
    const bool vorlage = !FVorlage.isEmpty();
    btnBuchen->setEnabled(Geaendert());
    if (FModus != ddmErweitert) return;
    btnVorlageLoeschen->setEnabled(vorlage);
    btnVorlageAnwenden->setEnabled(vorlage && !Geaendert());
    btnKopieren->setEnabled(!vorlage && !Geaendert());
}

// Clearing FVorlage makes posting write to FRnr; a computer missing from TRVRTab is labelled by
// its number alone.
void TZEV_DruckerdefinitionFrame::ZeigeRechner(int rnr) {
    FRnr = rnr;
    FVorlage.clear();
    if (lblRechner) {
        const TRVRTab tab;
        const TRVRInfoUmfang* r = tab.GetRNrUmfang(rnr);
        lblRechner->setText(r ? TRVRTab::RechnerText(r->RNr, r->Name, r->RTyp) : QString::number(rnr));
    }
    if (cbxZiel) {
        FFuellen = true;
        // findData gives -1 when rnr is not listed, which leaves the combo box without a
        // selection.
        cbxZiel->setCurrentIndex(cbxZiel->findData(rnr));
        FFuellen = false;
    }
    Zeige(TZEV_DruckerZuordnung::Lese(rnr));
}

// FRnr is set to 0 and FVorlage to the name, which makes posting write to the template.
void TZEV_DruckerdefinitionFrame::ZeigeVorlage(const QString& name) {
    FVorlage = name;
    FRnr = 0;
    if (cbxZiel) {
        FFuellen = true;
        cbxZiel->setCurrentIndex(cbxZiel->findText(CVorlagePraefix + name));
        FFuellen = false;
    }
    Zeige(TZEV_DruckerZuordnung::LeseVorlage(name));
}

// Asks only when there are unposted changes; Yes drops them.
bool TZEV_DruckerdefinitionFrame::VerlassenErlaubt() {
    return !Geaendert() ||
           TQLNInfo::QLNJaNeinBox(QStringLiteral("Die Druckerzuordnung ist geändert und nicht gebucht. Änderungen verwerfen?"));
}

void TZEV_DruckerdefinitionFrame::cbxZielChanged(int index) {
    // An index below 0 comes from clearing the combo box.
    if (FFuellen || index < 0) return;
    Schritt(QStringLiteral("TZEV_DruckerdefinitionFrame.cbxZielChanged"), [&] {
        if (!VerlassenErlaubt()) {
            // the selection goes back to what is shown, the input stays
            FFuellen = true;
            cbxZiel->setCurrentIndex(FVorlage.isEmpty() ? cbxZiel->findData(FRnr) : cbxZiel->findText(CVorlagePraefix + FVorlage));
            FFuellen = false;
            return false;
        }
        // Int data marks a computer, as FuelleZiele stores it; any other type is a template name.
        const QVariant d = cbxZiel->itemData(index);
        if (d.typeId() == QMetaType::Int)
            ZeigeRechner(d.toInt());
        else
            ZeigeVorlage(d.toString());
        return true;
    });
}

// Returns false when nothing changed. Writes to the shown template if there is one, otherwise to
// the computer, then takes the written assignment as saved so Geaendert turns false.
bool TZEV_DruckerdefinitionFrame::btnBuchenClick() {
    return Schritt(QStringLiteral("TZEV_DruckerdefinitionFrame.btnBuchenClick"), [&] {
        if (!Geaendert()) return false;
        const auto z = Eingabe();
        if (FVorlage.isEmpty())
            TZEV_DruckerZuordnung::Schreibe(FRnr, z);
        else
            TZEV_DruckerZuordnung::SchreibeVorlage(FVorlage, z);
        FGespeichert = z;
        KnoepfeSetzen();
        return true;
    });
}

// The name is trimmed, so " Kasse " is saved as "Kasse". Overwriting another existing template
// needs a Yes, re-saving the shown one does not; the list is refilled so a new name appears, and
// showing the template makes the grid its saved state.
bool TZEV_DruckerdefinitionFrame::btnVorlageSpeichernClick(const QString& vorgabe) {
    return Schritt(QStringLiteral("TZEV_DruckerdefinitionFrame.btnVorlageSpeichernClick"), [&] {
        QString name = vorgabe;
        if (name.isEmpty()) {
            bool ok = false;
            name = QInputDialog::getText(this, QStringLiteral("Vorlage speichern"), QStringLiteral("Name der Vorlage:"),
                                         QLineEdit::Normal, FVorlage, &ok);
            if (!ok) return false;
        }
        const QString n = name.trimmed();
        if (TZEV_DruckerZuordnung::Vorlagen().contains(n) && n != FVorlage &&
            !TQLNInfo::QLNJaNeinBox(QStringLiteral("Die Vorlage „%1“ gibt es schon. Überschreiben?").arg(n)))
            return false;
        TZEV_DruckerZuordnung::SchreibeVorlage(n, Eingabe());
        FuelleZiele();
        ZeigeVorlage(n);
        return true;
    });
}

// Afterwards the view returns to the own computer, since the shown template no longer exists.
bool TZEV_DruckerdefinitionFrame::btnVorlageLoeschenClick() {
    return Schritt(QStringLiteral("TZEV_DruckerdefinitionFrame.btnVorlageLoeschenClick"), [&] {
        if (FVorlage.isEmpty() ||
            !TQLNInfo::QLNJaNeinBox(QStringLiteral("Soll die Vorlage „%1“ gelöscht werden?").arg(FVorlage)))
            return false;
        TZEV_DruckerZuordnung::LoescheVorlage(FVorlage);
        FuelleZiele();
        ZeigeRechner(TQLNProgramm::GetRId());
        return true;
    });
}

// Returns an empty list when the dialog is cancelled, which each caller treats as nothing to do.
QList<int> TZEV_DruckerdefinitionFrame::RechnerWaehlen(const QString& titel, int ohne) {
    TfrmDruckerRechnerWahl frm(titel, ohne, this);
    if (frm.ShowModal() != QDialog::Accepted) return {};
    return frm.Auswahl->SelRNr_Get();
}

// The stored template is applied, not the grid; with three computers chosen the message reads
// "wurde 3 Rechnern zugewiesen".
bool TZEV_DruckerdefinitionFrame::btnVorlageAnwendenClick(const QList<int>& vorgabe) {
    return Schritt(QStringLiteral("TZEV_DruckerdefinitionFrame.btnVorlageAnwendenClick"), [&] {
        if (FVorlage.isEmpty()) return false;
        const QList<int> rnr = vorgabe.isEmpty() ? RechnerWaehlen(QStringLiteral("Vorlage zuweisen"), 0) : vorgabe;
        if (rnr.isEmpty()) return false;
        TZEV_DruckerZuordnung::WendeVorlageAn(FVorlage, rnr);
        TQLNInfo::QLNHinweisBox(QStringLiteral("Die Vorlage „%1“ wurde %2 Rechnern zugewiesen.").arg(FVorlage).arg(rnr.size()));
        return true;
    });
}

// Only for a shown computer with nothing unposted; when asking, the chooser leaves out FRnr
// itself, while a given list is used as passed.
bool TZEV_DruckerdefinitionFrame::btnKopierenClick(const QList<int>& vorgabe) {
    return Schritt(QStringLiteral("TZEV_DruckerdefinitionFrame.btnKopierenClick"), [&] {
        if (!FVorlage.isEmpty() || Geaendert()) return false;
        const QList<int> rnr = vorgabe.isEmpty() ? RechnerWaehlen(QStringLiteral("Auf Rechner kopieren"), FRnr) : vorgabe;
        if (rnr.isEmpty()) return false;
        TZEV_DruckerZuordnung::Kopiere(FRnr, rnr);
        TQLNInfo::QLNHinweisBox(QStringLiteral("Die Druckerzuordnung wurde auf %1 Rechner kopiert.").arg(rnr.size()));
        return true;
    });
}

bool TZEV_DruckerdefinitionFrame::ESCSteuerung() { return VerlassenErlaubt(); }

// The frame is created inside the try, so on failure the window still opens and FFrame stays
// nullptr, which btnAbbrechenClick allows.
TZEV_DruckerCfgFrm::TZEV_DruckerCfgFrm(TZEV_DDFrame_Modus modus, QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TZEV_DruckerCfgFrm"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Druckerkonfiguration")));
    setMinimumSize(630, 440);
    resize(630, 440);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // the tiny cancel button carries Esc, as the window has no post button of its own
    btnAbbrechen = new QPushButton(this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setGeometry(0, 0, 1, 1);
    btnAbbrechen->setFocusPolicy(Qt::NoFocus);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TZEV_DruckerCfgFrm::btnAbbrechenClick);
    try {
        SetQLNFormPosStoreMode(2);
        QLNFormInit(QStringLiteral("TZEV_DruckerCfgFrm"));
        FFrame = new TZEV_DruckerdefinitionFrame(this, modus);
        layout->addWidget(FFrame);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_DruckerCfgFrm.FormCreate"), e, true);
    }
    // Keeps the 1×1 button above the frame added after it.
    btnAbbrechen->raise();
}

// Exceptions from deleting the frame are registered here and kept from leaving the destructor.
TZEV_DruckerCfgFrm::~TZEV_DruckerCfgFrm() {
    try {
        delete FFrame;
        FFrame = nullptr;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_DruckerCfgFrm.FormDestroy"), e, false);
    }
}

// reject() also comes here, so Esc closes the window only when there is no frame or the frame's
// leave check allows it.
void TZEV_DruckerCfgFrm::btnAbbrechenClick() {
    try {
        if (!FFrame || FFrame->ESCSteuerung()) done(QDialog::Rejected);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_DruckerCfgFrm.btnAbbrechenClick"), e, true);
    }
}

// The id is not used; the mode comes from the virtual Modus, so the extended subclass opens the
// same window in extended mode. False only when an exception reaches here.
bool TXKKDDruckConfigurator::Execute(const QString&) {
    try {
        TZEV_DruckerCfgFrm frm(Modus());
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("%1.Execute").arg(QString::fromLatin1(KlassenName)), e, true);
        return false;
    }
}

// The static counter lets only the first call register. Both entries share description and
// keywords, the extended one appending text to each.
void InitUnit_XKDruckerKonfiguration() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    const QString stichworte =
        QStringLiteral("Drucker, Etiketten, Etikettendrucker, Listen, Listendrucker, Bon, Bondrucker, Druck, Printer");
    const QString beschreibung = QStringLiteral("Weisen Sie hier den von Ihnen gesetzten Druckertypen Windows Geräte zu.");
    RegisterXKConfigurator(XKClass<TXKKDDruckConfigurator>(), QStringLiteral("DRUCKCFG"),
                           QStringLiteral("Druckerkonfiguration"), beschreibung, stichworte);
    RegisterXKConfigurator(XKClass<TXKKDVErwConfigurator>(), QStringLiteral("DRUCKERW"),
                           QStringLiteral("Druckerkonfiguration (erweitert)"),
                           beschreibung + QStringLiteral(" Sie können Vorlagen für Rechner anlegen oder Einstellungen auf "
                                                         "andere Arbeitsplätze kopieren"),
                           stichworte + QStringLiteral(", Vorlagen"));
}
