/*
 * Stores, repairs and applies column configurations and sort orders of a handler's column set, and
 * turns column formulas into postfix tokens and values. The readers split a stored text with
 * Eintraege into entries (";") of name=value items (","), pick items with Wert, start each record
 * from DefaultRec and leave order and completeness to KonsistenzDerTabellenkonfigSicherstellen;
 * the writers build the same shape with EintragText. Formulas go from FormelKodieren, which
 * replaces each quoted key by "$" and eight hex digits, to Gleichungs_auswerter::ShuntingYard,
 * whose postfix tokens Auswerten evaluates with a callback for column values. The handler's
 * virtual column-set methods supply keys, visibility classes and which parts are configurable.
 */
#include "TZEV_TabeConf.h"

#include "TZEV_FormelZahl.h"

#include "TZEV_DelimitedText.h"

#include <cmath>
#include <limits>

namespace {
const QString CSpalte = QStringLiteral("Spalte");
const QString CSichtbar = QStringLiteral("Sichtbar");
const QString CFarbe = QStringLiteral("Backgroundfarbe");
const QString CBez = QStringLiteral("BEZ");
const QString CRund = QStringLiteral("RUND");
const QString CRichtung = QStringLiteral("Richtung");
const QString CAbsteigend = QStringLiteral("sdDescending");
const QString CAufsteigend = QStringLiteral("sdAscending");

// Both readers report this when Eintraege finds an open quote; the readable part is kept anyway.
QString OffenerText() {
    return QStringLiteral("Der gespeicherte Text ist beschädigt: ein Anführungszeichen ist nicht geschlossen. "
                          "Es wurde übernommen, was lesbar war.");
}

// "True"/"False" or a number (0 is false); unreadable means true.
bool LeseBool(const QString& text) {
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    // Examples: "2" gives true and "0" false; "ja" and an empty value fail to parse and give true,
    // so an entry without a Sichtbar item stays visible.
    return !ok || n != 0;
}
}  // namespace

QString CZEV_TabeConf_AnzahlNachkommastellen_2_IntString(TZEV_TabeConf_AnzahlNachkommastellen n) {
    // 0 to 4 give their digits; 5 (not set) or more gives an empty string, which EintragText
    // drops, so no RUND item is written.
    return n < CZEV_TabeConf_NachkommastellenNichtGesetzt ? QString::number(n) : QString();
}

TZEV_TabeConf_AnzahlNachkommastellen TabeConf_AnzahlNachkommastellen_4_IntString(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    // Examples: "3" gives 3; "7", "-1" and "x" all give 5, not set.
    return ok && n >= 0 && n < CZEV_TabeConf_NachkommastellenNichtGesetzt ? TZEV_TabeConf_AnzahlNachkommastellen(n)
                                                                          : CZEV_TabeConf_NachkommastellenNichtGesetzt;
}

// ---- handler ----------------------------------------------------------------

int TZEV_TabeConf_Handler::GetColumn_4_DBKennung(const QString& kennung) const {
    // An entry without a Spalte item arrives here as an empty key, so the readers drop it.
    if (kennung.isEmpty()) return -1;
    // Linear search in natural order with an exact, case-sensitive comparison; the first column
    // with the key wins.
    for (int s = 0; s < AnzahlSpalten(); ++s)
        if (GetDBKennung_4_Column(s) == kennung) return s;
    return -1;
}

TZEV_TabeConf_Rec TZEV_TabeConf_Handler::DefaultRec(int spalte) const {
    // Sichtbar stays true, the caption empty and the decimals not set; only the colour comes from
    // the host.
    TZEV_TabeConf_Rec r;
    r.Spalte = spalte;
    r.Backgroundfarbe = DefaultBackground();
    return r;
}

bool TZEV_TabeConf_Handler::Eintraege(const QString& text, QList<QStringList>& eintraege) {
    bool offen = false;
    // Each outer part is split again on ","; an open quote at either level makes the result false,
    // but every part read is still kept.
    const QStringList aussen = TZEV_DelimitedText::Teile(text, u';', &offen);
    eintraege.clear();
    for (const QString& e : aussen) {
        bool innenOffen = false;
        eintraege << TZEV_DelimitedText::Teile(e, u',', &innenOffen);
        offen = offen || innenOffen;
    }
    return !offen;
}

