/*
 * Maps numeric codes to German captions and descriptions kept in constant tables. The codes cover
 * payment means, stock-display switches, customer features, cash deposit and withdrawal kinds,
 * article-text sources and price-change kinds. Most lookups go through Feld, which returns an
 * empty string for an index out of range. Payment means, article-text sources and price-change
 * kinds are 1-based and shifted onto 0-based rows. User-defined payment means take their captions
 * from the ZMUSER parameters; blank captions fall back to the table abbreviation.
 */
#include "CZEV_IndexTexte.h"

#include "TParameter.h"

#include <array>

namespace {

// One table row: the short caption shown in lists and a longer explanatory text. Both are UTF-8
// literals, converted on every lookup.
struct TText {
    const char* Text;
    const char* Beschreibung;
};

// Bounds-checked row lookup. With N=6, i=6 or i=-1 returns an empty QString. The int(N) cast keeps
// the comparison signed, so negative indices are caught.
template <size_t N>
QString Feld(const std::array<TText, N>& t, int i, bool beschreibung) {
    if (i < 0 || i >= int(N)) return {};
    return QString::fromUtf8(beschreibung ? t[size_t(i)].Beschreibung : t[size_t(i)].Text);
}

// Index 0 is payment means number 1.
constexpr std::array<TText, CQLN_ZM_Anzahl> CZM{{
    {"BAR", "Bargeld in Landeswährung"},
    {"SCHECK", "Scheck"},
    {"EC", "Girocard (EC-Karte)"},
    {"KK", "Kreditkarte"},
    {"GUTSCH", "Gutschein"},
    {"GUTSCHR", "Gutschrift"},
    {"RECHNUNG", "Zahlung auf Rechnung"},
    {"ANZ", "Anzahlung"},
    {"ANZVERR", "Verrechnung einer Anzahlung"},
    {"FW", "Bargeld in Fremdwährung"},
    {"LASTSCHR", "Elektronisches Lastschriftverfahren"},
    {"VISA", "Kreditkarte Visa"},
    {"MASTER", "Kreditkarte Mastercard"},
    {"AMEX", "Kreditkarte American Express"},
    {"DINERS", "Kreditkarte Diners Club"},
    {"JCB", "Kreditkarte JCB"},
    {"MAESTRO", "Debitkarte Maestro"},
    {"VPAY", "Debitkarte V Pay"},
    {"KUKARTE", "Kundenkarte mit Zahlfunktion"},
    {"BONUS", "Einlösung von Bonuspunkten"},
    {"RABSCH", "Rabattschein"},
    {"FREMDGS", "Gutschein eines Fremdanbieters"},
    {"ONLINEGS", "Gutschein aus dem Online-Shop"},
    {"FINANZ", "Finanzierung über einen Finanzierungspartner"},
    {"RATEN", "Ratenkauf"},
    {"MOBIL", "Mobile Zahlung (Smartphone)"},
    {"PAYPAL", "PayPal"},
    {"UEBERW", "Überweisung"},
    {"NACHN", "Nachnahme"},
    {"VORKASSE", "Vorkasse"},
    {"PERSKAUF", "Personalkauf über Lohnabzug"},
    {"KUPON", "Aktionskupon"},
    {"WERTMARK", "Wertmarke"},
    {"RUNDUNG", "Rundungsdifferenz"},
    {"UZM1", "Benutzerdefiniertes Zahlungsmittel 1"},
    {"UZM2", "Benutzerdefiniertes Zahlungsmittel 2"},
    {"UZM3", "Benutzerdefiniertes Zahlungsmittel 3"},
    {"UZM4", "Benutzerdefiniertes Zahlungsmittel 4"},
    {"UZM5", "Benutzerdefiniertes Zahlungsmittel 5"},
    {"TRINKG", "Trinkgeld"},
    {"SPENDE", "Spende"},
    {"PFAND", "Pfand"},
    {"KARTEOFF", "Kartenzahlung ohne Terminal (Notbetrieb)"},
    {"SONST", "Sonstiges Zahlungsmittel"},
}};

// Rows are in index order, so row i is the switch that callers address with index i.
constexpr std::array<TText, CZEV_Bestandsanzeige_Anzahl> CBestand{{
    {"Alle Filialen", "Die Bestände aller Filialen werden angezeigt. Ohne diesen Schalter nur die der unten gewählten Filialen."},
    {"Eigene Filiale zuerst", "Der Bestand der eigenen Filiale steht vor den Beständen der anderen Filialen."},
    {"Nullbestände", "Auch Größen ohne Bestand werden angezeigt."},
    {"Negative Bestände", "Negative Bestände werden angezeigt statt als null."},
    {"Bestellte Ware", "Offene Bestellmengen werden neben dem Bestand angezeigt."},
    {"Liefertermine", "Zu offenen Bestellmengen wird der erwartete Liefertermin angezeigt (nur mit „Bestellte Ware“)."},
}};

// Stored in index order; the order shown on screen comes separately from
// CZEV_Merkmale_Reihenfolge.
constexpr std::array<TText, CZEV_Merkmale_Anzahl> CMerkmale{{
    {"Kundengruppe", "Die Kundengruppe des Kunden wird an der Kasse angezeigt."},
    {"Geburtstag", "Hat der Kunde heute Geburtstag, weist die Kasse darauf hin."},
    {"Bonusstand", "Der aktuelle Bonusstand des Kunden wird angezeigt."},
    {"Offene Posten", "Offene Gutscheine und Gutschriften des Kunden werden angezeigt."},
    {"Kundenhinweis", "Der im Kundenstamm hinterlegte Hinweis wird beim Aufruf des Kunden angezeigt."},
}};

// Kinds of cash deposit and withdrawal, addressed by 0-based index through Feld.
constexpr std::array<TText, CZEV_EinAuszahlungen_Anzahl> CEinAus{{
    {"Einlage Wechselgeld", "Wechselgeld wird in die Kassenlade eingelegt."},
    {"Auslage Bankeinzahlung", "Bargeld wird zur Einzahlung bei der Bank entnommen."},
    {"Auslage Porto", "Portokosten werden aus der Kasse bezahlt."},
    {"Auslage Bürobedarf", "Bürobedarf wird aus der Kasse bezahlt."},
    {"Auslage Reinigung", "Reinigungskosten werden aus der Kasse bezahlt."},
    {"Einlage Altgutschein", "Ein Gutschein aus einem früheren Kassensystem wird eingelöst."},
    {"Auslage Altgutschein", "Der Restbetrag eines Gutscheins aus einem früheren Kassensystem wird ausgezahlt."},
    {"Auslage Bewirtung", "Bewirtungskosten werden aus der Kasse bezahlt."},
    {"Auslage Änderungsschneiderei", "Änderungsarbeiten werden aus der Kasse bezahlt."},
    {"Einlage Privat", "Private Einlage des Inhabers."},
    {"Auslage Privat", "Private Entnahme des Inhabers."},
    {"Auslage Lohnvorschuss", "Ein Vorschuss wird an einen Mitarbeiter ausgezahlt."},
    {"Einlage Anzahlung Fremdfiliale", "Eine Anzahlung aus einer anderen Filiale wird angenommen."},
    {"Auslage Warenannahme", "Frachtkosten bei der Warenannahme werden bezahlt."},
    {"Einlage Kassendifferenz", "Ein Fehlbetrag der Kasse wird ausgeglichen."},
    {"Auslage Kassendifferenz", "Ein Überschuss der Kasse wird entnommen."},
    {"Einlage Tresor", "Bargeld wird aus dem Tresor in die Kasse gelegt."},
    {"Auslage Tresor", "Bargeld wird aus der Kasse in den Tresor gelegt."},
    {"Auslage Sonstiges", "Sonstige Ausgabe aus der Kasse."},
    {"Auszahlung Bonussystem", "Ein Guthaben des Bonussystems wird bar ausgezahlt."},
}};

constexpr std::array<TText, CZEV_Bemerkung_Anzahl> CBemerkung{{
    {"Bemerkung anzeigen", "Beim Erfassen eines Artikels zeigt die Kasse den gewählten Artikeltext an."},
}};

// Captions only, with no descriptions, so this table is indexed directly rather than through Feld;
// kind 1 reads row 0.
constexpr std::array<const char*, CZEV_ArtPreisAenderung_Anzahl> CPreisAenderung{{
    "Prozentuale Reduzierung",
    "Reduzierung um Betrag",
    "Neuer Preis",
}};

// Four rows: codes 1 to 4 map to rows 0 to 3, leaving 0 free to mean "not found" in
// ArtBeschrAus_Code.
constexpr std::array<const char*, 4> CArtBeschrAus{{
    "Interne Beschreibung",
    "Externe Beschreibung",
    "Bemerkung aus dem Artikelstamm",
    "Bemerkung des Lieferanten",
}};

}  // namespace

