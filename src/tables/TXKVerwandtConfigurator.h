#pragma once
// "VERWANDT": relationship types of articles (successor, accessory, ...). Only
// the designation of a type may change later; deleting a type deletes its
// article relations, after a question.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tvtypfile.h"

class TXKVerwandtConfigurator : public TXKCodeTabConfigurator<Tvtypfile> {
public:
    static constexpr const char* KlassenName = "TXKVerwandtConfigurator";
    TXKVerwandtConfigurator();
    static int ActiveOnTypes() { return 134; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("PRODUKTE"); }

    enum : int { FFieldIndKennung, FFieldIndBez, FFieldIndAender, FFieldIndGerichtet };

protected:
    bool Pruefe(const QString& code, const QStringList& alt, const QStringList& neu) override;
    void FuelleWerte(const QStringList& neu, bool neuerSatz) override;
    void VorLoeschen(const QStringList& line) override;

private:
    static bool HatZuordnungen(const QString& kennung);
    static void LoescheZuordnungen(const QString& kennung);
    // The type whose relations the user agreed to delete with it; the relations
    // go in the same posting as the type.
    QString FZuordnungenLoeschen;
};

void InitUnit_XKVerwandt();
