#include "TCliMeldungen.h"

int TCliMeldungen::ZeigeMeldung(int art, const QString& text, const QString&, int) {
    FFehler << text << '\n';
    if (art == mkJaNein || art == mkJaNeinAbbruch) {
        FFehler << "(ohne Rückfrage beantwortet: Nein)\n";
        FFehler.flush();
        return mrNein;
    }
    FFehler.flush();
    return mrOk;
}
