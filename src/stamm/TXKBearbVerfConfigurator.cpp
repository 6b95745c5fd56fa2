/*
 * Keeps processing methods in Tbavffile and edits one at a time through the general table
 * framework. DefineFields lays out the id and description columns, GetFirst and GetNext list the
 * records as text lines, BuchenTesten checks an entry and Buchen writes it. Execute builds the
 * line of the current record FSatz, or an empty new line. It then either asks and deletes, or
 * opens the single form, whose confirmation posts through TAllgTabProtokoll. The resource hooks
 * create, open, close and release the file object around the base class's own steps.
 */
#include "TXKBearbVerfConfigurator.h"

#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/TQLNInfo.h"
#include "host/ui/TAllgTabProtokoll.h"
#include "host/ui/TfrmAllgTabEinzel.h"

namespace {
const QString CBuchen = QStringLiteral("TXKBearbVerfConfigurator.Buchen");
}

TXKBearbVerfConfigurator::TXKBearbVerfConfigurator() = default;
TXKBearbVerfConfigurator::~TXKBearbVerfConfigurator() = default;

void TXKBearbVerfConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    // The file object exists only after this step, and it is opened in Resources_InitF.
    FFile = std::make_unique<Tbavffile>();
}

void TXKBearbVerfConfigurator::Resources_InitF() {
    TXKAllgTabConfigurator::Resources_InitF();
    FFile->OpenNew(-1);
}

