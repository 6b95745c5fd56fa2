#pragma once
// Who may do what in the installation: users (by login), roles, the rights of
// a role and which users hold which roles. A role marked as administrator
// holds every right, also those of configurators added later.

#include "TZEV_DBFile.h"

// Users. The login is the database login (PostgreSQL) or the operating-system
// user (SQLite); PWHASH is the salted hash of the start password, empty when
// the installation does not ask for one.
class Tbenutzerfile : public TZEV_DBFile {
public:
    Tbenutzerfile()
        : TZEV_DBFile(QStringLiteral("benutzer")),
          Login(AddString(QStringLiteral("LOGIN"), 63)),
          Name(AddString(QStringLiteral("NAME"), 60)),
          Aktiv(AddBool(QStringLiteral("AKTIV"))),
          PwHash(AddString(QStringLiteral("PWHASH"), 200)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Login})) {
        PwHash.MarkiereGeheim();
    }
    TDatenfeld_String& Login;
    TDatenfeld_String& Name;
    TDatenfeld_Bool& Aktiv;
    TDatenfeld_String& PwHash;
    int IndexPrimaer;
};

class Trollefile : public TZEV_DBFile {
public:
    Trollefile()
        : TZEV_DBFile(QStringLiteral("rolle")),
          Rolle(AddString(QStringLiteral("ROLLE"), 30)),
          Bezeichnung(AddString(QStringLiteral("BEZEICHNUNG"), 60)),
          Admin(AddBool(QStringLiteral("ADMIN"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Rolle})) {}
    TDatenfeld_String& Rolle;
    TDatenfeld_String& Bezeichnung;
    TDatenfeld_Bool& Admin;
    int IndexPrimaer;
};

// One right of a role: a right number (CODE empty) or a text code (NUMMER 0).
class Trolrechtfile : public TZEV_DBFile {
public:
    Trolrechtfile()
        : TZEV_DBFile(QStringLiteral("rolrecht")),
          Rolle(AddString(QStringLiteral("ROLLE"), 30)),
          Nummer(AddInteger(QStringLiteral("NUMMER"))),
          Code(AddString(QStringLiteral("CODE"), 60)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Rolle, &Nummer, &Code})) {}
    TDatenfeld_String& Rolle;
    TDatenfeld_Integer& Nummer;
    TDatenfeld_String& Code;
    int IndexPrimaer;
};

class Tbenrolfile : public TZEV_DBFile {
public:
    Tbenrolfile()
        : TZEV_DBFile(QStringLiteral("benrol")),
          Login(AddString(QStringLiteral("LOGIN"), 63)),
          Rolle(AddString(QStringLiteral("ROLLE"), 30)),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Login, &Rolle})) {}
    TDatenfeld_String& Login;
    TDatenfeld_String& Rolle;
    int IndexPrimaer;
};
