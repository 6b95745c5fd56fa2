#pragma once
// "Fibu": per client the computer that exports to accounting and how OC
// revenues are split. "Buchen" writes only when something changed.

#include "TZEV_FibuReKoLogik.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QPushButton;
class TVTQLNVRList;

class TfrmXKFibu : public TQLNForm {
    Q_OBJECT
public:
    enum SpalteR : int { CRId, CRMandant, CRRechner };
    enum SpalteE : int { CEId, CEMandant, CEAufteilung, CEKennz };

    explicit TfrmXKFibu(const QString& id, QWidget* parent = nullptr);
    void Werte_aus_DB_lesen();
    void btnBuchenClick();
    TZEV_Fibu_Options Werte_vom_Schirm() const;

    TVTQLNVRList* vtRechner;
    TVTQLNVRList* vtErloes;
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

private:
    TZEV_Fibu_Options FAusDB;
};

class TXKFibuConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKFibuConfigurator";
    static int ActiveOnTypes() { return 130; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("FIBU"); }
    bool Execute(const QString& id) override;
};

void InitUnit_XKFibu();
