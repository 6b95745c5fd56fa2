/*
 * Keeps the function pages of a till configuration apart from any widget: the offered list of
 * payment means and functions built from the installation's texts, the pages as lists of button
 * contents, and the state of a single drag. Laden pads the stored pages, the moves and drops
 * change FSeiten in place, and Speichern writes them back to the object only after the user agrees
 * to empty pages. A drag runs DragStart, then AufKnopfAblegen or Entfernen, and a successful drop,
 * Entfernen, Laden and the removal of the source page all end it. Zellen and AusZellen carry a
 * list row's content through the list's cells into a drag.
 */
#include "TZEV_ACfg_FnktPagesLogik.h"

#include "host/CZEV_IndexTexte.h"
#include "host/CZEV_VerkFnkt.h"
#include "host/Exception.h"
#include "host/TQLNInfo.h"
#include "host/managers/TWGNMani.h"
#include "host/managers/TZEV_FilialListe.h"
#include "host/managers/TZEV_KundenNummernTypen_Getter.h"
#include "host/managers/TZEV_LarMani_Simple.h"
#include "host/managers/TZEV_PS56Mani.h"

namespace {
// These function types take one parameter each, get expansion rows in the offered list and show
// that parameter on their button.
constexpr int CFnktSammelartikel = 51;
constexpr int CFnktKundensuche = 90;
constexpr int CFnktBelegsuche = 83;
constexpr int CFnktLeistungsart = 19;
constexpr int CFnktFilialaustausch = 40;
constexpr int CFnktUeberZentrale = 41;
// The ShowMeldung result that counts as yes; every other answer cancels the step that asked.
constexpr int CJa = 6;

// Functions on the buttons look different from payment means.
const QColor CFarbeFnkt(0xF3, 0xE9, 0xCF);
const QColor CFarbeZM(0xD4, 0xEB, 0xD4);

QString Fnkt(int typ) { return CZEV_VerkFnkt_Typen_2_Caption(typ); }

// Linear search that returns the text of the first matching key. An unknown key gives an empty
// string, and the callers then show the raw value instead.
template <class K>
QString TextVon(const QList<QPair<K, QString>>& liste, const K& k) {
    for (const auto& [schluessel, text] : liste)
        if (schluessel == k) return text;
    return {};
}
}  // namespace

TZEV_FnktZM_Quellen TZEV_FnktZM_Quellen::Laden() {
    TZEV_FnktZM_Quellen q;
    q.UserZM = ZMUser_UserZM_Bez_Laden_Alle();
    const QString wgs = TWGNMani::GetPrimWGSKennung();
    // Goods groups are read only when a primary goods-group key exists. A group without text is
    // listed under its number, so a caption never ends up empty.
    if (!wgs.isEmpty())
        for (const QString& wgn : TZEV_PS56Mani::Warengruppen_MitZugeordnetenPS56Artikeln(wgs)) {
            const QString text = TWGNMani::Get_GWNText(wgs, wgn);
            q.Warengruppen.append({wgn, text.isEmpty() ? wgn : text});
        }
    const TZEV_KundenNummernTypen_Getter knr;
    for (const auto& t : knr.Typen()) q.KNrTypen.append({t.Id, t.Name});
    // The till has functions of their own for these main types.
    for (int haupttyp : {5, 6}) {
        const TIntPair id = knr.GetKundennummernTypID_4_MainType(haupttyp);
        // A main type without an id is skipped, so KNrTypen holds the getter's types followed by
        // at most two main-type entries.
        if (!id.IsNull()) q.KNrTypen.append({id, TZEV_KundenNummernTypen_Getter::GetBezeichnung_4_KNrMainType(haupttyp)});
    }
    for (const TLeistungsart& l : TZEV_LarMani_Simple::GetAllLeistungsarten())
        if (l.Aktiv) q.Leistungsarten.append({TIntTrio{l.Nummer, 0, 0}, l.Bezeichnung});
    TZEV_FilialListe filialen;
    filialen.Laden();
    for (const TFilialEintrag& f : filialen.Filialen()) q.Filialen << f.Nummer;
    return q;
}

