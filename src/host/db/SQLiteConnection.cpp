#include "SQLiteConnection.h"

#include "EDatenbankFehler.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
// "UNIQUE constraint failed: mw.land, mw.kurzbez" names the table and the key.
void TabelleUndSpalten(const QString& meldung, TDBFehler& f) {
    // Only the part after the first ": " lists columns; a message without it leaves Tabelle and
    // Spalten empty.
    const qsizetype doppelpunkt = meldung.indexOf(QLatin1String(": "));
    if (doppelpunkt < 0) return;
    // Traced on the example: the parts "mw.land" and " mw.kurzbez" give Tabelle "mw" and Spalten
    // ["land", "kurzbez"]; each part overwrites Tabelle, so the last part's table stands.
    for (const QString& teil : meldung.mid(doppelpunkt + 2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = teil.trimmed();
        const qsizetype punkt = t.indexOf(QLatin1Char('.'));
        if (punkt <= 0) continue;  // an index on an expression has no column to name
        f.Tabelle = t.left(punkt);
        f.Spalten << t.mid(punkt + 1);
    }
}

TDBFehler Klassifiziere(int rc, const QString& meldung, const QString& datei, const QString& sql) {
    TDBFehler f;
    f.Roh = meldung;
    f.Sql = sql;
    f.Datenbank = datei;
    // With extended result codes on, the low byte holds the primary code: SQLITE_CONSTRAINT_UNIQUE
    // is 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT, so the outer switch picks the family and
    // the inner one the exact constraint.
    switch (rc & 0xff) {
        case SQLITE_CONSTRAINT:
            // Compares the full extended code; a plain SQLITE_CONSTRAINT with no extension falls
            // to default and counts as Regel.
            switch (rc) {
                case SQLITE_CONSTRAINT_UNIQUE:
                case SQLITE_CONSTRAINT_PRIMARYKEY:
                    f.Art = TDBFehlerArt::Doppelt;
                    TabelleUndSpalten(meldung, f);
                    break;
                case SQLITE_CONSTRAINT_NOTNULL:
                    f.Art = TDBFehlerArt::Pflichtwert;
                    TabelleUndSpalten(meldung, f);
                    break;
                case SQLITE_CONSTRAINT_FOREIGNKEY: f.Art = TDBFehlerArt::Verweis; break;
                case SQLITE_CONSTRAINT_TRIGGER:
                    // RAISE(ABORT, '...') in a trigger: the text its author wrote for the user
                    f.Art = TDBFehlerArt::Regel;
                    f.Text = meldung;
                    break;
                default: f.Art = TDBFehlerArt::Regel;
            }
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: f.Art = TDBFehlerArt::Gesperrt; break;
        case SQLITE_CORRUPT: f.Art = TDBFehlerArt::Beschaedigt; break;
        case SQLITE_NOTADB: f.Art = TDBFehlerArt::KeineDatenbank; break;
        case SQLITE_READONLY: f.Art = TDBFehlerArt::Schreibgeschuetzt; break;
        case SQLITE_FULL:
        case SQLITE_NOMEM: f.Art = TDBFehlerArt::Voll; break;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: f.Art = TDBFehlerArt::Zugriff; break;
        case SQLITE_TOOBIG:
        case SQLITE_MISMATCH: f.Art = TDBFehlerArt::Wert; break;
        default: f.Art = TDBFehlerArt::Sonstig;
    }
    return f;
}

class SQLiteStatement final : public Statement {
public:
    SQLiteStatement(const SQLiteConnection& c, sqlite3_stmt* s, QString sql) : FConn(c), FStmt(s), FSql(std::move(sql)) {}
    ~SQLiteStatement() override { sqlite3_finalize(FStmt); }

    void BindNull(int i) override { Check(sqlite3_bind_null(FStmt, i)); }
    void BindInt(int i, qint64 v) override { Check(sqlite3_bind_int64(FStmt, i, v)); }
    void BindDouble(int i, double v) override { Check(sqlite3_bind_double(FStmt, i, v)); }
    void BindText(int i, const QString& v) override {
        // The UTF-16 text is bound as is: no conversion and no copy kept by us.
        Check(sqlite3_bind_text16(FStmt, i, v.utf16(), int(v.size() * sizeof(char16_t)), SQLITE_TRANSIENT));
    }
    void BindBlob(int i, const QByteArray& v) override {
        Check(sqlite3_bind_blob(FStmt, i, v.constData(), int(v.size()), SQLITE_TRANSIENT));
    }
    bool Step() override {
        const int rc = sqlite3_step(FStmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) {
            // Row count of the last completed INSERT, UPDATE or DELETE on the connection, kept for
            // Changes.
            FChanges = sqlite3_changes64(FConn.Handle());
            return false;
        }
        // The message is read before the reset so the text raised is this step's; the reset lets a
        // cached statement run again after the throw.
        const QString msg = QString::fromUtf8(sqlite3_errmsg(FConn.Handle()));
        sqlite3_reset(FStmt);
        FConn.Fehler(rc, msg, FSql);
    }
    // Clearing the bindings makes any parameter left unbound on the next run NULL, not the
    // previous value.
    void Reset() override {
        sqlite3_reset(FStmt);
        sqlite3_clear_bindings(FStmt);
    }
    qint64 Changes() const override { return FChanges; }
    int ColumnCount() const override { return sqlite3_column_count(FStmt); }
    bool IsNull(int c) const override { return sqlite3_column_type(FStmt, c) == SQLITE_NULL; }
    qint64 ColumnInt(int c) const override { return sqlite3_column_int64(FStmt, c); }
    double ColumnDouble(int c) const override { return sqlite3_column_double(FStmt, c); }
    QString ColumnText(int c) const override {
        // The text is fetched before its byte count so the count matches the UTF-8 form; a NULL
        // column gives a null pointer and so a null QString.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(FStmt, c));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(FStmt, c)) : QString();
    }
    QByteArray ColumnBlob(int c) const override {
        // A NULL column and a zero-length blob both give a null pointer and so an empty
        // QByteArray; IsNull tells them apart.
        const void* p = sqlite3_column_blob(FStmt, c);
        return p ? QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(FStmt, c)) : QByteArray();
    }
    const QString& Sql() const override { return FSql; }

private:
    void Check(int rc) const {
        if (rc != SQLITE_OK) FConn.Fehler(FSql);
    }
    const SQLiteConnection& FConn;
    sqlite3_stmt* FStmt;
    QString FSql;
    qint64 FChanges = 0;
};
}  // namespace

