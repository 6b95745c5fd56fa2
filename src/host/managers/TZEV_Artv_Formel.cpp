#include "TZEV_Artv_Formel.h"

#include "host/TZEV_FormelZahl.h"

#include <cmath>
#include <limits>

QString TZEV_FF_FKId_ZRId::ToString() const { return QStringLiteral("[%1:%2]").arg(FKId).arg(ZRId); }

bool TZEV_FF_FKId_ZRId::FromString(const QString& text, TZEV_FF_FKId_ZRId& ref) {
    if (text.size() < 5 || text.front() != u'[' || text.back() != u']') return false;
    const QStringList teile = text.mid(1, text.size() - 2).split(u':');
    if (teile.size() != 2) return false;
    const auto ziffern = [](const QString& t, bool vorzeichen) {
        const QString z = vorzeichen && t.startsWith(u'-') ? t.mid(1) : t;
        if (z.isEmpty() || z.size() > 5) return false;
        for (QChar c : z)
            if (c < u'0' || c > u'9') return false;
        return true;
    };
    if (!ziffern(teile[0], false) || !ziffern(teile[1], true)) return false;
    const int fk = teile[0].toInt();
    const int zr = teile[1].toInt();
    if (fk < 1 || fk > 65535 || zr < CMinZR || zr > CMaxZR) return false;
    ref = {fk, zr};
    return true;
}

namespace {
using S = TZEV_Artv_FormelSchritt;

struct TFunktion {
    const char16_t* Name;
    S::Art Art;
    int MinArg;
    int MaxArg;
};
constexpr int CViele = std::numeric_limits<int>::max();
const TFunktion CFunktionen[] = {{u"ABS", S::Abs, 1, 1},
                                 {u"MIN", S::Min, 2, CViele},
                                 {u"MAX", S::Max, 2, CViele},
                                 {u"RUNDEN", S::Runden, 2, 2}};

// Recursive descent over the grammar
//   Ausdruck = Term {("+"|"-") Term}
//   Term     = Faktor {("*"|"/") Faktor}
//   Faktor   = ("+"|"-") Faktor | Zahl | Referenz | Name "(" Ausdruck {";" Ausdruck} ")" | "(" Ausdruck ")"
// Each Faktor that nests counts one level of depth.
class TParser {
public:
    TParser(const QString& text, TZEV_Artv_FormelProgramm& p, const TZEV_Artv_Formel::TRefPruefung& pruefe)
        : T(text), P(p), Pruefe(pruefe) {}

    bool Formel(QString& fehler) {
        Leerraum();
        if (I >= T.size()) FFehler = QStringLiteral("Die Formel ist leer.");  // no place to point at
        else if (!Ausdruck()) return Ende(fehler);
        Leerraum();
        if (I < T.size()) {
            if (T[I] == u')') Fehler(QStringLiteral("Zu dieser schließenden Klammer fehlt die öffnende."));
            else Fehler(QStringLiteral("Hier fehlt ein Rechenzeichen (+, -, * oder /)."));
        }
        return Ende(fehler);
    }

private:
    bool Ende(QString& fehler) {
        fehler = FFehler;
        return FFehler.isEmpty();
    }
    bool Fehler(const QString& text) {
        if (FFehler.isEmpty()) FFehler = QStringLiteral("Stelle %1: %2").arg(qMin(I, T.size()) + 1).arg(text);
        return false;
    }
    void Leerraum() {
        while (I < T.size() && T[I].isSpace()) ++I;
    }
    bool Ist(QChar c) {
        Leerraum();
        if (I < T.size() && T[I] == c) {
            ++I;
            return true;
        }
        return false;
    }
    void Schritt(S::Art art, int argumente = 0) {
        S s;
        s.Typ = art;
        s.Argumente = argumente;
        P.Schritte << s;
    }

