#pragma once
// The price-reduction reasons ("PREISMIND": records of type "P" in the
// general file) as the till settings list them: caption and reason number,
// sorted by caption. Loaded once on construction.

#include <QList>
#include <QString>
#include <QStringList>


class TPMGrundList {
public:
    struct Grund {
        int Nummer = 0;
        QString Bezeichnung;
    };
    TPMGrundList();

    const QList<Grund>& Gruende() const { return FGruende; }
    int Count() const { return int(FGruende.size()); }
    // The captions in list order, with the numbers in the same order.
    void CopyTo(QStringList& captions, QList<int>& nummern) const;
    // Position of the reason in the list, -1 when there is none.
    int IndexOf(int nummer) const;
    bool NumberExists(int nummer) const { return IndexOf(nummer) >= 0; }
    QString Bezeichnung_4_ReduGrundNr(int nummer) const;  // empty when there is none

private:
    QList<Grund> FGruende;
};
