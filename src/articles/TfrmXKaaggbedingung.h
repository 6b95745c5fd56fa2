/*
 * Declares the rule form and the configurator that opens it for the id "aagb". The form's widgets
 * are public members, while the rule list, the lookup dictionaries, the data container and the
 * editor pointer are private state shared by its methods.
 */
#pragma once
// "aagb": the rules for alternative size runs, listed with their conditions;
// created, changed and deleted through the rule editor.

#include "TDataContainer.h"
#include "host/managers/TZEV_TalternGGmani.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

#include <QMap>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class TVTQLNVRList;
class TZEV_XKAAGGBedingung_RegelEdtFrm;
struct TVRRow;

class TfrmXKaaggbedingung : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmXKaaggbedingung(QWidget* parent = nullptr);
    ~TfrmXKaaggbedingung() override;

    void RegelnLaden();
    void RegelBearbeiten(TVRRow* row);
    void btnAnlegenClick();
    void btnLoeschenClick();
    // This is read-only access to the rules as of the last RegelnLaden.
    const TZEV_AAGGDatenList& Regeln() const { return FListAAGGBDaten; }

    TVTQLNVRList* vtRegeln;
    QGroupBox* grpZuordnung;
    TVTQLNVRList* vtZuordnung;
    QPushButton* btnAnlegen;
    QPushButton* btnBearbeiten;
    QPushButton* btnLoeschen;
    QPushButton* btnBeenden;

private:
    void Fokussiert(TVRRow* row);
    const TZEV_AAGGDaten* RegelVon(const TVRRow* row) const;
    TZEV_XKAAGGBedingung_RegelEdtFrm& Editor();
    TZEV_TalternGGmani FalternGGmani;
    // The tree's Position cells index into this list, which is refilled on every reload.
    TZEV_AAGGDatenList FListAAGGBDaten;
    std::unique_ptr<TDataContainer> FDataContainer;
    // This maps size-run names to their display texts, built once in the constructor.
    QMap<QString, QString> FGGDict;
    QMap<QString, QString> FGGTypDict;
    TZEV_XKAAGGBedingung_RegelEdtFrm* FRegelEdtFrm = nullptr;  // created on first use, a child
};

class TXKaaggbedingungConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKaaggbedingungConfigurator";
    static int ActiveOnTypes() { return 150; }
    // Only the id "aagb", in any letter case, belongs to the "ARTV" group. Every other id gets an
    // empty group.
    static QString Groups(const QString& id, const TXKConfiguratorClass&) {
        return id.compare(QStringLiteral("aagb"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ARTV") : QString();
    }
    bool Execute(const QString& id) override;
};

void InitUnit_XKaaggbedingung();
