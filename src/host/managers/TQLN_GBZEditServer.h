#pragma once
// The assignment server of business areas: which units (customers, employees,
// products, projects, organisational units) belong to a business area of a
// client on a date, the check and posting of a new assignment, and deleting.
//
// An assignment holds from its date until the unit's next assignment of the
// same kind; before the unit's first one the unit belongs to no area. So on a
// date a unit is in at most one area, and one assignment per unit and date is
// allowed. The check tells the user why it refuses.

#include "common/QLNDatum.h"
#include "common/TIntPair.h"

#include <QList>
#include <QString>

class TVRList;

// Kinds of assignment.
enum TZEV_GBZuordnungsTyp : int {
    gbztKunde = 1,
    gbztMitarbeiter = 2,
    gbztProdukt = 3,
    gbztProjekt = 4,
    gbztOrgEinheit = 5,
};

struct TGBZSpalte {
    QString Header;
    int Breite;
    bool Sichtbar;
};

class IQLN_GBZEditServer {
public:
    // Columns of the list data: name, number or short name, valid from, valid
    // until, linked unit, and the two numbers of the assignment's id (hidden).
    static constexpr int CSpName = 0, CSpNummer = 1, CSpAb = 2, CSpBis = 3, CSpVerknuepft = 4, CSpId1 = 5,
                         CSpId2 = 6;
    static QList<TGBZSpalte> Spalten();

    virtual ~IQLN_GBZEditServer() = default;
    // Reads the assignments to the area valid on the date; false (and nothing
    // read) without client or area.
    virtual bool Laden(const TIntPair& mandant, const TIntPair& bereich, TDateTime datum) = 0;
    // The list data of the last load: one top row per kind, the assignments below.
    virtual void ListeFuellen(TVRList& liste) const = 0;
    virtual bool Pruefen(int typ, const TIntPair& mandant, const TIntPair& bereich, TDateTime abDatum,
                         const TIntPair& verknuepft, const TIntTrio& einheit) = 0;
    // Posts the assignment (after Pruefen); throws when the store refuses.
    virtual void Buchen(int typ, const TIntPair& mandant, const TIntPair& bereich, TDateTime abDatum,
                        const TIntPair& verknuepft, const TIntTrio& einheit) = 0;
    // True when the assignment was there and is deleted.
    virtual bool Loeschen(qint32 id1, qint32 id2) = 0;
};

class TQLN_GBZEditServer : public IQLN_GBZEditServer {
public:
    struct TZuordnung {
        TIntPair Id;
        int Typ = 0;
        TIntPair Mandant;
        TIntPair Bereich;
        TIntTrio Einheit;
        TIntPair Verknuepft;
        TDateTime Ab = 0;
        TDateTime Bis = 0;  // 0: open-ended
    };

    bool Laden(const TIntPair& mandant, const TIntPair& bereich, TDateTime datum) override;
    void ListeFuellen(TVRList& liste) const override;
    bool Pruefen(int typ, const TIntPair& mandant, const TIntPair& bereich, TDateTime abDatum,
                 const TIntPair& verknuepft, const TIntTrio& einheit) override;
    void Buchen(int typ, const TIntPair& mandant, const TIntPair& bereich, TDateTime abDatum,
                const TIntPair& verknuepft, const TIntTrio& einheit) override;
    bool Loeschen(qint32 id1, qint32 id2) override;

    // The assignments of the last load.
    const QList<TZuordnung>& Geladen() const { return FGeladen; }
    // The assignment of the unit valid on the date; false when there is none.
    static bool GueltigeZuordnung(int typ, const TIntTrio& einheit, TDateTime datum, TZuordnung& z);
    static QString TypText(int typ);  // "Kunden", "Mitarbeiter", ...

private:
    // The unit's name and number or short name; false when the client has no such unit.
    static bool Einheit(int typ, const TIntPair& mandant, const TIntTrio& einheit, QString& name, QString& nummer);
    static QList<TZuordnung> ZuordnungenDerEinheit(int typ, const TIntTrio& einheit);
    QList<TZuordnung> FGeladen;
};
