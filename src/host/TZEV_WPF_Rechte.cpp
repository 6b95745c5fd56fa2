/*
 * Builds the catalogue of rights that configurators ask for: each entry names its configurator id
 * and either a right number, named by Bezeichnung, or a text code with its own description.
 */
#include "TZEV_WPF_Rechte.h"

namespace TZEV_WPF_Rechte {
QList<TRechtEintrag> Katalog() {
    // Number entries leave Code empty and code entries set Nummer to 0, which tells the two kinds
    // apart.
    const auto nummer = [](const char* id, TZEV_WPF_Recht r) {
        return TRechtEintrag{QString::fromLatin1(id), r, {}, Bezeichnung(r)};
    };
    const auto code = [](const char* id, const char* c, const char* text) {
        return TRechtEintrag{QString::fromLatin1(id), 0, QString::fromLatin1(c), QString::fromUtf8(text)};
    };
    return {
        nummer("ABKZ", CInventurAbwertungAnsehen),
        nummer("ABKZ", CInventurAbwertungBearbeiten),
        nummer("ABKZ", CInventurAbwertungskennzeichenPflegen),
        nummer("LARVERW", CLeistungsartenAnsehen),
        nummer("LARVERW", CLeistungsartenPflegen),
        nummer("ETIKEDIT", CEtikettenLayouts),
        nummer("ETIKEDIT", CEtikettenNeuLoeschen),
        nummer("ETIKEDIT", CEtikettenImportExport),
        code("InvArtAbw", "pq", "Abwertungsregeln ansehen"),
        code("InvArtAbw", "pqr", "Abwertungsregeln anlegen, ändern und löschen"),
    };
}
}  // namespace TZEV_WPF_Rechte
