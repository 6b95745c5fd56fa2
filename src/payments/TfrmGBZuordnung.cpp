/*
 * Edits the business-area assignments of one client. The main form chooses client and area, lists
 * the assignments valid on a date and deletes single ones. TfrmGBZuordnungEdit adds one assignment
 * of one of five kinds. Both forms share one edit server, which the main form obtains at
 * construction and releases in its destructor. The add dialog borrows that server by reference.
 * The main form reloads the list after each change, and two configurators open it: one for
 * business areas and one for organisation areas, without a client.
 */
#include "TfrmGBZuordnung.h"

#include "TZahlFenster.h"
#include "host/TParameter.h"
#include "host/TQLN_Parm_Katalog.h"
#include "host/TQLNServerFactory.h"
#include "host/managers/TQLN_GBZEditServer.h"
#include "host/records/Tgpfile.h"
#include "host/records/Tprodfile.h"
#include "host/ui/TFrmOrgeAuswahl.h"
#include "host/ui/TGpSuchDialog.h"
#include "host/ui/TQLNDatumEdit.h"
#include "host/ui/TQLNFensterTeile.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Shown wherever an action needs a client and none is chosen.
const QString CKeineFirma = QStringLiteral("Bitte wählen Sie zunächst eine Firma aus.");

// Indexed by kind minus one; the constructor bounds the kind so the index stays within 0 to 4.
struct TArtText {
    const char* Caption;
    const char* Label;
};
// Window caption and unit label per kind (1 to 5).
const TArtText CArten[5] = {{"Kundenzuordnung", "Kunde:"},
                            {"Mitarbeiterzuordnung", "Mitarbeiter:"},
                            {"Produktzuordnung", "Produkt:"},
                            {"Projektzuordnung", "Projekt"},
                            {"Zuordnung einer Organisationseinheit", "Org.einheit:"}};
// Toolbar texts of the five add actions in kind order; entry i opens the dialog for kind i+1.
const char* CAktionen[5] = {"Kundenzuordnung", "Mitarbeiterzuordnung", "Produktzuordnung", "Projektzuordnung",
                            "Organisationseinheit zuordnen"};
}  // namespace

// ---- overview ----------------------------------------------------------

