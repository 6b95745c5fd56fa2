/*
 * Brings a PostgreSQL schema's access control in line with a list of logins. Three NOLOGIN roles
 * named after the database and schema are created when missing. The owner role gets the tables,
 * the reader and writer roles get their grants, and each login's memberships are set to its stage.
 * Rollenname derives the names through Basis and Endung; Abgleichen does the rest with Spalte for
 * queries and Exec for statements, quoting every identifier through Ident.
 */
#include "TQLNServerRollen.h"

#include "Connection.h"
#include "Statement.h"

#include <QSet>

namespace TQLNServerRollen {
namespace {
// Identifiers cannot be bound: quoted, with every quote doubled.
QString Ident(const QString& name) {
    // For example, a name of a, a quote and b becomes a quote, a, two quotes, b and a closing
    // quote, so it reads as one identifier.
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Runs a query and collects the first column of every row. A null param binds nothing, so the
// query must then have no placeholder.
QStringList Spalte(Connection& c, const QString& sql, const QString& param = {}) {
    const auto s = c.Prepare(sql);
    if (!param.isNull()) s->BindText(1, param);
    QStringList out;
    while (s->Step()) out << s->ColumnText(0);
    return out;
}

QString Basis(Connection& c) {
    const auto s = c.Prepare(QStringLiteral("SELECT current_database(), current_schema()"));
    if (!s->Step()) return {};
    const QString db = s->ColumnText(0), schema = s->ColumnText(1);
    // For example, database db with schema public gives db, and with schema s2 gives db_s2. No
    // result row gives an empty base.
    return schema == QLatin1String("public") ? db : db + QLatin1Char('_') + schema;
}

const char* Endung(TServerStufe stufe) {
    switch (stufe) {
        case TServerStufe::Lesen: return "_lesen";
        case TServerStufe::Schreiben: return "_schreiben";
        // Eigner, and any stage not listed above, gets "_eigner".
        default: return "_eigner";
    }
}
}  // namespace

QString AngemeldeterBenutzer(Connection& c) {
    if (c.Backend() != TDBBackend::PostgreSQL) return {};
    const QStringList l = Spalte(c, QStringLiteral("SELECT current_user"));
    return l.value(0);
}

QString Rollenname(Connection& c, TServerStufe stufe) {
    // role names have at most 63 bytes; the suffix must survive
    const QString endung = QString::fromLatin1(Endung(stufe));
    // For example, a 70-character base with "_schreiben" (10 characters) keeps its first 53
    // characters, giving 63.
    return Basis(c).left(63 - endung.size()) + endung;
}

QStringList Abgleichen(Connection& c, const QList<TServerLogin>& logins) {
    if (c.Backend() != TDBBackend::PostgreSQL) return {};
    const QString schema = Spalte(c, QStringLiteral("SELECT current_schema()")).value(0);
    const QList<TServerStufe> stufen{TServerStufe::Eigner, TServerStufe::Lesen, TServerStufe::Schreiben};
    QHash<TServerStufe, QString> rolle;
    for (const TServerStufe st : stufen) {
        rolle[st] = Rollenname(c, st);
        // Checked first because CREATE ROLE fails for a role that already exists.
        if (Spalte(c, QStringLiteral("SELECT rolname FROM pg_roles WHERE rolname = ?"), rolle[st]).isEmpty())
            c.Exec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(Ident(rolle[st])));
    }
    const QString s = Ident(schema);
    const QString ich = AngemeldeterBenutzer(c);
    // handing the tables to the owner role needs membership in it
    c.Exec(QStringLiteral("GRANT %1 TO %2").arg(Ident(rolle[TServerStufe::Eigner]), Ident(ich)));
    c.Exec(QStringLiteral("GRANT USAGE, CREATE ON SCHEMA %1 TO %2").arg(s, Ident(rolle[TServerStufe::Eigner])));
    c.Exec(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2, %3")
               .arg(s, Ident(rolle[TServerStufe::Lesen]), Ident(rolle[TServerStufe::Schreiben])));
    // Each table present in the current schema at this point is handed to the owner role.
    for (const QString& t :
         Spalte(c, QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = current_schema()")))
        c.Exec(QStringLiteral("ALTER TABLE %1.%2 OWNER TO %3").arg(s, Ident(t), Ident(rolle[TServerStufe::Eigner])));
    // The ON ALL TABLES grants cover the tables present now. Readers get SELECT, and writers get
    // the four data statements plus use of the sequences.
    c.Exec(QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA %1 FROM PUBLIC").arg(s));
    c.Exec(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO %2").arg(s, Ident(rolle[TServerStufe::Lesen])));
    c.Exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO %2")
               .arg(s, Ident(rolle[TServerStufe::Schreiben])));
    c.Exec(QStringLiteral("GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %1 TO %2")
               .arg(s, Ident(rolle[TServerStufe::Schreiben])));
    // The change history is append-only below the owner: nobody who writes data can rewrite or drop
    // what was recorded; pruning needs the owner's login.
    if (c.TableExists(QStringLiteral("historie")))
        c.Exec(QStringLiteral("REVOKE UPDATE, DELETE, TRUNCATE ON %1.historie FROM %2")
                   .arg(s, Ident(rolle[TServerStufe::Schreiben])));

    // Members now, so that a login that is no longer given loses its role.
    QSet<QString> mitglieder;
    // Collected once, before any change, across all three roles. A given login is revoked from
    // other roles only if it appears here.
    for (const TServerStufe st : stufen)
        for (const QString& m : Spalte(c, QStringLiteral("SELECT m.rolname FROM pg_auth_members a JOIN pg_roles r ON "
                                                          "r.oid = a.roleid JOIN pg_roles m ON m.oid = a.member "
                                                          "WHERE r.rolname = ?"),
                                       rolle[st]))
            mitglieder.insert(m);
    QStringList unbekannt;
    QSet<QString> gegeben;
    // Logins the server does not know are collected and skipped. A known member loses the roles of
    // the other stages, with the current login keeping the owner role, and then gets its stage's
    // role unless its stage is Keine.
    for (const TServerLogin& l : logins) {
        gegeben.insert(l.Login);
        if (Spalte(c, QStringLiteral("SELECT rolname FROM pg_roles WHERE rolname = ?"), l.Login).isEmpty()) {
            unbekannt << l.Login;
            continue;
        }
        for (const TServerStufe st : stufen) {
            // the own login keeps the owner role while it works on the tables
            if (st == l.Stufe || (l.Login == ich && st == TServerStufe::Eigner)) continue;
            if (mitglieder.contains(l.Login))
                c.Exec(QStringLiteral("REVOKE %1 FROM %2").arg(Ident(rolle[st]), Ident(l.Login)));
        }
        if (l.Stufe != TServerStufe::Keine)
            c.Exec(QStringLiteral("GRANT %1 TO %2").arg(Ident(rolle[l.Stufe]), Ident(l.Login)));
    }
    // Members that are not in the list lose all three roles, except the current login.
    for (const QString& m : mitglieder) {
        if (gegeben.contains(m) || m == ich) continue;
        for (const TServerStufe st : stufen) c.Exec(QStringLiteral("REVOKE %1 FROM %2").arg(Ident(rolle[st]), Ident(m)));
    }
    return unbekannt;
}
}  // namespace TQLNServerRollen
