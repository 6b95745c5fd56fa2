/*
 * Names and explains the till's function types and document kinds from two fixed tables, and
 * derives the list the sales entry offers. Each public lookup range-checks a 1-based number and
 * then turns it into a 0-based table index, so a number outside the table gives an empty QString
 * instead of reading past the array. The function table and the exclusion list stay in this unit's
 * anonymous namespace. Callers reach them only through the functions below, which keep no state
 * and need no order of calls.
 */
#include "CZEV_VerkFnkt.h"

#include <algorithm>
#include <array>

namespace {

// One row of the function table: a caption and a one-sentence description, both UTF-8 literals
// that the lookups decode on each call.
struct TFnkt {
    // Short name a function list shows for the type. Type 1 reads the caption of the first row.
    const char* Caption;
    // Longer text explaining what the function does at the till. It is returned unchanged apart
    // from decoding.
    const char* Beschreibung;
};

// Index 0 is function type 1.
constexpr std::array<TFnkt, CZEV_VerkFnkt_Anzahl> CFnkt{{
    {"Artikel erfassen", "Erfasst einen Artikel über seine Artikelnummer oder seinen Barcode."},
    {"Artikelsuche", "Sucht Artikel über Bezeichnung, Lieferant oder Warengruppe."},
    {"Menge", "Legt die Menge des nächsten Artikels fest."},
    {"Rücknahme", "Der nächste Artikel wird als Rücknahme erfasst."},
    {"Bonstorno", "Storniert den ganzen laufenden Bon."},
    {"Zwischensumme", "Zeigt die Zwischensumme des Bons."},
    {"Bemerkung", "Erfasst eine Bemerkung zur Position oder zum Beleg."},
    {"Preis ändern", "Ändert den Verkaufspreis der Position."},
    {"Menge ändern", "Ändert die Menge der Position."},
    {"Position reduzieren", "Reduziert den Preis der Position um einen Prozentsatz oder einen Betrag."},
    {"Verkäufer ändern", "Ordnet der Position oder dem Beleg einen anderen Verkäufer zu."},
    {"Position stornieren", "Storniert die markierte Position."},
    {"Bonrabatt", "Gewährt einen Rabatt auf den ganzen Bon."},
    {"Kunde", "Ordnet dem Bon einen Kunden zu."},
    {"Kunde neu anlegen", "Legt einen neuen Kunden an und ordnet ihn dem Bon zu."},
    {"Kunde entfernen", "Entfernt den Kunden vom Bon."},
    {"Bon parken", "Legt den laufenden Bon beiseite, um ihn später fortzusetzen."},
    {"Geparkten Bon holen", "Setzt einen geparkten Bon fort."},
    {"Leistungsart", "Fügt der Kundenbestellung eine Leistungsartposition hinzu."},
    {"Liefertermin", "Legt den Liefertermin der Kundenbestellung fest."},
    {"Anzahlung", "Nimmt eine Anzahlung auf die Kundenbestellung an."},
    {"Lieferadresse", "Erfasst eine abweichende Lieferadresse der Kundenbestellung."},
    {"Kundenbestellung", "Macht aus dem Bon eine Kundenbestellung."},
    {"Auswahl", "Gibt dem Kunden die Artikel des Bons zur Auswahl mit."},
    {"Reservierung", "Reserviert die Artikel des Bons für den Kunden."},
    {"Rechnung", "Schließt den Bon als Rechnung ab."},
    {"Gutschein verkaufen", "Verkauft einen Gutschein."},
    {"Gutschein prüfen", "Zeigt Wert und Gültigkeit eines Gutscheins."},
    {"Einlage", "Bucht eine Einlage in die Kasse."},
    {"Auslage", "Bucht eine Auslage aus der Kasse."},
    {"Kassenlade öffnen", "Öffnet die Kassenlade ohne Buchung."},
    {"Bon nachdrucken", "Druckt den letzten Bon noch einmal."},
    {"Belegstorno", "Storniert einen abgeschlossenen Beleg."},
    {"Rücknahme mit Beleg", "Nimmt Artikel eines abgeschlossenen Belegs zurück."},
    {"Artikelinfo", "Zeigt die Einzelinfo des Artikels mit Preisen und Beständen."},
    {"Bestandsanzeige", "Zeigt die Bestände des Artikels in den Filialen."},
    {"Preisabfrage", "Zeigt den Preis eines Artikels, ohne ihn zu erfassen."},
    {"Nebenartikel", "Fügt dem Bon einen Nebenartikel wie eine Tüte hinzu."},
    {"Reklamation", "Erfasst die Reklamation eines Artikels."},
    {"Bestellung mit Filialaustausch",
     "Bestellt den Artikel für den Kunden; eine andere Filiale liefert ihn über einen Filialaustausch."},
    {"Bestellung über die Zentrale",
     "Bestellt den Artikel für den Kunden; die Zentrale entscheidet, aus welcher Filiale er kommt."},
    {"Kassenabschluss", "Startet den Abschluss der Kasse."},
    {"Zwischenbericht", "Druckt einen Zwischenbericht der Kasse."},
    {"Kassenbestand", "Zeigt den Bestand der Kasse je Zahlungsmittel."},
    {"Abmelden", "Meldet den Verkäufer an der Kasse ab."},
    {"Verkäuferwechsel", "Meldet einen anderen Verkäufer an."},
    {"Kasse sperren", "Sperrt die Kasse bis zur nächsten Anmeldung."},
    {"Kassensturz", "Erfasst das gezählte Bargeld der Kasse."},
    {"Fremdwährung", "Zeigt den Betrag des Bons in einer Fremdwährung."},
    {"Tax-Free", "Erstellt einen Tax-Free-Beleg zum Bon."},
    {"Sammelartikel", "Erfasst einen Sammelartikel"},
    {"Artikel ohne Nummer", "Erfasst einen Artikel ohne Artikelnummer über Warengruppe und Preis."},
    {"Gutschrift erstellen", "Erstellt eine Gutschrift für den Kunden."},
    {"Bonuskonto", "Zeigt das Bonuskonto des Kunden."},
    {"Kundenkarte ausgeben", "Gibt dem Kunden eine neue Kundenkarte aus."},
    {"Kundenhistorie", "Zeigt die bisherigen Käufe des Kunden."},
    {"Offene Posten", "Zeigt die offenen Posten des Kunden."},
    {"Kundenbestellungen", "Zeigt die offenen Kundenbestellungen des Kunden."},
    {"Auswahl zurücknehmen", "Nimmt Artikel einer Auswahl zurück oder verkauft sie."},
    {"Reservierung auflösen", "Verkauft reservierte Artikel oder gibt sie frei."},
    {"Kundenbestellung abholen", "Gibt die gelieferten Artikel einer Kundenbestellung aus."},
    {"Rechnung bezahlen", "Nimmt die Zahlung einer offenen Rechnung an."},
    {"Anzahlung verrechnen", "Verrechnet eine Anzahlung mit dem Bon."},
    {"Personalkauf", "Kennzeichnet den Bon als Personalkauf."},
    {"Preisminderung", "Mindert den Preis der Position unter Angabe eines Grundes."},
    {"Vordefinierte Reduzierung", "Wendet eine vordefinierte Reduzierung auf die Position an."},
    {"Rabattschein", "Erfasst einen Rabattschein."},
    {"Aktionskupon", "Erfasst einen Aktionskupon."},
    {"Bonuspunkte einlösen", "Löst Bonuspunkte des Kunden ein."},
    {"Ware versenden", "Versendet die Artikel des Bons an die Anschrift des Kunden."},
    {"Lieferschein", "Druckt einen Lieferschein zum Bon."},
    {"Geschenkbon", "Druckt einen Geschenkbon ohne Preise."},
    {"Bon per E-Mail", "Sendet den Bon per E-Mail an den Kunden."},
    {"Belegkopie", "Druckt eine Kopie eines abgeschlossenen Belegs."},
    {"Tagesumsatz", "Zeigt den Umsatz des Tages."},
    {"Verkäuferumsatz", "Zeigt den Umsatz des angemeldeten Verkäufers."},
    {"Kassenschnitt Kartenterminal", "Führt den Tagesabschluss des Kartenterminals durch."},
    {"Größe tauschen", "Tauscht die Größe des Artikels der Position."},
    {"Artikel tauschen", "Tauscht den Artikel der Position gegen einen anderen."},
    {"Etikett drucken", "Druckt ein Etikett für den Artikel."},
    {"Nachbestellung vormerken", "Merkt den Artikel zur Nachbestellung vor."},
    {"Kundenwunsch", "Erfasst einen Artikelwunsch des Kunden."},
    {"Belegsuche", "Startet die Suche nach einem Beleg."},
    {"Journal", "Zeigt das Journal der Kasse."},
    {"Nachrichten", "Zeigt die Nachrichten der Zentrale."},
    {"Zeiterfassung", "Bucht Kommen und Gehen des Verkäufers."},
    {"Taschenrechner", "Öffnet den Taschenrechner."},
    {"Bemerkung zum Artikel", "Zeigt die Bemerkung zum Artikel."},
    {"Kundenmerkmale", "Erfasst die Merkmale des Kunden."},
    {"Kundensuche", "Sucht einen Kunden über seine Nummer."},
    {"Kundensuche nach Namen", "Sucht einen Kunden über Namen und Anschrift."},
    {"Kundendaten ändern", "Ändert Anschrift und Kontaktdaten des Kunden."},
    {"Newsletter-Einwilligung", "Erfasst die Einwilligung des Kunden zum Newsletter."},
    {"Datenschutzerklärung drucken", "Druckt die Datenschutzerklärung zur Unterschrift."},
    {"Kundendisplay", "Zeigt eine Nachricht auf dem Kundendisplay."},
    {"Trinkgeld", "Erfasst ein Trinkgeld."},
    {"Spende", "Erfasst eine Spende des Kunden."},
    {"Pfand", "Erfasst ein Pfand."},
    {"Pfandrückgabe", "Zahlt ein Pfand zurück."},
    {"Änderungsauftrag", "Erfasst einen Änderungsauftrag für die Werkstatt."},
    {"Werkstattauftrag abholen", "Gibt einen erledigten Werkstattauftrag aus."},
    {"Zahlung abbrechen", "Bricht die Zahlung ab und kehrt zur Erfassung zurück."},
    {"Anzahlung auszahlen", "Zahlt dem Kunden eine Anzahlung aus."},
    {"Gutschrift auszahlen", "Zahlt eine Gutschrift bar aus."},
    {"Bon aufteilen", "Verteilt die Positionen des Bons auf mehrere Bons."},
    {"Positionen zusammenfassen", "Fasst gleiche Positionen des Bons zusammen."},
    {"Seriennummer", "Erfasst die Seriennummer des Artikels."},
    {"Garantieverlängerung", "Erfasst eine Garantieverlängerung zum Artikel."},
    {"Finanzierung", "Startet einen Finanzierungsantrag für den Bon."},
    {"Versandkosten", "Fügt dem Bon Versandkosten hinzu."},
    {"Änderungskosten", "Fügt dem Bon die Kosten einer Änderung hinzu."},
    {"Online-Bestellung abholen", "Gibt Ware einer Bestellung aus dem Online-Shop aus."},
    {"Online-Retoure", "Nimmt Ware einer Bestellung aus dem Online-Shop zurück."},
    {"Online-Reservierungen", "Zeigt die Reservierungen aus dem Online-Shop."},
    {"Artikel anfordern", "Fordert den Artikel aus einer anderen Filiale an."},
    {"Umlagerung", "Erfasst eine Umlagerung in eine andere Filiale."},
    {"Wareneingang", "Bucht den Eingang einer Lieferung."},
    {"Inventur", "Erfasst Inventurmengen."},
    {"Preisetiketten drucken", "Druckt Etiketten der Artikel mit geänderten Preisen."},
    {"Kassenbuch", "Zeigt das Kassenbuch."},
    {"TSE-Status", "Zeigt den Zustand der technischen Sicherheitseinrichtung."},
    {"Drucker wählen", "Wählt den Drucker für Belege."},
    {"Hilfe", "Zeigt die Hilfe zur Kasse."},
    {"Einstellungen", "Öffnet die Einstellungen der Kasse."},
    {"Kartenbeleg nachdrucken", "Druckt den letzten Beleg des Kartenterminals noch einmal."},
    {"Kartenzahlung stornieren", "Storniert die letzte Zahlung am Kartenterminal."},
    {"Gutscheinkarte aufladen", "Lädt eine Gutscheinkarte auf."},
    {"Guthaben der Gutscheinkarte", "Zeigt das Guthaben einer Gutscheinkarte."},
    {"Kundenkarte sperren", "Sperrt eine verlorene Kundenkarte."},
    {"Bonuspunkte nachbuchen", "Bucht Bonuspunkte für einen früheren Einkauf nach."},
    {"Coupon drucken", "Druckt einen Coupon für den nächsten Einkauf."},
    {"Kundenbefragung", "Startet die Befragung des Kunden."},
    {"CRM-Kunde", "Sucht den Kunden im CRM."},
    {"Artikelbild", "Zeigt das Bild des Artikels."},
    {"Ähnliche Artikel", "Zeigt Artikel, die dem erfassten ähneln."},
    {"Zubehör", "Zeigt passendes Zubehör zum Artikel."},
    {"Größen und Bestände", "Zeigt die Größen des Artikels mit ihren Beständen."},
    {"Lieferantenbestand", "Zeigt den Bestand des Artikels beim Lieferanten."},
    {"Nachlieferung", "Erfasst eine Nachlieferung für den Kunden."},
    {"Abholschein", "Druckt einen Abholschein."},
    {"Aufbewahrung", "Nimmt Ware des Kunden in Aufbewahrung."},
    {"Mietartikel", "Vermietet einen Artikel."},
    {"Mietrückgabe", "Nimmt einen vermieteten Artikel zurück."},
    {"Geschenkverpackung", "Fügt dem Bon eine Geschenkverpackung hinzu."},
    {"Maßanfertigung", "Erfasst einen Auftrag für eine Maßanfertigung."},
    {"Ratenkauf", "Startet einen Ratenkauf."},
    {"Bon an andere Kasse", "Übergibt den Bon an eine andere Kasse."},
    {"Bon von anderer Kasse", "Übernimmt einen Bon von einer anderen Kasse."},
    {"Mitarbeiterrabatt", "Gewährt den Rabatt für Mitarbeiter."},
    {"Betrag passend", "Übernimmt den offenen Betrag als gezahlt."},
    {"Rückgeld als Gutschrift", "Gibt das Rückgeld als Gutschrift aus."},
    {"Letzten Bon anzeigen", "Zeigt den zuletzt abgeschlossenen Bon."},
    {"Wechselgeld", "Bucht Wechselgeld in die Kasse."},
    {"Tresor", "Bucht Bargeld zwischen Kasse und Tresor."},
    {"Bankeinzahlung", "Bucht die Abgabe von Bargeld an die Bank."},
    {"Preis der Vorsaison", "Zeigt den Preis des Artikels in der Vorsaison."},
    {"Artikelhistorie", "Zeigt die Bewegungen des Artikels."},
    {"Umsatzstatistik", "Zeigt die Verkaufsstatistik der Kasse."},
    {"Programm beenden", "Beendet die Kassenanwendung."},
}};

// Document-kind captions by position: index 0 holds kind 1, so kind 5 reads index 4. The array
// size comes from CZEV_VerkBelTyp_Anzahl, the same constant the range check uses.
constexpr std::array<const char*, CZEV_VerkBelTyp_Anzahl> CBelTyp{{
    "Bon", "Rechnung", "Auswahl", "Reservierung", "Kundenbestellung", "Lieferschein"}};

// Functions of the order head (19 to 22), of the stock display (40, 41) and of payment.
constexpr std::array<int, 9> CNichtInDerErfassung{{19, 20, 21, 22, 40, 41, 102, 150, 151}};

}  // namespace