QString TZEV_TabeConf_Handler::Wert(const QStringList& items, const QString& name) {
    for (const QString& item : items) {
        const qsizetype p = item.indexOf(u'=');
        // Names match case-insensitively and the first match wins; the value is everything after
        // the first "=", so "BEZ=a=b" gives "a=b". Items without "=" are skipped.
        if (p >= 0 && QStringView(item).left(p).compare(name, Qt::CaseInsensitive) == 0) return item.mid(p + 1);
    }
    return {};
}

QString TZEV_TabeConf_Handler::EintragText(const QList<std::pair<QString, QString>>& items) {
    QStringList teile;
    for (const auto& [name, wert] : items)
        if (!wert.isEmpty()) teile << name + u'=' + wert;  // an empty value is no item
    return TZEV_DelimitedText::Text(teile, u',');
}

QString TZEV_TabeConf_Handler::Konfig_2_DBString(const TZEV_TabeConf_Konfig& konfig) const {
    QStringList eintraege;
    for (const TZEV_TabeConf_Rec& r : konfig) {
        // A column outside the set writes an empty key, which EintragText drops, so that entry
        // comes back without Spalte and is skipped on reading.
        QList<std::pair<QString, QString>> items{
            {CSpalte, EnumDefined(r.Spalte) ? GetDBKennung_4_Column(r.Spalte) : QString()},
            {CSichtbar, r.Sichtbar ? QStringLiteral("True") : QStringLiteral("False")}};
        // Only the low 24 bits are written, e.g. 0x01FFFFFF is stored as 16777215.
        if (HintergrundfarbeKonfigurierbar()) items.append({CFarbe, QString::number(r.Backgroundfarbe & 0xFFFFFF)});
        if (EigeneSpaltenBezeichnungKonfigurierbar()) items.append({CBez, r.EigeneBezeichnung});
        // EnumDefined is checked first, so HatNachkommastellen only sees columns of the set.
        if (AnzahlNachkommastellenVonDoubleSpaltenKonfigurierbar() && EnumDefined(r.Spalte) &&
            HatNachkommastellen(r.Spalte))
            items.append({CRund, CZEV_TabeConf_AnzahlNachkommastellen_2_IntString(r.AnzahlNachkommastellen)});
        eintraege << EintragText(items);
    }
    return TZEV_DelimitedText::Text(eintraege, u';');
}

bool TZEV_TabeConf_Handler::DBString_2_Konfig(const QString& text, TZEV_TabeConf_Konfig& konfig,
                                              QString* fehler) const {
    // The output is cleared first, so nothing of a previous configuration survives.
    konfig.clear();
    QList<QStringList> eintraege;
    const bool ganz = Eintraege(text, eintraege);
    for (const QStringList& items : eintraege) {
        const int spalte = GetColumn_4_DBKennung(Wert(items, CSpalte));
        // Entries with an unknown or missing key are dropped silently; they do not mark the text
        // as damaged.
        if (spalte < 0) continue;
        TZEV_TabeConf_Rec r = DefaultRec(spalte);
        r.Sichtbar = LeseBool(Wert(items, CSichtbar));
        // No colour item keeps the default; an unreadable one is 0; a value outside 24 bits is
        // no colour of ours (a system colour of another program) and gives the default.
        if (const QString text = Wert(items, CFarbe); HintergrundfarbeKonfigurierbar() && !text.isEmpty()) {
            bool ok = false;
            const qlonglong farbe = text.toLongLong(&ok);
            // Examples: "255" gives 255, "abc" gives 0, "-5" and "16777216" give
            // DefaultBackground().
            r.Backgroundfarbe = !ok ? 0 : (farbe >= 0 && farbe <= 0xFFFFFF ? quint32(farbe) : DefaultBackground());
        }
        // A missing BEZ item gives an empty caption, i.e. the column's default caption.
        if (EigeneSpaltenBezeichnungKonfigurierbar()) r.EigeneBezeichnung = Wert(items, CBez);
        if (AnzahlNachkommastellenVonDoubleSpaltenKonfigurierbar() && HatNachkommastellen(spalte))
            r.AnzahlNachkommastellen = TabeConf_AnzahlNachkommastellen_4_IntString(Wert(items, CRund));
        konfig << r;
    }
    // If DefaultKonfig is empty as well, the consistency step below adds every configurable column
    // with its defaults.
    if (konfig.isEmpty()) konfig = DefaultKonfig();
    KonsistenzDerTabellenkonfigSicherstellen(konfig);
    // fehler is only written when the text is damaged and a pointer was passed; a successful read
    // leaves it untouched.
    if (!ganz && fehler) *fehler = OffenerText();
    return ganz;
}

