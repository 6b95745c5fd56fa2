/*
 * Defines the brand table for the generic table form, backed by a Tmarkfile record file. The
 * constructor declares four columns (code, name, maker, active) and keeps their line positions,
 * which every method uses to read and fill the QStringList lines. Lines are produced by stepping
 * through the primary index with GetFirst and then GetNext. A change is first checked by
 * BuchenTesten and then written by Buchen. A brand cannot be deleted while any article record
 * still refers to it, and TfrmMarken shows the table in a TfrmAllgTab that becomes its Qt parent.
 */
#include "TfrmMarken.h"

#include "host/TQLNInfo.h"
#include "host/records/TAAFile.h"
#include "host/records/Tmarkfile.h"

TMarkenTabelle::TMarkenTabelle() : FFile(std::make_unique<Tmarkfile>()) {
    FIndKuerzel = Textfeld(QStringLiteral("KUERZEL"), QStringLiteral("Kürzel"), 1, 10, QString(), true);
    FIndBezeichnung = Textfeld(QStringLiteral("BEZEICHNUNG"), QStringLiteral("Marke"), 1, 40);
    FIndHersteller = Textfeld(QStringLiteral("HERSTELLER"), QStringLiteral("Hersteller"), 0, 40);
    FIndAktiv = JaNeinFeld(QStringLiteral("AKTIV"), QStringLiteral("aktiv"));
    // The file stays open for the table's lifetime and is closed in the destructor.
    FFile->OpenNew(-1);
}

// Close errors are registered rather than thrown, because an exception must not leave a
// destructor.
TMarkenTabelle::~TMarkenTabelle() {
    try {
        FFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TMarkenTabelle.Destroy"), e, false);
    }
    TQLNInfo::FehlerTerminate(QStringLiteral("TMarkenTabelle.Destroy"));
}

// A failed count is registered and reported as -1.
int TMarkenTabelle::SetCount() {
    try {
        return int(FFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TMarkenTabelle.SetCount"), e, true);
        return -1;
    }
}

// The order must follow the order of the columns declared in the constructor. The active flag is
// written as J or N, the same text FillNewLine sets and Buchen reads back.
void TMarkenTabelle::FillFields(QStringList& line) const {
    line << FFile->Kuerzel.GetWert() << FFile->Bezeichnung.GetWert() << FFile->Hersteller.GetWert()
         << (FFile->Aktiv.GetWert() ? QStringLiteral("J") : QStringLiteral("N"));
}

// Clears the buffer and selects the primary index before the first read. GetNext then continues
// from the file's current position, which Lese also moves, since both use FFile.
bool TMarkenTabelle::GetFirst(QStringList& line) {
    return LiesZeile("TMarkenTabelle.GetFirst", [&] {
        line.clear();
        FFile->ClearBuffer();
        FFile->SetIndex(FFile->IndexPrimaer);
        if (!FFile->Get_first()) return false;
        FillFields(line);
        return true;
    });
}

bool TMarkenTabelle::GetNext(QStringList& line) {
    return LiesZeile("TMarkenTabelle.GetNext", [&] {
        line.clear();
        if (!FFile->Get_next()) return false;
        FillFields(line);
        return true;
    });
}

// A new brand starts out active.
void TMarkenTabelle::FillNewLine(QStringList& line) {
    THostTabDefinition::FillNewLine(line);
    line[FIndAktiv] = QStringLiteral("J");
}

// Looks in a separately opened article file for a record whose Marke matches the code, filtering
// on that field and asking for at most one hit, then closes the file.
bool TMarkenTabelle::MarkeBenutzt(const QString& kuerzel) {
    TAAFile aa;
    aa.Open(254, -1);
    aa.ClearBuffer();
    aa.ExtendedFilterClear();
    aa.SetIndex(aa.IndexPrimaer);
    aa.Marke.SetFilter(kuerzel);
    aa.ExtendedMaxReceive_Set(1);
    aa.Marke.SetUsedField();
    const bool benutzt = aa.Get_exists_extMode();
    aa.Close();
    return benutzt;
}

// Leaves the found record in FFile's buffer; Buchen's update and delete write that buffer.
bool TMarkenTabelle::Lese(const QString& kuerzel) {
    FFile->ClearBuffer();
    FFile->SetIndex(FFile->IndexPrimaer);
    FFile->Kuerzel.SetKeyWert(kuerzel);
    return FFile->Get_eq();
}

// A delete checks only whether the old code is still in use. An insert or update needs a code and
// a name, and only an insert checks for a duplicate code. An error during the check is registered
// and treated as a refusal.
bool TMarkenTabelle::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    try {
        const QString kuerzel = neu.value(FIndKuerzel).trimmed();
        if (code == wrdonDelete) {
            if (MarkeBenutzt(alt.value(FIndKuerzel).trimmed()))
                return Ablehnen(QStringLiteral("Die Marke, die Sie löschen möchten, ist noch Artikeln zugeordnet!"));
            return true;
        }
        if (kuerzel.isEmpty()) return Ablehnen(QStringLiteral("Bitte geben Sie ein Kürzel für die Marke ein."));
        if (neu.value(FIndBezeichnung).trimmed().isEmpty())
            return Ablehnen(QStringLiteral("Bitte geben Sie den Namen der Marke ein."));
        if (code == wrdonInsert && Lese(kuerzel))
            return Ablehnen(QStringLiteral("Die Marke, die Sie anlegen möchten, existiert bereits!"));
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TMarkenTabelle.BuchenTesten"), e, true);
        return false;
    }
}

// Delete and update first look up the record by the old code; if it is not found, nothing is
// written. An update never sets Kuerzel, so the stored code stays the old one. Aktiv is true only
// for J, in either case. Any other code writes nothing.
void TMarkenTabelle::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    Tmarkfile& f = *FFile;
    const auto setzeWerte = [&] {
        f.Bezeichnung.SetWert(neu.value(FIndBezeichnung).trimmed());
        f.Hersteller.SetWert(neu.value(FIndHersteller).trimmed());
        f.Aktiv.SetWert(neu.value(FIndAktiv).trimmed().compare(QLatin1String("J"), Qt::CaseInsensitive) == 0);
    };
    if (code == wrdonDelete) {
        if (Lese(alt.value(FIndKuerzel).trimmed())) f.Write(wrdonDelete);
    } else if (code == wrdonInsert) {
        f.ClearBuffer();
        f.Kuerzel.SetWert(neu.value(FIndKuerzel).trimmed());
        setzeWerte();
        f.Write(wrdonInsert);
    } else if (code == wrdonUpdate) {
        if (Lese(alt.value(FIndKuerzel).trimmed())) {
            setzeWerte();
            f.Write(wrdonUpdate);
        }
    }
}

TfrmMarken::TfrmMarken(QWidget* parent) : TfrmMarken(std::make_unique<TMarkenTabelle>(), parent) {}

// The base class receives the table while the unique_ptr still owns it. Ownership then passes to
// this window as the Qt parent, so FTabelle is a non-owning pointer that stays valid as long as
// the window exists.
TfrmMarken::TfrmMarken(std::unique_ptr<TMarkenTabelle> tabelle, QWidget* parent)
    : TfrmAllgTab(*tabelle, false, parent), FTabelle(tabelle.get()) {
    tabelle.release()->setParent(this);
}
