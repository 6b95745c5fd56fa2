#pragma once
// "BCEindeutig": whether a barcode may belong to several articles, and which
// article attributes (up to five) the till shows to tell such articles apart.
// The switch is the installation's parameter BCUNIQUE (true: barcodes are
// unique); the attributes are the global value MERKMIDS of the mask BCMULSEL.

#include "common/TIntPair.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

// The five attribute slots; an empty id leaves a slot unused. The text form
// is the five ids in their 17-digit form, separated by commas, an unused
// slot empty ("00001000000000042,,,,").
struct TZEV_BC_ArtSelConfig {
    static constexpr int CAnzahl = 5;
    std::array<TIntTrio, CAnzahl> Merkmale{};
    QString CommaText() const;
    // A slot that does not read stays unused.
    static TZEV_BC_ArtSelConfig AusCommaText(const QString& text);
    bool operator==(const TZEV_BC_ArtSelConfig&) const = default;
};

namespace TBCMultiEinstellung {
struct Werte {
    bool DoppelteBarcodes = false;  // = not BCUNIQUE
    TZEV_BC_ArtSelConfig Auswahl;
    bool operator==(const Werte&) const = default;
};
Werte Lesen();
// Writes what differs from alt in one posting; false when nothing differed.
bool Schreiben(const Werte& alt, const Werte& neu);
}  // namespace TBCMultiEinstellung

class TfrmBCMulti : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmBCMulti(const QString& id, QWidget* parent = nullptr);
    TBCMultiEinstellung::Werte Eingabe() const;
    bool btnBuchenClick();  // true when it closed the window

    QCheckBox* chkDoppelte;
    std::array<QComboBox*, TZEV_BC_ArtSelConfig::CAnzahl> cbxMerkmal{};
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

private:
    void FormShow();
    TBCMultiEinstellung::Werte FAlt;
};

class TXKBCMultiConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKBCMultiConfigurator";
    static int ActiveOnTypes() { return 154; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("VERK"); }
    bool Execute(const QString& id) override;
};

void InitUnit_XKBCMulti();
