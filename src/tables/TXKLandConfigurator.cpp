/*
 * Edits the country table as rows of text. DefineFields fixes eight columns and the key KUERZEL.
 * GetFirst and GetNext walk the records of one long-lived TLdfile in primary-key order and turn
 * each record into a row. BuchenTesten checks a changed row before Buchen writes it. The file
 * object is created in Resources_Create, opened in Resources_InitF, closed in Resources_DoneF and
 * freed in Resources_Destroy, so every read and write needs InitF to have run. Lese is shared by
 * the duplicate test and the write, and each call moves the file's buffer and position.
 */
#include "TXKLandConfigurator.h"

#include "host/TQLNInfo.h"
#include "host/records/TLdfile.h"
#include "registry/Triveltaclass.h"

void TXKLandConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    FLdFile = std::make_unique<TLdfile>();
}

void TXKLandConfigurator::Resources_InitF() {
    // The column indices stay -1 until DefineFields assigns them. QStringList::value returns an
    // empty string for -1, so a row checked before then fails the required-field tests instead of
    // reading out of range.
    FFieldIndKuerzel = -1;
    FFieldIndISO3166 = -1;
    FFieldIndName = -1;
    FFieldIndNr = -1;
    FFieldIndAbk = -1;
    FFieldIndEUMgl = -1;
    FFieldIndEWUMgl = -1;
    FFieldIndPlz = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    // The file is opened after the base initialisation, because SetCount, GetFirst, Lese and
    // Buchen dereference it without checking it themselves.
    FLdFile->OpenNew(-1);
}