// A missing folder is an error in every mode, a missing file in every mode but Anlegen, so
// Vorhanden and Pruefen never create a file.
SQLiteConnection::SQLiteConnection(const QString& datei, TSQLiteOeffnen modus, int sperrwartezeit) : FDatei(datei) {
    const QFileInfo info(datei);
    if (!info.exists()) {
        if (!info.absoluteDir().exists())
            throw EDatenbankFehler(TDBFehlerArt::Einstellung,
                                   QStringLiteral("Das Verzeichnis %1 der Datenbankdatei %2 gibt es nicht.")
                                       .arg(QDir::toNativeSeparators(info.absolutePath()), info.fileName()));
        if (modus != TSQLiteOeffnen::Anlegen)
            throw EDatenbankFehler(TDBFehlerArt::Einstellung,
                                   QStringLiteral("Die Datenbankdatei %1 gibt es nicht.").arg(QDir::toNativeSeparators(datei)));
    }
    // A file the user may not write opens for reading only: opened for writing,
    // SQLite could not even read it in WAL mode.
    FNurLesen = info.exists() && !info.isWritable();
    // NOMUTEX leaves serialization to the caller, so the connection must be used by one thread at
    // a time; CREATE is added only in Anlegen and never to a read-only open.
    const int flags = SQLITE_OPEN_NOMUTEX |
                      (FNurLesen ? SQLITE_OPEN_READONLY
                                 : SQLITE_OPEN_READWRITE | (modus == TSQLiteOeffnen::Anlegen ? SQLITE_OPEN_CREATE : 0));
    const int rc = sqlite3_open_v2(datei.toUtf8().constData(), &FDb, flags, nullptr);
    // SQLite may return a handle even on failure, and it must be closed; a null handle means none
    // could be allocated.
    if (rc != SQLITE_OK) {
        const QString msg = FDb ? QString::fromUtf8(sqlite3_errmsg(FDb)) : QStringLiteral("kein Speicher");
        sqlite3_close(FDb);
        FDb = nullptr;
        Fehler(rc, msg, QString());
    }
    try {
        // A negative wait is clamped to 0, so a lock then fails at once.
        sqlite3_busy_timeout(FDb, qMax(0, sperrwartezeit));
        sqlite3_extended_result_codes(FDb, 1);
        // Already in WAL (every start after the first), this reads the header and writes nothing.
        if (!FNurLesen && modus != TSQLiteOeffnen::Pruefen) Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        Exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    } catch (...) {
        sqlite3_close(FDb);
        FDb = nullptr;
        throw;
    }
}

SQLiteConnection::~SQLiteConnection() {
    ClearCache();  // statements first: a connection with open statements does not close
    if (FDb) sqlite3_close(FDb);
}

void SQLiteConnection::Fehler(const QString& sql) const {
    Fehler(sqlite3_extended_errcode(FDb), QString::fromUtf8(sqlite3_errmsg(FDb)), sql);
}

void SQLiteConnection::Fehler(int rc, const QString& meldung, const QString& sql) const {
    throw EDatenbankFehler(Klassifiziere(rc, meldung, QDir::toNativeSeparators(FDatei), sql));
}

std::unique_ptr<Statement> SQLiteConnection::Prepare(const QString& sql) {
    sqlite3_stmt* s = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(FDb, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
        Fehler(sql);
    return std::make_unique<SQLiteStatement>(*this, s, sql);
}

void SQLiteConnection::Exec(const QString& sql) {
    char* err = nullptr;
    // sqlite3_exec runs each statement in the text in turn and stops at the first failure.
    const int rc = sqlite3_exec(FDb, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // err is allocated by SQLite and must be freed with sqlite3_free; without it the
        // connection's message is used.
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(FDb));
        sqlite3_free(err);
        Fehler(rc, msg, sql);
    }
}

bool SQLiteConnection::TableExists(const QString& table) {
    // The cached statement is reset after its single step so the next call can bind it again.
    Statement& s = Cached(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?"));
    s.BindText(1, table);
    const bool da = s.Step();
    s.Reset();
    return da;
}

QList<TSpaltenInfo> SQLiteConnection::Columns(const QString& table) {
    QList<TSpaltenInfo> out;
    Statement& s = Cached(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
    s.BindText(1, table);
    while (s.Step()) out.append({s.ColumnText(0).toLower(), s.ColumnText(1)});
    s.Reset();
    return out;
}

// Shows the path as given, while errors use native separators.
QString SQLiteConnection::Describe() const { return QStringLiteral("SQLite %1").arg(FDatei); }
