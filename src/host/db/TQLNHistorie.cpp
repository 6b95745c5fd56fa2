/*
 * Keeps change history entries in the historie table. Merke, and the sequence BeginneNeu,
 * HaengeWertAn, EndeNeu, append entries as escaped text to one waiting group per table at the
 * connection. Gemerkt decides when Schreibe turns the waiting groups into rows, and Lesen and
 * Entfernen read and prune those rows. A row holds either one entry (its action and key in their
 * own columns, its fields in felder) or, with action "*", several entries separated by an empty
 * line, which Lesen splits again. Field parts are separated by tabs and fields by line breaks,
 * with backslash, tab and line breaks inside values escaped. The configurator id and the set of
 * secret keys are shared process-wide under one mutex.
 */
#include "TQLNHistorie.h"

#include "Connection.h"
#include "common/QLNDatum.h"
#include "host/Exception.h"
#include "host/TQLNProgramm.h"

#include <QMutex>
#include <QSet>
#include <atomic>

namespace THistorie {
namespace {
// Inside a transaction a group is written once its count reaches this number. It also sizes the
// text reserved per group (500 × 48 characters).
constexpr int CProZeile = 500;  // entries of one table sharing a row
// Bounds the VALUES list of one insert. Schreibe splits longer waiting lists: for example, 120
// groups become inserts of 50, 50 and 20 rows.
constexpr int CZeilenProInsert = 50;  // rows per insert statement
const QString CSammelAktion = QStringLiteral("*");  // the row holds several entries
// The column order of every insert and, after id, of every select. Lesen's column numbers 1 to 8
// follow this list.
const QStringList CSpalten{QStringLiteral("zeit"),       QStringLiteral("benutzer"),   QStringLiteral("rnr"),
                           QStringLiteral("konfigurator"), QStringLiteral("tabelle"), QStringLiteral("schluessel"),
                           QStringLiteral("aktion"),     QStringLiteral("felder")};

// Atomic because it is read and set without the mutex.
std::atomic<bool> GAktiv{true};
// A function-local static, so it already exists when static initialisers of the data classes call
// MarkiereGeheimenSchluessel. It guards GKonfigurator and Geheime.
QMutex& Sperre() {
    static QMutex m;
    return m;
}
QString GKonfigurator;
// Filled by static initialisers of the data classes: built on first use.
QSet<QString>& Geheime() {
    static QSet<QString> s;
    return s;
}

// Builds a multi-row insert with one placeholder per column. For example, n = 2 gives "... VALUES
// (?, ?, ?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?, ?, ?)", so the bind positions run from 1 to 16.
QString InsertSql(int n) {
    QString zeile = QStringLiteral("(?");
    for (int i = 1; i < CSpalten.size(); ++i) zeile += QStringLiteral(", ?");
    zeile += QLatin1Char(')');
    QStringList zeilen;
    for (int i = 0; i < n; ++i) zeilen << zeile;
    return QStringLiteral("INSERT INTO historie (") + CSpalten.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") +
           zeilen.join(QStringLiteral(", "));
}

// Escapes the separators of the fields text: "\" , tab and line break.
QString Maskiere(const QString& s) {
    bool rein = true;
    for (const QChar ch : s)
        if (ch == u'\\' || ch == u'\t' || ch == u'\n' || ch == u'\r') {
            rein = false;
            break;
        }
    if (rein) return s;  // the usual value: nothing to escape, no copy
    QString out;
    out.reserve(s.size());
    // For example, a value made of a, a tab and b becomes a, backslash, t, b, so the escaped value
    // carries no raw tab or line break.
    for (const QChar ch : s) {
        if (ch == u'\\') out += QStringLiteral("\\\\");
        else if (ch == u'\t') out += QStringLiteral("\\t");
        else if (ch == u'\n') out += QStringLiteral("\\n");
        else if (ch == u'\r') out += QStringLiteral("\\r");
        else out += ch;
    }
    return out;
}

// One line per field: name, then "*" for a secret or old and new value.
void HaengeFelderAn(QString& out, const QList<THistorieFeld>& felder) {
    // For example, a field PREIS changing from 1 to 2 gives PREIS, =, 1, 2 joined by tabs, and a
    // secret PIN gives PIN, a tab and "*". FelderAusText reads any second part other than "=" as a
    // secret.
    for (qsizetype i = 0; i < felder.size(); ++i) {
        const THistorieFeld& f = felder[i];
        if (i > 0) out += QLatin1Char('\n');
        out += Maskiere(f.Name);
        if (f.Geheim) {
            out += QStringLiteral("\t*");
            continue;
        }
        out += QStringLiteral("\t=\t");
        out += Maskiere(f.Alt);
        out += QLatin1Char('\t');
        out += Maskiere(f.Neu);
    }
}

// Reverses Maskiere. A backslash before t, n or r gives that control character, and a backslash
// before any other character gives that character (two backslashes give one). A backslash at the
// very end stays as it is.
QString Entmaskiere(QStringView s) {
    if (!s.contains(u'\\')) return s.toString();
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        QChar ch = s[i];
        if (ch == u'\\' && i + 1 < s.size()) {
            const QChar n = s[++i];
            ch = n == u't' ? QChar(u'\t') : n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : n;
        }
        out += ch;
    }
    return out;
}

// Splits at raw tabs before unescaping, so an escaped tab inside a value stays part of that value.
QStringList Teile(QStringView zeile) {
    QStringList out;
    for (const QStringView t : zeile.split(u'\t')) out << Entmaskiere(t);
    return out;
}

// One entry of a row of several: a head line (action, key) and its fields, or an
// insert in the short form "+ values", the first one after the line naming the
// fields ("# key positions names").
THistorieEintrag EintragAusText(QStringView text, QStringList& namen, QList<int>& schluesselPos) {
    THistorieEintrag e;
    // A field-name line sets namen and schluesselPos through the references. They stay set for the
    // later short inserts of the same row, because the line is written only before the first of
    // them.
    if (text.startsWith(u"#\t")) {
        const qsizetype ende = text.indexOf(u'\n');
        const QStringList kopf = Teile(text.left(ende).mid(2));
        schluesselPos.clear();
        // For example, "#", "0,2", "A", "B", "C" joined by tabs give key positions 0 and 2 and the
        // names A, B and C.
        for (const QString& p : kopf.value(0).split(QLatin1Char(','), Qt::SkipEmptyParts)) schluesselPos << p.toInt();
        namen = kopf.mid(1);
        // Without a line break the part holds only the field-name line, and what follows is empty.
        text = ende < 0 ? QStringView() : text.mid(ende + 1);
    }
    if (text.startsWith(u"+\t")) {
        e.Aktion = QStringLiteral("IN");
        const QList<QStringView> roh = text.mid(2).split(u'\t');
        QStringList schluessel;
        // Key values are picked from the still-escaped values by position and joined with " | ". A
        // position beyond the values gives an empty part.
        for (const int p : std::as_const(schluesselPos)) schluessel << Entmaskiere(roh.value(p));
        e.Schluessel = schluessel.join(QStringLiteral(" | "));
        // Values are matched to names by position, and values beyond the names are ignored. Empty
        // values give no field.
        for (qsizetype i = 0; i < roh.size() && i < namen.size(); ++i) {
            if (roh[i].isEmpty()) continue;
            // The secret marker is compared before unescaping. A real value of backslash and star
            // was escaped by Maskiere to three characters, so it is never taken for the marker.
            if (roh[i] == CGeheimWert) e.Felder << THistorieFeld{namen[i], {}, CGeaendert, true};
            else e.Felder << THistorieFeld{namen[i], {}, Entmaskiere(roh[i]), false};
        }
        return e;
    }
    // Otherwise the part is a normal entry: the first line holds the action and key, and the rest
    // holds the field lines. With no line break there are no fields.
    const qsizetype zeile = text.indexOf(u'\n');
    const QStringList kopf = Teile(text.left(zeile));
    e.Aktion = kopf.value(0);
    e.Schluessel = kopf.value(1);
    e.Felder = FelderAusText(zeile < 0 ? QString() : text.mid(zeile + 1).toString());
    return e;
}

// Finds the connection's waiting group for the table, or appends one. An existing group first gets
// an empty line, the separator that Lesen splits at and Entfernen counts. The action and key are
// kept from the first entry only.
THistorieWartend& Gruppe(Connection& c, const QString& tabelle, const QString& aktion, const QString& schluessel) {
    QList<THistorieWartend>& w = c.WartendeHistorie();
    for (THistorieWartend& t : w)  // one per table: a short list
        if (t.Tabelle == tabelle) {
            t.Text += QStringLiteral("\n\n");
            return t;
        }
    THistorieWartend& g = w.emplace_back();
    g.Text.reserve(CProZeile * 48);  // a row's text grows without copying itself again and again
    g.Tabelle = tabelle;
    g.Aktion = aktion;
    g.Schluessel = schluessel;
    return g;
}

// Outside a transaction nothing would write it later; a full row is written at once.
void Gemerkt(Connection& c, THistorieWartend& g) {
    // Schreibe takes every waiting group of the connection, so a full group also writes the other
    // tables' groups.
    if (c.TransactionDepth() == 0 || ++g.Anzahl >= CProZeile) Schreibe(c, c.WartendeHistorie());
}
}  // namespace

