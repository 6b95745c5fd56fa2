/*
 * Builds and drives the TSE configuration window. It has three areas: the driver status and
 * update, the device status of this till (test, activation, connection, PIN reset), and the stored
 * TSE parameters. Each time the window becomes active, Aktivierung rereads the parameters, the
 * driver status and the device's data. KnopfRegel then uses the status code to decide which device
 * buttons are shown. Device actions update the labels through StatusZeigen, and every click
 * handler runs inside Aktion and returns whether its call actually ran. Buchen and Beenden stay
 * disabled until the first Aktivierung has finished.
 */
#include "TfrmXKTSE.h"

#include "TTSE_BonTexte.h"
#include "TXKTSEConfigurator.h"
#include "host/TParameter.h"
#include "host/TQLNProgramm.h"
#include "host/ui/TQLNStdProgressDialog.h"
#include "registry/Triveltaclass.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// A masked field that accepts digits only. The maximum length and the validator both stop at
// stellen digits: 5 for PINs, 6 for PUKs.
QLineEdit* PinFeld(QWidget* parent, int stellen, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(stellen);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(stellen)), e));
    return e;
}

// The text can be selected with the mouse, so the values can also be copied by hand.
QLabel* Wert(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Gives "-" when nothing is known and "nicht installiert" when only a service state exists.
// Otherwise it gives the version, followed by the service state in brackets when there is one; for
// example, "2.1" and "X" give "2.1  (Dienst: X)".
QString Kompo(const QString& version, const QString& dienst) {
    if (version.isEmpty() && dienst.isEmpty()) return QStringLiteral("-");
    return (version.isEmpty() ? QStringLiteral("nicht installiert") : version) +
           (dienst.isEmpty() ? QString() : QStringLiteral("  (Dienst: ") + dienst + u')');
}
}  // namespace

