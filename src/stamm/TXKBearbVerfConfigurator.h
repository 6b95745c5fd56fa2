#pragma once
// Processing methods (refinement of goods in team sports, fitting in
// orthopaedics): a table configurator over Tbavffile that the attribute window
// starts in one mode at a time for the method selected in its frame. The id is
// drawn from the posting that creates the method and shown in its 17-digit
// text form (TIntTrioText).

#include "host/records/Tmmfile.h"
#include "registry/TXKAllgTabConfigurator.h"

#include <memory>

class TXKBearbVerfConfigurator : public TXKAllgTabConfigurator {
public:
    static constexpr const char* KlassenName = "TXKBearbVerfConfigurator";
    TXKBearbVerfConfigurator();
    ~TXKBearbVerfConfigurator() override;
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("NONE"); }

    // Runs the single form in the mode set (new, change, delete); true when a change was stored.
    bool Execute(const QString& id) override;
    void SetModus(TXKEFMode modus) { FModus = modus; }
    TXKEFMode Modus() const { return FModus; }
    // Whether the configurator can start (its file is open).
    bool Bereit() const;
    // Makes the method current when it differs from the current one in id or description.
    void SetSelectedBAVFSatz(const TbavfSatz& satz);
    const TbavfSatz& FBAVFSatz() const { return FSatz; }

    void DefineFields() override;
    QString FormNameUebersicht() override { return QStringLiteral("frmXKBearbVerfUebForm"); }
    QString FormNameEinzelansicht() override { return QStringLiteral("frmXKBearbVerfEdtForm"); }
    QString FormCaptionUebersicht() override {
        return QStringLiteral("Übersicht Bearbeitungsverfahren wird nicht verwendet");
    }
    QString FormCaptionEinzelansicht() override { return QStringLiteral("Bearbeitungsverfahren von Ware"); }
    int FormLabelWidth() override { return 180; }
    bool GetFirst(QStringList& line) override;
    bool GetNext(QStringList& line) override;
    bool BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) override;
    void Buchen(const QString& code, const QStringList& alt, const QStringList& neu) override;

    int FFieldIndId = -1;
    int FFieldIndBez = -1;
    static constexpr int CBuchungsArt = 67;

protected:
    void Resources_Create() override;
    void Resources_InitF() override;
    void Resources_DoneF() override;
    void Resources_Destroy() override;

private:
    void FillFields(QStringList& line) const;
    bool LeseId(const QString& idText);
    bool BezeichnungVorhanden(const QString& bezeichnung);
    std::unique_ptr<Tbavffile> FFile;
    TXKEFMode FModus = xkefNil;
    TbavfSatz FSatz;
};