// id first, then the stored columns. Lesen's column indices 0 to 8 depend on this order.
QStringList Spalten() { return QStringList{QStringLiteral("id")} + CSpalten; }

// The column types come from the connection, so one statement serves each backend. IF NOT EXISTS
// lets it run again against an existing table.
void SchemaAnlegen(Connection& c) {
    c.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS historie (id ") + c.TypeAutoId() + QStringLiteral(", zeit ") +
           c.TypeDouble() + QStringLiteral(" NOT NULL, benutzer ") + c.TypeText() + QStringLiteral(" NOT NULL, rnr ") +
           c.TypeInteger() + QStringLiteral(" NOT NULL, konfigurator ") + c.TypeText() +
           QStringLiteral(" NOT NULL, tabelle ") + c.TypeText() + QStringLiteral(" NOT NULL, schluessel ") +
           c.TypeText() + QStringLiteral(" NOT NULL, aktion ") + c.TypeText() + QStringLiteral(" NOT NULL, felder ") +
           c.TypeText() + QStringLiteral(" NOT NULL)"));
    // the history of one record (the table editor's shortcut)
    c.Exec(QStringLiteral("CREATE INDEX IF NOT EXISTS historie_satz ON historie (tabelle, schluessel)"));
}

void Merke(Connection& c, const QString& tabelle, const QString& aktion, const QString& schluessel,
           const QList<THistorieFeld>& felder) {
    if (felder.isEmpty()) return;  // nothing changed
    THistorieWartend& g = Gruppe(c, tabelle, aktion, schluessel);
    g.Text += Maskiere(aktion);
    g.Text += QLatin1Char('\t');
    g.Text += Maskiere(schluessel);
    g.Text += QLatin1Char('\n');
    // Only the first entry sets KopfLaenge, so that Schreibe can store a lone entry's fields
    // without its head. For example, action UP and key 42 give a head of 6 characters.
    if (g.Anzahl == 0) g.KopfLaenge = g.Text.size();
    HaengeFelderAn(g.Text, felder);
    Gemerkt(c, g);
}

