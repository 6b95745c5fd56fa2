/*
 * Edits the card terminal settings and tests the connection. The settings are IP, port, password,
 * receipt printing, the debit text and an IP guard. Konfig_2_Frame fills the fields and keeps the
 * computer number FRNr. ZVTAktiv uses FRNr to read the USEZVT parameter, and Frame_2_Konfig writes
 * it back. Eingaben collects the raw field texts, Pruefen validates them into a TZEV_ZVT_Config,
 * and Konfig_Auslesen shows the first error. Both saving and the test button go through that path.
 * TestStarten then runs Verbindungstest under a wait cursor and shows the result in lblErgebnis in
 * grey, red or green.
 */
#include "TZEV_ACfg_EditFrame_ZVT_Config.h"

#include "host/TParameter.h"
#include "host/TQLNZVT.h"
#include "host/ui/TQLNMaskEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
const QString CZVTAktiv = QStringLiteral("Der ZVT-Parameter ist aktiv");
const QString CZVTNichtAktiv = QStringLiteral(
    "ACHTUNG: Der ZVT-Parameter ist nicht aktiv. Um die ZVT zu nutzen, muss der Benutzerparameter 'USEZVT' "
    "aktiviert werden.");
const QColor CGrau(Qt::gray);
const QColor CRot(Qt::red);
const QColor CGruen(0, 128, 0);

QString IPFehler(const QString& text) { return QStringLiteral("Die IP-Adresse ") + text + QStringLiteral(" ist ungültig!"); }

// The field accepts digits only, up to laenge characters. Its width fits laenge+2 zeros plus 12
// pixels; for example, laenge 5 for the port leaves room for seven digits.
QLineEdit* Ziffernfeld(QWidget* owner, int laenge, const char* name) {
    auto* e = new QLineEdit(owner);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(laenge);
    // The pattern also accepts the empty string. An empty field therefore reaches Pruefen, where
    // toUInt or toInt fails and the field is refused.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QString(laenge + 2, u'0')) + 12);
    return e;
}

TQLNMaskEdit* IPFeld(QWidget* owner, const char* name) {
    auto* e = new TQLNMaskEdit(3, 15, owner);
    e->setObjectName(QLatin1String(name));
    // The mask has four groups of three digits. MaskenText is the form that is both written and
    // read.
    e->SetFesteMaske(QStringLiteral("999.999.999.999"));
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000.000")) + 16);
    return e;
}
}  // namespace

TZEV_ACfg_EditFrame_ZVT_Config::TZEV_ACfg_EditFrame_ZVT_Config(QWidget* owner) : QWidget(owner) {
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    edtIP = IPFeld(this, "edtIP");
    edtPort = Ziffernfeld(this, 5, "edtPort");
    edtPasswort = Ziffernfeld(this, 6, "edtPasswort");
    auto* lblPasswortHinweis = new QLabel(
        QStringLiteral("Das Passwort entspricht normalerweise der Werkseinstellung des Terminals und sollte nur in "
                       "Ausnahmefällen geändert werden."),
        this);
    lblPasswortHinweis->setWordWrap(true);
    // Each label gets its field as buddy, so the shortcuts I, o and w focus the matching field.
    // The pairs fill grid rows 0 to 2.
    const QList<std::pair<QString, QWidget*>> felder{{QStringLiteral("&IP:"), edtIP},
                                                     {QStringLiteral("P&ort:"), edtPort},
                                                     {QStringLiteral("Pass&wort:"), edtPasswort}};
    for (int i = 0; i < felder.size(); ++i) {
        auto* lbl = new QLabel(felder[i].first, this);
        lbl->setBuddy(felder[i].second);
        g->addWidget(lbl, i, 0);
        g->addWidget(felder[i].second, i, 1);
    }
    // The password note sits beside the password field in column 2, and that column takes the
    // spare width.
    g->addWidget(lblPasswortHinweis, 2, 2);
    g->setColumnStretch(2, 1);
    l->addLayout(g);

    // The width combo and the guard address stand in the gaps of their sentences.
    auto* druck = new QHBoxLayout;
    chbKasseDruckt = new QCheckBox(QStringLiteral("Belege werden auf einem Bondrucker gedruckt mit"), this);
    cmbDruckBreite = new QComboBox(this);
    cmbDruckBreite->setObjectName(QStringLiteral("cmbDruckBreite"));
    cmbDruckBreite->addItems({QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("80")});
    // Index 2 ("80") is only the choice shown before any configuration is loaded.
    cmbDruckBreite->setCurrentIndex(2);
    druck->addWidget(chbKasseDruckt);
    druck->addWidget(cmbDruckBreite);
    druck->addWidget(new QLabel(QStringLiteral("Zeichen Breite."), this));
    druck->addStretch(1);
    l->addLayout(druck);
    chbLastschrift = new QCheckBox(QStringLiteral("Lastschrifttext auf Bonrückseite."), this);
    l->addWidget(chbLastschrift);
    auto* schutz = new QHBoxLayout;
    chbIPSchutz = new QCheckBox(QStringLiteral("Verbindungen zum Terminal nur vom Rechner mit der IP"), this);
    edtSchutzIP = IPFeld(this, "edtSchutzIP");
    schutz->addWidget(chbIPSchutz);
    schutz->addWidget(edtSchutzIP);
    schutz->addWidget(new QLabel(QStringLiteral("zulassen."), this));
    schutz->addStretch(1);
    l->addLayout(schutz);

    auto* test = new QHBoxLayout;
    btnTest = new QPushButton(QStringLiteral("&Test starten"), this);
    btnTest->setObjectName(QStringLiteral("btnTest"));
    btnTest->setAutoDefault(false);
    lblErgebnis = new QLabel(this);
    lblErgebnis->setObjectName(QStringLiteral("lblErgebnis"));
    lblErgebnis->setWordWrap(true);
    test->addWidget(btnTest);
    test->addWidget(lblErgebnis, 1);
    l->addLayout(test);
    l->addStretch(1);

    // The width counts only when the till prints, the guard address only while the guard is on.
    connect(chbKasseDruckt, &QCheckBox::toggled, cmbDruckBreite, &QWidget::setEnabled);
    connect(chbIPSchutz, &QCheckBox::toggled, edtSchutzIP, &QWidget::setEnabled);
    // toggled fires only on a change, so the disabled start state is set by hand. When
    // Konfig_2_Frame later checks a box, the signal enables its field.
    cmbDruckBreite->setEnabled(false);
    edtSchutzIP->setEnabled(false);

    connect(btnTest, &QPushButton::clicked, this, [this] {
        // TestStarten runs only when the work guard on the window converts to true.
        const TQLNWorkGuard guard(window(), QStringLiteral("TZEV_ACfg_EditFrame_ZVT_Config.btnTestClick"));
        if (guard) ACfgFrameSchritt("TZEV_ACfg_EditFrame_ZVT_Config.btnTestClick", [&] { TestStarten(); });
    });
}

