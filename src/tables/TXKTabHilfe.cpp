/*
 * Helpers for the table configurators: they fetch the line being edited in the active window, pass
 * a usage scan on to TXKAllgTabConfigurator, and convert between date texts and date values.
 */
#include "TXKTabHilfe.h"

#include "TXKWertText.h"
#include "common/QLNDatum.h"
#include "host/ui/TfrmAllgTab.h"
#include "registry/TXKAllgTabConfigurator.h"

namespace TXKTabHilfe {

QStringList BearbeiteteZeile(const TXKAllgTabConfigurator& conf) {
    // Any other kind of window, or none, yields an empty list.
    if (const auto* ueb = qobject_cast<const TfrmAllgTab*>(conf.AktivesFenster())) return ueb->AktuelleZeile();
    return {};
}

bool ScanneVerwendung(TZEV_DBFile& datei, const QString& caption, const QString& zaehlerCaption,
                      const std::function<bool()>& treffer) {
    return TXKAllgTabConfigurator::ScanneVerwendung(datei, caption, zaehlerCaption, treffer);
}

double DatumWert(const QString& text) {
    // only the full form: these lines show their dates so
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    // Anything else, including an empty text, gives 0.0, which the season checks read as an empty
    // date.
    return d.isValid() ? QLNDatum::AusDatum(d) : 0.0;
}

QString DatumText(double wert) { return TXKWertText::Datum(wert); }
}  // namespace TXKTabHilfe
