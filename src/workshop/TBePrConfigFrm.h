#pragma once
// "beprCONF": per processing method, the sales price of every service
// article. A checked row has a stored price; "Buchen" posts the changed rows.

#include "TBePrPreise.h"
#include "host/managers/TZEV_WerkstattMani.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QComboBox;
class QPushButton;
class TVTQLNVRList;
struct TVRRow;

class TBePrConfigFrm : public TQLNForm {
    Q_OBJECT
public:
    enum { CSpCheck = 0, CSpVerfahren = 1, CSpLfnr = 2, CSpArtikel = 3, CSpBez = 4, CSpIstVK = 5, CSpFrei = 6, CSpGeaendert = 7 };

    explicit TBePrConfigFrm(QWidget* parent = nullptr);

    void DatenZuMaske();
    void VRListFill();
    void btnSpeichernClick();
    // The row of the service article with this designation; nullptr when none.
    TVRRow* ZeileVon(const QString& bezeichnung) const;
    bool BuchenNoetig() const { return FBuchenNoetig; }

    QComboBox* cbVerfahren;
    TVTQLNVRList* vtListe;
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

private:
    void Geaendert(TVRRow* row);
    void SchliesseEditor();
    TZEV_WerkstattMani FWerkstattMani;
    TZEV_VerfahrenList FVerfahrensliste;
    TBePrPreise FPreise;
    QList<TBePrZeile> FZeilen;  // row.Tag is the index
    bool FBuchenNoetig = false;
};

class TXKBePrConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKBePrConfigurator";
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("NONE"); }
    bool Execute(const QString& id) override;
};

void InitUnit_Werkstatt();