// Number 1 reads row 0, so 0 or a number above the table size gives an empty string.
QString CQLN_ZM_2_Kuerzel(int nummer) { return Feld(CZM, nummer - 1, false); }
QString CQLN_ZM_2_Beschreibung(int nummer) { return Feld(CZM, nummer - 1, true); }
// Inclusive range check: the user-defined payment means form one contiguous block of numbers.
bool CQLN_ZM_IstUserZM(int nummer) { return nummer >= CQLN_ZM_UserErste && nummer <= CQLN_ZM_UserLetzte; }

// Reads one trimmed parameter per user-defined payment means, ZMUSER1 up to ZMUSERk, where k is
// the size of the block. The list holds k entries in block order.
QStringList ZMUser_UserZM_Bez_Laden_Alle() {
    QStringList out;
    for (int i = 1; i <= CQLN_ZM_UserLetzte - CQLN_ZM_UserErste + 1; ++i)
        out << TParameter::GetStringValueByName(QStringLiteral("ZMUSER%1").arg(i)).trimmed();
    return out;
}

QStringList ZMUser_Captions(const QStringList& geladen) {
    // If the first loaded caption is blank, the whole list counts as unset, and every slot takes
    // its table abbreviation even when later entries hold text.
    const bool keine = geladen.isEmpty() || geladen.first().trimmed().isEmpty();
    QStringList out;
    for (int i = 0; i <= CQLN_ZM_UserLetzte - CQLN_ZM_UserErste; ++i) {
        // A shorter list fills only its leading slots; missing or blank entries fall back to the
        // abbreviation for payment means number CQLN_ZM_UserErste + i.
        const QString c = keine || i >= geladen.size() ? QString() : geladen[i].trimmed();
        out.append(c.isEmpty() ? CQLN_ZM_2_Kuerzel(CQLN_ZM_UserErste + i) : c);
    }
    return out;
}