// Starts a short-form insert. The field-name line goes in once per group, before its first "+"
// entry. The caller appends tab-separated values to the returned text, then calls EndeNeu.
// Creating a group for another table may move the QList's elements and so the text this reference
// points to.
QString& BeginneNeu(Connection& c, const QString& tabelle, const QString& feldKopf) {
    THistorieWartend& g = Gruppe(c, tabelle, QString(), QString());
    if (!g.FeldKopf) {
        g.Text += feldKopf;
        g.Text += QLatin1Char('\n');
        g.FeldKopf = true;
    }
    g.Text += QStringLiteral("+\t");
    return g.Text;
}

// Counts the entry started by BeginneNeu. If the table has no group, nothing happens.
void EndeNeu(Connection& c, const QString& tabelle) {
    for (THistorieWartend& g : c.WartendeHistorie())
        if (g.Tabelle == tabelle) return Gemerkt(c, g);
}

// For example, positions {0, 2} and the names A, B, C give "#", "0,2", "A", "B", "C" joined by
// tabs, which EintragAusText reads back.
QString FeldKopf(const QList<int>& schluesselPos, const QStringList& namen) {
    QStringList p;
    for (const int i : schluesselPos) p << QString::number(i);
    QString out = QStringLiteral("#\t") + p.join(QLatin1Char(','));
    for (const QString& n : namen) out += QLatin1Char('\t') + Maskiere(n);
    return out;
}

