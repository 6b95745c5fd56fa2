#pragma once
// "MIEB": which employee buys which goods group for which branch and
// supplier. Changes stay in the grid (action column) until "Buchen" posts
// them in one transaction; "Beenden" discards them. Changing the employee of
// a listed row adds an area for the new employee and keeps the old one.

#include "TZEV_MIEBSatz.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QLabel;
class QPushButton;
class TVTQLNVRList;
struct TVRRow;

class TfrmXKMieb : public TQLNForm {
    Q_OBJECT
public:
    enum Spalte : int {
        CBild, CMitarbeiter, CMaId, CWarengruppe, CFilNr, CFiliale, CLieferant, CLiefId, CWrdon,
        CMaVorher, CFilVorher, CWgVorher, CLiefVorher, CSpalten
    };
    static inline const QColor CLoeschFarbe{255, 64, 64};

    explicit TfrmXKMieb(const QString& id, QWidget* parent = nullptr);

    void Liste();
    void btnBuchenClick();
    void btnLoeschenClick();
    // The row as the posting sees it.
    TZEV_MIEBSatz Satz(const TVRRow& row) const;
    const TMiebStamm& Stamm() const { return FStamm; }

    TVTQLNVRList* vriMieb;
    QLabel* lblHinweis;
    QPushButton* btnBuchen;
    QPushButton* btnLoeschen;
    QPushButton* btnBeenden;

private:
    bool ZelleErlaubt(const TVRRow& row, int spalte, const QVariant& neu);
    void ZelleGeaendert(TVRRow* row, int spalte, const QVariant& alt, const QVariant& neu);
    void Editoren();
    TMiebStamm FStamm;
};

class TXKMiebConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKMiebConfigurator";
    static int ActiveOnTypes() { return 130; }
    bool Execute(const QString& id) override;
};

void InitUnit_XKMieb();