// FMani is taken from the shared instance here and handed back in the destructor.
TfrmXKTSE::TfrmXKTSE(const QString& id, QWidget* parent)
    : TQLNForm(parent),
      FId(id),
      FMani(TZEV_TSE_Mani::Glob_TSE_Mani_Get_Instance()),
      FTreiber(TTSE_Einstellung::UpdateServer(), TTSE_Einstellung::DownloadVerzeichnis()) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Konfiguration TSE")));
    auto* lay = new QVBoxLayout(this);

    auto* grpTreiber = new QGroupBox(QStringLiteral("TSE-Treiber"), this);
    auto* treiberLay = new QHBoxLayout(grpTreiber);
    auto* treiberForm = new QFormLayout;
    lblTreiberVerzeichnis = Wert(grpTreiber, "lblTreiberVerzeichnis");
    lblTSEManager = Wert(grpTreiber, "lblTSEManager");
    lblePOSDevice = Wert(grpTreiber, "lblePOSDevice");
    lblStorageHandler = Wert(grpTreiber, "lblStorageHandler");
    lblTSEMonitor = Wert(grpTreiber, "lblTSEMonitor");
    treiberForm->addRow(QStringLiteral("Treiber-Verzeichnis:"), lblTreiberVerzeichnis);
    treiberForm->addRow(QStringLiteral("TSE-Manager:"), lblTSEManager);
    treiberForm->addRow(QStringLiteral("ePOS-Device:"), lblePOSDevice);
    treiberForm->addRow(QStringLiteral("Storage-Handler:"), lblStorageHandler);
    treiberForm->addRow(QStringLiteral("TSE-Monitor:"), lblTSEMonitor);
    treiberLay->addLayout(treiberForm, 3);
    auto* updateLay = new QVBoxLayout;
    memUpdate = new QPlainTextEdit(grpTreiber);
    memUpdate->setObjectName(QStringLiteral("memUpdate"));
    memUpdate->setReadOnly(true);
    memUpdate->setMaximumHeight(130);
    updateLay->addWidget(memUpdate);
    auto* updateKnoepfe = new QHBoxLayout;
    btnTreiberUpdate = new QPushButton(QStringLiteral("TSE-Treiber aktualisieren"), grpTreiber);
    btnAnleitung = new QPushButton(QStringLiteral("Anleitung öffnen"), grpTreiber);
    updateKnoepfe->addWidget(btnTreiberUpdate);
    updateKnoepfe->addWidget(btnAnleitung);
    updateKnoepfe->addStretch();
    updateLay->addLayout(updateKnoepfe);
    treiberLay->addLayout(updateLay, 4);
    lay->addWidget(grpTreiber);

    auto* grpTse = new QGroupBox(QStringLiteral("TSE dieser Kasse"), this);
    auto* tseLay = new QHBoxLayout(grpTse);
    auto* tseForm = new QFormLayout;
    lblStatus = Wert(grpTse, "lblStatus");
    lblStatus->setWordWrap(true);
    lblKassenId = Wert(grpTse, "lblKassenId");
    lblSeriennummer = Wert(grpTse, "lblSeriennummer");
    lblGueltigBis = Wert(grpTse, "lblGueltigBis");
    lblSignaturen = Wert(grpTse, "lblSignaturen");
    // Puts a label next to a "Kopieren" button that is wired to the given member handler.
    const auto mitKopie = [&](QLabel* l, void (TfrmXKTSE::*handler)()) {
        auto* h = new QHBoxLayout;
        h->addWidget(l, 1);
        auto* b = new QPushButton(QStringLiteral("Kopieren"), grpTse);
        b->setToolTip(QStringLiteral("Wert in die Zwischenablage kopieren"));
        connect(b, &QPushButton::clicked, this, handler);
        h->addWidget(b);
        return h;
    };
    tseForm->addRow(QStringLiteral("Status:"), lblStatus);
    tseForm->addRow(QStringLiteral("Kassen ID:"), mitKopie(lblKassenId, &TfrmXKTSE::btnKopierenKassenIdClick));
    tseForm->addRow(QStringLiteral("Seriennummer:"), mitKopie(lblSeriennummer, &TfrmXKTSE::btnKopierenSeriennummerClick));
    tseForm->addRow(QStringLiteral("Gültig bis:"), lblGueltigBis);
    tseForm->addRow(lblSignaturen);
    tseLay->addLayout(tseForm, 3);
    auto* geraetKnoepfe = new QVBoxLayout;
    btnTest = new QPushButton(QStringLiteral("TSE-Verbindungs-Test"), grpTse);
    btnAktivieren = new QPushButton(QStringLiteral("Kasse für TSE aktivieren"), grpTse);
    btnVerbinden = new QPushButton(QStringLiteral("Kasse mit TSE verbinden"), grpTse);
    geraetKnoepfe->addWidget(btnTest);
    geraetKnoepfe->addWidget(btnAktivieren);
    geraetKnoepfe->addWidget(btnVerbinden);
    geraetKnoepfe->addStretch();
    tseLay->addLayout(geraetKnoepfe, 1);
    lay->addWidget(grpTse);

    pgcSeiten = new QTabWidget(this);
    tsAktivieren = new QWidget(pgcSeiten);
    auto* aktLay = new QVBoxLayout(tsAktivieren);
    grpAktivierung = new QGroupBox(QStringLiteral("Zugangsdaten der TSE"), tsAktivieren);
    auto* aktForm = new QFormLayout(grpAktivierung);
    edtAdminPin = PinFeld(grpAktivierung, 5, "edtAdminPin");
    edtTimeAdminPin = PinFeld(grpAktivierung, 5, "edtTimeAdminPin");
    edtPuk = PinFeld(grpAktivierung, 6, "edtPuk");
    aktForm->addRow(QStringLiteral("Admin-PIN:"), edtAdminPin);
    aktForm->addRow(QStringLiteral("Time-Admin-PIN:"), edtTimeAdminPin);
    lblPuk = new QLabel(QStringLiteral("PUK:"), grpAktivierung);
    aktForm->addRow(lblPuk, edtPuk);
    lblPukErklaerung = new QLabel(QStringLiteral("Die PUK wird nur an die TSE übergeben und nirgends gespeichert. "
                                                 "Bitte bewahren Sie PINs und PUK sicher auf."), grpAktivierung);
    lblErklaerungAktivieren = new QLabel(QStringLiteral("Vergeben Sie eine 5-stellige Admin-PIN, eine 5-stellige "
                                                        "Time-Admin-PIN und eine 6-stellige PUK und aktivieren Sie "
                                                        "die Kasse für die neue TSE."), grpAktivierung);
    lblErklaerungVerbinden = new QLabel(QStringLiteral("Die TSE ist bereits initialisiert. Geben Sie die Admin-PIN und "
                                                       "die Time-Admin-PIN ein, die bei der Aktivierung der TSE "
                                                       "vergeben wurden, und verbinden Sie die Kasse mit der TSE."),
                                        grpAktivierung);
    // The three explanation texts span the full width of the form rows.
    for (QLabel* l : {lblPukErklaerung, lblErklaerungAktivieren, lblErklaerungVerbinden}) {
        l->setWordWrap(true);
        aktForm->addRow(l);
    }
    // The connect text starts hidden; KnopfRegel switches between it and the activation texts.
    lblErklaerungVerbinden->hide();
    aktLay->addWidget(grpAktivierung);
    aktLay->addStretch();
    pgcSeiten->addTab(tsAktivieren, QStringLiteral("Aktivieren"));

    tsPinsZuruecksetzen = new QWidget(pgcSeiten);
    auto* resetForm = new QFormLayout(tsPinsZuruecksetzen);
    edtResetPuk = PinFeld(tsPinsZuruecksetzen, 6, "edtResetPuk");
    edtNeueAdminPin = PinFeld(tsPinsZuruecksetzen, 5, "edtNeueAdminPin");
    edtNeueTimeAdminPin = PinFeld(tsPinsZuruecksetzen, 5, "edtNeueTimeAdminPin");
    resetForm->addRow(QStringLiteral("PUK:"), edtResetPuk);
    resetForm->addRow(QStringLiteral("Neue Admin-PIN:"), edtNeueAdminPin);
    resetForm->addRow(QStringLiteral("Neue Time-Admin-PIN:"), edtNeueTimeAdminPin);
    btnPinsAendern = new QPushButton(QStringLiteral("PINs ändern / TSE entsperren"), tsPinsZuruecksetzen);
    resetForm->addRow(btnPinsAendern);
    pgcSeiten->addTab(tsPinsZuruecksetzen, QStringLiteral("PINs zurücksetzen"));

    tsParameter = new QWidget(pgcSeiten);
    auto* parmLay = new QVBoxLayout(tsParameter);
    auto* parmForm = new QFormLayout;
    edtKundenKennung = new QLineEdit(tsParameter);
    edtKundenKennung->setObjectName(QStringLiteral("edtKundenKennung"));
    edtKundenKennung->setMaxLength(8);
    // textEdited fires only for user input, not for setText, so this upper-casing cannot loop. The
    // cursor is restored because setText moves it to the end.
    connect(edtKundenKennung, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtKundenKennung->cursorPosition();
        edtKundenKennung->setText(t.toUpper());
        edtKundenKennung->setCursorPosition(pos);
    });
    parmForm->addRow(QStringLiteral("Kundenkennung:"), edtKundenKennung);
    parmLay->addLayout(parmForm);
    chbDebugLog = new QCheckBox(QStringLiteral("Debug-Logs schreiben"), tsParameter);
    parmLay->addWidget(chbDebugLog);
    auto* grpQr = new QGroupBox(QStringLiteral("QR-Code"), tsParameter);
    auto* qrLay = new QVBoxLayout(grpQr);
    auto* qrGruppe = new QButtonGroup(this);
    // The radio button's index is its id in the group and the QR mode as an integer;
    // ParameterZeigen and ParameterAusMaske rely on that.
    const QString qrTexte[3] = {QStringLiteral("Druck ohne QR-Code"), QStringLiteral("QR-Code drucken"),
                                QStringLiteral("QR-Code drucken und als .bmp speichern")};
    for (int i = 0; i < 3; ++i) {
        rbQRCode[i] = new QRadioButton(qrTexte[i], grpQr);
        qrGruppe->addButton(rbQRCode[i], i);
        qrLay->addWidget(rbQRCode[i]);
    }
    parmLay->addWidget(grpQr);
    parmLay->addStretch();
    pgcSeiten->addTab(tsParameter, QStringLiteral("Parameter"));
    lay->addWidget(pgcSeiten, 1);

    auto* unten = new QHBoxLayout;
    lblHinweis = new QLabel(this);
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    unten->addWidget(lblHinweis, 1);
    btnBuchen = new QPushButton(QStringLiteral("Buchen (F5)"), this);
    btnBeenden = new QPushButton(QStringLiteral("Beenden"), this);
    // Without auto-default, pressing Enter in a PIN field does not trigger Buchen or Beenden.
    btnBuchen->setAutoDefault(false);
    btnBeenden->setAutoDefault(false);
    unten->addWidget(btnBuchen);
    unten->addWidget(btnBeenden);
    lay->addLayout(unten);

    connect(btnTreiberUpdate, &QPushButton::clicked, this, &TfrmXKTSE::btnTreiberUpdateClick);
    connect(btnAnleitung, &QPushButton::clicked, this, [this] {
        // An empty server setting is handed to FehlerRaiseKeinServer; otherwise the manual is
        // opened from the server root.
        Aktion(QStringLiteral("TfrmXKTSE.btnAnleitungClick"), [] {
            const QString server = TTSE_Einstellung::UpdateServer();
            if (server.isEmpty()) FehlerRaiseKeinServer();
            QDesktopServices::openUrl(QUrl(server + QStringLiteral("/TSE_Anleitung.pdf")));
        });
    });
    connect(btnTest, &QPushButton::clicked, this, &TfrmXKTSE::btnTestClick);
    connect(btnAktivieren, &QPushButton::clicked, this, &TfrmXKTSE::btnAktivierenClick);
    connect(btnVerbinden, &QPushButton::clicked, this, &TfrmXKTSE::btnVerbindenClick);
    connect(btnPinsAendern, &QPushButton::clicked, this, &TfrmXKTSE::btnPinsAendernClick);
    connect(btnBuchen, &QPushButton::clicked, this, &TfrmXKTSE::btnBuchenClick);
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    // The shortcut fires even while the button is disabled, so btnBuchenClick checks the button's
    // state itself.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, &TfrmXKTSE::btnBuchenClick);

    // Until the first activation sequence has run, nothing may be stored or closed.
    btnBuchen->setEnabled(false);
    btnBeenden->setEnabled(false);
    // The device buttons stay hidden until KnopfRegel shows the ones that are enabled.
    for (QPushButton* b : {btnTest, btnAktivieren, btnVerbinden}) b->setVisible(false);
    resize(900, 720);
    // The window position is stored under a key that includes the catalogue id.
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmStdTSE") + id);
}

