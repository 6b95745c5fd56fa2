#pragma once
// "Geschäftsbereichszuordnungen": the units assigned to a business area of a
// client on a date, the dialog that assigns one more (TfrmGBZuordnungEdit) and
// deleting an assignment. The assignment server does the loading, checking,
// posting and deleting. "KUNDZUORD" opens it for a client, "ORGAZUORD" in
// organisation mode without one.

#include "common/QLNDatum.h"
#include "common/TIntPair.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class IQLN_GBZEditServer;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class TQLNDatumEdit;
class TVRRow;
class TVTQLNVRList;

class TfrmGBZuordnung : public TQLNForm {
    Q_OBJECT
public:
    // organisation: the "ORGAZUORD" mode.
    TfrmGBZuordnung(const TIntPair& mandant, const QString& mandantName, bool organisation, QWidget* parent = nullptr);
    ~TfrmGBZuordnung() override;

    void MandantOeffnen();
    // The business-area chooser; false when nothing was chosen.
    bool BereichWechseln();
    void SetBereich(const TIntPair& bereich, const QString& name);
    void ZuordnungenLaden();
    void Zuordnen(int typ);
    void ZuordnungLoeschen();

    TIntPair Mandant() const { return FMandant; }
    TIntPair Bereich() const { return FBereich; }

    QToolBar* tbAktionen;
    QToolBar* tbZuordnen;  // the five kinds of assignment
    QAction* acBeenden;
    QAction* acOrgaWechseln;
    QAction* acMandant;
    QAction* acBereich;
    QAction* acZuordnen[5];
    QAction* acLaden;
    QAction* acLoeschen;
    QLabel* lblFirma;
    QLabel* lblBereich;
    TQLNDatumEdit* edDatum;
    TVTQLNVRList* vtZuordnungen;

private:
    IQLN_GBZEditServer* FServer = nullptr;
    TIntPair FMandant;
    QString FMandantName;
    TIntPair FBereich;
    QString FBereichName;
    bool FOrganisation;
};

// The assignment of one unit; "Buchen" (F5) posts through the server and closes with OK.
class TfrmGBZuordnungEdit : public TQLNForm {
    Q_OBJECT
public:
    TfrmGBZuordnungEdit(int typ, const TIntPair& mandant, const TIntPair& bereich, IQLN_GBZEditServer& server,
                        QWidget* parent = nullptr);
    void EinheitSuchen();
    void OrgeSuchen();
    void OrgeLeeren();
    void Buchen();
    // A unit chosen otherwise than through the search (the search sets it too).
    void SetEinheit(const TIntTrio& id, const QString& text);
    void SetOrge(const TIntPair& id, const QString& name);
    TIntPair Mandant() const { return FMandant; }

    inline static const QString CKeineOrge = QStringLiteral("Keine Organisationeinheit gewählt.");
    QLabel* lblEinheit;
    QLineEdit* edEinheit;
    QPushButton* btnSuchen;
    QWidget* pnlOrge;
    QLineEdit* edOrge;
    QPushButton* btnOrgeSuchen;
    QPushButton* btnOrgeLeeren;
    TQLNDatumEdit* edAbDatum;
    QPushButton* btnBuchen;
    QPushButton* btnZurueck;

private:
    int FTyp;
    TIntPair FMandant;
    TIntPair FBereich;
    IQLN_GBZEditServer& FServer;
    TIntTrio FEinheit;
    TIntPair FOrge;
};

class TXKGbZuordConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKGbZuordConfigurator";
    static bool Active(const QString& id, const TXKConfiguratorClass& cls);
    static QString Groups(const QString& id, const TXKConfiguratorClass& cls);
    bool Execute(const QString& id) override;
};

class TXKOrgaZuordConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKOrgaZuordConfigurator";
    bool Execute(const QString& id) override;
};

void InitUnit_XKGbZuord();
