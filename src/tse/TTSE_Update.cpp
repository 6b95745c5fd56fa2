/*
 * Downloads a driver package over HTTP into a file and unpacks a ZIP archive into a freshly made
 * folder. Each function reports failure through a German text in fehler. Hole runs a local event
 * loop around a single GET and streams each received chunk into a QSaveFile. It commits the file
 * only when no size, network, status or write check has set fehler. Entpacke reads the archive
 * entry by entry with libarchive, refuses unusual paths and entry types, and caps the total
 * unpacked size. On any failure it removes the whole folder, so the caller gets either the
 * complete tree or no folder at all.
 */
#include "TTSE_Update.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <archive.h>
#include <archive_entry.h>

bool TTSE_Download::Hole(const QUrl& url, const QString& datei, int timeoutMs, qint64 erwarteteBytes, qint64 maxBytes,
                         QString& fehler) {
    // Only http and https URLs get through; any other scheme, or a URL that does not parse, fails
    // before a file is opened.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        fehler = QStringLiteral("Die Adresse „%1“ ist keine HTTP-Adresse.").arg(url.toString());
        return false;
    }
    // A size announced above the cap is refused before any network traffic; for example,
    // erwarteteBytes 3000 with maxBytes 2000 fails here. An erwarteteBytes of 0 means no exact
    // size is expected.
    if (erwarteteBytes > maxBytes) {
        fehler = QStringLiteral("Die angekündigte Dateigröße %1 ist zu groß.").arg(erwarteteBytes);
        return false;
    }
    // QSaveFile writes to a temporary file and replaces datei only on commit, so an existing file
    // survives every failed download.
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly)) {
        fehler = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2").arg(datei, ziel.errorString());
        return false;
    }
    QNetworkAccessManager netz;
    QNetworkRequest anfrage(url);
    // When no data moves for timeoutMs, the transfer is aborted. The error chain below treats both
    // OperationCanceledError and TimeoutError as a timeout.
    anfrage.setTransferTimeout(timeoutMs);
    QNetworkReply* antwort = netz.get(anfrage);
    // The local event loop blocks this call until the reply finishes, but it still dispatches
    // events, including other events of the application.
    QEventLoop schleife;
    qint64 gelesen = 0;
    bool zuGross = false, schreibFehler = false;
    // Each chunk is counted before it is written. Once the running total passes maxBytes, or
    // passes erwarteteBytes when that is set, the reply is aborted and the chunk is dropped.
    // Example: with erwarteteBytes 1000, chunks of 600 and 600 give 1200 on the second chunk, so
    // only the first 600 bytes reach the file.
    QObject::connect(antwort, &QNetworkReply::readyRead, &schleife, [&] {
        const QByteArray teil = antwort->readAll();
        gelesen += teil.size();
        if (gelesen > maxBytes || (erwarteteBytes > 0 && gelesen > erwarteteBytes)) {
            zuGross = true;
            antwort->abort();
            return;
        }
        // A short write also aborts the reply, so no later chunk is written after a gap.
        if (ziel.write(teil) != teil.size()) {
            schreibFehler = true;
            antwort->abort();
        }
    });
    // finished is emitted after an own abort() too, so the loop always ends.
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    schleife.exec();
    // Status, announced length and error are copied out before the reply is scheduled for
    // deletion.
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant angekuendigt = antwort->header(QNetworkRequest::ContentLengthHeader);
    const QNetworkReply::NetworkError netzFehler = antwort->error();
    const QString netzText = antwort->errorString();
    antwort->deleteLater();
    // The checks run in priority order, and the first that applies sets fehler. zuGross and
    // schreibFehler come first because the own abort() leaves OperationCanceledError behind, which
    // would otherwise read as a timeout. After them come the HTTP status, a Content-Length that
    // differs from the bytes read, any other network error, and last the erwarteteBytes mismatch.
    if (zuGross) fehler = QStringLiteral("Die Datei ist größer als erwartet.");
    else if (schreibFehler) fehler = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(datei);
    else if (netzFehler == QNetworkReply::OperationCanceledError || netzFehler == QNetworkReply::TimeoutError)
        fehler = QStringLiteral("Zeitüberschreitung beim Herunterladen von „%1“.").arg(url.toString());
    else if (status >= 400) fehler = QStringLiteral("Der Server antwortet mit Status %1.").arg(status);
    else if (angekuendigt.isValid() && angekuendigt.toLongLong() != gelesen)
        fehler = QStringLiteral("Die Datei kam unvollständig an (%1 von %2 Bytes).").arg(gelesen).arg(angekuendigt.toLongLong());
    else if (netzFehler != QNetworkReply::NoError) fehler = netzText;
    else if (erwarteteBytes > 0 && gelesen != erwarteteBytes)
        fehler = QStringLiteral("Die Datei hat %1 Bytes statt %2.").arg(gelesen).arg(erwarteteBytes);
    // cancelWriting discards the temporary file, so datei stays as it was.
    if (!fehler.isEmpty()) {
        ziel.cancelWriting();
        return false;
    }
    // The final rename onto datei can still fail, for example when the target is locked, and that
    // also counts as a failure.
    if (!ziel.commit()) {
        fehler = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2").arg(datei, ziel.errorString());
        return false;
    }
    return true;
}

