#pragma once
// The posting transactions (Vorgänge) of article management and the fields
// each posts, from the data file buchgv.txt (a Qt resource; the format is told
// there). The two posting-segment controller classes deliver the transactions
// of their class: article master data and dispositions with goods receipts.

#include "TQLN_FeldKatalog.h"

#include <QList>
#include <QString>

struct TQLN_BuchGV_Feld {
    TQLN_FeldKatalog_Id FKId = 0;
    int Pflichtart = 0;  // 2: always mandatory in the transaction, not configurable
    static constexpr int CImmerPflicht = 2;
};

struct TQLN_BuchGV_Info {
    int Id = 0;
    QString Name;
    QList<TQLN_BuchGV_Feld> Felder;
    const TQLN_BuchGV_Feld* Feld(int fkid) const;  // nullptr when the transaction does not post the field
};

namespace TQLN_BuchGV_Katalog {
// The transactions of a class ("STAMM", "DWSP") in file order. Throws
// Exception for a malformed file or a field the catalogue does not know.
QList<TQLN_BuchGV_Info> AusText(const QString& text, const QString& klasse, const TQLN_FeldKatalog& katalog);
}  // namespace TQLN_BuchGV_Katalog

class TQLN_ArtBuchSegCtrl_Stamm {
public:
    static QList<TQLN_BuchGV_Info> BuchGVs_VerfuegbarInKlasse();
};

class TQLN_ArtBuchSegCtrl_DWSP {
public:
    static QList<TQLN_BuchGV_Info> BuchGVs_VerfuegbarInKlasse();
};
