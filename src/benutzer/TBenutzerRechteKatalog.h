#pragma once
// The rights a role can hold, grouped by configurator with its caption, for
// the user window: first the rights of the whole installation, then per
// catalogue entry (by caption) "open it" and the rights it asks for beyond.

#include <QList>
#include <QString>

struct TRechtPunkt {
    int Nummer = 0;  // a right number, or 0 when Code is set
    QString Code;
    QString Text;
};

struct TRechtGruppe {
    QString Id;       // catalogue id; empty for the installation's rights
    QString Caption;
    QList<TRechtPunkt> Rechte;
};

namespace TBenutzerRechteKatalog {
// From the registry as it is now.
QList<TRechtGruppe> Gruppen();
}
