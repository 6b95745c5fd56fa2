/*
 * Implements the switch-set configurations. A template holds N on/off switches, renders the ones
 * that are on through a caption function and sets them from a list of indices, and each derived
 * setting adds its own fields and text. Derived WerteSchreiben and WerteLesen call the template's
 * version first and then handle their extra keys, passing the current value as the fallback so
 * absent keys keep their present values. Some texts look up names in the customer-number-type and
 * feature managers and fall back to a "nicht mehr vorhanden" note when the stored id no longer
 * resolves.
 */
#include "TZEV_ACfg_Verk_Schalter.h"

#include "host/CZEV_IndexTexte.h"
#include "host/Exception.h"
#include "host/managers/TZEV_KundenNummernTypen_Getter.h"
#include "host/managers/TZEV_MerkmalMani.h"

// Captions are requested in index order and only for switches that are on; with none on, the text
// is "keine".
template <class T, int N>
QString TZEV_ACfg_SchalterKonfig<T, N>::AnText(QString (*caption)(int)) const {
    QStringList an;
    for (int i = 0; i < N; ++i)
        if (FSchalter[size_t(i)]) an << caption(i);
    return an.isEmpty() ? QStringLiteral("keine") : an.join(QStringLiteral(", "));
}

template <class T, int N>
void TZEV_ACfg_SchalterKonfig<T, N>::SetzeAn(const QList<int>& an) {
    // Starts from all switches off, so any index missing from the list is turned off and
    // duplicates do no harm. Example with N = 6: {0, 4, 4} turns on switches 0 and 4. An index
    // outside 0 to N-1 throws before FSchalter changes.
    std::array<bool, N> neu{};
    for (int i : an) {
        if (i < 0 || i >= N)
            throw Exception(QStringLiteral("Der Schalter %1 gibt es in %2 nicht (0 bis %3).")
                                .arg(i)
                                .arg(QString::fromLatin1(T::KlassenName))
                                .arg(N - 1));
        neu[size_t(i)] = true;
    }
    FSchalter = neu;
}

// The template's member definitions live only in this file, so each instantiation in use is made
// here. A new switch setting needs its own line here or it will not link.
template class TZEV_ACfg_SchalterKonfig<TZEV_ACfg_Verk_Kassenlade, 44>;
template class TZEV_ACfg_SchalterKonfig<TZEV_ACfg_Verk_Bestandsanzeige, 6>;
template class TZEV_ACfg_SchalterKonfig<TZEV_ACfg_Verk_Merkmale, 5>;
template class TZEV_ACfg_SchalterKonfig<TZEV_ACfg_Verk_EinAuszahlungen, 20>;
template class TZEV_ACfg_SchalterKonfig<TZEV_ACfg_Verk_Bemerkung, 1>;

// ---- 66 -------------------------------------------------------------------

TZEV_ACfg_Verk_Kassenlade::TZEV_ACfg_Verk_Kassenlade(TZEV_ACfgType_Erw typ)
    : TZEV_ACfg_SchalterKonfig(typ, {0, 1, 9}) {}  // BAR, SCHECK, FW

QString TZEV_ACfg_Verk_Kassenlade::WertText() const {
    // Switch i stands for payment means i + 1, hence the shifted caption.
    QString text = AnText([](int i) { return CQLN_ZM_2_Kuerzel(i + 1); });
    QStringList belege;
    if (BeiRueckgabenImmer) belege << QStringLiteral("Rücknahme");
    if (BeiStornoImmer) belege << QStringLiteral("Storno");
    if (BeiGutscheinverkaufImmer) belege << QStringLiteral("Gutscheinverkauf");
    if (BeiBelegtypRechnungImmer) belege << QStringLiteral("Rechnung");
    if (BeiBelegtypAuswahlImmer) belege << QStringLiteral("Auswahl");
    if (BeiBelegtypReservierungImmer) belege << QStringLiteral("Reservierung");
    // The document kinds that always open the drawer follow the switches after a semicolon, e.g.
    // "...; immer bei Storno, Rechnung".
    if (!belege.isEmpty()) text += QStringLiteral("; immer bei ") + belege.join(QStringLiteral(", "));
    return text;
}

void TZEV_ACfg_Verk_Kassenlade::WerteSchreiben(TZEV_ACfgWerte& w) const {
    TZEV_ACfg_SchalterKonfig::WerteSchreiben(w);
    w.SetBool(QStringLiteral("BeiRueckgabenImmer"), BeiRueckgabenImmer);
    w.SetBool(QStringLiteral("BeiStornoImmer"), BeiStornoImmer);
    w.SetBool(QStringLiteral("BeiGutscheinverkaufImmer"), BeiGutscheinverkaufImmer);
    w.SetBool(QStringLiteral("BeiBelegtypRechnungImmer"), BeiBelegtypRechnungImmer);
    w.SetBool(QStringLiteral("BeiBelegtypAuswahlImmer"), BeiBelegtypAuswahlImmer);
    w.SetBool(QStringLiteral("BeiBelegtypReservierungImmer"), BeiBelegtypReservierungImmer);
}

