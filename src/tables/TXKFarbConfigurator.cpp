/*
 * Keeps the colour table: it lists the stored colours as lines of two texts, number and
 * designation, checks each posting and then writes it into the colour file. Resources_Create makes
 * the file object and Resources_InitF opens it. Resources_DoneF closes it and Resources_Destroy
 * releases it, each beside the matching step of TXKAllgTabConfigurator. GetFirst, GetNext,
 * LiesGespeicherteZeile, BuchenTesten and Buchen all share FFarbFile, so a lookup between GetFirst
 * and GetNext resets the buffer and index that GetNext would continue from. InitUnit_XKFarb
 * registers the class under the id "FARBEN".
 */
#include "TXKFarbConfigurator.h"

#include "host/TQLNInfo.h"
#include "host/records/Tfarbfile.h"
#include "registry/Triveltaclass.h"

void TXKFarbConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    // The record object exists only once the base resources are made, and it is owned by this
    // configurator until Resources_Destroy.
    FFarbFile = std::make_unique<Tfarbfile>();
}

void TXKFarbConfigurator::Resources_InitF() {
    // Both indices are reset before the base's InitF, so until DefineFields assigns them no stale
    // column number survives from an earlier run.
    FFieldIndNummer = -1;
    FFieldIndFarbe = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    // The file is opened only after the base's own initialisation has finished.
    FFarbFile->OpenNew(-1);
}

void TXKFarbConfigurator::Resources_DoneF() {
    // A failing Close is only logged, with false as its last flag, so the base's DoneF and
    // FehlerTerminate still run.
    try {
        if (FFarbFile) FFarbFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKFarbConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKFarbConfigurator.Resources_DoneF"));
}

void TXKFarbConfigurator::Resources_Destroy() {
    try {
        FFarbFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKFarbConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKFarbConfigurator.Resources_Destroy"));
}

void TXKFarbConfigurator::DefineFields() {
    // The number takes one to four characters, digits only, and is the table's only key;
    // FillFields appends its values in this same order, number then designation.
    FFieldIndNummer = AddStringField(QStringLiteral("NUMMER"), QStringLiteral("Nummer"), true, false, false, false, 1, 4,
                                     QString(), QStringLiteral("0123456789"), TEditCharCase::ecNormal);
    FFieldIndFarbe = AddStringField(QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung"), true, false, false,
                                    false, 1, 20, QString(), QString(), TEditCharCase::ecNormal);
    SetzeSchluessel({FFieldIndNummer});
}

int TXKFarbConfigurator::SetCount() {
    try {
        // If counting throws, the error is logged and -1 is returned in place of a count.
        return int(FFarbFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKFarbConfigurator.SetCount"), e, true);
        return -1;
    }
}

void TXKFarbConfigurator::FillFields(QStringList& line) const {
    // The line is appended to, not cleared, so callers clear it first, as GetFirst, GetNext and
    // LiesGespeicherteZeile do.
    line << FFarbFile->Nummer.GetWert() << FFarbFile->Bezeichnung.GetWert();
}

bool TXKFarbConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKFarbConfigurator.GetFirst", [&] {
        line.clear();
        FFarbFile->ClearBuffer();
        // The primary index is set on every GetFirst, so the walk runs in key order whatever index
        // an earlier lookup left.
        FFarbFile->SetIndex(FFarbFile->IndexPrimaer);
        if (!FFarbFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKFarbConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKFarbConfigurator.GetNext", [&] {
        line.clear();
        // This relies on the position left by GetFirst or by the previous GetNext; it sets no
        // index of its own.
        if (!FFarbFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

// Only the number, the key by which Buchen finds the stored record, is locked when an existing
// colour is edited.
bool TXKFarbConfigurator::SwitchControlEnabled_4_Mode_Edit(int index) { return index != FFieldIndNummer; }

bool TXKFarbConfigurator::LiesGespeicherteZeile(const QStringList& zeile, QStringList& gespeichert) {
    gespeichert.clear();
    FFarbFile->ClearBuffer();
    FFarbFile->SetIndex(FFarbFile->IndexPrimaer);
    // The stored record is found by its number alone; if none matches, gespeichert stays empty and
    // false is returned.
    FFarbFile->Nummer.SetKeyWert(zeile.value(FFieldIndNummer));
    if (!FFarbFile->Get_eq()) return false;
    FillFields(gespeichert);
    return true;
}

bool TXKFarbConfigurator::BuchenTesten(const QString& code, const QStringList&, const QStringList& neu) {
    bool result = false;
    try {
        // A delete needs only the stored number, whatever it holds.
        if (code == wrdonDelete) return true;
        // The number must give a value of zero or more once AlsZahl reads it with -1 as its
        // fallback, so an empty or unreadable number is refused.
        if (AlsZahl(neu.value(FFieldIndNummer), -1) < 0)
            return Ablehnen(QStringLiteral("Bitte geben Sie eine Nummer für die Farbe ein."));
        if (neu.value(FFieldIndFarbe).trimmed().isEmpty())
            return Ablehnen(QStringLiteral("Bitte geben Sie eine Beschreibung für die Farbe ein."));
        // Only an insert looks for an existing key; an update cannot change the number, because
        // the field is locked in edit mode.
        if (code == wrdonInsert) {
            FFarbFile->ClearBuffer();
            FFarbFile->SetIndex(FFarbFile->IndexPrimaer);
            // the key is the number as entered: "12" and "0012" are two colours
            FFarbFile->Nummer.SetKeyWert(neu.value(FFieldIndNummer));
            if (FFarbFile->Get_eq())
                return Ablehnen(QStringLiteral("Die Farbe, die Sie anlegen möchten, existiert bereits!"));
        }
        result = true;
    } catch (const std::exception& e) {
        // After an exception, result is still false, so the posting is refused once the error is
        // logged.
        TQLNInfo::RegisterException(QStringLiteral("TXKFarbConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

void TXKFarbConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    Tfarbfile& f = *FFarbFile;
    if (code == wrdonDelete) {
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        // A delete looks the record up by the number in the new line; if none is found, nothing is
        // written.
        f.Nummer.SetKeyWert(neu.value(FFieldIndNummer));
        if (f.Get_eq()) f.Write(wrdonDelete);
    } else if (code == wrdonInsert) {
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        // On insert the buffer is cleared first, so only number and designation are set before the
        // write.
        f.Nummer.SetWert(neu.value(FFieldIndNummer));
        f.Bezeichnung.SetWert(neu.value(FFieldIndFarbe));
        f.Write(wrdonInsert);
    } else if (code == wrdonUpdate) {
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        // An update finds the record by its old number and then writes both new values; if the old
        // number is no longer stored, nothing happens.
        f.Nummer.SetKeyWert(alt.value(FFieldIndNummer));
        if (f.Get_eq()) {
            f.Nummer.SetWert(neu.value(FFieldIndNummer));
            f.Bezeichnung.SetWert(neu.value(FFieldIndFarbe));
            f.Write(wrdonUpdate);
        }
    }
}

void InitUnit_XKFarb() {
    static int zaehler = 0;
    // Only the first call registers; later calls return at once.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKFarbConfigurator>(), QStringLiteral("FARBEN"), QStringLiteral("Farben"),
                           QStringLiteral("Im modischen Einzelhandel spielen die Farben von Artikeln eine wichtige "
                                          "Rolle. Definieren Sie hier die Farben, die Sie Artikeln zuweisen möchten."),
                           QStringLiteral("Farbe, Merkmal, Artikel, Artikelverwaltung"));
}
