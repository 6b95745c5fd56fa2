/*
 * Turns configuration data objects into their stored ACFG text and back, and orders them. An
 * object's WerteSchreiben fills a TZEV_ACfgWerte, which is an ordered key/value list whose Text
 * writes one escaped key=value line per entry. Serialisieren then puts a header in front: class
 * name, class version and, only for classes with HatEigeneRNr, the own computer number.
 * TZEV_ACfgDataClass::AusText checks that header, has TZEV_ACfgWerte::AusText parse the remaining
 * lines, and only then lets a fresh object from Create read them, so Clone is a full round trip
 * through the text.
 */
#include "TZEV_ACfgData_Base.h"

#include "host/db/TQLNHistorie.h"

#include "TZEV_IntList.h"
#include "host/Exception.h"

#include <charconv>
#include <functional>

namespace {
// First field of every header; AusText refuses any text whose first line does not start with this
// field.
const QString CKopf = QStringLiteral("ACFG");

// Escapes each value so it fits on one line and Demaskiere gives it back unchanged. The backslash
// must be escaped as well: the value C:\new is written as C:\\new, and without that escaping it
// would read back as "C:", a line break and "ew".
QString Maskiere(const QString& wert) {
    QString s;
    s.reserve(wert.size());
    for (const QChar c : wert) {
        if (c == QLatin1Char('\\'))
            s += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            s += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            s += QStringLiteral("\\r");
        else
            s += c;
    }
    return s;
}

// False for an unknown escape or a lone "\" at the end.
bool Demaskiere(const QString& text, QString& wert) {
    wert.clear();
    wert.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\')) {
            wert += text[i];
            continue;
        }
        // Steps past the backslash to the escaped character; a backslash as the last character has
        // nothing to escape.
        if (++i >= text.size()) return false;
        switch (text[i].unicode()) {
            case '\\': wert += QLatin1Char('\\'); break;
            case 'n': wert += QLatin1Char('\n'); break;
            case 'r': wert += QLatin1Char('\r'); break;
            default: return false;
        }
    }
    return true;
}

// Letters, digits, "_" and "." only; checked for every value written and
// read, so a plain loop rather than a pattern.
bool IstSchluessel(const QString& key) {
    // An empty key is refused, so a line such as "=x" fails in AusText.
    if (key.isEmpty()) return false;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (!((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' ||
              u == u'.'))
            return false;
    }
    return true;
}

// Only the canonical form passes because the result must print back to the same text. "42" and
// "-7" pass, while "042" and "-0" fail, since QString::number gives "42" and "0".
bool LeseInt(const QString& text, qint64& wert) {
    bool ok = false;
    wert = text.toLongLong(&ok);
    // toLongLong accepts a leading "+" and blanks; the stored form has neither.
    return ok && text == QString::number(wert);
}

// Requires exactly anzahl parts, each a canonical number within qint32. For anzahl 2, "3/-4" gives
// {3, -4}, while "3/4/5", "3/" (an empty last part) and "3/4294967296" all fail.
bool LeseInts(const QString& text, int anzahl, QList<qint32>& werte) {
    const QStringList teile = text.split(QLatin1Char('/'));
    if (teile.size() != anzahl) return false;
    werte.clear();
    for (const QString& t : teile) {
        qint64 w = 0;
        if (!LeseInt(t, w) || w < std::numeric_limits<qint32>::min() || w > std::numeric_limits<qint32>::max())
            return false;
        werte.append(qint32(w));
    }
    return true;
}

// QString::compare may return any magnitude; this maps it to -1, 0 or 1.
int Vorzeichen(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }
}  // namespace

// --- TZEV_ACfgWerte ----------------------------------------------------------

void TZEV_ACfgWerte::Add(const QString& key, const QString& wert) {
    // Every setter ends here. Keys stay unique and in insertion order, and that order becomes the
    // line order of Text.
    if (!IstSchluessel(key))
        throw Exception(QStringLiteral("Der Schlüssel „%1“ ist für gespeicherte Konfigurationen nicht zulässig.").arg(key));
    if (Hat(key)) throw Exception(QStringLiteral("Der Schlüssel „%1“ wird zweimal geschrieben.").arg(key));
    FEintraege.append({key, wert});
}

