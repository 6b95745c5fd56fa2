#pragma once
// "QUFA": for each goods-receipt client the client that is cross-billed at
// goods receipt. Offered only while cross-billing is active ("QUERFAMA" 2 or 3).

#include "host/managers/TZEV_MandKonf.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QPushButton;
class TVTQLNVRList;

class TfrmXKQuerfaktura : public TQLNForm {
    Q_OBJECT
public:
    enum Spalte : int { CWEMandant, CWEId, CQFMandant, CQFId };

    explicit TfrmXKQuerfaktura(const QString& id, QWidget* parent = nullptr);
    void ListeLaden();
    void btnBuchenClick();
    QMap<TIntPair, TIntPair> Paare() const;  // from the rows with an assigned client

    TVTQLNVRList* vtListe;
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

private:
    TZEV_QuerfakturaMani FMani;
};

class TXKQuerfakturaConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKQuerfakturaConfigurator";
    static int ActiveOnTypes() { return 130; }
    static bool Active(const QString& id, const TXKConfiguratorClass& cls);
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("NONE"); }
    bool Execute(const QString& id) override;
};

void InitUnit_XKQuerfaktura();