void TZEV_TabeConf_Handler::KonsistenzDerTabellenkonfigSicherstellen(TZEV_TabeConf_Konfig& konfig) const {
    // Records of columns outside the set or of class tcsNie go first, walking backwards so
    // removals do not shift indices still to be visited.
    for (qsizetype i = konfig.size() - 1; i >= 0; --i)
        if (!Konfigurierbar(konfig[i].Spalte)) konfig.removeAt(i);
    qsizetype pos = -1;    // the current position
    qsizetype vorne = 0;   // the next front position of the leading class-0 columns
    quint32 farbe = DefaultBackground();
    bool alleImmer = true;  // every column so far is of class 0
    // Walks the column set in natural order so each configurable column ends up exactly once; a
    // missing column is inserted right after the record handled last and takes that record's
    // colour. Example with columns 0 to 3 all tcsStandard and konfig [2, 0]: 0 is found at 1; 1 is
    // inserted at 2; 2 is found at 0; 3 is inserted at 1, giving [2, 3, 0, 1], with column 3
    // coloured like column 2.
    for (int s = 0; s < AnzahlSpalten(); ++s) {
        const TZEV_TabeConf_Sichtbarkeit klasse = GetSichtbarkeit_4_Column(s);
        if (klasse == tcsNie) continue;
        qsizetype gefunden = -1;
        for (qsizetype i = 0; i < konfig.size(); ++i) {
            if (konfig[i].Spalte != s) continue;
            if (gefunden < 0) {
                gefunden = i;
            } else {
                // Later records of the same column are removed; the decrement keeps i on the
                // record that moved into the freed place.
                konfig.removeAt(i--);  // later duplicates go
            }
        }
        if (gefunden >= 0) {
            pos = gefunden;
            farbe = konfig[pos].Backgroundfarbe;
        } else {
            TZEV_TabeConf_Rec r = DefaultRec(s);
            // A column added here is visible unless its class is tcsVersteckt.
            r.Sichtbar = klasse == tcsImmer || klasse == tcsStandard;
            r.Backgroundfarbe = farbe;
            konfig.insert(++pos, r);
        }
        if (klasse == tcsImmer) {
            konfig[pos].Sichtbar = true;
            // While every column so far in natural order is of class tcsImmer (tcsNie columns are
            // skipped), the column moves to the next front slot, so the leading class-0 run sits
            // at the front in natural order. Example with columns 0 and 1 of class 0 and konfig
            // [5, 1, 0]: 0 moves to 0 giving [0, 5, 1], then 1 moves to 1 giving [0, 1, 5].
            if (alleImmer) {
                konfig.move(pos, vorne);
                // pos follows the moved record, so a following missing column is inserted after
                // it.
                pos = vorne++;
            }
        } else {
            alleImmer = false;
        }
    }
}

QList<int> TZEV_TabeConf_Handler::Sperren(const TZEV_TabeConf_Konfig& konfig) const {
    QList<int> sperren;
    bool fuehrend = true;
    // One mark per record in konfig order; once a record is not class 0, fuehrend stays false.
    // Example with classes Immer, Immer, Standard, Immer: [1, 1, 0, 2]. A column outside the set
    // gives 0.
    for (const TZEV_TabeConf_Rec& r : konfig) {
        const bool immer = EnumDefined(r.Spalte) && GetSichtbarkeit_4_Column(r.Spalte) == tcsImmer;
        fuehrend = fuehrend && immer;
        sperren << (!immer ? 0 : fuehrend ? 1 : 2);
    }
    return sperren;
}

