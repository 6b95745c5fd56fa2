#pragma once
// "PS56": collective articles in bulk. The goods groups of "PS5STELL" places
// are marked, the price window gives the price levels, and the run creates
// one collective article per marked group and level, with progress and abort.

#include "TPS56Anlage.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TfrmPreise;
class TQLNStdProgressDialog;
class TVTQLNVRList;

class TfrmPS56anlage : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmPS56anlage(QWidget* parent = nullptr);
    ~TfrmPS56anlage() override;

    void WarengruppenFuellen();
    void PreiseZeigen(bool immer = false);
    void Markieren();
    void btnAnlegenClick();
    // The run under the progress dialog; the number created.
    int SammelartikelAnlegen(const TPS56Vorgaben& v);
    TPS56Anlage& Anlage() { return FAnlage; }
    TfrmPreise& PreisFrm();
    // The progress dialog while a run is on (for looking on); nullptr otherwise.
    TQLNStdProgressDialog* Fortschritt() const { return FFortschritt; }

    TVTQLNVRList* vriWGN;
    QLabel* lblSelektiert;
    QCheckBox* chkNurMitArtikeln;
    TVTQLNVRList* vriPreise;
    QPushButton* btnAnlegen;
    QPushButton* btnMarkieren;
    QPushButton* btnBeenden;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Filtern();
    void SelektiertZeigen();
    TPS56Anlage FAnlage;
    QString AlteWGN;
    std::unique_ptr<TfrmPreise> FPreisFrm;
    TQLNStdProgressDialog* FFortschritt = nullptr;
};

class TPS56Configurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TPS56Configurator";
    static int ActiveOnTypes() { return 182; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV,VERK"); }
    bool Execute(const QString& id) override;
};

void InitUnit_PS56();