// Rebuilds the whole caption list on each call. Rejecting numbers outside the user block first
// keeps the subtracted index within the k entries.
QString ZMCaptionGet(int nummer, const QStringList& geladen) {
    if (!CQLN_ZM_IstUserZM(nummer)) return {};
    return ZMUser_Captions(geladen)[nummer - CQLN_ZM_UserErste];
}

// A user-defined payment means uses its caption as its description; all others take the table
// description.
QString ZMBeschreibungGet(int nummer, const QStringList& geladen) {
    return CQLN_ZM_IstUserZM(nummer) ? ZMCaptionGet(nummer, geladen) : CQLN_ZM_2_Beschreibung(nummer);
}

QString CZEV_Bestandsanzeige_Text(int index) { return Feld(CBestand, index, false); }
QString CZEV_Bestandsanzeige_Beschreibung(int index) { return Feld(CBestand, index, true); }
QString CZEV_Merkmale_Text(int index) { return Feld(CMerkmale, index, false); }
QString CZEV_Merkmale_Beschreibung(int index) { return Feld(CMerkmale, index, true); }
// Display order as table indices: Kundenhinweis (index 4) comes third, ahead of Bonusstand and
// Offene Posten.
QList<int> CZEV_Merkmale_Reihenfolge() { return {0, 1, 4, 2, 3}; }
QString CZEV_EinAuszahlungen_Text(int index) { return Feld(CEinAus, index, false); }
QString CZEV_EinAuszahlungen_Beschreibung(int index) { return Feld(CEinAus, index, true); }
QString CZEV_Bemerkung_Text(int index) { return Feld(CBemerkung, index, false); }
QString CZEV_Bemerkung_Beschreibung(int index) { return Feld(CBemerkung, index, true); }

// Codes 1 to 4 in table order; ArtBeschrAus_Code scans them to find a match.
QList<int> ArtBeschrAus_Codes() {
    QList<int> out;
    for (int i = 1; i <= int(CArtBeschrAus.size()); ++i) out.append(i);
    return out;
}

QString ArtBeschrAus_Text(int code) {
    if (code < 1 || code > int(CArtBeschrAus.size())) return {};
    return QString::fromUtf8(CArtBeschrAus[size_t(code - 1)]);
}

// Reverse lookup by exact, case-sensitive caption match; unknown text returns 0.
int ArtBeschrAus_Code(const QString& text) {
    for (int code : ArtBeschrAus_Codes())
        if (ArtBeschrAus_Text(code) == text) return code;
    return 0;
}

// 1 gives the first caption; 0 or any value above CZEV_ArtPreisAenderung_Anzahl gives an empty
// string.
QString CZEV_ArtPreisAenderung_2_Bezeichnung(int art) {
    if (art < 1 || art > CZEV_ArtPreisAenderung_Anzahl) return {};
    return QString::fromUtf8(CPreisAenderung[size_t(art - 1)]);
}
