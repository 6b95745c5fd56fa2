#pragma once
// The posting protocol of the table windows: the host's input checks, then
// BuchenTesten, then (only when it agreed) Buchen inside one posting, so that
// a change written as delete plus insert commits as one.
//
// Inside the posting, before Buchen, a table with declared key fields is
// checked against what is stored now: a change needs the record as the user
// saw it (another workstation may have changed or deleted it meanwhile), a
// delete needs the record's key, and a new or re-keyed line must not take the
// key of another line. Refusals roll the posting back before they are shown.

#include "TAllgTabDefinition.h"

namespace TAllgTabProtokoll {
// The host's checks of a new or changed line: first refusal text, or empty.
// leerPruefen: also refuse empty required fields (after BuchenTesten agreed).
// A change checks only the fields it changes: stored values stay acceptable.
QString PruefeZeile(const TAllgTabDefinition& def, const QStringList& alt, const QStringList& neu, bool leerPruefen);

// Indices of the declared key fields.
QList<int> Schluesselfelder(const TAllgTabDefinition& def);
// Whether two lines have the same key: values as the fields read them (dates
// and numbers by value, upper-case fields in any case, blanks around ignored).
bool GleicherSchluessel(const TAllgTabDefinition& def, const QStringList& a, const QStringList& b);
// "Nummer „12“" or "Land „D“, Kurzbezeichnung „VOLL“, gültig ab „01.01.2027“".
QString SchluesselText(const TAllgTabDefinition& def, const QStringList& line);

// Runs the whole protocol for one confirmed change; true when it was written.
// Refusals are shown to the user; failures reported and rolled back.
// veraltet (optional) is set when the refusal was that the shown line is no
// longer what is stored, so that the window reads the table again.
bool Ausfuehren(TAllgTabDefinition& def, const QString& code, const QStringList& alt, const QStringList& neu,
                bool* veraltet = nullptr);
}  // namespace TAllgTabProtokoll