// Hands the shared device pointer back, so the device object ends once no other window holds it.
TfrmXKTSE::~TfrmXKTSE() {
    TZEV_TSE_Mani::Glob_TSE_Mani_Realease_Instance(FMani);
    TQLNInfo::FehlerTerminate(QStringLiteral("TfrmXKTSE.Destroy"));
}

void TfrmXKTSE::FehlerRaiseKeinServer() {
    TQLNInfo::FehlerRaise(QStringLiteral("TfrmXKTSE.btnAnleitungClick"),
                          QStringLiteral("Update-Server für TSE-Treiber nicht erreichbar!"));
}

void TfrmXKTSE::changeEvent(QEvent* e) {
    TQLNForm::changeEvent(e);
    // Runs after the event, and not while a handler of the window is busy (a
    // message box of its own hands the activation back).
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !FAktivierungLaeuft && !TQLNProgramm::Working(this))
        QTimer::singleShot(0, this, [this] {
            // The condition is checked again in the deferred call, because a handler may have
            // started between posting the call and running it.
            if (!FAktivierungLaeuft && !TQLNProgramm::Working(this)) Aktivierung();
        });
}

// Events are processed so the text appears before the long call that usually follows.
void TfrmXKTSE::Hinweis(const QString& text) {
    lblHinweis->setText(text);
    TQLNInfo::QLNInfoProcessMessages(0);
}

