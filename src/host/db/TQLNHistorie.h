#pragma once
// The change history: one entry per changed record (table row, ACfg object,
// parameter) with who, where, which configurator and each changed field's old
// and new value as text. Entries wait at the connection and are written with
// the posting's next step (a savepoint, its end), so a change and its history
// commit or roll back together; entries of a rolled-back level are dropped.
//
//   THistorie::Merke(c, eintrag);   // from the record file's write
//   THistorie::Lesen(c, filter);    // the history window

#include <QDateTime>
#include <QList>
#include <QString>

class Connection;

struct THistorieFeld {
    QString Name;
    QString Alt;
    QString Neu;
    bool Geheim = false;  // changed, value not kept
};

struct THistorieEintrag {
    qint64 Id = 0;
    double Zeit = 0;  // host days; 0: when it is written
    QString Benutzer;
    int Rnr = 0;
    QString Konfigurator;
    QString Tabelle;
    QString Schluessel;  // the primary key's values as text, "/" between them
    QString Aktion;      // IN, UP, DL
    QList<THistorieFeld> Felder;
};

struct THistorieFilter {
    QString Konfigurator;
    QString Tabelle;
    QString Schluessel;
    QString Benutzer;
    double Von = 0;  // host days, 0 = open
    double Bis = 0;
    int Max = 10000;
};

namespace THistorie {
// Shown instead of a secret's value.
inline const QString CGeaendert = QStringLiteral("geändert");

void SchemaAnlegen(Connection& c);
QStringList Spalten();

// Records the entry at the connection's open posting.
void Merke(Connection& c, THistorieEintrag eintrag);
// Writes what waits (called by the connection at every level change).
void Schreibe(Connection& c, QList<THistorieEintrag>& wartend);

// Newest first.
QList<THistorieEintrag> Lesen(Connection& c, const THistorieFilter& filter);
// Deletes the entries older than the day; returns how many.
qint64 Entfernen(Connection& c, double vor);

// The changed values of two key/value texts ("KEY=value" lines after a head
// line), one entry each named "feld.KEY"; secret keys without their value.
void WerteTextVergleich(const QString& feld, const QString& alt, const QString& neu, QList<THistorieFeld>& out);

// The fields as one stored text and back.
QString FelderText(const QList<THistorieFeld>& felder);
QList<THistorieFeld> FelderAusText(const QString& text);

// Whether a change is recorded at all (benchmarks compare the cost; the
// program always records).
void SetzeAktiv(bool an);
bool Aktiv();

// The configurator the session works in (set when one is started).
void SetzeKonfigurator(const QString& id);
QString Konfigurator();

// Keys of key/value texts (ACfg objects) whose value is a secret, marked by
// the data class that writes them.
void MarkiereGeheimenSchluessel(const QString& key);
bool IstGeheimerSchluessel(const QString& key);
}  // namespace THistorie
