/*
 * Routes the host's messages, error reports and log. Every dialog goes through Dienst(): a
 * redirection set on this thread by TUmleitung comes first, then the installed service, then a
 * message-box service made on first use. RegisterException and ZeigeException write a log line
 * with context and technical cause before showing a catalog message. Errors that are not shown are
 * counted per thread and summed up by FehlerTerminate. The common tree's failure reports are
 * hooked to the same entry points at static initialisation.
 */
#include "TQLNInfo.h"

#include "Exception.h"
#include "HostPaths.h"
#include "TQLNMeldungsKatalog.h"
#include "common/TZEV_TreeFehler.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QMutex>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>

namespace {
// Function-local statics are built on first use, so they exist whatever order other files' static
// initialisers run in.
std::unique_ptr<TQLNInfoDienst>& InstalledDienst() {
    static std::unique_ptr<TQLNInfoDienst> dienst;
    return dienst;
}
QString& LogFileOverride() {
    static QString name;
    return name;
}
// Serialises log writes from all threads, so lines do not interleave.
QMutex& LogMutex() {
    static QMutex m;
    return m;
}
// Errors logged but not shown on this thread since the last FehlerTerminate.
thread_local int tStilleFehler = 0;

void LogZeile(const QString& zeile) {
    const QMutexLocker lock(&LogMutex());
    const QString name = TQLNInfo::LogFile();
    // The log's folder is made on demand; if the file does not open, the line is dropped without
    // error.
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    if (f.open(QIODevice::Append | QIODevice::Text)) {
        f.write((QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + zeile +
                 QLatin1Char('\n')).toUtf8());
    }
}

// The tree of common/ knows no host: wherever the host is linked, the tree's
// failures are logged and shown like the host's own.
[[maybe_unused]] const bool gTreeMelder = [] {
    // Runs during static initialisation of this file, before main, hooking the tree's reports to
    // RegisterException and FehlerTerminate.
    TZEV_TreeBericht::Installiere({&TQLNInfo::RegisterException, &TQLNInfo::FehlerTerminate});
    return true;
}();

QString TextOf(const std::exception& e) {
    // An Exception gives its own message; any other std::exception gives what(), read as UTF-8.
    if (const auto* ex = dynamic_cast<const Exception*>(&e)) return ex->Message();
    return QString::fromUtf8(e.what());
}

// The log keeps where it happened and the raw cause the user does not see.
void Protokolliere(const QString& context, const std::exception& e) {
    QString zeile = context + QStringLiteral(": ") + TextOf(e);
    const auto* ex = dynamic_cast<const Exception*>(&e);
    if (ex && !ex->Technisch().isEmpty()) zeile += QStringLiteral(" [") + ex->Technisch() + QLatin1Char(']');
    LogZeile(zeile);
}
}  // namespace