// ---- sorting ----------------------------------------------------------------

QString TZEV_TabeConfPlusSort_Handler::Sortierung_2_DBString(const TZEV_TabeConf_Sortierung& sortierung) const {
    QStringList eintraege;
    // Each entry is "Spalte=<key>,Richtung=sdDescending" or the same with sdAscending; a column
    // outside the set writes no Spalte item and is dropped on reading.
    for (const TZEV_TabeConf_SortRec& r : sortierung)
        eintraege << EintragText({{CSpalte, EnumDefined(r.Spalte) ? GetDBKennung_4_Column(r.Spalte) : QString()},
                                  {CRichtung, r.Richtung == tcAbsteigend ? CAbsteigend : CAufsteigend}});
    return TZEV_DelimitedText::Text(eintraege, u';');
}

bool TZEV_TabeConfPlusSort_Handler::DBString_2_Sortierung(const QString& text, TZEV_TabeConf_Sortierung& sortierung,
                                                          QString* fehler) const {
    sortierung.clear();
    QList<QStringList> eintraege;
    const bool ganz = Eintraege(text, eintraege);
    for (const QStringList& items : eintraege) {
        const int spalte = GetColumn_4_DBKennung(Wert(items, CSpalte));
        if (spalte < 0) continue;
        // Only the exact text sdDescending gives descending; a missing or other value gives
        // ascending.
        sortierung << TZEV_TabeConf_SortRec{spalte, Wert(items, CRichtung) == CAbsteigend ? tcAbsteigend : tcAufsteigend};
    }
    // The removal below also applies to the default sort, so the result can still be empty.
    if (sortierung.isEmpty()) sortierung = GetDefaultSortierung();
    for (qsizetype i = sortierung.size() - 1; i >= 0; --i)
        if (!Konfigurierbar(sortierung[i].Spalte)) sortierung.removeAt(i);
    if (!ganz && fehler) *fehler = OffenerText();
    return ganz;
}

// ---- formulas -----------------------------------------------------------------

bool TZEV_TabeConfPlusFormel_Handler::FormelKodieren(const QString& formel, QString& kodiert, QList<int>& spalten,
                                                     QString& fehler) const {
    // Characters outside quotes are copied unchanged; their syntax is only checked later by
    // ShuntingYard.
    kodiert.clear();
    spalten.clear();
    for (qsizetype i = 0; i < formel.size();) {
        const QChar c = formel[i];
        if (c == u'$') {
            // Columns are named by their keys; a typed placeholder would bypass that.
            fehler = QStringLiteral("Unerwartetes Zeichen „$“ in der Formel.");
            return false;
        }
        if (c != u'"') {
            kodiert += c;
            ++i;
            continue;
        }
        // The key runs to the next quote, so a key cannot contain a quote.
        const qsizetype ende = formel.indexOf(u'"', i + 1);
        if (ende < 0) {
            fehler = QStringLiteral("Ein Anführungszeichen in der Formel ist nicht geschlossen.");
            return false;
        }
        // Taken exactly, blanks included, because GetColumn_4_DBKennung compares exactly.
        const QString kennung = formel.mid(i + 1, ende - i - 1);
        const int spalte = GetColumn_4_DBKennung(kennung);
        if (spalte < 0) {
            fehler = QStringLiteral("Unbekannte Platzhalter in der Formel");
            return false;
        }
        if (!GetFormelfeld_4_Column(spalte)) {
            fehler = QStringLiteral("Die Spalte „%1“ kann nicht in Formeln verwendet werden.").arg(kennung);
            return false;
        }
        // Fixed width and upper case: column 26 becomes "$0000001A", the nine characters
        // ShuntingYard reads.
        kodiert += u'$' + QStringLiteral("%1").arg(uint(spalte), 8, 16, QChar(u'0')).toUpper();
        // spalten keeps order of first use, each column once.
        if (!spalten.contains(spalte)) spalten << spalte;
        i = ende + 1;
    }
    return true;
}

