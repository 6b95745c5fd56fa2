#pragma once
// "GGTY": purposes of alternative size runs (size-run types). Types given by
// the system ("Änderbar" "N") stay as they are; a type that rules for
// alternative size runs use cannot be deleted, nor can its designation change,
// since the rules keep it.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tggtyfile.h"

class TXKGGTYConfigurator : public TXKCodeTabConfigurator<Tggtyfile> {
public:
    static constexpr const char* KlassenName = "TXKGGTYConfigurator";
    TXKGGTYConfigurator();
    static int ActiveOnTypes() { return 150; }

    // The key of the first alternative-size-run rule that uses the type, empty when none does.
    static QString VerwendendeRegel(const QString& typ);

    bool SwitchControlEnabled_4_Mode_New(int index) override { return index != FFieldIndAenderbar; }

    enum : int { FFieldIndTyp, FFieldIndBezeichnung, FFieldIndAenderbar };

protected:
    // The rules' own messages (category "TRIVELTA") in their own order.
    bool Pruefe(const QString& code, const QStringList& alt, const QStringList& neu) override;

private:
    static bool Meldung(int nummer, const QStringList& args = {});
};

void InitUnit_XKGGTY();