void TQLNInfoDienst::ProcessMessages(int ms) {
    // Events are processed only when an application exists and only on its main thread; other
    // threads return at once.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

int TQLNInfoDialogDienst::ZeigeMeldung(int art, const QString& text, const QString& kategorie, int nummer) {
    // QPointer turns null if the active window is destroyed while the box runs, so the guard then
    // skips it.
    QPointer<QWidget> parent = QApplication::activeWindow();
    // The window gets the keyboard back, also where no window manager hands it over.
    const auto zurueck = qScopeGuard([&] {
        if (parent) parent->activateWindow();
    });
    const QString titel = Titel();
    // Buttons with German texts of our own: they do not depend on an installed translation.
    QMessageBox box(parent);
    box.setWindowTitle(titel);
    box.setText(text);
    QAbstractButton* ja = nullptr;
    QAbstractButton* nein = nullptr;
    switch (art) {
        case mkJaNein:
        case mkJaNeinAbbruch:
            box.setIcon(QMessageBox::Question);
            ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
            nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
            // Escape maps to Abbrechen in the three-button form and to Nein in the two-button one.
            if (art == mkJaNeinAbbruch) box.setEscapeButton(box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole));
            else box.setEscapeButton(nein);
            box.setDefaultButton(static_cast<QPushButton*>(ja));
            break;
        case mkFehler:
            box.setIcon(QMessageBox::Critical);
            box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            break;
        case mkWarnung:
            box.setIcon(QMessageBox::Warning);
            box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            break;
        default:
            box.setIcon(QMessageBox::Information);
            box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    box.exec();
    if (art == mkJaNein || art == mkJaNeinAbbruch) {
        if (box.clickedButton() == ja) return mrJa;
        // With mkJaNein a box left without clicking Ja reads as Nein; mkJaNeinAbbruch reports that
        // case as Abbruch.
        if (box.clickedButton() == nein || art == mkJaNein) return mrNein;
        return mrAbbruch;
    }
    return mrOk;
}

QString TQLNInfoDialogDienst::Titel() {
    return QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Konfigurations-Center")
                                                         : QCoreApplication::applicationName();
}

namespace {
thread_local TQLNInfoDienst* tUmleitung = nullptr;
}  // namespace

// Saves the previous redirection so nested TUmleitung objects restore it in reverse order on
// destruction.
TQLNInfo::TUmleitung::TUmleitung(TQLNInfoDienst& dienst) : FVorher(tUmleitung) { tUmleitung = &dienst; }

TQLNInfo::TUmleitung::~TUmleitung() { tUmleitung = FVorher; }

TQLNInfoDienst& TQLNInfo::Dienst() {
    if (tUmleitung) return *tUmleitung;
    auto& d = InstalledDienst();
    // Made on first need; Install replaces it, and a redirection on this thread bypasses it.
    if (!d) d = std::make_unique<TQLNInfoDialogDienst>();
    return *d;
}

void TQLNInfo::Install(std::unique_ptr<TQLNInfoDienst> dienst) { InstalledDienst() = std::move(dienst); }

void TQLNInfo::SetLogFile(const QString& dateiname) { LogFileOverride() = dateiname; }

QString TQLNInfo::LogFile() {
    // An empty override means the default host log path.
    return LogFileOverride().isEmpty() ? HostPaths::LogFile() : LogFileOverride();
}

int TQLNInfo::ShowMeldung(int art, const QStringList& args, const QString& kategorie, int nummer) {
    // The text comes from the message catalog by category and number with args filled in; the
    // service also gets category and number.
    const QString text = TQLNMeldungsKatalog::Standard().Formatiere(kategorie, nummer, args);
    return Dienst().ZeigeMeldung(art, text, kategorie, nummer);
}

void TQLNInfo::QLNHinweisBox(const QString& text) { Dienst().ZeigeMeldung(mkHinweis, text, {}, 0); }

bool TQLNInfo::QLNJaNeinBox(const QString& text) { return Dienst().ZeigeMeldung(mkJaNein, text, {}, 0) == mrJa; }

void TQLNInfo::QLNFehlerBox(const QString& text) { Dienst().ZeigeMeldung(mkFehler, text, {}, 0); }

void TQLNInfo::RegisterException(const QString& context, const std::exception& e, bool show) {
    const auto* ex = dynamic_cast<const Exception*>(&e);
    // User errors are shown through ZeigeException with message 5, without the context wording of
    // message 3; both paths log.
    if (show && ex && ex->IstBenutzerFehler()) {
        ZeigeException(context, e);
        return;
    }
    try {
        Protokolliere(context, e);
        // When show is false the error is only counted, for FehlerTerminate.
        if (show)
            Dienst().ZeigeMeldung(mkFehler, TQLNMeldungsKatalog::Standard().Formatiere(QStringLiteral("HOST"), 3,
                                                                                       {context, TextOf(e)}),
                                  QStringLiteral("HOST"), 3);
        else
            ++tStilleFehler;
    } catch (...) {
        // Reporting must never fail the caller.
    }
}

void TQLNInfo::ZeigeException(const QString& context, const std::exception& e) {
    try {
        Protokolliere(context, e);
        Dienst().ZeigeMeldung(mkFehler, TQLNMeldungsKatalog::Standard().Formatiere(QStringLiteral("HOST"), 5, {TextOf(e)}),
                              QStringLiteral("HOST"), 5);
    } catch (...) {
    }
}

void TQLNInfo::FehlerRaise(const QString& context, const QString& kategorie, int nummer, const QStringList& args) {
    // The thrown Exception keeps category and number beside the catalog text.
    throw Exception(TQLNMeldungsKatalog::Standard().Formatiere(kategorie, nummer, args), kategorie, nummer);
}

void TQLNInfo::FehlerRaise(const QString& context, const QString& text) { throw Exception(text); }

void TQLNInfo::FehlerTerminate(const QString& context) {
    // Writes one summary line if this thread counted unshown errors since the last call, and
    // resets the count.
    if (tStilleFehler > 0) {
        tStilleFehler = 0;
        try {
            LogZeile(context + QStringLiteral(": beendet nach Fehlern beim Aufräumen"));
        } catch (...) {
        }
    }
}

// Delegates to the current service, so a redirection can do its own message pumping.
void TQLNInfo::QLNInfoProcessMessages(int ms) { Dienst().ProcessMessages(ms); }
