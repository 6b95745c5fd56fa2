/*
 * Lets the user choose between a SQLite file and a PostgreSQL server for the database, using a
 * combo box that switches between two stacked pages. Execute fills the widgets from a
 * TZEV_DB_Config through Anzeigen, which also keeps the record in FBisher, then runs the dialog
 * modally and reads the result back with Eingabe only when it was accepted. OK and the test button
 * share one path: Pruefe and Vollstaendig check that the required fields are filled, then Testen
 * opens a trial connection through VerbindungTesten. OK closes the dialog directly on success, and
 * on failure asks whether to keep the old setting.
 */
#include "TfrmDatenbankConfig.h"

#include "host/Exception.h"
#include "host/TQLNInfo.h"
#include "host/db/TQLNDatenbank.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

// Combo index 0 is SQLite and 1 is PostgreSQL, and the stack's pages are added in the same order.
// ZeigeSeite, Anzeigen and Eingabe all rely on that index matching the page.
TfrmDatenbankConfig::TfrmDatenbankConfig(QWidget* parent) : TQLNForm(parent) {
    SetQLNFormPosStoreMode(2);
    setWindowTitle(QStringLiteral("Datenbank-Konfiguration"));
    auto* lay = new QVBoxLayout(this);
    auto* kopf = new QLabel(QStringLiteral("Welche Datenbank soll das System nutzen?"), this);
    QFont f = kopf->font();
    f.setBold(true);
    kopf->setFont(f);
    lay->addWidget(kopf);

    auto* artForm = new QFormLayout;
    cmbArt = new QComboBox(this);
    cmbArt->setObjectName(QStringLiteral("cmbArt"));
    cmbArt->addItem(QStringLiteral("SQLite-Datei (ein Arbeitsplatz)"));
    cmbArt->addItem(QStringLiteral("PostgreSQL-Server (mehrere Arbeitsplätze und Kassen)"));
    artForm->addRow(QStringLiteral("&Datenbankart:"), cmbArt);
    lay->addLayout(artForm);

    FSeiten = new QStackedWidget(this);
    auto* sqlite = new QGroupBox(QStringLiteral("SQLite"), FSeiten);
    auto* sqliteForm = new QFormLayout(sqlite);
    auto* dateiZeile = new QHBoxLayout;
    edtDatei = new QLineEdit(sqlite);
    edtDatei->setObjectName(QStringLiteral("edtDatei"));
    auto* btnDatei = new QPushButton(QStringLiteral("..."), sqlite);
    btnDatei->setFixedWidth(32);
    btnDatei->setToolTip(QStringLiteral("Datei auswählen"));
    dateiZeile->addWidget(edtDatei);
    dateiZeile->addWidget(btnDatei);
    sqliteForm->addRow(QStringLiteral("Datenbankdatei:"), dateiZeile);
    connect(btnDatei, &QPushButton::clicked, this, [this] {
        // A save dialog lets the user name a database file that does not exist yet.
        // DontConfirmOverwrite skips the overwrite question when an existing database is picked. A
        // cancelled dialog returns an empty string, which leaves the field unchanged.
        const QString d = QFileDialog::getSaveFileName(this, QStringLiteral("Datenbankdatei"), edtDatei->text(),
                                                       QStringLiteral("SQLite-Datenbanken (*.db *.sqlite);;Alle Dateien (*)"),
                                                       nullptr, QFileDialog::DontConfirmOverwrite);
        if (!d.isEmpty()) edtDatei->setText(d);
    });

    auto* pg = new QGroupBox(QStringLiteral("PostgreSQL"), FSeiten);
    auto* pgForm = new QFormLayout(pg);
    edtHost = new QLineEdit(pg);
    edtHost->setObjectName(QStringLiteral("edtHost"));
    spnPort = new QSpinBox(pg);
    spnPort->setObjectName(QStringLiteral("spnPort"));
    // The spin box accepts only valid TCP ports, so Pruefe has no port check. The default is
    // PostgreSQL's standard port.
    spnPort->setRange(1, 65535);
    spnPort->setValue(5432);
    edtDatenbank = new QLineEdit(pg);
    edtDatenbank->setObjectName(QStringLiteral("edtDatenbank"));
    edtBenutzer = new QLineEdit(pg);
    edtBenutzer->setObjectName(QStringLiteral("edtBenutzer"));
    edtPasswort = new QLineEdit(pg);
    edtPasswort->setObjectName(QStringLiteral("edtPasswort"));
    edtPasswort->setEchoMode(QLineEdit::Password);
    pgForm->addRow(QStringLiteral("Server:"), edtHost);
    pgForm->addRow(QStringLiteral("Port:"), spnPort);
    pgForm->addRow(QStringLiteral("Datenbank:"), edtDatenbank);
    pgForm->addRow(QStringLiteral("Benutzer:"), edtBenutzer);
    pgForm->addRow(QStringLiteral("Passwort:"), edtPasswort);

    FSeiten->addWidget(sqlite);
    FSeiten->addWidget(pg);
    lay->addWidget(FSeiten);
    // for both kinds: the same test runs on OK
    btnVerbindungTesten = new QPushButton(QStringLiteral("Verbindung &testen"), this);
    btnVerbindungTesten->setObjectName(QStringLiteral("btnVerbindungTesten"));
    // Without this, the test button would take Return while it has focus; this way Return always
    // reaches the default OK button.
    btnVerbindungTesten->setAutoDefault(false);
    auto* testZeile = new QHBoxLayout;
    testZeile->addStretch();
    testZeile->addWidget(btnVerbindungTesten);
    lay->addLayout(testZeile);
    connect(btnVerbindungTesten, &QPushButton::clicked, this, &TfrmDatenbankConfig::btnVerbindungTestenClick);
    lay->addStretch();
    // The signal passes the combo index, which is the page number ZeigeSeite expects.
    connect(cmbArt, &QComboBox::currentIndexChanged, this, &TfrmDatenbankConfig::ZeigeSeite);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnAbbrechen"));
    // OK does not close the dialog directly: btnOKClick decides between accept, reject and staying
    // open.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmDatenbankConfig::btnOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmDatenbankConfig::reject);
    lay->addSpacing(6);
    lay->addWidget(buttons);
    // Starts on the SQLite page and applies its size policy before the first resize below.
    ZeigeSeite(0);
    resize(520, sizeHint().height());
    QLNFormInit(QStringLiteral("frmDatenbankConfig"), true);
}

