#include "TCliMeldungen.h"

// Prints each message to stderr; yes/no questions get Nein, three-way questions get Abbrechen, and
// every other kind gets Ok.
int TCliMeldungen::ZeigeMeldung(int art, const QString& text, const QString&, int) {
    FFehler << text << '\n';
    int antwort = mrOk;
    if (art == mkJaNein) {
        FFehler << "(ohne Rückfrage beantwortet: Nein)\n";
        antwort = mrNein;
    } else if (art == mkJaNeinAbbruch) {
        FFehler << "(ohne Rückfrage beantwortet: Abbrechen)\n";
        antwort = mrAbbruch;
    }
    FFehler.flush();
    return antwort;
}