// Only marks the key name in the change history; the value is still written into the stored text
// like any other.
void TZEV_ACfgWerte::Geheim(const QString& key) { THistorie::MarkiereGeheimenSchluessel(key); }

void TZEV_ACfgWerte::SetString(const QString& key, const QString& wert) { Add(key, wert); }
void TZEV_ACfgWerte::SetInt(const QString& key, qint64 wert) { Add(key, QString::number(wert)); }
// Exactly the two texts that GetBool accepts; anything else is refused on reading.
void TZEV_ACfgWerte::SetBool(const QString& key, bool wert) { Add(key, wert ? QStringLiteral("J") : QStringLiteral("N")); }
void TZEV_ACfgWerte::SetDouble(const QString& key, double wert) {
    // The shortest text that reads back to the same bits ("-0" included).
    char puffer[64];
    // to_chars without a precision writes the shortest text that reads back to the same value, for
    // example 0.1 as "0.1" and 1e21 as "1e+21". On failure the value is written empty, and
    // GetDouble refuses an empty value.
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    Add(key, QString::fromLatin1(puffer, fehler == std::errc() ? ende - puffer : 0));
}
void TZEV_ACfgWerte::SetIntPair(const QString& key, const TIntPair& wert) {
    // Written as A/B, for example {3, -4} as "3/-4", which LeseInts reads back with two parts.
    Add(key, QStringLiteral("%1/%2").arg(wert.A).arg(wert.B));
}
void TZEV_ACfgWerte::SetIntTrio(const QString& key, const TIntTrio& wert) {
    Add(key, QStringLiteral("%1/%2/%3").arg(wert.A).arg(wert.B).arg(wert.C));
}
void TZEV_ACfgWerte::SetIntList(const QString& key, const QList<int>& wert) {
    // Written in the TZEV_IntList text form, which GetIntList parses back with
    // IntArray_FromBeschreibenderText.
    Add(key, TZEV_IntList::IntArray_ToBeschreibenderText(wert));
}
void TZEV_ACfgWerte::SetStringList(const QString& key, const QStringList& wert) {
    // Under key L, the list ["a", "b"] becomes L.Anzahl=2, L.0=a and L.1=b. The count is written
    // first, and GetStringList decides presence by that count key alone. Another value under
    // L.Anzahl or L.0 would make Add throw for the repeated key.
    SetInt(key + QStringLiteral(".Anzahl"), wert.size());
    for (qsizetype i = 0; i < wert.size(); ++i) SetString(QStringLiteral("%1.%2").arg(key).arg(i), wert[i]);
}

// Linear scan. The pointer refers into FEintraege and stays valid only while the list is
// unchanged.
const QString* TZEV_ACfgWerte::Roh(const QString& key) const {
    for (const auto& e : FEintraege)
        if (e.first == key) return &e.second;
    return nullptr;
}

bool TZEV_ACfgWerte::Hat(const QString& key) const { return Roh(key) != nullptr; }

// Declared noreturn, and the getters rely on that: GetBool has no return after its call.
void TZEV_ACfgWerte::Falsch(const QString& key, const QString& wert, const QString& erwartet) const {
    throw Exception(QStringLiteral("Der Wert „%1“ von %2 ist %3.").arg(wert, key, erwartet));
}

QString TZEV_ACfgWerte::GetString(const QString& key, const QString& vorgabe) const {
    const QString* w = Roh(key);
    return w ? *w : vorgabe;
}

// A missing key returns vorgabe without checking it against min and max. The bounds apply only to
// stored values, and by default they are the qint32 range even though the result is qint64.
qint64 TZEV_ACfgWerte::GetInt(const QString& key, qint64 vorgabe, qint64 min, qint64 max) const {
    const QString* w = Roh(key);
    if (!w) return vorgabe;
    qint64 wert = 0;
    if (!LeseInt(*w, wert)) Falsch(key, *w, QStringLiteral("keine ganze Zahl"));
    if (wert < min || wert > max)
        Falsch(key, *w, QStringLiteral("nicht zwischen %1 und %2").arg(min).arg(max));
    return wert;
}

