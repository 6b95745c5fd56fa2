#pragma once
// "OCS": the search strategies of the order cockpit as a tree (a strategy with
// several rules has one child row per rule); new, change, copy and delete.

#include "TZEV_SuchStrat.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QPushButton;
class TVTQLNVRList;
class TZEV_XKOCSuchStrats_RegelEdtFrm;
struct TVRRow;

class TfrmXKOCSuchStrats : public TQLNForm {
    Q_OBJECT
public:
    enum { CSpAktiv = 0, CSpName = 1, CSpBeschreibung = 2, CSpFreieDispos = 3, CSpRegelAktiv = 4, CSpRegel = 5, CSpFilialen = 6 };

    explicit TfrmXKOCSuchStrats(QWidget* parent = nullptr);

    void Laden(const QString& fokusName = {});
    void btnNeuanlageClick();
    void btnBearbeitenClick();
    void btnKopierenClick();
    void btnLoeschenClick();
    TZEV_XKOCSuchStrats_RegelEdtFrm& Editor();
    // The strategy's name of the focused row (or of its parent row).
    QString FokusName() const;

    TVTQLNVRList* vtStrats;
    QPushButton* btnNeuanlage;
    QPushButton* btnBearbeiten;
    QPushButton* btnKopieren;
    QPushButton* btnLoeschen;
    QPushButton* btnBeenden;

private:
    void Knoepfe();
    void Speichern(const TZEV_SuchStrat& s);
    TZEV_SuchStratMani FMani;
    TZEV_XKOCSuchStrats_RegelEdtFrm* FEditor = nullptr;  // created on first use, a child
};

class TXKOCSuchStratsConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKOCSuchStratsConfigurator";
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString& id, const TXKConfiguratorClass&) {
        return id == QLatin1String("OCS") ? QStringLiteral("ARTV") : QString();
    }
    bool Execute(const QString& id) override;
};

void InitUnit_XKOCSuchStrats();
