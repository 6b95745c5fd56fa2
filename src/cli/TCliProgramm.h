#pragma once
// The admin command line trivelta-cli: reads a call, checks it against the
// command tree, shows help ("--help" on every level) and runs the command.
// Usage errors are told in German on stderr with the command's usage line.
//
//   TCliProgramm::Standard().Ausfuehren(args, aus, fehler)
//
// The catalogue registrations must be made before (InitialisiereUnits); the
// caller closes the database and the session afterwards.

#include "TCliBefehl.h"

class TCliProgramm {
public:
    static constexpr const char* Programmname = "trivelta-cli";

    explicit TCliProgramm(QList<TCliBefehl> befehle);
    // Every command of trivelta-cli.
    static TCliProgramm Standard();

    // Runs the call (the arguments without the program name); returns the exit code.
    int Ausfuehren(const QStringList& args, QTextStream& aus, QTextStream& fehler) const;

private:
    TCliBefehl FWurzel;
};

// The command families (each in its own file).
TCliBefehl CliBefehlKonfiguratoren();
TCliBefehl CliBefehlACfg();
TCliBefehl CliBefehlParameter();
TCliBefehl CliBefehlPruefen();
TCliBefehl CliBefehlTabelle();
TCliBefehl CliBefehlBenutzer();
