#pragma once
// "DL_EK_Berechnung": how the purchase price of service articles is derived,
// as a percentage of the actual selling price. The percentage lives in the
// mask settings file DLEKCALC (section "DL_EK_CALC", key "PROZENT").

#include "host/ui/TVRZellRegel.h"
#include "registry/TXKConfigurator.h"

#include <optional>

// The rule's value, without a window: read, check typed text, write.
class TDL_EK_Berechnungsvorschrift {
public:
    // The stored percentage, 0 when none is stored (an unreadable one is reported and reads 0).
    static double LiesProzent();
    // The typed text as a percentage (0 to 100, two decimals); none with a German reason in fehler.
    static std::optional<double> Pruefe(const QString& text, QString& fehler);
    // Writes the percentage in one posting; a value outside 0 to 100 is refused with an Exception.
    static void SchreibeProzent(double prozent);
    // The percentage as the window shows it ("12,50").
    static QString Text(double prozent);
    // The input rule of the percentage: decimal, 0 to 100, two decimals, six characters.
    static const TVRZellRegel& Regel();
};

class TXK_DL_EK_Berechnung : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXK_DL_EK_Berechnung";
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("NONE"); }
    bool Execute(const QString& id) override;
};

void InitUnit_XK_DL_EK_Berechnung();