void TfrmXKTSE::Meldung(const QString& text) {
    TQLNInfo::ShowMeldung(mkHinweis, {text}, QStringLiteral("STANDARD"), 997);
}

bool TfrmXKTSE::Frage(const QString& text) {
    return TQLNInfo::ShowMeldung(mkJaNein, {text}, QStringLiteral("STANDARD"), 981) == mrJa;
}

// ParameterZeigen decides read-only from FWerteAusDB, not from o, so callers must update
// FWerteAusDB first, as Aktivierung does.
void TfrmXKTSE::ParameterZeigen(const TZEV_TSE_Options& o) {
    edtKundenKennung->setText(o.KundenKennung);
    edtKundenKennung->setReadOnly(!TZEV_TSE_Options::KundenKennungPlatzhalter(FWerteAusDB.KundenKennung));
    chbDebugLog->setChecked(o.DebugLog);
    // CTSE_QRCodeModus turns the stored mode into the radio index 0 to 2.
    rbQRCode[CTSE_QRCodeModus(o.QRCodeModus)]->setChecked(true);
}

TZEV_TSE_Options TfrmXKTSE::ParameterAusMaske() const {
    TZEV_TSE_Options o;
    o.KundenKennung = edtKundenKennung->text().trimmed().toUpper();
    o.DebugLog = chbDebugLog->isChecked();
    // When no radio button is checked, o keeps its default QR mode.
    for (int i = 0; i < 3; ++i)
        if (rbQRCode[i]->isChecked()) o.QRCodeModus = Integer2QRCodeModus(i);
    return o;
}

void TfrmXKTSE::TreiberZeigen() {
    const TTSE_TreiberStatus& s = FTreiber.FStatus;
    lblTreiberVerzeichnis->setText(s.FWindowsProgrammVerzeichnis.isEmpty() ? QStringLiteral("nicht gefunden")
                                                                            : s.FWindowsProgrammVerzeichnis);
    lblTSEManager->setText(Kompo(s.FTSEManagerVersionText, s.FTSEManagerDienstStatus));
    lblePOSDevice->setText(Kompo(s.FePOSDeviceVersionText, s.FePOSDeviceDienstStatus));
    lblStorageHandler->setText(Kompo(s.FStorageHandlerVersionText, s.FStorageHandlerDienstStatus));
    lblTSEMonitor->setText(Kompo(s.FTSEMonitorVersionText, s.FTSEMonitorDienstStatus));
    memUpdate->setPlainText(FTreiber.FMemo);
    btnTreiberUpdate->setEnabled(FTreiber.FTreiberUpdate);
}

