#pragma once
// "VERAGUTS": the value scales of the cloud gift card (type "R" of the general
// file). The values of a scale are packed into the record's 30-character
// format text.

#include "TXKGmerConfigurator.h"

// The values of one gift-card scale as packed into the format text:
// positions 1-13 GTIN, 14 flexible value "J"/"N", 15 issue at tills "J"/"N",
// 16-19 fixed value, 20-23 minimum, 24-27 maximum (four digits with leading
// zeros), 28-30 currency.
struct TVERAGutscheinWerte {
    QString Gtin;
    bool Flexibel = false;
    bool KassenAusgabe = false;
    int Wert = 0;
    int MinWert = 0;
    int MaxWert = 0;
    QString Waehrung;

    // Throws Exception when a value does not fit its positions.
    QString Packe() const;
    static TVERAGutscheinWerte Entpacke(const QString& format);
    bool operator==(const TVERAGutscheinWerte&) const = default;
};

class TXKVERAGutsConfigurator : public TXKGmerConfigurator {
public:
    static constexpr const char* KlassenName = "TXKVERAGutsConfigurator";
    TXKVERAGutsConfigurator();
    static int ActiveOnTypes() { return 134; }

    void FillNewLine(QStringList& line) override;
    // The packed values of a line.
    TVERAGutscheinWerte WerteVonZeile(const QStringList& line) const;

    enum : int {
        FFieldIndTyp,
        FFieldIndRnr,
        FFieldIndLnr,
        FFieldIndBezeichnung,
        FFieldIndGtin,
        FFieldIndFlexGS,
        FFieldIndKasAusg,
        FFieldIndWert,
        FFieldIndMinWert,
        FFieldIndMaxWert,
        FFieldIndWaehrung
    };

protected:
    void FillFields(QStringList& line) override;
    QString PruefeWerte(const QString& code, const QStringList& alt, const QStringList& neu) override;
    void FuelleWerte(const QStringList& neu, bool neuerSatz) override;

private:
    static bool WaehrungVorhanden(const QString& waehrung);
};

void InitUnit_XKVERAGuts();
