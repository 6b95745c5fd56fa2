/*
 * Edits the logo printed on the thermal form and its printed width and height. FormShow reads the
 * stored sizes once, fills the two fields and loads the logo into the preview. Every text change
 * and every resize calls VorschauGroesse, which sizes the preview image to the typed centimetres
 * at the screen's pixel density. btnBuchenClick checks both fields, writes whichever of logo and
 * sizes differ from what was read, all inside one posting, and closes with result 1. FAltBreite
 * and FAltHoehe hold the last stored global sizes, and "changed" is measured against them.
 */
#include "TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm.h"

#include "host/QLNBuchung.h"
#include "host/TMaskWerte.h"
#include "host/TSimpleMask.h"
#include "host/ui/TQLNBildschirm.h"
#include "host/ui/Tlogoanzeige.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

namespace G = TZEV_PlanetLogoGroesse;

namespace {
const char* const CKontext = "TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm";
const QString CBuchen = QStringLiteral("TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm.btnBuchenClick");

// Each call builds a new mask object on the same three keys; FormShow and btnBuchenClick keep it
// in FMaske.
std::unique_ptr<TSimpleMask> NeueMaske() {
    return std::make_unique<TSimpleMask>(QStringLiteral("ACFGTAXF"), QStringLiteral("PLANET"), QStringLiteral("THDLOGO"));
}

// A stored size: 0 when unreadable.
double GespeicherteCm(const QString& text) { return G::CmAusText(text).value_or(0.0); }
}  // namespace

namespace TZEV_PlanetLogoGroesse {

// Comma and point both serve as decimal sign: " 10,5 " becomes "10.5" and reads as 10.5, while
// "1.2,3" becomes "1.2.3" and is refused for its second point. Negative, infinite or NaN values,
// and text TMaskWerte::AlsFloat cannot read, give none.
std::optional<double> CmAusText(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty() || t.count(QLatin1Char('.')) > 1) return std::nullopt;
    const std::optional<double> wert = TMaskWerte::AlsFloat(t);
    if (!wert || *wert < 0 || !std::isfinite(*wert)) return std::nullopt;
    return wert;
}

