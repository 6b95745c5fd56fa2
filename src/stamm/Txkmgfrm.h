#pragma once
// "MITGRP": employee groups. The controller holds the list, the current group
// and the rules of the buttons; the window shows them and forwards the clicks.

#include "host/managers/TMitaGrpMani.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TVTQLNVRList;
struct TVRRow;

class TxkmgController {
public:
    void Laden();
    const QList<TMitaGrpRecord>& Gruppen() const { return FGruppen; }
    const TMitaGrpRecord& Aktuell() const { return FAktuell; }
    void Waehle(int index);  // -1: none
    void Neuanlage();
    // "Buchen" applies when the name is given and differs from the current group's.
    bool BuchenMoeglich(const QString& name) const;
    // Stores the name for the current group (or a new one). A refusal keeps
    // the input; after a posting (failed ones are told) the current group is emptied.
    enum class Ergebnis { Abgelehnt, Gebucht, Fehlgeschlagen };
    Ergebnis Buchen(const QString& name);
    // Asks, then deletes the group at the index; false when not deleted.
    bool Loeschen(int index);

private:
    TMitaGrpMani FMani;
    QList<TMitaGrpRecord> FGruppen;
    TMitaGrpRecord FAktuell;
};

class Txkmgfrm : public TQLNForm {
    Q_OBJECT
public:
    explicit Txkmgfrm(QWidget* parent = nullptr);
    TxkmgController& Controller() { return FController; }

    void Liste();
    void vriGruppenClick(TVRRow* row);
    void btnNeuanlageClick();
    void btnLoeschenClick();
    void btnBuchenClick();

    TVTQLNVRList* vriGruppen;
    QLineEdit* edtBezeichnung;
    QPushButton* btnNeuanlage;
    QPushButton* btnLoeschen;
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

private:
    void NachAktion();
    void KnoepfeSetzen();
    TxkmgController FController;
};

class TXKMGConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKMGConfigurator";
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("GBZUORD"); }
    bool Execute(const QString& id) override;
};

void InitUnit_XKMG();
