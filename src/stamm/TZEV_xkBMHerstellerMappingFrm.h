#pragma once
// "Herstellerbezzuordnung": the manufacturer designations clients use, and
// the manufacturer of the master-data pool each one stands for.

#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QPushButton;
class TBMMandantAuswahl;
class TVTQLNVRList;
struct TIntPair;
struct TVRRow;

class TZEV_xkBMHerstellerMappingFrm : public TQLNForm {
    Q_OBJECT
public:
    enum Spalte : int { CMandant, CMandantId, CBezeichnung, CHersteller, CHerstellerId };
    explicit TZEV_xkBMHerstellerMappingFrm(QWidget* parent = nullptr);

    void Liste();
    void btnZuordnenClick();
    void btnSuchenClick();
    // Stores the manufacturer for the row's designation in one posting and lists again.
    void Zuordnen(TVRRow& row, const TIntPair& hersteller);

    TBMMandantAuswahl* fraMandant;
    TVTQLNVRList* vriMapping;
    QPushButton* btnZurueck;
    QPushButton* btnZuordnen;
    QPushButton* btnSuchen;
};

class TxkBMHerstellerMappingConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TxkBMHerstellerMappingConfigurator";
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("BIMA"); }
    // Only where the installation is connected to the master-data pool.
    static bool Active(const QString& id, const TXKConfiguratorClass& cls);
    bool Execute(const QString& id) override;
};

void InitUnit_BMHerstellerMapping();
