#pragma once
// "Artikeltexte": how many further article texts articles have (1 to 7) and
// their names, stored in the article-text mask settings of the installation.

#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QComboBox;
class QPushButton;
class TVTQLNVRList;

class TZEV_xkArtikeltexte : public TQLNForm {
    Q_OBJECT
public:
    explicit TZEV_xkArtikeltexte(QWidget* parent = nullptr);

    // One row per further text of the chosen count: its name and code.
    void Liste();
    // Checks the names (required, unique ignoring case), stores count and
    // names in one posting and lists again; false when refused or failed.
    bool btnBuchenClick();

    QComboBox* cbxAnzahl;
    TVTQLNVRList* vriTexte;
    QPushButton* btnZurueck;
    QPushButton* btnBuchen;
};

class TxkArtikeltexteConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TxkArtikeltexteConfigurator";
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("NONE"); }
    bool Execute(const QString& id) override;
};

void InitUnit_Artikeltexte();
