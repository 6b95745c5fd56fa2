#pragma once
// Pick-up options: per branch whether it takes part in picking up online
// orders, how many days an order waits for its customer and the note the
// customer gets. "Buchen" writes the changed branches in one posting.

#include "host/ui/TQLNForm.h"

#include <QList>

class QPushButton;
class TVTQLNVRList;

struct TAbholOption {
    int Filiale = 0;
    QString Name;
    bool Aktiv = false;
    int Abholtage = 7;
    QString Hinweis;
    bool operator==(const TAbholOption&) const = default;
};

namespace TZEV_AbholOptionen {
constexpr int CMaxTage = 60;
// One entry per branch; a branch without stored options does not take part.
QList<TAbholOption> Laden();
// Writes the entries that differ from the stored ones in one posting; a
// taking-part branch needs 1 to 60 days. Returns how many were written.
int Speichern(const QList<TAbholOption>& gespeichert, const QList<TAbholOption>& neu);
}  // namespace TZEV_AbholOptionen

class TfrmAmazonCCOptions : public TQLNForm {
    Q_OBJECT
public:
    enum Spalte : int { CFiliale, CName, CAktiv, CTage, CHinweis };
    explicit TfrmAmazonCCOptions(QWidget* parent = nullptr);
    void Laden();
    QList<TAbholOption> Werte_vom_Schirm() const;
    void btnBuchenClick();

    TVTQLNVRList* vtFilialen;
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

private:
    QList<TAbholOption> FAusDB;
};
