#pragma once
// Input bytes as the parsers see stored text: UTF-8 into QString.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline QString FuzzText(const uint8_t* daten, size_t n) {
    return QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(n));
}

// A broken round trip is a finding: stop so the fuzzer keeps the input.
#define FUZZ_PRUEFE(bedingung) \
    do {                       \
        if (!(bedingung)) std::abort(); \
    } while (false)