void TZEV_ACfg_EditFrame_ZVT_Config::Ergebnis(const QString& text, const QColor& farbe) {
    lblErgebnis->setText(text);
    QPalette p = lblErgebnis->palette();
    p.setColor(QPalette::WindowText, farbe);
    lblErgebnis->setPalette(p);
}

bool TZEV_ACfg_EditFrame_ZVT_Config::ZVTAktiv() const {
    // Example: a parameter value of " j " becomes "J" after trimming and upper-casing, which
    // counts as active. Any other value, including an empty one, counts as inactive.
    return TParameter::StringParamRead(QStringLiteral("USEZVT"), FRNr).trimmed().toUpper() == QStringLiteral("J");
}

void TZEV_ACfg_EditFrame_ZVT_Config::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_ZVT_Config.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_ZVT_Config&>(konfig);
        const TZEV_ZVT_Config& c = k.Config;
        edtIP->setText(c.IP.MaskenText());
        edtPort->setText(QString::number(c.Port));
        // The password is shown as six zero-padded digits; for example, 42 becomes "000042".
        edtPasswort->setText(QString::asprintf("%.6d", c.Passwort));
        chbKasseDruckt->setChecked(c.KasseDruckt);
        const int breite = cmbDruckBreite->findText(QString::number(c.DruckBreite));
        // A stored width that is not 40, 60 or 80 falls back to index 0, which is "40".
        cmbDruckBreite->setCurrentIndex(breite < 0 ? 0 : breite);
        chbLastschrift->setChecked(c.LastschriftRueckseite);
        chbIPSchutz->setChecked(c.IPSchutz);
        edtSchutzIP->setText(c.SchutzIP.MaskenText());
        // FRNr is set before ZVTAktiv, because ZVTAktiv reads the parameter for this computer
        // number.
        FRNr = k.EigeneRNr();
        if (ZVTAktiv()) Ergebnis(CZVTAktiv, CGrau);
        else Ergebnis(CZVTNichtAktiv, CGrau);
    });
}

TZEV_ACfg_EditFrame_ZVT_Config::Eingabe TZEV_ACfg_EditFrame_ZVT_Config::Eingaben() const {
    Eingabe e;
    e.IP = edtIP->MaskenText();
    e.Port = edtPort->text();
    e.Passwort = edtPasswort->text();
    e.KasseDruckt = chbKasseDruckt->isChecked();
    e.DruckBreite = cmbDruckBreite->currentText().toInt();
    e.Lastschrift = chbLastschrift->isChecked();
    e.IPSchutz = chbIPSchutz->isChecked();
    e.SchutzIP = edtSchutzIP->MaskenText();
    return e;
}

