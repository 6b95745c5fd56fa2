/*
 * Manages the stored internet connections of one kind, FTP or HTTP, in the Tinetfile table.
 * TINETVerbindungen reads, checks, writes and deletes records keyed by kind and name.
 * TINETVerbindungDlg edits one connection and saves it only once Pruefe returns no message.
 * TINETDialog lists the connections, opens the edit dialog for Neu and Aendern, and reloads after
 * each save or delete, keeping the selection on a connection by its name. When Execute receives a
 * target string, the list acts as a chooser: activating a row closes the dialog with that row's
 * name.
 */
#include "TINETDialog.h"

#include "TListenKnoepfe.h"
#include "TVTQLNVRList.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/records/Tinetfile.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Name is the first column in both the FTP and the HTTP layout, so lookups by name read column 0.
constexpr int CSpalteName = 0;

// Returns a message when text has more than max characters, otherwise an empty string, which
// callers take as passed; for example, a 31-character name checked against 30 yields the message.
QString Laenge(const QString& text, int max, const QString& was) {
    return text.size() > max ? QStringLiteral("%1 darf höchstens %2 Zeichen lang sein.").arg(was).arg(max) : QString();
}

// Reads the connection of this kind and name into the buffer; true when it exists.
bool Lese(Tinetfile& f, int art, const QString& name) {
    // The buffer is cleared first so that no value from an earlier read ends up in the key. Kind
    // and name then form the key for an exact match on the primary index.
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Art.SetKeyWert(art);
    f.Name.SetKeyWert(name);
    return f.Get_eq();
}
}  // namespace

// --- TINETVerbindungen ------------------------------------------------------

QList<TINETVerbindung> TINETVerbindungen::Lade() const {
    QList<TINETVerbindung> liste;
    Tinetfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    // Only records of this object's kind are walked, in the order of the primary index.
    f.Art.SetFilter(FArt);
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode())
        liste.append({f.Name.GetWert(), f.Host.GetWert(), f.Port.GetWert(), f.Benutzer.GetWert(), f.Passwort.GetWert(),
                      f.Pfad.GetWert()});
    f.Close();
    return liste;
}

bool TINETVerbindungen::Vorhanden(const QString& name) const {
    Tinetfile f;
    f.Open(254, -1);
    const bool ja = Lese(f, FArt, name);
    f.Close();
    return ja;
}

// Returns the first problem found as a message for the user, or an empty string when the
// connection may be stored. The checks run in this order: name; then either the FTP server, port
// and directory or the HTTP address; then user and password.
QString TINETVerbindungen::Pruefe(const TINETVerbindung& v, const QString& altName) const {
    const QString name = v.Name.trimmed();
    if (name.isEmpty()) return QStringLiteral("Bitte geben Sie einen Namen für die Verbindung ein.");
    if (QString t = Laenge(name, 30, QStringLiteral("Der Name")); !t.isEmpty()) return t;
    // When editing, keeping the old name does not count as a clash with itself. A new connection
    // passes an empty altName, so any name that already exists is refused. The trimmed name is
    // checked, which is the same form Speichere writes.
    if (name != altName && Vorhanden(name)) return QStringLiteral("Eine Verbindung mit diesem Namen existiert bereits.");
    if (IstFTP()) {
        const QString host = v.Host.trimmed();
        if (host.isEmpty()) return QStringLiteral("Bitte geben Sie den Server der Verbindung ein.");
        if (host.contains(QLatin1Char(' ')) || host.contains(QLatin1String("://")))
            return QStringLiteral("Bitte geben Sie den Server ohne Protokoll und ohne Leerzeichen ein, zum Beispiel "
                                  "ftp.example.com.");
        if (QString t = Laenge(host, 100, QStringLiteral("Der Server")); !t.isEmpty()) return t;
        // This is the same range the dialog's port spin box allows.
        if (v.Port < 1 || v.Port > 65535) return QStringLiteral("Der Port muss zwischen 1 und 65535 liegen.");
        if (QString t = Laenge(v.Pfad.trimmed(), 255, QStringLiteral("Das Verzeichnis")); !t.isEmpty()) return t;
    } else {
        const QUrl url(v.Pfad.trimmed(), QUrl::StrictMode);
        const QString schema = url.scheme().toLower();
        if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) ||
            url.host().isEmpty())
            return QStringLiteral("Bitte geben Sie eine gültige Adresse ein, die mit http:// oder https:// beginnt.");
        if (QString t = Laenge(v.Pfad.trimmed(), 255, QStringLiteral("Die Adresse")); !t.isEmpty()) return t;
    }
    // User and password are measured untrimmed here. Speichere later trims the user but stores the
    // password exactly as typed.
    if (QString t = Laenge(v.Benutzer, 60, QStringLiteral("Der Benutzer")); !t.isEmpty()) return t;
    if (QString t = Laenge(v.Passwort, 100, QStringLiteral("Das Passwort")); !t.isEmpty()) return t;
    return {};
}

