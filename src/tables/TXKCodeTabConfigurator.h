#pragma once
// The frame of the code tables: a member hands over its declaration
// (TXKCodeTabDeklaration); the frame declares the fields and keys, reads the
// rows of its record file (only the member's records where the file is
// shared), builds new lines, checks a change (locks, references, required
// fields, ranges, existing keys) and writes it, and reports failures under the
// member's class name. The hooks below hold what a member does alone.

#include "TXKCodeTabDeklaration.h"
#include "host/TQLNInfo.h"
#include "host/records/TZEV_DBFile.h"
#include "registry/TXKAllgTabConfigurator.h"

#include <memory>

class TXKCodeTabBasis : public TXKAllgTabConfigurator {
public:
    TXKCodeTabBasis(const char* klasse, TXKCodeTabDeklaration dekl);

    // The id served, for members serving several ids (as Execute stores it).
    void SetKurzName(const QString& id) { FId = id; }
    bool Execute(const QString& id) override;
    // The line of the record being edited: the overview's current row while
    // the single form is built, empty when no overview is active.
    QStringList BearbeiteteZeile() const;
    // The running number of a new record (NummerJeRechner): the highest of
    // this computer's records of the member's type, plus 1.
    virtual int NaechsteLnr();

    void DefineFields() override;
    QString FormNameUebersicht() override;
    QString FormNameEinzelansicht() override;
    QString FormCaptionUebersicht() override;
    QString FormCaptionEinzelansicht() override { return FormCaptionUebersicht(); }
    int FormLabelWidth() override { return FDekl.LabelBreite; }
    int SetCount() override;
    bool GetFirst(QStringList& line) override;
    bool GetNext(QStringList& line) override;
    void FillNewLine(QStringList& line) override;
    void FillWertevorrat(int index, QStringList& liste) override;
    bool SwitchControlEnabled_4_Mode_Edit(int index) override;
    void EditLabels(int index, QString& caption) override;
    bool SortByColumn(int& spalte, bool& aufsteigend) override;
    bool BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) override;
    // Failures pass to the caller, whose posting then rolls back.
    void Buchen(const QString& code, const QStringList& alt, const QStringList& neu) override;

protected:
    virtual TZEV_DBFile& DateiBasis() = 0;
    // The type letter of the member's records (of the id served); empty when none.
    QString Typ() const;

    // --- hooks ----------------------------------------------------------------
    // The whole check of a change; refusals are shown. The frame's order: the
    // lock; for a delete the references and LoeschenErlaubt (a delete needs
    // only the stored key, so no input rule applies); else the required
    // fields and ranges, PruefeWerte, and the key that exists already.
    virtual bool Pruefe(const QString& code, const QStringList& alt, const QStringList& neu);
    virtual bool LoeschenErlaubt(const QStringList&) { return true; }
    // Refusal text of a new or changed line after the column rules, empty when it passes.
    virtual QString PruefeWerte(const QString&, const QStringList&, const QStringList&) { return {}; }
    // The line of the record in the buffer, in field order.
    virtual void FillFields(QStringList& line);
    // The buffer of a new record from the line.
    virtual void FuelleNeu(const QStringList& neu);
    // After the columns were set, for a new record (neuerSatz) and for a change.
    virtual void FuelleWerte(const QStringList&, bool) {}
    // Before the record of the line is deleted, in the same posting.
    virtual void VorLoeschen(const QStringList&) {}

    // --- pieces for the hooks -------------------------------------------------
    // Reads the record with the key of the line into the buffer. gespeichert:
    // the line shows a stored record (its values as they are); otherwise the
    // key as it would be written.
    bool LeseSatz(const QStringList& line, bool gespeichert = true);
    // Whether the change gives the record a key it did not have.
    bool NeuerSchluessel(const QString& code, const QStringList& alt, const QStringList& neu) const;
    QString Kontext(const char* operation) const { return FKlasse + QLatin1Char('.') + QLatin1String(operation); }
    // Runs f; a failure is reported under the operation's name and gives `neutral`.
    template <class R, class F>
    R Geschuetzt(const char* operation, R neutral, F&& f) const {
        try {
            return f();
        } catch (const std::exception& e) {
            TQLNInfo::RegisterException(Kontext(operation), e, true);
            return neutral;
        }
    }
    // Message 52 "STANDARD" for an id the member does not serve.
    static void UnbekannteKennung(const QString& id);

    void Resources_InitF() override;  // declares the fields, opens the file

    QString FKlasse;
    TXKCodeTabDeklaration FDekl;
    QString FId;

private:
    // The value of a column as the line shows it / as the record stores it.
    QString Anzeige(int spalte) const;
    void Setze(int spalte, const QString& wert);
    // A lock column shows its locking value.
    bool Gesperrt(const QStringList& line) const;
    bool Verwendet(const TXKVerwendung& v, const QString& code);
    void SetzeFeste();
    // The declared record field; a name the file does not have is a programming error.
    TDatenfeld& Feld(const TZEV_DBFile& datei, const QString& name) const;
    QList<TDatenfeld*> FSpaltenFelder;  // the record field of each column, null when none
};

template <class TFile>
class TXKCodeTabConfigurator : public TXKCodeTabBasis {
public:
    using TXKCodeTabBasis::TXKCodeTabBasis;

protected:
    TZEV_DBFile& DateiBasis() override { return *FFile; }
    virtual std::unique_ptr<TFile> ErzeugeDatei() { return std::make_unique<TFile>(); }
    void Resources_Create() override {
        TXKCodeTabBasis::Resources_Create();
        FFile = ErzeugeDatei();
    }
    void Resources_DoneF() override {
        try {
            if (FFile) FFile->Close();
        } catch (const std::exception& e) {
            TQLNInfo::RegisterException(Kontext("Resources_DoneF"), e, false);
        }
        TXKCodeTabBasis::Resources_DoneF();
        TQLNInfo::FehlerTerminate(Kontext("Resources_DoneF"));
    }
    void Resources_Destroy() override {
        try {
            FFile.reset();
        } catch (const std::exception& e) {
            TQLNInfo::RegisterException(Kontext("Resources_Destroy"), e, false);
        }
        TXKCodeTabBasis::Resources_Destroy();
        TQLNInfo::FehlerTerminate(Kontext("Resources_Destroy"));
    }

    std::unique_ptr<TFile> FFile;
};