// FStatus is stored here, and PinsZeigen and KnopfRegel read it afterwards.
void TfrmXKTSE::StatusZeigen(int status) {
    FStatus = status;
    lblStatus->setText(QStringLiteral("%1: %2").arg(status).arg(CTSE_Status_ToDo(status)));
    const QDate bis = FMani->ZertifikatGueltigBis();
    // The date shows only when it is valid and later than 30.12.1899; the signature count shows
    // only when it is above zero.
    lblGueltigBis->setText(bis.isValid() && bis > QDate(1899, 12, 30) ? QLocale(QLocale::German).toString(bis, QStringLiteral("dd.MM.yyyy"))
                                                                       : QString());
    const qint64 n = FMani->VerbleibendeSignaturen();
    lblSignaturen->setText(n > 0 ? QStringLiteral("Verbleibende Signaturen: ") + QLocale(QLocale::German).toString(n)
                                 : QString());
}

void TfrmXKTSE::PinsZeigen(const TTSE_KassenDaten& d) {
    // A PIN the user has typed stays; the device's PINs (none for a device to
    // connect) only fill untouched fields.
    const auto setze = [this](QLineEdit* e, int pin) {
        if (e->isModified()) return;
        // A PIN the device reports as 42 is shown as "00042". With status 5, or with no PIN, the
        // field is emptied.
        e->setText(pin > 0 && FStatus != 5 ? QStringLiteral("%1").arg(pin, 5, 10, QLatin1Char('0')) : QString());
    };
    setze(edtAdminPin, d.AdminPin);
    setze(edtTimeAdminPin, d.TimeAdminPin);
}

// With a working driver, status 1 offers the test, 3 activation and 5 connection. Only the enabled
// ones of these buttons are visible.
void TfrmXKTSE::KnopfRegel() {
    const bool ok = FTreiber.FTreiberOK;
    btnTest->setEnabled(ok && FStatus == 1);
    btnAktivieren->setEnabled(ok && FStatus == 3);
    btnVerbinden->setEnabled(ok && FStatus == 5);
    for (QPushButton* b : {btnTest, btnAktivieren, btnVerbinden}) b->setVisible(b->isEnabled());
    const bool verbinden = btnVerbinden->isEnabled();
    grpAktivierung->setEnabled(btnAktivieren->isEnabled() || verbinden);
    // The PIN reset is offered only for status 6. In connect mode, the PUK row and the activation
    // text are hidden.
    btnPinsAendern->setEnabled(FStatus == 6);
    edtPuk->setEnabled(!verbinden);
    lblPuk->setVisible(!verbinden);
    edtPuk->setVisible(!verbinden);
    lblPukErklaerung->setVisible(!verbinden);
    lblErklaerungVerbinden->setVisible(verbinden);
    lblErklaerungAktivieren->setVisible(!verbinden);
}

// FAktivierungLaeuft blocks re-entry, for example from an activation change during a message box.
// The scope guard clears it even when an exception leaves the method.
void TfrmXKTSE::Aktivierung() {
    if (FAktivierungLaeuft) return;
    FAktivierungLaeuft = true;
    // Everything that could start a second action is disabled during the refresh.
    const auto ende = qScopeGuard([this] { FAktivierungLaeuft = false; });
    try {
        for (QWidget* w : {static_cast<QWidget*>(pgcSeiten), static_cast<QWidget*>(btnBuchen),
                           static_cast<QWidget*>(btnBeenden), static_cast<QWidget*>(btnTreiberUpdate)})
            w->setEnabled(false);
        // Parameters: read anew, but an edit not yet stored stays on screen.
        const TZEV_TSE_Options ausDB = TZEV_TSE_Options::Lesen();
        // On the first run, FParameterGelesen is false and the stored values are always shown.
        // Later, the mask is compared with the values read last time, so unsaved edits survive the
        // refresh.
        const bool bearbeitet = FParameterGelesen && ParameterAusMaske() != FWerteAusDB;
        FWerteAusDB = ausDB;
        FParameterGelesen = true;
        // When the user has edits on screen, only the read-only state of the customer code follows
        // the newly read values.
        if (!bearbeitet) ParameterZeigen(ausDB);
        else edtKundenKennung->setReadOnly(!TZEV_TSE_Options::KundenKennungPlatzhalter(ausDB.KundenKennung));
        // FWerteAusMaske keeps what is on screen after the refresh.
        FWerteAusMaske = ParameterAusMaske();

        Hinweis(QStringLiteral("Bitte warten - Treiber Status wird eingelesen"));
        FTreiber.StatusLesen();
        FTreiber.UpdateInfoLesen();
        TreiberZeigen();

        Hinweis(QStringLiteral("Bitte warten - TSE Informationen werden abgefragt"));
        // Without a working driver the device is not asked at all, and the status stays 1.
        int status = 1;
        TTSE_KassenDaten d;
        if (FTreiber.FTreiberOK) status = FMani->TSE_Aktiv_Daten(d);
        StatusZeigen(status);
        lblKassenId->setText(d.KassenId);
        lblSeriennummer->setText(d.Seriennummer);
        // The PINs are filled in only when the device was asked; d is empty otherwise.
        if (FTreiber.FTreiberOK) PinsZeigen(d);
        else {  // nothing was asked: no values of an earlier call
            lblGueltigBis->clear();
            lblSignaturen->clear();
        }
        KnopfRegel();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmXKTSE.Aktivierung"), e, true);
    }
    // This part runs after the try block, so the window is re-enabled even when the refresh
    // failed. The update button comes back only when an update is pending.
    Hinweis({});
    for (QWidget* w : {static_cast<QWidget*>(pgcSeiten), static_cast<QWidget*>(btnBuchen), static_cast<QWidget*>(btnBeenden)})
        w->setEnabled(true);
    btnTreiberUpdate->setEnabled(FTreiber.FTreiberUpdate);
    // The tab that needs the user next is brought to the front.
    if (btnAktivieren->isEnabled() || btnVerbinden->isEnabled()) pgcSeiten->setCurrentWidget(tsAktivieren);
    else if (FStatus == 6) pgcSeiten->setCurrentWidget(tsPinsZuruecksetzen);
}

