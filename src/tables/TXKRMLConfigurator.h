#pragma once
// The complaint tables: "BANTEILE" faulty parts (type "T"), "MAENGEL" defects
// ("M") and "RGGRUND" return reasons ("U"). One class serves the three ids;
// the id given to Execute selects the type.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Trmlfile.h"

class TXKRMLConfigurator : public TXKCodeTabConfigurator<Trmlfile> {
public:
    static constexpr const char* KlassenName = "TXKRMLConfigurator";
    TXKRMLConfigurator();
    static int ActiveOnTypes() { return 158; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV"); }

    // Type letter of an id; empty for ids this class does not serve.
    static QString TypVonId(const QString& id);
    static QString CaptionVonId(const QString& id);
    // The number proposed for a new entry: the highest of the type plus 1, two
    // digits; "99" again once 99 is reached; "01" for the first.
    QString NaechsteNummer();

    void FillNewLine(QStringList& line) override;

    enum : int { FFieldIndTyp, FFieldIndNummer, FFieldIndBez };

protected:
    // asked for every table: the return positions name the number only
    bool LoeschenErlaubt(const QStringList& line) override;
};

void InitUnit_XKRML();
