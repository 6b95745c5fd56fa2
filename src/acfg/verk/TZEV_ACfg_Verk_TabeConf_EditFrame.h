#pragma once
// Frames that edit one column configuration: a descriptive text over the
// column editor. A specialisation gives its handler and what one entry is
// called; customer attributes (161) and service-type buttons (95) are two.
// A damaged stored text is reported on loading; what could be read is shown
// and only saving replaces the stored text.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/ui/TZEV_TabeConf_EditView.h"

#include <memory>

class QLabel;
class QVBoxLayout;

class TZEV_ACfg_Verk_TabeConf_EditFrame : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    explicit TZEV_ACfg_Verk_TabeConf_EditFrame(QWidget* owner);
    ~TZEV_ACfg_Verk_TabeConf_EditFrame() override;
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    QLabel* lblText;
    TZEV_TabeConf_EditView* tabeconf;
    const TZEV_TabeConf_Handler* Handler() const { return FHandler.get(); }

protected:
    virtual std::unique_ptr<TZEV_TabeConf_Handler> HandlerErzeugen() const = 0;
    virtual QString Nominativ() const { return QStringLiteral("Spalte"); }
    virtual QString Genitiv() const { return QStringLiteral("Spalte"); }
    virtual QString Plural() const { return QStringLiteral("Spalten"); }
    virtual TZEV_Genus Genus() const { return genFeminin; }
    virtual QString BeschreibenderText() const { return QStringLiteral("Beschreibender Text"); }
    QVBoxLayout* FLayout;

private:
    std::unique_ptr<TZEV_TabeConf_Handler> FHandler;
};

// 161: the customer attributes customer editing shows, and their order.
class TZEV_ACfg_Kundenmerkmale_Anzeige_EditFrame : public TZEV_ACfg_Verk_TabeConf_EditFrame {
    Q_OBJECT
public:
    using TZEV_ACfg_Verk_TabeConf_EditFrame::TZEV_ACfg_Verk_TabeConf_EditFrame;

protected:
    std::unique_ptr<TZEV_TabeConf_Handler> HandlerErzeugen() const override;
    QString Nominativ() const override { return QStringLiteral("Kundenmerkmal"); }
    QString Genitiv() const override { return QStringLiteral("Kundenmerkmals"); }
    QString Plural() const override { return QStringLiteral("Kundenmerkmale"); }
    TZEV_Genus Genus() const override { return genNeutrum; }
    QString BeschreibenderText() const override;
};

// 95: the service-type buttons of customer orders, their order and colours.
class TZEV_ACfg_Verk_MutlBtnsEbsLar_EditFrame : public TZEV_ACfg_Verk_TabeConf_EditFrame {
    Q_OBJECT
public:
    using TZEV_ACfg_Verk_TabeConf_EditFrame::TZEV_ACfg_Verk_TabeConf_EditFrame;

protected:
    std::unique_ptr<TZEV_TabeConf_Handler> HandlerErzeugen() const override;
    QString Nominativ() const override { return QStringLiteral("Leistungsart"); }
    QString Genitiv() const override { return QStringLiteral("Leistungsart"); }
    QString Plural() const override { return QStringLiteral("Leistungsarten"); }
    QString BeschreibenderText() const override;
};

// Shows the reason when a stored column or sorting text could not be read whole.
void TZEV_TabeConf_BeschaedigtMelden(const QString& fehler);
