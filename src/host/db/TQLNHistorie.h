#pragma once
// The change history: one entry per changed record (table row, ACfg object,
// parameter) with who, where, which configurator and each changed field's old
// and new value as text. Entries wait at the connection and are written with
// the posting's next step (a savepoint, its end), so a change and its history
// commit or roll back together; entries of a rolled-back level are dropped.
// A single entry is one row (found by table and key through the index); the
// entries of one table in a large posting share a row, so a posting of
// thousands of records writes few rows.
//
//   THistorie::Merke(c, tabelle, aktion, schluessel, felder);  // the record file's write
//   THistorie::Lesen(c, filter);                               // the history window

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
    qint64 Id = 0;   // the row
    int Nr = 0;      // the entry within the row (0 when the row holds one)
    double Zeit = 0;  // host days
    QString Benutzer;
    int Rnr = 0;
    QString Konfigurator;
    QString Tabelle;
    QString Schluessel;  // the primary key's values as text, "/" between them
    QString Aktion;      // IN, UP, DL
    QList<THistorieFeld> Felder;
};

// Entries of one table waiting at the connection, already in their stored form.
struct THistorieWartend {
    QString Tabelle;
    QString Aktion;      // of the first entry
    QString Schluessel;  // of the first entry
    QString Text;        // "aktion TAB key" line, the fields; entries apart by an empty line
    qsizetype KopfLaenge = 0;  // of the first entry's line with its line break
    bool FeldKopf = false;     // the field names of short inserts are written
    int Anzahl = 0;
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

// Records the entry at the connection's open posting; who, where, which
// configurator and when are taken when it is written.
void Merke(Connection& c, const QString& tabelle, const QString& aktion, const QString& schluessel,
           const QList<THistorieFeld>& felder);
// An insert in its short form (the values of all fields in their order,
// "\\*" for a secret): BeginneNeu returns the text the values are appended
// to (HaengeWertAn, a tab between them), EndeNeu closes the entry. feldKopf
// (FeldKopf) names the fields and the key's positions among them.
QString& BeginneNeu(Connection& c, const QString& tabelle, const QString& feldKopf);
void EndeNeu(Connection& c, const QString& tabelle);
QString FeldKopf(const QList<int>& schluesselPos, const QStringList& namen);
void HaengeWertAn(QString& text, const QString& wert);
// A whole number, its digits straight into the text (no string per number: inserts in bulk).
void HaengeZahlAn(QString& text, qint32 zahl);
inline const QString CGeheimWert = QStringLiteral("\\*");
// Writes what waits (called by the connection at every level change).
void Schreibe(Connection& c, QList<THistorieWartend>& wartend);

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
