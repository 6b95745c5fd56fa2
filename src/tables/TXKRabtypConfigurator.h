#pragma once
// Discount types of suppliers ("LIEFRAB", type "L") and customers ("KUNDRAB",
// type "K"), numbered per computer. A discount type that an article, supplier
// or goods group uses cannot be deleted; that test runs in a worker thread.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Trabfile.h"
#include "registry/TZEV_BuchenTestenThread.h"

// The delete test: looks for the discount type in the three assignment files,
// with file objects of its own.
class TXKRabtypBuchenTestenThread : public TZEV_BuchenTestenThread {
public:
    TXKRabtypBuchenTestenThread(QString rabattTyp, int rabattLnr, int rabattRnr)
        : FRabattTyp(std::move(rabattTyp)), FRabattLnr(rabattLnr), FRabattRnr(rabattRnr) {}
    // The assignment files asked so far (for the window's log and for tests).
    int GepruefteDateien() const { return FGeprueft; }

protected:
    int Pruefe() override;

private:
    const QString FRabattTyp;
    const int FRabattLnr;
    const int FRabattRnr;
    std::atomic<int> FGeprueft{0};
};

class TXKRabtypConfigurator : public TXKCodeTabConfigurator<Trabfile> {
public:
    static constexpr const char* KlassenName = "TXKRabtypConfigurator";
    TXKRabtypConfigurator();
    static int ActiveOnTypes() { return 182; }
    static QString Groups(const QString& id, const TXKConfiguratorClass&);

    static QString TypVonId(const QString& id);
    static QString CaptionVonId(const QString& id);

    enum : int { FFieldIndRnr, FFieldIndLnr, FFieldIndName, FFieldIndRelevanz, FFieldIndReklRab };

protected:
    bool LoeschenErlaubt(const QStringList& line) override;
    QString PruefeWerte(const QString& code, const QStringList& alt, const QStringList& neu) override;
};

void InitUnit_XKRabtyp();