bool TZEV_TabeConfPlusFormel_Handler::GetInfos_4_Gleichung(const QString& formel, QList<TZEV_FormelToken>& tokens,
                                                           QList<int>& spalten, QString& fehler) const {
    tokens.clear();
    fehler.clear();
    QString kodiert;
    // spalten is filled by the encoding even when ShuntingYard then fails; on an encoding error
    // the parser is not run.
    if (!FormelKodieren(formel, kodiert, spalten, fehler)) return false;
    return Gleichungs_auswerter::ShuntingYard(kodiert, tokens, fehler);
}

bool TZEV_TabeConfPlusFormel_Handler::FormelIsValid(const QString& formel, QList<int>& spalten,
                                                    QString& fehler) const {
    // The tokens are thrown away; only the result, the columns and the reason are passed on.
    QList<TZEV_FormelToken> tokens;
    return GetInfos_4_Gleichung(formel, tokens, spalten, fehler);
}

QString TZEV_TabeConfPlusFormel_Handler::FormelPruefen(const QString& formel, bool& ok) const {
    QList<int> spalten;
    QString fehler;
    ok = FormelIsValid(formel, spalten, fehler);
    if (!ok) return fehler;
    QStringList zeilen;
    // Columns in order of first use, one line each, joined with line breaks.
    for (int s : spalten) zeilen << GetDBKennung_4_Column(s) + QStringLiteral(" = ") + GetBezeichnung_4_Column(s);
    return zeilen.join(u'\n');
}

// ---- shunting yard ------------------------------------------------------------

namespace {
// Precedence: "~" (negation) ranks above * and / but below ^, so "-2^2" becomes 2 2 ^ ~ and gives
// -4.
int Rang(QChar op) {
    switch (op.unicode()) {
        case u'+':
        case u'-':
            return 1;
        case u'*':
        case u'/':
            return 2;
        case u'~':
            return 3;
        case u'^':
            return 4;
        default:
            return 0;  // "("
    }
}
// An equal rank does not pop a right-bound operator, so "2^3^2" is 2^(3^2) = 512.
bool RechtsGebunden(QChar op) { return op == u'^' || op == u'~'; }
// Accepts both cases, although FormelKodieren writes upper case.
bool IstHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }
TZEV_FormelToken OpToken(QChar op) {
    TZEV_FormelToken t;
    t.Typ = TZEV_FormelToken::Operator;
    t.Op = op;
    return t;
}
}  // namespace