// Checks the range first; subtracting one then maps the 1-based type onto the 0-based array. Type
// 1 reads CFnkt[0] and type 159 reads CFnkt[158], while 0, negative numbers or 160 return an empty
// string.
QString CZEV_VerkFnkt_Typen_2_Caption(int typ) {
    // The check must come before the index because std::array's operator[] does not check bounds,
    // and type 0 would become index -1 cast to the largest size_t.
    if (typ < 1 || typ > CZEV_VerkFnkt_Anzahl) return {};
    // fromUtf8 decodes the literal, so umlauts such as the one in "Rücknahme" arrive as proper
    // characters. A new QString is built on every call.
    return QString::fromUtf8(CFnkt[size_t(typ - 1)].Caption);
}

// Same lookup as the caption but reading the description column of the same row, so a type's
// caption and description always come from one table entry.
QString CZEV_VerkFnkt_Typen_2_Beschreibung(int typ) {
    // Same range rule as the caption: anything outside 1 to CZEV_VerkFnkt_Anzahl yields an empty
    // text, which a frame shows as a blank row.
    if (typ < 1 || typ > CZEV_VerkFnkt_Anzahl) return {};
    return QString::fromUtf8(CFnkt[size_t(typ - 1)].Beschreibung);
}

// Walks every type number upward and keeps those not found in CNichtInDerErfassung, so the result
// is ascending without sorting. There are 159 types and nine distinct excluded numbers, all inside
// that range, so the list holds 150 types. For example, 18 is kept, 19 to 22 are skipped, and 23
// follows directly.
QList<int> CZEV_FnktTypen_ModusLesestift() {
    QList<int> out;
    // Each type costs one linear search over the nine excluded numbers. std::find checks every
    // entry, so the exclusion list needs no particular order.
    for (int typ = 1; typ <= CZEV_VerkFnkt_Anzahl; ++typ)
        if (std::find(CNichtInDerErfassung.begin(), CNichtInDerErfassung.end(), typ) == CNichtInDerErfassung.end())
            out << typ;
    // Returned by value, and each call builds a fresh list, so a caller may change its copy
    // without affecting later calls.
    return out;
}

// Caption of a document kind, using the same 1-based range check as the function table. Kind 1
// reads index 0 and kind 6 reads index 5, while 0 or 7 give an empty text.
QString CZEV_VerkBelTyp_2_Bezeichung(int belTyp) {
    if (belTyp < 1 || belTyp > CZEV_VerkBelTyp_Anzahl) return {};
    // Decoded as UTF-8, like the function captions.
    return QString::fromUtf8(CBelTyp[size_t(belTyp - 1)]);
}
