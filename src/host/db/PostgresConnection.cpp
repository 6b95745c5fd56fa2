/*
 * Implements Connection for PostgreSQL through libpq. The constructor connects asynchronously
 * against a deadline and tracks how far the handshake got, so a failure can be told as an
 * unreachable server, a missing password, a refused login or a missing database; it then sets the
 * session options. PostgresStatement rewrites '?' placeholders to $n, prepares under a name unique
 * to the connection, binds parameters into buffers that are reused across runs, and holds one
 * result whose rows Step walks through. Each statement records the session it was prepared in;
 * after Bereit reconnects outside a transaction, the statement prepares itself again before it
 * runs. Fehler turns the SQLSTATE and fields of a failed result into an EDatenbankFehler.
 */
#include "PostgresConnection.h"

#include "EDatenbankFehler.h"
#include "TQLNDatenbank.h"
#include "host/Exception.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QStringEncoder>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <libpq-fe.h>
#include <poll.h>
#include <vector>

namespace {
// Type oids of the result columns we read differently (fixed in every server).
constexpr Oid COidBool = 16;
constexpr Oid COidBytea = 17;
// How long a connection attempt may take before we call the server unreachable.
constexpr int CVerbindungsFristSekunden = 10;

// libpq's texts are several lines with tabs; a message wants one line.
QString EineZeile(const char* text) {
    // A null pointer from libpq becomes an empty text; simplified() collapses line breaks and tabs
    // into single spaces.
    return QString::fromUtf8(text ? text : "").simplified();
}

// Never the password in a message, even if some text should echo it.
QString OhnePasswort(QString text, const QString& passwort) {
    // Only passwords of three or more characters are replaced; for example "geheim" in the text
    // becomes "***".
    if (passwort.size() >= 3) text.replace(passwort, QStringLiteral("***"));
    return text;
}

// The configured host and port take precedence. When they are empty, they are read from the live
// handle if there is one, and the host falls back to localhost. The result is for example
// "db1:5432", or just the host when no port is known.
QString ServerName(PGconn* c, const TZEV_DB_Config& config) {
    QString host = config.Host;
    if (host.isEmpty() && c) host = QString::fromUtf8(PQhost(c));
    if (host.isEmpty()) host = QStringLiteral("localhost");
    QString port = config.Port > 0 ? QString::number(config.Port) : QString();
    if (port.isEmpty() && c) port = QString::fromUtf8(PQport(c));
    return port.isEmpty() ? host : host + QLatin1Char(':') + port;
}

// How far a connection attempt got: that tells an unreachable server from a
// refused login and from a missing database, in every server language.
enum class TStufe { Nichts, Erreicht, Angemeldet, Fertig };

// Outcome of one attempt: the handle, which the caller must PQfinish even after a failure; the
// furthest stage reached; and whether the deadline ran out.
struct TVersuch {
    PGconn* Conn = nullptr;
    TStufe Stufe = TStufe::Nichts;
    bool Zeitueberschreitung = false;
};

// Waiting for the server's answer, or being in SSL/GSS start-up, means the server was reached; the
// states after authentication mean the login succeeded. Any other state counts as nothing reached.
TStufe StufeVon(ConnStatusType s) {
    switch (s) {
        case CONNECTION_AWAITING_RESPONSE:
        case CONNECTION_SSL_STARTUP:
        case CONNECTION_GSS_STARTUP: return TStufe::Erreicht;
        case CONNECTION_AUTH_OK:
        case CONNECTION_SETENV:
        case CONNECTION_CHECK_WRITABLE:
        case CONNECTION_CONSUME:
        case CONNECTION_CHECK_TARGET:
        case CONNECTION_CHECK_STANDBY: return TStufe::Angemeldet;
        case CONNECTION_OK: return TStufe::Fertig;
        default: return TStufe::Nichts;
    }
}

// Starts a non-blocking connect and drives PQconnectPoll until it reports OK, until it fails, or
// until the deadline passes, keeping the highest stage seen. It throws only when libpq cannot
// allocate the handle; every other outcome comes back in TVersuch.
TVersuch Verbinde(const TZEV_DB_Config& config, const QString& datenbank) {
    const QByteArray host = config.Host.toUtf8();
    const QByteArray port = config.Port > 0 ? QByteArray::number(config.Port) : QByteArray();
    const QByteArray db = datenbank.toUtf8();
    const QByteArray user = config.Benutzer.toUtf8();
    const QByteArray pw = config.Passwort.toUtf8();
    const QByteArray frist = QByteArray::number(CVerbindungsFristSekunden);
    // Empty values leave the keyword to libpq's environment and defaults.
    const char* namen[] = {"host", "port", "dbname", "user", "password", "client_encoding", "application_name",
                           "connect_timeout", nullptr};
    // Both arrays end in nullptr and correspond by index. werte points into the QByteArrays above,
    // which live until the function returns.
    const char* werte[] = {host.constData(), port.constData(), db.constData(), user.constData(), pw.constData(),
                           "UTF8", "trivelta", frist.constData(), nullptr};
    TVersuch v;
    // expand_dbname 0: dbname is taken literally and is never parsed as a connection string.
    v.Conn = PQconnectStartParams(namen, werte, 0);
    if (!v.Conn) throw Exception(QStringLiteral("Für die Verbindung zum Datenbankserver fehlt der Speicher."));
    // Failing at once leaves the stage at Nichts, which is later reported as an unreachable
    // server.
    if (PQstatus(v.Conn) == CONNECTION_BAD) return v;
    const QDeadlineTimer ende{std::chrono::seconds{CVerbindungsFristSekunden}};
    // A connect that has just started is handled as if polling had returned WRITING, so the first
    // wait is for the socket to become writable.
    PostgresPollingStatusType p = PGRES_POLLING_WRITING;
    for (;;) {
        const TStufe s = StufeVon(PQstatus(v.Conn));
        // The stage only ever rises, so a later failure keeps how far the attempt got; for
        // example, a password refused after the server answered still reports Erreicht.
        if (s > v.Stufe) v.Stufe = s;
        if (p == PGRES_POLLING_OK) {
            v.Stufe = TStufe::Fertig;
            return v;
        }
        if (p == PGRES_POLLING_FAILED) return v;
        const int sock = PQsocket(v.Conn);
        if (sock >= 0) {
            pollfd pfd{sock, short(p == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
            const qint64 rest = ende.remainingTime();
            // The remaining time shrinks on each round, so the deadline bounds the whole attempt
            // rather than each wait; once it has run out, no wait happens and a timeout is
            // reported.
            const int r = rest <= 0 ? 0 : ::poll(&pfd, 1, int(rest));
            // A signal interrupting poll repeats the wait without polling libpq. Other poll errors
            // fall through to PQconnectPoll, which then reports the state.
            if (r < 0 && errno == EINTR) continue;
            if (r == 0) {
                v.Zeitueberschreitung = true;
                return v;
            }
        }
        p = PQconnectPoll(v.Conn);
    }
}

// Recognises a bare COMMIT or END in any case and with surrounding spaces, so that Exec can treat
// the end of a transaction specially.
bool IstCommit(const QString& sql) {
    const QString s = sql.trimmed();
    return s.compare(QStringLiteral("COMMIT"), Qt::CaseInsensitive) == 0 ||
           s.compare(QStringLiteral("END"), Qt::CaseInsensitive) == 0;
}

class PostgresStatement final : public Statement {
public:
    // The placeholder count sets the size of every parameter vector, and all parameters start as
    // NULL text. Preparation happens here, so a bad statement already throws from Prepare.
    PostgresStatement(PostgresConnection& c, QString sql) : FConn(c), FSql(std::move(sql)) {
        FText = PostgresConnection::Platzhalter(FSql, &FAnzahl).toUtf8();
        FWerte.resize(size_t(FAnzahl));
        FNull.assign(size_t(FAnzahl), true);
        FBinaer.assign(size_t(FAnzahl), 0);
        FZeiger.resize(size_t(FAnzahl));
        FLaengen.resize(size_t(FAnzahl));
        Vorbereiten();
    }
    // Frees the result and deallocates the statement on the server; Freigeben skips names that
    // belong to an earlier session.
    ~PostgresStatement() override {
        PQclear(FRes);
        FConn.Freigeben(FName, FSitzung);
    }

    void BindNull(int i) override { FNull[Index(i)] = true; }
    void BindInt(int i, qint64 v) override {
        char text[24];
        // 24 characters are more than any qint64 needs; the longest, the minimum value with its
        // sign, has 20.
        const char* ende = std::to_chars(text, text + sizeof text, v).ptr;
        QByteArray& ziel = Platz(i, false);
        ziel.resize(ende - text);  // keeps the buffer of the previous run
        std::memcpy(ziel.data(), text, size_t(ende - text));
    }
    void BindDouble(int i, double v) override {
        // shortest text that reads back as the same double
        Setze(i, QByteArray::number(v, 'g', QLocale::FloatingPointShortest), false);
    }
    void BindText(int i, const QString& v) override {
        // The server's text cannot hold U+0000; libpq would cut the value there.
        if (v.contains(QChar(0)))
            throw Exception(QStringLiteral("Der Text enthält ein Nullzeichen, das die Datenbank nicht speichern kann."));
        // Encoded into the parameter's own buffer: a posting of many records
        // then allocates nothing per value.
        QByteArray& ziel = Platz(i, false);
        // Three bytes per UTF-16 unit is the most UTF-8 needs (a surrogate pair of two units takes
        // four bytes), so the encoder cannot overrun the buffer; the buffer is then cut to the
        // bytes actually written.
        ziel.resize(v.size() * 3);
        QStringEncoder utf8(QStringEncoder::Utf8);
        ziel.truncate(utf8.appendToBuffer(ziel.data(), v) - ziel.constData());
    }
    void BindBlob(int i, const QByteArray& v) override { Setze(i, v, true); }

    // The first Step after a Reset runs the statement, and later Steps move through the fetched
    // rows. Past the last row, FZeile stays at FZeilen, so column reads return empty values.
    bool Step() override {
        if (!FRes) Ausfuehren();
        if (FZeile + 1 < FZeilen) {
            ++FZeile;
            return true;
        }
        FZeile = FZeilen;
        return false;
    }
    // Clears the result and sets every parameter back to NULL but keeps the buffers, so the next
    // Step runs the statement again without new allocations.
    void Reset() override {
        PQclear(FRes);
        FRes = nullptr;
        FZeile = -1;
        FZeilen = 0;
        FNull.assign(size_t(FAnzahl), true);
    }
    qint64 Changes() const override { return FChanges; }
    // Before a run, the column count comes from describing the prepared statement on the server; a
    // failed describe counts as zero columns.
    int ColumnCount() const override {
        if (FRes) return PQnfields(FRes);
        PGresult* d = PQdescribePrepared(FConn.Handle(), FName.constData());
        const int n = PQresultStatus(d) == PGRES_COMMAND_OK ? PQnfields(d) : 0;
        PQclear(d);
        return n;
    }
    // Without a current row, every column reads as NULL.
    bool IsNull(int c) const override { return !Zeile() || PQgetisnull(FRes, FZeile, c); }
    qint64 ColumnInt(int c) const override {
        const QByteArray v = Wert(c);
        if (PQftype(FRes, c) == COidBool) return v == "t" ? 1 : 0;
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (ok) return n;
        // A number that is not an integer, such as "2.7", is read as a double and truncated to 2;
        // infinity and NaN give 0.
        const double d = Double(v);
        return std::isfinite(d) ? qint64(d) : 0;  // a real read as integer is cut off, as on SQLite
    }
    double ColumnDouble(int c) const override { return Double(Wert(c)); }
    QString ColumnText(int c) const override {
        if (!Zeile()) return {};
        return QString::fromUtf8(PQgetvalue(FRes, FZeile, c), PQgetlength(FRes, FZeile, c));
    }
    QByteArray ColumnBlob(int c) const override {
        if (!Zeile() || PQgetisnull(FRes, FZeile, c)) return {};
        const QByteArray v = Wert(c);
        // A column that is not bytea comes back as its text bytes, copied because Wert only
        // borrows libpq's memory.
        if (PQftype(FRes, c) != COidBytea) return QByteArray(v.constData(), v.size());
        // Hex output: "\\x4142" gives the two bytes "AB".
        if (v.startsWith("\\x")) return QByteArray::fromHex(v.mid(2));
        // the older escape output of the server
        size_t n = 0;
        unsigned char* roh = PQunescapeBytea(reinterpret_cast<const unsigned char*>(v.constData()), &n);
        if (!roh) throw Exception(QStringLiteral("Ein Binärwert der Datenbank kann nicht gelesen werden."));
        const QByteArray out(reinterpret_cast<const char*>(roh), qsizetype(n));
        PQfreemem(roh);
        return out;
    }
    const QString& Sql() const override { return FSql; }

private:
    size_t Index(int i) const {
        // Parameters count from 1, as in the SQL. An index outside 1..FAnzahl throws, and the
        // message names the statement.
        if (i < 1 || i > FAnzahl)
            throw Exception(QStringLiteral("Datenbankfehler (Parameter %1 von %2): %3").arg(i).arg(FAnzahl).arg(FSql));
        return size_t(i - 1);
    }
    void Setze(int i, QByteArray v, bool binaer) { Platz(i, binaer) = std::move(v); }
    // The buffer of parameter i, marked as set.
    QByteArray& Platz(int i, bool binaer) {
        const size_t k = Index(i);
        FNull[k] = false;
        FBinaer[k] = binaer ? 1 : 0;
        return FWerte[k];
    }
    // Takes a fresh name from the connection's counter and records the session it was prepared in;
    // Ausfuehren compares that session to decide whether to prepare again.
    void Vorbereiten() {
        FConn.Bereit();
        FName = FConn.NeuerName().toUtf8();
        // The server infers each parameter's type from where it stands.
        PGresult* r = PQprepare(FConn.Handle(), FName.constData(), FText.constData(), FAnzahl, nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            const EDatenbankFehler e = FConn.Fehler(r, FSql);
            PQclear(r);
            throw e;
        }
        PQclear(r);
        FSitzung = FConn.Sitzung();
    }
    // Bereit may reconnect outside a transaction and raise the session number. The old prepared
    // statement is then gone from the server and has to be prepared again.
    void Ausfuehren() {
        FConn.Bereit();
        if (FSitzung != FConn.Sitzung()) Vorbereiten();
        for (size_t k = 0; k < size_t(FAnzahl); ++k) {
            // text values go as NUL-terminated text, large objects as raw bytes
            FZeiger[k] = FNull[k] ? nullptr : FWerte[k].constData();
            FLaengen[k] = int(FWerte[k].size());
        }
        // The final 0 asks for every column as text, which the Column readers parse; FBinaer marks
        // the binary parameters one by one.
        PGresult* r = PQexecPrepared(FConn.Handle(), FName.constData(), FAnzahl, FZeiger.data(), FLaengen.data(),
                                     FBinaer.data(), 0);
        const ExecStatusType st = PQresultStatus(r);
        if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
            const EDatenbankFehler e = FConn.Fehler(r, FSql);
            PQclear(r);
            throw e;
        }
        FRes = r;
        FZeile = -1;
        FZeilen = PQntuples(r);
        // PQcmdTuples gives an empty string for commands without a row count, which strtoll reads
        // as 0.
        FChanges = std::strtoll(PQcmdTuples(r), nullptr, 10);
    }
    bool Zeile() const { return FRes && FZeile >= 0 && FZeile < FZeilen; }
    QByteArray Wert(int c) const {
        if (!Zeile() || PQgetisnull(FRes, FZeile, c)) return {};
        // fromRawData borrows libpq's memory, which stays valid only until the result is cleared,
        // so callers convert or copy it at once.
        return QByteArray::fromRawData(PQgetvalue(FRes, FZeile, c), PQgetlength(FRes, FZeile, c));
    }
    static double Double(const QByteArray& v) {
        // the server writes these words; the C-locale reader takes only "inf"/"nan"
        if (v == "Infinity") return std::numeric_limits<double>::infinity();
        if (v == "-Infinity") return -std::numeric_limits<double>::infinity();
        if (v == "NaN") return std::numeric_limits<double>::quiet_NaN();
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Text that cannot be parsed gives 0.0.
        return ok ? d : 0.0;
    }

    PostgresConnection& FConn;
    QString FSql;
    QByteArray FText;
    QByteArray FName;
    // The session the statement was prepared in; -1 until it is prepared for the first time.
    int FSitzung = -1;
    int FAnzahl = 0;
    std::vector<QByteArray> FWerte;
    std::vector<bool> FNull;
    // One int per parameter, because PQexecPrepared takes the formats as an int array: 1 for
    // binary (blobs), 0 for text.
    std::vector<int> FBinaer;
    // what PQexecPrepared is handed, kept so that a run allocates nothing for it
    std::vector<const char*> FZeiger;
    std::vector<int> FLaengen;
    PGresult* FRes = nullptr;
    int FZeile = -1;
    int FZeilen = 0;
    qint64 FChanges = 0;
};
}  // namespace

// If the attempt does not reach Fertig, the constructor chooses one German sentence by stage,
// appends the server's message without the password, and closes the handle before throwing.
PostgresConnection::PostgresConnection(const TZEV_DB_Config& config) : FSperrwartezeit(config.Sperrwartezeit) {
    TVersuch v = Verbinde(config, config.Datenbank);
    if (v.Stufe != TStufe::Fertig) {
        const QString server = ServerName(v.Conn, config);
        // A user or database left out of the configuration is read from the handle, that is, the
        // value libpq took from its environment or defaults.
        const QString benutzer = config.Benutzer.isEmpty() ? QString::fromUtf8(PQuser(v.Conn)) : config.Benutzer;
        const QString db = config.Datenbank.isEmpty() ? QString::fromUtf8(PQdb(v.Conn)) : config.Datenbank;
        const QString detail = OhnePasswort(EineZeile(PQerrorMessage(v.Conn)), config.Passwort);
        const bool ohnePasswort = PQconnectionNeedsPassword(v.Conn);
        PQfinish(v.Conn);
        QString text;
        if (v.Zeitueberschreitung) {
            text = QStringLiteral("Der Datenbankserver %1 antwortet nicht (keine Antwort nach %2 Sekunden). Bitte "
                                  "prüfen Sie Servername, Port und Netzwerk.")
                       .arg(server)
                       .arg(CVerbindungsFristSekunden);
        } else if (v.Stufe == TStufe::Nichts) {
            text = QStringLiteral("Der Datenbankserver %1 ist nicht erreichbar. Bitte prüfen Sie Servername und Port "
                                  "und ob der Server läuft.")
                       .arg(server);
        } else if (v.Stufe == TStufe::Erreicht && ohnePasswort) {
            // The server answered and asked for a password, but none was given.
            text = QStringLiteral("Der Datenbankserver %1 verlangt für den Benutzer \"%2\" ein Passwort. Bitte geben "
                                  "Sie es an.")
                       .arg(server, benutzer);
        } else if (v.Stufe == TStufe::Erreicht) {
            // The login or the database was refused. A login to the server's
            // maintenance database with the same credentials tells which.
            bool anmeldungGeht = false;
            // A probe login to the database "postgres" tells the two cases apart: if it succeeds,
            // the credentials are good and the target database is the problem. When the target
            // already is "postgres", no probe is made and the login is blamed.
            if (db != QLatin1String("postgres")) {
                TVersuch probe = Verbinde(config, QStringLiteral("postgres"));
                anmeldungGeht = probe.Stufe == TStufe::Fertig;
                PQfinish(probe.Conn);
            }
            if (anmeldungGeht)
                text = QStringLiteral("Die Datenbank \"%1\" gibt es auf dem Server %2 nicht, oder der Benutzer \"%3\" "
                                      "darf sie nicht öffnen.")
                           .arg(db, server, benutzer);
            else
                text = QStringLiteral("Die Anmeldung am Datenbankserver %1 wurde abgelehnt: Benutzer \"%2\" oder "
                                      "Passwort ist falsch, oder der Benutzer darf sich von diesem Rechner aus nicht "
                                      "anmelden.")
                           .arg(server, benutzer);
        } else {
            // Reached the login stage but did not finish, for example because a check after
            // authentication failed.
            text = QStringLiteral("Die Verbindung zur Datenbank \"%1\" auf dem Server %2 ist fehlgeschlagen.")
                       .arg(db, server);
        }
        if (!detail.isEmpty()) text += QStringLiteral("\n(Meldung des Servers: %1)").arg(detail);
        throw EDatenbankFehler(TDBFehlerArt::Verbindung, text);
    }
    // From here on the object owns the handle, and the destructor closes it.
    FConn = v.Conn;
    FBeschreibung = QStringLiteral("PostgreSQL: %1@%2/%3")
                        .arg(QString::fromUtf8(PQuser(FConn)), ServerName(FConn, config), QString::fromUtf8(PQdb(FConn)));
    // PQserverVersion gives major × 10000 from version 10 on; an older value such as 90624 is
    // shown as 9.6 (90624 / 10000 = 9, 90624 / 100 % 100 = 6).
    if (PQserverVersion(FConn) < 100000) {
        const int version = PQserverVersion(FConn);
        PQfinish(FConn);
        FConn = nullptr;
        throw EDatenbankFehler(TDBFehlerArt::Verbindung,
                               QStringLiteral("Der Datenbankserver %1 hat die Version %2.%3; dieses Programm braucht "
                                              "mindestens PostgreSQL 10.")
                                   .arg(ServerName(nullptr, config))
                                   .arg(version / 10000)
                                   .arg(version / 100 % 100));
    }
    // If the setup fails, the open handle is closed and the error is passed on, so nothing is left
    // open.
    try {
        Einrichten();
    } catch (...) {
        PQfinish(FConn);
        FConn = nullptr;
        throw;
    }
}

PostgresConnection::~PostgresConnection() {
    // FSchliesst is set before the cache is cleared, so the statements' destructors skip
    // DEALLOCATE on a connection that is about to close.
    FSchliesst = true;
    ClearCache();  // the server forgets the prepared statements with the session
    if (FConn) PQfinish(FConn);
}

// Sets the session options. It runs after the first connect and again after each reset, because a
// new session starts with the server's defaults.
void PostgresConnection::Einrichten() {
    // Notices ("already exists, skipping") would go to stderr.
    PQsetNoticeProcessor(FConn, [](void*, const char*) {}, nullptr);
    // Doubles in their exact text (servers before 12 round them otherwise).
    Exec(QStringLiteral("SET extra_float_digits = 3"));
    // A row another session holds (a workstation in the middle of its posting,
    // or any program that keeps a transaction open) is waited for only this
    // long; then the posting ends with the "gesperrt" message. 0 would mean
    // waiting without bound, so the shortest wait is 1 ms.
    Exec(QStringLiteral("SET lock_timeout = %1").arg(qMax(1, FSperrwartezeit)));
}

// Makes this backend available to TQLNDatenbank under dbaPostgreSQL; the factory builds a
// connection, and the constructor throws on any failure.
void PostgresConnection::Registriere() {
    TQLNDatenbank::RegistriereBackend(TZEV_DBArt::dbaPostgreSQL, [](const TZEV_DB_Config& c) {
        return std::unique_ptr<Connection>(std::make_unique<PostgresConnection>(c));
    });
}

// Gives "trv1", "trv2", …; the counter is never reset, so names stay unique across resets too.
QString PostgresConnection::NeuerName() { return QStringLiteral("trv%1").arg(++FZaehler); }

// Called before every statement run and every Exec; a healthy connection returns at once.
void PostgresConnection::Bereit(bool transaktionsende) {
    if (PQstatus(FConn) == CONNECTION_OK) return;
    // A lost session took its open transaction with it: that work is gone and
    // must not look stored, so only outside a transaction do we connect again.
    if (TransactionDepth() > 0 || transaktionsende) {
        TDBFehler f;
        f.Art = TDBFehlerArt::Verbindung;
        f.Datenbank = FBeschreibung;
        throw EDatenbankFehler(f);
    }
    // PQreset reconnects with the same parameters and blocks while it does. The new session has
    // none of the old prepared statements, and the raised FSitzung tells each statement so.
    PQreset(FConn);
    if (PQstatus(FConn) != CONNECTION_OK)
        throw EDatenbankFehler(TDBFehlerArt::Verbindung,
                               QStringLiteral("Die Verbindung zum Datenbankserver ist abgebrochen und kann nicht "
                                              "wieder hergestellt werden (%1).")
                                   .arg(FBeschreibung),
                               EineZeile(PQerrorMessage(FConn)));
    ++FSitzung;
    Einrichten();
}

namespace {
// "Key (land, kurzbez)=(D, X) already exists." names the key columns, in every
// server language: the first parenthesis before "=(".
QStringList SchluesselSpalten(const QString& detail) {
    const qsizetype auf = detail.indexOf(QLatin1Char('('));
    const qsizetype zu = detail.indexOf(QLatin1String(")=("), auf);
    // Without this pattern no columns are returned, and the sentence then leaves the key out.
    if (auf < 0 || zu < 0) return {};
    QStringList spalten;
    for (const QString& s : detail.mid(auf + 1, zu - auf - 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        spalten << s.trimmed();
    return spalten;
}

// A missing result or a missing field gives an empty text.
QString Feld(const pg_result* r, int feld) { return r ? EineZeile(PQresultErrorField(r, feld)) : QString(); }
}  // namespace

// Builds Roh as "state: primary message (detail)", taking the connection's message when the result
// has none, and then chooses the kind from the SQLSTATE. The first matching branch wins, so exact
// codes are tested before the prefix of their class.
EDatenbankFehler PostgresConnection::Fehler(const pg_result* r, const QString& sql) const {
    const QByteArray state = r ? QByteArray(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QByteArray();
    TDBFehler f;
    f.Roh = Feld(r, PG_DIAG_MESSAGE_PRIMARY);
    if (f.Roh.isEmpty()) f.Roh = EineZeile(PQerrorMessage(FConn));
    if (!state.isEmpty()) f.Roh = QString::fromLatin1(state) + QStringLiteral(": ") + f.Roh;
    const QString detail = Feld(r, PG_DIAG_MESSAGE_DETAIL);
    if (!detail.isEmpty()) f.Roh += QStringLiteral(" (") + detail + QLatin1Char(')');
    f.Sql = sql;
    f.Datenbank = FBeschreibung;
    f.Tabelle = Feld(r, PG_DIAG_TABLE_NAME);
    const QString spalte = Feld(r, PG_DIAG_COLUMN_NAME);
    if (!spalte.isEmpty()) f.Spalten << spalte;
    // A dead connection counts as Verbindung whatever state the result reports.
    if (PQstatus(FConn) != CONNECTION_OK || state.startsWith("08") || state.startsWith("57P")) {
        f.Art = TDBFehlerArt::Verbindung;
    } else if (state == "23505") {
        f.Art = TDBFehlerArt::Doppelt;
        // For duplicates, the key columns from the detail text replace the single column field.
        f.Spalten = SchluesselSpalten(detail);
    } else if (state == "23503") {
        f.Art = TDBFehlerArt::Verweis;
    } else if (state == "23502") {
        f.Art = TDBFehlerArt::Pflichtwert;
    } else if (state.startsWith("23")) {
        f.Art = TDBFehlerArt::Regel;
    } else if (state == "P0001") {
        // RAISE EXCEPTION in a trigger: the text its author wrote for the user
        f.Art = TDBFehlerArt::Regel;
        f.Text = Feld(r, PG_DIAG_MESSAGE_PRIMARY);
    } else if (state == "40001" || state == "40P01") {
        f.Art = TDBFehlerArt::Konflikt;
    } else if (state == "55P03" || state == "57014") {
        // lock_timeout, or statement_timeout while waiting
        f.Art = TDBFehlerArt::Gesperrt;
    } else if (state == "25006") {
        f.Art = TDBFehlerArt::Schreibgeschuetzt;
    } else if (state == "42501") {
        f.Art = TDBFehlerArt::Berechtigung;
    } else if (state.startsWith("22")) {
        f.Art = TDBFehlerArt::Wert;
    } else if (state.startsWith("53")) {
        f.Art = TDBFehlerArt::Voll;
    } else if (state.startsWith("XX")) {
        f.Art = TDBFehlerArt::Beschaedigt;
    } else if (state == "25P02") {
        // This state gets a sentence of its own with kind Sonstig, built directly with the raw
        // text and the statement for the log.
        return EDatenbankFehler(TDBFehlerArt::Sonstig,
                                QStringLiteral("Nach einem Fehler in dieser Buchung nimmt die Datenbank keine weiteren "
                                               "Befehle an; die Buchung wird nicht gespeichert."),
                                f.Roh + QStringLiteral(" [SQL: ") + sql + QLatin1Char(']'));
    }
    // Any state not matched above stays Sonstig, and its sentence shows the raw message.
    return EDatenbankFehler(f);
}

void PostgresConnection::Freigeben(const QByteArray& name, int sitzung) {
    // Skips the call while the connection closes, for a statement that was never prepared, for a
    // name from an earlier session (the statement ended with that session) and when the connection
    // is down.
    if (FSchliesst || name.isEmpty() || sitzung != FSitzung || PQstatus(FConn) != CONNECTION_OK) return;
    // In a failed transaction the server takes no command; the name then stays
    // taken until the session ends, which does no harm.
    const PGTransactionStatusType t = PQtransactionStatus(FConn);
    if (t != PQTRANS_IDLE && t != PQTRANS_INTRANS) return;
    const QByteArray sql = QByteArray("DEALLOCATE ") + name;
    // The result is ignored: a failed DEALLOCATE only leaves the name taken.
    PQclear(PQexec(FConn, sql.constData()));
}

std::unique_ptr<Statement> PostgresConnection::Prepare(const QString& sql) {
    return std::make_unique<PostgresStatement>(*this, sql);
}

void PostgresConnection::Exec(const QString& sql) {
    const bool commit = IstCommit(sql);
    // COMMIT or END tells Bereit not to reconnect, so that after a lost session the commit fails
    // instead of running on a fresh connection.
    Bereit(commit);
    PGresult* r = PQexec(FConn, sql.toUtf8().constData());
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const EDatenbankFehler e = Fehler(r, sql);
        PQclear(r);
        throw e;
    }
    // The server answers COMMIT of a failed transaction with a rollback and no
    // error; that must not pass for a stored posting.
    const bool zurueck = commit && qstrcmp(PQcmdStatus(r), "ROLLBACK") == 0;
    PQclear(r);
    if (zurueck)
        throw Exception(QStringLiteral("Die Buchung wurde nach einem Fehler zurückgenommen; nichts davon ist "
                                       "gespeichert."));
}

bool PostgresConnection::TableExists(const QString& table) {
    Statement& s = Cached(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = "
                                         "current_schema() AND table_name = ?"));
    // The table name is compared in lower case, as the server stores unquoted identifiers, and
    // only within the current schema.
    s.BindText(1, table.toLower());
    const bool da = s.Step();
    // The reset leaves no result in the cached statement between calls.
    s.Reset();
    return da;
}

QList<TSpaltenInfo> PostgresConnection::Columns(const QString& table) {
    QList<TSpaltenInfo> out;
    Statement& s = Cached(QStringLiteral("SELECT column_name, data_type FROM information_schema.columns WHERE "
                                         "table_schema = current_schema() AND table_name = ? ORDER BY "
                                         "ordinal_position"));
    s.BindText(1, table.toLower());
    while (s.Step()) out.append({s.ColumnText(0).toLower(), s.ColumnText(1)});
    s.Reset();
    return out;
}

QString PostgresConnection::Describe() const { return FBeschreibung; }

// Rewrites each '?' outside string literals, quoted identifiers, comments and dollar-quoted
// strings to $1, $2, … in order, and stores their count in anzahl. For example "SELECT '?', ? --
// ?" becomes "SELECT '?', $1 -- ?" with a count of 1.
QString PostgresConnection::Platzhalter(const QString& sql, int* anzahl) {
    QString out;
    out.reserve(sql.size() + 16);
    int n = 0;
    const qsizetype len = sql.size();
    // True for a character that can belong to an identifier, so that E'…' and $tag$ are told apart
    // from names; positions outside the text count as false.
    const auto wortzeichen = [&](qsizetype k) {
        return k >= 0 && k < len && (sql[k].isLetterOrNumber() || sql[k] == QLatin1Char('_') || sql[k] == QLatin1Char('$'));
    };
    qsizetype i = 0;
    while (i < len) {
        const QChar ch = sql[i];
        const QChar next = i + 1 < len ? sql[i + 1] : QChar();
        qsizetype ende = -1;  // end (exclusive) of a part copied as it is
        if (ch == QLatin1Char('\'')) {
            // E'...' knows backslash escapes; otherwise only '' stands for a quote
            const bool escapes = i > 0 && (sql[i - 1] == QLatin1Char('E') || sql[i - 1] == QLatin1Char('e')) &&
                                 !wortzeichen(i - 2);
            qsizetype j = i + 1;
            while (j < len) {
                if (escapes && sql[j] == QLatin1Char('\\')) {
                    // A backslash skips the character after it, so \' does not end the string.
                    j += 2;
                } else if (sql[j] == QLatin1Char('\'')) {
                    if (j + 1 < len && sql[j + 1] == QLatin1Char('\'')) j += 2;
                    else break;
                } else {
                    ++j;
                }
            }
            // A string that is never closed runs to the end of the text.
            ende = qMin(j + 1, len);
        } else if (ch == QLatin1Char('"')) {
            const qsizetype j = sql.indexOf(QLatin1Char('"'), i + 1);  // "" inside just ends and restarts
            ende = j < 0 ? len : j + 1;
        } else if (ch == QLatin1Char('-') && next == QLatin1Char('-')) {
            const qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            ende = j < 0 ? len : j + 1;
        } else if (ch == QLatin1Char('/') && next == QLatin1Char('*')) {
            int tiefe = 0;  // block comments nest on this server
            qsizetype j = i;
            while (j < len) {
                if (sql[j] == QLatin1Char('/') && j + 1 < len && sql[j + 1] == QLatin1Char('*')) {
                    ++tiefe;
                    j += 2;
                } else if (sql[j] == QLatin1Char('*') && j + 1 < len && sql[j + 1] == QLatin1Char('/')) {
                    j += 2;
                    if (--tiefe == 0) break;
                } else {
                    ++j;
                }
            }
            // An unclosed comment ends with j equal to len, so the rest of the text is copied
            // unchanged.
            ende = j;
        } else if (ch == QLatin1Char('$') && !wortzeichen(i - 1) && !next.isDigit()) {
            // $tag$ ... $tag$
            qsizetype j = i + 1;
            while (j < len && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_'))) ++j;
            // Only $tag$ or $$ opens a dollar quote. A lone $, or a $ followed by a digit (a
            // parameter already written as $1), is copied as a single character.
            if (j < len && sql[j] == QLatin1Char('$')) {
                const QString tag = sql.mid(i, j - i + 1);
                const qsizetype zu = sql.indexOf(tag, j + 1);
                // The quoted text ends after the next identical tag, or at the end of the text
                // when there is none.
                ende = zu < 0 ? len : zu + tag.size();
            }
        } else if (ch == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++n);
            ++i;
            continue;
        }
        // Strings, identifiers and comments are copied whole, and any other character one at a
        // time.
        if (ende > i) {
            out += QStringView(sql).mid(i, ende - i);
            i = ende;
        } else {
            out += ch;
            ++i;
        }
    }
    if (anzahl) *anzahl = n;
    return out;
}