// Writes the connection without calling Pruefe, so callers check first, as
// TINETVerbindungDlg::Speichern does.
void TINETVerbindungen::Speichere(TINETVerbindung v, const QString& altName) const {
    v.Name = v.Name.trimmed();
    v.Host = v.Host.trimmed();
    v.Benutzer = v.Benutzer.trimmed();
    v.Pfad = v.Pfad.trimmed();
    if (!IstFTP()) {
        // server and port of an HTTP service are those of its URL
        const QUrl url(v.Pfad);
        v.Host = url.host();
        v.Port = url.port(url.scheme().toLower() == QLatin1String("http") ? 80 : 443);
    }
    Tinetfile f;
    f.Open(254, -1);
    // The delete of the old record and the insert of the new one both lie between this QLNBuchung
    // and its Ende call.
    QLNBuchung buchung(1, QStringLiteral("TINETVerbindungen.Speichere"));
    // An edit replaces the record: the one under the old name is deleted and the new one inserted,
    // which also moves a renamed connection to its new key. A new connection has an empty altName,
    // so nothing is deleted.
    if (!altName.isEmpty() && Lese(f, FArt, altName)) f.Write(wrdonDelete);
    // Clears the fields read by Lese so that nothing from the old record is carried into the new
    // one.
    f.ClearBuffer();
    f.Art.SetWert(FArt);
    f.Name.SetWert(v.Name);
    f.Host.SetWert(v.Host);
    f.Port.SetWert(v.Port);
    f.Benutzer.SetWert(v.Benutzer);
    f.Passwort.SetWert(v.Passwort);
    f.Pfad.SetWert(v.Pfad);
    f.Write(wrdonInsert);
    buchung.Ende(QStringLiteral("TINETVerbindungen.Speichere"));
    f.Close();
}

void TINETVerbindungen::Loesche(const QString& name) const {
    Tinetfile f;
    f.Open(254, -1);
    QLNBuchung buchung(1, QStringLiteral("TINETVerbindungen.Loesche"));
    // A name that is not found is passed over without a message.
    if (Lese(f, FArt, name)) f.Write(wrdonDelete);
    buchung.Ende(QStringLiteral("TINETVerbindungen.Loesche"));
    f.Close();
}

// --- TINETVerbindungDlg -----------------------------------------------------

