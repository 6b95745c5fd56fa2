#pragma once
// Clients and their branches, read once: the views and frames that offer
// branches work on one loaded list instead of each reading the tables.
//
// The host's branch-list text (how branch selections are stored outside a
// data object, e.g. in mask settings) is the compact number list of
// TZEV_IntList: ascending branch numbers without repeats, runs of three or
// more as "first-last", separated by ","; "1-3,10" is branches 1, 2, 3 and
// 10; the empty text is no branch. Reading is strict: anything else (stray
// characters, a number outside 1 to 32767, a falling range) is refused as a
// whole, so a damaged text never selects some arbitrary part of itself.

#include "TMandantenListe.h"

#include <QList>
#include <QString>

struct TFilialEintrag {
    int Nummer = 0;
    QString Name;
    int Mandant = 0;
    QString Ort;
    QString Land;  // the branch's country, else its client's
};

class TZEV_FilialListe {
public:
    static constexpr int CMaxFiliale = 32767;  // branch numbers are 16 bits

    // Reads clients and branches; throws Exception when the database cannot be read.
    void Laden();

    // Clients by number; branches by number.
    const QList<TMandantEintrag>& Mandanten() const { return FMandanten.Eintraege(); }
    const QList<TFilialEintrag>& Filialen() const { return FFilialen; }
    const TFilialEintrag* Filiale(int nummer) const;  // nullptr when there is no such branch
    const TMandantEintrag* Mandant(int nummer) const;
    QList<int> FilialenVonMandant(int mandant) const;  // ascending
    // "2 - Filiale Karlsruhe"; the bare number for an unknown branch.
    QString FilialText(int nummer) const;

    // The branch-list text of the numbers (sorted, repeats dropped).
    static QString FilialListeText(QList<int> filialen);
    // False, no branch and the reason in German when the text is malformed.
    static bool FilialListeAusText(const QString& text, QList<int>& filialen, QString* fehler = nullptr);

private:
    TMandantenListe FMandanten;
    QList<TFilialEintrag> FFilialen;
};
