#pragma once
// The computers of chosen types as a list with "Nummer", "Name" and "Typ",
// each with a check box, sorted by number: the target computers of settings
// that a central computer writes for many tills.

#include "TVTQLNVRList.h"

class TZEV_RechnerListView : public TVTQLNVRList {
    Q_OBJECT
public:
    static constexpr int CNummer = 0, CName = 1, CTyp = 2;
    explicit TZEV_RechnerListView(QWidget* parent = nullptr);
    // rtypen: bit n for computer type n. The first row is selected, no box ticked.
    void Laden(int rtypen);
    QList<int> Angehakt() const;  // ascending
    void AlleAnhaken();
    void Umkehren();
    // The number of the first selected computer; 0 when none is selected.
    int ErsterAusgewaehlter() const;
};