TINETVerbindungDlg::TINETVerbindungDlg(const TINETVerbindungen& verbindungen, const TINETVerbindung& v, bool neu,
                                       QWidget* parent)
    : TQLNForm(parent), FVerbindungen(verbindungen), FAltName(neu ? QString() : v.Name) {
    SetQLNFormPosStoreMode(2);
    const QString art = verbindungen.IstFTP() ? QStringLiteral("FTP-Verbindung") : QStringLiteral("HTTP-Verbindung");
    setWindowTitle(art + (neu ? QStringLiteral(" - Neuanlage") : QStringLiteral(" - Ändern")));
    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Creates one labelled line edit, stores it in the given member and caps its length at the
    // limit Pruefe applies to that field.
    const auto zeile = [&](QLineEdit*& e, const char* name, const QString& caption, int max, const QString& wert) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(max);
        e->setText(wert);
        form->addRow(caption, e);
    };
    zeile(edtName, "edtName", QStringLiteral("&Name:"), 30, v.Name);
    // For HTTP, edtHost and edtPort are not created here; Werte reads them only when they are
    // non-null.
    if (verbindungen.IstFTP()) {
        zeile(edtHost, "edtHost", QStringLiteral("&Server:"), 100, v.Host);
        edtPort = new QSpinBox(this);
        edtPort->setObjectName(QStringLiteral("edtPort"));
        edtPort->setRange(1, 65535);
        // A stored port of 0 or less falls back to the kind's standard port.
        edtPort->setValue(v.Port > 0 ? v.Port : verbindungen.StandardPort());
        form->addRow(QStringLiteral("&Port:"), edtPort);
    } else {
        zeile(edtPfad, "edtPfad", QStringLiteral("&Adresse (URL):"), 255, v.Pfad);
        edtPfad->setPlaceholderText(QStringLiteral("https://"));
    }
    zeile(edtBenutzer, "edtBenutzer", QStringLiteral("&Benutzer:"), 60, v.Benutzer);
    zeile(edtPasswort, "edtPasswort", QStringLiteral("Pass&wort:"), 100, v.Passwort);
    edtPasswort->setEchoMode(QLineEdit::Password);
    // edtPfad is created in either case but placed differently: as the URL line near the top for
    // HTTP, and as the directory line after the password for FTP.
    if (verbindungen.IstFTP()) {
        zeile(edtPfad, "edtPfad", QStringLiteral("&Verzeichnis:"), 255, v.Pfad);
        edtPfad->setPlaceholderText(QStringLiteral("/ (Stammverzeichnis)"));
    }
    lay->addLayout(form);
    lay->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    btnSpeichern = TListenKnoepfe::Knopf(this, knoepfe, QStringLiteral("Speichern (F5)"), "btnSpeichern");
    btnAbbrechen = TListenKnoepfe::Knopf(this, knoepfe, QStringLiteral("Abbrechen (Esc)"), "btnAbbrechen");
    lay->addLayout(knoepfe);
    connect(btnSpeichern, &QPushButton::clicked, this, &TINETVerbindungDlg::Speichern);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TINETVerbindungDlg::reject);
    // F5 saves from anywhere in the dialog, as the button text says.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, &TINETVerbindungDlg::Speichern);
    resize(460, sizeHint().height());
    QLNFormInit(verbindungen.IstFTP() ? QStringLiteral("frmINETFTPEdtForm") : QStringLiteral("frmINETHTTPEdtForm"), true);
    edtName->setFocus();
}

// Returns the fields untrimmed; Pruefe and Speichere do their own trimming.
TINETVerbindung TINETVerbindungDlg::Werte() const {
    TINETVerbindung v;
    v.Name = edtName->text();
    if (edtHost) v.Host = edtHost->text();
    if (edtPort) v.Port = edtPort->value();
    v.Benutzer = edtBenutzer->text();
    v.Passwort = edtPasswort->text();
    v.Pfad = edtPfad->text();
    return v;
}

void TINETVerbindungDlg::Speichern() {
    bool gespeichert = false;
    Aktion(QStringLiteral("TINETVerbindungDlg.Speichern"), [&] {
        const TINETVerbindung v = Werte();
        const QString fehler = FVerbindungen.Pruefe(v, FAltName);
        // A refused entry shows the message and leaves the dialog open with its input, so the user
        // can correct it.
        if (!fehler.isEmpty()) {
            TQLNInfo::ShowMeldung(mkHinweis, {fehler}, QStringLiteral("STANDARD"), 994);
            return;
        }
        // Saving under FAltName replaces the record that was opened for editing.
        FVerbindungen.Speichere(v, FAltName);
        gespeichert = true;
    });
    // closed once the guard is released
    if (gespeichert) accept();
}

// --- TINETDialog ------------------------------------------------------------