QString TZEV_ACfg_EditFrame_ZVT_Config::Pruefen(const Eingabe& e, TZEV_ZVT_Config& c) {
    TZEV_ZVT_Config neu;
    neu.IP = TZEV_IPAdresse::AusMaskenText(e.IP);
    // The first failing field decides the message. The order is IP, port, password, then the guard
    // IP.
    if (!neu.IP.Definiert()) return IPFehler(e.IP);
    bool ok = false;
    const uint port = e.Port.trimmed().toUInt(&ok, 10);
    // Example: "70000" parses but exceeds 65535, so it is refused; "0" and an empty text are
    // refused as well.
    if (!ok || port == 0 || port > 65535) return QStringLiteral("Der Port ist ungültig!");
    neu.Port = port;
    const int passwort = e.Passwort.trimmed().toInt(&ok, 10);
    // Values above 999999 or longer than six digits are refused. "000042" passes and is stored as
    // 42.
    if (!ok || passwort < 0 || passwort > 999999 || e.Passwort.trimmed().size() > 6)
        return QStringLiteral("Das Passwort ist ungültig! Es besteht aus höchstens sechs Ziffern.");
    neu.Passwort = passwort;
    neu.KasseDruckt = e.KasseDruckt;
    // The width is taken from the combo without a check; the combo only offers 40, 60 and 80.
    neu.DruckBreite = qint16(e.DruckBreite);
    neu.LastschriftRueckseite = e.Lastschrift;
    neu.IPSchutz = e.IPSchutz;
    neu.SchutzIP = TZEV_IPAdresse::AusMaskenText(e.SchutzIP);
    // A valid guard address is required only while the guard is on. Otherwise whatever the field
    // holds is stored as it is.
    if (neu.IPSchutz && !neu.SchutzIP.Definiert()) return IPFehler(e.SchutzIP);
    // c is changed only after every check has passed.
    c = neu;
    return {};
}

bool TZEV_ACfg_EditFrame_ZVT_Config::Konfig_Auslesen(TZEV_ZVT_Config& c) {
    const QString fehler = Pruefen(Eingaben(), c);
    if (fehler.isEmpty()) return true;
    // Only the first error text from Pruefen is shown, and c is left unchanged.
    TQLNInfo::ShowMeldung(mkHinweis, {fehler}, QStringLiteral("STANDARD"), 994);
    return false;
}

bool TZEV_ACfg_EditFrame_ZVT_Config::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_ZVT_Config.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_ZVT_Config&>(konfig);
        TZEV_ZVT_Config c;
        if (!Konfig_Auslesen(c)) return false;
        k.Config = c;
        // The computer number from loading is written back together with the settings.
        k.EigeneRNr_Set(FRNr);
        return true;
    });
}

// The failure text, or empty when the terminal answered and the connection closed cleanly.
QString TZEV_ACfg_EditFrame_ZVT_Config::Verbindungstest(const TZEV_ZVT_Config& c) {
    // The guard is checked first against this computer's local IP. A test from any other computer
    // therefore fails before the terminal is contacted.
    if (c.IPSchutz && TZEV_IPAdresse::AusText(TQLNZVT::GetLocalIP()) != c.SchutzIP)
        return QStringLiteral("Der aktuelle Rechner hat nicht die zugelassene IP.");
    std::unique_ptr<TQLNZVT> zvt = TQLNZVT::Neu();
    if (zvt->BibliothekFehlt()) return QStringLiteral("ZVT steht nicht zur Verfügung (ZVT-DLL fehlt vermutlich)!");
    TQLNZVT_Einstellung e;
    e.SeriellerPort = -1;
    // The port is padded to five digits; for example, 80 becomes ":00080". The password uses the
    // same six-digit form as the field.
    e.Adresse = c.IP.MaskenText() + QString::asprintf(":%.5u", c.Port);
    e.Passwort = QString::asprintf("%.6d", c.Passwort);
    e.AktionsTimeout = 120;
    e.VerbindungsTimeout = 15;
    e.KasseDruckt = c.KasseDruckt;
    e.DruckBreite = c.DruckBreite;
    zvt->Einrichten(e);
    // The test succeeds only when both connecting and closing succeed. Because || short-circuits,
    // Trennen runs only after Verbinden has succeeded.
    if (!zvt->Verbinden() || !zvt->Trennen()) return QStringLiteral("Verbindung nicht erfolgreich!");
    return {};
}

void TZEV_ACfg_EditFrame_ZVT_Config::TestStarten() {
    TZEV_ZVT_Config c;
    // Invalid input shows its own message through Konfig_Auslesen, then the red label. No
    // connection is attempted.
    if (!Konfig_Auslesen(c)) {
        Ergebnis(QStringLiteral("Die Konfiguration enthält fehlerhafte Daten"), CRot);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString fehler;
    // A std::exception is registered and turned into a failure text, so the cursor is still
    // restored below.
    try {
        fehler = Verbindungstest(c);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_ACfg_EditFrame_ZVT_Config.TestStarten"), e, false);
        fehler = QStringLiteral("Unerwartete Exception");
    }
    QApplication::restoreOverrideCursor();
    // A successful test with USEZVT switched off is still shown in red, together with the hint to
    // enable the parameter.
    if (!fehler.isEmpty()) Ergebnis(fehler, CRot);
    else if (!ZVTAktiv())
        Ergebnis(QStringLiteral("Der Verbindungstest war erfolgreich. Die ZVT ist jedoch nicht aktiviert. Um die ZVT "
                                "zu nutzen, muss der Benutzerparameter 'USEZVT' aktiviert werden."),
                 CRot);
    else Ergebnis(QStringLiteral("Test erfolgreich"), CGruen);
}
