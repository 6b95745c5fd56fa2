/*
 * Decides, from a few flags and the layout data, which header fields and buttons of the layout
 * window open, which details get an edit button, whether a name is taken and whether the command
 * line asks for service mode; it keeps no state between calls.
 */
#include "TEtikLayVerwaltung.h"

#include "TEtikLayMani.h"

namespace TEtikLayVerwaltung {
FeldZustand Zustand(bool geladen, int papiertyp, bool hauptrechner, bool serviceModus) {
    FeldZustand z;
    // New is open on the main computer even with nothing loaded; every other field stays closed
    // until a layout is loaded.
    z.Neu = hauptrechner;
    if (!geladen) return z;
    z.Buchen = z.Vorlage = z.Name = true;
    z.Loeschen = hauptrechner;
    // An unknown paper type leaves size, gap and orientation closed instead of throwing.
    if (TEtikLay::PapierGueltig(papiertyp)) {
        const TEtikPapier& p = TEtikLay::Papier(papiertyp);
        z.Groesse = p.GroesseEditierbar;
        z.Gap = p.GapEditierbar;
        z.Orientierung = p.OrientierungEditierbar;
    }
    z.Schutz = serviceModus;
    return z;
}

QList<DetailKnopf> DetailKnoepfe(const TEtikLayout& lay) {
    const bool zusatz = TEtikLay::PapierGueltig(lay.Papiertyp) && TEtikLay::Papier(lay.Papiertyp).SupportsZusatz;
    QList<DetailKnopf> l;
    for (const TLayDetail& d : lay.Details)
        if (zusatz || d.Name != QLatin1String("ZUSATZ")) l << DetailKnopf{d.Nummer, d.Name + QStringLiteral(" bearbeiten")};
    return l;
}

bool NameVorhanden(const QString& name, int ohneNummer) {
    TEtikLayMani m;  // a manager of its own: the window's loaded layout stays as it is
    m.LoadLayouts();
    const QString n = name.trimmed();
    for (int i = 0; i < m.GetCount(); ++i)
        if (m.GetNr(i) != ohneNummer && m.GetName(i).trimmed().compare(n, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool ServiceModus(const QStringList& argumente) {
    return !argumente.isEmpty() && argumente.first().mid(1).toLower() == QLatin1String("s");
}
}  // namespace TEtikLayVerwaltung