bool TZEV_ACfgWerte::GetBool(const QString& key, bool vorgabe) const {
    const QString* w = Roh(key);
    if (!w) return vorgabe;
    if (*w == QLatin1String("J")) return true;
    if (*w == QLatin1String("N")) return false;
    Falsch(key, *w, QStringLiteral("weder J noch N"));
}

double TZEV_ACfgWerte::GetDouble(const QString& key, double vorgabe) const {
    const QString* w = Roh(key);
    if (!w) return vorgabe;
    // from_chars: no locale, no blanks, and "-0" keeps its sign.
    const QByteArray text = w->toLatin1();
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(text.constData(), text.constData() + text.size(), wert);
    // Parsing must consume the whole text, so a value such as "1.5x" fails because ende stops
    // before the end.
    if (w->isEmpty() || fehler != std::errc() || ende != text.constData() + text.size())
        Falsch(key, *w, QStringLiteral("keine Zahl"));
    return wert;
}

TIntPair TZEV_ACfgWerte::GetIntPair(const QString& key, const TIntPair& vorgabe) const {
    const QString* w = Roh(key);
    if (!w) return vorgabe;
    QList<qint32> z;
    if (!LeseInts(*w, 2, z)) Falsch(key, *w, QStringLiteral("kein Zahlenpaar"));
    // LeseInts succeeded with anzahl 2, so z holds exactly two elements.
    return {z[0], z[1]};
}

TIntTrio TZEV_ACfgWerte::GetIntTrio(const QString& key, const TIntTrio& vorgabe) const {
    const QString* w = Roh(key);
    if (!w) return vorgabe;
    QList<qint32> z;
    if (!LeseInts(*w, 3, z)) Falsch(key, *w, QStringLiteral("kein Zahlentripel"));
    return {z[0], z[1], z[2]};
}

QList<int> TZEV_ACfgWerte::GetIntList(const QString& key, const QList<int>& vorgabe) const {
    const QString* w = Roh(key);
    if (!w) return vorgabe;
    QList<int> werte;
    QString fehler;
    // The error text from TZEV_IntList is prefixed with the key so the message names the failing
    // entry.
    if (!TZEV_IntList::IntArray_FromBeschreibenderText(*w, werte, &fehler))
        throw Exception(QStringLiteral("%1: %2").arg(key, fehler));
    return werte;
}

QStringList TZEV_ACfgWerte::GetStringList(const QString& key, const QStringList& vorgabe) const {
    const QString anzahlKey = key + QStringLiteral(".Anzahl");
    // Presence is decided by the count key alone: a stray L.0 without L.Anzahl gives vorgabe.
    // GetAnzahl refuses a negative count and any count above 10000, and entries beyond the count
    // are ignored.
    if (!Hat(anzahlKey)) return vorgabe;
    const int n = GetAnzahl(anzahlKey);
    QStringList liste;
    for (int i = 0; i < n; ++i) {
        const QString k = QStringLiteral("%1.%2").arg(key).arg(i);
        const QString* w = Roh(k);
        if (!w) throw Exception(QStringLiteral("Der Eintrag %1 fehlt.").arg(k));
        liste << *w;
    }
    return liste;
}

// A missing count reads as 0; the bounds run from 0 to max.
int TZEV_ACfgWerte::GetAnzahl(const QString& key, int max) const { return int(GetInt(key, 0, 0, max)); }

QString TZEV_ACfgWerte::Text() const {
    QStringList zeilen;
    zeilen.reserve(FEintraege.size());
    // No trailing line break. Entries appear in write order, so equal objects written by the same
    // WerteSchreiben give equal texts.
    for (const auto& e : FEintraege) zeilen << e.first + QLatin1Char('=') + Maskiere(e.second);
    return zeilen.join(QLatin1Char('\n'));
}