TZEV_FunktionMaskenModus TZEV_FnktPagesLogik::ModusFuerTyp(TZEV_ACfgType_Erw typ) {
    // Only these six configuration types have function pages. Any other type, for example 38,
    // throws, and Konfig_2_Frame passes that through ACfgFrameSchritt.
    switch (typ) {
        case 32: return ModusFunktion;
        case 99: return ModusFnkt_ArtPosEdit;
        case 97: return ModusFnkt_EbsKopfEdit;
        case 100: return ModusFnkt_Bestandsanzeige;
        case 35: return ModusZahlungsmittel;
        case 36: return ModusZahlungsmittelKarte;
        default: break;
    }
    throw Exception(QStringLiteral("Die Konfiguration %1 hat keine Funktionsseiten.").arg(typ));
}

QList<int> TZEV_FnktPagesLogik::AngeboteneZM(TZEV_FunktionMaskenModus modus) {
    switch (modus) {
        case ModusZahlungsmittel:
            // The order is not ascending (15, 16 and 17 follow 30). Angebot appends in this order,
            // although InitVTree later sorts the list by caption.
            return {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 21, 24, 25, 26, 27, 28, 29, 30, 15, 16, 17, 32, 34, 35,
                    36, 37, 38, 39};
        case ModusZahlungsmittelKarte: return {1, 2, 21, 22, 23, 25, 26, 29, 32, 34, 35, 36, 37, 38, 39};
        default: return {};
    }
}

QList<int> TZEV_FnktPagesLogik::AngeboteneFnkt(TZEV_FunktionMaskenModus modus) {
    switch (modus) {
        // Sales entry takes its functions from the host's list instead of a fixed one.
        case ModusFunktion: return CZEV_FnktTypen_ModusLesestift();
        case ModusFnkt_ArtPosEdit: return {7, 8, 9, 10, 11, 12, 35, 78, 80};
        case ModusFnkt_EbsKopfEdit: return {7, 11, 19, 20, 21, 22};
        case ModusFnkt_Bestandsanzeige: return {35, 40, 41, 80};
        case ModusZahlungsmittel:
        // Both payment contexts offer the same three function types after their payment means.
        case ModusZahlungsmittelKarte: return {102, 150, 151};
    }
    // Reached only for a value outside the enum, which then offers no functions.
    return {};
}

