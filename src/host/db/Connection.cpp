/*
 * Provides the backend-independent part of a connection: a cache of prepared statements keyed by
 * SQL text, schema listings read through backend-supplied queries, and nested transactions mapped
 * onto one real transaction plus numbered savepoints. Waiting history entries are written through
 * THistorie::Schreibe at each Begin and Commit, so they land in the level that recorded them, and
 * Rollback drops them. The free helpers bind QVariants by their type and run a cached statement to
 * its end.
 */
#include "Connection.h"

#include "host/Exception.h"

#include <QVariant>

Statement& Connection::Cached(const QString& sql) {
    auto it = FCache.find(sql);
    if (it == FCache.end()) it = FCache.insert(sql, std::shared_ptr<Statement>(Prepare(sql)));
    Statement& s = **it;
    s.Reset();
    return s;
}

QHash<QString, QSet<QString>> Connection::AlleSpalten() {
    QHash<QString, QSet<QString>> out;
    const std::unique_ptr<Statement> s = Prepare(AlleSpaltenSql());
    while (s->Step()) out[s->ColumnText(0).toLower()].insert(s->ColumnText(1).toLower());
    return out;
}

QSet<QString> Connection::Indices() {
    QSet<QString> out;
    const std::unique_ptr<Statement> s = Prepare(IndicesSql());
    while (s->Step()) out.insert(s->ColumnText(0).toLower());
    return out;
}

void Connection::Begin() {
    // What waits belongs to the level that is open now, not to the savepoint.
    if (!FHistorie.isEmpty()) THistorie::Schreibe(*this, FHistorie);
    // Depth 0 opens the real transaction; otherwise the savepoint is named after the depth before
    // the increment, so the second level creates sp1 and the third creates sp2.
    if (FTiefe == 0)
        Exec(BeginSql());
    else
        Exec(QStringLiteral("SAVEPOINT sp%1").arg(FTiefe));
    ++FTiefe;
}

void Connection::Commit() {
    if (FTiefe == 0) throw Exception(QStringLiteral("Commit ohne offene Transaktion."));
    // A failing history write leaves the level open: the caller rolls it back.
    if (!FHistorie.isEmpty()) THistorie::Schreibe(*this, FHistorie);
    // Decrementing first makes the name match the one Begin used: at depth 2, Commit releases sp1.
    --FTiefe;
    if (FTiefe == 0)
        Exec(QStringLiteral("COMMIT"));
    else
        Exec(QStringLiteral("RELEASE SAVEPOINT sp%1").arg(FTiefe));
}

void Connection::Rollback() {
    FHistorie.clear();  // only entries of the level rolled back wait
    if (FTiefe == 0) return;
    --FTiefe;
    if (FTiefe == 0) {
        Exec(QStringLiteral("ROLLBACK"));
    } else {
        // Rolling back to a savepoint leaves it in place, so it is released as well to match the
        // lowered depth.
        Exec(QStringLiteral("ROLLBACK TO SAVEPOINT sp%1").arg(FTiefe));
        Exec(QStringLiteral("RELEASE SAVEPOINT sp%1").arg(FTiefe));
    }
}

void BindVariant(Statement& s, int i, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        s.BindNull(i);
        return;
    }
    switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            s.BindInt(i, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            s.BindDouble(i, v.toDouble());
            break;
        case QMetaType::QByteArray:
            s.BindBlob(i, v.toByteArray());
            break;
        default:
            s.BindText(i, v.toString());
    }
}

qint64 ExecParams(Connection& c, const QString& sql, const QVariantList& params) {
    Statement& s = c.Cached(sql);
    for (int i = 0; i < params.size(); ++i) BindVariant(s, i + 1, params[i]);
    // Steps until no row is left, so a statement that returns rows still runs to completion before
    // the change count is read.
    while (s.Step()) {
    }
    const qint64 n = s.Changes();
    s.Reset();
    return n;
}