void HaengeWertAn(QString& text, const QString& wert) { text += Maskiere(wert); }

void HaengeZahlAn(QString& text, qint32 zahl) {
    char16_t ziffern[12];
    int n = 12;
    // The magnitude is taken as unsigned, so the smallest qint32 works too: -2147483648 gives
    // 2147483648, ten digits plus the sign, within 12 slots. For example, -305 fills 5, 0, 3 from
    // the end, then "-", and appends "-305".
    quint32 rest = zahl < 0 ? 0u - quint32(zahl) : quint32(zahl);
    do {
        ziffern[--n] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (zahl < 0) ziffern[--n] = u'-';
    text.append(QStringView(ziffern + n, 12 - n));
}

void Schreibe(Connection& c, QList<THistorieWartend>& wartend) {
    // Taken first: a failed write must not be written again by the rollback's level.
    const QList<THistorieWartend> alle = std::exchange(wartend, {});
    // Who, where and when once per write: the entries of a posting share them.
    const double jetzt = QLNDatum::AusDatumZeit(QLNDatum::Jetzt());
    const QString benutzer = TQLNProgramm::GetBenutzer();
    const int rnr = TQLNProgramm::GetRId();
    const QString konfigurator = Konfigurator();
    // Every group becomes one row, and rows are inserted in batches of at most CZeilenProInsert.
    for (qsizetype von = 0; von < alle.size(); von += CZeilenProInsert) {
        const int n = int(qMin<qsizetype>(CZeilenProInsert, alle.size() - von));
        // The statement text depends on n, so a shorter last batch uses a statement of its own.
        Statement& s = c.Cached(InsertSql(n));
        // Bind positions continue across rows: row i of the batch uses positions 8·i+1 to 8·i+8.
        int p = 1;
        for (int i = 0; i < n; ++i) {
            const THistorieWartend& g = alle[von + i];
            const bool einzeln = g.Anzahl == 1;
            // a single insert in the short form is stored like every single entry: found by its key
            THistorieEintrag e;
            // A group holding a single short insert is parsed back into a normal entry, so its key
            // and action land in their own columns. Fresh name and position lists suffice, because
            // the group's own field-name line comes before the insert.
            if (einzeln && g.FeldKopf) {
                QStringList namen;
                QList<int> pos;
                e = EintragAusText(g.Text, namen, pos);
            }
            s.BindDouble(p++, jetzt);
            s.BindText(p++, benutzer);
            s.BindInt(p++, rnr);
            s.BindText(p++, konfigurator);
            s.BindText(p++, g.Tabelle);
            if (einzeln && g.FeldKopf) {
                s.BindText(p++, e.Schluessel);
                s.BindText(p++, e.Aktion);
                s.BindText(p++, FelderText(e.Felder));
            } else {
                // Otherwise a single entry keeps its head in the key and action columns and stores
                // only the text after KopfLaenge. Several entries store the whole text under
                // action "*" with an empty key.
                s.BindText(p++, einzeln ? g.Schluessel : QString());
                s.BindText(p++, einzeln ? g.Aktion : CSammelAktion);
                s.BindText(p++, einzeln ? g.Text.mid(g.KopfLaenge) : g.Text);
            }
        }
        try {
            while (s.Step()) {
            }
        } catch (const Exception& e) {
            // The statement is reset before the German message is thrown, so it can be bound
            // again.
            s.Reset();
            throw Exception(QStringLiteral("Die Änderungshistorie kann nicht geschrieben werden: %1").arg(e.Message()));
        }
        s.Reset();
    }
}

// The WHERE clause is built only from the filter fields that are set. Text values go into texte in
// the order of their clauses, then the times and the limit follow, which matches the placeholder
// order.
QList<THistorieEintrag> Lesen(Connection& c, const THistorieFilter& f) {
    QStringList wo;
    QList<QString> texte;
    const auto gleich = [&](const char* spalte, const QString& wert) {
        if (wert.isEmpty()) return;
        wo << QLatin1String(spalte) + QStringLiteral(" = ?");
        texte << wert;
    };
    gleich("konfigurator", f.Konfigurator);
    gleich("tabelle", f.Tabelle);
    gleich("benutzer", f.Benutzer);
    // rows of several entries name no key: they are read and their entries sorted out here
    if (!f.Schluessel.isEmpty()) {
        wo << QStringLiteral("(schluessel = ? OR aktion = ?)");
        texte << f.Schluessel << CSammelAktion;
    }
    if (f.Von > 0) wo << QStringLiteral("zeit >= ?");
    if (f.Bis > 0) wo << QStringLiteral("zeit < ?");
    QString sql = QStringLiteral("SELECT ") + Spalten().join(QStringLiteral(", ")) + QStringLiteral(" FROM historie");
    if (!wo.isEmpty()) sql += QStringLiteral(" WHERE ") + wo.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY id DESC LIMIT ?");
    // A value of 0 or less means 10000. This number bounds both the rows in SQL and the entries
    // collected, because a row of several entries can yield more than one.
    const int max = f.Max > 0 ? f.Max : 10000;
    Statement& s = c.Cached(sql);
    int p = 1;
    for (const QString& t : texte) s.BindText(p++, t);
    if (f.Von > 0) s.BindDouble(p++, f.Von);
    if (f.Bis > 0) s.BindDouble(p++, f.Bis);
    s.BindInt(p++, max);  // every row holds at least one entry
    QList<THistorieEintrag> out;
    try {
        while (out.size() < max && s.Step()) {
            THistorieEintrag e;
            e.Id = s.ColumnInt(0);
            e.Zeit = s.ColumnDouble(1);
            e.Benutzer = s.ColumnText(2);
            e.Rnr = int(s.ColumnInt(3));
            e.Konfigurator = s.ColumnText(4);
            e.Tabelle = s.ColumnText(5);
            e.Aktion = s.ColumnText(7);
            // A row with its own action is a single entry, and its Nr stays 0.
            if (e.Aktion != CSammelAktion) {
                e.Schluessel = s.ColumnText(6);
                e.Felder = FelderAusText(s.ColumnText(8));
                out << e;
                continue;
            }
            // the field names of short inserts stand before the first of them: read forwards
            const QString text = s.ColumnText(8);
            QList<THistorieEintrag> zeile;
            QStringList namen;
            QList<int> pos;
            int nr = 0;
            for (const QStringView teil : QStringView(text).split(u"\n\n")) {
                THistorieEintrag t = EintragAusText(teil, namen, pos);
                // Nr counts every entry of the row before the key filter, so it is the entry's
                // position within the row, starting at 1.
                t.Nr = ++nr;
                if (!f.Schluessel.isEmpty() && t.Schluessel != f.Schluessel) continue;
                t.Id = e.Id;
                t.Zeit = e.Zeit;
                t.Benutzer = e.Benutzer;
                t.Rnr = e.Rnr;
                t.Konfigurator = e.Konfigurator;
                t.Tabelle = e.Tabelle;
                zeile << std::move(t);
            }
            for (qsizetype i = zeile.size() - 1; i >= 0 && out.size() < max; --i) out << std::move(zeile[i]);  // newest first
        }
    } catch (...) {
        // The statement is reset before any error is passed on, so the cached statement is not
        // left half stepped.
        s.Reset();
        throw;
    }
    s.Reset();
    return out;
}

qint64 Entfernen(Connection& c, double vor) {
    // Entries, not rows: a row of several holds one more than it has separators.
    const auto s = c.Prepare(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN aktion = ? THEN (LENGTH(felder) - "
                                            "LENGTH(REPLACE(felder, ?, ''))) / 2 + 1 ELSE 1 END), 0) FROM historie "
                                            "WHERE zeit < ?"));
    s->BindText(1, CSammelAktion);
    s->BindText(2, QStringLiteral("\n\n"));
    s->BindDouble(3, vor);
    // For example, a row of several entries whose felder text holds two separators counts (4 / 2)
    // + 1 = 3 entries. The division is by 2 because each separator is two characters. With no
    // matching rows, COALESCE gives 0.
    const qint64 n = s->Step() ? s->ColumnInt(0) : 0;
    ExecParams(c, QStringLiteral("DELETE FROM historie WHERE zeit < ?"), {vor});
    return n;
}

// For example, old text H, A=1, B=2 and new text H, A=3 give feld.A from 1 to 3 and feld.B from 2
// to empty. The unchanged head H adds nothing.
void WerteTextVergleich(const QString& feld, const QString& alt, const QString& neu, QList<THistorieFeld>& out) {
    // The head line (class and version) counts as a value of its own.
    const auto werte = [](const QString& text) {
        QList<std::pair<QString, QString>> w;
        const QStringList zeilen = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (i == 0) {
                if (!text.isEmpty()) w.append({QStringLiteral("Kopf"), zeilen[0]});
                continue;
            }
            // Lines without "=", or starting with it, are skipped. The value is everything after
            // the first "=", so it may contain more "=" signs.
            const qsizetype gleich = zeilen[i].indexOf(QLatin1Char('='));
            if (gleich > 0) w.append({zeilen[i].left(gleich), zeilen[i].mid(gleich + 1)});
        }
        return w;
    };
    const auto a = werte(alt);
    const auto n = werte(neu);
    const auto suche = [](const QList<std::pair<QString, QString>>& w, const QString& key) -> const QString* {
        for (const auto& e : w)
            if (e.first == key) return &e.second;
        return nullptr;
    };
    const auto add = [&](const QString& key, const QString& av, const QString& nv) {
        // A key present on one side only is compared with an empty text. A key with an empty value
        // and a missing key are therefore not told apart.
        if (av == nv) return;
        if (IstGeheimerSchluessel(key)) out << THistorieFeld{feld + QLatin1Char('.') + key, {}, {}, true};
        else out << THistorieFeld{feld + QLatin1Char('.') + key, av, nv, false};
    };
    // Keys of the new text come first, in their order, followed by the keys only the old text has.
    // For a duplicate key, suche finds its first occurrence.
    for (const auto& e : n) {
        const QString* av = suche(a, e.first);
        add(e.first, av ? *av : QString(), e.second);
    }
    for (const auto& e : a)
        if (!suche(n, e.first)) add(e.first, e.second, QString());
}