void TfrmDatenbankConfig::ZeigeSeite(int seite) {
    // The stack is as high as its current page, not as its largest one: the
    // one-line SQLite page would otherwise stand in a box of five lines.
    for (int i = 0; i < FSeiten->count(); ++i)
        FSeiten->widget(i)->setSizePolicy(QSizePolicy::Preferred, i == seite ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    FSeiten->setCurrentIndex(seite);
    FSeiten->updateGeometry();
    // activate() must run before sizeHint is read, so that the hint reflects the size policies
    // just set. Only the height changes; the width the user chose stays.
    if (layout()) {
        layout()->activate();
        resize(width(), qMax(minimumSizeHint().height(), sizeHint().height()));
    }
}

// FBisher is stored first so that Eingabe can start from it. Any Art other than PostgreSQL shows
// the SQLite page. setCurrentIndex signals only when the index actually changes, so the page is
// switched explicitly as well. Both pages are filled whatever the kind, so switching kinds in the
// dialog keeps the other page's values.
void TfrmDatenbankConfig::Anzeigen(const TZEV_DB_Config& c) {
    FBisher = c;
    cmbArt->setCurrentIndex(c.Art == TZEV_DBArt::dbaPostgreSQL ? 1 : 0);
    ZeigeSeite(cmbArt->currentIndex());
    edtDatei->setText(c.Datei);
    edtHost->setText(c.Host);
    spnPort->setValue(c.Port);
    edtDatenbank->setText(c.Datenbank);
    edtBenutzer->setText(c.Benutzer);
    edtPasswort->setText(c.Passwort);
}

// The record starts as a copy of FBisher, so fields without a widget survive unchanged.
TZEV_DB_Config TfrmDatenbankConfig::Eingabe() const {
    TZEV_DB_Config c = FBisher;  // keeps what the dialog does not show (the lock wait)
    // Art is now always one of the two known kinds, so the leftover unknown-kind text is cleared.
    c.UnbekannteArt.clear();
    c.Art = cmbArt->currentIndex() == 1 ? TZEV_DBArt::dbaPostgreSQL : TZEV_DBArt::dbaSQLite;
    c.Datei = edtDatei->text().trimmed();
    c.Host = edtHost->text().trimmed();
    c.Port = spnPort->value();
    c.Datenbank = edtDatenbank->text().trimmed();
    c.Benutzer = edtBenutzer->text().trimmed();
    // The password is taken exactly as typed, leading and trailing spaces included, while every
    // other text is trimmed.
    c.Passwort = edtPasswort->text();
    return c;
}

// Checks the trimmed input, so a field of only spaces counts as empty. SQLite needs only the file;
// PostgreSQL needs server, database and user, in that order, and the first missing one is
// reported. An empty password is accepted.
QString TfrmDatenbankConfig::Pruefe() const {
    const TZEV_DB_Config c = Eingabe();
    if (c.Art == TZEV_DBArt::dbaSQLite) {
        if (c.Datei.isEmpty()) return QStringLiteral("Bitte geben Sie die Datenbankdatei an.");
        return {};
    }
    if (c.Host.isEmpty()) return QStringLiteral("Bitte geben Sie den Datenbankserver an.");
    if (c.Datenbank.isEmpty()) return QStringLiteral("Bitte geben Sie den Namen der Datenbank an.");
    if (c.Benutzer.isEmpty()) return QStringLiteral("Bitte geben Sie den Datenbankbenutzer an.");
    return {};
}

// Shows the refusal text from Pruefe as a notice and returns whether there was none.
bool TfrmDatenbankConfig::Vollstaendig() const {
    const QString fehler = Pruefe();
    if (!fehler.isEmpty()) TQLNInfo::ShowMeldung(mkHinweis, {fehler}, QStringLiteral("STANDARD"), 994);
    return fehler.isEmpty();
}

// An incomplete input keeps the dialog open. A passing test accepts at once. A failing test asks a
// three-way question: Ja rejects, so Execute returns false and the caller's record stays as it
// was; Nein accepts the failing setting; Abbrechen matches neither branch, so the dialog stays
// open for editing.
void TfrmDatenbankConfig::btnOKClick() {
    try {
        if (!Vollstaendig()) return;
        bool ok = false;
        const QString grund = Testen(ok);
        if (ok) {
            accept();
            return;
        }
        // A setting that cannot work would end the next start with an error,
        // and the working one would be gone.
        const int antwort = TQLNInfo::ShowMeldung(
            mkJaNeinAbbruch,
            {QStringLiteral("Mit der neuen Einstellung kann das Programm nicht arbeiten:\n\n%1\n\nSoll die bisherige "
                            "Einstellung (%2) bleiben?\n\nJa: die bisherige Einstellung bleibt.\nNein: die neue "
                            "Einstellung wird trotzdem gespeichert.\nAbbrechen: zurück zur Eingabe.")
                 .arg(grund, FBisher.Beschreibung())},
            QStringLiteral("STANDARD"), 981);
        if (antwort == mrJa)
            reject();
        else if (antwort == mrNein)
            accept();
    } catch (const std::exception& e) {
        // Reached by errors that Testen does not turn into text; the dialog stays open.
        TQLNInfo::RegisterException(QStringLiteral("TfrmDatenbankConfig.btnOKClick"), e, true);
    }
}

// A demo installation whose file does not exist yet counts as a success without connecting. Any
// other setting goes to TQLNDatenbank::Pruefe, and its result is placed in the success text; an
// Exception from it propagates to Testen.
QString TfrmDatenbankConfig::VerbindungTesten(const TZEV_DB_Config& c) {
    // The demo installation is made on the next start where it is missing.
    if (c.IstDemoInstallation() && !QFileInfo::exists(c.Datei))
        return QStringLiteral("Die Demo-Installation wird beim nächsten Start angelegt:\n%1").arg(c.Datei);
    // A connection of its own: the program's open database stays as it is.
    return QStringLiteral("Die Verbindung zur Datenbank ist in Ordnung:\n%1").arg(TQLNDatenbank::Pruefe(c));
}

// ok is set true only after VerbindungTesten has returned normally. An Exception becomes its
// message with ok still false. Any other exception propagates to the click handler. The scope
// guard restores the cursor on every exit, including those.
QString TfrmDatenbankConfig::Testen(bool& ok) {
    ok = false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // an unreachable server takes seconds
    const auto zurueck = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    try {
        const QString text = VerbindungTesten(Eingabe());
        ok = true;
        return text;
    } catch (const Exception& e) {
        return e.Message();  // the connection's German reason, never with the password
    }
}

// Runs the same checks and test as OK but only reports the result, whether the connection worked
// or not; the dialog stays open.
void TfrmDatenbankConfig::btnVerbindungTestenClick() {
    try {
        if (!Vollstaendig()) return;
        bool ok = false;
        const QString text = Testen(ok);
        TQLNInfo::ShowMeldung(mkHinweis, {text}, QStringLiteral("STANDARD"), 994);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmDatenbankConfig.btnVerbindungTestenClick"), e, true);
    }
}

// config is overwritten only on acceptance. Cancelling, or answering Ja to keep the old setting,
// leaves the caller's record untouched.
bool TfrmDatenbankConfig::Execute(TZEV_DB_Config& config) {
    Anzeigen(config);
    if (ShowModal() != QDialog::Accepted) return false;
    config = Eingabe();
    return true;
}
