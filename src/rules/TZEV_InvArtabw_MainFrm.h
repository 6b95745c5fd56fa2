#pragma once
// "InvArtAbw": the devaluation rules of a fiscal year for the chosen clients,
// as a flat list or in the goods-group tree with the rules each group has in
// effect (own and inherited). New, change, delete, print, and copy the rules
// of an earlier year.

#include "TZEV_InvArtAbw_Baum.h"
#include "TZEV_InvArtAbw_Mani.h"
#include "host/managers/TMandantenListe.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TVTQLNVRList;
class TZEV_InvArtAbwert_RegelEditFrm;
class TZEV_MandantAuswahlView;
class TVRList;
struct TVRRow;

class TZEV_InvArtabw_MainFrm : public TQLNForm {
    Q_OBJECT
public:
    enum {
        CSpWG = 0, CSpWGKey = 1, CSpId = 2, CSpEigene = 3, CSpVererbt = 4, CSpTyp = 5, CSpMand = 6, CSpDetail = 7
    };
    static constexpr int FAnzahlRepetitiveColumns = 4;

    explicit TZEV_InvArtabw_MainFrm(QWidget* parent = nullptr);
    ~TZEV_InvArtabw_MainFrm() override;

    void ListenAnzeigen();
    bool BaumAktiv() const;
    TVTQLNVRList* AktListe() const;
    QDate AktWirtsJahr() const { return FAktWirtsJahr; }

    void btnNeuanlageClick();
    void RegelBearbeiten(TVRRow* row, int column);
    void btnLoeschenClick();
    bool btnDruckenClick();
    void btnUebernehmenClick();
    TZEV_InvArtAbwert_RegelEditFrm& Editor();

    QComboBox* cbWirtsJahr;
    TZEV_MandantAuswahlView* mandAuswahl;
    QRadioButton* rbFlach;
    QRadioButton* rbBaum;
    QCheckBox* cbVererbt;
    QCheckBox* cbOhneEigene;
    QStackedWidget* pcListen;
    TVTQLNVRList* vtFlach;
    TVTQLNVRList* vtBaum;
    QPushButton* btnBeenden;
    QPushButton* btnLoeschen;
    QPushButton* btnNeuanlage;
    QPushButton* btnBearbeiten;
    QPushButton* btnDrucken;
    QPushButton* btnUebernehmen;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void WirtsJahreFuellen();
    void SpaltenZuruecksetzen(TVTQLNVRList& l);
    void DetailSpalten(int anzahl);
    QList<QVariant> Zellen(const TZEV_Inv_ArtAbwert_Regel_Base& r, const QString& spalte0, const QString& wg,
                           const QString& mandText, bool vererbt);
    QString MandText(const QList<TIntPair>& mands) const;
    void BaumZeilen(TVRList& list, const QHash<QString, TZEV_InvArtAbw_WGErgebnis>& wirksam,
                    const QList<TIntPair>& sel);
    void ListenFuellen(const QList<TIntPair>& sel);  // steps 2 and 3 of ListenAnzeigen
    void Sichtbarkeit();
    void FlachFaerben();
    bool RegelZulaessig(const TZEV_Inv_ArtAbwert_Regel_Base& r) const;
    std::optional<TZEV_Inv_ArtAbwert_Regel_Base> RegelVonZeile(TVRRow* row);
    TZEV_InvArtAbw_Mani FMani;
    TMandantenListe FMandanten;
    TZEV_InvArtAbw_WGBaum FWGBaum;
    TZEV_InvArtAbwert_RegelEditFrm* FEditor = nullptr;  // created on first use, a child
    QDate FAktWirtsJahr;
    int FAktRegelDetailsCount = 1;
    TIntTrio FStoredRegelIDBeforeReload;
    QString FStoredRegelWGBeforeReload;
    bool FSortGewaehlt = false;
    bool FGezeigt = false;
};

// Whether the user may work on the client's rules. The installation's roles
// grant rights for every client alike; only a session that bars the text
// right "mand<number>" keeps a user from one client.
bool MandantFuerAngBenutzerZulaessig(const TMandantEintrag& m);

class TInvArtAbwConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TInvArtAbwConfigurator";
    static int ActiveOnTypes() { return 150; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("INVT"); }
    static bool RechtFuerKonfigVorhanden(const TXKConfiguratorClass& cls);
    bool Execute(const QString& id) override;
};

void InitUnit_InvArtAbw();