TINETDialog::TINETDialog(int art, QWidget* parent) : TQLNForm(parent), FVerbindungen(art) {
    SetQLNFormPosStoreMode(2);
    setWindowTitle(CaptionMitUnternehmensgruppe(FVerbindungen.IstFTP() ? QStringLiteral("FTP-Verbindungen")
                                                                        : QStringLiteral("HTTP-Verbindungen")));
    auto* lay = new QVBoxLayout(this);
    vriListe = new TVTQLNVRList(this);
    vriListe->setObjectName(QStringLiteral("vriListe"));
    vriListe->BeginUpdate();
    vriListe->AddColumn(QStringLiteral("Name"), 160);
    if (FVerbindungen.IstFTP()) {
        vriListe->AddColumn(QStringLiteral("Server"), 180);
        // AddColumn returns the new column's index, which is used here to right-align the port
        // numbers.
        const int port = vriListe->AddColumn(QStringLiteral("Port"), 60);
        vriListe->Columns()[port].Alignment = Qt::AlignRight | Qt::AlignVCenter;
        vriListe->AddColumn(QStringLiteral("Benutzer"), 120);
        vriListe->AddColumn(QStringLiteral("Verzeichnis"), 160);
    } else {
        vriListe->AddColumn(QStringLiteral("Adresse"), 340);
        vriListe->AddColumn(QStringLiteral("Benutzer"), 120);
    }
    vriListe->EndUpdate();
    lay->addWidget(vriListe, 1);
    auto* knoepfe = new QHBoxLayout;
    btnNeu = TListenKnoepfe::Knopf(this, knoepfe, QStringLiteral("Neu (Einfg)"), "btnNeu");
    btnAendern = TListenKnoepfe::Knopf(this, knoepfe, QStringLiteral("Ändern (F2)"), "btnAendern");
    btnLoeschen = TListenKnoepfe::Knopf(this, knoepfe, QStringLiteral("Löschen (Entf)"), "btnLoeschen");
    knoepfe->addStretch();
    btnSchliessen = TListenKnoepfe::Knopf(this, knoepfe, QStringLiteral("Schließen (Esc)"), "btnSchliessen");
    lay->addLayout(knoepfe);
    connect(btnNeu, &QPushButton::clicked, this, &TINETDialog::Neu);
    connect(btnAendern, &QPushButton::clicked, this, &TINETDialog::Aendern);
    connect(btnLoeschen, &QPushButton::clicked, this, &TINETDialog::Loeschen);
    connect(btnSchliessen, &QPushButton::clicked, this, &TINETDialog::reject);
    // Activating a row goes through Aktiviert, which either edits or chooses, depending on the
    // mode set by Execute.
    connect(vriListe, &TVTQLNVRList::RowActivated, this, [this](TVRRow*) { Aktiviert(); });
    TListenKnoepfe::Tasten(this, vriListe, [this] { Neu(); }, [this] { Aendern(); }, [this] { Loeschen(); });
    resize(720, 400);
    QLNFormInit(FVerbindungen.IstFTP() ? QStringLiteral("frmINETFTPUebForm") : QStringLiteral("frmINETHTTPUebForm"),
                true);
    // The list is filled only after the buttons exist, because Lade enables or disables Ändern and
    // Löschen.
    Lade();
    vriListe->setFocus();
}

