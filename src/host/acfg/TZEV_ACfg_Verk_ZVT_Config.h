#pragma once
// Card terminal of a till (38): where the terminal listens, its password,
// who prints the card receipts, and optionally the one computer allowed to
// connect. The object names the computer it belongs to.

#include "TZEV_ACfg_Verk_Schalter.h"

#include <array>

// An IPv4 address of four parts, each 0 to 255; any other part makes it undefined.
struct TZEV_IPAdresse {
    std::array<int, 4> Teile{-1, -1, -1, -1};

    bool Definiert() const;
    // "192.168.001.020" as the masked edits show it; empty when undefined.
    QString MaskenText() const;
    // "192.168.1.20"; empty when undefined.
    QString Text() const;
    // A masked text cut at the fixed positions 1, 5, 9 and 13 (three
    // characters each, blanks ignored); an unreadable part gives an undefined address.
    static TZEV_IPAdresse AusMaskenText(const QString& text);
    // Dotted parts of any width ("10.0.0.5", "010.000.000.005"); undefined when not four numbers.
    static TZEV_IPAdresse AusText(const QString& text);
    bool operator==(const TZEV_IPAdresse& o) const { return Teile == o.Teile; }
};

struct TZEV_ZVT_Config {
    TZEV_IPAdresse IP;  // undefined until the terminal is set up
    quint32 Port = 20007;
    qint32 Passwort = 0;  // six digits
    bool KasseDruckt = false;  // receipts on the till's receipt printer instead of the terminal
    qint16 DruckBreite = 80;   // 40, 60 or 80 characters
    bool LastschriftRueckseite = false;
    bool IPSchutz = false;  // only the computer with SchutzIP may connect
    TZEV_IPAdresse SchutzIP;
    bool operator==(const TZEV_ZVT_Config&) const = default;
};

class TZEV_ACfg_Verk_ZVT_Config : public TZEV_ACfgData_Base {
public:
    static constexpr const char* KlassenName = "TZEV_ACfg_Verk_ZVT_Config";
    static constexpr int Version = 1;
    static TZEV_ACfg_Gueltigkeitsbereich_Erw Gueltigkeitsbereich() { return CACfg_Gueltig_JeRechner; }
    static int RTypen() { return CACfg_RTypen_Verkauf; }
    static bool HatEigeneRNr() { return true; }
    explicit TZEV_ACfg_Verk_ZVT_Config(TZEV_ACfgType_Erw typ)
        : TZEV_ACfgData_Base(ACfgDataClass<TZEV_ACfg_Verk_ZVT_Config>(), typ) {}

    TZEV_ZVT_Config Config;

    QString WertText() const override;

protected:
    void WerteSchreiben(TZEV_ACfgWerte& w) const override;
    // Throws Exception for an address that is neither empty nor four parts
    // 0 to 255, a port above 65535 or a password above six digits.
    void WerteLesen(const TZEV_ACfgWerte& w, int version) override;
};