void TZEV_ACfg_Verk_Kassenlade::WerteLesen(const TZEV_ACfgWerte& w, int version) {
    TZEV_ACfg_SchalterKonfig::WerteLesen(w, version);
    BeiRueckgabenImmer = w.GetBool(QStringLiteral("BeiRueckgabenImmer"), BeiRueckgabenImmer);
    BeiStornoImmer = w.GetBool(QStringLiteral("BeiStornoImmer"), BeiStornoImmer);
    BeiGutscheinverkaufImmer = w.GetBool(QStringLiteral("BeiGutscheinverkaufImmer"), BeiGutscheinverkaufImmer);
    BeiBelegtypRechnungImmer = w.GetBool(QStringLiteral("BeiBelegtypRechnungImmer"), BeiBelegtypRechnungImmer);
    BeiBelegtypAuswahlImmer = w.GetBool(QStringLiteral("BeiBelegtypAuswahlImmer"), BeiBelegtypAuswahlImmer);
    BeiBelegtypReservierungImmer =
        w.GetBool(QStringLiteral("BeiBelegtypReservierungImmer"), BeiBelegtypReservierungImmer);
}

// ---- 44, 41, 67 -------------------------------------------------------------

QString TZEV_ACfg_Verk_Bestandsanzeige::WertText() const {
    QStringList an;
    for (int i = 0; i < Anzahl; ++i)
        if (Schalter(i) && (i != 5 || Schalter(4))) an << CZEV_Bestandsanzeige_Text(i);
    return an.isEmpty() ? QStringLiteral("keine") : an.join(QStringLiteral(", "));
}

QString TZEV_ACfg_Verk_Merkmale::WertText() const { return AnText(CZEV_Merkmale_Text); }

QString TZEV_ACfg_Verk_EinAuszahlungen::WertText() const { return AnText(CZEV_EinAuszahlungen_Text); }

// ---- 88 -------------------------------------------------------------------

QString TZEV_ACfg_Verk_Bemerkung::WertText() const {
    // The single switch decides whether a source is shown at all; Quelle is still written and read
    // when the switch is off.
    return Schalter(0) ? ArtBeschrAus_Text(Quelle) : QStringLiteral("keine Bemerkung");
}

void TZEV_ACfg_Verk_Bemerkung::WerteSchreiben(TZEV_ACfgWerte& w) const {
    TZEV_ACfg_SchalterKonfig::WerteSchreiben(w);
    w.SetInt(QStringLiteral("Quelle"), Quelle);
}

void TZEV_ACfg_Verk_Bemerkung::WerteLesen(const TZEV_ACfgWerte& w, int version) {
    TZEV_ACfg_SchalterKonfig::WerteLesen(w, version);
    const QList<int> codes = ArtBeschrAus_Codes();
    // Quelle is bounded by the first and last entries of ArtBeschrAus_Codes and keeps its current
    // value when the key is absent.
    Quelle = int(w.GetInt(QStringLiteral("Quelle"), Quelle, codes.first(), codes.last()));
}

// ---- 71 -------------------------------------------------------------------

QString TZEV_ACfg_Verk_OffenPostenZeigen::WertText() const {
    QStringList an;
    if (Gutscheine) an << QStringLiteral("Gutscheine");
    if (Gutschriften) an << QStringLiteral("Gutschriften");
    if (Boni) an << QStringLiteral("Boni");
    return an.isEmpty() ? QStringLiteral("keine") : an.join(QStringLiteral(", "));
}

void TZEV_ACfg_Verk_OffenPostenZeigen::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetBool(QStringLiteral("Gutscheine"), Gutscheine);
    w.SetBool(QStringLiteral("Gutschriften"), Gutschriften);
    w.SetBool(QStringLiteral("Boni"), Boni);
}

void TZEV_ACfg_Verk_OffenPostenZeigen::WerteLesen(const TZEV_ACfgWerte& w, int) {
    Gutscheine = w.GetBool(QStringLiteral("Gutscheine"), Gutscheine);
    Gutschriften = w.GetBool(QStringLiteral("Gutschriften"), Gutschriften);
    Boni = w.GetBool(QStringLiteral("Boni"), Boni);
}

// ---- 43 -------------------------------------------------------------------

QString TZEV_ACfg_Verk_DirekterScanKundenkarte::WertText() const {
    // A null type means no card type is chosen.
    if (KnrTyp.IsNull()) return QStringLiteral("Keine");
    const QString name = TZEV_KundenNummernTypen_Getter().Bezeichnung(KnrTyp);
    // An empty name from the getter is taken to mean the type no longer exists, so its two parts
    // are shown instead.
    return name.isEmpty() ? QStringLiteral("Typ %1/%2 (nicht mehr vorhanden)").arg(KnrTyp.A).arg(KnrTyp.B) : name;
}

// ---- 80 -------------------------------------------------------------------

QString TZEV_ACfg_ErloeseArtikelMerkmal::WertText() const {
    if (MerkmalId.IsEmpty()) return QStringLiteral("Kein Merkmal gewählt");
    // An empty name from the helper is taken to mean the feature id no longer exists.
    const QString name = TZEV_ArtikelMerkmal_Helper().GetMerkmalName_4_ID(MerkmalId);
    return name.isEmpty() ? QStringLiteral("Merkmal nicht mehr vorhanden") : name;
}
