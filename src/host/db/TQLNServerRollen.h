#pragma once
// PostgreSQL defence in depth: the tables of the installation's schema belong
// to the server role "<base>_eigner"; logins of users who may change data are
// members of "<base>_schreiben", the others of "<base>_lesen", which can only
// read. <base> is the database name, with "_<schema>" outside "public". So a
// user without the right to change data cannot write with another client
// either. Needs a login that may create roles and owns the schema.

#include <QList>
#include <QString>

class Connection;

enum class TServerStufe { Keine, Lesen, Schreiben, Eigner };

struct TServerLogin {
    QString Login;
    TServerStufe Stufe = TServerStufe::Keine;
};

namespace TQLNServerRollen {
// The login of the connection (current_user); empty on SQLite.
QString AngemeldeterBenutzer(Connection& c);
// Makes the server roles and the table ownership match the logins given; a
// login of one of the roles that is not given loses it. Logins the server does
// not know are left out (and returned). Does nothing on SQLite. Runs in the
// caller's transaction.
QStringList Abgleichen(Connection& c, const QList<TServerLogin>& logins);
// "<base>_lesen" etc. of the connection's database and schema.
QString Rollenname(Connection& c, TServerStufe stufe);
}  // namespace TQLNServerRollen
