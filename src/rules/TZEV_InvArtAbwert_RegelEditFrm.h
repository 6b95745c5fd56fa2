#pragma once
// The rule editor: a wizard of four pages (kind of rule, goods groups,
// clients, devaluation codes). A new rule starts on the kind page; a rule
// being changed opens on the page the user pointed at. "Buchen" rebuilds the
// rule's rows from the grid and closes with the rule in Regel(); the main
// window posts it.

#include "TZEV_InvArtAbw_Mani.h"
#include "host/ui/TQLNForm.h"

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TVTQLNVRList;
class TZEV_MandantAuswahlView;
class TZEV_WGAuswahlView;
struct TVRRow;

enum TInvArtAbwEditStart { esUndefined, esMandant, esWarengruppe, esRegeldetails };

// The kind a button of the kind page creates.
struct TZEV_MultBtns_RegelArtBtnData {
    int ArtDerRegel = 0;
    TIntTrio Merkmal;
};

class TZEV_InvArtAbwert_RegelEditFrm : public TQLNForm {
    Q_OBJECT
public:
    enum { CSpBez = 0, CSpSchluessel = 1, CSpAbwKz = 2, CSpProzent = 3 };
    enum { CSeiteArt = 0, CSeiteWG = 1, CSeiteMand = 2, CSeiteDetails = 3 };

    explicit TZEV_InvArtAbwert_RegelEditFrm(QWidget* parent = nullptr);

    // A new rule for the fiscal year and the clients chosen in the main window.
    bool ExecuteNeu(const QList<TIntPair>& selMands);
    // Changes the rule; startKey: the detail key whose code cell gets the focus.
    bool ExecuteAendern(const TZEV_Inv_ArtAbwert_Regel_Base& regel, TInvArtAbwEditStart start,
                        const QString& startKey = {});
    const std::optional<TZEV_Inv_ArtAbwert_Regel_Base>& Regel() const { return FRegel; }
    // The main window's check of the finished rule (German refusal, empty when
    // fine); a refused rule keeps the editor open.
    std::function<QString(const TZEV_Inv_ArtAbwert_Regel_Base&)> Pruefen;

    // Steps the windows and tests take.
    void ArtGewaehlt(const TZEV_MultBtns_RegelArtBtnData& daten);
    void Vorbereiten(const QList<TIntPair>& selMands, const TZEV_Inv_ArtAbwert_Regel_Base* regel,
                     TInvArtAbwEditStart start, const QString& startKey);
    bool ZeileHinzufuegen();       // kind 1: the season dialog; kinds 2 to 4: an empty row to type into
    bool SaisonHinzufuegen(const QString& saison);
    bool btnBuchenClick();
    void btnWeiterClick();

    QTabWidget* pcSeiten;
    QVBoxLayout* lytArten;
    QList<QPushButton*> ArtKnoepfe;
    TZEV_WGAuswahlView* wgAuswahl;
    TZEV_MandantAuswahlView* mandAuswahl;
    TVTQLNVRList* vtDetails;
    QPushButton* btnZeileNeu;
    QPushButton* btnAbbrechen;
    QPushButton* btnBuchen;
    QPushButton* btnWeiter;
    QLabel* lblHeader;

private:
    void DetailsAnzeigen();
    void SeiteGewechselt();
    bool BeschreibungGetippt(TVRRow& row, const QString& text);
    TZEV_InvArtAbw_Mani FMani;
    std::optional<TZEV_Inv_ArtAbwert_Regel_Base> FRegel;
    TIntTrio FRegelID;
    QList<TIntPair> FSelMands;
    TInvArtAbwEditStart FEditStartType = esUndefined;
    QString FEditStartKey;
    bool FColBezClicked = false;
    bool FMehrereMandanten = false;
};
