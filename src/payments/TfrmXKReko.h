#pragma once
// "REKO": the settings of the extended invoice control, credit-note control
// and central settlement: program parameters, the client pairs whose goods
// receipts are offered for each other's invoices, and the address on which a
// client's invoices are entered. "Buchen" writes only what changed.

#include "TZEV_FibuReKoLogik.h"
#include "host/managers/TGeschaeftspartnerListe.h"
#include "host/ui/TQLNForm.h"
#include "host/ui/TVRZellRegel.h"
#include "registry/TXKConfigurator.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class TVTQLNVRList;
struct TVRRow;

class TfrmXKReko : public TQLNForm {
    Q_OBJECT
public:
    enum Spalte : int { CBild, CId1, CName1, CId2, CName2 };

    explicit TfrmXKReko(const QString& id, QWidget* parent = nullptr);
    void Werte_aus_DB_lesen();
    TZEV_ReKo_Options Werte_vom_Schirm() const;
    void btnBuchenClick();
    // A click into a list: the icon column deletes a filled row (after asking)
    // or starts the entry of the empty row; other columns start their editor.
    void ListeKlick(TVTQLNVRList* liste, TVRRow* row, int spalte);

    QSpinBox* seTage;
    QGroupBox* grpMandanten;
    TVTQLNVRList* vtFriends;
    QGroupBox* grpOrge;
    TVTQLNVRList* vtOrge;
    QCheckBox* chkGuKo;
    QCheckBox* chkZR;
    QCheckBox* chkLiefNaReDa;
    QCheckBox* chkWEMandFilter;
    QCheckBox* chkWarnLIRESTAB;
    QCheckBox* chkSchnellerf;
    QCheckBox* chkInvoicLSOnly;
    QCheckBox* chkWESchutzUnvo;
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

private:
    TVTQLNVRList* Liste(QWidget* parent, const QString& name1, const QString& name2, const char* name);
    void Zeigen(const TZEV_ReKo_Options& o);
    QString MandName(const TIntPair& id) const;
    TZEV_ReKo_Options FAusDB;
    TMandantenListe FMandanten;
    TGeschaeftspartnerListe FPartner;
    TVRSpaltenEditor FMandWahl;
    mutable TVRSpaltenEditor FAdressWahl;  // built for the row being edited
};

class TXKReKoConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKReKoConfigurator";
    static int ActiveOnTypes() { return 150; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV"); }
    bool Execute(const QString& id) override;
};

void InitUnit_XKReKo();
