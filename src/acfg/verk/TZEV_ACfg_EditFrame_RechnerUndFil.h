#pragma once
// Edit frame of type 101: the branches a till may sell from, in order, each
// automatic ("Aktiv") or by hand ("Manuell").
//
// New branches are chosen in the appended row from the branches not yet in
// the table, restricted to the client of the computer's own branch. A click
// on "Automatik" (or Space) toggles it; Del deletes a row, but the last
// branch of a computer with its own branch stays; the buttons and Ctrl+Up/Down
// move rows.
//
// Writing keeps the convention that an empty list means "only the own branch,
// automatic": that is stored exactly when the only branch is the own branch
// with "Aktiv". Otherwise every row with a branch is stored as shown, also a
// branch whose number happens to equal the computer's.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/managers/TZEV_FilialListe.h"

#include <QWidget>

class QPushButton;
class TVTQLNVRList;
struct TVRRow;

class TZEV_ACfg_EditFrame_RechnerUndFil : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    enum Spalte { spMarker = 0, spFiliale, spName, spAutomatik, spAutomatikWert };

    explicit TZEV_ACfg_EditFrame_RechnerUndFil(QWidget* owner);

    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    TVTQLNVRList* Grid() const { return FGrid; }
    QPushButton* btnHoch = nullptr;
    QPushButton* btnRunter = nullptr;
    // The computer's own branch and its client; 0 when it has none.
    int EigeneFiliale() const { return FEigeneFiliale; }
    int Mandant() const { return FMandant; }
    // The branches the combo of column "Filiale" offers now.
    QList<int> FreieFilialen() const;
    // Toggles "Manuell"/"Aktiv" of a row with a branch; false otherwise.
    bool SchalteAutomatik(TVRRow* row);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void InitVTree();
    void ZeileFuellen(QList<QVariant>& cells, int filiale, bool automatik) const;
    void FilialeGewaehlt(TVRRow* row);
    void AuswahlAktualisieren();
    int Filiale(const TVRRow& row) const;
    void Verschiebe(int delta);

    TVTQLNVRList* FGrid;
    TZEV_FilialListe FListe;
    bool FListeGeladen = false;
    int FEigeneFiliale = 0;
    int FMandant = 0;
};
