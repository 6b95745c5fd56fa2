// Layout files from anywhere: reading never crashes or reads past its input,
// and a file that reads writes back to one that reads to the same layout.

#include "labels/TEtikLayDatei.h"
#include "host/Exception.h"

#include <cstdint>
#include <cstdlib>

#define FUZZ_PRUEFE(bedingung) \
    do {                       \
        if (!(bedingung)) std::abort(); \
    } while (false)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const QByteArray text(reinterpret_cast<const char*>(daten), qsizetype(n));
    TEtikLayout lay;
    try {
        lay = TEtikLayDatei::Lese(text);
    } catch (const Exception&) {
        return 0;  // refused: the expected answer to a bad file
    }
    const TEtikLayout wieder = TEtikLayDatei::Lese(TEtikLayDatei::Schreibe(lay));
    FUZZ_PRUEFE(wieder == lay);
    return 0;
}