// Empty or non-numeric text gives 0, which the callers treat as missing; leading zeros are lost,
// so "00042" gives 42.
int TfrmXKTSE::PinLesen(const QLineEdit* e) {
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool TfrmXKTSE::VorbedingungenAktivierung() {
    if (!TZEV_TSE_Options::KundenKennungGesetzt(FWerteAusDB.KundenKennung)) {
        Meldung(QStringLiteral("Die Kundenkennung ist nicht gesetzt!"));
        return false;
    }
    // The open-till check blocks only while TSEAKTIV is still off.
    if (!FMani->TSE_Aktiv() && FMani->KasseOffen()) {
        TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("TSEDLL"), 1012);
        return false;
    }
    return true;
}

// Shared sequence for activation and connection: a hint, the device call, and the status and
// identifiers taken from the result.
void TfrmXKTSE::GeraeteAufruf(const QString& hinweis, QPushButton* knopf,
                              const std::function<int(TTSE_KassenDaten&)>& aufruf) {
    Hinweis(hinweis);
    const auto ende = qScopeGuard([this] { Hinweis({}); });
    // A till that does not sign yet gets its receipt texts first.
    if (!FMani->TSE_Aktiv()) TTSE_BonTexte::Vorbereiten(TQLNProgramm::GetRId());
    TTSE_KassenDaten d;
    const int status = aufruf(d);
    StatusZeigen(status);
    lblKassenId->setText(d.KassenId);
    lblSeriennummer->setText(d.Seriennummer);
    // After status 6 or 7 the button just used is disabled and hidden, and the PIN reset follows
    // status 6. The view then switches to the parameter tab.
    knopf->setEnabled(status != 6 && status != 7);
    knopf->setVisible(knopf->isEnabled());
    grpAktivierung->setEnabled(btnAktivieren->isEnabled() || btnVerbinden->isEnabled());
    btnPinsAendern->setEnabled(status == 6);
    pgcSeiten->setCurrentWidget(tsParameter);
}

// Returns true only when the device was actually called, not when a check stopped the action.
bool TfrmXKTSE::btnAktivierenClick() {
    bool aufgerufen = false;
    Aktion(QStringLiteral("TfrmXKTSE.btnAktivierenClick"), [&] {
        if (!VorbedingungenAktivierung()) return;
        const int admin = PinLesen(edtAdminPin), timeAdmin = PinLesen(edtTimeAdminPin), puk = PinLesen(edtPuk);
        if (admin == 0) return Meldung(QStringLiteral("Bitte geben Sie eine Admin-PIN ein!"));
        if (timeAdmin == 0) return Meldung(QStringLiteral("Bitte geben Sie eine Time-Admin-PIN ein!"));
        if (puk == 0) return Meldung(QStringLiteral("Bitte geben Sie eine PUK ein!"));
        GeraeteAufruf(QStringLiteral("Bitte warten - TSE wird aktiviert"), btnAktivieren, [&](TTSE_KassenDaten& d) {
            return FMani->TSE_Aktivieren(admin, timeAdmin, puk, TQLNProgramm::GetRId(), d);
        });
        edtPuk->clear();  // the PUK is not kept on screen once the device has it
        aufgerufen = true;
    });
    return aufgerufen;
}