// Rebuilds the list from the table and selects a row by name: the given name, otherwise the name
// focused before the reload, otherwise the first row. With no rows, Ändern and Löschen are
// disabled. For example, after a delete the old name is gone, so the first row is selected.
void TINETDialog::Lade(const QString& waehlen) {
    const QString bisher = waehlen.isEmpty() ? AktuellerName() : waehlen;
    vriListe->BeginUpdate();
    // Because a read failure is caught and registered here, EndUpdate and the selection below
    // still run on whatever rows exist.
    try {
        vriListe->Rows().Clear();
        FListe = FVerbindungen.Lade();
        // FListe keeps the full records, including the password, which the rows do not show;
        // Aendern looks records up there by name.
        for (const TINETVerbindung& v : std::as_const(FListe)) {
            if (FVerbindungen.IstFTP())
                vriListe->Rows().AddRow({v.Name, v.Host, v.Port, v.Benutzer, v.Pfad});
            else
                vriListe->Rows().AddRow({v.Name, v.Pfad, v.Benutzer});
        }
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TINETDialog.Lade"), e, true);
    }
    vriListe->EndUpdate();
    TVRRow* ziel = nullptr;
    // The first row whose name matches is the one selected.
    for (int i = 0; i < vriListe->Rows().Count() && !ziel; ++i)
        if (vriListe->Rows().Row(i).Text(CSpalteName) == bisher) ziel = &vriListe->Rows().Row(i);
    if (!ziel && vriListe->Rows().Count() > 0) ziel = &vriListe->Rows().Row(0);
    if (ziel) vriListe->SelectRow(ziel);
    btnAendern->setEnabled(ziel != nullptr);
    btnLoeschen->setEnabled(ziel != nullptr);
}

QString TINETDialog::AktuellerName() const {
    // With no focused row the result is an empty string, which Loeschen and Aktiviert treat as
    // nothing to act on.
    const TVRRow* r = vriListe->FocusedRow();
    return r ? r->Text(CSpalteName) : QString();
}

void TINETDialog::Bearbeite(const TINETVerbindung& v, bool neu) {
    TINETVerbindungDlg dlg(FVerbindungen, v, neu, this);
    // After a save, the list is reloaded and the saved connection is selected by its trimmed name,
    // the same form Speichere wrote.
    if (dlg.ShowModal() == QDialog::Accepted) Lade(dlg.Werte().Name.trimmed());
}

void TINETDialog::Neu() {
    Aktion(QStringLiteral("TINETDialog.Neu"), [this] {
        TINETVerbindung v;
        v.Port = FVerbindungen.StandardPort();
        Bearbeite(v, true);
    });
}

void TINETDialog::Aendern() {
    Aktion(QStringLiteral("TINETDialog.Aendern"), [this] {
        const QString name = AktuellerName();
        // The record comes from FListe as of the last Lade, not from the table. If no name
        // matches, nothing happens.
        for (const TINETVerbindung& v : std::as_const(FListe))
            if (v.Name == name) return Bearbeite(v, false);
    });
}

void TINETDialog::Loeschen() {
    Aktion(QStringLiteral("TINETDialog.Loeschen"), [this] {
        const QString name = AktuellerName();
        // With no focused row, no question is asked.
        if (name.isEmpty()) return;
        // The connection is deleted only when the user answers yes.
        if (TQLNInfo::ShowMeldung(mkJaNein,
                                  {QStringLiteral("Möchten Sie die Verbindung „%1“ wirklich löschen?").arg(name)},
                                  QStringLiteral("STANDARD"), 981) != mrJa)
            return;
        FVerbindungen.Loesche(name);
        Lade();
    });
}

// In list mode, activation edits the row. In choice mode it stores the row's name and closes with
// accept, unless no row is focused.
void TINETDialog::Aktiviert() {
    if (!FAuswahl) return Aendern();
    FGewaehlt = AktuellerName();
    if (!FGewaehlt.isEmpty()) accept();
}

void TINETDialog::keyPressEvent(QKeyEvent* e) {
    // Return or Enter while the list has focus is handled here and not passed on to TQLNForm.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && vriListe->hasFocus()) {
        Aktiviert();
        return;
    }
    TQLNForm::keyPressEvent(e);
}

// With a null target, the dialog is just the management list and always returns true. With a
// target, it returns false on cancel and otherwise writes the chosen name. FAuswahl is set before
// ShowModal because Aktiviert reads it.
bool TINETDialog::Execute(QString* gewaehlt) {
    FAuswahl = gewaehlt != nullptr;
    const int ergebnis = ShowModal();
    if (!FAuswahl) return true;
    if (ergebnis != QDialog::Accepted) return false;
    *gewaehlt = FGewaehlt;
    return true;
}