// Appends one row for fnkt. For the parameterised types it also appends one child per possible
// parameter value. The parent row keeps the bare function without a parameter.
void TZEV_FnktPagesLogik::Eintrag(QList<TZEV_FnktEintrag>& liste, int fnkt) const {
    const QString caption = Fnkt(fnkt);
    const QString beschreibung = CZEV_VerkFnkt_Typen_2_Beschreibung(fnkt);
    TZEV_FnktEintrag e{caption, beschreibung, TZEV_Verk_Fnkt_ZM::CreateForFnkt(fnkt), {}};
    // Each child starts from a fresh CreateForFnkt, so a parameter set for one child never carries
    // into the next. setze sets exactly the one field that the type uses.
    const auto kind = [&](const QString& c, const QString& b, auto setze) {
        TZEV_Verk_Fnkt_ZM z = TZEV_Verk_Fnkt_ZM::CreateForFnkt(fnkt);
        setze(z);
        e.Kinder.append({c, b, z, {}});
    };
    switch (fnkt) {
        case CFnktSammelartikel:
            for (const auto& [wgn, text] : FQuellen.Warengruppen)
                kind(caption + u' ' + text, beschreibung + QStringLiteral(" aus der Warengruppe ") + text,
                     [&](TZEV_Verk_Fnkt_ZM& z) { z.Warengruppe = wgn; });
            break;
        case CFnktKundensuche:
            for (const auto& [id, name] : FQuellen.KNrTypen)
                kind(caption + u' ' + name, beschreibung + QStringLiteral(" (") + name + u')',
                     [&](TZEV_Verk_Fnkt_ZM& z) { z.KNrTyp = id; });
            break;
        case CFnktBelegsuche:
            // Document search offers document types 3, 4 and 5. The child caption is only the
            // type's name, without the function caption.
            for (int bel : {3, 4, 5}) {
                const QString text = CZEV_VerkBelTyp_2_Bezeichung(bel);
                kind(text, QStringLiteral("Startet die Suche nach einem Beleg des Typs ") + text,
                     [&](TZEV_Verk_Fnkt_ZM& z) { z.BelTyp = quint8(bel); });
            }
            break;
        case CFnktLeistungsart:
            for (const auto& [id, name] : FQuellen.Leistungsarten)
                kind(name, caption + QStringLiteral(" des Typs ") + name + QStringLiteral(" hinzufügen"),
                     [&](TZEV_Verk_Fnkt_ZM& z) { z.Leistungsart = id; });
            break;
        case CFnktFilialaustausch:
        case CFnktUeberZentrale:
            // Both branch functions get one child per branch, and the two differ only in their
            // description. The branch number is narrowed to qint16.
            for (int fil : FQuellen.Filialen) {
                const QString nr = QString::number(fil);
                const QString b =
                    fnkt == CFnktFilialaustausch
                        ? QStringLiteral("Die Filiale ") + nr +
                              QStringLiteral(" ist die Versandfiliale der Bestellung, die in der Bestandsanzeige "
                                             "selektierte Filiale ist die abgebende Filiale. Vor Versand der "
                                             "Bestellung wird ein Filialaustausch durchgeführt")
                        : QStringLiteral("Die Filiale ") + nr +
                              QStringLiteral(" ist die Versandfiliale der Bestellung. Aus welcher Filiale der "
                                             "Artikel schlußendlich kommt entscheidet die Zentrale.");
                kind(QStringLiteral("aus Filiale ") + nr, b, [&](TZEV_Verk_Fnkt_ZM& z) { z.Filiale = qint16(fil); });
            }
            break;
        default: break;
    }
    // The row is appended even without children, e.g. collective article when no goods group has
    // collective articles.
    liste.append(e);
}

// Payment means come first, each with an empty parameter set, then the functions in AngeboteneFnkt
// order.
QList<TZEV_FnktEintrag> TZEV_FnktPagesLogik::Angebot(TZEV_FunktionMaskenModus modus) const {
    QList<TZEV_FnktEintrag> liste;
    for (int zm : AngeboteneZM(modus))
        liste.append({CQLN_ZM_2_Kuerzel(zm), ZMBeschreibungGet(zm, FQuellen.UserZM), TZEV_Verk_Fnkt_ZM::CreateForZM(zm), {}});
    for (int fnkt : AngeboteneFnkt(modus)) Eintrag(liste, fnkt);
    return liste;
}

// Fixed cell layout: 0 caption, 1 description, 2 whether a function, 3 function or payment-means
// number, 4 goods group, 5 customer-number type, 6 service type, 7 branch, 8 document type. Every
// parameter is written whatever the type; AusZellen reads back only the one its type uses.
QList<QVariant> TZEV_FnktPagesLogik::Zellen(const TZEV_FnktEintrag& e) {
    const TZEV_Verk_Fnkt_ZM& z = e.Inhalt;
    const bool fnkt = z.FnktTyp != 0;
    return {e.Caption,
            e.Beschreibung,
            fnkt,
            int(fnkt ? z.FnktTyp : z.ZM),
            z.Warengruppe,
            QVariantList{z.KNrTyp.A, z.KNrTyp.B},
            QVariantList{z.Leistungsart.A, z.Leistungsart.B, z.Leistungsart.C},
            int(z.Filiale),
            int(z.BelTyp)};
}