// An error in closing is registered, not thrown, so the base class's step and FehlerTerminate
// still run.
void TXKBearbVerfConfigurator::Resources_DoneF() {
    try {
        if (FFile) FFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKBearbVerfConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKBearbVerfConfigurator.Resources_DoneF"));
}

void TXKBearbVerfConfigurator::Resources_Destroy() {
    try {
        // Releasing the file happens before the base resources go, with errors registered, not
        // thrown, for the same reason.
        FFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKBearbVerfConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKBearbVerfConfigurator.Resources_Destroy"));
}

// FFieldIndBez is -1 until DefineFields has run, so a configurator with an open file but no fields
// is not ready.
bool TXKBearbVerfConfigurator::Bereit() const { return FFile && FFile->IsOpen() && FFieldIndBez >= 0; }

void TXKBearbVerfConfigurator::DefineFields() {
    // Both length bounds are TIntTrioText::CLaenge, the width of the id's text form, and the field
    // is given the digit set. The returned index is the id's position in every line.
    FFieldIndId = AddStringField(QStringLiteral("VerfahrenID"), QStringLiteral("Verfahrens-ID"), false, false, false,
                                 false, TIntTrioText::CLaenge, TIntTrioText::CLaenge, QString(),
                                 QStringLiteral("0123456789"), TEditCharCase::ecNormal);
    // The description takes 1 to 40 characters; its index is the second column of each line.
    FFieldIndBez = AddStringField(QStringLiteral("VerfahrenBezeichnung"), QStringLiteral("Bezeichnung des Verfahrens"),
                                  true, false, false, false, 1, 40, QString(), QString(), TEditCharCase::ecNormal);
    // The id alone is the key of a line.
    SetzeSchluessel({FFieldIndId});
}

void TXKBearbVerfConfigurator::SetSelectedBAVFSatz(const TbavfSatz& satz) {
    // FSatz is only replaced when the new method differs from it.
    if (satz == FSatz) return;
    FSatz = satz;
}

void TXKBearbVerfConfigurator::FillFields(QStringList& line) const {
    // The column order must match DefineFields: id text first, then the description.
    line << TIntTrioText::AlsText(FFile->VerfahrenId.GetWert()) << FFile->Bezeichnung.GetWert();
}

bool TXKBearbVerfConfigurator::GetFirst(QStringList& line) {
    // The buffer is cleared and the primary index set, so the listing runs in id order. An empty
    // file returns false with an empty line.
    return LiesZeile("TXKBearbVerfConfigurator.GetFirst", [&] {
        line.clear();
        FFile->ClearBuffer();
        FFile->SetIndex(FFile->IndexPrimaer);
        if (!FFile->Get_first()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKBearbVerfConfigurator::GetNext(QStringList& line) {
    // Continues from the position GetFirst or the previous GetNext left on the file.
    return LiesZeile("TXKBearbVerfConfigurator.GetNext", [&] {
        line.clear();
        if (!FFile->Get_next()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKBearbVerfConfigurator::LeseId(const QString& idText) {
    TIntTrio id;
    // Text that does not parse as an id returns false without touching the file. Otherwise Get_eq
    // leaves the found record in the buffer for Buchen.
    if (!TIntTrioText::AusText(idText.trimmed(), id)) return false;
    FFile->ClearBuffer();
    FFile->SetIndex(FFile->IndexPrimaer);
    FFile->VerfahrenId.SetKeyWert(id);
    return FFile->Get_eq();
}

bool TXKBearbVerfConfigurator::BezeichnungVorhanden(const QString& bezeichnung) {
    // the descriptions are few; a scan finds one in any case
    FFile->ClearBuffer();
    FFile->SetIndex(FFile->IndexBezeichnung);
    // The stored description is trimmed and compared without case, so a stored " Druck " matches
    // "druck". The caller passes an already trimmed text.
    for (bool ok = FFile->Get_first(); ok; ok = FFile->Get_next())
        if (FFile->Bezeichnung.GetWert().trimmed().compare(bezeichnung, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool TXKBearbVerfConfigurator::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    try {
        // A deletion is never checked.
        if (code == wrdonDelete) return true;
        // QStringList::value gives an empty string for an index out of range, which is then
        // refused as a missing description.
        const QString bez = neu.value(FFieldIndBez).trimmed();
        if (code == wrdonUpdate && neu.value(FFieldIndId).trimmed().isEmpty())
            return Ablehnen(QStringLiteral("Die ID ist leer. Sie sollte automatsich vergeben werden."));
        if (bez.isEmpty()) return Ablehnen(QStringLiteral("Bitte geben Sie eine Bezeichnung ein."));
        // an unchanged description counts too: the method has it already
        if (BezeichnungVorhanden(bez))
            return Ablehnen(QStringLiteral("Das Verfahren, das Sie eingeben möchten, existiert bereits."));
        Q_UNUSED(alt);
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKBearbVerfConfigurator.BuchenTesten"), e, true);
        // An exception counts as a refusal, so nothing is posted.
        return false;
    }
}

void TXKBearbVerfConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    if (code == wrdonDelete) {
        // The record is only removed when its id is found. FSatz is cleared either way, so a later
        // Execute outside new mode returns false until a method is selected again.
        if (LeseId(alt.value(FFieldIndId))) FFile->Write(wrdonDelete);
        FSatz = {};
    } else if (code == wrdonUpdate) {
        // A change that does not find its record writes nothing and keeps FSatz. Otherwise only
        // the description changes, and the id stays.
        if (!LeseId(neu.value(FFieldIndId))) return;
        FFile->Bezeichnung.SetWert(neu.value(FFieldIndBez).trimmed());
        FFile->Write(wrdonUpdate);
        FSatz = {FFile->VerfahrenId.GetWert(), FFile->Bezeichnung.GetWert()};
    } else if (code == wrdonInsert) {
        // The id is drawn from the posting opened here, which is ended after the record is
        // written. FSatz then holds the new method.
        QLNBuchung b(CBuchungsArt, CBuchen);
        const TIntTrio id = TIntTrioText::AusBuchung(b);
        FFile->ClearBuffer();
        FFile->VerfahrenId.SetWert(id);
        FFile->Bezeichnung.SetWert(neu.value(FFieldIndBez).trimmed());
        FFile->Write(wrdonInsert);
        b.Ende(CBuchen);
        FSatz = {id, FFile->Bezeichnung.GetWert()};
    }
}

bool TXKBearbVerfConfigurator::Execute(const QString&) {
    try {
        QStringList line;
        if (FModus == xkefNew) {
            FillNewLine(line);
        } else {
            // Change and delete need a selected method; without one nothing opens.
            if (FSatz.Id.IsEmpty()) return false;
            line = {TIntTrioText::AlsText(FSatz.Id), FSatz.Bezeichnung};
        }
        if (FModus == xkefDelete) {
            if (!Frage(QStringLiteral("Möchten Sie das Bearbeitungsverfahren „%1“ wirklich löschen?").arg(FSatz.Bezeichnung)))
                return false;
            // Old and new line are the same for a deletion.
            return TAllgTabProtokoll::Ausfuehren(*this, wrdonDelete, line, line);
        }
        // Any mode other than new, change and delete returns false.
        if (FModus != xkefNew && FModus != xkefEdit) return false;
        const QStringList alt = line;
        bool gebucht = false;
        TfrmAllgTabEinzel dlg(*this, FModus, line, AktivesFenster());
        // The dialog is the active window while it is shown and is reset afterwards.
        SetAktivesFenster(&dlg);
        // Each confirmation posts at once. For a new method the old line is empty. gebucht keeps
        // the result of the last confirmation, which Execute returns.
        dlg.Bestaetigen = [&](const QStringList& neu) {
            gebucht = TAllgTabProtokoll::Ausfuehren(*this, FModus == xkefNew ? wrdonInsert : wrdonUpdate,
                                                    FModus == xkefNew ? QStringList() : alt, neu);
            return gebucht;
        };
        dlg.ShowModal();
        SetAktivesFenster(nullptr);
        return gebucht;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKBearbVerfConfigurator.Execute"), e, true);
        return false;
    }
}
