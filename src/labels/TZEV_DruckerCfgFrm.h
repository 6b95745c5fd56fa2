#pragma once
// "DRUCKCFG" and "DRUCKERW": the window in which printers are assigned to the
// printer types per computer. The frame does the work: in the standard mode
// (0) for the own computer, in the extended mode (1) for every computer and
// for named templates, which it can apply to computers, and it copies a
// computer's assignment to others.

#include "TZEV_DruckerZuordnung.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TZEV_RechnerAuswahlView;

enum TZEV_DDFrame_Modus : int { ddmStandard = 0, ddmErweitert = 1 };

class TZEV_DruckerdefinitionFrame : public QWidget {
    Q_OBJECT
public:
    TZEV_DruckerdefinitionFrame(QWidget* owner, TZEV_DDFrame_Modus modus);
    TZEV_DDFrame_Modus Modus() const { return FModus; }

    // True when the window may close: nothing unposted, or the user drops it.
    bool ESCSteuerung();

    // The shown target: a computer (template empty) or a template.
    int AktuellerRechner() const { return FRnr; }
    QString AktuelleVorlage() const { return FVorlage; }
    void ZeigeRechner(int rnr);
    void ZeigeVorlage(const QString& name);
    // The assignment as edited.
    TZEV_DruckerZuordnung::Zuordnung Eingabe() const;
    bool Geaendert() const { return Eingabe() != FGespeichert; }
    // Sets the printer of a type in the grid; false when the type is not listed.
    bool SetzeDrucker(const QString& druckerTyp, const QString& drucker);

    bool btnBuchenClick();
    bool btnVorlageSpeichernClick(const QString& name);  // name asked when empty
    bool btnVorlageLoeschenClick();
    bool btnVorlageAnwendenClick(const QList<int>& rnr);   // asked when empty
    bool btnKopierenClick(const QList<int>& rnr);          // asked when empty

    QComboBox* cbxZiel = nullptr;  // computers and templates (extended mode)
    QLabel* lblRechner = nullptr;  // the own computer (standard mode)
    QTableWidget* tblZuordnung;
    QPushButton* btnBuchen;
    QPushButton* btnVorlageSpeichern = nullptr;
    QPushButton* btnVorlageLoeschen = nullptr;
    QPushButton* btnVorlageAnwenden = nullptr;
    QPushButton* btnKopieren = nullptr;

private:
    void FuelleZiele();
    void cbxZielChanged(int index);
    void Zeige(const TZEV_DruckerZuordnung::Zuordnung& z);
    void KnoepfeSetzen();
    bool VerlassenErlaubt();
    QList<int> RechnerWaehlen(const QString& titel, int ohne);
    template <class F>
    bool Schritt(const QString& kontext, F&& f);

    TZEV_DDFrame_Modus FModus;
    int FRnr = 0;
    QString FVorlage;
    QList<TZEV_DruckerTyp> FTypen;
    TZEV_DruckerZuordnung::Zuordnung FGespeichert;
    bool FFuellen = false;
};

// The computers to copy to or to apply a template to.
class TfrmDruckerRechnerWahl : public TQLNForm {
    Q_OBJECT
public:
    TfrmDruckerRechnerWahl(const QString& titel, int ohne, QWidget* parent);
    TZEV_RechnerAuswahlView* Auswahl;
};

class TZEV_DruckerCfgFrm : public TQLNForm {
    Q_OBJECT
public:
    TZEV_DruckerCfgFrm(TZEV_DDFrame_Modus modus, QWidget* parent = nullptr);
    ~TZEV_DruckerCfgFrm() override;
    TZEV_DruckerdefinitionFrame* Frame() const { return FFrame; }
    void btnAbbrechenClick();
    void reject() override { btnAbbrechenClick(); }

    QPushButton* btnAbbrechen;

private:
    TZEV_DruckerdefinitionFrame* FFrame = nullptr;
};

class TXKKDDruckConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKKDDruckConfigurator";
    static int ActiveOnTypes() { return 254; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("NONE"); }
    bool Execute(const QString& id) override;

protected:
    virtual TZEV_DDFrame_Modus Modus() const { return ddmStandard; }
};

class TXKKDVErwConfigurator : public TXKKDDruckConfigurator {
public:
    static constexpr const char* KlassenName = "TXKKDVErwConfigurator";
    static int ActiveOnTypes() { return 130; }

protected:
    TZEV_DDFrame_Modus Modus() const override { return ddmErweitert; }
};

void InitUnit_XKDruckerKonfiguration();
