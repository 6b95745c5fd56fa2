#include "TQLNHistorie.h"

#include "Connection.h"
#include "common/QLNDatum.h"
#include "host/Exception.h"

#include <QMutex>
#include <QSet>
#include <atomic>

namespace THistorie {
namespace {
constexpr int CBlock = 100;  // rows per insert statement: one step writes many entries
const QStringList CSpalten{QStringLiteral("zeit"),       QStringLiteral("benutzer"),   QStringLiteral("rnr"),
                           QStringLiteral("konfigurator"), QStringLiteral("tabelle"), QStringLiteral("schluessel"),
                           QStringLiteral("aktion"),     QStringLiteral("felder")};

std::atomic<bool> GAktiv{true};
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
    for (const QChar ch : s) {
        if (ch == u'\\') out += QStringLiteral("\\\\");
        else if (ch == u'\t') out += QStringLiteral("\\t");
        else if (ch == u'\n') out += QStringLiteral("\\n");
        else if (ch == u'\r') out += QStringLiteral("\\r");
        else out += ch;
    }
    return out;
}

QStringList Teile(const QString& zeile) {
    QStringList teile{QString()};
    for (int i = 0; i < zeile.size(); ++i) {
        const QChar ch = zeile[i];
        if (ch == u'\t') {
            teile << QString();
        } else if (ch == u'\\' && i + 1 < zeile.size()) {
            const QChar n = zeile[++i];
            teile.last() += n == u't' ? QChar(u'\t') : n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : n;
        } else {
            teile.last() += ch;
        }
    }
    return teile;
}
}  // namespace

QStringList Spalten() { return QStringList{QStringLiteral("id")} + CSpalten; }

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

void Merke(Connection& c, THistorieEintrag eintrag) {
    QList<THistorieEintrag>& w = c.WartendeHistorie();
    w.append(std::move(eintrag));
    // Outside a transaction nothing would write it later; large postings write in blocks.
    if (c.TransactionDepth() == 0 || w.size() >= CBlock) Schreibe(c, w);
}

void Schreibe(Connection& c, QList<THistorieEintrag>& wartend) {
    // Taken first: a failed write must not be written again by the rollback's level.
    const QList<THistorieEintrag> alle = std::exchange(wartend, {});
    // The clock is read once per block: the entries of a block are written within the same moment.
    const double jetzt = QLNDatum::AusDatumZeit(QLNDatum::Jetzt());
    for (qsizetype von = 0; von < alle.size(); von += CBlock) {
        const int n = int(qMin<qsizetype>(CBlock, alle.size() - von));
        Statement& s = c.Cached(InsertSql(n));
        int p = 1;
        for (int i = 0; i < n; ++i) {
            const THistorieEintrag& e = alle[von + i];
            s.BindDouble(p++, e.Zeit != 0 ? e.Zeit : jetzt);
            s.BindText(p++, e.Benutzer);
            s.BindInt(p++, e.Rnr);
            s.BindText(p++, e.Konfigurator);
            s.BindText(p++, e.Tabelle);
            s.BindText(p++, e.Schluessel);
            s.BindText(p++, e.Aktion);
            s.BindText(p++, FelderText(e.Felder));
        }
        try {
            while (s.Step()) {
            }
        } catch (const Exception& e) {
            s.Reset();
            throw Exception(QStringLiteral("Die Änderungshistorie kann nicht geschrieben werden: %1").arg(e.Message()));
        }
        s.Reset();
    }
}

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
    gleich("schluessel", f.Schluessel);
    gleich("benutzer", f.Benutzer);
    if (f.Von > 0) wo << QStringLiteral("zeit >= ?");
    if (f.Bis > 0) wo << QStringLiteral("zeit < ?");
    QString sql = QStringLiteral("SELECT ") + Spalten().join(QStringLiteral(", ")) + QStringLiteral(" FROM historie");
    if (!wo.isEmpty()) sql += QStringLiteral(" WHERE ") + wo.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY id DESC LIMIT ?");
    Statement& s = c.Cached(sql);
    int p = 1;
    for (const QString& t : texte) s.BindText(p++, t);
    if (f.Von > 0) s.BindDouble(p++, f.Von);
    if (f.Bis > 0) s.BindDouble(p++, f.Bis);
    s.BindInt(p++, f.Max > 0 ? f.Max : 10000);
    QList<THistorieEintrag> out;
    try {
        while (s.Step()) {
            THistorieEintrag e;
            e.Id = s.ColumnInt(0);
            e.Zeit = s.ColumnDouble(1);
            e.Benutzer = s.ColumnText(2);
            e.Rnr = int(s.ColumnInt(3));
            e.Konfigurator = s.ColumnText(4);
            e.Tabelle = s.ColumnText(5);
            e.Schluessel = s.ColumnText(6);
            e.Aktion = s.ColumnText(7);
            e.Felder = FelderAusText(s.ColumnText(8));
            out << e;
        }
    } catch (...) {
        s.Reset();
        throw;
    }
    s.Reset();
    return out;
}

qint64 Entfernen(Connection& c, double vor) {
    return ExecParams(c, QStringLiteral("DELETE FROM historie WHERE zeit < ?"), {vor});
}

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
        if (av == nv) return;
        if (IstGeheimerSchluessel(key)) out << THistorieFeld{feld + QLatin1Char('.') + key, {}, {}, true};
        else out << THistorieFeld{feld + QLatin1Char('.') + key, av, nv, false};
    };
    for (const auto& e : n) {
        const QString* av = suche(a, e.first);
        add(e.first, av ? *av : QString(), e.second);
    }
    for (const auto& e : a)
        if (!suche(n, e.first)) add(e.first, e.second, QString());
}

QString FelderText(const QList<THistorieFeld>& felder) {
    // One line per field: name, then "*" for a secret or old and new value.
    QString out;
    for (const THistorieFeld& f : felder) {
        if (!out.isEmpty()) out += QLatin1Char('\n');
        out += Maskiere(f.Name);
        if (f.Geheim) out += QStringLiteral("\t*");
        else out += QStringLiteral("\t=\t") + Maskiere(f.Alt) + QLatin1Char('\t') + Maskiere(f.Neu);
    }
    return out;
}

QList<THistorieFeld> FelderAusText(const QString& text) {
    QList<THistorieFeld> out;
    if (text.isEmpty()) return out;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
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

void SetzeKonfigurator(const QString& id) {
    QMutexLocker l(&Sperre());
    GKonfigurator = id;
}
QString Konfigurator() {
    QMutexLocker l(&Sperre());
    return GKonfigurator;
}

void MarkiereGeheimenSchluessel(const QString& key) {
    QMutexLocker l(&Sperre());
    Geheime().insert(key.toUpper());
}
bool IstGeheimerSchluessel(const QString& key) {
    QMutexLocker l(&Sperre());
    return Geheime().contains(key.toUpper());
}
}  // namespace THistorie