bool Gleichungs_auswerter::ShuntingYard(const QString& text, QList<TZEV_FormelToken>& tokens, QString& fehler) {
    tokens.clear();
    QList<QChar> ops;
    // True at the start and after an operator or "(", false after a value or ")": it tells a sign
    // from a binary operator and catches missing values and operators.
    bool erwarteWert = true;
    const auto operandFehlt = [&] {
        fehler = QStringLiteral("Nach einem Rechenzeichen oder einer öffnenden Klammer fehlt ein Wert.");
        return false;
    };
    const auto operatorFehlt = [&] {
        fehler = QStringLiteral("Zwischen zwei Werten fehlt ein Rechenzeichen.");
        return false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        // Blanks and control characters are skipped.
        if (c.unicode() <= u' ') {
            ++i;
        } else if (TZEV_FormelZahl::IstZahlZeichen(c)) {
            if (!erwarteWert) return operatorFehlt();
            TZEV_FormelToken t;
            if (!TZEV_FormelZahl::Lies(text, i, t.Wert, fehler)) return false;
            tokens << t;
            erwarteWert = false;
        } else if (c == u'$') {
            if (!erwarteWert) return operatorFehlt();
            // Needs "$" plus eight hex digits inside the text; the length check comes before
            // text[i + k] is read.
            bool ok = i + 9 <= n;
            for (qsizetype k = 1; ok && k <= 8; ++k) ok = IstHex(text[i + k]);
            const qulonglong index = ok ? text.mid(i + 1, 8).toULongLong(&ok, 16) : 0;
            // Example: "$80000000" is 2147483648, above the int maximum 2147483647, and is
            // rejected.
            if (!ok || index > qulonglong(std::numeric_limits<int>::max())) {
                fehler = QStringLiteral("Ungültiger Platzhalter in der Formel.");
                return false;
            }
            TZEV_FormelToken t;
            t.Typ = TZEV_FormelToken::Spalte;
            t.Index = int(index);
            tokens << t;
            erwarteWert = false;
            i += 9;
        } else if (c == u'(') {
            // e.g. "2(3)" fails here for a missing operator.
            if (!erwarteWert) return operatorFehlt();
            ops << c;
            ++i;
        } else if (c == u')') {
            // e.g. "()" or "(1+)" fails here for a missing value.
            if (erwarteWert) return operandFehlt();
            while (!ops.isEmpty() && ops.last() != u'(') tokens << OpToken(ops.takeLast());
            if (ops.isEmpty()) {
                fehler = QStringLiteral("Zu einer schließenden Klammer fehlt die öffnende.");
                return false;
            }
            // Drops the matching "("; erwarteWert stays false, as a closed group counts as a
            // value.
            ops.removeLast();
            ++i;
        } else if (c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^') {
            ++i;
            if (erwarteWert) {
                // Where a value is expected, "+" is ignored and "-" becomes the negation "~"; "*",
                // "/" and "^" fail, e.g. "*2".
                if (c == u'+') continue;  // a sign that changes nothing
                if (c != u'-') return operandFehlt();
                // Pushed without popping, so "--2" gives 2 ~ ~, which is 2.
                ops << QChar(u'~');
                continue;
            }
            // Pops operators of higher rank, and of equal rank for left-bound ones: "1-2+3"
            // becomes 1 2 - 3 + and gives 2.
            while (!ops.isEmpty() && ops.last() != u'(' &&
                   (Rang(ops.last()) > Rang(c) || (Rang(ops.last()) == Rang(c) && !RechtsGebunden(c))))
                tokens << OpToken(ops.takeLast());
            ops << c;
            erwarteWert = true;
        } else {
            fehler = QStringLiteral("Unerwartetes Zeichen „%1“ in der Formel.").arg(c);
            return false;
        }
    }
    if (erwarteWert) {
        // Blanks only give the empty message; a trailing operator as in "1+" or a lone "-" gives a
        // missing value.
        if (tokens.isEmpty() && ops.isEmpty()) {
            fehler = QStringLiteral("Die Formel ist leer.");
            return false;
        }
        return operandFehlt();
    }
    while (!ops.isEmpty()) {
        // A "(" still on the stack was never closed.
        if (ops.last() == u'(') {
            fehler = QStringLiteral("Eine Klammer ist nicht geschlossen.");
            return false;
        }
        tokens << OpToken(ops.takeLast());
    }
    return true;
}

bool Gleichungs_auswerter::Auswerten(const QList<TZEV_FormelToken>& tokens,
                                     const std::function<bool(int, double&)>& spalte, double& wert) {
    // Evaluates the postfix tokens on one stack: values are pushed, operators consume their
    // operands and leave the result.
    QList<double> stapel;
    for (const TZEV_FormelToken& t : tokens) {
        if (t.Typ == TZEV_FormelToken::Zahl) {
            stapel << t.Wert;
            continue;
        }
        if (t.Typ == TZEV_FormelToken::Spalte) {
            double w = 0;
            // An empty callback, or one that returns false, makes the whole evaluation fail.
            if (!spalte || !spalte(t.Index, w)) return false;
            stapel << w;
            continue;
        }
        if (t.Op == u'~') {
            if (stapel.isEmpty()) return false;
            // The negation changes the top value in place.
            stapel.last() = -stapel.last();
            continue;
        }
        if (stapel.size() < 2) return false;
        // b is the right operand and a the left, so tokens 6 3 / give 2; the result replaces a.
        const double b = stapel.takeLast();
        double& a = stapel.last();
        switch (t.Op.unicode()) {
            case u'+': a += b; break;
            case u'-': a -= b; break;
            case u'*': a *= b; break;
            case u'/':
                // Only a divisor of exactly zero fails; other results such as std::pow(-8, 0.5), a
                // NaN, are returned as they are.
                if (b == 0) return false;
                a /= b;
                break;
            // Reached for "^", the only other operator ShuntingYard emits.
            default: a = std::pow(a, b); break;
        }
    }
    // Exactly one value must remain; an empty token list fails here.
    if (stapel.size() != 1) return false;
    wert = stapel.first();
    return true;
}