namespace {
// A relative path of plain parts, no way out of the folder.
bool SichererPfad(const QString& p) {
    // Only forward-slash relative paths remain: an empty name, a leading '/', any backslash and an
    // embedded NUL are refused.
    if (p.isEmpty() || p.startsWith(u'/') || p.contains(u'\\') || p.contains(QChar(0))) return false;
    // Names such as "C:x" or "C:/x" are caught by a colon as the second character.
    if (p.size() >= 2 && p[1] == u':') return false;  // drive letter
    // Empty segments from "//" are skipped. A ".." segment anywhere fails, as in "a/../b", while a
    // name such as "..x" passes as an ordinary part.
    for (const QString& teil : p.split(u'/', Qt::SkipEmptyParts))
        if (teil == QLatin1String("..")) return false;
    return true;
}
}  // namespace

// The target folder is removed and made anew before the archive is opened, so old files never mix
// with the new content.
bool TTSE_Entpacker::Entpacke(const QString& zip, const QString& ordner, QString& fehler, qint64 maxBytes) {
    QDir wurzel(ordner);
    if (wurzel.exists() && !wurzel.removeRecursively()) {
        fehler = QStringLiteral("Der Ordner „%1“ kann nicht geleert werden.").arg(ordner);
        return false;
    }
    if (!QDir().mkpath(ordner)) {
        fehler = QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden.").arg(ordner);
        return false;
    }
    // The canonical base is taken after mkpath, because canonicalPath of a folder that does not
    // exist is empty. It is the prefix that every file's parent folder must resolve under.
    const QString basis = QDir(ordner).canonicalPath();
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    archive_read_support_filter_none(a);
    // Every error path returns through this lambda: it sets fehler, frees the reader, deletes the
    // partly filled folder and yields false.
    const auto aufraeumen = [&](const QString& grund) {
        fehler = grund;
        archive_read_free(a);
        QDir(ordner).removeRecursively();
        return false;
    };
    // The archive file is read in blocks of 64 KiB.
    if (archive_read_open_filename(a, QFile::encodeName(zip).constData(), 64 * 1024) != ARCHIVE_OK)
        return aufraeumen(QStringLiteral("Das Archiv „%1“ kann nicht gelesen werden: %2")
                              .arg(zip, QString::fromUtf8(archive_error_string(a))));
    qint64 summe = 0;
    archive_entry* e = nullptr;
    int r;
    while ((r = archive_read_next_header(a, &e)) == ARCHIVE_OK) {
        // The UTF-8 form of the name is preferred; the local 8-bit name is the fallback when the
        // archive has no UTF-8 form.
        const char* utf8 = archive_entry_pathname_utf8(e);
        const QString name = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(archive_entry_pathname(e));
        if (!SichererPfad(name)) return aufraeumen(QStringLiteral("Der Eintrag „%1“ liegt außerhalb des Archivordners.").arg(name));
        // Only regular files and folders are accepted. Hardlink and symlink entries are refused
        // even when their type reads as regular.
        const mode_t typ = archive_entry_filetype(e);
        if (archive_entry_hardlink(e) || archive_entry_symlink(e) || (typ != AE_IFREG && typ != AE_IFDIR))
            return aufraeumen(QStringLiteral("Der Eintrag „%1“ ist keine gewöhnliche Datei.").arg(name));
        const QString pfad = QDir(basis).filePath(name);
        // A folder entry only creates the folder; there is no data to read.
        if (typ == AE_IFDIR) {
            if (!QDir().mkpath(pfad)) return aufraeumen(QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden.").arg(name));
            continue;
        }
        const QFileInfo info(pfad);
        // After the parent folder is created, its resolved canonical path must still start with
        // basis. This catches a parent that leads elsewhere through a link already on disk.
        if (!QDir().mkpath(info.absolutePath()) || !QDir(info.absolutePath()).canonicalPath().startsWith(basis))
            return aufraeumen(QStringLiteral("Der Eintrag „%1“ liegt außerhalb des Archivordners.").arg(name));
        QFile f(pfad);
        // Together, exists() and NewOnly make a name repeated in the archive fail instead of
        // overwriting the earlier file.
        if (f.exists() || !f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return aufraeumen(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(name));
        const void* block;
        size_t groesse;
        la_int64_t versatz;
        int rb;
        // summe runs over all entries together. With the 2 GiB default, two entries of 1.5 GiB
        // each fail while the second is being written. Each block is written at its own offset, so
        // blocks that skip ahead land at the right place.
        while ((rb = archive_read_data_block(a, &block, &groesse, &versatz)) == ARCHIVE_OK) {
            summe += qint64(groesse);
            if (summe > maxBytes) return aufraeumen(QStringLiteral("Das Archiv ist entpackt größer als erlaubt."));
            if (!f.seek(versatz) || f.write(static_cast<const char*>(block), qint64(groesse)) != qint64(groesse))
                return aufraeumen(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(name));
        }
        // Any end of the data loop other than ARCHIVE_EOF means the entry could not be read
        // completely.
        if (rb != ARCHIVE_EOF)
            return aufraeumen(QStringLiteral("Der Eintrag „%1“ ist beschädigt: %2").arg(name, QString::fromUtf8(archive_error_string(a))));
        // When the owner-execute bit (octal 0100) is set in the entry's mode, the file gets
        // execute permission for its owner.
        if (archive_entry_perm(e) & 0100) f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    // The header loop must also end with ARCHIVE_EOF; any other result means the archive itself is
    // damaged.
    if (r != ARCHIVE_EOF)
        return aufraeumen(QStringLiteral("Das Archiv „%1“ ist beschädigt: %2").arg(zip, QString::fromUtf8(archive_error_string(a))));
    // Only the success path frees the reader here; every failure path frees it in aufraeumen.
    archive_read_free(a);
    return true;
}