TZEV_Verk_Fnkt_ZM TZEV_FnktPagesLogik::AusZellen(const QList<QVariant>& c) {
    // Missing cells read as an invalid QVariant, so a short or empty row gives CreateForZM(0)
    // instead of an index error.
    const auto zelle = [&](int i) { return i < c.size() ? c[i] : QVariant(); };
    const int nummer = zelle(3).toInt();
    if (!zelle(2).toBool()) return TZEV_Verk_Fnkt_ZM::CreateForZM(nummer);
    TZEV_Verk_Fnkt_ZM z = TZEV_Verk_Fnkt_ZM::CreateForFnkt(nummer);
    const QVariantList knr = zelle(5).toList(), lar = zelle(6).toList();
    switch (nummer) {
        case CFnktSammelartikel: z.Warengruppe = zelle(4).toString(); break;
        case CFnktKundensuche:
            // A list of the wrong length leaves the parameter as CreateForFnkt set it.
            if (knr.size() == 2) z.KNrTyp = {knr[0].toInt(), knr[1].toInt()};
            break;
        case CFnktLeistungsart:
            if (lar.size() == 3) z.Leistungsart = {lar[0].toInt(), lar[1].toInt(), lar[2].toInt()};
            break;
        case CFnktFilialaustausch:
        case CFnktUeberZentrale: z.Filiale = qint16(zelle(7).toInt()); break;
        case CFnktBelegsuche: z.BelTyp = quint8(zelle(8).toInt()); break;
        default: break;
    }
    return z;
}

TZEV_MultBtns_FnktZMBtnData TZEV_FnktPagesLogik::BtnData(const TZEV_Verk_Fnkt_ZM& z) const {
    TZEV_MultBtns_FnktZMBtnData d;
    // Payment means are checked before functions. Content with neither ZM nor FnktTyp returns the
    // empty data, which a button shows as an empty slot in its own colour.
    if (z.ZM) {
        // User-defined payment means take their caption from the stored UserZM texts, the others
        // their short code. If both are empty, number 12 shows as "Zahlungsmittel 12".
        d.Caption = CQLN_ZM_IstUserZM(z.ZM) ? ZMCaptionGet(z.ZM, FQuellen.UserZM) : CQLN_ZM_2_Kuerzel(z.ZM);
        if (d.Caption.isEmpty()) d.Caption = QStringLiteral("Zahlungsmittel %1").arg(z.ZM);
        d.Hinweis = ZMBeschreibungGet(z.ZM, FQuellen.UserZM);
        d.Farbe = CFarbeZM;
        return d;
    }
    if (!z.FnktTyp) return d;
    QString c = Fnkt(z.FnktTyp);
    // A function this program does not know stays visible by its number.
    if (c.isEmpty()) c = QStringLiteral("Funktion %1").arg(z.FnktTyp);
    // Only the parameter that belongs to the function type is appended, and only when it is set.
    // An unknown value falls back to its raw form: customer search with type {3, 1} that is not in
    // KNrTypen becomes caption plus " 3/1", and branch 12 becomes " aus Filiale 12".
    if (z.FnktTyp == CFnktSammelartikel && !z.Warengruppe.isEmpty()) {
        const QString t = TextVon(FQuellen.Warengruppen, z.Warengruppe);
        c += u' ' + (t.isEmpty() ? z.Warengruppe : t);
    } else if (z.FnktTyp == CFnktKundensuche && !z.KNrTyp.IsNull()) {
        const QString t = TextVon(FQuellen.KNrTypen, z.KNrTyp);
        c += u' ' + (t.isEmpty() ? QStringLiteral("%1/%2").arg(z.KNrTyp.A).arg(z.KNrTyp.B) : t);
    } else if (z.FnktTyp == CFnktBelegsuche && z.BelTyp) {
        const QString t = CZEV_VerkBelTyp_2_Bezeichung(z.BelTyp);
        c += u' ' + (t.isEmpty() ? QString::number(z.BelTyp) : t);
    } else if (z.FnktTyp == CFnktLeistungsart && !z.Leistungsart.IsEmpty()) {
        const QString t = TextVon(FQuellen.Leistungsarten, z.Leistungsart);
        c += u' ' + (t.isEmpty() ? QString::number(z.Leistungsart.A) : t);
    } else if ((z.FnktTyp == CFnktFilialaustausch || z.FnktTyp == CFnktUeberZentrale) && z.Filiale) {
        c += QStringLiteral(" aus Filiale %1").arg(z.Filiale);
    }
    d.Caption = c;
    d.Hinweis = CZEV_VerkFnkt_Typen_2_Beschreibung(z.FnktTyp);
    d.Farbe = CFarbeFnkt;
    return d;
}

