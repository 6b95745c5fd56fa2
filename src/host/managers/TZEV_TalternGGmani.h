#pragma once
// Manager of the alternative size runs: the purposes (size-run types) that
// rules for alternative size runs are made for, and the rules as far as size
// runs and their assignments depend on each other.

#include <QList>
#include <QString>

struct TZEV_GGTYDaten {
    QString Typ;   // code, four characters
    QString Text;  // designation
    bool operator==(const TZEV_GGTYDaten&) const = default;
};

class TZEV_TalternGGmani {
public:
    // Every size-run type, in the order of their codes.
    QList<TZEV_GGTYDaten> GGTYList_Get() const;
    // Whether a type with this code exists (case counts).
    bool GGTYVorhanden(const QString& typ) const;

    // Whether a rule is made for the size run or names it as the run to use.
    bool GGInRegeln(const QString& gg) const;
    // Called when the assignment of zuordGG onto mainGG is deleted, inside that
    // posting. A rule that uses mainGG instead of zuordGG takes its sizes
    // through this assignment, so those rules go with it. Further data built
    // on an assignment (rules with conditions) are to be removed here too.
    void AAGGLoeschen4GGZLoeschen(const QString& zuordGG, const QString& mainGG) const;
};
