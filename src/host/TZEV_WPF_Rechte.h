#pragma once
// Right numbers of the user-rights system (TZEV_WPF_Recht) and the text-code
// rights that this program asks for, and which configurator asks for which.

#include "TQLNProgramm.h"

#include <QList>

namespace TZEV_WPF_Rechte {
// Inventory: open the devaluation marks.
constexpr TZEV_WPF_Recht CInventurAbwertungAnsehen = 112;
// Inventory: work with devaluations.
constexpr TZEV_WPF_Recht CInventurAbwertungBearbeiten = 113;
// Inventory: create, change and delete devaluation marks.
constexpr TZEV_WPF_Recht CInventurAbwertungskennzeichenPflegen = 114;
// Service types: open them, and create, change and delete them.
constexpr TZEV_WPF_Recht CLeistungsartenAnsehen = 180;
constexpr TZEV_WPF_Recht CLeistungsartenPflegen = 182;
// Label layouts: open them; create and delete; import and export.
constexpr TZEV_WPF_Recht CEtikettenLayouts = 264;
constexpr TZEV_WPF_Recht CEtikettenNeuLoeschen = 265;
constexpr TZEV_WPF_Recht CEtikettenImportExport = 266;

// Text-code rights.
// Change the installation's data at all (every posting asks for it; a user
// without it gets a read-only server role on PostgreSQL).
inline const QString CDatenAendern = QStringLiteral("aendern");
// Open the catalogue entry with this id (the centre lists only those).
inline QString KonfiguratorCode(const QString& id) { return QStringLiteral("konf:") + id.trimmed().toUpper(); }

// A right a configurator asks for beyond being opened: a number, or a text
// code when Code is set.
struct TRechtEintrag {
    QString KonfigId;
    TZEV_WPF_Recht Nummer = 0;
    QString Code;
    QString Bezeichnung;
};
// Every such right, grouped by the id of the configurator that asks.
QList<TRechtEintrag> Katalog();

// German name of a right, for messages and lists; empty for rights not named here.
inline QString Bezeichnung(TZEV_WPF_Recht recht) {
    switch (recht) {
        case CInventurAbwertungAnsehen: return QStringLiteral("Inventur: Abwertungskennzeichen ansehen");
        case CInventurAbwertungBearbeiten: return QStringLiteral("Inventur: Abwertungen bearbeiten");
        case CInventurAbwertungskennzeichenPflegen: return QStringLiteral("Inventur: Abwertungskennzeichen pflegen");
        case CLeistungsartenAnsehen: return QStringLiteral("Leistungsarten ansehen");
        case CLeistungsartenPflegen: return QStringLiteral("Leistungsarten pflegen");
        case CEtikettenLayouts: return QStringLiteral("Etikettenlayouts öffnen");
        case CEtikettenNeuLoeschen: return QStringLiteral("Etikettenlayouts anlegen und löschen");
        case CEtikettenImportExport: return QStringLiteral("Etikettenlayouts importieren und exportieren");
        default: return {};
    }
}
}  // namespace TZEV_WPF_Rechte