// ---- pages ----------------------------------------------------------------

void TZEV_FnktPagesLogik::Laden(const TZEV_ACfg_Verk_FnktView& konfig) {
    // The drag is ended first, because its source position may not exist in the pages about to
    // replace FSeiten.
    DragEnde();
    FSeiten.clear();
    for (int s = 0; s < konfig.AnzahlSeiten_Get(); ++s) {
        TZEV_Verk_FnktSeite seite = konfig.GetSeite(s);
        while (seite.size() < CKnoepfeJeSeite) seite.append(TZEV_Verk_Fnkt_ZM());
        FSeiten.append(seite);
    }
    // With no stored pages, one empty page is shown.
    if (FSeiten.isEmpty()) FSeiten.append(TZEV_Verk_FnktSeite(CKnoepfeJeSeite));
}

// Unlike TPos::Gueltig, this checks the position against the pages actually loaded and the seven
// buttons per page.
bool TZEV_FnktPagesLogik::Gueltig(TPos p) const {
    return p.Seite >= 0 && p.Seite < FSeiten.size() && p.Knopf >= 0 && p.Knopf < CKnoepfeJeSeite;
}

const TZEV_Verk_Fnkt_ZM& TZEV_FnktPagesLogik::Knopf(TPos p) const {
    // Invalid positions return one shared empty content, so callers always get a reference and can
    // test Defined() on it.
    static const TZEV_Verk_Fnkt_ZM leer;
    return Gueltig(p) ? FSeiten[p.Seite][p.Knopf] : leer;
}

void TZEV_FnktPagesLogik::SetKnopf(TPos p, const TZEV_Verk_Fnkt_ZM& inhalt) {
    if (Gueltig(p)) FSeiten[p.Seite][p.Knopf] = inhalt;
}

bool TZEV_FnktPagesLogik::IstSeiteLeer(int seite) const {
    if (seite < 0 || seite >= FSeiten.size()) return true;
    for (const auto& k : FSeiten[seite])
        if (k.Defined()) return false;
    return true;
}

bool TZEV_FnktPagesLogik::AnzahlSeitenAendern(int neu) {
    // Out-of-range requests are clamped: asking for 12 with 9 pages changes nothing and returns
    // true, and 0 becomes 1.
    neu = std::clamp(neu, 1, MaxSeiten());
    if (neu == AnzahlSeiten()) return true;
    if (neu < AnzahlSeiten()) {
        bool belegt = false;
        // Only the pages being cut off are checked. Going from 5 to 3 checks pages 3 and 4
        // (0-based), and empty ones go without a question.
        for (int s = neu; s < AnzahlSeiten(); ++s) belegt = belegt || !IstSeiteLeer(s);
        if (belegt && TQLNInfo::ShowMeldung(4, {}, QStringLiteral("ACFGVERK"), 1000) != CJa) return false;
        while (AnzahlSeiten() > neu) FSeiten.removeLast();
    } else {
        while (AnzahlSeiten() < neu) FSeiten.append(TZEV_Verk_FnktSeite(CKnoepfeJeSeite));
    }
    // A drag whose source page was removed is ended, so a later drop cannot write to a missing
    // page.
    if (FDragQuelle.Seite >= AnzahlSeiten()) DragEnde();
    return true;
}

bool TZEV_FnktPagesLogik::Speichern(TZEV_ACfg_Verk_FnktView& konfig) const {
    // Asked before writing, so that a "Nein" leaves the object as it was.
    bool leer = false;
    // Any page without a defined button counts as empty, including a page created only by padding
    // in Laden.
    for (int s = 0; s < AnzahlSeiten(); ++s) leer = leer || IstSeiteLeer(s);
    if (leer && TQLNInfo::ShowMeldung(4, {}, QStringLiteral("ACFGVERK"), 1001) != CJa) return false;
    // The object is cleared and then every page is written in order, including entries beyond the
    // seventh.
    konfig.Clear();
    for (const TZEV_Verk_FnktSeite& seite : FSeiten) konfig.AddSeite(seite);
    return true;
}