void TXKLandConfigurator::Resources_DoneF() {
    try {
        // A failing Close is registered and not rethrown, so the base DoneF below still runs its
        // own shutdown.
        if (FLdFile) FLdFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKLandConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKLandConfigurator.Resources_DoneF"));
}

void TXKLandConfigurator::Resources_Destroy() {
    try {
        FLdFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKLandConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKLandConfigurator.Resources_Destroy"));
}

void TXKLandConfigurator::DefineFields() {
    // The order of these calls fixes the row layout. FillFields appends the same eight values in
    // this order, and the returned indices address the neu and alt lists in BuchenTesten and
    // Buchen.
    FFieldIndKuerzel = AddStringField(QStringLiteral("KUERZEL"), QStringLiteral("Kürzel"), true, false, false, false, 1,
                                      3, QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndISO3166 = AddStringField(QStringLiteral("ISO3166"), QStringLiteral("Kürzel ISO 3166"), true, false, false,
                                      false, 1, 2, QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndName = AddStringField(QStringLiteral("NAME"), QStringLiteral("Bezeichnung"), true, false, false, false, 1,
                                   19, QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndNr = AddIntegerField(QStringLiteral("NR"), QStringLiteral("Außenhandelsnr."), true, false, 0, 0);
    FFieldIndAbk = AddStringField(QStringLiteral("ABK"), QStringLiteral("Außenhandelskürzel"), true, false, false,
                                  false, 1, 7, QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndEUMgl = AddBooleanField(QStringLiteral("EUMGL"), QStringLiteral("EU-Mitglied"), true);
    FFieldIndEWUMgl = AddBooleanField(QStringLiteral("EWUMGL"), QStringLiteral("EWU-Mitglied"), true);
    FFieldIndPlz = AddStringField(QStringLiteral("PLZ"), QStringLiteral("PLZ-Format"), true, false, false, false, 1, 20,
                                  QString(), QStringLiteral("C9 "), TEditCharCase::ecUpperCase);
    // The country code alone is the key, matching Lese, which finds a record by Kuerzel only.
    SetzeSchluessel({FFieldIndKuerzel});
}

int TXKLandConfigurator::SetCount() {
    try {
        // After an exception is registered, -1 is returned in place of a count.
        return int(FLdFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKLandConfigurator.SetCount"), e, true);
        return -1;
    }
}

void TXKLandConfigurator::FillFields(QStringList& line) const {
    const TLdfile& f = *FLdFile;
    // The booleans go out through BoolToJN and come back through JNToBool in Buchen. Nr is written
    // as a decimal number.
    line << f.Kuerzel.GetWert() << f.ISO3166.GetWert() << f.Name.GetWert() << QString::number(f.Nr.GetWert())
         << f.Abk.GetWert() << BoolToJN(f.EUMgl.GetWert()) << BoolToJN(f.EWUMgl.GetWert()) << f.Plz.GetWert();
}

bool TXKLandConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKLandConfigurator.GetFirst", [&] {
        line.clear();
        // The buffer is cleared and the primary index selected before the first read, so GetNext
        // only makes sense after a GetFirst on the same file object. A Lese in between moves the
        // position.
        FLdFile->ClearBuffer();
        FLdFile->SetIndex(FLdFile->IndexPrimaer);
        if (!FLdFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKLandConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKLandConfigurator.GetNext", [&] {
        line.clear();
        if (!FLdFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKLandConfigurator::Lese(const QString& kuerzel) {
    FLdFile->ClearBuffer();
    FLdFile->SetIndex(FLdFile->IndexPrimaer);
    // The code is trimmed before the lookup. A true result leaves the found record in the file
    // buffer.
    FLdFile->Kuerzel.SetKeyWert(kuerzel.trimmed());
    return FLdFile->Get_eq();
}

bool TXKLandConfigurator::BuchenTesten(const QString& code, const QStringList&, const QStringList& neu) {
    bool result = false;
    try {
        // Only insert and update are validated. A delete or any other code passes straight to
        // result = true.
        if (code == wrdonInsert || code == wrdonUpdate) {
            if (neu.value(FFieldIndKuerzel).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie ein Kürzel ein."));
            if (neu.value(FFieldIndName).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie eine Bezeichnung ein."));
            if (neu.value(FFieldIndPlz).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie das Format der Postleitzahl ein (9-Ziffern, "
                                               "C-Buchstaben)."));
            // The duplicate test runs on insert alone, so an update is not compared against
            // existing codes.
            if (code == wrdonInsert && Lese(neu.value(FFieldIndKuerzel)))
                return Ablehnen(QStringLiteral("Das Land, das Sie eingeben möchten, existiert bereits."));
        }
        // This is reached only when no rule rejected the row. An exception leaves result false, so
        // the posting is refused.
        result = true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKLandConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

void TXKLandConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    TLdfile& f = *FLdFile;
    // BuchenErsetzend gets two callbacks. The finder locates a row's record by its Kuerzel. The
    // filler sets every column from neu: the codes are trimmed and uppercased, and the name is
    // only trimmed.
    BuchenErsetzend(f, code, alt, neu, [this](const QStringList& l) { return Lese(l.value(FFieldIndKuerzel)); }, [&] {
        f.Kuerzel.SetWert(neu.value(FFieldIndKuerzel).trimmed().toUpper());
        f.ISO3166.SetWert(neu.value(FFieldIndISO3166).trimmed().toUpper());
        f.Name.SetWert(neu.value(FFieldIndName).trimmed());
        f.Nr.SetWert(AlsZahl(neu.value(FFieldIndNr), 0));
        f.Abk.SetWert(neu.value(FFieldIndAbk).trimmed().toUpper());
        f.EUMgl.SetWert(JNToBool(neu.value(FFieldIndEUMgl)));
        f.EWUMgl.SetWert(JNToBool(neu.value(FFieldIndEWUMgl)));
        f.Plz.SetWert(neu.value(FFieldIndPlz).trimmed().toUpper());
    });
}

void InitUnit_XKLand() {
    static int zaehler = 0;
    // The counter makes registration happen on the first call only. Every later call increments it
    // and returns.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKLandConfigurator>(), QStringLiteral("LAND"), QStringLiteral("Länder"),
                           QStringLiteral("Definieren Sie die Länder."),
                           QStringLiteral("Land; PLZ; Postleitzahl; Außenhandel"));
}