// ersteZeile is 1 when the header line is to be skipped, as in TZEV_ACfgDataClass::AusText.
TZEV_ACfgWerte TZEV_ACfgWerte::AusText(const QStringList& zeilen, int ersteZeile) {
    TZEV_ACfgWerte werte;
    for (qsizetype i = ersteZeile; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen[i];
        // "ACFG|K|1\nA=1\n" splits into three lines, the last one empty. Only such an empty last
        // line is skipped; an empty line in the middle has no "=" and fails.
        if (zeile.isEmpty() && i == zeilen.size() - 1) break;  // a final line break
        auto fehler = [&](const QString& grund) {
            throw Exception(QStringLiteral("Zeile %1: %2").arg(i + 1).arg(grund));
        };
        // The first "=" splits the line, so a key cannot contain "=" but a value can: "Url=a=b"
        // gives the value "a=b".
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich < 0) fehler(QStringLiteral("„%1“ ist kein Eintrag der Form Schlüssel=Wert.").arg(zeile.left(60)));
        const QString key = zeile.left(gleich);
        QString wert;
        if (!IstSchluessel(key)) fehler(QStringLiteral("Der Schlüssel „%1“ ist ungültig.").arg(key.left(60)));
        if (werte.Hat(key)) fehler(QStringLiteral("Der Schlüssel %1 steht zweimal da.").arg(key));
        if (!Demaskiere(zeile.mid(gleich + 1), wert))
            fehler(QStringLiteral("Der Wert von %1 enthält ein ungültiges Zeichen nach „\\“.").arg(key));
        werte.FEintraege.append({key, wert});
    }
    return werte;
}

// --- TZEV_ACfgDataClass --------------------------------------------------------

std::unique_ptr<TZEV_ACfgData_Base> TZEV_ACfgDataClass::AusText(TZEV_ACfgType_Erw typ, const QString& text) const {
    // Removing a trailing "\r" from each line accepts texts with CRLF line ends. A "\r" inside a
    // value is escaped, so it cannot be stripped here.
    QStringList zeilen = text.split(QLatin1Char('\n'));
    for (QString& z : zeilen)
        if (z.endsWith(QLatin1Char('\r'))) z.chop(1);
    const QStringList kopf = zeilen.value(0).split(QLatin1Char('|'));
    // Three header fields without an own computer number, four with one.
    if (text.isEmpty() || kopf.value(0) != CKopf || kopf.size() < 3 || kopf.size() > 4)
        throw Exception(QStringLiteral("Der Text beginnt nicht mit einem gültigen Kopf (%1|Klasse|Version).").arg(CKopf));
    if (kopf[1] != ClassName())
        throw Exception(QStringLiteral("Der Text gehört zur Klasse %1, erwartet wird %2.").arg(kopf[1], ClassName()));
    qint64 version = 0;
    if (!LeseInt(kopf[2], version) || version < 1)
        throw Exception(QStringLiteral("Die Version „%1“ ist ungültig.").arg(kopf[2]));
    // Older versions are accepted; WerteLesen receives the version so it can read the older
    // layout.
    if (version > Version())
        throw Exception(QStringLiteral("Der Text wurde von einer neueren Programmversion geschrieben (Version %1, "
                                       "dieses Programm kennt bis Version %2).")
                            .arg(version)
                            .arg(Version()));
    qint64 rnr = 0;
    // A fourth field is checked even for classes without HatEigeneRNr; EigeneRNr_Set then ignores
    // it.
    if (kopf.size() == 4 && (!LeseInt(kopf[3], rnr) || rnr < 0 || rnr > std::numeric_limits<qint32>::max()))
        throw Exception(QStringLiteral("Die Rechnernummer „%1“ im Kopf ist ungültig.").arg(kopf[3]));

    // All value lines are parsed before an object exists, so a broken line throws before
    // WerteLesen runs. If WerteLesen itself throws, the unique_ptr frees the object.
    const TZEV_ACfgWerte werte = TZEV_ACfgWerte::AusText(zeilen, 1);
    std::unique_ptr<TZEV_ACfgData_Base> obj = Create(typ);
    obj->WerteLesen(werte, int(version));
    // Set after WerteLesen; classes without HatEigeneRNr keep 0.
    obj->EigeneRNr_Set(int(rnr));
    return obj;
}