    bool Ausdruck() {
        if (!Term()) return false;
        for (;;) {
            if (Ist(u'+')) {
                if (!Term()) return false;
                Schritt(S::Plus);
            } else if (Ist(u'-')) {
                if (!Term()) return false;
                Schritt(S::Minus);
            } else {
                return true;
            }
        }
    }
    bool Term() {
        if (!Faktor()) return false;
        for (;;) {
            if (Ist(u'*')) {
                if (!Faktor()) return false;
                Schritt(S::Mal);
            } else if (Ist(u'/')) {
                if (!Faktor()) return false;
                Schritt(S::Durch);
            } else {
                return true;
            }
        }
    }
    bool Faktor() {
        if (FTiefe >= TZEV_Artv_Formel::CMaxTiefe)
            return Fehler(QStringLiteral("Die Formel ist zu tief verschachtelt (höchstens %1 Ebenen).")
                              .arg(TZEV_Artv_Formel::CMaxTiefe));
        ++FTiefe;
        const bool ok = FaktorInnen();
        --FTiefe;
        return ok;
    }
    bool FaktorInnen() {
        Leerraum();
        if (I >= T.size()) return Fehler(QStringLiteral("Am Ende der Formel fehlt ein Wert."));
        const QChar c = T[I];
        if (c == u'+' || c == u'-') {
            ++I;
            if (!Faktor()) return false;
            if (c == u'-') Schritt(S::Negativ);
            return true;
        }
        if (TZEV_FormelZahl::IstZahlZeichen(c)) {
            S s;
            QString fehler;
            if (!TZEV_FormelZahl::Lies(T, I, s.Wert, fehler)) return Fehler(fehler);
            P.Schritte << s;
            return true;
        }
        if (c == u'[') return Referenz();
        if (c == u'(') {
            ++I;
            if (!Ausdruck()) return false;
            if (!Ist(u')')) return Fehler(QStringLiteral("Hier fehlt eine schließende Klammer."));
            return true;
        }
        if (c.isLetter()) return Funktion();
        if (c == u')' || c == u'*' || c == u'/' || c == u';')
            return Fehler(QStringLiteral("Vor „%1“ fehlt ein Wert.").arg(c));
        return Fehler(QStringLiteral("Das Zeichen „%1“ ist in einer Formel nicht erlaubt.").arg(c));
    }
    bool Referenz() {
        const qsizetype start = I;
        const qsizetype ende = T.indexOf(u']', I);
        if (ende < 0 || ende - start > 16)
            return Fehler(QStringLiteral("Ein Feldbezug hat die Form [Feldnummer:Zeitraum], z. B. [1201:0]."));
        TZEV_FF_FKId_ZRId ref;
        if (!TZEV_FF_FKId_ZRId::FromString(T.mid(start, ende - start + 1), ref))
            return Fehler(QStringLiteral("„%1“ ist kein gültiger Feldbezug; erwartet wird [Feldnummer:Zeitraum] "
                                         "mit Zeitraum -1 bis 3.")
                              .arg(T.mid(start, ende - start + 1)));
        if (Pruefe) {
            const QString grund = Pruefe(ref);
            if (!grund.isEmpty()) return Fehler(grund);
        }
        I = ende + 1;
        S s;
        s.Typ = S::Feld;
        s.Ref = ref;
        P.Schritte << s;
        if (!P.Felder.contains(ref)) P.Felder << ref;
        return true;
    }
    bool Funktion() {
        const qsizetype start = I;
        while (I < T.size() && (T[I].isLetterOrNumber() || T[I] == u'_')) ++I;
        const QString name = T.mid(start, I - start).toUpper();
        const TFunktion* f = nullptr;
        for (const auto& k : CFunktionen)
            if (name == QStringView(k.Name)) f = &k;
        if (!f) {
            I = start;
            return Fehler(QStringLiteral("Die Funktion „%1“ gibt es nicht (bekannt sind ABS, MIN, MAX und RUNDEN).")
                              .arg(T.mid(start, qMin<qsizetype>(name.size(), 40))));
        }
        if (!Ist(u'(')) return Fehler(QStringLiteral("Nach %1 fehlt die öffnende Klammer.").arg(name));
        int anzahl = 0;
        do {
            if (!Ausdruck()) return false;
            ++anzahl;
        } while (Ist(u';'));
        if (!Ist(u')')) return Fehler(QStringLiteral("Hier fehlt ein „;“ oder die schließende Klammer von %1.").arg(name));
        if (anzahl < f->MinArg || anzahl > f->MaxArg) {
            const QString soll = f->MinArg == f->MaxArg ? QString::number(f->MinArg)
                                                        : QStringLiteral("mindestens %1").arg(f->MinArg);
            return Fehler(QStringLiteral("%1 braucht %2 Werte, angegeben sind %3.").arg(name, soll).arg(anzahl));
        }
        Schritt(f->Art, anzahl);
        return true;
    }

    const QString& T;
    TZEV_Artv_FormelProgramm& P;
    const TZEV_Artv_Formel::TRefPruefung& Pruefe;
    qsizetype I = 0;
    int FTiefe = 0;
    QString FFehler;
};
}  // namespace

bool TZEV_Artv_Formel::Uebersetze(const QString& text, TZEV_Artv_FormelProgramm& programm, QString& fehler,
                                  const TRefPruefung& pruefe) {
    programm = {};
    if (text.size() > CMaxLaenge) {
        fehler = QStringLiteral("Die Formel ist länger als %1 Zeichen.").arg(CMaxLaenge);
        return false;
    }
    TParser p(text, programm, pruefe);
    if (p.Formel(fehler)) return true;
    programm = {};
    return false;
}

std::optional<double> TZEV_Artv_Formel::Auswerten(const TZEV_Artv_FormelProgramm& programm, const TFeldWert& feld) {
    QList<double> stapel;
    const auto nimm = [&] { return stapel.takeLast(); };
    for (const auto& s : programm.Schritte) {
        switch (s.Typ) {
            case S::Zahl: stapel << s.Wert; break;
            case S::Feld: {
                const std::optional<double> w = feld ? feld(s.Ref) : std::nullopt;
                if (!w) return std::nullopt;
                stapel << *w;
                break;
            }
            case S::Negativ: stapel.last() = -stapel.last(); break;
            case S::Abs: stapel.last() = std::fabs(stapel.last()); break;
            case S::Plus: { const double b = nimm(); stapel.last() += b; break; }
            case S::Minus: { const double b = nimm(); stapel.last() -= b; break; }
            case S::Mal: { const double b = nimm(); stapel.last() *= b; break; }
            case S::Durch: {
                const double b = nimm();
                if (b == 0) return std::nullopt;
                stapel.last() /= b;
                break;
            }
            case S::Min:
            case S::Max: {
                double w = nimm();
                for (int k = 1; k < s.Argumente; ++k) {
                    const double a = nimm();
                    w = s.Typ == S::Min ? std::fmin(w, a) : std::fmax(w, a);
                }
                stapel << w;
                break;
            }
            case S::Runden: {
                // decimals: a whole number from 0 to 10
                const double stellen = std::round(nimm());
                if (!std::isfinite(stapel.last()) || stellen < 0 || stellen > 10) return std::nullopt;
                const double f = std::pow(10.0, stellen);
                stapel.last() = std::round(stapel.last() * f) / f;
                break;
            }
        }
    }
    if (stapel.size() != 1 || !std::isfinite(stapel.last())) return std::nullopt;
    return stapel.last();
}
