// The stored text form of branch lists; it needs no database, so the fuzz
// target of the stored texts links this file alone.
#include "TZEV_FilialListe.h"

#include "host/acfg/TZEV_IntList.h"

#include <algorithm>

QString TZEV_FilialListe::FilialListeText(QList<int> filialen) {
    std::sort(filialen.begin(), filialen.end());
    filialen.erase(std::unique(filialen.begin(), filialen.end()), filialen.end());
    return TZEV_IntList::IntArray_ToBeschreibenderText(filialen);
}

bool TZEV_FilialListe::FilialListeAusText(const QString& text, QList<int>& filialen, QString* fehler) {
    filialen.clear();
    if (text.trimmed().isEmpty()) return true;
    QList<int> werte;
    QString grund;
    if (!TZEV_IntList::IntArray_FromBeschreibenderText(text, werte, &grund)) {
        if (fehler) *fehler = grund;
        return false;
    }
    for (int w : werte) {
        if (w < 1 || w > CMaxFiliale) {
            if (fehler) *fehler = QStringLiteral("%1 ist keine Filialnummer (1 bis %2).").arg(w).arg(CMaxFiliale);
            return false;
        }
    }
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
    filialen = werte;
    return true;
}