// Works on the first line only: "ACFG|K|2|17\nA=1" becomes "ACFG|K|2\nA=1". Exactly three bars
// means the fourth field is present.
QString TZEV_ACfgDataClass::OhneEigeneRNr(const QString& text) {
    qsizetype ende = text.indexOf(QLatin1Char('\n'));
    if (ende < 0) ende = text.size();
    QStringView kopf = QStringView(text).left(ende);
    // The "\r" is left out of kopf but stays in the text: "ACFG|K|2|17\r\nA=1" becomes
    // "ACFG|K|2\r\nA=1".
    if (kopf.endsWith(QLatin1Char('\r'))) kopf.chop(1);
    if (kopf.count(QLatin1Char('|')) != 3) return text;
    const qsizetype strich = kopf.lastIndexOf(QLatin1Char('|'));
    // Only a number AusText takes; anything else stays and fails where it is read.
    qint64 rnr = 0;
    if (!LeseInt(kopf.mid(strich + 1).toString(), rnr) || rnr < 0 || rnr > std::numeric_limits<qint32>::max())
        return text;
    // kopf is a prefix view of text, so positions in kopf are positions in text.
    return QString(text).remove(strich, kopf.size() - strich);
}

// --- TZEV_ACfgData_Base ------------------------------------------------------------

QString TZEV_ACfgData_Base::WerteText() const {
    TZEV_ACfgWerte werte;
    WerteSchreiben(werte);
    return werte.Text();
}

QString TZEV_ACfgData_Base::Serialisieren() const {
    // Always writes the class's current version, because WerteSchreiben writes the current layout.
    QString kopf = QStringLiteral("%1|%2|%3").arg(CKopf, FKlasse->ClassName()).arg(FKlasse->Version());
    if (FKlasse->HatEigeneRNr()) kopf += QStringLiteral("|%1").arg(FEigeneRNr);
    const QString werte = WerteText();
    // With no values the result is the header alone, with no line break after it.
    return werte.isEmpty() ? kopf : kopf + QLatin1Char('\n') + werte;
}

// The copy goes through the stored text, so it throws as AusText does if WerteLesen cannot read
// what WerteSchreiben wrote. The own computer number survives only for classes with HatEigeneRNr.
std::unique_ptr<TZEV_ACfgData_Base> TZEV_ACfgData_Base::Clone() const { return FKlasse->AusText(FTyp, Serialisieren()); }

int TZEV_ACfgData_Base::Compare(const TZEV_ACfgData_Base& other) const { return Vergleiche(other, nullptr, nullptr); }

int TZEV_ACfgData_Base::Compare(const TZEV_ACfgData_Base& other, const QString& meineWerte,
                                const QString& andereWerte) const {
    return Vergleiche(other, &meineWerte, &andereWerte);
}

// The values are serialised only when class, type and natural order leave it open.
int TZEV_ACfgData_Base::Vergleiche(const TZEV_ACfgData_Base& other, const QString* meineWerte,
                                   const QString* andereWerte) const {
    // Same object: returns 0 without serialising anything.
    if (this == &other) return 0;
    if (FKlasse != &other.Klasse()) {
        const int c = FKlasse->ClassName().compare(other.Klasse().ClassName());
        // Two class objects with one name cannot come from one program; order them by address.
        if (c != 0) return Vorzeichen(c);
        // std::less gives a total order on pointers, which the built-in < does not guarantee for
        // unrelated objects.
        return std::less<const void*>()(FKlasse, &other.Klasse()) ? -1 : 1;
    }
    if (FTyp != other.FTyp) return FTyp < other.FTyp ? -1 : 1;
    if (const int c = WerteVergleichen(other)) return Vorzeichen(c);
    // WerteText holds no own computer number, so that number never affects the order. Strings
    // passed in by the caller replace serialising that side.
    return Vorzeichen((meineWerte ? *meineWerte : WerteText()).compare(andereWerte ? *andereWerte : other.WerteText()));
}
