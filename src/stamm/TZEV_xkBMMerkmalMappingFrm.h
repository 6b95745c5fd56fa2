#pragma once
// "Merkmalbezzuordnung": the attribute designations clients use, the article
// attribute of the master-data pool each stands for, and whether its value is
// always overwritten or only when the article has none. Changes are held in
// the list (column "Geändert?") until "Buchen" or "Abbrechen".

#include "host/managers/TZEV_ORBAMasterMappingMani.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TBMMandantAuswahl;
class TVTQLNVRList;
struct TVRRow;

class TZEV_xkBMMerkmalMappingFrm : public TQLNForm {
    Q_OBJECT
public:
    enum Spalte : int { CMandant, CMandantNr, CBezeichnung, CMerkmalId, CMerkmal, CUeberschreiben, CKuerzel, CGeaendert };
    static inline const QString CKeinMerkmal = QStringLiteral("(kein Merkmal)");
    explicit TZEV_xkBMMerkmalMappingFrm(QWidget* parent = nullptr);

    void Liste();
    void SetEditMode(bool an);
    bool EditMode() const { return FEdit; }
    bool HatAenderungen() const;
    void btnBearbeitenClick();
    // True when posted (or nothing to post).
    bool btnBuchenClick();
    void btnAbbrechenClick();
    void TextSearch(const QString& startText);
    // The entry of a row as it would be posted.
    TZEV_MerkmalInfos Eintrag(const TVRRow& row) const;
    // "Zurück" and Esc: asks first when changes are open.
    void reject() override;

    TBMMandantAuswahl* fraMandant;
    QLineEdit* edtSuche;
    QCheckBox* chkZugeordnet;
    QCheckBox* chkNichtZugeordnet;
    TVTQLNVRList* vriMapping;
    QPushButton* btnZurueck;
    QPushButton* btnBuchen;
    QPushButton* btnAbbrechen;
    QPushButton* btnBearbeiten;

private:
    void ZelleGeaendert(TVRRow* row, int spalte, const QVariant& alt, const QVariant& neu);
    TZEV_ORBAMasterMappingMani FMani;
    QList<TZEV_Merkmal> FFreie;
    bool FEdit = false;
};

class TxkBMMerkmalMappingConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TxkBMMerkmalMappingConfigurator";
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("BIMA"); }
    static bool Active(const QString& id, const TXKConfiguratorClass& cls);
    bool Execute(const QString& id) override;
};

void InitUnit_BMMerkmalMapping();
