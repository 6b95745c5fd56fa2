#pragma once
// What the function-page frame does, without its widgets: the functions (and
// payment means) offered per till context, the pages of seven buttons with
// their moves, drops and page-count changes, and saving. The frame shows
// this state and routes the user's actions here; the tests call it directly.

#include "host/acfg/TZEV_ACfg_Verk_FnktView.h"

#include <QColor>
#include <algorithm>
#include <utility>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

// Till context, chosen from the configuration type.
enum TZEV_FunktionMaskenModus {
    ModusFunktion = 0,              // 32: sales entry
    ModusFnkt_ArtPosEdit = 1,       // 99: article position
    ModusFnkt_EbsKopfEdit = 2,      // 97: order head
    ModusFnkt_Bestandsanzeige = 3,  // 100: stock display
    ModusZahlungsmittel = 4,        // 35: payment
    ModusZahlungsmittelKarte = 5,   // 36: card payment
};

// The installation's texts the list and the buttons show, read once per frame.
struct TZEV_FnktZM_Quellen {
    QStringList UserZM;  // the five captions of the user-defined payment means as stored
    QList<QPair<QString, QString>> Warengruppen;  // goods groups with collective articles: number, text
    QList<QPair<TIntPair, QString>> KNrTypen;     // customer-number types, then main types 5 and 6
    QList<QPair<TIntTrio, QString>> Leistungsarten;  // active service types
    QList<int> Filialen;
    // Reads them from the database; throws Exception when it cannot be read.
    static TZEV_FnktZM_Quellen Laden();
};

// One row of the offered list with its expansion rows.
struct TZEV_FnktEintrag {
    QString Caption;
    QString Beschreibung;
    TZEV_Verk_Fnkt_ZM Inhalt;
    QList<TZEV_FnktEintrag> Kinder;
};

// How a button shows its content (the host's button data).
struct TZEV_MultBtns_FnktZMBtnData {
    QString Caption;  // empty: an empty slot
    QColor Farbe;     // invalid: the button's own
    QString Hinweis;
};

class TZEV_FnktPagesLogik {
public:
    static constexpr int CKnoepfeJeSeite = 7;
    static constexpr int CMaxSeiten = 9;

    struct TPos {
        int Seite = -1;
        int Knopf = -1;
        bool Gueltig() const { return Seite >= 0 && Knopf >= 0; }
        bool operator==(const TPos&) const = default;
    };
    enum class TRichtung { Hoch, Runter, Links, Rechts };

    explicit TZEV_FnktPagesLogik(TZEV_FnktZM_Quellen quellen = {}) : FQuellen(std::move(quellen)) {}

    // Throws Exception for a type that has no function pages.
    static TZEV_FunktionMaskenModus ModusFuerTyp(TZEV_ACfgType_Erw typ);
    // The payment means offered in contexts 4 and 5, in the order offered; empty otherwise.
    static QList<int> AngeboteneZM(TZEV_FunktionMaskenModus modus);
    // The function types offered, ascending.
    static QList<int> AngeboteneFnkt(TZEV_FunktionMaskenModus modus);
    // The offered list: payment means first, then the functions with their expansions.
    QList<TZEV_FnktEintrag> Angebot(TZEV_FunktionMaskenModus modus) const;
    // The cells of a list row (columns 0 to 8 of the frame's list) and the
    // content a dragged row yields: the function with the parameter its type
    // uses, or the payment means.
    static QList<QVariant> Zellen(const TZEV_FnktEintrag& e);
    static TZEV_Verk_Fnkt_ZM AusZellen(const QList<QVariant>& zellen);
    TZEV_MultBtns_FnktZMBtnData BtnData(const TZEV_Verk_Fnkt_ZM& inhalt) const;
    const TZEV_FnktZM_Quellen& Quellen() const { return FQuellen; }

    // ---- pages --------------------------------------------------------------
    // A stored page count of 0 shows one empty page; a page keeps entries beyond seven.
    void Laden(const TZEV_ACfg_Verk_FnktView& konfig);
    int AnzahlSeiten() const { return int(FSeiten.size()); }
    // Highest page count the count field offers: 9, or more when more were stored.
    int MaxSeiten() const { return std::max(CMaxSeiten, AnzahlSeiten()); }
    const TZEV_Verk_Fnkt_ZM& Knopf(TPos p) const;
    void SetKnopf(TPos p, const TZEV_Verk_Fnkt_ZM& inhalt);
    bool IstSeiteLeer(int seite) const;  // no defined button among the seven shown
    // Changing the count: removing pages that hold buttons needs a yes to
    // "ACFGVERK" 1000; false (and nothing changed) otherwise.
    bool AnzahlSeitenAendern(int neu);
    // Writes the pages into the object; with an empty page only after a yes
    // to "ACFGVERK" 1001 (false and the object untouched otherwise).
    bool Speichern(TZEV_ACfg_Verk_FnktView& konfig) const;

    // ---- moves ---------------------------------------------------------------
    // Swaps the button with its neighbour (round within the page or across the
    // pages) and gives the neighbour, which gets the focus.
    TPos Pfeil(TPos p, TRichtung r);
    void Leeren(TPos p);
    void Tausche(TPos a, TPos b);

    // ---- drag and drop -----------------------------------------------------------
    // quelle: the page button dragged from, or none for the function list.
    // False (and no drag) for an empty page button.
    bool DragStart(TPos quelle, const TZEV_Verk_Fnkt_ZM& inhalt);
    void DragEnde();
    bool DragLaeuft() const { return FDragAktiv; }
    bool DragVonKnopf() const { return FDragAktiv && FDragQuelle.Gueltig(); }
    const TZEV_Verk_Fnkt_ZM& DragInhalt() const { return FDragInhalt; }
    // Onto a page button: the target gets the dragged content; a button
    // dragged from another page button swaps with it.
    bool AufKnopfAblegen(TPos ziel);
    // Onto the list or the delete target: a dragged page button is emptied.
    bool Entfernen();

private:
    bool Gueltig(TPos p) const;
    void Eintrag(QList<TZEV_FnktEintrag>& liste, int fnkt) const;
    TZEV_FnktZM_Quellen FQuellen;
    QList<TZEV_Verk_FnktSeite> FSeiten;  // each at least seven entries
    bool FDragAktiv = false;
    TPos FDragQuelle;
    TZEV_Verk_Fnkt_ZM FDragInhalt;
};