bool TfrmXKTSE::btnVerbindenClick() {
    bool aufgerufen = false;
    Aktion(QStringLiteral("TfrmXKTSE.btnVerbindenClick"), [&] {
        if (!VorbedingungenAktivierung()) return;
        // With KBVORERL set, the user must confirm before connecting; answering no ends the
        // action.
        if (TParameter::GetBooleanValueByName(QStringLiteral("KBVORERL")) &&
            !Frage(QStringLiteral("Ein Kassenabschluss ohne Zählung ist mit eingeschalteter TSE nicht möglich.\r\n"
                                  "Wollen Sie trotzdem fortfahren?")))
            return;
        // Here the fields are checked for being empty, not for 0, so a typed "00000" is accepted
        // and passed to the device as 0.
        const int admin = PinLesen(edtAdminPin), timeAdmin = PinLesen(edtTimeAdminPin);
        if (edtAdminPin->text().trimmed().isEmpty())
            return Meldung(QStringLiteral("Bitte geben Sie die Admin-PIN ein, die Sie bei Aktivierung der TSE vergeben haben!5-stellige "));
        if (edtTimeAdminPin->text().trimmed().isEmpty())
            return Meldung(QStringLiteral("Bitte geben Sie die Time-Admin-PIN ein, die Sie bei Aktivierung der TSE vergeben haben!5-stellige "));
        GeraeteAufruf(QStringLiteral("Bitte warten - TSE wird mit Kasse verbunden"), btnVerbinden, [&](TTSE_KassenDaten& d) {
            return FMani->TSE_Connect(admin, timeAdmin, TQLNProgramm::GetRId(), d);
        });
        aufgerufen = true;
    });
    return aufgerufen;
}

// Unlike activation, the customer-code and KBVORERL messages here only warn and do not stop the
// test.
bool TfrmXKTSE::btnTestClick() {
    bool aufgerufen = false;
    Aktion(QStringLiteral("TfrmXKTSE.btnTestClick"), [&] {
        Hinweis(QStringLiteral("Bitte warten - TSE Informationen werden abgefragt"));
        const auto ende = qScopeGuard([this] { Hinweis({}); });
        if (!TZEV_TSE_Options::KundenKennungGesetzt(FWerteAusDB.KundenKennung))
            Meldung(QStringLiteral("Die Kundenkennung ist nicht gesetzt!"));
        if (TParameter::GetBooleanValueByName(QStringLiteral("KBVORERL")))
            Meldung(QStringLiteral("Ein Kassenabschluss ohne Zählung ist mit eingeschalteter TSE nicht möglich."));
        FMani->Testen_Stammdaten_Allgemein(TQLNProgramm::GetRId());
        QString seriennummer;
        // The device is first asked without credentials. For status 6 or 7 it is asked again with
        // TSE_Aktiv_Daten, and the serial number from that answer takes precedence when it is not
        // empty.
        int status = FMani->TSE_Inaktiv_Daten(seriennummer);
        aufgerufen = true;
        if (status == 2) Meldung(QStringLiteral("Möglicherweise ist die TSE nicht korrekt eingesteckt."));
        // The parameter offer comes only when TSEAKTIV is off and the first answer was 6.
        if (!FMani->TSE_Aktiv() && status == 6 &&
            Frage(QStringLiteral("Es wurden Anmeldedaten gefunden, der Parameter steht aber auf Aus. Soll er eingeschaltet werden?")))
            FMani->TSE_Parameter_Schalten(true);
        if (status == 6 || status == 7) {
            TTSE_KassenDaten d;
            status = FMani->TSE_Aktiv_Daten(d);
            lblKassenId->setText(d.KassenId);
            if (!d.Seriennummer.isEmpty()) seriennummer = d.Seriennummer;
            StatusZeigen(status);
            PinsZeigen(d);
        }
        // The label ends up with the status of the last device answer.
        StatusZeigen(status);
        lblSeriennummer->setText(seriennummer);
        KnopfRegel();
        if (btnAktivieren->isEnabled() || btnVerbinden->isEnabled()) pgcSeiten->setCurrentWidget(tsAktivieren);
    });
    return aufgerufen;
}

