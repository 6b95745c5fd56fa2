// trivelta-cli: the admin command line. Needs no display: a core application
// only, and no window is ever created.

#include "app/TriveltaStart.h"
#include "cli/TCliMeldungen.h"
#include "cli/TCliProgramm.h"
#include "host/TQLNProgramm.h"
#include "host/db/TQLNDatenbank.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("trivelta"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    TQLNInfo::Install(std::make_unique<TCliMeldungen>(fehler));
    InitialisiereUnits();
    const int rc = TCliProgramm::Standard().Ausfuehren(QCoreApplication::arguments().mid(1), aus, fehler);
    TQLNProgramm::Beenden();
    TQLNDatenbank::Schliesse();
    TQLNInfo::Install(nullptr);  // the service writes to this function's stream
    aus.flush();
    fehler.flush();
    return rc;
}
