#pragma once
// The store of the mandatory-field settings of article management: per field
// of the field catalogue the posting transactions in which the user made it
// mandatory. Read and written as a whole; Save replaces every setting in one
// posting, so a failure leaves the stored settings as they were.

#include "TQLN_FeldKatalog.h"

#include <QList>
#include <QMap>

struct TZEV_Artv_Pflichtfeld_Config {
    TQLN_FeldKatalog_Id FKId = 0;
    quint8 Kategorie = 0;  // 0 none, 1 article master data, 2 dispositions and goods receipts
    QList<int> GVIds;      // transactions in which the field is mandatory
    void Clear() { *this = {}; }
    bool operator==(const TZEV_Artv_Pflichtfeld_Config&) const = default;
};

using TZEV_Artv_Pflichtfeld_Settings = QMap<TQLN_FeldKatalog_Id, TZEV_Artv_Pflichtfeld_Config>;

class TZEV_Artv_Pflichtfelder_LoadSave {
public:
    // Throws Exception when the database cannot be read.
    void GetAktSettings(TZEV_Artv_Pflichtfeld_Settings& settings) const;
    // Throws Exception (and stores nothing) for a setting that does not fit
    // its key or has a category outside 0..2, or when the database refuses.
    // A setting with an empty list is the standard and leaves no row.
    void Save(const TZEV_Artv_Pflichtfeld_Settings& settings) const;
};