// The PIN reset requires TSEAKTIV to be on.
bool TfrmXKTSE::btnPinsAendernClick() {
    bool aufgerufen = false;
    Aktion(QStringLiteral("TfrmXKTSE.btnPinsAendernClick"), [&] {
        if (!FMani->TSE_Aktiv())
            return Meldung(QStringLiteral("Die TSE ist für diese Kasse nicht eingeschaltet (Parameter TSEAKTIV)."));
        // The PUK is checked for being empty, not for 0, so "000000" is passed as 0.
        if (edtResetPuk->text().trimmed().isEmpty())
            return Meldung(QStringLiteral("Bitte geben Sie die PUK ein, die Sie bei Aktivierung der TSE vergeben haben!"));
        const int puk = PinLesen(edtResetPuk), admin = PinLesen(edtNeueAdminPin), timeAdmin = PinLesen(edtNeueTimeAdminPin);
        if (admin == 0) return Meldung(QStringLiteral("Bitte geben Sie eine Admin-PIN ein!"));
        if (timeAdmin == 0) return Meldung(QStringLiteral("Bitte geben Sie eine Time-Admin-PIN ein!"));
        Hinweis(QStringLiteral("Bitte warten - die PINs werden geändert"));
        const auto ende = qScopeGuard([this] { Hinweis({}); });
        const int status = FMani->TSE_UnblockPINs(puk, admin, timeAdmin);
        aufgerufen = true;
        // The PUK field is cleared after the device call, whatever status it returned.
        edtResetPuk->clear();
        StatusZeigen(status);
    });
    return aufgerufen;
}

bool TfrmXKTSE::btnTreiberUpdateClick() {
    bool ergebnis = false;
    Aktion(QStringLiteral("TfrmXKTSE.btnTreiberUpdateClick"), [&] {
        if (FProgress && FProgress->Abgebrochen()) {  // a cancelled display would stop the next wait at once
            delete FProgress;
            FProgress = nullptr;
        }
        // The progress dialog is reused across clicks and has this window as its parent.
        if (!FProgress) {
            FProgress = new TQLNStdProgressDialog(QStringLiteral("Treiber installieren ..."), 420, 160, this);
            FProgress->AddCounter(QStringLiteral("Warten"), QStringLiteral("Die Installation kann bis zu 20 Minuten dauern"));
        }
        TTSE_TreiberPflege::Rueckmeldung r;
        r.Hinweis = [this](const QString& t) { Hinweis(t); };
        // A negative wait value closes the dialog. Otherwise it sets the counter and shows the
        // dialog on first use.
        r.Fortschritt = [this](int warten) {
            if (warten < 0) return FProgress->Schliessen();
            FProgress->SetCounter(QStringLiteral("Warten"), warten);
            if (!FProgress->isVisible()) FProgress->Anzeigen();
        };
        r.Abgebrochen = [this] { return FProgress->Abgebrochen(); };
        const QString text = FTreiber.Aktualisieren(r);
        // The result is true only when the driver works and no further update is pending.
        ergebnis = FTreiber.FTreiberOK && !FTreiber.FTreiberUpdate;
        TreiberZeigen();
        KnopfRegel();
        Hinweis({});
        Meldung(text);
    });
    return ergebnis;
}

// Needed for the F5 shortcut, which also fires while Buchen is disabled.
bool TfrmXKTSE::btnBuchenClick() {
    if (!btnBuchen->isEnabled()) return false;
    bool gebucht = false;
    Aktion(QStringLiteral("TfrmXKTSE.btnBuchenClick"), [&] {
        const TZEV_TSE_Options neu = ParameterAusMaske();
        // An empty customer code is allowed; any other code must have exactly 8 characters.
        if (!neu.KundenKennung.isEmpty() && neu.KundenKennung.size() != 8) {
            Meldung(QStringLiteral("Die Kundenkennung besteht nicht aus 8 Zeichen"));
            Meldung(QStringLiteral("Die Werte sind nicht korrekt gefüllt"));
            return;
        }
        // Schreiben gets the old and the new values. When it returns false, the window keeps its
        // previous state.
        if (!TZEV_TSE_Options::Schreiben(FWerteAusDB, neu)) return;
        FWerteAusDB = neu;
        FWerteAusMaske = neu;
        edtKundenKennung->setText(neu.KundenKennung);
        edtKundenKennung->setReadOnly(!TZEV_TSE_Options::KundenKennungPlatzhalter(neu.KundenKennung));
        gebucht = true;
        Meldung(QStringLiteral("Die Parameter wurden gespeichert"));
    });
    return gebucht;
}

// Spaces are removed before copying, so the clipboard gets the value without any spaces.
void TfrmXKTSE::btnKopierenKassenIdClick() {
    QGuiApplication::clipboard()->setText(lblKassenId->text().remove(u' '));
}

void TfrmXKTSE::btnKopierenSeriennummerClick() {
    QGuiApplication::clipboard()->setText(lblSeriennummer->text().remove(u' '));
}

// The window lives on the stack, so its destructor releases the device once the modal window has
// closed; an exception is registered and the result is false.
bool TXKTSEConfigurator::Execute(const QString& id) {
    try {
        TfrmXKTSE frm(id);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKTSEConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKTSE() {
    // The counter makes the registration run only on the first call.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKTSEConfigurator>(), QStringLiteral("TSE"), QStringLiteral("Konfiguration TSE"),
                           QStringLiteral("Konfiguration der TSE"), QStringLiteral("TSE"));
}
