#pragma once
// The commands of the admin command line as a tree: a group lists its
// sub-commands, a leaf runs. A command declares its options and how many
// arguments it takes; TCliProgramm checks a call against that before the
// command runs, so a command sees only well-formed calls.
//
// A new command family is one function returning its TCliBefehl, added to
// TCliProgramm::Standard().

#include "host/Exception.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QTextStream;

// Exit codes: 0 success; 1 a check found a problem or a comparison found
// differences; 2 wrong usage, or the command could not run (no database).
enum TCliErgebnis : int { cliOk = 0, cliBefund = 1, cliFehler = 2 };

struct TCliOption {
    QString Name;      // without "--"
    QString Wertname;  // the value's placeholder in the help ("N"); empty: a switch
    QString Hilfe;
    int Min = 0;  // how often it must be given
    int Max = 1;  // how often it may be given
};

// Wrong usage found while a command runs (a value of the wrong form, an
// unknown computer): reported with the command's usage line, exit code 2.
class TCliAufrufFehler : public Exception {
public:
    using Exception::Exception;
};

// One checked call: option values in the order given, and the arguments.
class TCliAufruf {
public:
    QHash<QString, QStringList> Optionen;
    QStringList Argumente;

    bool Hat(const QString& option) const { return Optionen.contains(option); }
    QStringList Werte(const QString& option) const { return Optionen.value(option); }
    QString Wert(const QString& option) const;  // the first value; empty when not given
    // The option's value as a whole number > 0, or ohne when it is not given.
    int Nummer(const QString& option, int ohne = 0) const;
    // A whole number > 0; throws TCliAufrufFehler naming the option otherwise.
    static int AlsNummer(const QString& option, const QString& wert);
};

// Where a command writes: results to Aus, one line per record, fields
// separated by tabs; messages to Fehler (stderr).
class TCliKontext {
public:
    TCliKontext(QTextStream& aus, QTextStream& fehler) : Aus(aus), Fehler(fehler) {}
    // Tabs, line breaks and backslashes inside a field are written as \t, \n,
    // \r and \\, so one record stays one line of exactly its fields.
    void Zeile(const QStringList& felder);
    void Meldung(const QString& text);

    QTextStream& Aus;
    QTextStream& Fehler;
    QString DbIni;  // --db-ini; empty: the installation's database ini
};

struct TCliBefehl {
    // Every member has a default, so that a declaration names only what it needs.
    QString Name{};
    QString Kurz{};          // one line in the parent's list
    QString Beschreibung{};  // the help text
    QString Aufruf{};        // what follows the command's name in its usage line
    QList<TCliOption> Optionen{};
    int MinArgumente = 0;
    int MaxArgumente = 0;
    bool Datenbank = false;  // works on the installation's database (takes --db-ini)
    // Leaf: runs the checked call and returns the exit code; may throw
    // TCliAufrufFehler or Exception.
    std::function<int(const TCliAufruf&, TCliKontext&)> Ausfuehren{};
    QList<TCliBefehl> Unterbefehle{};  // group

    const TCliOption* Option(const QString& name) const;
    const TCliBefehl* Unterbefehl(const QString& name) const;
};
