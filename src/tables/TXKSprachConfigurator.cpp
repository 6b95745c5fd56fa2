/*
 * Maintains the language table of TLgfile for the generic table editor, with one line per short
 * designation holding long designation, country and codepage. GetFirst and GetNext walk the file
 * along its primary index, and FillFields turns each record into a line in column order.
 * BuchenTesten checks a line before Buchen writes it, and both locate records through Lese.
 * Resources_Create must precede Resources_InitF, which opens the file.
 */
#include "TXKSprachConfigurator.h"

#include "TXKMWSTConfigurator.h"
#include "host/TQLNInfo.h"
#include "host/records/TLgfile.h"
#include "registry/Triveltaclass.h"

void TXKSprachConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    FLgFile = std::make_unique<TLgfile>();
}

void TXKSprachConfigurator::Resources_InitF() {
    // The indices start at -1, so FillWertevorrat matches no column before DefineFields has
    // assigned them.
    FFieldIndKurzBez = -1;
    FFieldIndLangBez = -1;
    FFieldIndLand = -1;
    FFieldIndCode = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    FLgFile->OpenNew(-1);
}

void TXKSprachConfigurator::Resources_DoneF() {
    try {
        // The close is guarded so that a failure is registered and the base class still releases
        // its resources.
        if (FLgFile) FLgFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKSprachConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKSprachConfigurator.Resources_DoneF"));
}

void TXKSprachConfigurator::Resources_Destroy() {
    try {
        FLgFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKSprachConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKSprachConfigurator.Resources_Destroy"));
}

void TXKSprachConfigurator::DefineFields() {
    // The returned indices are the positions at which FillFields, BuchenTesten and Buchen find
    // each column. The short designation alone is the key.
    FFieldIndKurzBez = AddStringField(QStringLiteral("KURZBEZ"), QStringLiteral("Kurzbezeichnung"), true, false, false,
                                      false, 1, 3, QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndLangBez = AddStringField(QStringLiteral("LANGBEZ"), QStringLiteral("Langbezeichnung"), true, false, false,
                                      false, 1, 20, QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndLand = AddStringField(QStringLiteral("LAND"), QStringLiteral("Land"), true, true, false, false, 1, 3,
                                   QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndCode = AddIntegerField(QStringLiteral("CODE"), QStringLiteral("Codepage"), true, false, 0, 0);
    SetzeSchluessel({FFieldIndKurzBez});
}

int TXKSprachConfigurator::SetCount() {
    try {
        // Returns -1 after registering a failure.
        return int(FLgFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKSprachConfigurator.SetCount"), e, true);
        return -1;
    }
}

void TXKSprachConfigurator::FillFields(QStringList& line) const {
    // The order must match DefineFields, because lines are read back by the FFieldInd positions. A
    // codepage of 0 shows as "0", not as an empty cell.
    line << FLgFile->KurzBez.GetWert() << FLgFile->LangBez.GetWert() << FLgFile->Land.GetWert()
         << QString::number(FLgFile->Code.GetWert());
}

bool TXKSprachConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKSprachConfigurator.GetFirst", [&] {
        line.clear();
        FLgFile->ClearBuffer();
        FLgFile->SetIndex(FLgFile->IndexPrimaer);
        if (!FLgFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKSprachConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKSprachConfigurator.GetNext", [&] {
        line.clear();
        // Continues from the record that GetFirst or the previous GetNext left current.
        if (!FLgFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

void TXKSprachConfigurator::FillWertevorrat(int index, QStringList& liste) {
    liste.clear();
    try {
        // The country column offers the list from XKLaenderKuerzel. If building that list fails,
        // the error is registered and the list stays empty.
        if (index == FFieldIndLand) liste = XKLaenderKuerzel();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKSprachConfigurator.FillWertevorrat"), e, true);
    }
}

bool TXKSprachConfigurator::Lese(const QString& kurzBez) {
    FLgFile->ClearBuffer();
    FLgFile->SetIndex(FLgFile->IndexPrimaer);
    // Trimmed to match the trimmed key that Buchen stores.
    FLgFile->KurzBez.SetKeyWert(kurzBez.trimmed());
    return FLgFile->Get_eq();
}

bool TXKSprachConfigurator::BuchenTesten(const QString& code, const QStringList&, const QStringList& neu) {
    bool result = false;
    try {
        // Deletions pass without any check. Inserts and updates need all three texts, tested in
        // this order, and the first gap is reported.
        if (code == wrdonInsert || code == wrdonUpdate) {
            if (neu.value(FFieldIndLand).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie ein Land ein."));
            if (neu.value(FFieldIndLangBez).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie eine Langbezeichnung ein."));
            if (neu.value(FFieldIndKurzBez).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie eine Kurzbezeichnung ein."));
            // Only an insert checks for an existing key.
            if (code == wrdonInsert && Lese(neu.value(FFieldIndKurzBez)))
                return Ablehnen(QStringLiteral("Die Sprache, die Sie anlegen möchten, existiert bereits."));
        }
        result = true;
    } catch (const std::exception& e) {
        // A failure is registered and the line is refused.
        TQLNInfo::RegisterException(QStringLiteral("TXKSprachConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

void TXKSprachConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    TLgfile& f = *FLgFile;
    // BuchenErsetzend gets two callbacks: one locates a record by the short designation of a given
    // line, and the other fills the record buffer from neu.
    BuchenErsetzend(f, code, alt, neu, [this](const QStringList& l) { return Lese(l.value(FFieldIndKurzBez)); }, [&] {
        f.KurzBez.SetWert(neu.value(FFieldIndKurzBez).trimmed().toUpper());
        f.LangBez.SetWert(neu.value(FFieldIndLangBez).trimmed());
        f.Land.SetWert(neu.value(FFieldIndLand).trimmed().toUpper());
        // The codepage is stored through AlsZahl with 0 as its fallback.
        f.Code.SetWert(AlsZahl(neu.value(FFieldIndCode), 0));
    });
}

void InitUnit_XKSprach() {
    static int zaehler = 0;
    // The static counter lets only the first call register the configurator.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKSprachConfigurator>(), QStringLiteral("SPRACHEN"), QStringLiteral("Sprachen"),
                           QStringLiteral("Definieren Sie die Sprachen, in denen Texte hinterlegt werden, mit dem "
                                          "zugehörigen Land und der Codepage."),
                           QStringLiteral("Sprache, Land, Codepage, Text"));
}