// Two decimals with a comma, so 4.5 gives "4,50", a form CmAusText reads back.
QString CmText(double cm) { return QString::number(cm, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

// There are 2.54 cm to an inch: 10 cm at 96 pixels per inch is 377.95, cut to 377.
int Pixel(double cm, double pixelProZoll) { return int(std::trunc(cm * pixelProZoll / 2.54)); }

// The inverse of Pixel: 378 pixels at 96 per inch give 10.0013 cm, shown as "10,00". A density of
// zero or less gives 0 instead of dividing by it.
double Cm(int pixel, double pixelProZoll) { return pixelProZoll > 0 ? pixel / pixelProZoll * 2.54 : 0.0; }

}  // namespace TZEV_PlanetLogoGroesse

TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm::TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm(QWidget* parent)
    : TQLNForm(parent) {
    setWindowTitle(QStringLiteral("Logo Planet"));
    auto* layout = new QVBoxLayout(this);
    lblUeberschrift = new QLabel(QStringLiteral("Logo Planet"), this);
    lblUeberschrift->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt"));
    layout->addWidget(lblUeberschrift);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // Builds one size field with its label; a maximum length of 5 fits texts such as "10,00". Each
    // text change, including the setText calls in FormShow and GroesseAusBild, redraws the
    // preview.
    const auto feld = [&](const char* name, const QString& label) {
        auto* e = new QLineEdit(QStringLiteral("10,00"), this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(5);
        e->setMaximumWidth(80);
        auto* l = new QLabel(label, this);
        l->setBuddy(e);
        form->addRow(l, e);
        connect(e, &QLineEdit::textChanged, this, [this] { VorschauGroesse(); });
        return e;
    };
    edtBreite = feld("edtBreite", QStringLiteral("&Breite in cm"));
    edtHoehe = feld("edtHoehe", QStringLiteral("H&öhe  in cm"));
    Logo = new Tlogoanzeige(this);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setMinimumSize(420, 260);
    layout->addWidget(Logo, 1);
    // The logo widget's popup action takes the field sizes from the loaded picture.
    connect(Logo, &Tlogoanzeige::PopupAktion, this, [this] { GroesseAusBild(); });
    auto* knoepfe = new QHBoxLayout;
    layout->addLayout(knoepfe);
    btnLogoLaden = new QPushButton(QStringLiteral("Logo laden"), this);
    btnBuchen = new QPushButton(QStringLiteral("&Buchen"), this);
    btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnLogoLaden->setObjectName(QStringLiteral("btnLogoLaden"));
    btnBuchen->setObjectName(QStringLiteral("btnBuchen"));
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnBuchen->setAutoDefault(false);
    btnAbbrechen->setAutoDefault(false);
    btnLogoLaden->setAutoDefault(false);
    knoepfe->addWidget(btnLogoLaden);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnBuchen);
    knoepfe->addWidget(btnAbbrechen);
    connect(btnLogoLaden, &QPushButton::clicked, this, [this] { btnLogoLadenClick(); });
    connect(btnBuchen, &QPushButton::clicked, this, [this] { btnBuchenClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
    // F5 posts the same way as the "&Buchen" button.
    new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { btnBuchenClick(); });
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QString::fromLatin1(CKontext));
}

TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm::~TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm() = default;

void TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm::FormShow() {
    // Only the first call reads the settings and loads the logo; later calls return at once.
    if (FGezeigt) return;
    FGezeigt = true;
    Aktion(QStringLiteral("TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm.FormShow"), [&] {
        FMaske = NeueMaske();
        // A missing or unreadable global value counts as 0.
        FAltBreite = GespeicherteCm(FMaske->ReadGlobalDef(QStringLiteral("BREITE"), {}));
        FAltHoehe = GespeicherteCm(FMaske->ReadGlobalDef(QStringLiteral("HOEHE"), {}));
        double breite = FAltBreite;
        double hoehe = FAltHoehe;
        // If either global size is zero, both come from the local values. FAltBreite and FAltHoehe
        // keep the global ones, so a nonzero local size differs from them and is written globally
        // on the next posting.
        if (breite == 0 || hoehe == 0) {
            breite = GespeicherteCm(FMaske->ReadLocalDef(QStringLiteral("BREITE"), {}));
            hoehe = GespeicherteCm(FMaske->ReadLocalDef(QStringLiteral("HOEHE"), {}));
        }
        edtBreite->setText(G::CmText(breite));
        edtHoehe->setText(G::CmText(hoehe));
        Logo->Clear();
        Logo->SetKennung1(QStringLiteral("TAXFREE"));
        Logo->SetKennung2(QStringLiteral("PLANET"));
        Logo->SetLogoName(QStringLiteral("PLANET"));
        Logo->SetFil_Rech(0);
        Logo->LoadFromlogofile();
    });
    // Sizes the preview once more after the block, whether or not the block changed the texts.
    VorschauGroesse();
}

void TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm::VorschauGroesse() {
    const double dpi = TQLNBildschirm::PixelProZoll();
    // Works on one axis, giving the pixel length of the typed size and the offset that centres it.
    // For example, 377 px in a 420 px wide widget gives offset 21. An unreadable size gives length
    // and offset 0. A size larger than the widget gives a negative offset, so the image overhangs
    // on both sides.
    const auto seite = [&](const QLineEdit* e, int frei) -> std::pair<int, int> {
        const auto cm = G::CmAusText(e->text());
        if (!cm) return {0, 0};
        const int px = G::Pixel(*cm, dpi);
        return {px, (frei - px) / 2};
    };
    const auto [breite, x] = seite(edtBreite, Logo->width());
    const auto [hoehe, y] = seite(edtHoehe, Logo->height());
    Logo->imgBild->setGeometry(x, y, breite, hoehe);
}

void TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm::resizeEvent(QResizeEvent* e) {
    TQLNForm::resizeEvent(e);
    // The centring offsets depend on the preview's size, so they are recomputed after each resize.
    VorschauGroesse();
}

void TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm::GroesseAusBild() {
    const double dpi = TQLNBildschirm::PixelProZoll();
    // Converts the picture's pixel size back to centimetres at the screen density; each setText
    // redraws the preview through textChanged.
    const QImage& bild = Logo->Picture();
    edtHoehe->setText(G::CmText(G::Cm(bild.height(), dpi)));
    edtBreite->setText(G::CmText(G::Cm(bild.width(), dpi)));
}

void TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm::btnLogoLadenClick() { Logo->lamitFileImportClick(); }

// Nothing is written when neither logo nor size differs from what was last read or posted, yet the
// window still closes with result 1.
void TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm::btnBuchenClick() {
    bool schliessen = false;
    Aktion(CBuchen, [&] {
        // Only numbers are stored: a size that does not read is refused here.
        const auto breite = G::CmAusText(edtBreite->text());
        const auto hoehe = G::CmAusText(edtHoehe->text());
        if (!breite || !hoehe) {
            // The width is checked first: when both fail, the width field gets the message and the
            // focus.
            QLineEdit* falsch = breite ? edtHoehe : edtBreite;
            TQLNInfo::ShowMeldung(0, {QStringLiteral("Bitte geben Sie %1 in cm als Zahl an (zum Beispiel 4,50).")
                                          .arg(breite ? QStringLiteral("die Höhe") : QStringLiteral("die Breite"))},
                                  QStringLiteral("STANDARD"), 994);
            falsch->setFocus();
            falsch->selectAll();
            return;
        }
        // An empty picture is never saved, even when the logo widget reports a change.
        const bool logoGeaendert = Logo->Picture().height() > 0 && Logo->Changed();
        // Compared as numbers, so "10,0" and "10,00" both read as 10 and count as unchanged.
        const bool groesseGeaendert = *breite != FAltBreite || *hoehe != FAltHoehe;
        if (logoGeaendert || groesseGeaendert) {
            // Logo and sizes go into one posting, and the logo record takes that posting's
            // protocol id as its running number.
            QLNBuchung b(3, CBuchen);
            if (logoGeaendert) {
                Logo->SetKennung1(QStringLiteral("TAXFREE"));
                Logo->SetKennung2(QStringLiteral("PLANET"));
                Logo->SetLogoName(QStringLiteral("PLANET"));
                Logo->SetFil_Rech(0);
                Logo->SetRNr(TQLNProgramm::GetRId());
                Logo->SetLfdNr(b.ProtokollId());
                Logo->SaveTologofile();
            }
            if (groesseGeaendert) {
                if (!FMaske) FMaske = NeueMaske();  // the first show failed before it had one
                FMaske->AddGlobalWriteCommand(QStringLiteral("BREITE"), TMaskWerte::AusFloat(*breite));
                FMaske->AddGlobalWriteCommand(QStringLiteral("HOEHE"), TMaskWerte::AusFloat(*hoehe));
                FMaske->ExecuteCommands();
            }
            b.Ende(CBuchen);
            // After posting, the new values become the baseline, so posting again without edits
            // writes nothing.
            FAltBreite = *breite;
            FAltHoehe = *hoehe;
        }
        schliessen = true;
    });
    if (schliessen) done(1);  // outside the work guard, which would hold the window open
}

void TZEV_Taxfree_Planet_ThermalDruckPlanetLogoFrm::reject() { done(2); }
