#pragma once
// "BEPOCONF": the processing positions in a list with a "Neuanlage" row and an
// edit area for name and short name. A click on a row's symbol deletes it (or,
// on the new row, starts a new position); "Buchen" stores the edited position.

#include "host/managers/TBePoMani.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QLineEdit;
class QPushButton;
class QWidget;
class TVTQLNVRList;
struct TVRRow;

class TBePoConfigFrm : public TQLNForm {
    Q_OBJECT
public:
    enum { CSpSymbol = 0, CSpSatz = 1, CSpId = 2, CSpName = 3, CSpKurz = 4 };

    explicit TBePoConfigFrm(QWidget* parent = nullptr);

    void VRListFill();
    void vtListeSelected(TVRRow* row);
    void SymbolClick(TVRRow* row);
    void btnBuchenClick();
    static bool IstSatzZeile(const TVRRow& row);

    TVTQLNVRList* vtListe;
    QWidget* pnlEdit;
    QLineEdit* edtName;
    QLineEdit* edtKurz;
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

private:
    void EditorZeigen(const QString& name, const QString& kurz);
    TBePoMani FMani;
};

class TXKBePOConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKBePOConfigurator";
    static int ActiveOnTypes() { return 254; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("NONE"); }
    bool Execute(const QString& id) override;
};
