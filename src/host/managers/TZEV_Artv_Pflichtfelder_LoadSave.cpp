#include "TZEV_Artv_Pflichtfelder_LoadSave.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/records/Tartvfile.h"

void TZEV_Artv_Pflichtfelder_LoadSave::GetAktSettings(TZEV_Artv_Pflichtfeld_Settings& settings) const {
    settings.clear();
    Tartvpffile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) {
        const int id = f.FKId.GetWert();
        if (id < 1 || id > 65535) continue;  // not a catalogue id: no field can use it
        auto& c = settings[TQLN_FeldKatalog_Id(id)];
        c.FKId = TQLN_FeldKatalog_Id(id);
        c.Kategorie = quint8(qBound(0, f.Kategorie.GetWert(), 2));
        c.GVIds << f.GVId.GetWert();
    }
    f.Close();
}

void TZEV_Artv_Pflichtfelder_LoadSave::Save(const TZEV_Artv_Pflichtfeld_Settings& settings) const {
    const QString op = QStringLiteral("TZEV_Artv_Pflichtfelder_LoadSave.Save");
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        if (it->FKId != it.key() || it->Kategorie > 2)
            throw Exception(QStringLiteral("Die Pflichtfeld-Einstellung des Feldes %1 ist fehlerhaft und wird nicht "
                                           "gespeichert.")
                                .arg(it.key()));
    QLNBuchung b(1, op);
    Tartvpffile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    QList<QPair<int, int>> alt;
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) alt << qMakePair(f.FKId.GetWert(), f.GVId.GetWert());
    for (const auto& [fk, gv] : alt) {
        f.ClearBuffer();
        f.FKId.SetKeyWert(fk);
        f.GVId.SetKeyWert(gv);
        if (f.Get_eq()) f.Write(wrdonDelete);
    }
    for (const auto& c : settings) {
        QList<int> geschrieben;
        for (int gv : c.GVIds) {
            if (geschrieben.contains(gv)) continue;  // a transaction listed twice is one row
            geschrieben << gv;
            f.ClearBuffer();
            f.FKId.SetWert(c.FKId);
            f.GVId.SetWert(gv);
            f.Kategorie.SetWert(c.Kategorie);
            f.Write(wrdonInsert);
        }
    }
    f.Close();
    b.Ende(op);
}
