#pragma once
// CSV export and import of any table configurator. The file holds the rows as
// the overview shows them: a header of the column captions, then one record a
// row, ";" between fields, UTF-8 with a byte order mark so that spreadsheets
// read the umlauts. Fields the configurator keeps to itself are left out,
// except those of the key, so that an exported row finds its record again.
//
// An import first makes a plan: per row new, changed, unchanged or refused,
// where refused rows carry the configurator's own message (the same checks
// and BuchenTesten as for a row typed by hand). Posting the plan writes every
// accepted row through BuchenTesten and Buchen in one posting: all or none.
//
//   TCsvImportPlan plan = TAllgTabCsv::PlanenDatei(def, "farben.csv");
//   if (plan.Fehler.isEmpty() && TAllgTabCsv::Buchen(def, plan, false, fehler)) ...

#include "TAllgTabDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class TCsvStatus { Neu, Geaendert, Unveraendert, Abgelehnt };

struct TCsvImportZeile {
    int ZeilenNr = 0;     // the file's line the row starts on
    QStringList Werte;    // the fields as in the file
    TCsvStatus Status = TCsvStatus::Abgelehnt;
    QString Grund;        // of a refusal
    QStringList Alt;      // the stored line (changed rows)
    QStringList Neu;      // the line to post
};

struct TCsvImportPlan {
    QStringList Kopf;  // the file's header
    QList<TCsvImportZeile> Zeilen;
    QString Fehler;  // the file cannot be imported at all (nothing planned)
    int Anzahl(TCsvStatus status) const;
    bool HatAbgelehnte() const { return Anzahl(TCsvStatus::Abgelehnt) > 0; }
};

namespace TAllgTabCsv {
constexpr QChar CTrenner = u';';

// Field indices of the file's columns, in the overview's order.
QList<int> Spalten(const TAllgTabDefinition& def);
// The whole file as text (beginning with the byte order mark), and as its bytes in UTF-8.
QString ExportText(TAllgTabDefinition& def);
QByteArray Exportieren(TAllgTabDefinition& def);
// Writes the export; false and a German fehler when the file cannot be written.
bool ExportierenDatei(TAllgTabDefinition& def, const QString& datei, QString& fehler);

// Writes the bytes aside and renames, so that a failed write leaves an older
// file whole; false and a German fehler when it cannot be written.
bool SchreibeDatei(const QString& datei, const QByteArray& inhalt, QString& fehler);

// The plan of an import of the file's bytes (UTF-8, with or without mark).
TCsvImportPlan Planen(TAllgTabDefinition& def, const QByteArray& inhalt);
TCsvImportPlan PlanenDatei(TAllgTabDefinition& def, const QString& datei);

// Posts the accepted rows (new and changed) in one posting. allesOderNichts:
// nothing is posted while a row is refused. False with a German fehler when
// nothing was posted; the table is then as before.
bool Buchen(TAllgTabDefinition& def, const TCsvImportPlan& plan, bool allesOderNichts, QString& fehler);

// One line posted as if typed by hand: the input rules and BuchenTesten with
// their messages collected, then Buchen in a posting of its own. Empty when
// posted, else the German reason (nothing posted).
QString BucheZeile(TAllgTabDefinition& def, const QString& code, const QStringList& alt, const QStringList& neu);

// The refused rows as a file of the same columns and a last column "Grund".
QByteArray Abgelehnte(const TCsvImportPlan& plan);

QString StatusText(TCsvStatus status);
}  // namespace TAllgTabCsv