QString FelderText(const QList<THistorieFeld>& felder) {
    QString out;
    HaengeFelderAn(out, felder);
    return out;
}

QList<THistorieFeld> FelderAusText(const QString& text) {
    QList<THistorieFeld> out;
    // An empty text gives no fields, where splitting it would give one empty field.
    if (text.isEmpty()) return out;
    for (const QStringView zeile : QStringView(text).split(u'\n')) {
        const QStringList t = Teile(zeile);
        THistorieFeld f;
        f.Name = t.value(0);
        f.Geheim = t.value(1) != QStringLiteral("=");
        if (f.Geheim) {
            f.Neu = CGeaendert;
        } else {
            f.Alt = t.value(2);
            f.Neu = t.value(3);
        }
        out << f;
    }
    return out;
}

void SetzeAktiv(bool an) { GAktiv = an; }
bool Aktiv() { return GAktiv; }

// The configurator and the secret keys share Sperre's mutex, so they can be set and read from any
// thread.
void SetzeKonfigurator(const QString& id) {
    QMutexLocker l(&Sperre());
    GKonfigurator = id;
}
QString Konfigurator() {
    QMutexLocker l(&Sperre());
    return GKonfigurator;
}

// Keys are stored and looked up in upper case, so the lookup ignores case.
void MarkiereGeheimenSchluessel(const QString& key) {
    QMutexLocker l(&Sperre());
    Geheime().insert(key.toUpper());
}
bool IstGeheimerSchluessel(const QString& key) {
    QMutexLocker l(&Sperre());
    return Geheime().contains(key.toUpper());
}
}  // namespace THistorie
