#pragma once
// Which printer stands behind each printer type, per computer, and named
// templates of such assignments that the extended printer configuration
// applies to computers. Every change of a computer or template is one posting.
//
//   auto z = TZEV_DruckerZuordnung::Lese(11);          // type -> printer
//   z[typ] = TZEV_DruckerZuordnung::CPdfDrucker;
//   TZEV_DruckerZuordnung::Schreibe(11, z);
//   TZEV_DruckerZuordnung::Kopiere(11, {12, 13});

#include "common/TIntPair.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct TZEV_DruckerTyp {
    TIntPair Id;  // rnr and lnr of the type's record in the general file
    QString Bezeichnung;
};

namespace TZEV_DruckerZuordnung {
// The PDF printer: a printout goes to a PDF file chosen at printing time.
extern const QString CPdfDrucker;
constexpr int CVorlageLaenge = 30;

using Zuordnung = QMap<TIntPair, QString>;  // printer type -> printer; no entry: none

// The printer types of the installation, by designation.
QList<TZEV_DruckerTyp> DruckerTypen();
// The printers this computer can print on (the system's print queues) and the PDF printer.
QStringList Geraete();

Zuordnung Lese(int rnr);
// The printer of the computer for the printer type with this designation; empty: none.
QString DruckerFuer(int rnr, const QString& druckerTyp);
// Replaces the computer's assignment; empty printer names are not kept.
void Schreibe(int rnr, const Zuordnung& z);
// Copies the assignment of one computer to others (replacing theirs) in one posting.
void Kopiere(int vonRnr, const QList<int>& nachRnr);

QStringList Vorlagen();
Zuordnung LeseVorlage(const QString& name);
// Name: 1 to 30 characters, not only blanks; refused with an Exception.
void SchreibeVorlage(const QString& name, const Zuordnung& z);
void LoescheVorlage(const QString& name);
// Applies the template to the computers in one posting.
void WendeVorlageAn(const QString& name, const QList<int>& nachRnr);
}  // namespace TZEV_DruckerZuordnung
