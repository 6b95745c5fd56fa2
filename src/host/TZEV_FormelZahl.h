#pragma once
// Reading a number out of a formula text, shared by the formula languages of
// the program: digits with at most one decimal sign, where "." and "," both
// count as the decimal sign (users type either).

#include <QString>
#include <cmath>

namespace TZEV_FormelZahl {

inline bool IstZahlZeichen(QChar c) { return c.isDigit() || c == u'.' || c == u','; }

// Reads the number starting at text[i] and moves i past it. False with the
// reason in German when the characters there are no valid number.
inline bool Lies(const QString& text, qsizetype& i, double& wert, QString& fehler) {
    QString zahl;
    bool trenner = false;
    for (; i < text.size() && IstZahlZeichen(text[i]); ++i) {
        const bool istTrenner = text[i] == u'.' || text[i] == u',';
        if (istTrenner && trenner) {
            fehler = QStringLiteral("Die Zahl „%1“ hat mehr als ein Dezimalzeichen.").arg(zahl + text[i]);
            return false;
        }
        trenner = trenner || istTrenner;
        zahl += istTrenner ? QChar(u'.') : QChar(char16_t(u'0' + text[i].digitValue()));
    }
    bool ok = false;
    wert = zahl.toDouble(&ok);
    if (!ok || !std::isfinite(wert)) {
        fehler = QStringLiteral("„%1“ ist keine gültige Zahl.").arg(zahl);
        return false;
    }
    return true;
}

}  // namespace TZEV_FormelZahl
