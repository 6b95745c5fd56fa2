#pragma once
// The rules of the label-layout window that are not about widgets: which
// header fields and buttons are open, which details get an edit button, the
// name check of a new layout and the service mode from the command line.

#include "TEtikLayout.h"
#include "host/TZEV_WPF_Rechte.h"

#include <QStringList>

namespace TEtikLayVerwaltung {
// Rights of the label layouts: opening, new/delete, import/export.
constexpr quint16 CRechtEtiketten = TZEV_WPF_Rechte::CEtikettenLayouts;
constexpr quint16 CRechtNeuLoeschen = TZEV_WPF_Rechte::CEtikettenNeuLoeschen;
constexpr quint16 CRechtImportExport = TZEV_WPF_Rechte::CEtikettenImportExport;

struct FeldZustand {
    bool Buchen = false, Vorlage = false, Neu = false, Loeschen = false;
    bool Name = false, Groesse = false, Gap = false, Orientierung = false, Schutz = false;
    bool operator==(const FeldZustand&) const = default;
};
// papiertyp is ignored when nothing is loaded.
FeldZustand Zustand(bool geladen, int papiertyp, bool hauptrechner, bool serviceModus);

struct DetailKnopf {
    int Nummer;
    QString Caption;  // detail name + " bearbeiten"
    bool operator==(const DetailKnopf&) const = default;
};
// One button per detail in detail order; the additional label only where its
// paper type supports it.
QList<DetailKnopf> DetailKnoepfe(const TEtikLayout& lay);

// Whether another layout already has the name (trimmed, case ignored).
bool NameVorhanden(const QString& name, int ohneNummer = 0);

// Service mode: the first argument, from its second character on, is "s".
bool ServiceModus(const QStringList& argumente);
}  // namespace TEtikLayVerwaltung
