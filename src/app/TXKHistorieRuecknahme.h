#pragma once
// "Änderung zurücknehmen": posts a table record's values from before a history
// entry back through the configurator that made the change, with its own
// BuchenTesten and Buchen, as if they were typed in its table editor. Refused
// while the record has changed since (a later entry, or values that are no
// longer the entry's new ones), for secrets (their value is not kept) and for
// changes outside a table configurator (ACfg objects, parameters).
//
//   const QString fehler = TXKHistorieRuecknahme::Zuruecknehmen(eintrag);  // empty: done

#include "host/db/TQLNHistorie.h"

namespace TXKHistorieRuecknahme {
QString Zuruecknehmen(const THistorieEintrag& eintrag);
}