TfrmGBZuordnung::TfrmGBZuordnung(const TIntPair& mandant, const QString& mandantName, bool organisation,
                                 QWidget* parent)
    : TQLNForm(parent), FMandant(mandant), FMandantName(mandantName), FOrganisation(organisation) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Geschäftsbereichszuordnungen")));
    FServer = TQLNServerFactory::GBZEditServer_GoC();
    auto* layout = new QVBoxLayout(this);
    tbAktionen = new QToolBar(this);
    tbAktionen->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbZuordnen = new QToolBar(this);
    tbZuordnen->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The aktion lambda captures this pointer by reference, so switching it at 761 sends the later
    // actions to the second toolbar.
    QToolBar* leiste = tbAktionen;
    const auto aktion = [&](const QString& text, auto f) {
        QAction* a = leiste->addAction(text);
        // Each action runs inside Aktion under "TfrmGBZuordnung." plus its text; f is captured by
        // value, so it outlives the constructor.
        connect(a, &QAction::triggered, this, [this, text, f] { Aktion(QStringLiteral("TfrmGBZuordnung.") + text, [&] { f(); }); });
        return a;
    };
    acBeenden = aktion(QStringLiteral("Beenden"), [this] { reject(); });
    acOrgaWechseln = aktion(QStringLiteral("Organisationsbereich wechseln"), [] {});
    acMandant = aktion(QStringLiteral("Mandant öffnen"), [this] { MandantOeffnen(); });
    acBereich = aktion(QStringLiteral("Geschäftsbereich wechseln"), [this] { BereichWechseln(); });
    tbAktionen->addSeparator();
    acLaden = aktion(QStringLiteral("Zuordnungen laden"), [this] { ZuordnungenLaden(); });
    acLoeschen = aktion(QStringLiteral("Zuordnung löschen"), [this] { ZuordnungLoeschen(); });
    leiste = tbZuordnen;
    for (int i = 0; i < 5; ++i)
        acZuordnen[i] = aktion(QString::fromUtf8(CAktionen[i]), [this, i] { Zuordnen(i + 1); });
    layout->addWidget(tbAktionen);
    layout->addWidget(tbZuordnen);
    // Return and Enter reload the list; Delete removes the focused assignment.
    connect(new QShortcut(Qt::Key_Return, this), &QShortcut::activated, acLaden, &QAction::trigger);
    connect(new QShortcut(Qt::Key_Enter, this), &QShortcut::activated, acLaden, &QAction::trigger);
    connect(new QShortcut(Qt::Key_Delete, this), &QShortcut::activated, acLoeschen, &QAction::trigger);

    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Firma:"), this), 0, 0);
    lblFirma = new QLabel(FMandantName, this);
    kopf->addWidget(lblFirma, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Geschäftsbereich:"), this), 1, 0);
    lblBereich = new QLabel(this);
    kopf->addWidget(lblBereich, 1, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Gültigkeitsdatum:"), this), 2, 0);
    edDatum = new TQLNDatumEdit(this);
    // The list date starts as today; ZuordnungenLaden also falls back to today on an invalid date.
    edDatum->SetText(QLNDatum::ZuDatum(QLNDatum::Heute()).toString(QStringLiteral("dd.MM.yyyy")));
    kopf->addWidget(edDatum, 2, 1, Qt::AlignLeft);
    kopf->setColumnStretch(2, 1);
    for (QLabel* l : {lblFirma, lblBereich}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    layout->addLayout(kopf);

    vtZuordnungen = new TVTQLNVRList(this);
    // Columns come from the server's column description, so the row cells that ListeFuellen fills
    // line up with them.
    for (const TGBZSpalte& s : IQLN_GBZEditServer::Spalten()) vtZuordnungen->AddColumn(s.Header, s.Breite, s.Sichtbar);
    layout->addWidget(vtZuordnungen, 1);

    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmGBZuordnung"));
    // Enlarges the window only when the restored geometry is narrower than 900.
    if (width() < 900) resize(980, 560);
}

TfrmGBZuordnung::~TfrmGBZuordnung() {
    // Releases the server obtained from the factory in the constructor.
    TQLNServerFactory::ServerFreigeben(FServer);
    TQLNInfo::FehlerTerminate(QStringLiteral("TfrmGBZuordnung.FormDestroy"));
}

void TfrmGBZuordnung::MandantOeffnen() {
    TMandantEintrag m;
    if (!TMandDialog::Waehle(m, this)) return;
    FMandant = m.Id;
    FMandantName = m.Name;
    lblFirma->setText(m.Name);
    // A new client invalidates the area, so it is cleared, which also empties the list, before the
    // area is chosen again.
    SetBereich({}, {});
    BereichWechseln();
}

bool TfrmGBZuordnung::BereichWechseln() {
    if (FMandant.IsNull()) {
        TQLNInfo::QLNHinweisBox(CKeineFirma);
        return false;
    }
    TOrgeEintrag b;
    // Cancelling the choice keeps the previous area and list and returns false.
    if (!TFrmOrgeAuswahl::Waehle(FMandant, true, b, this)) return false;
    SetBereich(b.Id, b.Name);
    ZuordnungenLaden();
    return true;
}

void TfrmGBZuordnung::SetBereich(const TIntPair& bereich, const QString& name) {
    FBereich = bereich;
    FBereichName = name;
    lblBereich->setText(name);
    // Only a cleared area empties the list here; a set area relies on the caller reloading.
    if (bereich.IsNull()) {
        vtZuordnungen->BeginUpdate();
        vtZuordnungen->Rows().Clear();
        vtZuordnungen->EndUpdate();
    }
}

void TfrmGBZuordnung::ZuordnungenLaden() {
    const QDate d = edDatum->Datum();
    const TDateTime datum = d.isValid() ? QLNDatum::AusDatum(d) : QLNDatum::Heute();
    vtZuordnungen->BeginUpdate();
    vtZuordnungen->Rows().Clear();
    // The list stays empty when the server fails to load. Every loaded row is bold and blue.
    if (FServer->Laden(FMandant, FBereich, datum)) {
        FServer->ListeFuellen(vtZuordnungen->Rows());
        for (int i = 0; i < vtZuordnungen->Rows().Count(); ++i) {
            TVRRow& r = vtZuordnungen->Rows().Row(i);
            r.Fett = true;
            r.Schriftfarbe = QColor(Qt::blue);
        }
    }
    vtZuordnungen->EndUpdate();
    // Rows form a tree (groups with assignments beneath), so everything is expanded after each
    // load.
    vtZuordnungen->expandAll();
}

void TfrmGBZuordnung::Zuordnen(int typ) {
    TfrmGBZuordnungEdit dlg(typ, FMandant, FBereich, *FServer, this);
    const int ergebnis = dlg.ShowModal();
    // Adopts a client picked inside the dialog, which EinheitSuchen allows for the org-unit kind,
    // and looks up its name for the header.
    if (FMandant.IsNull() && !dlg.Mandant().IsNull()) {  // chosen inside the dialog
        FMandant = dlg.Mandant();
        TMandantenListe l;
        l.Laden();
        FMandantName = l.NameVon(FMandant);
        lblFirma->setText(FMandantName);
    }
    // The list reloads only when the dialog posted.
    if (ergebnis == QDialog::Accepted) ZuordnungenLaden();
}

void TfrmGBZuordnung::ZuordnungLoeschen() {
    TVRRow* r = vtZuordnungen->FocusedRow();
    if (!r || !r->Owner || !r->Owner->ParentRow()) return;  // groups are not deleted
    if (!TQLNInfo::QLNJaNeinBox(QStringLiteral("Wollen Sie die Zuordnung wirklich löschen?"))) return;
    // An assignment is identified by the two id columns of its row; a failed delete leaves the
    // list as it is.
    if (!FServer->Loeschen(r->Cells.value(IQLN_GBZEditServer::CSpId1).toInt(),
                           r->Cells.value(IQLN_GBZEditServer::CSpId2).toInt()))
        return;
    TQLNInfo::QLNHinweisBox(QStringLiteral("Die Zuordnung wurde gelöscht."));
    ZuordnungenLaden();
}

// ---- assignment dialog -------------------------------------------------

TfrmGBZuordnungEdit::TfrmGBZuordnungEdit(int typ, const TIntPair& mandant, const TIntPair& bereich,
                                         IQLN_GBZEditServer& server, QWidget* parent)
    : TQLNForm(parent), FTyp(qBound(1, typ, 5)), FMandant(mandant), FBereich(bereich), FServer(server) {
    // FTyp was bounded to 1..5 in the initializer list, so the CArten lookup stays in range for
    // any typ passed in.
    const TArtText& art = CArten[FTyp - 1];
    setWindowTitle(QString::fromUtf8(art.Caption));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* einheit = new QHBoxLayout;
    edEinheit = new QLineEdit(this);
    edEinheit->setReadOnly(true);
    edEinheit->setMinimumWidth(280);
    btnSuchen = new QPushButton(QStringLiteral("..."), this);
    btnSuchen->setToolTip(QStringLiteral("Suchen"));
    einheit->addWidget(edEinheit, 1);
    einheit->addWidget(btnSuchen);
    lblEinheit = new QLabel(QString::fromUtf8(art.Label), this);
    form->addRow(lblEinheit, einheit);

    pnlOrge = new QWidget(this);
    auto* orge = new QHBoxLayout(pnlOrge);
    orge->setContentsMargins(0, 0, 0, 0);
    edOrge = new QLineEdit(CKeineOrge, pnlOrge);
    edOrge->setReadOnly(true);
    btnOrgeSuchen = new QPushButton(QStringLiteral("..."), pnlOrge);
    btnOrgeLeeren = new QPushButton(QStringLiteral("X"), pnlOrge);
    btnOrgeLeeren->setToolTip(QStringLiteral("Keine Organisationseinheit"));
    edOrge->setMinimumWidth(280);
    for (QPushButton* b : {btnSuchen, btnOrgeSuchen, btnOrgeLeeren}) b->setFixedWidth(32);
    orge->addWidget(edOrge, 1);
    orge->addWidget(btnOrgeSuchen);
    orge->addWidget(btnOrgeLeeren);
    form->addRow(QStringLiteral("Org.einheit:"), pnlOrge);
    // Only the customer kind can link an organisation unit; for other kinds the row and its label
    // are hidden.
    if (FTyp != gbztKunde) {
        pnlOrge->hide();
        form->labelForField(pnlOrge)->hide();
    }
    edAbDatum = new TQLNDatumEdit(this);
    edAbDatum->SetText(QLNDatum::ZuDatum(QLNDatum::Heute()).toString(QStringLiteral("dd.MM.yyyy")));
    form->addRow(QStringLiteral("Ab-Datum:"), edAbDatum);
    layout->addLayout(form);

    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    btnBuchen = new QPushButton(QStringLiteral("Buchen (F5)"), this);
    btnZurueck = new QPushButton(QStringLiteral("Zurück (Esc)"), this);
    // With auto-default off, Return on a focused button does not post; posting is by click or F5.
    btnBuchen->setAutoDefault(false);
    btnZurueck->setAutoDefault(false);
    reihe->addWidget(btnBuchen);
    reihe->addWidget(btnZurueck);
    layout->addLayout(reihe);
    connect(btnSuchen, &QPushButton::clicked, this, [this] { Aktion(QStringLiteral("TfrmGBZuordnungEdit.btnSuchenClick"), [this] { EinheitSuchen(); }); });
    connect(btnOrgeSuchen, &QPushButton::clicked, this, [this] { Aktion(QStringLiteral("TfrmGBZuordnungEdit.btnOrgeSuchenClick"), [this] { OrgeSuchen(); }); });
    connect(btnOrgeLeeren, &QPushButton::clicked, this, &TfrmGBZuordnungEdit::OrgeLeeren);
    connect(btnBuchen, &QPushButton::clicked, this, &TfrmGBZuordnungEdit::Buchen);
    connect(btnZurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, this, &TfrmGBZuordnungEdit::Buchen);
    adjustSize();
    // Centres the dialog on its screen after it is sized to its contents.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TfrmGBZuordnungEdit::SetEinheit(const TIntTrio& id, const QString& text) {
    FEinheit = id;
    edEinheit->setText(text);
}

void TfrmGBZuordnungEdit::SetOrge(const TIntPair& id, const QString& name) {
    FOrge = id;
    // A null id shows the placeholder text instead of the name.
    edOrge->setText(id.IsNull() ? CKeineOrge : name);
}

void TfrmGBZuordnungEdit::OrgeLeeren() { SetOrge({}, {}); }

void TfrmGBZuordnungEdit::EinheitSuchen() {
    // The org-unit kind may be opened without a client, so the client is asked for here first.
    if (FTyp == gbztOrgEinheit && FMandant.IsNull()) {
        TMandantEintrag m;
        if (TMandDialog::Waehle(m, this)) FMandant = m.Id;
    }
    if (FMandant.IsNull()) {
        TQLNInfo::QLNHinweisBox(CKeineFirma);
        return;
    }
    switch (FTyp) {
        case gbztKunde:
        case gbztMitarbeiter: {
            // Partner search restricted to customers or employees of the client. A cancelled or
            // empty selection leaves the unit unchanged.
            TGpSuchDialog dlg({FTyp == gbztKunde ? Tgpfile::CArtKunde : Tgpfile::CArtMitarbeiter}, true, this, false,
                              FMandant);
            if (dlg.ShowModal() != QDialog::Accepted || dlg.Ausgewaehlt().isEmpty()) return;
            const TGpEintrag p = dlg.Ausgewaehlt().first();
            // Partner and org-unit ids have two parts; the third part of the unit id is set to 0.
            SetEinheit({p.Id.A, p.Id.B, 0}, p.Name);
            OrgeLeeren();  // the unit belonged to the previous partner
            return;
        }
        case gbztProdukt:
        case gbztProjekt: {
            TProdEintrag p;
            if (!TFrmProdAuswahl::Waehle(FTyp == gbztProdukt ? Tprodfile::CArtProdukt : Tprodfile::CArtProjekt,
                                         FMandant, p, this))
                return;
            // Products and projects keep their full three-part id and show as "short name - name".
            SetEinheit(p.Id, p.Kurzname + QStringLiteral(" - ") + p.Name);
            return;
        }
        case gbztOrgEinheit: {
            TOrgeEintrag o;
            if (!TFrmOrgeAuswahl::Waehle(FMandant, false, o, this)) return;
            SetEinheit({o.Id.A, o.Id.B, 0}, o.Name);
            return;
        }
    }
}

void TfrmGBZuordnungEdit::OrgeSuchen() {
    if (FEinheit.IsEmpty()) {
        TQLNInfo::QLNHinweisBox(QStringLiteral("Bitte wählen Sie zunächst einen Kunden aus."));
        return;
    }
    TOrgeEintrag o;
    // The org units offered are those under the chosen unit's first two id parts.
    if (TFrmOrgeAuswahl::Waehle({FEinheit.A, FEinheit.B}, false, o, this)) SetOrge(o.Id, o.Name);
}

void TfrmGBZuordnungEdit::Buchen() {
    Aktion(QStringLiteral("TfrmGBZuordnungEdit.btnBuchenClick"), [&] {
        if (FEinheit.IsEmpty()) {
            TQLNInfo::QLNHinweisBox(QStringLiteral("Bitte selektieren Sie einen Kunden."));
            return;
        }
        // An empty text is not reported as malformed here; it is left to the date check below.
        const QString text = edAbDatum->Text().trimmed();
        const QDate d = TQLNDatumEdit::Lies(text);
        if (!text.isEmpty() && !d.isValid()) {
            TQLNInfo::QLNFehlerBox(QStringLiteral("Bitte geben Sie ein korrektes Datum ein,"));
            return;
        }
        const TDateTime ab = QLNDatum::AusDatum(d);
        if (ab <= 0) {
            TQLNInfo::QLNHinweisBox(QStringLiteral("Bitte geben Sie ein AB-Datum für die Zuordnung ein."));
            return;
        }
        // The linked id depends on the kind: the client for an org unit, the chosen org unit
        // (possibly null) for a customer, and none for the other kinds.
        const TIntPair verknuepft = FTyp == gbztOrgEinheit ? FMandant : FTyp == gbztKunde ? FOrge : TIntPair{};
        // A failed server check keeps the dialog open; accept runs only after posting, so Zuordnen
        // reloads the list.
        if (!FServer.Pruefen(FTyp, FMandant, FBereich, ab, verknuepft, FEinheit)) return;
        FServer.Buchen(FTyp, FMandant, FBereich, ab, verknuepft, FEinheit);
        accept();
    });
}

// ---- configurators -----------------------------------------------------

bool TXKGbZuordConfigurator::Active(const QString& id, const TXKConfiguratorClass& cls) {
    try {
        // A catalogue without the parameter belongs to an installation without business areas.
        const QString parm = QStringLiteral("ITPRODZU");
        // Active only when the base check passes, the parameter exists in the catalogue and it is
        // switched on. Any exception is registered and treated as inactive.
        return TXKConfigurator::Active(id, cls) && TQLN_Parm_Katalog::ParmWert_Def_ByKennung(parm) &&
               TParameter::GetBooleanValueByName(parm);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKGbZuordConfigurator.Active"), e, true);
        return false;
    }
}

QString TXKGbZuordConfigurator::Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("GBZUORD"); }

bool TXKGbZuordConfigurator::Execute(const QString&) {
    try {
        TMandantEintrag m;
        // A preselected client skips the dialog. Cancelling the dialog ends without error.
        if (!TMandDialog::Vorauswahl(m) && !TMandDialog::Waehle(m, nullptr)) return true;
        TfrmGBZuordnung frm(m.Id, m.Name, false);
        // Queued, so the area choice runs once the modal loop of ShowModal has started, i.e. with
        // the window on screen.
        QMetaObject::invokeMethod(
            &frm, [&frm] { frm.Aktion(QStringLiteral("TfrmGBZuordnung.FormShow"), [&] { frm.BereichWechseln(); }); },
            Qt::QueuedConnection);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKGbZuordConfigurator.Execute"), e, true);
        return false;
    }
}

bool TXKOrgaZuordConfigurator::Execute(const QString&) {
    // The organisation variant opens without a client; failures are registered by Starte under
    // this context.
    return TZahlFenster::Starte<TfrmGBZuordnung>("TXKOrgaZuordConfigurator.Execute", TIntPair{}, QString(), true);
}

void InitUnit_XKGbZuord() {
    // Registration happens only on the first call; later calls return at once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKGbZuordConfigurator>(), QStringLiteral("KUNDZUORD"),
                           QStringLiteral("Geschäftsbereichszuordnungen"),
                           QStringLiteral("Legen Sie hier fest, welche Einheiten (Kunden, Mitarbeiter, ...) welchem "
                                          "Geschäftsbereich zugeordnet sind."),
                           QStringLiteral("Kunden, Zuordnung, Kundenzuordnung, Geschäftsbereich, Mitarbeiter, Betriebsmittel"));
    RegisterXKConfigurator(XKClass<TXKOrgaZuordConfigurator>(), QStringLiteral("ORGAZUORD"),
                           QStringLiteral("Zuordnungen zu Organisationsbereichen"),
                           QStringLiteral("Legen Sie hier fest, welche Einheiten (Kunden, Mitarbeiter, ...) welchem "
                                          "Organisationsbereich zugeordnet sind."),
                           QStringLiteral("Zuordnung, Organisationsbereich, Organisationseinheit, Mitarbeiter, Produkte, Projekte"));
}
