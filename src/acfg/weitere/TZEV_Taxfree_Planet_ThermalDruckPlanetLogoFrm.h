#pragma once
// Type 112: the logo of the tax-free service printed on the thermal form, and
// its printed size in centimetres (settings mask ACFGTAXF/PLANET/THDLOGO,
// values BREITE and HOEHE). The preview shows the logo at its printed size.
// "&Buchen" writes only what changed, logo and size in one posting.

#include "host/ui/TQLNForm.h"

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class TSimpleMask;
class Tlogoanzeige;

// Centimetres and screen pixels; sizes are typed with a decimal comma.
namespace TZEV_PlanetLogoGroesse {
// "10,5", "10.5" and " 10,50 " read; none for anything else (or a negative size).
std::optional<double> CmAusText(const QString& text);
QString CmText(double cm);  // "10,50"
int Pixel(double cm, double pixelProZoll);  // truncated
double Cm(int pixel, double pixelProZoll);
}  // namespace TZEV_PlanetLogoGroesse

class TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm : public TQLNForm {
    Q_OBJECT
public:
    explicit TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm(QWidget* parent = nullptr);
    ~TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm() override;

    void FormShow();  // once, before the window is shown
    void btnBuchenClick();
    void btnLogoLadenClick();
    void reject() override;  // Esc and "&Abbrechen": modal result 2

    QLabel* lblUeberschrift;
    QLineEdit* edtBreite;
    QLineEdit* edtHoehe;
    Tlogoanzeige* Logo;
    QPushButton* btnLogoLaden;
    QPushButton* btnBuchen;
    QPushButton* btnAbbrechen;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void VorschauGroesse();
    void GroesseAusBild();
    std::unique_ptr<TSimpleMask> FMaske;
    double FAltBreite = 0;
    double FAltHoehe = 0;
    bool FGezeigt = false;
};