// ---- moves ----------------------------------------------------------------

TZEV_FnktPagesLogik::TPos TZEV_FnktPagesLogik::Pfeil(TPos p, TRichtung r) {
    // An invalid position is returned unchanged and nothing is swapped.
    if (!Gueltig(p)) return p;
    const int n = CKnoepfeJeSeite, seiten = AnzahlSeiten();
    TPos ziel = p;
    switch (r) {
        // Moves wrap: Runter from button 6 goes to button 0, and Links from page 0 goes to the
        // last page. With one page, Links and Rechts target the same button, and the swap changes
        // nothing.
        case TRichtung::Runter: ziel.Knopf = (p.Knopf + 1) % n; break;
        case TRichtung::Hoch: ziel.Knopf = (p.Knopf + n - 1) % n; break;
        case TRichtung::Rechts: ziel.Seite = (p.Seite + 1) % seiten; break;
        case TRichtung::Links: ziel.Seite = (p.Seite + seiten - 1) % seiten; break;
    }
    Tausche(p, ziel);
    return ziel;
}

void TZEV_FnktPagesLogik::Leeren(TPos p) { SetKnopf(p, {}); }

void TZEV_FnktPagesLogik::Tausche(TPos a, TPos b) {
    // If either position is outside the loaded pages, nothing changes.
    if (!Gueltig(a) || !Gueltig(b)) return;
    std::swap(FSeiten[a.Seite][a.Knopf], FSeiten[b.Seite][b.Knopf]);
}

// ---- drag and drop ------------------------------------------------------------

bool TZEV_FnktPagesLogik::DragStart(TPos quelle, const TZEV_Verk_Fnkt_ZM& inhalt) {
    DragEnde();  // nothing of an earlier drag may leak into this one
    // A valid source means a page button: its stored content is taken and the inhalt argument is
    // ignored. Without a source, the content comes from the list.
    if (quelle.Gueltig()) {
        // A position beyond the loaded pages or an empty button refuses the drag, and the state
        // stays cleared by the DragEnde above.
        if (!Gueltig(quelle) || !Knopf(quelle).Defined()) return false;
        FDragInhalt = Knopf(quelle);
    } else {
        if (!inhalt.Defined()) return false;
        FDragInhalt = inhalt;
    }
    FDragQuelle = quelle;
    FDragAktiv = true;
    return true;
}

void TZEV_FnktPagesLogik::DragEnde() {
    FDragAktiv = false;
    FDragQuelle = {};
    FDragInhalt = {};
}

bool TZEV_FnktPagesLogik::AufKnopfAblegen(TPos ziel) {
    // Without a running drag or with a target outside the pages, nothing changes and the drag
    // stays as it was.
    if (!FDragAktiv || !Gueltig(ziel)) return false;
    if (FDragQuelle.Gueltig()) {
        // Dropping a button onto itself changes nothing but still ends the drag and returns true.
        if (!(ziel == FDragQuelle)) {
            // The source gets the target's former content, so the two swap. Onto an empty target
            // this amounts to a move that empties the source.
            SetKnopf(FDragQuelle, Knopf(ziel));
            SetKnopf(ziel, FDragInhalt);
        }
    } else {
        // A list row overwrites the target, and the target's former content is dropped.
        SetKnopf(ziel, FDragInhalt);
    }
    DragEnde();
    return true;
}

bool TZEV_FnktPagesLogik::Entfernen() {
    // Only a drag from a page button empties anything. A list-row drag just ends and returns
    // false.
    const bool vonKnopf = DragVonKnopf();
    if (vonKnopf) Leeren(FDragQuelle);
    DragEnde();
    return vonKnopf;
}
